// The alumni rows: their order, season labels and reason texts, and where a
// former player is found now by key and name (a club, the pool, a retired
// list, or nowhere), with the caller's text for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "ui/alumniRows.h"

namespace {

// Builds a record of a player who left. The position is the same for all, since no test here
// depends on it differing.
AlumniRecord Left(int32_t season, uint64_t key, const std::string& name, AlumniReason reason = AlumniReason::Traded) {
    AlumniRecord r;
    r.season = season;
    r.key = key;
    r.name = name;
    r.position = "LW";
    r.reason = reason;
    return r;
}

// A player is matched by the key and name of the inner player, so only those two are set.
FranchisePlayer Skater(uint64_t key, const std::string& name) {
    FranchisePlayer p;
    p.player.key = key;
    p.player.name = name;
    return p;
}

RetiredPlayer Retiree(uint64_t key, const std::string& name) {
    RetiredPlayer r;
    r.key = key;
    r.name = name;
    return r;
}

// The status and club as one text, so the rows show what the callback saw.
std::string Echo(const AlumniNow& now) { return std::to_string(now.status) + ":" + now.club; }

// The user's own club. Its id is expected both as the former club of a row and as the present club
// of a player back on the user's roster.
Franchise Club() {
    Franchise f;
    f.playerTeam = "boston";
    return f;
}

}  // namespace

TEST(AlumniRows, NewestSeasonFirstThenByNameWithTiesInFilingOrder) {
    Franchise f = Club();
    // Filed out of order on purpose. Season 2031 gives key 2; within 2030, "Am" (6) sorts before
    // the two Amys, who keep their filing order (3, then 5), and Zed (1) follows; season 0 comes
    // last.
    f.alumni = {Left(2030, 1, "Zed"), Left(2031, 2, "Bob"), Left(2030, 3, "Amy"), Left(0, 4, "Old"),
                Left(2030, 5, "Amy", AlumniReason::AgedOut), Left(2030, 6, "Am")};
    const std::vector<ui::AlumniRow> rows = ui::AlumniRowsFor(f, Echo);
    std::vector<uint64_t> keys;
    for (const ui::AlumniRow& r : rows) keys.push_back(r.key);
    EXPECT_EQ(keys, (std::vector<uint64_t>{2, 6, 3, 5, 1, 4}));
    // Season 0 has no label, but its record still gets a row.
    EXPECT_EQ(rows.back().seasonLabel, "");
    EXPECT_EQ(rows.front().seasonLabel, "2031-32");
    EXPECT_EQ(rows.front().formerClub, "boston");
    EXPECT_EQ(rows.front().position, "LW");
}

TEST(AlumniRows, SeasonLabelsAndReasonTexts) {
    Franchise f = Club();
    // Already newest first, so the sorting leaves the rows in this order and the indexes below
    // match the records.
    f.alumni = {Left(2099, 1, "A", AlumniReason::Graduated), Left(2008, 2, "B", AlumniReason::OtherMove),
                Left(1999, 3, "C", AlumniReason::LoanEnded), Left(-4, 4, "D", static_cast<AlumniReason>(9))};
    const std::vector<ui::AlumniRow> rows = ui::AlumniRowsFor(f, Echo);
    ASSERT_EQ(rows.size(), 4u);
    // The second half is the next year's last two digits: 2099 is followed by 2100, hence "00".
    // For 2008 it is "09", with its leading zero.
    EXPECT_EQ(rows[0].seasonLabel, "2099-00");
    EXPECT_EQ(rows[0].reasonText, "GRADUATED");
    EXPECT_EQ(rows[1].seasonLabel, "2008-09");
    EXPECT_EQ(rows[1].reasonText, "MOVED ON");
    EXPECT_EQ(rows[2].seasonLabel, "1999-00");
    EXPECT_EQ(rows[2].reasonText, "LOAN ENDED");
    EXPECT_EQ(rows[3].seasonLabel, "");
    EXPECT_EQ(rows[3].reasonText, "MOVED ON");
    // The unknown number is kept in the row as it came, though its text falls back to the general
    // one.
    EXPECT_EQ(rows[3].reason, 9);
    const struct {
        int32_t reason;
        const char* text;
    } texts[] = {{0, "GRADUATED"}, {1, "MOVED ON"}, {2, "AGED OUT"}, {3, "TRADED"},
                 {4, "SIGNED AWAY"}, {5, "LOAN ENDED"}, {6, "MOVED ON"}, {-1, "MOVED ON"}};
    // Compares the characters; a plain comparison of C strings would compare their addresses.
    for (const auto& t : texts) EXPECT_STREQ(ui::AlumniReasonText(t.reason), t.text) << t.reason;
}

TEST(AlumniRows, WhereNowIsFoundByKeyAndNameInSearchOrder) {
    Franchise f = Club();
    f.alumni = {Left(2030, 1, "On Club"),   Left(2030, 2, "In Pool"),   Left(2030, 3, "Retired One"),
                Left(2030, 4, "Renamed"),   Left(2030, 0, "Keyless"),   Left(2030, 6, "Twice"),
                Left(2030, 7, "Back Home"), Left(2030, 8, "Empty Club")};
    // On the scratched list, so the search has to look beyond a club's main skaters.
    f.clubRosters["chicago"].scratchedSkaters.push_back(Skater(1, "On Club"));
    f.freeAgentPool.mainSkaters.push_back(Skater(2, "In Pool"));
    f.retiredPlayers.push_back(Retiree(3, "Retired One"));
    // The key matches but the name does not, so this must not count as a find; the player's former
    // name on the roster's own retired list does.
    f.clubRosters["denver"].mainSkaters.push_back(Skater(4, "New Name"));
    f.roster.retired.push_back(Retiree(4, "Renamed"));
    f.retiredPlayers.push_back(Retiree(0, "Keyless"));
    // The club "chicago" was already added above, so the expected "anaheim" follows from the order
    // of ids and not from the order of adding.
    f.clubRosters["anaheim"].mainSkaters.push_back(Skater(6, "Twice"));
    f.clubRosters["chicago"].mainSkaters.push_back(Skater(6, "Twice"));
    // A farm skater of the user's own roster, which carries no club id here; the expected id is
    // that of playerTeam.
    f.roster.farmSkaters.push_back(Skater(7, "Back Home"));
    f.clubRosters[""].mainSkaters.push_back(Skater(8, "Empty Club"));
    const std::vector<ui::AlumniRow> rows = ui::AlumniRowsFor(f, Echo);
    // Looks rows up by name because the sorting moves them away from their filing order.
    auto row = [&](const std::string& name) -> const ui::AlumniRow& {
        for (const ui::AlumniRow& r : rows)
            if (r.name == name) return r;
        // The lambda returns a reference, so a fatal assertion, which returns nothing, cannot be
        // used; it notes the failure and hands back some row.
        ADD_FAILURE() << name;
        return rows.front();
    };
    // The numbers are the status that Echo was given: 0 for a club, 1 for the pool, 2 for retired
    // and 3 for nowhere.
    EXPECT_EQ(row("On Club").nowText, "0:chicago");
    EXPECT_EQ(row("On Club").nowClub, "chicago");
    EXPECT_EQ(row("In Pool").nowText, "1:");
    EXPECT_EQ(row("Retired One").nowText, "2:");
    EXPECT_EQ(row("Renamed").nowText, "2:");      // the old name is on a retired list
    EXPECT_EQ(row("Keyless").nowText, "3:");      // key 0 is never retired
    EXPECT_EQ(row("Twice").nowText, "0:anaheim");  // the first club by id
    EXPECT_EQ(row("Back Home").nowText, "0:boston");
    EXPECT_EQ(row("Empty Club").nowText, "1:");  // a club without an id reads as the pool
    EXPECT_TRUE(row("Empty Club").nowClub.empty());
}

TEST(AlumniRows, NoRecordsGiveNoRowsAndNoCallsAndAMissingTextLeavesTheCellEmpty) {
    Franchise f = Club();
    int calls = 0;
    // The callback counts its own calls, which shows that no text is asked for when there is no
    // record.
    EXPECT_TRUE(ui::AlumniRowsFor(f, [&](const AlumniNow&) { return std::to_string(++calls); }).empty());
    EXPECT_EQ(calls, 0);
    f.alumni = {Left(2030, 1, "A"), Left(2030, 2, "B")};
    const auto rows = ui::AlumniRowsFor(f, [&](const AlumniNow&) { return std::to_string(++calls); });
    // One call for each of the two records.
    EXPECT_EQ(calls, 2);
    // With no callback the rows are still made, and only this text stays empty.
    EXPECT_EQ(ui::AlumniRowsFor(f, nullptr)[0].nowText, "");
}
