// The replay file writer and reader, and saving and loading replay files.
#include "match/replay/replayFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/atomicFile.h"
#include "engine/paths.h"

namespace replay {

namespace {

constexpr char kMagic[8] = {'Q', 'E', 'L', 'R', 'P', 'L', 'Y', '\0'};
// The smallest frame record of a version: what the frame count may reserve.
constexpr std::uint64_t kSmallestFrame[2] = {88, 98};  // versions 2-3, version 4

// Little-endian writer into a growing vector.
struct Writer {
    // A reference to the caller's vector: Encode also appends to that vector directly between
    // calls, and both land in one sequence.
    std::vector<std::uint8_t>& out;
    void U8(std::uint8_t v) { out.push_back(v); }
    void U16(std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Negative numbers travel as two's complement, so -1 is written as four bytes of 0xFF and
    // Decode's cast back to signed restores it.
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    // Four bytes of length, then the characters without a terminator. There is no limit here, so
    // callers must check with TextFits first.
    void Text(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
};

// Empties the output so that a refusal halfway through the frames leaves no partial file in the
// caller's hands. Returns false so that it can stand in a return statement.
bool Refuse(std::vector<std::uint8_t>& bytes, std::string& error, const char* text) {
    bytes.clear();
    error = text;
    return false;
}

bool TextFits(const std::string& s) { return s.size() <= kMaxText; }

ReplayStatus Bad(std::string& error, const char* text) {
    error = text;
    return ReplayStatus::BadData;
}

}  // namespace

const char* StatusText(ReplayStatus status) {
    // Without a default label, compilers can warn when a new status has no text; the return after
    // the switch serves values outside the enumeration.
    switch (status) {
        case ReplayStatus::Ok: return "";
        case ReplayStatus::NotFound: return "REPLAY FILE NOT FOUND";
        case ReplayStatus::FileError: return "COULD NOT READ REPLAY FILE";
        case ReplayStatus::BadData: return "REPLAY DATA INVALID";
        case ReplayStatus::BadVersion: return "REPLAY VERSION NOT SUPPORTED";
        case ReplayStatus::TooLarge: return "REPLAY FILE TOO LARGE";
    }
    return "";
}

// The order of the writes is the file format and must match Decode field for field. The version is
// written as given, and the only layout choice it makes is whether each identity carries a skin
// tone byte. Limits are checked as the frames are written, so a late frame can still refuse the
// whole replay.
bool Encode(const rink::Replay& replay, std::vector<std::uint8_t>& bytes, std::string& error, std::uint32_t version) {
    bytes.clear();
    error.clear();
    if (replay.frames.empty() || replay.frames.size() > kMaxFrames)
        return Refuse(bytes, error, "REPLAY FRAME COUNT OUT OF RANGE");
    if (replay.kind > 3 || replay.latestKind > 3) return Refuse(bytes, error, "REPLAY EVENT OUT OF RANGE");
    // A text the reader would refuse must not reach a file that then never
    // opens again.
    for (const std::string* s : {&replay.rinkType, &replay.homeId, &replay.awayId, &replay.homeLabel, &replay.awayLabel})
        if (!TextFits(*s)) return Refuse(bytes, error, "REPLAY TEXT TOO LONG");

    Writer w{bytes};
    bytes.insert(bytes.end(), kMagic, kMagic + 8);
    w.U32(version);
    w.U32(static_cast<std::uint32_t>(replay.frames.size()));
    w.U32(replay.captureTime);
    w.U8(replay.kind);
    w.U8(replay.latestKind);
    w.Text(replay.rinkType);
    w.Text(replay.homeId);
    w.Text(replay.awayId);
    w.Text(replay.homeLabel);
    w.Text(replay.awayLabel);
    for (const rink::ReplayFrame& f : replay.frames) {
        // An empty snapshot is refused here because Decode refuses a snapshot length of 0.
        if (f.snapshot.empty() || f.snapshot.size() > kMaxSnapshotBytes || f.markers.size() > kMaxMarkers)
            return Refuse(bytes, error, "REPLAY FRAME DATA OUT OF RANGE");
        w.U32(f.timeMs);
        w.U16(f.homeGoals);
        w.U16(f.awayGoals);
        w.U8(f.period);
        w.U16(f.clockTenths);
        for (const rink::ReplayIdentity& id : f.identities) {
            w.I32(id.playerId);
            w.U8(id.side);
            w.U8(id.slot);
            if (version > 3) w.U8(id.skinTone);
        }
        w.I32(f.homeGoalieId);
        w.I32(f.awayGoalieId);
        w.U32(static_cast<std::uint32_t>(f.snapshot.size()));
        bytes.insert(bytes.end(), f.snapshot.begin(), f.snapshot.end());
        w.U32(static_cast<std::uint32_t>(f.markers.size()));
        for (const rink::ReplayMarker& m : f.markers) {
            if (m.kind > 3) return Refuse(bytes, error, "REPLAY MARKER OUT OF RANGE");
            if (!TextFits(m.participantA) || !TextFits(m.participantB))
                return Refuse(bytes, error, "REPLAY TEXT TOO LONG");
            w.U8(m.kind);
            w.I32(m.reservedA);
            w.I32(m.reservedB);
            w.Text(m.participantA);
            w.Text(m.participantB);
        }
        // Stop growing as soon as the file can no longer be written.
        if (bytes.size() > kMaxFileBytes) return Refuse(bytes, error, "REPLAY FILE TOO LARGE");
    }
    return true;
}

namespace detail {

// Once ok is false, the read functions take nothing more and leave their target unchanged. Decode
// relies on this when it reads several fields in a row and tests ok once after them.
bool Reader::U8(std::uint8_t& out) {
    if (!ok || Left() < 1) return Fail();
    out = data[pos];
    pos += 1;
    return true;
}

bool Reader::U16(std::uint16_t& out) {
    if (!ok || Left() < 2) return Fail();
    // The low byte comes first: 0x34, 0x12 gives 0x1234.
    out = static_cast<std::uint16_t>(data[pos] | (data[pos + 1] << 8));
    pos += 2;
    return true;
}

bool Reader::U32(std::uint32_t& out) {
    if (!ok || Left() < 4) return Fail();
    std::uint32_t v = 0;
    // The cast comes before the shift because a plain byte is promoted to int, where a shift by 24
    // could reach the sign bit.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(data[pos + i]) << (8 * i);
    out = v;
    pos += 4;
    return true;
}

bool Reader::Bytes(std::vector<std::uint8_t>& out, std::uint64_t count) {
    // The count is compared with the bytes left, not added to pos, so a huge count cannot wrap
    // around and pass. The check also comes before assign allocates anything.
    if (!ok || Left() < count) return Fail();
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(pos);
    out.assign(first, first + static_cast<std::ptrdiff_t>(count));
    pos += count;
    return true;
}

bool Reader::String(std::string& out) {
    std::uint32_t length = 0;
    if (!U32(length)) return false;
    // The length comes from the file, so both limits are tested before it sizes the string.
    if (length > maxText || Left() < length) return Fail();
    const auto first = data.begin() + static_cast<std::ptrdiff_t>(pos);
    out.assign(first, first + length);
    pos += length;
    return true;
}

}  // namespace detail

// The result is usable only with ReplayStatus::Ok: out is reset at the start and filled along the
// way, so after a later failure it holds the part read so far.
ReplayStatus Decode(const std::vector<std::uint8_t>& bytes, rink::Replay& out, std::string& error) {
    out = rink::Replay{};
    error.clear();
    if (bytes.size() > kMaxFileBytes) {
        error = "REPLAY FILE TOO LARGE";
        return ReplayStatus::TooLarge;
    }
    // The eighth byte is not looked at: older writers left it undefined.
    if (bytes.size() < 8 || !std::equal(kMagic, kMagic + 7, bytes.begin())) return Bad(error, "REPLAY MAGIC INVALID");
    detail::Reader r(bytes);
    r.pos = 8;
    std::uint32_t version = 0;
    // The version is checked before anything else is read because the layout of the frames depends
    // on it. An unsupported one gets its own status, apart from damaged data.
    if (!r.U32(version)) return Bad(error, "REPLAY TRUNCATED");
    if (version < 2 || version > 4) {
        error = "REPLAY VERSION NOT SUPPORTED";
        return ReplayStatus::BadVersion;
    }
    // A version 4 identity is one byte longer, which makes the smallest frame 98 bytes instead of
    // 88. The 88 are 11 for time, goals, period and clock, 60 for ten identities, 8 for the goalie
    // ids, 5 for the length and one byte of snapshot, and 4 for the marker count.
    const bool withTone = version > 3;

    std::uint32_t frameCount = 0;
    // Held in locals until the range check has passed, so out does not receive an event kind above
    // 3.
    std::uint8_t kind = 0, latest = 0;
    // The results of these reads are ignored on purpose: the first failure stays in r.ok, tested
    // once after the last label.
    r.U32(frameCount);
    r.U32(out.captureTime);
    r.U8(kind);
    r.U8(latest);
    r.String(out.rinkType);
    r.String(out.homeId);
    r.String(out.awayId);
    r.String(out.homeLabel);
    r.String(out.awayLabel);
    if (!r.ok || frameCount < 1 || frameCount > kMaxFrames || kind > 3 || latest > 3)
        return Bad(error, "REPLAY HEADER INVALID");
    out.kind = kind;
    out.latestKind = latest;
    // Room for no more frames than the bytes left could hold.
    out.frames.reserve(std::min<std::uint64_t>(frameCount, r.Left() / kSmallestFrame[withTone ? 1 : 0]));

    for (std::uint32_t i = 0; i < frameCount; ++i) {
        rink::ReplayFrame& f = out.frames.emplace_back();
        r.U32(f.timeMs);
        r.U16(f.homeGoals);
        r.U16(f.awayGoals);
        r.U8(f.period);
        r.U16(f.clockTenths);
        if (!r.ok) return Bad(error, "REPLAY FRAME TRUNCATED");
        for (rink::ReplayIdentity& id : f.identities) {
            std::uint32_t player = 0;
            r.U32(player);
            id.playerId = static_cast<std::int32_t>(player);
            r.U8(id.side);
            r.U8(id.slot);
            if (withTone) r.U8(id.skinTone);
            else id.skinTone = 255;
        }
        if (!r.ok) return Bad(error, "REPLAY IDENTITY TRUNCATED");
        std::uint32_t homeGoalie = 0, awayGoalie = 0;
        r.U32(homeGoalie);
        r.U32(awayGoalie);
        if (!r.ok) return Bad(error, "REPLAY GOALIE TRUNCATED");
        f.homeGoalieId = static_cast<std::int32_t>(homeGoalie);
        f.awayGoalieId = static_cast<std::int32_t>(awayGoalie);
        std::uint32_t snapLength = 0;
        // The tests run from left to right, so a length of 0, one above the limit or one beyond
        // the end of the file is refused before any bytes are copied.
        if (!r.U32(snapLength) || snapLength == 0 || snapLength > kMaxSnapshotBytes || snapLength > r.Left() ||
            !r.Bytes(f.snapshot, snapLength))
            return Bad(error, "REPLAY SNAPSHOT INVALID");
        std::uint32_t markerCount = 0;
        if (!r.U32(markerCount) || markerCount > kMaxMarkers) return Bad(error, "REPLAY MARKERS INVALID");
        // 17 bytes is the smallest marker: one for the kind, eight for the two reserved numbers
        // and eight for two empty texts' lengths. A claimed count of 1000 with 170 bytes left
        // reserves room for 10, and the loop then fails at the first marker that is cut short.
        f.markers.reserve(std::min<std::uint64_t>(markerCount, r.Left() / 17));
        for (std::uint32_t m = 0; m < markerCount; ++m) {
            rink::ReplayMarker& marker = f.markers.emplace_back();
            if (!r.U8(marker.kind) || marker.kind > 3) return Bad(error, "REPLAY MARKER INVALID");
            std::uint32_t a = 0, b = 0;
            r.U32(a);
            r.U32(b);
            marker.reservedA = static_cast<std::int32_t>(a);
            marker.reservedB = static_cast<std::int32_t>(b);
            r.String(marker.participantA);
            r.String(marker.participantB);
            if (!r.ok) return Bad(error, "REPLAY MARKER PARTICIPANTS INVALID");
        }
    }
    // The last marker must end exactly at the end of the file, so a file with bytes appended is
    // refused even when all its frames were read.
    if (!r.ok || r.pos != bytes.size()) return Bad(error, "REPLAY TRAILING OR TRUNCATED DATA");
    return ReplayStatus::Ok;
}

ReplayStatus Save(const rink::Replay& replay, const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    // The whole file is built in memory before the disk is touched, so a replay that Encode
    // refuses leaves an existing file at that path as it was.
    if (!Encode(replay, bytes, error, kCurrentVersion)) return ReplayStatus::BadData;
    const std::string target = PrepareWritablePath(path);
    // Set inside the callback and read after it: a null here with installed false means that the
    // writing itself went well.
    const char* failure = nullptr;
    const bool installed = norvik::ReplaceFileThroughTemp(target, [&](const std::string& temp, std::string* why) {
        std::FILE* f = std::fopen(temp.c_str(), "wb");
        if (f == nullptr) {
            failure = "COULD NOT OPEN REPLAY FOR WRITING";
            return false;
        }
        // Buffered data may fail to reach the disk only at the flush or the close, so all three
        // results count. The calls stand to the left of && ok so that they run even after a short
        // write; otherwise the file would stay open.
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        ok = std::fflush(f) == 0 && ok;
        ok = std::fclose(f) == 0 && ok;
        if (!ok) {
            failure = "COULD NOT WRITE REPLAY";
            if (why != nullptr) *why = "short write";
        }
        return ok;
    });
    if (!installed) {
        // The fill succeeded, so it was the flush or the rename.
        error = failure != nullptr ? failure : "COULD NOT INSTALL REPLAY FILE";
        return ReplayStatus::FileError;
    }
    error.clear();
    return ReplayStatus::Ok;
}

ReplayStatus Load(const std::string& path, rink::Replay& out, std::string& error) {
    out = rink::Replay{};
    const std::string file = ReadablePath(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = StatusText(ReplayStatus::NotFound);
        return ReplayStatus::NotFound;
    }
    // A folder of that name opens on some systems but is no replay.
    std::error_code ec;
    // The overload with an error code does not throw; on an error it gives false, which ends in
    // the same branch as a folder.
    const bool regular = std::filesystem::is_regular_file(file, ec);
    in.seekg(0, std::ios::end);
    // -1 stands for both kinds of failure: not a regular file, or a position that tellg could not
    // give, which it also reports as -1.
    const std::streamoff size = regular ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        error = StatusText(ReplayStatus::FileError);
        return ReplayStatus::FileError;
    }
    // Refused before a byte of it is read into memory.
    if (static_cast<std::uint64_t>(size) > kMaxFileBytes) {
        error = StatusText(ReplayStatus::TooLarge);
        return ReplayStatus::TooLarge;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0, std::ios::beg);
    // An empty file skips the read and goes on to Decode, which refuses it for its missing magic.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = StatusText(ReplayStatus::FileError);
        return ReplayStatus::FileError;
    }
    return Decode(bytes, out, error);
}

}  // namespace replay
