#include "zar/data/alert_list.h"

#include <gmock/gmock.h>

namespace zar {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class AlertList : public testing::Test {
protected:
    void state(std::string_view text, bool set = true, int engine = 0) {
        MessageHandler(alerts, now, text, set, engine);
    }

    /// Draws the list, which ends the frame.
    std::vector<std::string> draw(AlertListStyle style = AlertListStyle::Paged) {
        page = showAlertPage(alerts, now, style);
        updateMasterLights(alerts);
        now += 1;

        std::vector<std::string> texts;
        for (const MessageEntry* line : page.lines()) texts.push_back(line->text);
        return texts;
    }

    AlertState alerts;
    AlertPage page;
    double now = 100;
};

TEST_F(AlertList, OrdersByLevelThenNewestFirst) {
    state("4 MEMO");
    state("2 OLD");
    draw();
    state("2 OLD");  // Still the same message, and no newer for it.
    state("2 ENG # FAIL", true, 1);
    state("2 ENG # FAIL", true, 2);
    state("1 FIRE");
    state("NO LEVEL");
    state("");
    EXPECT_THAT(draw(), ElementsAre("FIRE", "ENG 1 FAIL", "ENG 2 FAIL", "OLD", "MEMO"));
    EXPECT_TRUE(alerts.masterWarningOn);

    state("1 FIRE", false);
    state("1 FIRE", true);  // The frame's first word holds.
    EXPECT_THAT(draw(), SizeIs(4));
    EXPECT_FALSE(alerts.masterWarningOn);
    EXPECT_TRUE(alerts.masterCautionOn);
}

/// A text of the message file may end in another one; each is still raised and cleared by itself.
TEST_F(AlertList, AMessageThatEndsInAnotherLeavesThatOneItsOwn) {
    state("2 PACK 1 HOT");
    state("1 HOT");
    EXPECT_THAT(draw(), ElementsAre("HOT", "PACK 1 HOT"));
    state("2 PACK 1 HOT");
    state("1 HOT", false);
    EXPECT_THAT(draw(), ElementsAre("PACK 1 HOT"));
}

TEST_F(AlertList, TheSystemsProgramSuppressesOnlyOurMessages) {
    state("2 OURS");
    draw();
    alerts.messageMode = 1;
    state("2 OURS");
    MessageHandler(alerts, now, "2 THEIRS", true, 0, MessageSource::SystemsProgram);
    EXPECT_THAT(draw(), ElementsAre("THEIRS"));
}

TEST_F(AlertList, PagesThenCancelsThenRecalls) {
    for (int n = 0; n < 16; ++n) state("2 CAUTION " + std::to_string(n));
    state("4 MEMO");
    EXPECT_THAT(draw(AlertListStyle::FirstNine), SizeIs(9));
    EXPECT_THAT(draw(), SizeIs(11));
    EXPECT_EQ(page.pageLabel, 1);

    cancelMessages(alerts, now);
    EXPECT_THAT(draw(), SizeIs(6));
    EXPECT_EQ(page.pageLabel, 2);

    cancelMessages(alerts, now);
    EXPECT_THAT(draw(), ElementsAre("MEMO"));
    EXPECT_EQ(page.pageLabel, 0);
    EXPECT_FALSE(alerts.masterCautionOn);

    state("3 LATER");
    EXPECT_THAT(draw(), ElementsAre("LATER", "MEMO"));
    cancelMessages(alerts, now);  // A single page is cancelled at once.
    EXPECT_THAT(draw(), ElementsAre("MEMO"));

    recallMessages(alerts, now);
    EXPECT_THAT(draw(), SizeIs(11));
    EXPECT_TRUE(page.recallShown);
    draw(AlertListStyle::FirstNine);
    EXPECT_TRUE(page.recallShown);  // The short list tells of the recall too.

    now += 1;
    alerts.messagePage = 5;  // Past the end: the last page shows.
    EXPECT_THAT(draw(), SizeIs(7));
    EXPECT_FALSE(page.recallShown);
}

}  // namespace
}  // namespace zar
