// Injury, contract, captaincy-history, offer-sheet and bookkeeping lines.
#include "franchise/save/franchiseLines.h"

#include <gtest/gtest.h>

#include "league/teamIdRenames.h"

namespace {

// Exercises the parsers and writers of single save lines, mostly with one accepted line and a
// table of refused ones. The writers produce a whole line with its key and newline while the
// parsers take the bare value, so ValueOf strips both ends when a written line is read back. Most
// parsers return false for a refused line, and the offer-sheet parser instead adds nothing to the
// franchise. Several tests also check that a refused line leaves the output as it was.
std::string ValueOf(const std::string& line) {
    std::string v = line.substr(line.find('=') + 1);
    if (!v.empty() && v.back() == '\n') v.pop_back();
    return v;
}

}  // namespace

TEST(FranchiseLines, InjuryLines) {
    std::string out;
    // Zero days left decides it: the name and a total length of 9 are still set, and nothing is
    // written.
    AppendInjuryLine(out, 77, Injury{"Knee", 0, false, 9});
    EXPECT_EQ(out, "") << "a healthy player writes nothing";
    uint64_t key = 0;
    Injury injury;
    ASSERT_TRUE(ParseInjuryLine("77|5|1|Flu", key, injury));
    EXPECT_EQ(key, 77u);
    EXPECT_EQ(injury.daysLeft, 5);
    EXPECT_TRUE(injury.illness);
    EXPECT_EQ(injury.length, 5) << "missing total days take the days left";
    // An unreadable total falls back to the days left, 3 here, instead of refusing the line. The
    // name is stored with its comma as %2C and comes back decoded.
    ASSERT_TRUE(ParseInjuryLine("77|3|0|Hip%2C left|x", key, injury));
    EXPECT_EQ(injury.name, "Hip, left");
    EXPECT_EQ(injury.length, 3);
    // In order: no days left, negative days, an illness flag that is not a number, no key, no name
    // field, and one field too many.
    for (const char* bad : {"77|0|1|Flu", "77|-2|1|Flu", "77|5|x|Flu", "|5|1|Flu", "77|5|1", "77|5|1|a|6|7"}) {
        EXPECT_FALSE(ParseInjuryLine(bad, key, injury)) << bad;
    }
}

TEST(FranchiseLines, ContractLinesWrittenOnlyWhenTheyCarrySomething) {
    std::string out;
    AppendContractLine(out, 5, ParsedContract{});
    EXPECT_EQ(out, "") << "a free agent without contract, games or preference";
    ParsedContract rights;
    // The id is negative, so neither an id nor a salary makes this contract worth writing; the two
    // years left do.
    rights.contract.id = -1;
    rights.contract.years = 2;
    rights.contract.type = 5;
    AppendContractLine(out, 5, rights);
    ASSERT_FALSE(out.empty()) << "a rights-only hold has years left";
    uint64_t key = 0;
    ParsedContract back;
    ASSERT_TRUE(ParseContractLine(ValueOf(out), key, back));
    EXPECT_EQ(back.contract, rights.contract);

    const std::string good = "5,1,2,900,1,0,0,0,0,0,2030,2031,3,10,20";
    ASSERT_TRUE(ParseContractLine(good, key, back));
    EXPECT_EQ(back.preference, 3);
    EXPECT_EQ(back.proGames, 20);
    // Each differs from the good line in one place: 6 and -1 in the fifth field, a preference of
    // 6, fourteen fields instead of fifteen, and a salary that does not fit 32 bits.
    for (const char* bad : {"5,1,2,900,6,0,0,0,0,0,2030,2031,3,10,20", "5,1,2,900,1,0,0,0,0,0,2030,2031,6,10,20",
                            "5,1,2,900,1,0,0,0,0,0,2030,2031,3,10", "5,1,2,900,-1,0,0,0,0,0,2030,2031,3,10,20",
                            "5,1,2,99999999999,1,0,0,0,0,0,2030,2031,3,10,20"}) {
        EXPECT_FALSE(ParseContractLine(bad, key, back)) << bad;
    }
}

TEST(FranchiseLines, CaptaincyHistory) {
    CaptaincyRecord r;
    ASSERT_TRUE(ParseCaptaincyHistoryLine("2004|abc|1|5|0|0|0|0", r));
    EXPECT_EQ(r.season, 2004);
    EXPECT_EQ(r.club, "abc");
    EXPECT_EQ(r.leadership.format, 1);
    EXPECT_EQ(r.leadership.captain, 5u);
    EXPECT_EQ(r.leadership.alternates[0], 0u);
    // A club id from before a rename is translated while reading, so the record holds the new id.
    // Entry 3 stands for the whole table.
    const std::string migrated = std::string("2004|") + kTeamIdRenames[3].oldId + "|0|5|0|0|0|0";
    ASSERT_TRUE(ParseCaptaincyHistoryLine(migrated, r));
    EXPECT_EQ(r.club, kTeamIdRenames[3].newId);
    // Season 0, a negative season, a missing season that puts the club where the number belongs,
    // and six fields instead of eight.
    for (const char* bad : {"0|abc|1|5|0|0|0|0", "-4|abc|1|5|0|0|0|0", "abc|1|5|0|0|0|0", "2004|abc|1|5|0|0"}) {
        // A fresh record for each line, so a season other than 0 would show that a refused line
        // had written to it.
        CaptaincyRecord untouched;
        EXPECT_FALSE(ParseCaptaincyHistoryLine(bad, untouched)) << bad;
        EXPECT_EQ(untouched.season, 0);
    }
}

TEST(FranchiseLines, OfferSheetHoldsTheRightsHolderBeforeTheOfferingClub) {
    PendingOfferSheet s;
    s.key = 9;
    s.name = "Name, A";
    s.position = "LD";
    s.goalie = false;
    s.holder = "holder_club";
    s.offeringClub = "offering_club";
    s.salary = 3000;
    s.years = 2;
    s.pickYear = 2033;
    s.rounds = {1, 3};
    s.age = 23;
    s.overall = 70;
    s.offeringClubName = "Offering / Club";
    std::string out;
    AppendOfferSheetLine(out, s);
    // Both names are escaped because a comma separates the fields and a slash separates the
    // rounds. The rounds 1 and 3 go last, as 1/3.
    EXPECT_EQ(out, "posheet=9,Name%2C A,LD,F,holder_club,offering_club,3000,2,2033,23,70,Offering %2F Club,1/3\n");
    Franchise f;
    ParsePendingOfferSheetLine(ValueOf(out), f);
    ASSERT_EQ(f.offerSheets.size(), 1u);
    EXPECT_EQ(f.offerSheets[0].holder, "holder_club");
    EXPECT_EQ(f.offerSheets[0].offeringClub, "offering_club");
    EXPECT_EQ(f.offerSheets[0].rounds, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(f.offerSheets[0].offeringClubName, "Offering / Club");
    // One bad round spoils the whole line. The others have key 0, a letter that is neither F nor
    // G, an empty holder, no rounds field at all, and a key beyond 64 bits.
    for (const char* bad : {"9,N,LD,F,h,o,3000,2,2033,23,70,T,1/x", "0,N,LD,F,h,o,3000,2,2033,23,70,T,",
                            "9,N,LD,X,h,o,3000,2,2033,23,70,T,", "9,N,LD,F,,o,3000,2,2033,23,70,T,",
                            "9,N,LD,F,h,o,3000,2,2033,23,70,T", "99999999999999999999,N,LD,F,h,o,1,2,3,4,5,T,"}) {
        ParsePendingOfferSheetLine(bad, f);
    }
    EXPECT_EQ(f.offerSheets.size(), 1u);
    // The closing comma matters: it leaves an empty thirteenth field, which reads as no rounds,
    // whereas the same line without it is refused above.
    ParsePendingOfferSheetLine("9,N,LD,G,h,o,3000,2,2033,23,70,T,", f);
    ASSERT_EQ(f.offerSheets.size(), 2u);
    EXPECT_TRUE(f.offerSheets[1].goalie);
    EXPECT_TRUE(f.offerSheets[1].rounds.empty());
}

TEST(FranchiseLines, MoneyLinesCheckRangesAndWidth) {
    ClubFinances m;
    // The largest 64-bit value and its negative both fit. The last field is at its upper limit of
    // 4, as 5 and -1 are refused below.
    EXPECT_TRUE(ParseFinancesLine("9223372036854775807,-9223372036854775807,0,0,0,4", m));
    EXPECT_EQ(m.balance, INT64_MAX);
    ClubFinances kept = m;
    // The first balance is one more than the largest 64-bit value and must be refused, not wrapped
    // or clamped.
    for (const char* bad : {"9223372036854775808,0,0,0,0,1", "1,2,3,4,5,5", "1,2,3,4,5", "1,2,3,4,5,-1"}) {
        EXPECT_FALSE(ParseFinancesLine(bad, m)) << bad;
        EXPECT_EQ(m.balance, kept.balance);
    }
    std::string league;
    LeagueFinances lf;
    EXPECT_TRUE(ParseLeagueFinancesLine("EURO,1,8000,0,0,15000,28", league, lf));
    EXPECT_EQ(league, "EURO");
    EXPECT_TRUE(lf.capEnabled);
    // The last field must not be 0; the same line with 28 is accepted above.
    EXPECT_FALSE(ParseLeagueFinancesLine("EURO,1,8000,0,0,15000,0", league, lf));
    EXPECT_FALSE(ParseLeagueFinancesLine(",1,8000,0,0,15000,28", league, lf));
}

TEST(FranchiseLines, BookkeepingLinesTable) {
    DraftRight right;
    EXPECT_TRUE(ParseRightLine("5,club,0", right));
    // The fourth and fifth fields are optional but come as a pair: an unreadable pick number
    // becomes 0 and the round is still read, while four fields alone are refused.
    EXPECT_TRUE(ParseRightLine("5,club,2031,x,3", right));
    EXPECT_EQ(right.pickNumber, 0);
    EXPECT_EQ(right.round, 3);
    EXPECT_FALSE(ParseRightLine("5,club,2031,4", right));
    EXPECT_FALSE(ParseRightLine("5,,2031", right));
    FuturePick pick;
    EXPECT_FALSE(ParseFuturePickLine("2032,1,a,,1", pick)) << "an empty owning club";
    // An unreadable availability does not refuse the pick, it only makes it unavailable.
    EXPECT_TRUE(ParseFuturePickLine("2032,1,a,b,x", pick));
    EXPECT_FALSE(pick.available);
    DraftRecord rec;
    EXPECT_TRUE(ParseDraftRecordLine("2030|1|3|club|77|N|a|b", rec));
    EXPECT_TRUE(rec.formerClub.empty());
    EXPECT_FALSE(ParseDraftRecordLine("2030|1|3|club||N|a|b", rec));
    FranchiseSeasonSummary sum;
    // The second field may be empty, but all six have to be there.
    EXPECT_TRUE(ParseSeasonSummaryLine("2030,,3,40,30,12", sum));
    EXPECT_FALSE(ParseSeasonSummaryLine("2030,x,3,40,30", sum));
    Franchise::GmSeat seat;
    EXPECT_TRUE(ParseGmSeatLine("1,yes,club,Name", seat));
    EXPECT_FALSE(seat.flag) << "only exactly 1 sets the flag";
    std::string club;
    TeamRatings ratings;
    EXPECT_FALSE(ParseTeamRatingsLine("club,1,2,3,4,5", club, ratings));
    uint64_t key = 0;
    int32_t n = 0;
    // Keys are unsigned, so a minus sign is refused instead of wrapping to a huge key. The next
    // value is 2^64, one more than a key can hold.
    EXPECT_FALSE(ParseKeyCountLine("-5,3", key, n));
    EXPECT_FALSE(ParseKeyCountLine("18446744073709551616,3", key, n));
}
