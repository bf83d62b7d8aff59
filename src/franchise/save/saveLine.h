// The one line writer and the one line reader of the save texts, and the walk
// over a club's six player lists in save order.
//
// A record kind describes its fields once, as a function template that is
// called with either of the two (Record is the record, const when writing):
//
//     template <class Line, class Record>
//     void DescribeLoan(Line& line, Record& loan) {
//         line.Key(loan.playerKey).Club(loan.owner, kRequired).Club(loan.borrower, kRequired)
//             .Int(loan.seasonYear).Int(loan.day);
//     }
//
// SaveLineWriter appends the fields in that order, joined by the line's
// separator. SaveLineReader takes the fields of a value in the same order and
// checks each one against its rule: the number rule and range, whether a text
// may be empty. The first bad field fails the line and every later call does
// nothing; End() also fails a line with fields left over or missing, so a
// record is read whole or not at all. A reader reads into a scratch record
// and keeps it only when End() is true; every field is written only when it
// passed. Fields after Optional() may be missing together (the shorter form of
// older saves); a lenient field (IntOr, FlagOr) then takes its fallback.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/strictNumber.h"
#include "franchise/franchiseRoster.h"
#include "franchise/save/saveKeys.h"
#include "franchise/save/saveText.h"
#include "league/nationality.h"
#include "league/player.h"

// Whether a text or club field may be empty.
enum class Need : uint8_t { Any, NonEmpty };
inline constexpr Need kRequired = Need::NonEmpty;

inline constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
inline constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// The strict 32-bit rule of norvik::ParseStrictInt32, with the common case
// inline: an optional '-' and at most nine digits cannot overflow, so they
// need no range checks. Longer fields take the full parser.
inline bool SaveFieldInt32(std::string_view text, int32_t& value) {
    const bool negative = !text.empty() && text.front() == '-';
    const size_t digits = text.size() - (negative ? 1 : 0);
    if (digits == 0 || digits > 9) return norvik::ParseStrictInt32(text, value);
    int32_t v = 0;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = negative ? -v : v;
    return true;
}

// A time is saved as the whole number at or below it plus one half (the
// nearest, halves up, so a whole time stays itself), kept within what the
// reader's 32-bit fields take (a larger value would make the reader drop the
// player's whole line).
int64_t SavedTime(float value);

class SaveLineWriter {
public:
    static constexpr bool kReads = false;

    // Appends key "=" and leaves the line open for its fields.
    SaveLineWriter(std::string& out, std::string_view key, char separator) : out_(out), separator_(separator) {
        out_ += key;
        out_ += '=';
    }
    // Appends a head that already holds the first field (for example
    // "proster=MS"); the next field follows a separator.
    static SaveLineWriter After(std::string& out, std::string_view head, char separator) {
        SaveLineWriter line(out, separator);
        line.out_ += head;
        line.first_ = false;
        return line;
    }
    // Fields only, the first one right where out ends (a value's body, or
    // after a head that ends with its "=").
    static SaveLineWriter Bare(std::string& out, char separator) { return SaveLineWriter(out, separator); }
    // Ends the line with a line feed.
    void End() { out_ += '\n'; }

    SaveLineWriter& Int(int64_t value, int64_t = kIntMin, int64_t = kIntMax) {
        Next();
        AppendSaveInt(out_, value);
        return *this;
    }
    SaveLineWriter& Int64(int64_t value) { return Int(value); }
    SaveLineWriter& IntOr(int64_t value, int64_t) { return Int(value); }
    SaveLineWriter& Digits(int64_t value, uint64_t, uint64_t) { return Int(value); }
    SaveLineWriter& Key(uint64_t value, Need = Need::Any) {
        Next();
        AppendSaveUint(out_, value);
        return *this;
    }
    SaveLineWriter& KeyOrEmpty(uint64_t value) {
        Next();
        if (value != 0) AppendSaveUint(out_, value);
        return *this;
    }
    SaveLineWriter& Flag(bool value) { return Plain(value ? "1" : "0"); }
    SaveLineWriter& FlagOr(bool value, bool) { return Flag(value); }
    SaveLineWriter& ExactFlag(bool value) { return Flag(value); }
    SaveLineWriter& OneOrZero(int32_t value) { return Int(value); }
    template <class E>
    SaveLineWriter& Enum(E value, int64_t, int64_t) {
        return Int(static_cast<int64_t>(value));
    }
    SaveLineWriter& Text(std::string_view text, Need = Need::Any) {
        Next();
        AppendEscapedSaveField(out_, text);
        return *this;
    }
    SaveLineWriter& Club(std::string_view club, Need = Need::Any) { return Text(club); }
    SaveLineWriter& Plain(std::string_view text, size_t = 0, size_t = std::string_view::npos) {
        Next();
        out_ += text;
        return *this;
    }
    // One of two words for a flag ("G" for a goalie, "F" for a skater).
    SaveLineWriter& Choice(bool value, std::string_view ifTrue, std::string_view ifFalse) {
        return Plain(value ? ifTrue : ifFalse);
    }
    // Only "L" or "R": a stray byte here (a comma, a line feed) would break the line.
    SaveLineWriter& Hand(char hand) { return Plain(hand == 'R' ? "R" : "L"); }
    SaveLineWriter& Code(Archetype archetype) { return Plain(ArchetypeCode(archetype)); }
    SaveLineWriter& Code(Nationality nationality) { return Plain(NationalityCode(nationality)); }
    SaveLineWriter& Time(float seconds) { return Int(SavedTime(seconds)); }
    // The ints joined by the list separator; an empty list is an empty field.
    SaveLineWriter& IntList(const std::vector<int32_t>& values, char listSeparator) {
        Next();
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out_ += listSeparator;
            AppendSaveInt(out_, values[i]);
        }
        return *this;
    }
    template <class R>
    SaveLineWriter& Ratings(const R& ratings) {
        for (int i = 0; i < R::kCount; ++i) Int(ratings[i]);
        return *this;
    }
    // A field whose content the reader does not look at; written empty.
    SaveLineWriter& Skip() { return Plain(""); }
    SaveLineWriter& Optional() { return *this; }
    SaveLineWriter& Rest() { return *this; }

private:
    SaveLineWriter(std::string& out, char separator) : out_(out), separator_(separator) {}
    void Next() {
        if (!first_) out_ += separator_;
        first_ = false;
    }

    std::string& out_;
    char separator_;
    bool first_ = true;
};

class SaveLineReader {
public:
    static constexpr bool kReads = true;

    // The fields of a value cut at the separator (k separators, k + 1 fields).
    SaveLineReader(std::string_view value, char separator) : text_(value), separator_(separator) {}
    // The whole value as the one field of a single-value key.
    static SaveLineReader Whole(std::string_view value) {
        SaveLineReader line(value, '\0');
        line.whole_ = true;
        return line;
    }

    // True when every field passed and none is left over (or Rest() allowed it).
    bool End() const { return !failed_ && (pos_ == std::string_view::npos || rest_); }
    bool Failed() const { return failed_; }
    // Whether a field is left to take.
    bool More() const { return !failed_ && !ended_ && pos_ != std::string_view::npos; }

    SaveLineReader& Int(int32_t& value, int64_t lo = kIntMin, int64_t hi = kIntMax) {
        std::string_view f;
        int32_t v = 0;
        if (Take(f) && Check(SaveFieldInt32(f, v) && v >= lo && v <= hi)) value = v;
        return *this;
    }
    // A money amount: a strict 64-bit int, -(2^63 - 1) at the least.
    SaveLineReader& Int64(int64_t& value) {
        std::string_view f;
        if (Take(f)) Check(SeasonParseInt64(f, value));
        return *this;
    }
    // A strict int, or the fallback when it does not parse or the line ended.
    SaveLineReader& IntOr(int32_t& value, int32_t fallback) {
        std::string_view f;
        if (!Take(f)) {
            if (!failed_) value = fallback;
            return *this;
        }
        if (!SaveFieldInt32(f, value)) value = fallback;
        return *this;
    }
    // Digits only (no sign) within lo..hi.
    template <class T>
    SaveLineReader& Digits(T& value, uint64_t lo, uint64_t hi) {
        std::string_view f;
        uint64_t v = 0;
        if (Take(f) && Check(norvik::ParseStrictDigits(f, hi, v) && v >= lo)) value = static_cast<T>(v);
        return *this;
    }
    // A player key: digits only within 64 bits; kRequired refuses 0.
    SaveLineReader& Key(uint64_t& value, Need need = Need::Any) {
        std::string_view f;
        uint64_t v = 0;
        if (Take(f) && Check(norvik::ParseStrictUint64(f, v) && (need == Need::Any || v != 0))) value = v;
        return *this;
    }
    // As Key, with an empty field meaning 0 (an empty place).
    SaveLineReader& KeyOrEmpty(uint64_t& value) {
        std::string_view f;
        uint64_t v = 0;
        if (Take(f) && Check(f.empty() || norvik::ParseStrictUint64(f, v))) value = v;
        return *this;
    }
    // A strict int; any value but 0 is true.
    SaveLineReader& Flag(bool& value) {
        std::string_view f;
        int32_t v = 0;
        if (Take(f) && Check(SaveFieldInt32(f, v))) value = v != 0;
        return *this;
    }
    // As Flag, but a bad field gives the fallback instead of failing the line.
    SaveLineReader& FlagOr(bool& value, bool fallback) {
        std::string_view f;
        if (!Take(f)) {
            if (!failed_) value = fallback;
            return *this;
        }
        int32_t v = 0;
        value = SaveFieldInt32(f, v) ? v != 0 : fallback;
        return *this;
    }
    // True exactly for "1"; never fails.
    SaveLineReader& ExactFlag(bool& value) {
        std::string_view f;
        if (Take(f)) value = f == "1";
        return *this;
    }
    // A strict int read as 1 when it is 1 and as 0 otherwise.
    SaveLineReader& OneOrZero(int32_t& value) {
        std::string_view f;
        int32_t v = 0;
        if (Take(f) && Check(SaveFieldInt32(f, v))) value = v == 1 ? 1 : 0;
        return *this;
    }
    template <class E>
    SaveLineReader& Enum(E& value, int64_t lo, int64_t hi) {
        int32_t v = 0;
        Int(v, lo, hi);
        if (!failed_ && !ended_) value = static_cast<E>(v);
        return *this;
    }
    // An escaped text, unescaped.
    SaveLineReader& Text(std::string& value, Need need = Need::Any) {
        std::string_view f;
        if (!Take(f)) return *this;
        std::string text = UnescapeSaveField(f);
        if (Check(need == Need::Any || !text.empty())) value = std::move(text);
        return *this;
    }
    // An escaped club id, unescaped and brought to its current id.
    SaveLineReader& Club(std::string& value, Need need = Need::Any) {
        std::string_view f;
        if (!Take(f)) return *this;
        std::string club = f.find('%') == std::string_view::npos ? MigratedTeamId(f) : MigratedTeamId(UnescapeSaveField(f));
        if (Check(need == Need::Any || !club.empty())) value = std::move(club);
        return *this;
    }
    // A text written as it is, of minLength..maxLength bytes.
    SaveLineReader& Plain(std::string& value, size_t minLength = 0, size_t maxLength = std::string_view::npos) {
        std::string_view f;
        if (Take(f) && Check(f.size() >= minLength && f.size() <= maxLength)) value = std::string(f);
        return *this;
    }
    // The field as it stands, unchecked.
    SaveLineReader& View(std::string_view& value) {
        std::string_view f;
        if (Take(f)) value = f;
        return *this;
    }
    // Exactly one of the two words; the flag is whether it is the first.
    SaveLineReader& Choice(bool& value, std::string_view ifTrue, std::string_view ifFalse) {
        std::string_view f;
        if (Take(f) && Check(f == ifTrue || f == ifFalse)) value = f == ifTrue;
        return *this;
    }
    // The first byte; an empty field gives 'L'.
    SaveLineReader& Hand(char& hand) {
        std::string_view f;
        if (Take(f)) hand = f.empty() ? 'L' : f.front();
        return *this;
    }
    // Codes never fail: an unknown one reads as the table's default.
    SaveLineReader& Code(Archetype& archetype) {
        std::string_view f;
        if (Take(f)) archetype = ArchetypeFromCode(f);
        return *this;
    }
    SaveLineReader& Code(Nationality& nationality) {
        std::string_view f;
        if (Take(f)) nationality = NationalityFromCode(f);
        return *this;
    }
    // A time saved as a whole number.
    SaveLineReader& Time(float& seconds) {
        std::string_view f;
        int32_t v = 0;
        if (Take(f) && Check(SaveFieldInt32(f, v))) seconds = static_cast<float>(v);
        return *this;
    }
    // Strict ints joined by the list separator; an empty field is an empty list.
    SaveLineReader& IntList(std::vector<int32_t>& values, char listSeparator);
    template <class R>
    SaveLineReader& Ratings(R& ratings) {
        for (int i = 0; i < R::kCount; ++i) {
            int32_t v = 0;
            Int(v);
            if (failed_ || ended_) break;
            ratings[i] = v;
        }
        return *this;
    }
    SaveLineReader& Skip() {
        std::string_view f;
        Take(f);
        return *this;
    }
    // The line may end here; the fields after it are then all missing.
    SaveLineReader& Optional() {
        if (pos_ == std::string_view::npos) ended_ = true;
        return *this;
    }
    // Fields after this point are ignored.
    SaveLineReader& Rest() {
        rest_ = true;
        return *this;
    }

private:
    // The next field; false (and the line failed) when there is none. After
    // Optional() at the end of the line, false without failing.
    bool Take(std::string_view& field) {
        if (failed_ || ended_) return false;
        if (pos_ == std::string_view::npos) return Check(false);
        // Fields are a few bytes long: a plain walk beats a call to memchr for each.
        size_t at = std::string_view::npos;
        if (!whole_) {
            for (size_t i = pos_; i < text_.size(); ++i) {
                if (text_[i] == separator_) {
                    at = i;
                    break;
                }
            }
        }
        if (at == std::string_view::npos) {
            field = text_.substr(pos_);
            pos_ = std::string_view::npos;
        } else {
            field = text_.substr(pos_, at - pos_);
            pos_ = at + 1;
        }
        return true;
    }
    bool Check(bool ok) {
        if (!ok) failed_ = true;
        return ok;
    }

    std::string_view text_;
    char separator_;
    size_t pos_ = 0;
    bool whole_ = false;
    bool failed_ = false;
    bool ended_ = false;
    bool rest_ = false;
};

// Reads a value through a description into a scratch record and keeps it
// in out only when the whole line passed.
template <class Record, class Describe>
bool ReadLine(std::string_view value, char separator, Record& out, Describe describe) {
    SaveLineReader line(value, separator);
    Record scratch{};
    describe(line, scratch);
    if (!line.End()) return false;
    out = std::move(scratch);
    return true;
}

// The same for a record that joins a list: it is read straight into a new
// last element, which is dropped again when the line fails. True when kept.
template <class List, class Describe>
bool AppendReadLine(std::string_view value, char separator, List& list, Describe describe) {
    SaveLineReader line(value, separator);
    describe(line, list.emplace_back());
    if (line.End()) return true;
    list.pop_back();
    return false;
}

// Writes key "=", the described fields and a line feed.
template <class Record, class Describe>
void WriteLine(std::string& out, std::string_view key, char separator, const Record& record, Describe describe) {
    SaveLineWriter line(out, key, separator);
    describe(line, record);
    line.End();
}

// The single-value keys of the file readers, one rule each: the whole value
// is the one field, read into a member of the record that the reading fills
// (reading.Record()). A value that fails its rule leaves the member as it was.
template <auto Member, int64_t Lo = kIntMin, int64_t Hi = kIntMax, class Reading>
void ReadIntValue(Reading& r, std::string_view, std::string_view value) {
    SaveLineReader::Whole(value).Int(r.Record().*Member, Lo, Hi);
}
template <auto Member, uint64_t Lo, uint64_t Hi, class Reading>
void ReadDigitsValue(Reading& r, std::string_view, std::string_view value) {
    SaveLineReader::Whole(value).Digits(r.Record().*Member, Lo, Hi);
}
template <auto Member, class Reading>
void ReadKeyValue(Reading& r, std::string_view, std::string_view value) {
    SaveLineReader::Whole(value).Key(r.Record().*Member);
}
// A strict int; any value but 0 is true.
template <auto Member, class Reading>
void ReadFlagValue(Reading& r, std::string_view, std::string_view value) {
    SaveLineReader::Whole(value).Flag(r.Record().*Member);
}
// True exactly for "1", false for anything else.
template <auto Member, class Reading>
void ReadExactFlagValue(Reading& r, std::string_view, std::string_view value) {
    SaveLineReader::Whole(value).ExactFlag(r.Record().*Member);
}
template <auto Member, class Reading>
void ReadTextValue(Reading& r, std::string_view, std::string_view value) {
    SaveLineReader::Whole(value).Text(r.Record().*Member);
}
template <auto Member, class Reading>
void ReadClubValue(Reading& r, std::string_view, std::string_view value) {
    SaveLineReader::Whole(value).Club(r.Record().*Member);
}

namespace saveline {

// "key=" then an int or an escaped text, and a line feed: the single-value keys.
inline void IntLine(std::string& out, const char* key, int64_t value) {
    SaveLineWriter(out, key, ',').Int(value).End();
}
inline void KeyLine(std::string& out, const char* key, uint64_t value) {
    SaveLineWriter(out, key, ',').Key(value).End();
}
inline void TextLine(std::string& out, const char* key, std::string_view text) {
    SaveLineWriter(out, key, ',').Text(text).End();
}

// Calls skater(player, tag) and goalie(goalie, tag) for the six lists in
// save order: main, scratched and farm skaters, then the same for goalies.
template <class Roster, class SkaterFn, class GoalieFn>
void ForEachListed(Roster& roster, SkaterFn skater, GoalieFn goalie) {
    for (int i = 0; i < 3; ++i) {
        for (auto& p : SkatersOf(roster, kSquadOrder[i])) skater(p, kRosterListTags[i]);
    }
    for (int i = 0; i < 3; ++i) {
        for (auto& g : GoaliesOf(roster, kSquadOrder[i])) goalie(g, kRosterListTags[3 + i]);
    }
}

}  // namespace saveline
