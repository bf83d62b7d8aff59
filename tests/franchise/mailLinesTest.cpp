// The mailbox's letters in the franchise save: every kind the hub keeps reads
// back whole and in order, through its line and through a whole save; a bad
// line is dropped on its own; the lines come after everything an earlier
// build writes, and a save without them reads as it always did.
#include "franchise/save/mailLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/save/franchiseFile.h"
#include "franchiseWorldFixture.h"
#include "saveRecordDiff.h"

namespace {

// One letter of each kind the mailbox keeps, as their producers word them,
// and one that holds every byte the save escapes.
std::vector<MailLine> EveryKind() {
    return {
        {4, "TRADE OFFER FROM BOSTON", 2031, false,
         {"BOSTON OFFERS: LW Anna Berg, 2032 R2", "BOSTON WANTS: C Jo Park", "OPEN FOR 14 DAYS. ANSWER IN TRADES, INCOMING."}},
        {6, "LOAN REQUEST FROM STOCKHOLM", 2031, false,
         {"STOCKHOLM ASKS TO BORROW ANNA BERG", "THEY STAY YOURS AND COST YOU NOTHING. DECLINING IS FREE.",
          "OPEN FOR 14 DAYS. ANSWER IN TRADES, INCOMING."}},
        {7, "LOST THE CLAIM ON WAIVERS", 2031, false, {}},
        {-1, "2 OF YOUR PLAYERS ARE RANKED FOR THE 2031 ENTRY DRAFT", 2031, false,
         {"RANK 3   \xC3\x85sa \xC3\x96" "berg (C)   OVR 71", "RANK 40   Jo Park (LD)   OVR 58"}},
        {9, "LINEUP CHANGED - 1 OUT INJURED", 2031, false,
         {"OUT: ANNA BERG (LW) - INJURED, 4 DAYS", "IN: JO PARK (C) - FROM THE RESERVES"}},
        {9, "JO PARK (C) IS HEALTHY AGAIN", 2031, false, {"THEY STAY OUT OF THE LINEUP UNTIL YOU DRESS THEM."}},
        {12, "A/B | 100% = ALL, SAID \"SO\"", 0, true, {"", "LINE\nBREAK\rAND, COMMA", "%2C stays %2C"}},
    };
}

// Without the letter lines: the text an earlier build wrote of it.
std::string WithoutLetterLines(const std::string& text) {
    std::string kept;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        if (text.compare(at, 6, "fmail=") != 0) kept.append(text, at, next - at);
        at = next;
    }
    return kept;
}

}  // namespace

TEST(MailLines, EveryKindOfLetterReadsBackWhole) {
    for (const MailLine& letter : EveryKind()) {
        std::string line;
        AppendMailLine(line, letter);
        ASSERT_EQ(line.rfind("fmail=", 0), 0u) << letter.text;
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line, whatever the texts hold: " << letter.text;
        MailLine back;
        ASSERT_TRUE(ParseMailLine(std::string_view(line).substr(6, line.size() - 7), back)) << line;
        EXPECT_EQ(back, letter) << line;
    }
}

TEST(MailLines, ASaveKeepsTheLettersAfterEveryLineAnEarlierBuildWrites) {
    Franchise world = fixture::SmallWorld();
    const std::string earlier = SerializeFranchise(world);
    world.mail = EveryKind();
    const std::string text = SerializeFranchise(world);
    ASSERT_EQ(text.compare(0, earlier.size(), earlier), 0) << "the earlier lines come first, unchanged";
    std::string letters;
    for (const MailLine& m : world.mail) AppendMailLine(letters, m);
    EXPECT_EQ(text.substr(earlier.size()), letters);

    Franchise back;
    ASSERT_TRUE(ParseFranchise(text, back));
    EXPECT_EQ(back.mail, EveryKind());
    const Franchise expected = savediff::AsALoadGivesItBack(world);
    EXPECT_TRUE(back == expected) << "first difference: " << savediff::FirstDifference(back, expected);
    EXPECT_EQ(SerializeFranchise(back), SerializeFranchise(expected));
}

TEST(MailLines, ASaveWithoutLettersReadsAsItAlwaysDid) {
    Franchise world = fixture::SmallWorld();
    world.mail = EveryKind();
    Franchise back;
    ASSERT_TRUE(ParseFranchise(WithoutLetterLines(SerializeFranchise(world)), back));
    EXPECT_TRUE(back.mail.empty());
    world.mail.clear();
    const Franchise expected = savediff::AsALoadGivesItBack(world);
    EXPECT_TRUE(back == expected) << "first difference: " << savediff::FirstDifference(back, expected);
}

TEST(MailLines, ABadLineIsDroppedAndTheOthersKeepTheirOrder) {
    for (const char* bad : {"", "3,2031,0", "x,2031,0,HEADLINE", "3,,0,HEADLINE", "3,2031,yes,HEADLINE",
                            "3,2031,0 ,HEADLINE", "99999999999,2031,0,HEADLINE", "3,2031,-,HEADLINE"}) {
        MailLine letter;
        letter.text = "UNTOUCHED";
        EXPECT_FALSE(ParseMailLine(bad, letter)) << bad;
        EXPECT_EQ(letter.text, "UNTOUCHED") << bad;

        Franchise world = fixture::SmallWorld();
        world.mail = {EveryKind()[0], EveryKind()[2]};
        std::string text = SerializeFranchise(world);
        const size_t second = text.rfind("fmail=");
        text.insert(second, std::string("fmail=") + bad + "\n");
        Franchise back;
        ASSERT_TRUE(ParseFranchise(text, back)) << bad;
        EXPECT_EQ(back.mail, world.mail) << bad;
    }
}
