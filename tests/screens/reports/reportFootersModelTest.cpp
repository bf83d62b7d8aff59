// The fixed footers of the report screens that draw one line of their own:
// written in a pad's names, shown in the keys of the device in hand.
#include <gtest/gtest.h>

#include <string>

#include "screens/reports/dayResultsModel.h"
#include "screens/reports/mailboxModel.h"
#include "screens/reports/playoffBracketModel.h"
#include "screens/reports/scheduleModel.h"
#include "screens/reports/standingsModel.h"

namespace {

using ui::PadBrand;

// Runs the footers of five report screens through one table: the keyboard must give the text
// spelled out here, while the lettered and the plain-text pads must give back the screen's own
// kFooter unchanged.
TEST(ReportFooters, EachNamesTheKeysOfTheKeyboardAndKeepsThePadsNames) {
    const struct {
        const char* screen;
        // A plain function pointer, so every Footer has to stay a static function that takes the
        // brand and returns a string by value.
        std::string (*footer)(PadBrand);
        const char* keyboard;
    } cases[] = {
        {"standings", &StandingsModel::Footer, "SORT: A/D + SHIFT REVERSE    E DIVISIONS    BKSP BACK"},
        {"bracket", &PlayoffBracketModel::Footer, "ARROWS UP/DOWN SCROLL    BKSP BACK"},
        {"day results", &DayResultsModel::Footer, "SORT: A/D + SHIFT REVERSE    BKSP BACK"},
        {"schedule", &ScheduleModel::Footer, "SORT: A/D + SHIFT REVERSE    E: JUMP TO NEXT    BKSP BACK"},
        {"mailbox", &MailboxModel::Footer, "ARROWS: CURSOR   ENTER: OPEN/CLOSE   BKSP: BACK"},
    };
    // Matched to the cases by index. A screen added above needs its constant at the same place
    // here, since the loop counts only the cases.
    const char* written[] = {StandingsModel::kFooter, PlayoffBracketModel::kFooter, DayResultsModel::kFooter,
                             ScheduleModel::kFooter, MailboxModel::kFooter};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The screen's name is printed on failure, as the loop would not otherwise tell which
        // footer differs.
        EXPECT_EQ(cases[i].footer(PadBrand::Keyboard), cases[i].keyboard) << cases[i].screen;
        EXPECT_EQ(cases[i].footer(PadBrand::Lettered), written[i]) << cases[i].screen;
        EXPECT_EQ(cases[i].footer(PadBrand::PlainText), written[i]) << cases[i].screen;
    }
}

}  // namespace
