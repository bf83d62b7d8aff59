// One player, one card: the card of a player opened from the awards, the
// season's leaders, his club's roster, its line editor and player picker,
// the free agents, the alumni, the draft history and the hall of fame shows
// the same face, the same identity lines and the same ratings, in a women's
// and a men's single season, in a match and in a franchise, whatever the
// opening screen itself knew of him; a retired player's too.
#include "screens/player/cardRecordsModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/season.h"
#include "league/skinTones.h"
#include "match/art/portraitRecipe.h"
#include "screens/market/freeAgentsModel.h"
#include "screens/player/playerBioModel.h"
#include "screens/reports/alumniModel.h"
#include "screens/reports/awardsModel.h"
#include "screens/reports/draftHistoryModel.h"
#include "screens/reports/seasonLeadersModel.h"
#include "screens/roster/lineCombinationsModel.h"
#include "screens/roster/playerSelectModel.h"
#include "screens/roster/rostersBrowserModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

// The one key that ties roster entry, stat line, award, draft pick and alumni record to the same
// person. The team-mate takes kKey + 1, so a lookup can also land on somebody else.
constexpr uint64_t kKey = 7001;

// What tells one person from another on a card.
struct CardLook {
    // Built in LookOf from the finished portrait recipe, so looks differ here if the drawn face
    // differs.
    std::string face;  // avatar image, skin tone and width
    std::string nameLine;
    std::string factsLine;
    std::vector<std::string> identityLines;  // facts, club, star, letter, injury, contract
    std::string flag;
    char gender = 0;
    bool goalie = false;
    bool hasRatings = false;
    SkaterRatings skaterRatings;

    // Compares every field, including the number and order of the identity lines, so a field added
    // to the struct joins all the comparisons below at once.
    bool operator==(const CardLook&) const = default;
};

// gtest finds this by the type's namespace and prints both looks when a comparison fails. The
// ratings are compared but not written out, so two looks that print alike can still differ there.
std::ostream& operator<<(std::ostream& out, const CardLook& l) {
    out << "[" << l.face << "] [" << l.nameLine << "]";
    for (const std::string& line : l.identityLines) out << " [" << line << "]";
    // An unset gender is the character 0, which would put an unprintable byte into the output; a
    // dash takes its place.
    return out << " [" << l.flag << "] "
               << (l.gender != 0 ? l.gender : '-') << (l.goalie ? " G" : "") << (l.hasRatings ? " rated" : "");
}

// Sends the subject through the functions that make the portrait recipe and the card texts, so two
// screens may fill a CardSubject differently as long as the card comes out the same.
CardLook LookOf(const CardSubject& s) {
    const AvatarRecipe recipe = AvatarRecipeFor(CardPortraitRequest(s));
    CardLook l;
    // A recipe without a shape reads as width 1, so the text ends, for example, in "tone 4 width
    // 1". The test of the archived club searches for the tone part by itself.
    l.face = std::string(recipe.image) + " tone " + std::to_string(recipe.tone) + " width " +
             (recipe.shape.enabled ? std::to_string(recipe.shape.widthScale) : "1");
    l.nameLine = IdentityNameText(s);
    l.factsLine = IdentityFactsText(s);
    for (const IdentityLine& line : IdentityLines(s, false)) l.identityLines.push_back(line.text);
    l.flag = CardFlagCode(s);
    l.gender = s.gender;
    l.goalie = s.position == "G";
    l.hasRatings = s.hasRatings;
    l.skaterRatings = s.skaterRatings;
    return l;
}

Player Anna() {
    Player p;
    p.id = 5;
    p.key = kKey;
    p.name = "Anna Lundberg";
    p.jersey = 39;
    p.age = 28;
    p.hand = 'L';
    // Inches: 67 is 5 * 12 + 7, the 5'7 that the facts line must show.
    p.height = 67;
    p.weight = 141;
    p.role = LineupRole::LeftWing;
    p.archetype = Archetype::Sniper;
    p.nationality = Nationality::SWE;
    // The flat fill has to come before the two exceptions, or it would set them back to 78. Speed
    // ends at 84, the value ARecordMustCarryTheRowsName reads back.
    for (int i = 0; i < SkaterRatings::kCount; ++i) p.ratings[i] = 78;  // a star of either league
    p.ratings.Speed = 84;
    p.ratings.ShotAccuracy = 90;
    return p;
}

// Wraps the very same Player in the entry type of franchise rosters and pools, so a franchise and
// the league database start from equal data and a difference on the card comes from the screen or
// the lookup.
FranchisePlayer HerEntry() {
    FranchisePlayer anna;
    anna.player = Anna();
    anna.seasons = 7;
    return anna;
}

// The league database: her club's roster holds her and a team-mate.
ClubRosterSource HerDatabase(const std::string& herClub) {
    // The club is captured by value because the returned function outlives the argument. Asked for
    // another club, it answers with a roster that has only its id filled in, so she can be found
    // at one club alone.
    return [herClub](const std::string& club) {
        Roster r;
        r.teamId = club;
        if (club != herClub) return r;
        r.lines[0][0] = Anna();
        // Starts as a full copy of her and then gets its own id, key, name and role. Jersey, age
        // and ratings stay equal, so those cannot tell the two apart.
        r.lines[0][1] = Anna();
        r.lines[0][1].id = 6;
        r.lines[0][1].key = kKey + 1;
        r.lines[0][1].name = "Mia Holm";
        r.lines[0][1].role = LineupRole::Center;
        return r;
    };
}

// An archive whose one award is her TOP POINTS of the season.
AwardsArchiveReader ArchiveOf(int32_t year, const std::string& league, const std::string& club) {
    AwardsArchiveReader r;
    // The lambdas copy year, league and club, since the reader is returned and used after these
    // parameters are gone. The board reader is left unset; FromHallOfFame supplies it.
    r.index = [=](int32_t, const std::string&) {
        return std::optional<AwardsArchiveReader::Index>(AwardsArchiveReader::Index{{year}, {league}});
    };
    r.seasonAwards = [=](int32_t, int32_t, const std::string& shown, const std::string&) {
        AwardsArchiveReader::SeasonAwards out;
        StoredAward a;
        a.awardId = awards::AwardId::TopPoints;
        a.leagueId = shown;
        a.winnerName = "Anna Lundberg";
        a.clubId = club;
        a.playerKey = kKey;
        a.number = 39;
        // Agrees with the stat line in HerLine: 20 goals and 21 assists make 41 points.
        a.value = 41;
        // A league other than the archive's own gets a filled optional with no awards in it, not
        // an empty optional.
        if (shown == league) out.own.push_back(a);
        return std::optional<AwardsArchiveReader::SeasonAwards>(out);
    };
    return r;
}

// A season table with her as its single skater, so the leaders' cursor can only rest on her.
SeasonStatTable HerLine(const std::string& club) {
    SeasonStatTable table;
    SeasonSkaterLine line;
    line.key = kKey;
    line.name = "Anna Lundberg";
    line.club = club;
    line.number = 39;
    line.gamesPlayed = 30;
    line.goals = 20;
    line.assists = 21;
    table.skaters.push_back(line);
    return table;
}

// A text width that needs no font: half the point size for each byte. Ten bytes at 20 pt give 10 *
// 20 / 2 = 100. Multiplying first keeps odd sizes from losing their half: 3 bytes at 15 pt give
// 22, not 21.
int Bytes(const std::string& text, int pt) { return static_cast<int>(text.size()) * pt / 2; }

// Opens the card with the y button on the row where the cursor starts. The archive's year is the
// season's own start year, so the award belongs to the season under way.
CardSubject FromAwards(const Season& season, const SeasonStatTable& table, Franchise* franchise,
                       const std::string& club, const ClubRosterSource& database) {
    AwardsModel m(season, table, {}, true, season.league, franchise, 1920, 1080, Bytes,
                  ArchiveOf(season.startYear, season.league, club), database);
    // Index first, then rows, then the button: the rows depend on the year and league the index
    // offers, and the button acts on a row.
    m.LoadIndex();
    m.BuildRows();
    const std::optional<AwardsCard> card = m.Handle(Pressed(&FrameButtons::y)).card;
    EXPECT_TRUE(card.has_value()) << "TOP POINTS opens her card";
    // EXPECT does not stop the function, so a missing card must not be dereferenced. The empty
    // subject then fails the caller's comparison as well.
    return card ? card->subject : CardSubject{};
}

// Gives the reference card that the other screens are measured against. Season and franchise may
// each be null; with both null it is the roster browser as opened outside any game.
CardSubject FromRoster(const Season* season, const Franchise* franchise, const TeamInfo& club,
                       const ClubRosterSource& database) {
    BrowserSources sources;
    sources.authoredRoster = database;
    sources.affiliations = [] { return AffiliationMap{}; };
    RostersBrowserModel m(false, franchise, season, 4, {club}, sources);
    // Goes from the list of clubs, which holds just this one, into the club's players.
    m.Handle(Pressed(&FrameButtons::confirm), 1);
    // At most one press for each entry, so a roster without her ends the loop and the key check
    // below reports it. The size is tested before the subscript, which keeps an empty list from
    // being indexed.
    for (size_t i = 0; i < m.entries().size() && m.entries()[static_cast<size_t>(m.selected())].key != kKey; ++i)
        m.Handle(Pressed(&FrameButtons::down), 1);
    const BrowserAction a = m.Handle(Pressed(&FrameButtons::y), 1);
    EXPECT_EQ(a.kind, BrowserAction::Kind::OpenCard);
    EXPECT_EQ(a.card.key, kKey);
    CardRecords records = GameCardRecords(franchise, season);
    // In a franchise the club source is cleared, so the card has to be resolved from the game's
    // own records; without one the league database supplies her.
    records.clubRoster = franchise == nullptr ? database : nullptr;
    return ResolveCardSubject(records, a.card);
}

// Takes the facts of the row under the cursor and resolves them against the model's own season and
// the database. The row itself knows name, club and totals, while the rest of the card comes from
// the lookup.
CardSubject FromSeasonLeaders(const Season& season, const SeasonStatTable& table, const ClubRosterSource& database) {
    SeasonLeadersModel m(season, table, false, nullptr, false);
    CardFacts facts;
    EXPECT_TRUE(m.CardFactsForCursor(facts));
    EXPECT_EQ(facts.key, kKey);
    return ResolveCardSubject(CardRecords{.season = &m.season(), .clubRoster = database}, facts);
}

// Her club's line editor with her on the first line's left wing: the card of
// her cell and, through the picker for that cell, the card of her row.
struct LineEditorCards {
    CardSubject editor;
    CardSubject picker;
};

LineEditorCards FromLineEditor(FranchiseRoster& roster, const std::string& club, const Franchise* franchise) {
    LineAssignment lines;
    // Only her cell is filled. It has to be the cell the cursor is set to below, because both the
    // card and the picker are opened from there.
    lines.lines[0][0] = kKey;
    LineCombinationsModel editor(roster, lines, "", club, true, 4, "", franchise);
    editor.SetCursor(ui::LineTab::Forwards, 0, 0);
    LineEditorCards cards;
    const LineOutcome card = editor.Handle(Pressed(&FrameButtons::y));
    EXPECT_TRUE(card.openCard);
    // Uses the records the editor itself hands out, not ones built here, so the test also covers
    // what the screen passes on. The picker's card below is resolved the same way.
    cards.editor = ResolveCardSubject(editor.CardRecordsOfScreen(), card.card);

    const LineOutcome pick = editor.Handle(Pressed(&FrameButtons::confirm));
    EXPECT_TRUE(pick.openPicker);
    // The picker is built from the request the editor returned, as the game would pass it on. Its
    // cursor may start on another row, so the loop walks down to her, at most one press per row.
    PlayerSelectModel picker(pick.pick);
    for (size_t i = 0; i < picker.rows().size() && picker.rows()[static_cast<size_t>(picker.cursor())].key != kKey; ++i)
        picker.Handle(Pressed(&FrameButtons::down));
    const SelectAction a = picker.Handle(Pressed(&FrameButtons::y));
    EXPECT_EQ(a.kind, SelectAction::Kind::OpenCard);
    EXPECT_EQ(a.card.key, kKey);
    cards.picker = ResolveCardSubject(picker.CardRecordsOfScreen(), a.card);
    return cards;
}

// The screens of a franchise open their cards over the game's records of it.
CardSubject FromDraftHistory(const Franchise& f) {
    // The callers' franchise holds a single draft pick, hers, so the row under the cursor needs no
    // search. Years are built before rows, since the rows belong to a year.
    DraftHistoryModel m(f, true);
    m.BuildYears();
    m.BuildRows();
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::y), 1080).openCard);
    CardFacts facts;
    EXPECT_TRUE(m.CardFactsForCursor(facts));
    return ResolveCardSubject(GameCardRecords(&f), facts);
}

CardSubject FromAlumni(const Franchise& f) {
    AlumniModel m(f);
    m.BuildRows();
    // The button only reports that a card should open; the facts are asked for separately and then
    // resolved.
    EXPECT_TRUE(m.Handle(Pressed(&FrameButtons::y)).openCard);
    CardFacts facts;
    EXPECT_TRUE(m.CardForCursor(facts));
    return ResolveCardSubject(GameCardRecords(&f), facts);
}

CardSubject FromFreeAgents(const Franchise& f) {
    FreeAgentsModel m(f, nullptr, true, CapSwitch::On);
    // Every free agent, not only those the user's club could sign now.
    if (m.shown().empty()) m.Handle(Pressed(&FrameButtons::menu));
    CardFacts facts;
    EXPECT_TRUE(m.CursorCardFacts(facts));
    EXPECT_EQ(facts.key, kKey);
    return ResolveCardSubject(GameCardRecords(&f), facts);
}

CardSubject FromHallOfFame(Franchise& f) {
    // The award names no club here, yet the caller expects TEAM Toronto on the card, so the club
    // has to come from what the franchise holds.
    AwardsArchiveReader archive = ArchiveOf(2029, f.league, "");
    // Admits every candidate it is given, in the same order, so the choice of members plays no
    // part and her row depends only on her being put forward.
    archive.board = [](int32_t, const std::vector<hallOfFameArchive::Candidate>& candidates, int32_t, int32_t) {
        std::vector<hallOfFameArchive::Entry> board;
        for (const hallOfFameArchive::Candidate& c : candidates) {
            hallOfFameArchive::Entry e;
            // Copies the candidate part through the base class and leaves the entry's own added
            // fields at their defaults.
            static_cast<hallOfFameArchive::Candidate&>(e) = c;
            board.push_back(e);
        }
        return std::optional<std::vector<hallOfFameArchive::Entry>>(board);
    };
    Season now;
    now.league = f.league;
    now.playerTeam = f.playerTeam;
    now.startYear = 2031;
    now.runId = f.runId;
    AwardsModel m(now, {}, {}, true, now.league, &f, 1920, 1080, Bytes, archive);
    m.LoadIndex();
    m.BuildRows();
    m.BuildHofRows();
    // Moves from the awards to the hall of fame. The tab is checked before y is pressed, since on
    // another tab y could open the card of an award row instead.
    m.Handle(Pressed(&FrameButtons::lb));
    EXPECT_EQ(m.tab, awardsui::kHallOfFame);
    const std::optional<AwardsCard> card = m.Handle(Pressed(&FrameButtons::y)).card;
    EXPECT_TRUE(card.has_value()) << "her hall-of-fame row opens her card";
    return card ? card->subject : CardSubject{};
}

}  // namespace

TEST(CardRecords, OnePlayerShowsOneCardFromEveryScreenOfASingleSeason) {
    struct Case {
        const char* league;
        TeamInfo herClub;
        const char* userClub;
        const char* avatar;
    } cases[] = {
        {"WOMEN_TOP_LEAGUE", {"wtl_montreal", "Montreal", "MON", "WOMEN_TOP_LEAGUE", "#862633", "#D1B9A3"},
         "wtl_toronto", kFemaleSkaterAvatarPath},
        {"TOP_LEAGUE", {"calgary", "Calgary", "CGY", "TOP_LEAGUE", "#C8102E", "#F1BE48"}, "boston",
         kSkaterAvatarPath},
    };
    // The same Player goes through both leagues, so the expected avatar differs because of the
    // league and nothing in her own data.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        Season season;
        season.league = c.league;
        // Not her club, and the season's own roster stays empty, so she can be found only through
        // the database.
        season.playerTeam = c.userClub;
        season.startYear = 2027;
        season.runId = 4;
        const std::string club = c.herClub.TeamID;
        const SeasonStatTable table = HerLine(club);
        const ClubRosterSource database = HerDatabase(club);

        // The reference is first checked against fixed texts. Without that, the comparisons below
        // would also pass if all the screens were wrong in the same way.
        const CardLook roster = LookOf(FromRoster(&season, nullptr, c.herClub, database));
        EXPECT_EQ(roster.nameLine, "#39  Anna Lundberg");
        // rfind from position 0 succeeds only at the very start, so this is a prefix test and
        // further facts may follow.
        EXPECT_EQ(roster.factsLine.rfind("LW   SNP   AGE 28   L-SHOT   5'7   141 LBS", 0), 0u) << roster.factsLine;
        EXPECT_EQ(roster.flag, "SWE");
        EXPECT_NE(roster.face.find(c.avatar), std::string::npos) << roster.face;
        EXPECT_TRUE(roster.hasRatings);

        EXPECT_EQ(LookOf(FromAwards(season, table, nullptr, club, database)), roster) << "from the awards";
        EXPECT_EQ(LookOf(FromSeasonLeaders(season, table, database)), roster) << "from the league leaders";
    }
}

TEST(CardRecords, APastSeasonsAwardShowsTheLivingPlayerAtTheArchivedClub) {
    Franchise f = testworld::World("boston");
    f.runId = 9;
    f.league = "WOMEN_TOP_LEAGUE";
    f.playerTeam = "wtl_toronto";
    FranchisePlayer anna;
    anna.player = Anna();
    anna.player.skinTone = 4;  // a tone of her own, which no derivation would guess
    anna.seasons = 7;
    // She plays for a club other than the user's, so the lookup has to go past the user's own
    // roster to the other clubs.
    f.clubRosters["wtl_montreal"].mainSkaters = {anna};
    const TeamInfo montreal{"wtl_montreal", "Montreal", "MON", "WOMEN_TOP_LEAGUE", "#862633", "#D1B9A3"};

    Season now;
    now.league = f.league;
    now.playerTeam = f.playerTeam;
    now.startYear = 2031;
    now.runId = 9;
    const CardLook roster = LookOf(FromRoster(nullptr, &f, montreal, nullptr));
    EXPECT_NE(roster.face.find("tone 4"), std::string::npos) << roster.face;

    EXPECT_EQ(LookOf(FromAwards(now, {}, &f, "wtl_montreal", nullptr)), roster) << "this season's award";
    // The archive's only season is 2029, not the one under way.
    AwardsModel past(now, {}, {}, true, now.league, &f, 1920, 1080, Bytes, ArchiveOf(2029, now.league, "wtl_ottawa"));
    past.LoadIndex();
    past.BuildRows();
    // Stops the test here, because the club check below means something only if the model shows
    // the archive's past year and not 2031.
    ASSERT_EQ(past.ShownYear(), 2029);
    const std::optional<AwardsCard> card = past.Handle(Pressed(&FrameButtons::y)).card;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->subject.clubId, "wtl_ottawa") << "a past season keeps the club the archive names";
    // The club is meant to differ, and it is part of the identity lines. Setting id and name back
    // to Montreal leaves everything else about her to be compared.
    CardSubject atMontreal = card->subject;
    atMontreal.clubId = "wtl_montreal";
    atMontreal.clubName = "Montreal";
    EXPECT_EQ(LookOf(atMontreal), roster) << "and is still the same person";
}

TEST(CardRecords, ARecordMustCarryTheRowsName) {
    Season season;
    season.league = "TOP_LEAGUE";
    season.playerTeam = "boston";
    CardFacts facts;
    facts.key = kKey;
    facts.name = "Someone Else";
    facts.clubId = "calgary";
    // Key and club both match here and only the name differs, so the refusal can come from nothing
    // but the name. The second call changes that one field and finds her.
    const CardSubject other = ResolveCardSubject(CardRecords{.season = &season, .clubRoster = HerDatabase("calgary")}, facts);
    EXPECT_FALSE(other.bioKnown) << "a key under another name is not him";
    EXPECT_FALSE(other.hasRatings);
    facts.name = "Anna Lundberg";
    const CardSubject her = ResolveCardSubject(CardRecords{.season = &season, .clubRoster = HerDatabase("calgary")}, facts);
    EXPECT_TRUE(her.bioKnown);
    EXPECT_EQ(her.position, "LW");
    // 84 is her own speed, not the 78 of the flat fill, so the ratings really come from her
    // record.
    EXPECT_EQ(her.skaterRatings.Speed, 84);
    // Key and name are right, but there is no club source and the season's roster is empty, so
    // nothing can fill in the card.
    const CardSubject nowhere = ResolveCardSubject(CardRecords{.season = &season}, facts);
    EXPECT_FALSE(nowhere.bioKnown) << "no database: the facts stand";
}

TEST(CardRecords, HerLineEditorAndItsPickerShowTheCardOfHerRoster) {
    const TeamInfo toronto{"wtl_toronto", "Toronto", "TOR", "WOMEN_TOP_LEAGUE", "#00205B", "#FFFFFF"};
    const ClubRosterSource database = HerDatabase(toronto.TeamID);
    FranchiseRoster own;
    // Two entries, so the picker has a row besides hers to offer. The second differs from her in
    // key and name only.
    own.mainSkaters = {HerEntry()};
    own.mainSkaters.push_back(HerEntry());
    own.mainSkaters.back().player.key = kKey + 1;
    own.mainSkaters.back().player.name = "Mia Holm";

    SCOPED_TRACE("a single season of her club");
    Season season;
    season.league = toronto.League;
    season.playerTeam = toronto.TeamID;
    // The user now runs her club, so she is in the season's roster as well as in the database. The
    // line editor works on the first and the reference card has the second at hand; both must give
    // one look.
    season.roster = own;
    const CardLook roster = LookOf(FromRoster(&season, nullptr, toronto, database));
    EXPECT_NE(std::find(roster.identityLines.begin(), roster.identityLines.end(), "SUPERSTAR"),
              roster.identityLines.end())
        << roster;
    const LineEditorCards inSeason = FromLineEditor(season.roster, toronto.TeamID, nullptr);
    EXPECT_EQ(LookOf(inSeason.editor), roster) << "from the line editor";
    EXPECT_EQ(LookOf(inSeason.picker), roster) << "from the player picker";

    SCOPED_TRACE("a match or an exhibition, over a copy of her club's roster");
    const CardLook menu = LookOf(FromRoster(nullptr, nullptr, toronto, database));
    EXPECT_EQ(menu, roster);
    // The editor takes its roster by a reference it may change, so it gets a copy and the original
    // stays as built.
    FranchiseRoster copy = own;
    const LineEditorCards match = FromLineEditor(copy, toronto.TeamID, nullptr);
    EXPECT_EQ(LookOf(match.editor), menu) << "from the line editor";
    EXPECT_EQ(LookOf(match.picker), menu) << "from the player picker";
}

// Three franchises, each made afresh by world(), differ in where she is: on the club, in the pool,
// retired. Her draft pick is in all three, so the draft history can open her card each time.
TEST(CardRecords, OnePlayerShowsOneCardFromEveryScreenOfAFranchiseWhereverSheIs) {
    const TeamInfo toronto{"wtl_toronto", "Toronto", "TOR", "WOMEN_TOP_LEAGUE", "#00205B", "#FFFFFF"};
    const auto world = [] {
        Franchise f = testworld::World("wtl_toronto");
        f.runId = 9;
        f.league = "WOMEN_TOP_LEAGUE";
        DraftRecord drafted;
        drafted.year = 2020;
        drafted.round = 1;
        drafted.pickNumber = 4;
        drafted.club = "wtl_toronto";
        drafted.playerKey = kKey;
        drafted.name = "Anna Lundberg";
        f.draftPicks = {drafted};
        return f;
    };
    const auto left = [](Franchise& f) {
        AlumniRecord gone;
        gone.season = 2029;
        gone.key = kKey;
        gone.name = "Anna Lundberg";
        // Deliberately at odds with her own role of left wing. The retired card is expected to
        // read LW from the alumni too, so this position must give way to the fuller record.
        gone.position = "C";
        gone.reason = AlumniReason::SignedAway;
        f.alumni = {gone};
    };

    // On her club: the roster's card is the one every screen shows.
    Franchise atClub = world();
    atClub.roster.mainSkaters = {HerEntry()};
    const CardLook living = LookOf(FromRoster(nullptr, &atClub, toronto, nullptr));
    EXPECT_EQ(living.nameLine, "#39  Anna Lundberg");
    EXPECT_EQ(living.factsLine.rfind("LW   SNP   AGE 28   L-SHOT   5'7   141 LBS", 0), 0u) << living.factsLine;
    EXPECT_EQ(living.flag, "SWE");
    EXPECT_NE(living.face.find(kFemaleSkaterAvatarPath), std::string::npos) << living.face;
    EXPECT_NE(std::find(living.identityLines.begin(), living.identityLines.end(), "SUPERSTAR"),
              living.identityLines.end())
        << living;
    {
        const LineEditorCards lines = FromLineEditor(atClub.roster, toronto.TeamID, &atClub);
        EXPECT_EQ(LookOf(lines.editor), living) << "from the line editor";
        EXPECT_EQ(LookOf(lines.picker), living) << "from the player picker";
        EXPECT_EQ(LookOf(FromDraftHistory(atClub)), living) << "from the draft history";
        Season now;
        now.league = atClub.league;
        now.playerTeam = atClub.playerTeam;
        now.startYear = 2031;
        now.runId = atClub.runId;
        EXPECT_EQ(LookOf(FromAwards(now, {}, &atClub, toronto.TeamID, nullptr)), living) << "from the awards";
    }

    // In the pool after she left: the free agents, the alumni and the draft
    // history show her as she is, hurt as she is.
    Franchise inPool = world();
    left(inPool);
    inPool.freeAgentPool.mainSkaters = {HerEntry()};
    // The 5 is the number of days the injury line must show. That line makes this look differ from
    // the one on her club, so only name, face and flag are compared with it, and the full look
    // only among the pool's screens.
    inPool.freeAgentPool.mainSkaters[0].injury = Injury{"Knee", 5, false, 12};
    const CardLook free = LookOf(FromFreeAgents(inPool));
    EXPECT_EQ(free.nameLine, living.nameLine);
    EXPECT_EQ(free.face, living.face);
    EXPECT_EQ(free.flag, "SWE");
    EXPECT_NE(std::find(free.identityLines.begin(), free.identityLines.end(), "INJURED -- Knee  5 DAYS"),
              free.identityLines.end())
        << free;
    EXPECT_EQ(LookOf(FromAlumni(inPool)), free) << "from the alumni";
    EXPECT_EQ(LookOf(FromDraftHistory(inPool)), free) << "from the draft history";

    // Retired from her club: what the franchise kept of her gives her own
    // face (a woman's, of the tone she had alive), her flag and her line.
    Franchise retired = world();
    left(retired);
    // Holds no jersey, height, weight or hand, which is why the expected name line has no "#39"
    // and the facts line ends after the archetype.
    RetiredPlayer record;
    record.key = kKey;
    record.name = "Anna Lundberg";
    record.club = toronto.TeamID;
    record.nationality = Nationality::SWE;
    record.age = 34;
    record.seasons = 13;
    record.overall = 76;
    record.role = static_cast<int32_t>(LineupRole::LeftWing);
    record.archetype = Archetype::Sniper;
    retired.roster.retired = {record};
    const CardLook hall = LookOf(FromHallOfFame(retired));
    // Neither Anna() nor the retirement record sets a tone, so the faces agree only if both arrive
    // at the same one from what they share.
    EXPECT_EQ(hall.face, living.face) << "the face she had";
    EXPECT_EQ(hall.flag, "SWE");
    EXPECT_EQ(hall.gender, 'W');
    EXPECT_EQ(hall.nameLine, "Anna Lundberg");
    EXPECT_EQ(hall.factsLine, "LW   SNP");
    // The next check reads the second line by index, so a shorter list has to stop the test first.
    ASSERT_GE(hall.identityLines.size(), 2u);
    EXPECT_EQ(hall.identityLines[1], "TEAM Toronto   WOMEN TOP LEAGUE");
    EXPECT_EQ(LookOf(FromAlumni(retired)), hall) << "from the alumni";
    EXPECT_EQ(LookOf(FromDraftHistory(retired)), hall) << "from the draft history";

    // A created player keeps the tone she was made with.
    CardFacts facts;
    facts.key = kKey;
    facts.name = "Anna Lundberg";
    CardRecords records = GameCardRecords(&retired);
    // Three steps on from the tone derived from nationality and key, wrapped to stay in range. If
    // there were 10 tones and the derived one were 8, this would be (8 + 3) % 10 = 1. A card that
    // ignored the stored tone would then show another number.
    const int own = (ResolveSkinTone(-1, Nationality::SWE, kKey) + 3) % kSkinToneCount;
    // Answers for her key and name together and gives -1, meaning no stored tone, for anyone else.
    records.createdTones = [own](uint64_t key, const std::string& name) {
        return key == kKey && name == "Anna Lundberg" ? own : -1;
    };
    EXPECT_EQ(ResolveCardSubject(records, facts).skinTone, own);
}
