#include "zar/eicas/dials.h"

#include "zar/eicas/small_dials.h"

namespace zar {

void drawEngineDial(Scene& scene, EngineDialMemory& memory, EngineDial dial, int engine,
                    Point centre) {
    switch (dial) {
        case EngineDial::N1: return crtN1Dial(scene, memory.n1, engine, centre);
        case EngineDial::Egt: return crtEGTDial(scene, memory.egt, engine, centre);
        case EngineDial::N2: return crtN2Dial(scene, engine, centre);
        case EngineDial::FuelFlow: return crtFFDial(scene, engine, centre);
    }
}

void drawDialPair(Scene& scene, EngineDialMemory& memory, EngineDial dial, Point left) {
    drawEngineDial(scene, memory, dial, 1, left);
    drawEngineDial(scene, memory, dial, 2, left + Point{100, 0});
}

}  // namespace zar
