#include "zar/data/aircraft_identity.h"

#include "zar/base/text.h"
#include "zar/data/interface_words.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// The simulator fills the texts in some time after it has announced the change.
constexpr double kLoadingSeconds = 2;
constexpr std::string_view kMatchedModel = "B737-800X\\B738";

std::string textOf(const reading::Page& page) {
    return upperCase(upToNul(std::string(page.bytes.begin(), page.bytes.end())));
}

}  // namespace

std::optional<int> AircraftIdentity::GetCraft(const Cycle& cycle) {
    const auto word = cycle.link.fsInterOthers();
    const bool changed = word && craftChangeWord_.changed(*word);
    const bool nameless = !wanted_ && cycle.cockpit.link.simAircraftTitle.empty();
    if (changed || nameless) {
        wanted_ = offset::kAircraftTitle;
        waitingSince_.set(cycle.now);
    }
    return waitingSince_.within(kLoadingSeconds, cycle.now) ? std::nullopt : wanted_;
}

void AircraftIdentity::take(const Cycle& cycle, const reading::Page& page) {
    if (page.fetched != wanted_ || waitingSince_.within(kLoadingSeconds, cycle.now)) return;

    SimLinkState& link = cycle.cockpit.link;
    const std::string text = textOf(page);
    const bool isTitle = page.fetched == offset::kAircraftTitle;
    wanted_ = isTitle ? std::optional(offset::kAircraftPath) : std::nullopt;
    if (text.empty()) return;

    if (isTitle) {
        // The type load takes the family from the title.
        if (text != link.simAircraftTitle) cycle.cockpit.aircraft.typeReloadPending = true;
        link.simAircraftTitle = text;
    } else {
        link.craftPath = text;
        link.craftMatch = contains(text, kMatchedModel);
    }
}

}  // namespace zar
