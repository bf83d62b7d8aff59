// The LAN start-up messages: the hello and welcome, and the setup that both
// the match and the lobby read, including the setups they must refuse.
#include "match/lanSetup.h"

#include "engine/logger.h"
#include "engine/textCompare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A setup laid out by hand, so the reader is not checked against its own writer.
Bytes SetupBytes(std::uint8_t seat, const std::string& a, const std::string& b, const std::string& c) {
    // The layout is the tag 6, the seat byte, then three texts, each after its own length byte.
    // Seat 1 with "a", "b" and "X" gives 6, 1, 1, 'a', 1, 'b', 1, 'X'.
    Bytes out = {6, seat};
    for (const std::string* t : {&a, &b, &c}) {
        out.push_back(static_cast<std::uint8_t>(t->size()));
        out.insert(out.end(), t->begin(), t->end());
    }
    return out;
}

// The defaults are values that no setup here carries, so a reader that writes a field before it
// has accepted the whole message is caught.
struct Read {
    bool ok = false;
    std::uint8_t seat = 99;
    std::string first = "kept";
    std::string second = "kept";
    std::string league = "kept";
};

Read Decode(const Bytes& bytes) {
    Read r;
    r.ok = rink::DecodeLanSetup(bytes.data(), static_cast<int>(bytes.size()), r.seat, r.first, r.second, r.league);
    return r;
}

}  // namespace

TEST(LanSetup, ReadsTheSeatAndTheFixture) {
    const Read r = Decode(SetupBytes(1, "carolina", "vegas", "TOP_LEAGUE"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.seat, 1);
    EXPECT_EQ(r.first, "carolina");
    EXPECT_EQ(r.second, "vegas");
    EXPECT_EQ(r.league, "TOP_LEAGUE");
    EXPECT_TRUE(Decode(SetupBytes(255, "intl_swe", "intlw_fin", "")).ok);  // no seat, no league
}

TEST(LanSetup, TheWriterAndTheReaderAgree) {
    norvik::Logger log;
    Bytes bytes;
    ASSERT_TRUE(rink::EncodeLanSetup(4, "carolina", "vegas", "TOP_LEAGUE", bytes, log));
    // Comparing with the hand-made bytes catches a writer and reader that share the same mistake,
    // which a round trip would let through.
    EXPECT_EQ(bytes, SetupBytes(4, "carolina", "vegas", "TOP_LEAGUE"));
    // 64 bytes is the longest club id allowed. Two of them with this league make 2 + 65 + 65 + 11
    // = 143 bytes.
    const std::string longest(64, 'a');
    ASSERT_TRUE(rink::EncodeLanSetup(2, longest, longest, "TOP_LEAGUE", bytes, log));
    const Read r = Decode(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.first, longest);
}

TEST(LanSetup, AClubIdOutgrowingTheLengthByteSendsNoSetup) {
    // The message list is static and shared by all loggers, so it is emptied first; otherwise the
    // count of one below could include lines from earlier tests.
    norvik::Logger::messages.clear();
    norvik::Logger log;
    // The buffer starts with known bytes to show that a refused encode leaves the caller's buffer
    // as it was.
    Bytes bytes = {1, 2, 3};
    EXPECT_FALSE(rink::EncodeLanSetup(1, std::string(65, 'a'), "vegas", "TOP_LEAGUE", bytes, log));
    EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
    ASSERT_EQ(norvik::Logger::messages.size(), 1u);
    EXPECT_EQ(norvik::Logger::messages[0].type, norvik::LOG_ERROR);
    // Just the end is compared, because the logger puts its own prefix before the text.
    EXPECT_TRUE(norvik::EndsWith(norvik::Logger::messages[0].message,
                                 "]: LAN: match setup did not fit the frame - club ids outgrew the protocol"));
}

TEST(LanSetup, MalformedSetupsAreDroppedAndChangeNothing) {
    Bytes trailing = SetupBytes(1, "carolina", "vegas", "TOP_LEAGUE");
    // The third text must end exactly where the message ends; one surplus byte is enough to refuse
    // it.
    trailing.push_back(0);
    Bytes cut = SetupBytes(1, "carolina", "vegas", "TOP_LEAGUE");
    // The last length byte still says 10 while 9 bytes remain, so a reader trusting it would run
    // past the end.
    cut.pop_back();
    Bytes overlong = SetupBytes(1, "carolina", "vegas", "X");
    overlong[2] = 65;  // a first text longer than the layout allows, though the bytes are there
    // Index 3 is the first letter, after tag, seat and length. The 57 new letters and the 8 of
    // "carolina" make the 65 now declared, so the lengths agree and the limit of 64 is the one
    // thing broken.
    overlong.insert(overlong.begin() + 3, 57, 'a');
    Bytes wrongTag = SetupBytes(1, "carolina", "vegas", "TOP_LEAGUE");
    wrongTag[0] = 5;
    // The four-byte case stops before the third length byte. The six-byte case has three empty
    // texts, which end at byte five, and one byte too many.
    const Bytes cases[] = {{},       {6, 1, 0, 0},  {6, 1, 0, 0, 0, 0}, trailing, cut, overlong, wrongTag,
                           Bytes(300, 0)};
    for (const Bytes& c : cases) {
        const Read r = Decode(c);
        EXPECT_FALSE(r.ok) << c.size() << " bytes";
        EXPECT_EQ(r.seat, 99);
        EXPECT_EQ(r.first, "kept");
        EXPECT_EQ(r.league, "kept");
    }
    std::uint8_t seat = 0;
    std::string a, b, c;
    // A null pointer with a plausible length has to be refused before the tag is read.
    EXPECT_FALSE(rink::DecodeLanSetup(nullptr, 12, seat, a, b, c));
}

// These setups are laid out correctly and fail on content alone. Club ids are non-empty, lower
// case, with digits, hyphen and underscore allowed; league codes are upper case, with digits and
// underscore.
TEST(LanSetup, ClubIdsThatCannotNameAFileAndLeaguesThatAreNotCodesAreUnparsable) {
    const struct {
        const char* first;
        const char* second;
        const char* league;
    } refused[] = {
        {"../x", "vegas", "TOP_LEAGUE"},     {"carolina", "Vegas", "TOP_LEAGUE"},
        {"", "vegas", "TOP_LEAGUE"},         {"carolina", "veg as", "TOP_LEAGUE"},
        {"caro/lina", "vegas", "TOP_LEAGUE"}, {"carolina", "vegas", "top_league"},
        {"carolina", "vegas", "TOP-LEAGUE"},  {"carolina", "vegas", "TOP LEAGUE"},
        {"carolina", "vegas", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"},  // 33 bytes
    };
    for (const auto& c : refused) EXPECT_FALSE(Decode(SetupBytes(1, c.first, c.second, c.league)).ok)
            << c.first << " " << c.second << " " << c.league;
    // Both limits are met exactly here: a club id of 64 bytes and a league of 26 + 6 = 32 bytes,
    // one less than the refused league above.
    EXPECT_TRUE(Decode(SetupBytes(1, "a-b_9", std::string(64, 'z'), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")).ok);
}

// The byte is the client id plus one, for ids 0 to 10. Ids on either side of that range get the
// no-seat value instead of wrapping into a byte that looks valid.
TEST(LanSetup, SeatBytesFollowTheClientIds) {
    EXPECT_EQ(rink::LanSeatByte(0), 1);
    EXPECT_EQ(rink::LanSeatByte(10), 11);
    EXPECT_EQ(rink::LanSeatByte(11), rink::kLanNoSeat);
    EXPECT_EQ(rink::LanSeatByte(-1), rink::kLanNoSeat);
}

TEST(LanGreeting, CarriesItsTagAndProtocolLittleEndian) {
    EXPECT_EQ(rink::EncodeLanGreeting(rink::kLanHelloTag), (Bytes{1, 17, 0, 0, 0}));
    EXPECT_EQ(rink::EncodeLanGreeting(rink::kLanWelcomeTag, 0x01020304), (Bytes{2, 4, 3, 2, 1}));
    std::uint8_t tag = 0;
    std::int32_t protocol = 0;
    // Protocol 16 is read without complaint although the greeting written above carries 17: the
    // reader hands the number over, and judging it is left to the caller.
    const Bytes sixteen = {2, 16, 0, 0, 0};
    ASSERT_TRUE(rink::ReadLanGreeting(sixteen.data(), 5, tag, protocol));
    EXPECT_EQ(tag, 2);
    EXPECT_EQ(protocol, 16);
    // The length is right but the tag is neither hello nor welcome.
    const Bytes other = {3, 17, 0, 0, 0};
    EXPECT_FALSE(rink::ReadLanGreeting(other.data(), 5, tag, protocol));
    EXPECT_FALSE(rink::ReadLanGreeting(sixteen.data(), 4, tag, protocol));
}

namespace {

TEST(LanRosterKeys, ReadsBackWhatWasWrittenAndNothingCutOrOverlong) {
    rink::LanRosterKeys keys;
    keys.home.goalieInNet = 0x0102030405060708ull;
    // The id of -1 checks that the sign survives the four bytes an id takes.
    keys.home.players = {{21, 1187723744941242368ull}, {-1, 7}};
    keys.away.players = {{2460, 1199827168944589097ull}};
    const std::vector<std::uint8_t> bytes = rink::EncodeLanRosterKeys(keys);
    // A side is an 8-byte goalie key and a count byte, then 12 bytes a player: a 4-byte id and an
    // 8-byte key. Here that is 1 + 33 + 21 = 55 bytes.
    ASSERT_EQ(bytes.size(), 1u + (9 + 2 * 12) + (9 + 12));
    EXPECT_EQ(bytes[0], rink::kLanRosterKeysTag);
    EXPECT_EQ(bytes[1], 0x08);  // little-endian
    rink::LanRosterKeys read;
    ASSERT_TRUE(rink::DecodeLanRosterKeys(bytes.data(), static_cast<int>(bytes.size()), read));
    EXPECT_EQ(read, keys);

    rink::LanRosterKeys untouched;
    untouched.home.goalieInNet = 99;
    std::vector<std::uint8_t> overlong(bytes);
    // The tag takes byte 0 and the home goalie's key bytes 1 to 8, which puts the count at index
    // 9.
    overlong[9] = static_cast<std::uint8_t>(rink::kLanRosterKeysMax + 1);  // the home count
    std::vector<std::uint8_t> longer(bytes);
    longer.push_back(0);
    std::vector<std::uint8_t> otherTag(bytes);
    otherTag[0] = rink::kLanSetupTag;
    const std::vector<std::vector<std::uint8_t>> bad = {
        std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1), overlong, longer, otherTag, {rink::kLanRosterKeysTag}};
    for (const auto& b : bad) {
        // Each bad message gets a fresh copy of the marked keys, so a partial write by one cannot
        // hide behind another.
        rink::LanRosterKeys out = untouched;
        EXPECT_FALSE(rink::DecodeLanRosterKeys(b.data(), static_cast<int>(b.size()), out)) << b.size();
        EXPECT_EQ(out, untouched);
    }

    // A side of more players than the count byte may carry sends the first ones.
    rink::LanRosterKeys many;
    // Unlike the setup, which is refused when a text is too long, an oversized side is shortened
    // and still sent.
    for (int i = 0; i < 50; ++i) many.home.players.emplace_back(i, 100 + i);
    const std::vector<std::uint8_t> cut = rink::EncodeLanRosterKeys(many);
    // Decoding also proves that the count byte matches the players written, since a mismatch would
    // break the exact length. The result still held two home players, so the size below shows that
    // they are replaced, not added to.
    ASSERT_TRUE(rink::DecodeLanRosterKeys(cut.data(), static_cast<int>(cut.size()), read));
    EXPECT_EQ(read.home.players.size(), rink::kLanRosterKeysMax);
}

}  // namespace
