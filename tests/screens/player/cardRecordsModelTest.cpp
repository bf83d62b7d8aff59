// One player, one card: the card of a player opened from the awards, the
// season's leaders and his club's roster shows the same face, the same
// identity lines and the same ratings, in a women's and a men's single season
// and in a franchise, whatever the opening screen itself knew of him.
#include "screens/player/cardRecordsModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "franchise/franchise.h"
#include "franchise/franchiseTestWorld.h"
#include "franchise/season.h"
#include "match/art/portraitRecipe.h"
#include "screens/player/playerBioModel.h"
#include "screens/reports/awardsModel.h"
#include "screens/reports/seasonLeadersModel.h"
#include "screens/roster/rostersBrowserModel.h"
#include "support/frameButtonsSupport.h"

namespace {

using testsupport::Pressed;

constexpr uint64_t kKey = 7001;

// What tells one person from another on a card.
struct CardLook {
    std::string face;  // avatar image, skin tone and width
    std::string nameLine;
    std::string factsLine;
    std::vector<std::string> identityLines;  // facts, club, star, letter, injury, contract
    std::string flag;
    char gender = 0;
    bool goalie = false;
    bool hasRatings = false;
    SkaterRatings skaterRatings;

    bool operator==(const CardLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CardLook& l) {
    out << "[" << l.face << "] [" << l.nameLine << "]";
    for (const std::string& line : l.identityLines) out << " [" << line << "]";
    return out << " [" << l.flag << "] "
               << (l.gender != 0 ? l.gender : '-') << (l.goalie ? " G" : "") << (l.hasRatings ? " rated" : "");
}

CardLook LookOf(const CardSubject& s) {
    const AvatarRecipe recipe = AvatarRecipeFor(CardPortraitRequest(s));
    CardLook l;
    l.face = std::string(recipe.image) + " tone " + std::to_string(recipe.tone) + " width " +
             (recipe.shape.enabled ? std::to_string(recipe.shape.widthScale) : "1");
    l.nameLine = IdentityNameText(s);
    l.factsLine = IdentityFactsText(s);
    for (const IdentityLine& line : IdentityLines(s, false)) l.identityLines.push_back(line.text);
    l.flag = s.bioKnown ? s.nationality : std::string();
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
    p.height = 67;
    p.weight = 141;
    p.role = LineupRole::LeftWing;
    p.archetype = Archetype::Sniper;
    p.nationality = Nationality::SWE;
    p.ratings.Speed = 84;
    p.ratings.ShotAccuracy = 90;
    return p;
}

// The league database: her club's roster holds her and a team-mate.
ClubRosterSource HerDatabase(const std::string& herClub) {
    return [herClub](const std::string& club) {
        Roster r;
        r.teamId = club;
        if (club != herClub) return r;
        r.lines[0][0] = Anna();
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
        a.value = 41;
        if (shown == league) out.own.push_back(a);
        return std::optional<AwardsArchiveReader::SeasonAwards>(out);
    };
    return r;
}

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

int Bytes(const std::string& text, int pt) { return static_cast<int>(text.size()) * pt / 2; }

CardSubject FromAwards(const Season& season, const SeasonStatTable& table, Franchise* franchise,
                       const std::string& club, const ClubRosterSource& database) {
    AwardsModel m(season, table, {}, true, season.league, franchise, 1920, 1080, Bytes,
                  ArchiveOf(season.startYear, season.league, club), database);
    m.LoadIndex();
    m.BuildRows();
    const std::optional<AwardsCard> card = m.Handle(Pressed(&FrameButtons::y)).card;
    EXPECT_TRUE(card.has_value()) << "TOP POINTS opens her card";
    return card ? card->subject : CardSubject{};
}

CardSubject FromRoster(const Season* season, const Franchise* franchise, const TeamInfo& club,
                       const ClubRosterSource& database) {
    BrowserSources sources;
    sources.authoredRoster = database;
    sources.affiliations = [] { return AffiliationMap{}; };
    RostersBrowserModel m(false, franchise, season, 4, {club}, sources);
    m.Handle(Pressed(&FrameButtons::confirm), 1);
    for (size_t i = 0; i < m.entries().size() && m.entries()[static_cast<size_t>(m.selected())].key != kKey; ++i)
        m.Handle(Pressed(&FrameButtons::down), 1);
    const BrowserAction a = m.Handle(Pressed(&FrameButtons::y), 1);
    EXPECT_EQ(a.kind, BrowserAction::Kind::OpenCard);
    EXPECT_EQ(a.card.key, kKey);
    CardRecords records = GameCardRecords(franchise, season);
    records.clubRoster = franchise == nullptr ? database : nullptr;
    return ResolveCardSubject(records, a.card);
}

CardSubject FromSeasonLeaders(const Season& season, const SeasonStatTable& table, const ClubRosterSource& database) {
    SeasonLeadersModel m(season, table, false, nullptr, false);
    CardFacts facts;
    EXPECT_TRUE(m.CardFactsForCursor(facts));
    EXPECT_EQ(facts.key, kKey);
    return ResolveCardSubject(CardRecords{nullptr, &m.season(), database}, facts);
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.league);
        Season season;
        season.league = c.league;
        season.playerTeam = c.userClub;
        season.startYear = 2027;
        season.runId = 4;
        const std::string club = c.herClub.TeamID;
        const SeasonStatTable table = HerLine(club);
        const ClubRosterSource database = HerDatabase(club);

        const CardLook roster = LookOf(FromRoster(&season, nullptr, c.herClub, database));
        EXPECT_EQ(roster.nameLine, "#39  Anna Lundberg");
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
    ASSERT_EQ(past.ShownYear(), 2029);
    const std::optional<AwardsCard> card = past.Handle(Pressed(&FrameButtons::y)).card;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->subject.clubId, "wtl_ottawa") << "a past season keeps the club the archive names";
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
    const CardSubject other = ResolveCardSubject(CardRecords{nullptr, &season, HerDatabase("calgary")}, facts);
    EXPECT_FALSE(other.bioKnown) << "a key under another name is not him";
    EXPECT_FALSE(other.hasRatings);
    facts.name = "Anna Lundberg";
    const CardSubject her = ResolveCardSubject(CardRecords{nullptr, &season, HerDatabase("calgary")}, facts);
    EXPECT_TRUE(her.bioKnown);
    EXPECT_EQ(her.position, "LW");
    EXPECT_EQ(her.skaterRatings.Speed, 84);
    const CardSubject nowhere = ResolveCardSubject(CardRecords{nullptr, &season, nullptr}, facts);
    EXPECT_FALSE(nowhere.bioKnown) << "no database: the facts stand";
}
