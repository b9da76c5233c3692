#include "zar/platform/raster_threads.h"

#include <cstdlib>

namespace zar {

// Measured with the software renderer on 15 cores, in processor time of all threads a frame: the
// primary display at 1356 x 1356 took 17.1 ms with a raster thread a core, 14.8 with four, 13.7
// with two, 11.9 with one and 11.1 with none; all six displays 25.5, 22.4, 18.9, 20.3 and 17.5.
// Waking and syncing the threads costs more than they share out, and every layout takes least with
// none. Its pixels are then ready later: all six displays after 17 ms in place of 11. On a computer
// with few cores the simulator keeps the cores that the threads would take.
void chooseRasterThreads() {
#ifdef _WIN32
    if (!std::getenv("LP_NUM_THREADS")) _putenv("LP_NUM_THREADS=0");
#else
    setenv("LP_NUM_THREADS", "0", 0);
#endif
}

}  // namespace zar
