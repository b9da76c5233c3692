#pragma once

#include "simtap/export_table.h"
#include "standin/in_process.h"
#include "standin/presets.h"
#include "tests/support/memory_file_system.h"
#include "zar/link/sim_link.h"

namespace zar {

/// A stand-in simulator, the real link library and a `SimLink`, joined in this process. The link
/// starts closed and the interface area as zeros. One at a time: the library exists once.
struct TestLink : TestDisk {
    standin::Simulator sim;
    standin::InProcessLink transport{sim};
    SimLink link{simtap::findExport, clock, log};

    /// Calls `reader`, polls and calls it again: what the reader gives once its block has come.
    template <class Reader>
    auto fetched(Reader reader) {
        link.fsProgSetEx();
        (link.*reader)();
        link.fsReadData();
        return (link.*reader)();
    }
};

}  // namespace zar
