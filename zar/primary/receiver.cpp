#include "zar/primary/receiver.h"

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/data/system_variables.h"
#include "zar/draw/scene.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

// Positions of the VHF navigation source selector.
constexpr double kBothOnNav1 = 0;
constexpr double kBothOnNav2 = 2;

}  // namespace

std::string dmeText(std::uint32_t word, LeadingNuls removed) {
    // The characters are read from the word's hexadecimal digits, two at a time from the end of
    // the seven-digit place, so a place beyond a short word gives a NUL.
    const std::string digits = hexText(word);
    std::string text;
    for (const std::size_t place : {6, 4, 2, 0}) {
        const std::string pair = place < digits.size() ? digits.substr(place, 2) : "";
        text += static_cast<char>(pair.empty() ? 0 : nearest(valueOf(join("&h", pair))));
    }
    for (int count = 0; count < static_cast<int>(removed) && text.starts_with('\0'); ++count) {
        text.erase(0, 1);
    }
    if (text.starts_with(';') || !(valueOf(text) > 0)) return "---";
    return text;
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
