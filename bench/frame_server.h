#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zar {

/// The software renderer reads its number of raster threads once a process, so the benchmarks
/// that count the driver's own threads draw in a child process, a frame server, started anew for
/// each of them.
inline constexpr std::string_view kFrameServerFlag = "--frame_server=";

/// The raster threads that each frame server is started with: nothing leaves the choice to the
/// program, as on a user's computer.
void setServerThreads(std::optional<std::string> threads);

/// Runs as the frame server of `layout`, drawing a frame whenever its parent asks for one, until
/// the parent hangs up.
int serveFrames(int layout);

}  // namespace zar
