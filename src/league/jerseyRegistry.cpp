// Jersey scheme tables and the registration of club schemes.
#include "league/jerseyRegistry.h"

#include <map>

const std::vector<TeamJerseyColors>& JerseyTable() {
    static const std::vector<TeamJerseyColors> table = {
        {"base", {{248, 0, 0}, {176, 0, 0}, {104, 0, 0}}, {{30, 30, 30}, {20, 20, 20}}},
    };
    return table;
}

std::vector<TeamJerseyColors>& JerseyRegistry() {
    static std::vector<TeamJerseyColors> registry = JerseyTable();
    return registry;
}

const TeamJerseyColors* FindJerseyScheme(const std::string& name) {
    for (const TeamJerseyColors& scheme : JerseyRegistry()) {
        if (scheme.name == name) return &scheme;
    }
    return nullptr;
}

void RegisterJerseySchemes(const std::vector<TeamJerseyColors>& schemes) {
    std::vector<TeamJerseyColors>& registry = JerseyRegistry();
    // Every load registers some nine hundred clubs; an index of the names
    // keeps that from being a linear scan per club. The first entry of a name
    // is the one that gets replaced, as a linear scan would find it.
    std::map<std::string, size_t, std::less<>> byName;
    for (size_t i = 0; i < registry.size(); ++i) byName.emplace(registry[i].name, i);
    for (const TeamJerseyColors& scheme : schemes) {
        const auto it = byName.find(scheme.name);
        if (it != byName.end()) {
            registry[it->second].primary = scheme.primary;
            registry[it->second].secondary = scheme.secondary;
        } else {
            byName.emplace(scheme.name, registry.size());
            registry.push_back(scheme);
        }
    }
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t Scaled(std::uint8_t channel, float factor) {
    // Truncation toward zero, in single precision, as the sprites were tuned.
    return static_cast<std::uint8_t>(static_cast<float>(channel) * factor);
}

Rgb Shade(const Rgb& c, float factor) { return Rgb{Scaled(c.r, factor), Scaled(c.g, factor), Scaled(c.b, factor)}; }

}  // namespace

std::optional<Rgb> ParseHexColor(const std::string& text) {
    const size_t start = (!text.empty() && text[0] == '#') ? 1 : 0;
    if (text.size() - start != 6) return std::nullopt;
    std::uint8_t channels[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(text[start + 2 * i]);
        const int lo = HexDigit(text[start + 2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

std::optional<TeamJerseyColors> ClubJerseyScheme(const std::string& clubId, const std::string& primaryColor,
                                                 const std::string& secondaryColor) {
    const std::optional<Rgb> p = ParseHexColor(primaryColor);
    const std::optional<Rgb> s = ParseHexColor(secondaryColor);
    if (!p || !s) return std::nullopt;
    return TeamJerseyColors{clubId, {*p, Shade(*p, 0.71f), Shade(*p, 0.42f)}, {*s, Shade(*s, 0.65f)}};
}
