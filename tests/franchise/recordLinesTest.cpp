// Roster, skin-tone, captain, retired, alumni and draft-rank lines.
#include "franchise/save/recordLines.h"

#include <gtest/gtest.h>

#include "franchise/save/saveText.h"
#include "league/teamIdRenames.h"

namespace {

// Builds a skater whose values strain the format: the key is the largest 64-bit number and the
// name holds a comma, a pipe, a percent sign and a slash. Skin tone, injury and salary differ from
// their defaults so that a round trip can show they are not on the roster line.
FranchisePlayer Skater() {
    FranchisePlayer p;
    p.player.id = 7;
    p.player.key = 18446744073709551615ull;
    p.player.name = "Lind, O|50%/x";
    p.player.jersey = 91;
    p.player.age = 27;
    p.player.hand = 'R';
    p.player.height = 74;
    p.player.weight = 201;
    p.player.role = LineupRole::RightWing;
    p.player.archetype = Archetype::PowerForward;
    p.player.nationality = static_cast<Nationality>(61);
    p.seasons = 6;
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.player.ratings[i] = 40 + i;
    p.player.skinTone = 3;
    p.injury.daysLeft = 5;
    p.contract.salary = 900;
    return p;
}

// The value after the "=", as the file readers hand it over.
std::string ValueOf(const std::string& line) {
    // Cuts at the first "=", so a later one in the text would survive. With no "=" at all, npos +
    // 1 wraps to 0 and the whole line is kept.
    std::string v = line.substr(line.find('=') + 1);
    if (!v.empty() && v.back() == '\n') v.pop_back();
    return v;
}

}  // namespace

TEST(RecordLines, SkaterRoundTripKeepsIdentityRolesAndRatingsButNotTheSeparateLines) {
    const FranchisePlayer in = Skater();
    // The first argument carries both the line's name and its list tag. After ValueOf the value
    // starts with "MS", which the reader uses to pick the list.
    const std::string line = RosterLineValue("proster=MS", in);
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "a name with separators must stay on one line";
    // 13 leading fields and 14 ratings. The split also shows that the comma in the name was
    // escaped, since a bare one would make 28.
    EXPECT_EQ(SeasonSplit(ValueOf(line), ',').size(), 27u);
    FranchiseRoster roster;
    ParseRosterLine(ValueOf(line), roster);
    ASSERT_EQ(roster.mainSkaters.size(), 1u);
    const FranchisePlayer& out = roster.mainSkaters[0];
    EXPECT_EQ(out.player.id, 7);
    EXPECT_EQ(out.player.key, in.player.key);
    EXPECT_EQ(out.player.name, in.player.name);
    EXPECT_EQ(out.player.jersey, 91);
    EXPECT_EQ(out.player.hand, 'R');
    EXPECT_EQ(out.player.role, LineupRole::RightWing);
    EXPECT_EQ(out.player.archetype, Archetype::PowerForward);
    EXPECT_EQ(out.player.nationality, static_cast<Nationality>(61));
    EXPECT_EQ(out.seasons, 6);
    // The input never sets experienceYears; the reader fills it from the seasons field.
    EXPECT_EQ(out.player.experienceYears, 6);
    EXPECT_EQ(out.player.ratings, in.player.ratings);
    // Tone, injury and contract come back as defaults, because a roster line doesn't hold them. A
    // loader has to restore them from elsewhere after this line is parsed.
    EXPECT_EQ(out.player.skinTone, -1);
    EXPECT_EQ(out.injury.daysLeft, 0);
    EXPECT_EQ(out.contract.salary, 0);
}

// Goalies share the 13 leading fields and add 5 ratings, which makes 18. The "FG" tag sends the
// record to the farm goalies.
TEST(RecordLines, GoalieRoundTripHasEighteenFields) {
    FranchiseGoalie g;
    g.player.id = 1;
    g.player.key = 55;
    g.player.name = "Holm";
    g.seasons = 3;
    for (int i = 0; i < GoalieRatings::kCount; ++i) g.player.ratings[i] = 70 + i;
    const std::string line = RosterLineValue("player=FG", g);
    EXPECT_EQ(SeasonSplit(ValueOf(line), ',').size(), 18u);
    FranchiseRoster roster;
    ParseRosterLine(ValueOf(line), roster);
    ASSERT_EQ(roster.farmGoalies.size(), 1u);
    EXPECT_EQ(roster.farmGoalies[0].player.ratings, g.player.ratings);
    EXPECT_EQ(roster.farmGoalies[0].player.experienceYears, 3);
}

// Saving such a player is not a faithful round trip: value 9 has no name in the table, so it is
// written as FWD and comes back as TwoWayForward. The line itself still loads.
TEST(RecordLines, ArchetypeOutsideTheTableIsWrittenFwdAndReadAsTwoWay) {
    FranchisePlayer p = Skater();
    p.player.archetype = static_cast<Archetype>(9);
    const std::string value = ValueOf(RosterLineValue("proster=MS", p));
    EXPECT_NE(value.find(",FWD,"), std::string::npos);
    FranchiseRoster roster;
    ParseRosterLine(value, roster);
    ASSERT_EQ(roster.mainSkaters.size(), 1u);
    EXPECT_EQ(roster.mainSkaters[0].player.archetype, Archetype::TwoWayForward);
}

TEST(RecordLines, HandIsWrittenAsLOrROnlySoAStrayByteCannotBreakTheLine) {
    // Written as it stands, a comma would add a field and a newline would split the record in two.
    // Anything here other than a known hand becomes L, so the field count stays right.
    for (char hand : {',', '\n', '\0', 'x'}) {
        FranchisePlayer p = Skater();
        p.player.hand = hand;
        const std::string line = RosterLineValue("proster=MS", p);
        EXPECT_EQ(line.find('\n'), line.size() - 1);
        EXPECT_EQ(SeasonSplit(ValueOf(line), ',')[6], "L");
        FranchiseRoster roster;
        ParseRosterLine(ValueOf(line), roster);
        ASSERT_EQ(roster.mainSkaters.size(), 1u);
        EXPECT_EQ(roster.mainSkaters[0].player.hand, 'L');
    }
}

TEST(RecordLines, RosterLineLayoutTable) {
    const std::string good = ValueOf(RosterLineValue("x=MS", Skater()));
    std::vector<std::string> f = SeasonSplit(good, ',');
    // Rebuilds the good line with one field replaced. It works on a copy, so f stays intact
    // between cases, and the text goes in unescaped, so a comma in it would add a field.
    auto with = [&](size_t field, const std::string& text) {
        std::vector<std::string> g = f;
        g[field] = text;
        std::string out;
        for (size_t i = 0; i < g.size(); ++i) out += (i ? "," : "") + g[i];
        return out;
    };
    struct Case {
        std::string value;
        size_t mainSkaters;
        const char* why;
    };
    // The number limits sit one past the type: 18446744073709551616 is 2^64 and 4294967296 is
    // 2^32, which would turn into 0 if cut to size. The rating count must be exactly 14. An empty
    // key is refused, while an empty hand has a fallback.
    const Case cases[] = {
        {good, 1, "the written line"},
        {with(9, ""), 0, "empty role"},
        {with(9, "5"), 0, "role above 4"},
        {with(2, "18446744073709551616"), 0, "key past 64 bits"},
        {with(2, ""), 0, "empty key"},
        {with(2, "0"), 1, "key 0 is accepted"},
        {with(4, "9x"), 0, "jersey not a number"},
        {with(5, "4294967296"), 0, "age past 32 bits"},
        {with(11, "can"), 1, "lower-case nationality reads as CAN"},
        {with(6, ""), 1, "empty hand gives L"},
        {good + ",50", 0, "fifteen ratings"},
        {good.substr(0, good.rfind(',')), 0, "thirteen ratings"},
        {"MS,1,2", 0, "short"},
    };
    for (const Case& c : cases) {
        // A fresh roster for each case means that a refused line must leave the list at size 0.
        FranchiseRoster roster;
        ParseRosterLine(c.value, roster);
        EXPECT_EQ(roster.mainSkaters.size(), c.mainSkaters) << c.why;
        // The wording of why selects the extra checks here and below: "CAN" turns on the
        // nationality check and "hand" the hand check. Rewording those cases without these words
        // would skip the checks.
        if (c.mainSkaters == 1 && std::string(c.why).find("CAN") != std::string::npos) {
            EXPECT_EQ(roster.mainSkaters[0].player.nationality, Nationality::CAN);
        }
        if (c.mainSkaters == 1 && std::string(c.why).find("hand") != std::string::npos) {
            EXPECT_EQ(roster.mainSkaters[0].player.hand, 'L');
        }
    }
}

TEST(RecordLines, TagsChooseTheList) {
    const std::string skater = ValueOf(RosterLineValue("x=MS", Skater()));
    // Drops the two-letter tag but keeps the comma after it, so another tag can be put in front.
    const std::string rest = skater.substr(2);
    FranchiseGoalie g;
    g.player.key = 3;
    const std::string goalieRest = ValueOf(RosterLineValue("x=MG", g)).substr(2);
    FranchiseRoster r;
    ParseRosterLine("BS" + rest, r);
    ParseRosterLine("FS" + rest, r);
    // X is not a known list letter, and the skater lands in the main list. That is the single main
    // skater counted below.
    ParseRosterLine("XS" + rest, r);
    ParseRosterLine("BG" + goalieRest, r);
    // A goalie line may carry text where skaters keep role and archetype.
    std::vector<std::string> gf = SeasonSplit("MG" + goalieRest, ',');
    // Fields 9 and 10 are role and archetype on a skater line, where a bad role drops the record.
    // For a goalie they must not be checked, or this line would be lost.
    gf[9] = "x";
    gf[10] = "y";
    std::string goalieWithText;
    for (size_t i = 0; i < gf.size(); ++i) goalieWithText += (i ? "," : "") + gf[i];
    ParseRosterLine(goalieWithText, r);
    EXPECT_EQ(r.scratchedSkaters.size(), 1u);
    EXPECT_EQ(r.farmSkaters.size(), 1u);
    EXPECT_EQ(r.mainSkaters.size(), 1u);
    EXPECT_EQ(r.scratchedGoalies.size(), 1u);
    EXPECT_EQ(r.mainGoalies.size(), 1u);
}

TEST(RecordLines, SkinToneLines) {
    std::string out;
    // Only tones 0 to 5 are written. -1 is the unset value and 6 is past the end, so both leave
    // the output untouched.
    AppendSkinToneLine(out, "fskin", 12, -1);
    AppendSkinToneLine(out, "fskin", 12, 6);
    EXPECT_EQ(out, "");
    AppendSkinToneLine(out, "fskin", 12, 0);
    EXPECT_EQ(out, "fskin=12|0\n");
    uint64_t key = 0;
    int32_t tone = -1;
    EXPECT_TRUE(ParseSkinToneLine("12|0", key, tone));
    EXPECT_EQ(key, 12u);
    EXPECT_EQ(tone, 0);
    // The reader keeps the writer's range and wants exactly two fields. It also refuses an empty
    // key, a key of 2^64 and a plus sign in front of the tone.
    for (const char* bad : {"12|6", "12|-1", "|3", "12|3|4", "12", "18446744073709551616|1", "12|+3"}) {
        EXPECT_FALSE(ParseSkinToneLine(bad, key, tone)) << bad;
    }
}

TEST(RecordLines, CaptainLines) {
    TeamLeadership none;
    std::string out;
    // A club with default leadership needs no line, so a missing line means the defaults.
    AppendCaptainLine(out, "flead", "abc", none);
    EXPECT_EQ(out, "");
    TeamLeadership fourAlternates;
    // The format alone differs from the default, and that is enough for a line to be written even
    // with no captain or alternates.
    fourAlternates.format = 1;
    AppendCaptainLine(out, "flead", "a|b", fourAlternates);
    // The pipe in the club id becomes %7C; left bare, it would shift the fields after it.
    EXPECT_EQ(out, "flead=a%7Cb|1|0|0|0|0|0\n");

    std::string club;
    TeamLeadership lead;
    // The order is club, format, captain, then four alternates. Empty slots are closed up in
    // reading: 0, 7, 0, 9 becomes 7, 9, 0.
    ASSERT_TRUE(ParseCaptainLine("abc|0|5|0|7|0|9", club, lead));
    EXPECT_EQ(club, "abc");
    EXPECT_EQ(lead.captain, 5u);
    EXPECT_EQ(lead.alternates[0], 7u);
    EXPECT_EQ(lead.alternates[1], 9u);
    EXPECT_EQ(lead.alternates[2], 0u);
    // Fields past the seventh are ignored, unlike on skin-tone lines, where an extra field is
    // refused.
    EXPECT_TRUE(ParseCaptainLine("abc|2|5|0|0|0|0|extra", club, lead));
    EXPECT_EQ(lead.format, 0) << "only exactly 1 means four alternates";
    for (const char* bad : {"abc|0|5|0|0|0", "abc|-|5|0|0|0|0", "abc|0||0|0|0|0", "abc|0|5|0|0|0|x"}) {
        TeamLeadership scratch;
        EXPECT_FALSE(ParseCaptainLine(bad, club, scratch)) << bad;
    }
}

TEST(RecordLines, RetiredLines) {
    RetiredPlayer r;
    r.key = 99;
    r.name = "Old, Timer";
    // Uses a current club id, because the reader renames old ones and would otherwise change the
    // club in the round trip.
    r.club = kTeamIdRenames[0].newId;
    r.season = 2030;
    r.age = 38;
    r.seasons = 17;
    r.overall = 74;
    r.role = 3;
    r.archetype = Archetype::DefensiveDefence;
    std::string out;
    AppendRetiredLine(out, "retired=", r);
    // The line holds a single position letter in place of role and archetype. The reader rebuilds
    // both from it: D gives role 3 and DefensiveDefence, G gives a goalie with role 1 and
    // TwoWayForward.
    EXPECT_NE(out.find(",D,"), std::string::npos);
    FranchiseRoster roster;
    ParseRetiredLine(ValueOf(out), roster);
    ASSERT_EQ(roster.retired.size(), 1u);
    EXPECT_FALSE(roster.retired[0].goalie);
    EXPECT_EQ(roster.retired[0].role, 3);
    EXPECT_EQ(roster.retired[0].archetype, Archetype::DefensiveDefence);
    EXPECT_EQ(roster.retired[0].name, "Old, Timer");

    const std::string old = std::string("2029,5,Name,") + kTeamIdRenames[0].oldId + ",G,35,10,70";
    ParseRetiredLine(old, roster);
    ASSERT_EQ(roster.retired.size(), 2u);
    EXPECT_TRUE(roster.retired[1].goalie);
    EXPECT_EQ(roster.retired[1].role, 1);
    EXPECT_EQ(roster.retired[1].archetype, Archetype::TwoWayForward);
    EXPECT_EQ(roster.retired[1].club, kTeamIdRenames[0].newId) << "old club ids are migrated";
    ParseRetiredLine("2029,5,Name,c,F,35,10,70,1", roster);
    ParseRetiredLine("2029,,Name,c,F,35,10,70", roster);
    EXPECT_EQ(roster.retired.size(), 2u) << "nine fields and an empty key are dropped";
}

TEST(RecordLines, AlumniAndDraftRankTables) {
    AlumniRecord a{2031, 77, "Al|um", "G", 21, AlumniReason::SignedAway};
    std::string out;
    AppendAlumniLine(out, a);
    AlumniRecord back;
    ASSERT_TRUE(ParseAlumniLine(ValueOf(out), back));
    EXPECT_EQ(back.name, "Al|um");
    EXPECT_EQ(back.reason, AlumniReason::SignedAway);
    // The order is season, key, reason, age, position, name. Each case spoils one field: a
    // four-letter position, age 100, reason 7, key 0, season 0, an empty position, an empty name,
    // and the largest 32-bit season.
    for (const char* bad : {"2031|77|3|21|LWXX|Name", "2031|77|3|100|G|Name", "2031|77|7|21|G|Name",
                            "2031|0|3|21|G|Name", "0|77|3|21|G|Name", "2031|77|3|21||Name", "2031|77|3|21|G|",
                            "2147483647|77|3|21|G|Name"}) {
        // A failed parse must not replace the name already in the record, so each case starts from
        // a filled copy.
        AlumniRecord untouched = back;
        EXPECT_FALSE(ParseAlumniLine(bad, untouched)) << bad;
        EXPECT_EQ(untouched.name, back.name);
    }
    // A record the reader would refuse is not written at all.
    for (const AlumniRecord& refused : {AlumniRecord{0, 77, "Name", "G", 21, AlumniReason::Graduated},
                                        AlumniRecord{2031, 77, "Name", "G", 100, AlumniReason::Graduated},
                                        AlumniRecord{2031, 77, "", "G", 21, AlumniReason::Graduated},
                                        AlumniRecord{2031, 0, "Name", "G", 21, AlumniReason::Graduated}}) {
        // The buffer already holds a line, so the test would notice a refused record that cleared
        // it or left half a line behind.
        std::string before = "falumni=2031|77|3|21|G|Kept\n";
        const std::string kept = before;
        AppendAlumniLine(before, refused);
        EXPECT_EQ(before, kept) << refused.season << " " << refused.age << " '" << refused.name << "'";
    }
    DraftRankRecord d{2032, 4, 12, "Prospect, Top"};
    out.clear();
    AppendDraftRankLine(out, d);
    // The comma is escaped although this line separates its fields with pipes; the space stays as
    // it is.
    EXPECT_EQ(out, "fdraftrank=2032|4|12|Prospect%2C Top\n");
    DraftRankRecord dr;
    ASSERT_TRUE(ParseDraftRankLine(ValueOf(out), dr));
    EXPECT_EQ(dr.name, "Prospect, Top");
    // Zero is refused in the second and third fields, as are an empty name, a missing field and a
    // season that isn't a number.
    for (const char* bad : {"2032|0|12|N", "2032|4|12|", "2032|4|0|N", "2032|4|12", "x|4|12|N"}) {
        EXPECT_FALSE(ParseDraftRankLine(bad, dr)) << bad;
    }
}
