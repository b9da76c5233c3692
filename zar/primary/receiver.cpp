#include "zar/primary/receiver.h"

#include "zar/base/number_text.h"
#include "zar/data/system_variables.h"
#include "zar/draw/scene.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// Positions of the VHF navigation source selector.
constexpr double kBothOnNav1 = 0;
constexpr double kBothOnNav2 = 2;

}  // namespace

std::string dmeText(std::uint32_t word) {
    std::string text;
    for (; word != 0; word >>= 8) {
        if (const auto character = static_cast<char>(word & 0xFF)) text += character;
    }
    return valueOf(text) > 0 ? text : "---";
}

NavReceiver selectedReceiver(Scene& scene) {
    const SimNavData& nav = scene.cockpit.nav;
    if (scene.cockpit.link.systemsPresent) {
        const double source = scene.sysVars.GetSysVar("vhfsource");
        if (source == kBothOnNav1) return nav.nav1();
        if (source == kBothOnNav2) return nav.nav2();
    }
    return scene.cockpit.display.captainSide ? nav.nav1() : nav.nav2();
}

}  // namespace zar
