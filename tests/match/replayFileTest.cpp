// The replay file: writer and reader on crafted bytes, every refusal with its
// text and code, and saving and loading through the writable base.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "replayFixture.h"
#include "match/replay/replayFile.h"
#include "support/tempBase.h"

namespace {

using replay::ReplayStatus;

// A refusal by Encode is recorded by EXPECT_TRUE, which does not stop the test, so callers should
// pass replays that are meant to be valid. Version 4 is the default because the byte offsets below
// are worked out for it.
std::vector<std::uint8_t> Encoded(const rink::Replay& r, std::uint32_t version = 4) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(replay::Encode(r, bytes, error, version)) << error;
    return bytes;
}

// Overwrites four existing bytes, lowest byte first: 4097 becomes 01 10 00 00. The vector is not
// grown, so at + 3 must still be inside it.
void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Offsets in a file of GoalReplay(1) written as version 4.
constexpr std::size_t kHeaderBytes = 42 + 14 + 8 + 8 + 6 + 7;  // texts: rink, two ids, two labels
// The header comes to 85 bytes. After it stand 11 fixed bytes of the frame, ten identities of 7
// bytes and 8 bytes of goalie ids, which puts the snapshot's length at 174. The texts of
// GoalReplay are counted in the 85, so a changed id or label there moves these offsets.
constexpr std::size_t kSnapLengthAt = kHeaderBytes + 11 + 70 + 8;
// Steps over the four-byte length and the fixture's two snapshot bytes: 174 + 4 + 2 = 180.
constexpr std::size_t kMarkerCountAt = kSnapLengthAt + 4 + 2;
constexpr std::size_t kMarkerKindAt = kMarkerCountAt + 4;

// Each case breaks one field of a replay that is otherwise valid, so the error text can come from
// that field alone. The tail of the test takes the text limit from the other side: 4096 characters
// are still written and read back.
TEST(ReplayFile, EncodeRefusesWhatTheReaderCouldNotRead) {
    struct Case {
        const char* what;
        void (*change)(rink::Replay&);
        const char* error;
    };
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Case.
    const Case cases[] = {
        {"no frames", [](rink::Replay& r) { r.frames.clear(); }, "REPLAY FRAME COUNT OUT OF RANGE"},
        {"1801 frames", [](rink::Replay& r) { r.frames.resize(1801, r.frames[0]); }, "REPLAY FRAME COUNT OUT OF RANGE"},
        {"kind 4", [](rink::Replay& r) { r.kind = 4; }, "REPLAY EVENT OUT OF RANGE"},
        {"latest kind 9", [](rink::Replay& r) { r.latestKind = 9; }, "REPLAY EVENT OUT OF RANGE"},
        {"empty snapshot", [](rink::Replay& r) { r.frames[0].snapshot.clear(); }, "REPLAY FRAME DATA OUT OF RANGE"},
        {"2049-byte snapshot", [](rink::Replay& r) { r.frames[0].snapshot.resize(2049); }, "REPLAY FRAME DATA OUT OF RANGE"},
        {"256 markers", [](rink::Replay& r) { r.frames[0].markers.resize(256); }, "REPLAY FRAME DATA OUT OF RANGE"},
        {"marker kind 4", [](rink::Replay& r) { r.frames[0].markers[0].kind = 4; }, "REPLAY MARKER OUT OF RANGE"},
        {"a label of 4097", [](rink::Replay& r) { r.homeLabel.assign(4097, 'x'); }, "REPLAY TEXT TOO LONG"},
        {"a participant of 4097", [](rink::Replay& r) { r.frames[0].markers[0].participantB.assign(4097, 'x'); },
         "REPLAY TEXT TOO LONG"},
    };
    for (const Case& c : cases) {
        rink::Replay r = replayfixture::GoalReplay(1);
        c.change(r);
        // Filled beforehand so that the check for empty bytes shows that a refusal clears the
        // output, not merely that nothing was added to it.
        std::vector<std::uint8_t> bytes{1, 2, 3};
        std::string error;
        EXPECT_FALSE(replay::Encode(r, bytes, error, 4)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_TRUE(bytes.empty()) << c.what;
    }
    rink::Replay longest = replayfixture::GoalReplay(1);
    longest.homeLabel.assign(4096, 'x');
    rink::Replay back;
    std::string error;
    EXPECT_EQ(replay::Decode(Encoded(longest), back, error), ReplayStatus::Ok);
    EXPECT_EQ(back.homeLabel.size(), 4096u);
}

// The cases follow the reader through the file: magic, version, header, frame, identities,
// goalies, snapshot, markers, then the end of the data. Where a check comes first its text is the
// one reported, so moving a check in the reader can change the expected text here.
TEST(ReplayFile, DecodeRefusesCraftedBytesWithTheFieldsText) {
    const std::vector<std::uint8_t> good = Encoded(replayfixture::GoalReplay(1));
    // Ties the offsets to the real layout before any byte is patched: 184 + 17 + 7 + 7 = 215. The
    // 17 are the marker's kind, two four-byte numbers and two four-byte text lengths; the sevens
    // are the two participants. ASSERT stops here, since with wrong offsets the patches would hit
    // other fields.
    ASSERT_EQ(good.size(), kMarkerKindAt + 17 + 7 + 7);
    struct Case {
        const char* what;
        void (*change)(std::vector<std::uint8_t>&);
        ReplayStatus status;
        const char* error;
    };
    // Patched places in the header are 8 for the version, 12 for the frame count, 20 for the kind
    // and 22 for the first text's length. A snapshot length of 2000 is within the limit but runs
    // past a file of 215 bytes, so it tests the remaining size and not the range. With two frames
    // announced, the data ends where the second should start.
    const Case cases[] = {
        {"bad magic", [](auto& b) { b[0] = 'X'; }, ReplayStatus::BadData, "REPLAY MAGIC INVALID"},
        {"seven bytes", [](auto& b) { b.resize(7); }, ReplayStatus::BadData, "REPLAY MAGIC INVALID"},
        {"no version", [](auto& b) { b.resize(10); }, ReplayStatus::BadData, "REPLAY TRUNCATED"},
        {"version 1", [](auto& b) { PutU32(b, 8, 1); }, ReplayStatus::BadVersion, "REPLAY VERSION NOT SUPPORTED"},
        {"version 5", [](auto& b) { PutU32(b, 8, 5); }, ReplayStatus::BadVersion, "REPLAY VERSION NOT SUPPORTED"},
        {"0 frames", [](auto& b) { PutU32(b, 12, 0); }, ReplayStatus::BadData, "REPLAY HEADER INVALID"},
        {"1801 frames", [](auto& b) { PutU32(b, 12, 1801); }, ReplayStatus::BadData, "REPLAY HEADER INVALID"},
        {"kind 4", [](auto& b) { b[20] = 4; }, ReplayStatus::BadData, "REPLAY HEADER INVALID"},
        {"header text 4097", [](auto& b) { PutU32(b, 22, 4097); }, ReplayStatus::BadData, "REPLAY HEADER INVALID"},
        {"cut in the frame", [](auto& b) { b.resize(kHeaderBytes + 5); }, ReplayStatus::BadData, "REPLAY FRAME TRUNCATED"},
        {"cut in identities", [](auto& b) { b.resize(kHeaderBytes + 30); }, ReplayStatus::BadData,
         "REPLAY IDENTITY TRUNCATED"},
        {"cut in goalies", [](auto& b) { b.resize(kSnapLengthAt - 2); }, ReplayStatus::BadData, "REPLAY GOALIE TRUNCATED"},
        {"snapshot 0", [](auto& b) { PutU32(b, kSnapLengthAt, 0); }, ReplayStatus::BadData, "REPLAY SNAPSHOT INVALID"},
        {"snapshot 2049", [](auto& b) { PutU32(b, kSnapLengthAt, 2049); }, ReplayStatus::BadData,
         "REPLAY SNAPSHOT INVALID"},
        {"snapshot past the end", [](auto& b) { PutU32(b, kSnapLengthAt, 2000); }, ReplayStatus::BadData,
         "REPLAY SNAPSHOT INVALID"},
        {"256 markers", [](auto& b) { PutU32(b, kMarkerCountAt, 256); }, ReplayStatus::BadData, "REPLAY MARKERS INVALID"},
        {"marker kind 4", [](auto& b) { b[kMarkerKindAt] = 4; }, ReplayStatus::BadData, "REPLAY MARKER INVALID"},
        {"marker text 4097", [](auto& b) { PutU32(b, kMarkerKindAt + 9, 4097); }, ReplayStatus::BadData,
         "REPLAY MARKER PARTICIPANTS INVALID"},
        {"one byte more", [](auto& b) { b.push_back(0); }, ReplayStatus::BadData, "REPLAY TRAILING OR TRUNCATED DATA"},
        {"two frames said", [](auto& b) { PutU32(b, 12, 2); }, ReplayStatus::BadData, "REPLAY FRAME TRUNCATED"},
        {"16 MiB and one byte", [](auto& b) { b.resize(16777217); }, ReplayStatus::TooLarge, "REPLAY FILE TOO LARGE"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one patch does not carry over into the next.
        std::vector<std::uint8_t> bytes = good;
        c.change(bytes);
        rink::Replay out;
        std::string error;
        EXPECT_EQ(replay::Decode(bytes, out, error), c.status) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
    // Exactly 16 MiB passes the size check and fails later, on the data.
    std::vector<std::uint8_t> big = good;
    // The bytes added by resize are zeros after a complete one-frame replay, so the frame itself
    // reads well and the refusal comes from what is left over.
    big.resize(16777216);
    rink::Replay out;
    std::string error;
    EXPECT_EQ(replay::Decode(big, out, error), ReplayStatus::BadData);
    EXPECT_EQ(error, "REPLAY TRAILING OR TRUNCATED DATA");
}

TEST(ReplayFile, RoundTripsEveryFieldAndReadsOlderVersionsWithUnknownTones) {
    rink::Replay r = replayfixture::GoalReplay(3, 1);
    r.rinkType = "INTERNATIONAL";
    r.frames[2].homeGoalieId = -7;
    // Covers what the fixture lacks: an empty first participant and reserved numbers other than
    // -1, one of them negative. Frame 2 had no marker, because the fixture put its own on frame 1.
    r.frames[2].markers.push_back({3, 11, -12, "", "Z"});
    for (std::uint32_t version : {2u, 3u, 4u}) {
        std::vector<std::uint8_t> bytes = Encoded(r, version);
        bytes[7] = 0x5A;  // the eighth byte is not looked at
        rink::Replay back;
        std::string error;
        ASSERT_EQ(replay::Decode(bytes, back, error), ReplayStatus::Ok) << version << error;
        EXPECT_TRUE(error.empty());
        EXPECT_EQ(back.kind, r.kind);
        EXPECT_EQ(back.captureTime, 1234u);
        EXPECT_EQ(back.rinkType, "INTERNATIONAL");
        EXPECT_EQ(back.homeLabel, "Sweden");
        ASSERT_EQ(back.frames.size(), 3u);
        EXPECT_EQ(back.frames[2].homeGoalieId, -7);
        ASSERT_EQ(back.frames[2].markers.size(), 1u);
        EXPECT_EQ(back.frames[2].markers[0].reservedB, -12);
        EXPECT_EQ(back.frames[1].markers[0].participantA, "Aaa Bbb");
        EXPECT_EQ(back.frames[0].clockTenths, 7345);
        EXPECT_EQ(back.frames[0].identities[7].playerId, 107);
        // Identity 7 was written with tone 7 % 6 = 1. Version 4 brings it back; versions 2 and 3
        // read as 255, the value for an unknown tone.
        EXPECT_EQ(back.frames[0].identities[7].skinTone, version == 4 ? 1 : 255) << version;
    }
}

// Replay calls here take paths starting with "./data", while the helpers take the same files
// relative to base().
class ReplayFileDisk : public testsupport::TempBase {};

TEST_F(ReplayFileDisk, SaveThenLoadAndTheLoadsRefusals) {
    const rink::Replay r = replayfixture::GoalReplay(2);
    std::string error;
    ASSERT_EQ(replay::Save(r, "./data/saves/replays/a.rpl", error), ReplayStatus::Ok) << error;
    rink::Replay back;
    EXPECT_EQ(replay::Load("./data/saves/replays/a.rpl", back, error), ReplayStatus::Ok);
    EXPECT_EQ(back.frames.size(), 2u);
    EXPECT_FALSE(Exists("data/saves/replays/a.rpl.tmp"));

    EXPECT_EQ(replay::Load("./data/saves/replays/none.rpl", back, error), ReplayStatus::NotFound);
    EXPECT_EQ(error, "REPLAY FILE NOT FOUND");
    // Too large: refused on its size, before it is read.
    {
        // The inner block closes the stream before Load looks at the file; otherwise the last byte
        // could still be in the buffer.
        std::ofstream big(base() / "data/saves/replays/big.rpl", std::ios::binary);
        // Seeking to 16777216 and writing one byte gives a file of 16777217 bytes, one over the
        // limit, without writing 16 MiB of content.
        big.seekp(16777216);
        big.put('\0');
    }
    EXPECT_EQ(replay::Load("./data/saves/replays/big.rpl", back, error), ReplayStatus::TooLarge);
    EXPECT_EQ(error, "REPLAY FILE TOO LARGE");
    // A folder with a replay's name exists but cannot be read as a file, so the answer is
    // FileError and not NotFound.
    std::filesystem::create_directories(base() / "data/saves/replays/dir.rpl");
    EXPECT_EQ(replay::Load("./data/saves/replays/dir.rpl", back, error), ReplayStatus::FileError);
    EXPECT_EQ(error, "COULD NOT READ REPLAY FILE");
}

TEST_F(ReplayFileDisk, AFailedSaveLeavesTheOlderFileAndNoTemporary) {
    const std::string path = "./data/saves/replays/keep.rpl";
    std::string error;
    ASSERT_EQ(replay::Save(replayfixture::GoalReplay(2), path, error), ReplayStatus::Ok);
    const std::string before = ReadFile("data/saves/replays/keep.rpl");

    rink::Replay refused = replayfixture::GoalReplay(2);
    // The second frame is the broken one, so the first passes its checks before the refusal. Save
    // hands on the status and text of the encoding step.
    refused.frames[1].snapshot.clear();
    EXPECT_EQ(replay::Save(refused, path, error), ReplayStatus::BadData);
    EXPECT_EQ(error, "REPLAY FRAME DATA OUT OF RANGE");
    EXPECT_EQ(ReadFile("data/saves/replays/keep.rpl"), before);
    EXPECT_FALSE(Exists("data/saves/replays/keep.rpl.tmp"));

    // A target that cannot be replaced (a folder of that name with a file in
    // it): the install fails, the folder and its file stay, no temporary.
    WriteFile("data/saves/replays/busy.rpl/inside", "older");
    EXPECT_EQ(replay::Save(replayfixture::GoalReplay(2), "./data/saves/replays/busy.rpl", error),
              ReplayStatus::FileError);
    EXPECT_EQ(error, "COULD NOT INSTALL REPLAY FILE");
    EXPECT_EQ(ReadFile("data/saves/replays/busy.rpl/inside"), "older");
    EXPECT_FALSE(Exists("data/saves/replays/busy.rpl.tmp"));

    // The temporary's name taken by a folder: the file cannot be opened.
    std::filesystem::create_directories(base() / "data/saves/replays/late.rpl.tmp/x");
    // The folder x inside keeps late.rpl.tmp from being empty, so a plain remove cannot clear the
    // name either.
    EXPECT_EQ(replay::Save(replayfixture::GoalReplay(2), "./data/saves/replays/late.rpl", error),
              ReplayStatus::FileError);
    EXPECT_EQ(error, "COULD NOT OPEN REPLAY FOR WRITING");
    EXPECT_FALSE(Exists("data/saves/replays/late.rpl"));
}

TEST(ReplayFileReader, ReadsFailStickyAndLeaveOutputsAlone) {
    const std::vector<std::uint8_t> bytes{5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 1};
    // The first four bytes are read as a text length of 5, followed by "abcde" and one more byte,
    // ten in all.
    replay::detail::Reader r(bytes);
    std::string s = "keep";
    r.maxText = 4;
    EXPECT_FALSE(r.String(s));  // length 5 above the limit; the length is consumed
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(r.pos, 4u);
    std::uint16_t v = 9;
    // Six bytes are left at this point, enough for a U16, so the failure can come only from the
    // earlier one.
    EXPECT_FALSE(r.U16(v));  // sticky
    EXPECT_EQ(v, 9);
    // A new reader is needed, as the first one has already failed. Asking for 11 of 10 bytes must
    // leave the 7 in place and not a partial copy.
    replay::detail::Reader q(bytes);
    std::vector<std::uint8_t> out{7};
    EXPECT_FALSE(q.Bytes(out, 11));
    EXPECT_EQ(out, std::vector<std::uint8_t>{7});
}

}  // namespace
