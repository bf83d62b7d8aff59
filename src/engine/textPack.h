// A small lossless packer for long texts sent over the network (a league's
// save text runs to megabytes and packs several times over): LZ77 matches
// found through hash chains, every symbol range-coded with adaptive bit
// models. The decoder trusts nothing it is given.
//
// Layout:
//
//   offset 0   u32 text size   little-endian; the exact size of the text
//   offset 4   u32 check       FNV-1a (32-bit) of the text, little-endian
//   offset 8   range-coded symbols, until text size bytes are made
//
// Symbols, each behind a bit of its own model ("is a match", then "repeats
// the last distance"): a literal byte (an 8-bit tree chosen by the byte
// before it); a match (length, then a distance slot and its low bits); a
// repeat (length, at the last distance). Lengths run 2..273, distances
// 1..kTextPackWindow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace norvik {

inline constexpr std::size_t kTextPackHeaderBytes = 8;
// How far back a match may reach.
inline constexpr std::uint32_t kTextPackWindow = 1u << 20;

// Why a packed stream was refused. Any of them leaves the output empty.
enum class TextPackError {
    None,
    TooShort,      // fewer bytes than the header
    TooLarge,      // the declared size is above the caller's cap
    Truncated,     // the symbols end before the text is whole
    BadDistance,   // a match reaches before the text's start
    BadLength,     // a match runs past the declared size
    BadCheck,      // the text made is not the one that was packed
};

const char* TextPackErrorText(TextPackError error);

// The packed form of text; empty for a text of 4 GiB or more.
std::vector<std::uint8_t> PackText(std::string_view text);

// The size a packed stream declares; false when it holds no header.
bool PackedTextSize(const std::uint8_t* bytes, std::size_t size, std::uint32_t& textSize);

// Unpacks into out. The declared size is checked against maxText before
// anything is allocated, and the output grows only with what the symbols
// really make. On any error out is left empty.
TextPackError UnpackText(const std::uint8_t* bytes, std::size_t size, std::size_t maxText, std::string& out);

}  // namespace norvik
