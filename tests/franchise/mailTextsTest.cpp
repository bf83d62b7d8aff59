// Mail texts: short names, letters, move lines, the mail of each kind of move
// of the user's club and the loan request mail.
#include <gtest/gtest.h>

#include "franchise/franchiseRecords.h"
#include "franchise/season/mailTexts.h"

namespace {

const ClubNameFn kNames = [](const std::string& club) { return "Name of " + club; };

// Fills in everything a mail may quote, leaving the caller to choose the kind of move and the
// clubs. The default key 7 gives letter row 1, since 7 % 3 is 1; tests that compare letters pass
// their own key.
Transaction Move(TransactionType type, const std::string& from, const std::string& to, uint64_t key = 7,
                 const std::string& position = "C") {
    Transaction t;
    t.type = type;
    t.fromClub = from;
    t.toClub = to;
    t.playerKey = key;
    t.playerName = "Anna Berg";
    t.position = position;
    t.seasonYear = 2030;
    t.day = 12;
    return t;
}

TEST(MailTexts, AbbrevFirstNameKeepsWholeCodePoints) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // The name is cut at its first space: "Anna Maria Berg" keeps "Maria". With no space, or with
    // nothing before it, the name comes back unchanged, while "Anna " still becomes "A. " with
    // nothing after it. The first letter is a whole UTF-8 code point, because cutting after one
    // byte would leave broken text.
    const Case cases[] = {
        {"Anna Berg", "A. Berg"},
        {"Anna Maria Berg", "A. Maria Berg"},
        {"Berg", "Berg"},
        {"", ""},
        {" Berg", " Berg"},
        {"\xC3\x85sa Berg", "\xC3\x85. Berg"},          // a two-byte first letter
        {"\xE5\xB1\xB1\xE7\x94\xB0 Taro", "\xE5\xB1\xB1. Taro"},  // a three-byte one
        {"Anna ", "A. "},
    };
    for (const Case& c : cases) EXPECT_EQ(AbbrevFirstName(c.name), c.expected) << c.name;
}

TEST(MailTexts, LettersFollowTheKeyModuloThree) {
    // The last key needs all 64 bits, unsigned. Its remainder by three is 1, but cut to 32 bits it
    // would be 5 and give row 2, and read as signed it would give row 0.
    for (uint64_t key : {uint64_t{9}, uint64_t{10}, uint64_t{11}, (uint64_t{1} << 63) | 5u}) {
        const Transaction t = Move(TransactionType::Signing, "", "anaheim", key);
        const size_t row = static_cast<size_t>(key % 3);
        EXPECT_EQ(MailLetter(true, t), std::string("ANNA BERG: ") + kThanks[row]);
        EXPECT_EQ(MailLetter(false, t), std::string("ANNA BERG: ") + kGoodbyes[row]);
    }
    // The loop compares against the same tables that the function uses, so it would not notice
    // reordered rows. This literal fixes the first row, as 9 % 3 is 0.
    EXPECT_EQ(MailLetter(true, Move(TransactionType::Signing, "", "anaheim", 9)),
              "ANNA BERG: THANK YOU FOR THE CHANCE. I WILL GIVE YOU EVERYTHING.");
}

TEST(MailTexts, PlayerLineBracketsOnlyAPositionAndAddsTheContract) {
    const Transaction withPos = Move(TransactionType::CallUp, "abbotsford", "anaheim");
    const Transaction noPos = Move(TransactionType::CallUp, "abbotsford", "anaheim", 7, "");
    const ContractTextFn terms = [](const Transaction&) { return std::string("2 yrs, 850k"); };
    // An empty result and no callback at all must both leave the line without a contract and
    // without the two spaces that come before one.
    const ContractTextFn none = [](const Transaction&) { return std::string(); };
    EXPECT_EQ(MailPlayerLine(withPos, kNames, {}), "ANNA BERG (C): NAME OF ABBOTSFORD TO NAME OF ANAHEIM");
    EXPECT_EQ(MailPlayerLine(noPos, kNames, {}), "ANNA BERG: NAME OF ABBOTSFORD TO NAME OF ANAHEIM");
    EXPECT_EQ(MailPlayerLine(withPos, kNames, terms),
              "ANNA BERG (C): NAME OF ABBOTSFORD TO NAME OF ANAHEIM  2 YRS, 850K");
    EXPECT_EQ(MailPlayerLine(withPos, kNames, none), "ANNA BERG (C): NAME OF ABBOTSFORD TO NAME OF ANAHEIM");
}

TEST(MailTexts, ClubMoveMailRowByRow) {
    const std::string line = "ANNA BERG (C): ";
    // Row 1 is used because the loop below passes key 10, and 10 % 3 is 1.
    const std::string hello = std::string("ANNA BERG: ") + kThanks[1];
    const std::string bye = std::string("ANNA BERG: ") + kGoodbyes[1];
    struct Case {
        TransactionType type;
        const char* from;
        const char* to;
        bool graduated;
        const char* headline;  // nullptr: no mail
        std::vector<std::string> items;
    };
    const std::string aToB = line + "NAME OF ANAHEIM TO NAME OF ABBOTSFORD";
    const std::string bToA = line + "NAME OF ABBOTSFORD TO NAME OF ANAHEIM";
    // The user's club is anaheim throughout, so a row shows whether a move is told from the side
    // that is left, the side that is joined, or both. A call-up and a loan are told from either
    // side. A send-down, release, retirement or transfer is told only when anaheim is left, and a
    // loan's end only when anaheim gets the player. A signing that stays at anaheim makes no mail,
    // and neither does a type value outside the named ones.
    const Case cases[] = {
        {TransactionType::CallUp, "anaheim", "abbotsford", false, "NAME OF ABBOTSFORD CALLED UP ANNA BERG (C)", {aToB}},
        {TransactionType::CallUp, "abbotsford", "anaheim", false, "CALLED UP ANNA BERG (C) FROM NAME OF ABBOTSFORD", {bToA}},
        {TransactionType::CallUp, "abbotsford", "boston", false, nullptr, {}},
        {TransactionType::SendDown, "anaheim", "abbotsford", false, "SENT DOWN ANNA BERG (C) TO NAME OF ABBOTSFORD", {aToB}},
        {TransactionType::SendDown, "abbotsford", "anaheim", false, nullptr, {}},
        {TransactionType::Signing, "", "anaheim", false, "SIGNED ANNA BERG (C)", {hello}},
        {TransactionType::FreeAgent, "", "anaheim", false, "SIGNED ANNA BERG (C)", {hello}},
        {TransactionType::Signing, "anaheim", "anaheim", false, nullptr, {}},
        {TransactionType::Signing, "anaheim", "boston", false, "ANNA BERG (C) SIGNS WITH NAME OF BOSTON", {bye}},
        {TransactionType::FreeAgent, "anaheim", "boston", false, "ANNA BERG (C) SIGNS WITH NAME OF BOSTON", {bye}},
        {TransactionType::Signing, "anaheim", "", false, nullptr, {}},
        {TransactionType::Signing, "", "boston", false, nullptr, {}},
        {TransactionType::Release, "anaheim", "", false, "ANNA BERG (C) RELEASED", {bye}},
        {TransactionType::Release, "anaheim", "", true, "ANNA BERG (C) GRADUATED", {bye}},
        {TransactionType::Release, "boston", "", false, nullptr, {}},
        {TransactionType::Retirement, "anaheim", "", false, "ANNA BERG (C) RETIRES", {bye}},
        {TransactionType::Retirement, "boston", "", false, nullptr, {}},
        {TransactionType::Transfer, "anaheim", "moscow", false, "ANNA BERG (C) MOVES ON TO NAME OF MOSCOW",
         {bye, line + "NAME OF ANAHEIM TO NAME OF MOSCOW"}},
        {TransactionType::Transfer, "anaheim", "boston", false, nullptr, {}},  // same league
        {TransactionType::Transfer, "moscow", "anaheim", false, nullptr, {}},
        {TransactionType::Loan, "anaheim", "abbotsford", false, "LOANED ANNA BERG (C) TO NAME OF ABBOTSFORD",
         {aToB, "THEY STAY YOURS AND COST YOU NOTHING WHILE THEY ARE OUT."}},
        {TransactionType::Loan, "abbotsford", "anaheim", false, "BORROWED ANNA BERG (C) FROM NAME OF ABBOTSFORD", {bToA}},
        {TransactionType::Loan, "abbotsford", "boston", false, nullptr, {}},
        {TransactionType::LoanEnd, "abbotsford", "anaheim", false, "ANNA BERG (C) RETURNS FROM NAME OF ABBOTSFORD", {bToA}},
        {TransactionType::LoanEnd, "anaheim", "abbotsford", false, nullptr, {}},
        {TransactionType::Promotion, "anaheim", "abbotsford", false, nullptr, {}},
        {TransactionType::Trade, "anaheim", "boston", false, nullptr, {}},
        {TransactionType::WaiverClaim, "boston", "anaheim", false, nullptr, {}},
        {TransactionType::InjuryExempt, "anaheim", "anaheim", false, nullptr, {}},
        {static_cast<TransactionType>(40), "anaheim", "boston", false, nullptr, {}},
    };
    for (const Case& c : cases) {
        // The day and season are set to values that differ from the move's own 12 and 2030.
        // Finding them unchanged afterwards shows that ClubMoveMail leaves both to its caller.
        MailLine out;
        out.day = 99;
        out.season = 5;
        const bool made = ClubMoveMail(Move(c.type, c.from, c.to, 10), "anaheim", kNames, {}, out, c.graduated);
        const std::string label = std::to_string(static_cast<int>(c.type)) + " " + c.from + ">" + c.to;
        // This must stop the test on a mismatch: if a mail were made where none is expected, the
        // headline compared below would be a null pointer.
        ASSERT_EQ(made, c.headline != nullptr) << label;
        EXPECT_EQ(out.day, 99) << label;
        EXPECT_EQ(out.season, 5) << label;
        EXPECT_FALSE(out.summary) << label;
        if (!made) {
            // When no mail is made, the text stays empty, so a caller's fresh letter is not left
            // half written.
            EXPECT_TRUE(out.text.empty()) << label;
            continue;
        }
        EXPECT_EQ(out.text, c.headline) << label;
        EXPECT_EQ(out.items, c.items) << label;
    }
}

TEST(MailTexts, AMoveTheGameMadeForTheUsersClubSaysWhy) {
    struct Case {
        TransactionType type;
        const char* from;
        const char* to;
        // When false, the row only requires that no reason closes the mail; whether a mail is made
        // at all is left open.
        bool reason;  // the notes come as the last item
    };
    const Case cases[] = {
        {TransactionType::Signing, "", "anaheim", true},      {TransactionType::CallUp, "abbotsford", "anaheim", true},
        {TransactionType::Loan, "abbotsford", "anaheim", true}, {TransactionType::Release, "anaheim", "", true},
        {TransactionType::Trade, "anaheim", "boston", false},
    };
    for (const Case& c : cases) {
        Transaction t = Move(c.type, c.from, c.to, 10);
        // The note is in mixed case, and the expected item has it in capitals behind "REASON: ".
        t.notes = "To cover for an injured player";
        MailLine out;
        const bool made = ClubMoveMail(t, "anaheim", kNames, {}, out, false);
        const std::string label = std::to_string(static_cast<int>(c.type));
        if (!c.reason) {
            // The order of the conditions matters: back() may be called only once the list is
            // known not to be empty. Searching with rfind from position 0 asks only whether the
            // item begins with the word.
            EXPECT_TRUE(!made || out.items.empty() || out.items.back().rfind("REASON", 0) != 0) << label;
            continue;
        }
        ASSERT_TRUE(made) << label;
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(out.items.empty()) << label;
        EXPECT_EQ(out.items.back(), "REASON: TO COVER FOR AN INJURED PLAYER") << label;
    }
}

TEST(MailTexts, SigningCarriesTheContractAndAnEmptyPositionHasNoBrackets) {
    const ContractTextFn terms = [](const Transaction&) { return std::string("3 yrs, 1.2m"); };
    MailLine out;
    // Key 9 gives letter row 0. The last argument to Move is an empty position, which must remove
    // the brackets and the space before them.
    ASSERT_TRUE(ClubMoveMail(Move(TransactionType::Signing, "", "anaheim", 9, ""), "anaheim", kNames, terms, out,
                             false));
    EXPECT_EQ(out.text, "SIGNED ANNA BERG");
    // A signing has no line naming both clubs, so the contract gets an item of its own after the
    // letter.
    EXPECT_EQ(out.items, (std::vector<std::string>{std::string("ANNA BERG: ") + kThanks[0], "CONTRACT: 3 YRS, 1.2M"}));

    // The same letter object is used again. The single item expected below means that the call
    // replaces the old items and does not add to them.
    ASSERT_TRUE(ClubMoveMail(Move(TransactionType::SendDown, "anaheim", "abbotsford", 9, ""), "anaheim", kNames,
                             terms, out, false));
    EXPECT_EQ(out.text, "SENT DOWN ANNA BERG TO NAME OF ABBOTSFORD");
    // For a send-down the contract follows the player line after two spaces, not as a separate
    // item as in the signing above.
    EXPECT_EQ(out.items,
              (std::vector<std::string>{"ANNA BERG: NAME OF ANAHEIM TO NAME OF ABBOTSFORD  3 YRS, 1.2M"}));
}

TEST(MailTexts, LoanRequestMail) {
    IncomingLoan request;
    request.borrower = "abbotsford";
    request.playerKey = 4;
    request.day = 17;
    const MailLine named = LoanRequestMail(request, 2030, kNames, "Anna Berg");
    // Unlike the mail of a club move, this one sets its own date: the day comes from the request
    // and the season from the argument.
    EXPECT_EQ(named.day, 17);
    EXPECT_EQ(named.season, 2030);
    EXPECT_FALSE(named.summary);
    EXPECT_EQ(named.text, "LOAN REQUEST FROM NAME OF ABBOTSFORD");
    EXPECT_EQ(named.items, (std::vector<std::string>{"NAME OF ABBOTSFORD ASKS TO BORROW ANNA BERG",
                                                     "THEY STAY YOURS AND COST YOU NOTHING. DECLINING IS FREE.",
                                                     "OPEN FOR 14 DAYS. ANSWER IN TRADES, INCOMING."}));
    // The name is passed in by the caller and may be empty, for instance when a key can no longer
    // be matched to a player; the sentence then says "A PLAYER" and stays readable.
    EXPECT_EQ(LoanRequestMail(request, 2030, kNames, "").items.at(0), "NAME OF ABBOTSFORD ASKS TO BORROW A PLAYER");
}

}  // namespace
