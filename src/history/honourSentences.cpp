// The honour sentences: years joined, title case, trophies and cup honours,
// team titles, captaincy spells and the draft-class rank.
#include "history/honourSentences.h"

#include <algorithm>
#include <string_view>

#include "franchise/season/seasonCalendar.h"

// The last two digits are tested before the last one, because 11, 12 and 13 take "th" whatever the
// hundreds: 112 gives 12 and so "112th", while 122 gives 22, then 2, and so "122nd".
std::string Ordinal(int32_t n) {
    const int32_t hundreds = n % 100;
    const int32_t last = n % 10;
    const char* suffix = "th";
    if (hundreds != 11 && hundreds != 12 && hundreds != 13) {
        if (last == 1) suffix = "st";
        else if (last == 2) suffix = "nd";
        else if (last == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

// Chooses the article by how the word is spoken, from its leading run of digits or letters. The
// tests go from special to general: digits, codes in capitals, the two sounds of U, then the plain
// vowel letters.
const char* IndefiniteArticle(const std::string& word) {
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto vowel = [](char c) { return std::string("aeiouAEIOU").find(c) != std::string::npos; };
    if (word.empty()) return "a";
    if (digit(word[0])) {
        // Said from the front: eight, eighty, eight hundred; eleven and
        // eighteen (and their thousands) where the first group has two digits.
        size_t digits = 0;
        while (digits < word.size() && digit(word[digits])) ++digits;
        // Digits are read in groups of three, so a remainder of 2 means that the first group has
        // two digits. "18000" has five digits and takes "an"; "118" has three and "1100" four, so
        // both take "a". The remainder test also guarantees that word[1] exists.
        const bool elevenOrEighteen = digits % 3 == 2 && word[0] == '1' && (word[1] == '1' || word[1] == '8');
        return word[0] == '8' || elevenOrEighteen ? "an" : "a";
    }
    size_t letters = 0;
    bool allUpper = true;
    while (letters < word.size() && (upper(word[letters]) || lower(word[letters]))) {
        allUpper = allUpper && upper(word[letters]);
        ++letters;
    }
    // A code of capitals is said letter by letter.
    if (allUpper && letters >= 2) return std::string("AEFHILMNORSX").find(word[0]) != std::string::npos ? "an" : "a";
    const char first = static_cast<char>(lower(word[0]) ? word[0] - 'a' + 'A' : word[0]);
    // A long U needs a consonant second and then a vowel, or a K second: "utility" gives "a",
    // "upper" fails on its second P and gives "an". Runs of fewer than three letters count as a
    // short U, which also keeps word[2] in bounds.
    if (first == 'U') {
        // "Ugandan", "Ukrainian" and "utility" begin with a "you".
        const bool you = letters >= 3 ? !vowel(word[1]) && (vowel(word[2]) || word[1] == 'k' || word[1] == 'K')
                                      : false;
        return you ? "a" : "an";
    }
    return first == 'A' || first == 'E' || first == 'I' || first == 'O' ? "an" : "a";
}

namespace honours {

namespace {

// Keeps the years in the order they are first seen and does not sort them, so a sentence lists its
// years in the order of the caller's lines.
void AddYearOnce(std::vector<int32_t>& years, int32_t year) {
    if (std::find(years.begin(), years.end(), year) == years.end()) years.push_back(year);
}

// The word must bring its own leading space: 1 with " other award" gives "1 other award", 3 gives
// "3 other awards".
std::string Plural(uint64_t count, const char* word) {
    return std::to_string(count) + word + (count == 1 ? "" : "s");
}

// A cap of 0 means no limit.
bool CapReached(uint64_t cap, size_t made) { return cap != 0 && made >= cap; }

bool StartsWithVowel(const std::string& text) {
    if (text.empty()) return false;
    switch (text[0]) {
        case 'A': case 'E': case 'I': case 'O': case 'U':
        case 'a': case 'e': case 'i': case 'o': case 'u': return true;
        default: return false;
    }
}

}  // namespace

// No comma stands before the "and": three phrases give "a, b and c", two give "a and b", one
// stands alone, and an empty list gives an empty string.
std::string JoinPhrases(const std::vector<std::string>& phrases) {
    std::string out;
    for (size_t i = 0; i < phrases.size(); ++i) {
        if (i > 0) out += i + 1 == phrases.size() ? " and " : ", ";
        out += phrases[i];
    }
    return out;
}

std::string JoinYears(const std::vector<int32_t>& years) {
    std::vector<std::string> texts;
    texts.reserve(years.size());
    for (int32_t y : years) texts.push_back(std::to_string(y));
    return JoinPhrases(texts);
}

namespace {

// The initialisms of the award names: said letter by letter, written in capitals.
constexpr std::string_view kInitialisms[] = {"MVP", "PPG", "PPP", "SHG", "SHP", "TOI"};
// The short words a title keeps in lower case after its first word.
constexpr std::string_view kMinorWords[] = {"a", "an", "and", "at", "by", "for", "in", "of", "on", "or", "the", "to"};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only the word is folded, so the entry compared with it must already be in the case that fold
// produces.
bool SameLetters(std::string_view word, std::string_view lowerOrUpper, char (*fold)(char)) {
    if (word.size() != lowerOrUpper.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (fold(word[i]) != lowerOrUpper[i]) return false;
    return true;
}

template <size_t N>
bool Listed(std::string_view word, const std::string_view (&list)[N], char (*fold)(char)) {
    for (std::string_view entry : list)
        if (SameLetters(word, entry, fold)) return true;
    return false;
}

}  // namespace

// Recases each run of letters in place and leaves every other character alone. "BEST OF THE MVP
// RACE" becomes "Best of the MVP Race". The length of the text never changes, which keeps the view
// into it valid while its letters are rewritten.
std::string TitleCase(const std::string& text) {
    std::string out = text;
    bool firstWord = true;
    for (size_t i = 0; i < out.size();) {
        if (!IsLetter(out[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < out.size() && IsLetter(out[end])) ++end;
        const std::string_view word(out.data() + i, end - i);
        // A whole word between blanks (or the text's ends), not a piece of
        // "PLAYERS'" or "3RD".
        const bool whole = (i == 0 || out[i - 1] == ' ') && (end == out.size() || out[end] == ' ');
        // Initialisms are tested before the first-word rule, so a leading "mvp" still becomes
        // "MVP", whereas a leading "the" becomes "The".
        if (whole && Listed(word, kInitialisms, Upper)) {
            for (size_t k = i; k < end; ++k) out[k] = Upper(out[k]);
        } else if (whole && !firstWord && Listed(word, kMinorWords, Lower)) {
            for (size_t k = i; k < end; ++k) out[k] = Lower(out[k]);
        } else {
            for (size_t k = i; k < end; ++k) out[k] = k == i ? Upper(out[k]) : Lower(out[k]);
        }
        firstWord = false;
        i = end;
    }
    return out;
}

// Builds the award sentences first, then the International Cup ones, each in order of first
// appearance. A cap other than 0 limits these sentences together, and one closing sentence
// counting the rest may follow, so the result can hold cap + 1 entries.
std::vector<std::string> BuildHonourSentences(const std::vector<HonourLine>& lines, uint64_t cap) {
    // One sentence's worth of awards. A tied win and an outright win of the same award form
    // separate groups, since their sentences open differently.
    struct Group {
        std::string awardName;
        std::string league;
        bool tied = false;
        std::vector<int32_t> years;
    };
    struct CupSentence {
        std::string text;
        bool headline = false;  // a medal or the best player; a squad selection is not
    };
    std::vector<Group> groups;
    std::vector<CupSentence> cups;
    std::vector<int32_t> bestPlayerYears;
    // Index of the best-player entry in cups; SIZE_MAX means that there is none yet.
    size_t bestPlayerAt = SIZE_MAX;
    for (const HonourLine& line : lines) {
        if (line.season < 1) continue;
        const std::string season = std::to_string(line.season);
        if (line.kind == kHonourAward) {
            if (line.awardName.empty()) continue;
            auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
                return g.awardName == line.awardName && g.league == line.league && g.tied == line.tied;
            });
            if (group != groups.end()) {
                AddYearOnce(group->years, line.season);
            } else {
                groups.push_back(Group{line.awardName, line.league, line.tied, {line.season}});
            }
        } else if (line.kind == kHonourCupSelection) {
            cups.push_back({"Selected by Team " + line.nation + " to play in the " + season + " International Cup.",
                            false});
        } else if (line.kind == kHonourCupBestPlayer) {
            // The first best-player line reserves its place with an empty text, because the
            // sentence names every such year and these are known only after the loop.
            if (bestPlayerAt == SIZE_MAX) {
                bestPlayerAt = cups.size();
                cups.push_back({std::string(), true});
            }
            AddYearOnce(bestPlayerYears, line.season);
        } else {
            // Every kind not tested above is written as a medal, so a new kind of honour needs its
            // own branch before this one.
            cups.push_back({"Won " + line.medal + " medal with Team " + line.nation + " at the " + season +
                                " International Cup.",
                            true});
        }
    }
    // This must come before the partition below, which can move the entry away from the stored
    // index.
    if (bestPlayerAt != SIZE_MAX)
        cups[bestPlayerAt].text = "Won Best Player of the International Cup in " + JoinYears(bestPlayerYears) + ".";

    std::vector<std::string> out;
    uint64_t extraAwards = 0;
    bool extraTied = false;
    for (const Group& g : groups) {
        if (CapReached(cap, out.size())) {
            // Counts groups, not years: an award won in three seasons adds 1 here.
            ++extraAwards;
            extraTied = extraTied || g.tied;
            continue;
        }
        std::string text = (g.tied ? "Tied for " : "Won ") + TitleCase(g.awardName);
        if (!g.league.empty()) text += " of the " + g.league;
        out.push_back(text + " in " + JoinYears(g.years) + ".");
    }
    // Under a cap, medals and best-player honours take the remaining places before squad
    // selections. The partition is stable, so each kind keeps its order; without a cap nothing is
    // dropped and the original order stays.
    if (cap != 0)
        std::stable_partition(cups.begin(), cups.end(), [](const CupSentence& c) { return c.headline; });
    uint64_t extraCups = 0;
    for (const CupSentence& c : cups) {
        if (CapReached(cap, out.size())) {
            ++extraCups;
            continue;
        }
        out.push_back(c.text);
    }
    // With two awards and one cup honour left over this gives "Won 2 other awards and 1 more
    // International Cup honour."; with three cup honours alone, "Plus 3 more International Cup
    // honours."
    if (extraAwards > 0 || extraCups > 0) {
        std::string closing;
        if (extraAwards > 0) closing = (extraTied ? "Won or tied for " : "Won ") + Plural(extraAwards, " other award");
        if (extraCups > 0)
            closing += (closing.empty() ? "Plus " : " and ") + Plural(extraCups, " more International Cup honour");
        out.push_back(closing + ".");
    }
    return out;
}

// Groups titles by club, league and kind, so a championship and a regular-season win with one club
// make two sentences. As above, the cap excludes the closing count: five groups under a cap of 2
// give two sentences and "Won 3 other titles."
std::vector<std::string> BuildRingSentences(const std::vector<RingLine>& lines, uint64_t cap) {
    struct Group {
        std::string club;
        std::string league;
        bool championship = false;
        std::vector<int32_t> years;
    };
    std::vector<Group> groups;
    for (const RingLine& line : lines) {
        if (line.club.empty() || line.season < 1) continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return g.club == line.club && g.league == line.league && g.championship == line.championship;
        });
        if (group != groups.end()) {
            AddYearOnce(group->years, line.season);
        } else {
            groups.push_back(Group{line.club, line.league, line.championship, {line.season}});
        }
    }
    std::vector<std::string> out;
    uint64_t extra = 0;
    for (const Group& g : groups) {
        if (CapReached(cap, out.size())) {
            ++extra;
            continue;
        }
        // The space belongs to the league name, so that a title without a league leaves no double
        // space.
        const std::string league = g.league.empty() ? std::string() : g.league + " ";
        if (g.championship) {
            out.push_back("Won the " + league + "championship in " + JoinYears(g.years) + " with " + g.club + ".");
        } else {
            out.push_back(std::string("Part of ") + (StartsWithVowel(g.club) ? "an" : "a") + " " + g.club +
                          " team that won the " + league + "regular season in " + JoinYears(g.years) + ".");
        }
    }
    if (extra > 0) out.push_back("Won " + Plural(extra, " other title") + ".");
    return out;
}

}  // namespace honours

// Folds the player's seasons as captain or alternate into spells, one line each. Only the latest
// spell can grow, so the records must come in ascending season order for neighbouring seasons to
// join.
std::vector<std::string> CaptaincyHonourLines(const std::vector<CaptaincyRecord>& records, uint64_t key,
                                              const std::vector<TeamInfo>& clubs) {
    // Key 0 stands for no player here; without this return it would match any leadership slot
    // holding 0.
    if (key == 0) return {};
    struct Run {
        std::string role;
        std::string clubId;
        int32_t firstSeason = 0;
        int32_t lastSeason = 0;
    };
    std::vector<Run> runs;
    for (const CaptaincyRecord& r : records) {
        const TeamLeadership& l = r.leadership;
        const char* role = nullptr;
        // The captaincy is tested first, so a player found in both places counts as captain.
        if (l.captain == key) {
            role = "CAPTAIN";
        } else if (std::find(std::begin(l.alternates), std::end(l.alternates), key) != std::end(l.alternates)) {
            role = "ALTERNATE CAPTAIN";
        }
        // Records where the player holds no role are passed over without ending a spell, so other
        // clubs' records may lie between his own.
        if (role == nullptr) continue;
        // The season test is done in 64 bits: a damaged record may hold the largest season.
        if (!runs.empty() && runs.back().role == role && runs.back().clubId == r.club &&
            static_cast<int64_t>(r.season) == static_cast<int64_t>(runs.back().lastSeason) + 1) {
            runs.back().lastSeason = r.season;
        } else {
            // A change of role or club, a gap or a repeated season starts a new spell: captain in
            // 2020 and 2021, then alternate in 2022, gives two lines.
            runs.push_back(Run{role, r.club, r.season, r.season});
        }
    }
    std::vector<std::string> out;
    out.reserve(runs.size());
    for (const Run& run : runs) {
        auto club = std::find_if(clubs.begin(), clubs.end(), [&](const TeamInfo& t) { return t.TeamID == run.clubId; });
        // A club absent from the list is shown by its stored id.
        const std::string& name = club != clubs.end() ? club->Name : run.clubId;
        std::string line = run.role + ", " + name + ", " + FormatSeasonYears(run.firstSeason);
        if (run.lastSeason != run.firstSeason) line += " TO " + FormatSeasonYears(run.lastSeason);
        out.push_back(std::move(line));
    }
    return out;
}

// Uses the player's record of the latest year, and the first of them if years tie. Records without
// a name are ignored, and a name that is not empty must match exactly.
std::string DraftRankHonourLine(const std::vector<DraftRankRecord>& records, uint64_t key, const std::string& name) {
    if (key == 0) return std::string();
    const DraftRankRecord* latest = nullptr;
    for (const DraftRankRecord& r : records) {
        if (r.playerKey != key || r.name.empty()) continue;
        if (!name.empty() && r.name != name) continue;
        if (latest == nullptr || r.year > latest->year) latest = &r;
    }
    // The rank is checked only after the latest record is chosen, so a latest record without a
    // positive rank gives an empty line even when an earlier year had one.
    if (latest == nullptr || latest->rank <= 0) return std::string();
    // The class is named for the year after the record's: 2024 gives "2025 draft class". The sum
    // is done in 64 bits so that the largest year cannot overflow.
    return "Ranked " + Ordinal(latest->rank) + " in the " + std::to_string(static_cast<int64_t>(latest->year) + 1) +
           " draft class";
}
