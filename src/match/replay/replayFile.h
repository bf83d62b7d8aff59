// The replay file: one rink::Replay as a little-endian binary file (".rpl"),
// its writer and reader and the file operations around them.
//
//   header
//   +---------+----------+-----------+----------+------+--------+--------------+
//   | magic 8 | ver u32  | frames u32| capture  | kind | latest | 5 texts      |
//   | QELRPLY | 4 (2..4) | 1..1800   | u32 Unix | u8   | u8     | rink, ids,   |
//   | + 1 byte|          |           | seconds  | 0..3 | 0..3   | labels       |
//   +---------+----------+-----------+----------+------+--------+--------------+
//   then frame count frame records, and nothing after the last one.
//
//   frame
//   +--------+-------+-------+--------+-------+---------------+------------+
//   | ms u32 | home  | away  | period | clock | 10 identities | 2 goalie   |
//   |        | u16   | u16   | u8     | u16   | (home 0..4,   | ids i32    |
//   |        |       |       |        |tenths |  away 0..4)   | home, away |
//   +--------+-------+-------+--------+-------+---------------+------------+
//   | snapshot len u32 1..2048 | snapshot bytes | markers u32 0..255 | markers |
//   +--------------------------+----------------+--------------------+---------+
//
//   identity  i32 player id, u8 side, u8 slot, u8 skin tone (version 4 only;
//             versions 2 and 3 have no tone byte and read as tone 255)
//   marker    u8 kind 0..3, i32 reserved A, i32 reserved B, text A, text B
//   text      u32 byte count (at most 4096), then the bytes, no terminator
//
// Signed values are stored as their 32-bit two's-complement bit pattern. The
// whole file is at most 16 MiB. A version 4 frame takes 97 bytes plus its
// snapshot plus, per marker, 17 bytes plus its texts; the header 42 bytes
// plus its texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/replay/replay.h"

namespace replay {

inline constexpr std::uint32_t kCurrentVersion = 4;
inline constexpr std::uint64_t kMaxFileBytes = 16777216;
inline constexpr std::uint32_t kMaxFrames = 1800;
inline constexpr std::uint64_t kMaxText = 4096;
inline constexpr std::uint32_t kMaxSnapshotBytes = 2048;
inline constexpr std::uint32_t kMaxMarkers = 255;

// What reading (or saving) a replay came to; the values are those shown to
// and stored for the browser.
enum class ReplayStatus : std::int32_t {
    Ok = 0,
    NotFound = 1,    // the file does not open
    FileError = 2,   // the file could not be read (or, saving, written)
    BadData = 3,     // the decoder refused the bytes
    BadVersion = 4,  // a version other than 2, 3 or 4
    TooLarge = 5,    // above 16 MiB
};

// Serialises the replay for the given format version (the program writes 4).
// False, with the output emptied and an upper-case error text, for 0 or more
// than 1800 frames, a kind above 3, a frame with an empty or too long
// snapshot or more than 255 markers, a marker kind above 3, a text longer
// than the reader takes, or a result above 16 MiB.
bool Encode(const rink::Replay& replay, std::vector<std::uint8_t>& bytes, std::string& error,
            std::uint32_t version = kCurrentVersion);

// Reads the bytes into out: Ok, BadData, BadVersion or TooLarge, with an
// upper-case error text. On failure out holds what was read so far and must
// not be used.
ReplayStatus Decode(const std::vector<std::uint8_t>& bytes, rink::Replay& out, std::string& error);

// Writes the replay (version 4) under the writable base through a temporary
// file: Ok, FileError (the older file is left as it was) or BadData (Encode
// refused the replay).
ReplayStatus Save(const rink::Replay& replay, const std::string& path, std::string& error);

// Reads and decodes a file (its copy under the writable base when that
// opens): any status.
ReplayStatus Load(const std::string& path, rink::Replay& out, std::string& error);

// The error text of a file-level status ("REPLAY FILE NOT FOUND", ...).
const char* StatusText(ReplayStatus status);

namespace detail {

// The decoder's cursor: every read checks the bytes left first, and the
// first failure sticks, so later reads fail without reading.
struct Reader {
    const std::vector<std::uint8_t>& data;
    std::uint64_t pos = 0;
    std::uint64_t maxText = kMaxText;
    bool ok = true;

    explicit Reader(const std::vector<std::uint8_t>& bytes) : data(bytes) {}

    std::uint64_t Left() const { return pos <= data.size() ? data.size() - pos : 0; }
    bool U8(std::uint8_t& out);
    bool U16(std::uint16_t& out);
    bool U32(std::uint32_t& out);
    // Copies count bytes into out (resized only once they are known to be there).
    bool Bytes(std::vector<std::uint8_t>& out, std::uint64_t count);
    // A u32 length then that many bytes; the length is consumed even when it
    // is refused (above maxText or the bytes left).
    bool String(std::string& out);

private:
    bool Fail() {
        ok = false;
        return false;
    }
};

}  // namespace detail

}  // namespace replay
