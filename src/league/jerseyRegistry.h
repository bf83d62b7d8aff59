// Jersey colour schemes: the built-in base palette the sprites are drawn in,
// and the process-wide registry of every club's scheme that the match
// renderer, the jersey previews and the portraits recolour from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One colour, red, green, blue; lists of Rgb are packed three bytes a colour.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};
static_assert(sizeof(Rgb) == 3, "Rgb lists are packed three bytes per colour");

inline bool operator==(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// One colour replacement of a recolouring pass: pixels of `from` become `to`.
struct ColorSwap {
    Rgb from;
    Rgb to;
};
static_assert(sizeof(ColorSwap) == 6, "a swap is six bytes: from r, g, b, to r, g, b");

inline bool operator==(const ColorSwap& a, const ColorSwap& b) { return a.from == b.from && a.to == b.to; }

// A named jersey scheme: for a club scheme the name is the club id. Each list
// runs from light to dark.
struct TeamJerseyColors {
    std::string name;
    std::vector<Rgb> primary;    // main colour shades
    std::vector<Rgb> secondary;  // trim colour shades
};

// The built-in, immutable schemes: one, "base", the palette every skater
// sprite is drawn in. Built on first use.
const std::vector<TeamJerseyColors>& JerseyTable();

// The process-wide schemes, a copy of JerseyTable() on first use. Entries are
// only replaced or appended, never removed, so an index into it stays valid.
std::vector<TeamJerseyColors>& JerseyRegistry();

// The first registry scheme of that exact name, or null.
const TeamJerseyColors* FindJerseyScheme(const std::string& name);

// Puts each scheme into the registry: an entry of the same name has its two
// shade lists replaced, otherwise the scheme is appended, in list order.
void RegisterJerseySchemes(const std::vector<TeamJerseyColors>& schemes);

// "#RRGGBB" or "RRGGBB", either case; nothing for any other text.
std::optional<Rgb> ParseHexColor(const std::string& text);

// A club's scheme from its two colours: primary P, P x 0.71, P x 0.42 and
// secondary S, S x 0.65 (each channel scaled in single precision, truncated).
// Nothing when either colour does not parse.
std::optional<TeamJerseyColors> ClubJerseyScheme(const std::string& clubId, const std::string& primaryColor,
                                                 const std::string& secondaryColor);
