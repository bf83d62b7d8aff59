// The league event's text form: the lines a league writes, what the reader
// takes and refuses, asset lists, squad tokens, the trade answer, the GM name
// rule, and the exact round trip of every type with empty and full texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "franchise/online/leagueEvent.h"

namespace {

// The event starts from defaults, so a field the line does not carry compares equal to one the
// test never set. It is returned even when the line is refused; pass ok wherever acceptance
// matters, since the result alone does not show it.
LeagueEvent Decoded(const std::string& line, bool* ok = nullptr) {
    LeagueEvent e;
    const bool decoded = DecodeEvent(line, e);
    if (ok != nullptr) *ok = decoded;
    return e;
}

// Kind 0 is a player, written p/key/club; kind 1 is a pick, written d/year/round/club. The members
// the text leaves out stay 0 in both helpers, otherwise an asset read back would not equal the one
// written.
TradeAsset PlayerAsset(uint64_t key, const std::string& club) { return TradeAsset{0, key, club, 0, 0}; }
TradeAsset PickAsset(int year, int round, const std::string& club) { return TradeAsset{1, 0, club, year, round}; }

// One event of each type, every field its type carries set; texts are
// either all empty or all full.
std::vector<LeagueEvent> EveryType(bool fullTexts) {
    // Numbers stay set in both modes; only texts, the second asset list and the waiver pairs
    // depend on fullTexts.
    auto text = [&](const char* full) { return fullTexts ? std::string(full) : std::string(); };
    std::vector<LeagueEvent> out;
    for (int type : {1, 2}) {
        LeagueEvent e;
        e.seq = 20;
        e.type = type;
        e.actor = text("boston");
        // Two clubs, the list from each side, then 2031 and 41, which the line writes ahead of the
        // lists. With empty texts the first list still holds two assets, now without a club, while
        // the second is empty, so both kinds of gap pass through the reader.
        e.trade = {text("boston"), text("carolina"),
                   {PlayerAsset(5521, text("boston")), PickAsset(2032, 1, text("boston"))},
                   fullTexts ? std::vector<TradeAsset>{PlayerAsset(77, "carolina")} : std::vector<TradeAsset>{},
                   2031, 41};
        out.push_back(e);
    }
    for (int type : {3, 4}) {
        LeagueEvent e;
        e.seq = 3;
        e.type = type;
        e.actor = text("host");
        e.club = text("vegas");
        // The largest 64-bit key: a reader going through a signed or narrower number would lose
        // it. One more, 18446744073709551616, is refused in the reader's table below.
        e.player = 18446744073709551615ull;
        e.year = 2031;
        // A negative day has to survive the trip, unlike keys, where a minus sign is refused.
        e.actionDay = -1;
        out.push_back(e);
    }
    for (int type : {5, 6, 7}) {
        LeagueEvent e;
        // The largest 32-bit sequence number, the last one before the reader's wrap to 0.
        e.seq = 4294967295u;
        e.type = type;
        e.actor = text("host");
        e.club = text("florida");
        e.player = 12;
        e.fromSquad = Squad::Farm;
        // Between them the three types use each squad token: Farm as the origin, Main for type 6,
        // Scratched for 5 and 7.
        e.toSquad = type == 6 ? Squad::Main : Squad::Scratched;
        out.push_back(e);
    }
    {
        LeagueEvent e;
        e.seq = 9;
        e.type = 9;
        e.actor = text("CPU");
        e.club = text("anaheim");
        e.player = 901;
        e.year = 2032;
        e.pickRound = 2;
        e.pickNumber = 40;
        // The origin is the line's last token, so when empty it must still be written as a dash: a
        // line that stops after the pick number is refused.
        e.pickOrigin = text("boston");
        out.push_back(e);
    }
    {
        LeagueEvent e;
        e.seq = 12;
        e.type = 10;
        e.actor = text("host");
        e.league = text("TOP_LEAGUE");
        e.result = {text("boston"), text("carolina"), 3, 2, true, 4};
        e.playoff = true;
        out.push_back(e);
    }
    for (int type : {11, 12}) {
        LeagueEvent e;
        e.seq = 13;
        e.type = type;
        e.actor = text("host");
        e.league = text("TOP_LEAGUE");
        e.day = 41;
        e.injuryRate = 35;
        // An event that leaves this field alone writes 1 (see the day line in the next test), so 0
        // shows that the value is really carried and not just restored by the default.
        e.fighting = 0;
        e.playedHome = text("boston");
        e.playedAway = text("carolina");
        // The pairs follow their own count, so the empty mode covers a count of 0 and the full
        // mode a count of 2, with the largest key in first place.
        if (fullTexts) e.waivers = {{5, 6}, {18446744073709551615ull, 0}};
        out.push_back(e);
    }
    for (int type : {13, 14, 15, 16}) {
        LeagueEvent e;
        e.seq = 1;
        e.type = type;
        e.actor = text("gm2");
        // Type 13 adds nothing to the header, 14 adds a number and a club, 15 and 16 a year.
        if (type == 14) {
            e.player = 2;
            e.club = text("boston");
        }
        if (type >= 15) e.year = 2032;
        out.push_back(e);
    }
    return out;
}

}  // namespace

// Fixed lines pin the format itself. A round trip alone would still pass if writer and reader
// changed in the same way, and lines already written would then no longer read.
TEST(LeagueEvent, TheFourExampleLinesEncodeExactlyAndDecodeBack) {
    LeagueEvent seat;
    seat.seq = 7;
    seat.type = LeagueEvent::GmSeated;
    seat.actor = "gm2";
    seat.player = 2;
    // Here the number precedes the club, "2 boston", whereas the squad moves put the club before
    // the player.
    seat.club = "boston";

    LeagueEvent result;
    result.seq = 12;
    result.type = LeagueEvent::GameResultEvent;
    result.actor = "host";
    result.league = "TOP_LEAGUE";
    // Written as "3 2 1 4": the two scores, overtime as 1, then 4. The playoff flag belongs to the
    // event, not the result, and follows as the last token.
    result.result = {"boston", "carolina", 3, 2, true, 4};
    result.playoff = true;

    LeagueEvent day;
    day.seq = 13;
    day.type = LeagueEvent::DayAdvanced;
    day.actor = "host";
    day.league = "TOP_LEAGUE";
    day.day = 41;
    // The rest of "41 35 1 - - 0" comes from defaults: 1 for fighting, a dash for each unset club,
    // 0 for the count of waiver pairs.
    day.injuryRate = 35;

    LeagueEvent offer;
    offer.seq = 20;
    offer.type = LeagueEvent::TradeProposed;
    offer.actor = "boston";
    // The actor is also the first club, hence "boston boston carolina" in the line. The empty
    // second list becomes the closing dash.
    offer.trade = {"boston", "carolina", {PlayerAsset(5521, "boston"), PickAsset(2032, 1, "boston")}, {}, 2031, 41};

    const struct {
        LeagueEvent event;
        const char* line;
    } cases[] = {
        {seat, "7 14 gm2 2 boston"},
        {result, "12 10 host TOP_LEAGUE boston carolina 3 2 1 4 1"},
        {day, "13 11 host TOP_LEAGUE 41 35 1 - - 0"},
        {offer, "20 1 boston boston carolina 2031 41 p/5521/boston,d/2032/1/boston -"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeEvent(c.event), c.line);
        bool ok = false;
        // This call also sets ok, so the check on ok has to come after it.
        EXPECT_EQ(Decoded(c.line, &ok), c.event) << c.line;
        EXPECT_TRUE(ok) << c.line;
    }
}

TEST(LeagueEvent, EveryTypeRoundTripsWithEmptyAndWithFullTexts) {
    for (bool full : {false, true}) {
        for (const LeagueEvent& e : EveryType(full)) {
            const std::string line = EncodeEvent(e);
            bool ok = false;
            // Whole events are compared, so a field the writer drops comes back as its default and
            // fails here, provided EveryType gave it another value.
            EXPECT_EQ(Decoded(line, &ok), e) << line;
            EXPECT_TRUE(ok) << line;
            // An empty text is a token of its own, never two blanks in a row.
            EXPECT_EQ(line.find("  "), std::string::npos) << line;
            EXPECT_NE(line.back(), ' ') << line;
        }
    }
}

TEST(LeagueEvent, AnEmptyTextIsWrittenAsADashAndReadBackEmpty) {
    LeagueEvent e;
    e.seq = 2;
    e.type = LeagueEvent::GameResultEvent;
    // The actor is left unset, which puts the first dash right after the type; the second stands
    // for the missing home club.
    e.league = "TOP_LEAGUE";
    e.result = {"", "carolina", 1, 0, false, 3};
    EXPECT_EQ(EncodeEvent(e), "2 10 - TOP_LEAGUE - carolina 1 0 0 3 0");
    EXPECT_EQ(Decoded(EncodeEvent(e)), e);
}

TEST(LeagueEvent, TheReaderTakesAndRefusesLinesAsTheFormatSays) {
    // Any blanks separate tokens, but a number must fill its token: "4x" fails. Types run from 0
    // to 16. Waiver pairs must be as many as their count says, so "2 5:6" is refused and "1 5:6"
    // taken. Surplus tokens pass after a bare header, yet an eleventh token on a result line must
    // be a number.
    const struct {
        const char* line;
        bool ok;
    } cases[] = {
        {"4 13 host", true},
        {"4 13 host trailing tokens are ignored", true},
        {"4\t13  host\n", true},
        {"4 17 host", false},
        {"4 -1 host", false},
        {"4x 13 host", false},
        {"-4 13 host", false},
        {"4 13", false},
        {"", false},
        {"12 10 host TOP_LEAGUE boston carolina 3 2 1 4", true},
        {"12 10 host TOP_LEAGUE boston carolina 3 2 1 4 x", false},
        {"12 10 host TOP_LEAGUE boston carolina 3 2 1", false},
        {"13 11 host TOP_LEAGUE 41 35 1 - - 1 5:", false},
        {"13 11 host TOP_LEAGUE 41 35 1 - - 1 5", false},
        {"13 11 host TOP_LEAGUE 41 35 1 - - 1 :5", false},
        {"13 11 host TOP_LEAGUE 41 35 1 - - 1 5:6:7", false},
        {"13 11 host TOP_LEAGUE 41 35 1 - - 2 5:6", false},
        {"13 11 host TOP_LEAGUE 41 35 1 - - -1", false},
        {"13 11 host TOP_LEAGUE 41 35 1 - - 1 5:6", true},
        {"5 5 host boston 12 Farm main", false},
        {"5 5 host boston 12 Farm Main", true},
        {"5 5 host boston -12 Farm Main", false},
        {"5 5 host boston 18446744073709551616 Farm Main", false},
        {"9 9 CPU anaheim 901 2032 2 40", false},
        {"9 9 CPU anaheim 901 2032 2 40 boston", true},
        {"20 1 boston boston carolina 2031 41 p/1/boston,,p/2/boston -", false},
        {"20 1 boston boston carolina 2031 41 p/1/boston", false},
        {"7 14 gm2 2", false},
        {"7 15 host 2032", true},
        {"7 16 host x", false},
        {"7 8 host", true},
        {"7 0 host", true},
        {"99999999999 13 host", true},
    };
    for (const auto& c : cases) {
        bool ok = false;
        Decoded(c.line, &ok);
        EXPECT_EQ(ok, c.ok) << c.line;
    }
}

TEST(LeagueEvent, ADefaultGmLeftLineCarriesOnlyItsHeader) {
    LeagueEvent e;
    e.seq = 4;
    e.type = LeagueEvent::GmLeft;
    e.actor = "host";
    EXPECT_EQ(EncodeEvent(e), "4 13 host");
    // Built apart from e, so the comparison also shows that decoding left the other fields at
    // their defaults.
    LeagueEvent expected;
    expected.seq = 4;
    expected.type = LeagueEvent::GmLeft;
    expected.actor = "host";
    EXPECT_EQ(Decoded("4 13 host"), expected);
    // The sequence number is kept modulo 2^32.
    EXPECT_EQ(Decoded("4294967297 13 host").seq, 1u);
}

TEST(LeagueEvent, AResultLineWithoutItsPlayoffTokenKeepsTheFlag) {
    LeagueEvent e;
    // Preset because the default is false. DecodeEvent is called directly on this event, since
    // Decoded starts from a fresh one and could not show that an absent token leaves the old value
    // standing.
    e.playoff = true;
    ASSERT_TRUE(DecodeEvent("12 10 host TOP_LEAGUE boston carolina 3 2 7 4", e));
    EXPECT_TRUE(e.playoff);
    EXPECT_TRUE(e.result.overtime);  // any non-zero number
}

TEST(LeagueEvent, AssetListsAreReadItemByItem) {
    // One comma may end the list, but an empty item anywhere else spoils all of it. A missing club
    // reads as empty and parts past the club are dropped. Keys take no minus sign, rounds do, and
    // the kind letter must be a lower-case p or d.
    const struct {
        const char* text;
        bool ok;
        std::vector<TradeAsset> assets;
    } cases[] = {
        {"-", true, {}},
        {"", true, {}},
        {"p/5521/boston,d/2032/1/boston", true, {PlayerAsset(5521, "boston"), PickAsset(2032, 1, "boston")}},
        {"p/5521/boston,", true, {PlayerAsset(5521, "boston")}},
        {"p/5521", true, {PlayerAsset(5521, "")}},
        {"p/5521/", true, {PlayerAsset(5521, "")}},
        {"p/5521/boston/extra", true, {PlayerAsset(5521, "boston")}},
        {"d/2032/-1", true, {PickAsset(2032, -1, "")}},
        {"p/1/a,,p/2/b", false, {}},
        {",p/1/a", false, {}},
        {",", false, {}},
        {"p/1/a,,", false, {}},
        {"d/2032/one/boston", false, {}},
        {"d/2032", false, {}},
        {"p/-5/boston", false, {}},
        {"p//boston", false, {}},
        {"x/1/boston", false, {}},
        {"P/1/boston", false, {}},
    };
    for (const auto& c : cases) {
        // The stale entry shows that a successful read replaces the list instead of adding to it;
        // "-" and "" must leave it empty.
        std::vector<TradeAsset> assets{PlayerAsset(9, "stale")};
        EXPECT_EQ(DecodeAssets(c.text, assets), c.ok) << c.text;
        // After a refusal the list's content is not pinned, so callers should not rely on it.
        if (c.ok) {
            EXPECT_EQ(assets, c.assets) << c.text;
        }
    }
    // A dash keeps the empty list a token, so whatever follows it on the line does not shift.
    EXPECT_EQ(EncodeAssets({}), "-");
    EXPECT_EQ(EncodeAssets({PlayerAsset(5521, "boston"), PickAsset(2032, 1, "boston")}),
              "p/5521/boston,d/2032/1/boston");
    // Any kind but a player is a pick.
    EXPECT_EQ(EncodeAssets({TradeAsset{3, 0, "vegas", 2033, 2}}), "d/2033/2/vegas");
}

TEST(LeagueEvent, SquadTokensMatchExactly) {
    const struct {
        const char* token;
        bool ok;
        Squad squad;
    } cases[] = {
        {"Main", true, Squad::Main},
        {"Scratched", true, Squad::Scratched},
        {"Farm", true, Squad::Farm},
        {"farm", false, Squad::Scratched},
        {"", false, Squad::Scratched},
        {"Main ", false, Squad::Scratched},
    };
    for (const auto& c : cases) {
        // Starts as Scratched so that a refused token can be seen to leave the caller's value
        // untouched.
        Squad squad = Squad::Scratched;
        EXPECT_EQ(SquadFromToken(c.token, squad), c.ok) << c.token;
        EXPECT_EQ(squad, c.squad) << c.token;
    }
    // A squad value outside the three is written Main.
    LeagueEvent e;
    e.type = 5;
    e.club = "boston";
    e.player = 1;
    // 9 matches no squad. toSquad is not set at all and is written Main too, which gives the two
    // equal tokens at the end.
    e.fromSquad = static_cast<Squad>(9);
    EXPECT_EQ(EncodeEvent(e), "0 5 - boston 1 Main Main");
}

TEST(LeagueEvent, TheTradeAnswerIsItsKindByteAndTheOffersText) {
    const TradeProposal offer{"boston", "carolina", {PlayerAsset(5521, "boston")}, {PickAsset(2032, 1, "carolina")},
                              2031, 41};
    const std::vector<uint8_t> message = league::EncodeTradeAnswer(offer);
    // The literal is split because a hex escape takes every hex digit after it: joined up, the b
    // of boston would become part of the escape.
    const std::string expected = "\x0d" "boston carolina 2031 41 p/5521/boston d/2032/1/carolina";
    EXPECT_EQ(std::string(message.begin(), message.end()), expected);

    TradeProposal back;
    // The decoder wants the text without the kind byte, so the caller strips it first.
    ASSERT_TRUE(league::DecodeTradeAnswer(expected.substr(1), back));
    EXPECT_EQ(back, offer);

    // The text must have exactly five spaces for its six parts, so a blank inside a club name
    // makes a sixth and is refused. Either list failing to read refuses the whole answer.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"boston carolina 2031 41 - -", true},
        {"boston carolina 2031 41 -", false},  // four spaces
        {"bos ton carolina 2031 41 - -", false},
        {"boston carolina 2031 x - -", false},
        {"boston carolina 2031 41 p/1/a,,p/2/b -", false},
        {"boston carolina 2031 41 - d/x/1/a", false},
        {"", false},
    };
    for (const auto& c : cases) {
        TradeProposal p;
        EXPECT_EQ(league::DecodeTradeAnswer(c.text, p), c.ok) << c.text;
    }
}

// A name travels as one token of an event line: a blank would split it, and a lone dash would read
// back as an empty text, though "--" is fine. Lengths from 1 to 32 pass; control characters, 0x7f
// included, do not.
TEST(LeagueEvent, GmNamesAreOneShortTokenWithoutCommas) {
    const struct {
        // A std::string, not a char pointer as in the other tables, because the name with a zero
        // byte inside would otherwise end there and be tested as plain "a".
        std::string name;
        bool ok;
    } cases[] = {
        {"gm2", true},
        {std::string(32, 'a'), true},
        {"\xc3\xa9lise", true},  // UTF-8 letters are bytes above 127
        {std::string(33, 'a'), false},
        {"", false},
        {"-", false},
        {"--", true},
        {"a b", false},
        {"a\tb", false},
        {"a\rb", false},
        {"a\nb", false},
        {std::string("a\0b", 3), false},
        {"a\x7f", false},
        {"a,b", false},
        {"\x1f", false},
    };
    for (const auto& c : cases) EXPECT_EQ(GmNameAcceptable(c.name), c.ok) << c.name;
}
