// Name, nation and age draws of generated players.
#include "league/playerNames.h"

#include "league/generatorHash.h"
#include "league/leagueRules.h"
#include "league/namepool.h"

namespace {

// Derives a player's name, nation and age by integer arithmetic alone, with no random state kept
// between calls. Names come from SynthPlayerNameInLeague, which hashes club id and slot into
// separate states for the nation, the given name and the surname. The unique variants call it
// again with rising salts until a name passes their test. SynthAge works apart from the names and
// picks an age band by league. Changing a constant or the order of the draws gives different
// players for the same inputs.
constexpr std::uint32_t kNameStateMul = 0x34FBA677u;
constexpr std::uint32_t kSaltMul1 = 0x9E3779B1u;
constexpr std::uint32_t kSaltMul2 = 0x9E37u;
constexpr std::uint32_t kSaltMul3 = 0x85EBCA77u;
// Inclusive: a search tries salts 0 to 64, so up to 65 candidates.
constexpr int kUniqueSaltLimit = 64;

// Two draws in 0..n-1 averaged: a value that favours the middle of the band.
class AgeDraw {
public:
    explicit AgeDraw(std::uint32_t seed) : x_(seed) {}
    std::uint32_t Next() {
        x_ = gen::Lcg(x_);
        return x_;
    }
    // n must not be zero. Halving rounds down, which tilts the result a little low: with n = 4 the
    // sixteen pairs give 0, 1, 2 and 3 in 3, 7, 5 and 1 cases.
    int Tri(std::uint32_t n) {
        const std::uint32_t a = (Next() >> 8) % n;
        const std::uint32_t b = (Next() >> 8) % n;
        return static_cast<int>((a + b) / 2);
    }

private:
    std::uint32_t x_;
};

// Most European players are established pros; one in four is a teenager.
int EuroAge(AgeDraw& draw) {
    // The mask looks at bits 24 and 25. Both are clear in one pattern of four, which leads to
    // 17..19; the other three lead to 20..34.
    const std::uint32_t r = draw.Next();
    if ((r & 0x03000000u) != 0) return 20 + draw.Tri(15);
    return 17 + draw.Tri(3);
}

}  // namespace

GeneratedName SynthPlayerNameInLeague(std::string_view clubId, std::string_view league,
                                      std::int32_t slot, std::uint32_t salt) {
    const std::uint32_t h = gen::Fnv1a32(clubId);
    const std::uint32_t k = h ^ (static_cast<std::uint32_t>(slot) + gen::kGolden32);
    // Fixed before the salt comes in, so a retry under another salt keeps the nation.
    const std::uint32_t nationSeed = k * gen::kFnv32Prime;

    std::uint32_t s1 = k * kNameStateMul + 1013904223u;
    std::uint32_t s2 = gen::Lcg(s1);
    std::uint32_t s3 = gen::Lcg(s2);
    // Salt 0 has to skip this block: even with nothing added, the extra Lcg step would change the
    // normal names. s1 moves as well, so a Canadian can switch between the French and the other
    // lists from one salt to the next.
    if (salt != 0) {
        s1 = gen::Lcg(s1 + salt * kSaltMul1);
        s2 = gen::Lcg(s2 + salt * kSaltMul2);
        s3 = gen::Lcg(s3 + salt * kSaltMul3);
    }

    GeneratedName out;
    out.nationality = namepool::PickNationality(clubId, league, nationSeed);
    const bool woman = IsWomenLeague(league);
    // Three in ten Canadians come from the French-speaking draw, for both
    // the given name and the surname.
    const bool french = out.nationality == Nationality::CAN && s1 % 10u <= 2u;
    const namepool::NameLists lists = namepool::ListsFor(out.nationality, french);
    const namepool::NameList given = woman ? lists.women : lists.men;
    out.first = given[static_cast<std::size_t>(namepool::DrawIndex(s2, static_cast<int>(given.size())))];
    out.last = lists.surnames[static_cast<std::size_t>(
        namepool::DrawIndex(s3, static_cast<int>(lists.surnames.size())))];
    return out;
}

GeneratedName SynthPlayerName(const std::string& clubId, std::int32_t slot, std::uint32_t salt) {
    return SynthPlayerNameInLeague(clubId, LeagueForTeam(clubId), slot, salt);
}

GeneratedName SynthUniquePlayerNameInLeague(std::string_view clubId, std::string_view league,
                                            std::int32_t slot, const std::set<std::string>& usedNames) {
    GeneratedName candidate;
    for (std::uint32_t salt = 0; salt <= kUniqueSaltLimit; ++salt) {
        candidate = SynthPlayerNameInLeague(clubId, league, slot, salt);
        // The set is only read here, so two calls with an unchanged set and the same slot return
        // the same name.
        if (candidate.first != candidate.last && usedNames.count(candidate.FullName()) == 0) {
            return candidate;
        }
    }
    return candidate;
}

GeneratedName SynthUniquePlayerName(const std::string& clubId, std::int32_t slot,
                                    const std::set<std::string>& usedNames) {
    return SynthUniquePlayerNameInLeague(clubId, LeagueForTeam(clubId), slot, usedNames);
}

GeneratedName ClaimUniquePlayerName(const std::string& clubId, std::int32_t slot,
                                    std::set<std::string>& usedNames) {
    const std::string league = LeagueForTeam(clubId);
    GeneratedName candidate;
    for (std::uint32_t salt = 0; salt <= kUniqueSaltLimit; ++salt) {
        candidate = SynthPlayerNameInLeague(clubId, league, slot, salt);
        // An insertion that takes place is exactly "not yet used".
        if (candidate.first != candidate.last && usedNames.insert(candidate.FullName()).second) return candidate;
    }
    // Reached when all 65 candidates failed. The insertion changes nothing if the last name was
    // already there, so the set may grow by none.
    usedNames.insert(candidate.FullName());
    return candidate;
}

// The first matching test decides, so the order of the tests is part of the result. A league that
// matches none of them gets 19..35.
int SynthAge(std::string_view league, std::uint32_t seed) {
    AgeDraw draw(seed);
    const LeagueRow& row = LeagueOf(league);
    if (row.Is(LeagueKind::Junior, true, 1)) return 15 + draw.Tri(4);
    // The women's college ages only for the table's own two tiers.
    if (row.College() && (!row.women || row.tier > 0)) return 18 + draw.Tri(7);
    if (row.Euro()) return EuroAge(draw);
    if (row.OutsideTheWorld()) return 19 + draw.Tri(16);
    if (row.Junior() && !row.women) return 16 + draw.Tri(6);
    if (row.Farm()) {
        // A farm club mixes young prospects with veterans.
        const std::uint32_t r = draw.Next();
        // About 40 in 100 are prospects of 20..23 and the rest veterans of 26..34; ages 24 and 25
        // do not occur in this branch.
        if ((r >> 16) % 100u < 40u) return 20 + draw.Tri(4);
        return 26 + draw.Tri(9);
    }
    return 19 + draw.Tri(17);
}
