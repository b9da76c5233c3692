#include "zar/frame/warning_test.h"

#include "zar/base/clock.h"
#include "zar/link/sim_link.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

/// The sound program plays the test's call-outs between these two codes.
constexpr int kAuralWord = 0x5564;
constexpr int kAuralTestBegins = 1001;
constexpr int kAuralTestEnds = 1099;

enum class Action { Begin, RadarTest, PullUp, Windshear, PullUpAfterWindshear, Quiet, End };

struct Step {
    double after;  ///< seconds
    Action action;
};

/// The windshear warning times out, so it is raised twice.
constexpr Step kSteps[] = {
    {1, Action::Begin},     {3, Action::RadarTest},  {4, Action::PullUp},
    {7, Action::Windshear}, {10, Action::Windshear}, {16, Action::PullUpAfterWindshear},
    {17, Action::Quiet},    {68, Action::End},
};

void show(bool wanted, bool& shown, Stamp& since, double now) {
    shown = wanted;
    wanted ? since.set(now) : since.clear();
}

void announce(Scene& scene, int code) {
    scene.link.WriteSimInt(kAuralWord, code);
    scene.link.fsRequest();
    scene.cockpit.display.requestPending = false;
}

void carryOut(Scene& scene, Action action) {
    AlertState& alerts = scene.cockpit.alerts;
    const double now = scene.clock.now();
    switch (action) {
        case Action::Begin: return announce(scene, kAuralTestBegins);
        case Action::RadarTest: scene.cockpit.display.requestPending = true; return;
        case Action::PullUp: return show(true, alerts.pullUpShown, alerts.pullUpSince, now);
        case Action::Windshear:
            show(true, alerts.windshearShown, alerts.windshearSince, now);
            return show(false, alerts.pullUpShown, alerts.pullUpSince, now);
        case Action::PullUpAfterWindshear:
            show(true, alerts.pullUpShown, alerts.pullUpSince, now);
            return show(false, alerts.windshearShown, alerts.windshearSince, now);
        case Action::Quiet: return show(false, alerts.pullUpShown, alerts.pullUpSince, now);
        case Action::End: return announce(scene, kAuralTestEnds);
    }
}

/// What a step does to the warnings when a long frame passes over it.
void takeDown(Scene& scene, Action action) {
    AlertState& alerts = scene.cockpit.alerts;
    const double now = scene.clock.now();
    switch (action) {
        case Action::Windshear:
        case Action::Quiet: return show(false, alerts.pullUpShown, alerts.pullUpSince, now);
        case Action::PullUpAfterWindshear:
            return show(false, alerts.windshearShown, alerts.windshearSince, now);
        default: return;
    }
}

}  // namespace

void WarningTest::update(Scene& scene) {
    bool& requested = scene.cockpit.alerts.warningTestRequest;
    const double now = scene.clock.now();
    if (requested && !warningTestStart_.isSet()) warningTestStart_.set(now);

    std::size_t due = stepsDone_;
    while (due < std::size(kSteps) && warningTestStart_.expired(kSteps[due].after, now)) ++due;
    if (due == stepsDone_) return;

    // Only the last step that is due is carried out. Only the primary display times the warnings
    // out, though, so behind another layout a warning that a step passed over would have taken
    // down would be left standing: that much of it is done.
    for (; stepsDone_ + 1 < due; ++stepsDone_) takeDown(scene, kSteps[stepsDone_].action);
    carryOut(scene, kSteps[due - 1].action);
    stepsDone_ = due;
    if (stepsDone_ == std::size(kSteps)) {
        *this = {};
        requested = false;
    }
}

}  // namespace zar
