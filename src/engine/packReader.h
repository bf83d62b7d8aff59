// The directory of an asset pack ("assets.pak") and the name form every pack
// lookup uses. No SDL here, so the reader can be driven straight from bytes.
//
// Layout (all integers little-endian, unaligned):
//
//   offset 0    "KARV"              magic, 4 bytes
//   offset 4    u32 version         must be 1
//   offset 8    u32 entry count     0 is a valid, empty pack
//   offset 12   entry count directory records, one after the other:
//
//               +-----------+--------------+------------+----------+
//               | u16 len   | name (len B) | u64 offset | u64 size |
//               | 1..65535  | no NUL       | from start | in bytes |
//               +-----------+--------------+------------+----------+
//
// Entry bytes may lie anywhere in the file: an entry is sound when its offset
// is not past the end of the file and its size fits in the bytes from there.
// Overlaps and bytes outside every entry are allowed. Names are stored in the
// normalised form of AssetPath ('gfx/icon.png').
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>

namespace norvik {

// Normalises an asset path for a pack lookup: '\' becomes '/', every leading
// "./" goes, then one leading "assets/". './assets/gfx/a.png' -> 'gfx/a.png'.
std::string AssetPath(std::string_view path);

// Why a pack was refused. Any of them discards the whole pack.
enum class PackError {
    None,
    NotOpened,        // the file did not open
    TooShort,         // 11 bytes or fewer, or the size could not be taken
    BadHeader,        // the header could not be read or the magic is not "KARV"
    BadVersion,       // version other than 1
    TruncatedRecord,  // a directory record runs past the end of the file
    EmptyName,        // a record with name length 0
    EntryOutOfRange,  // offset past the end, or size beyond the bytes left
};

// A short English reason for a refusal, for tests and diagnostics.
const char* PackErrorText(PackError error);

struct PackReader {
    struct Entry {
        uint64_t offset = 0;  // the entry's first byte in the pack file
        uint64_t size = 0;    // its length in bytes
    };

    std::unordered_map<std::string, Entry> entries;
    std::istream* stream = nullptr;  // not owned; entries are read through it

    const Entry* Find(const std::string& name) const;
};

// Reads the directory of a pack of fileSize bytes from in (positioned at the
// start) into out.entries. All or nothing: on any refusal out.entries is
// emptied. When a name appears twice, the first record stands. Nothing is
// allocated from a length that has not been checked against the bytes left.
PackError ReadPackDirectory(std::istream& in, uint64_t fileSize, PackReader& out);

// Reads size bytes at offset of the pack stream into dest, after clearing the
// stream's error state; no position is assumed between calls. False when the
// stream fails.
bool ReadPackBytes(std::istream& stream, uint64_t offset, uint8_t* dest, uint64_t size);

}  // namespace norvik
