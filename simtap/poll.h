#pragma once

namespace simtap {

enum class Batch { Full, Reduced };

/// Queues a poll table behind what is already queued and exchanges it. A failure leaves the
/// library unconnected.
bool exchangeBatch(Batch batch);

}  // namespace simtap
