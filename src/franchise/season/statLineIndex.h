// Where a season table keeps each line, by (number, club, name), so a game
// folds into a table of a thousand lines without walking it per stat line.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "league/generatorHash.h"

namespace season {

// A cache beside one list of season lines. The list stays the truth: every
// position the cache gives is checked against the line there, lines added to
// the end by others are taken in, a shorter list starts the cache afresh and
// a triple the cache lacks is looked for by walking the list before a line
// is added. So the list may be read, appended to, edited or cut between
// games; the first line with a triple is the one found, as a walk would.
// (Only an edit that gives an earlier line the triple of a later one, that
// is a duplicate, leaves the later line found until the cache starts anew.)
// Where a caller last found one triple's line, with the cache's generation
// at the time.
struct StatLineHint {
    size_t at = SIZE_MAX;
    uint64_t generation = 0;
};

template <typename Line>
class StatLineIndex {
public:
    // FindOrAppend that first tries the place the caller found the same
    // triple at last time: taken while the cache has not started afresh since
    // and the line there still holds the triple, so a caller who folds the
    // same players game after game finds their lines without a look-up.
    // `hint` is brought up to date.
    size_t FindOrAppend(std::vector<Line>& lines, int32_t number, const std::string& club, const std::string& name,
                        StatLineHint& hint) {
        Refresh(lines);
        if (hint.generation == generation_ && hint.at < lines.size() && Holds(lines[hint.at], number, club, name))
            return hint.at;
        const size_t at = FindOrAppend(lines, number, club, name);
        hint = StatLineHint{at, generation_};
        return at;
    }

    // Index of the first line with the triple, appending a new line holding
    // just the triple when there is none.
    size_t FindOrAppend(std::vector<Line>& lines, int32_t number, const std::string& club, const std::string& name) {
        Refresh(lines);
        const uint64_t key = Key(number, club, name);
        const auto it = at_.find(key);
        if (it != at_.end() && it->second < lines.size() && Holds(lines[it->second], number, club, name))
            return it->second;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!Holds(lines[i], number, club, name)) continue;
            at_[key] = i;
            return i;
        }
        Line line;
        line.number = number;
        line.club = club;
        line.name = name;
        lines.push_back(std::move(line));
        const size_t added = lines.size() - 1;
        // An entry kept by another triple whose key is the same stays theirs.
        const bool heldByAnother = it != at_.end() && it->second < added && KeyOf(lines[it->second]) == key;
        if (!heldByAnother) at_[key] = added;
        indexed_ = lines.size();
        return added;
    }

private:
    static bool Holds(const Line& l, int32_t number, const std::string& club, const std::string& name) {
        return l.number == number && l.club == club && l.name == name;
    }

    static uint64_t Key(int32_t number, const std::string& club, const std::string& name) {
        uint64_t h = gen::Fnv1a64(club);
        const uint32_t n = static_cast<uint32_t>(number);
        for (int shift = 0; shift < 32; shift += 8) {
            h ^= (n >> shift) & 0xFFu;
            h *= gen::kFnv64Prime;
        }
        for (char c : name) {
            h ^= static_cast<uint8_t>(c);
            h *= gen::kFnv64Prime;
        }
        return h;
    }

    static uint64_t KeyOf(const Line& l) { return Key(l.number, l.club, l.name); }

    void Refresh(const std::vector<Line>& lines) {
        if (lines.size() < indexed_) {
            at_.clear();
            indexed_ = 0;
            ++generation_;
        }
        for (; indexed_ < lines.size(); ++indexed_) {
            at_.emplace(KeyOf(lines[indexed_]), indexed_);
        }
    }

    std::unordered_map<uint64_t, size_t> at_;
    size_t indexed_ = 0;  // lines [0, indexed_) have been taken in
    uint64_t generation_ = 1;  // raised whenever the cache starts afresh
};

}  // namespace season
