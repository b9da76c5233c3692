#include "zar/panels/gear_lever.h"

#include <cmath>

#include "zar/base/rounding.h"
#include "zar/link/sim_link.h"
#include "zar/panels/pointer.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kGearControl = 0x0BE8;

void moveLever(Scene& scene, GearLever to) {
    scene.cockpit.input.gearLeverState = to;
    scene.link.WriteSimLong(kGearControl, to == GearLever::Down ? kFullTravel : 0);
}

void lowerBelow(Scene& scene, double feet) {
    const Cockpit& cockpit = scene.cockpit;
    if (cockpit.flight.radioAlt < feet && cockpit.input.gearLeverState != GearLever::Down) {
        moveLever(scene, GearLever::Down);
    }
}

}  // namespace

void settleGearLever(Scene& scene) {
    GearLever& lever = scene.cockpit.input.gearLeverState;
    if (lever == GearLever::Unknown) {
        const bool down = scene.cockpit.systems.gearPosition() >= kFullTravel;
        lever = down ? GearLever::Down : GearLever::Off;
    }
    lowerBelow(scene, 50);
}

void clickGearLever(Scene& scene, Point pointer, double reach, double zoom) {
    if (!(zoom > 0)) return;
    const double step = kGearLeverStep * zoom;
    const int position = nearest(limited(std::ceil(-pointer.y / step - 0.5), 0, 2));
    if (hits(pointer, {0, -step * position}, Point{reach, reach} * zoom)) {
        const bool there = scene.cockpit.input.gearLeverState == static_cast<GearLever>(position);
        moveLever(scene, static_cast<GearLever>(there ? (position + 1) % 3 : position));
    }
    lowerBelow(scene, 30);
}

}  // namespace zar
