#include <update_key.h>

#include <cstdlib>

#include "zar/platform/disk.h"
#include "zar/platform/native_platform.h"
#include "zar/platform/raster_threads.h"
#include "zar/platform/system_clock.h"
#include "zar/shell/program.h"

int main(int argc, char** argv) {
    zar::chooseRasterThreads();
    const auto platform = zar::makeNativePlatform(argc, argv);
    if (!platform) return EXIT_FAILURE;

    zar::Disk disk(platform->invocation().folder);
    zar::SystemClock clock;
    zar::runProgram({*platform, disk, clock, zar::kUpdateKey});
    return EXIT_SUCCESS;
}
