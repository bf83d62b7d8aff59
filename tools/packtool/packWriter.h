// Writes an asset pack. Layout (all integers little-endian, unaligned):
//
//   offset 0   "KARV"            magic, 4 bytes
//   offset 4   u32 version       always 1
//   offset 8   u32 entry count
//   offset 12  directory records, one after the other:
//                u16 name length (1..65535) | name bytes | u64 offset | u64 size
//   then       the entry bytes, in directory order
//
// Names are the normalised asset names the game looks up: forward slashes,
// no "./" and no "assets/" prefix, e.g. "gfx/icon.png".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packtool {

struct PackInput {
    std::string name;
    std::vector<uint8_t> bytes;
};

// The whole pack as bytes; entries keep the order given. Returns false (and
// says why in error) for an empty or over-long name.
bool BuildPack(const std::vector<PackInput>& entries, std::vector<uint8_t>& out, std::string& error);

// Every regular file under folder, named relative to it with '/' separators,
// sorted by name so the pack is the same on every run.
bool CollectFolder(const std::string& folder, std::vector<PackInput>& entries, std::string& error);

}  // namespace packtool
