// Writing and reading the text of a custom play file.
#include "match/plays/playFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/gameSettings.h"

namespace playio {

namespace detail {
// The accessors are plain named functions so that kEditable can hold them as function pointers.
// That lets ParsePlayInto and SerializePlay walk a single table instead of naming each Strategy
// field. None of the setters checks a range; the clamp is in ParsePlayInto.
float GetLeadAttack(const Strategy& s) { return s.leadAttack; }
void SetLeadAttack(Strategy& s, float v) { s.leadAttack = v; }
float GetLeadDefend(const Strategy& s) { return s.leadDefend; }
void SetLeadDefend(Strategy& s, float v) { s.leadDefend = v; }
float GetLeadLoose(const Strategy& s) { return s.leadLoose; }
void SetLeadLoose(Strategy& s, float v) { s.leadLoose = v; }
float GetDBack(const Strategy& s) { return s.dBack; }
void SetDBack(Strategy& s, float v) { s.dBack = v; }
float GetStrongSide(const Strategy& s) { return s.strongSide; }
void SetStrongSide(Strategy& s, float v) { s.strongSide = v; }
float GetStepUp(const Strategy& s) { return s.stepUp; }
void SetStepUp(Strategy& s, float v) { s.stepUp = v; }
float GetGapScale(const Strategy& s) { return s.gapScale; }
void SetGapScale(Strategy& s, float v) { s.gapScale = v; }
float GetEnterBand(const Strategy& s) { return s.enterBand; }
void SetEnterBand(Strategy& s, float v) { s.enterBand = v; }
float GetZoneBias(const Strategy& s) { return s.zoneBias; }
void SetZoneBias(Strategy& s, float v) { s.zoneBias = v; }
}  // namespace detail

// Each key is matched exactly, case included, and is what saved files contain. Renaming one makes
// its line in older files go unmatched, so that knob keeps the template's value. SerializePlay
// writes the rows in this order, and the two numbers are the inclusive bounds ParsePlayInto clamps
// to.
const std::array<EditableKnob, kEditableCount> kEditable = {{
    {"shape.leadAttack", 20.0f, 90.0f, detail::GetLeadAttack, detail::SetLeadAttack},
    {"shape.leadDefend", 20.0f, 90.0f, detail::GetLeadDefend, detail::SetLeadDefend},
    {"shape.leadLoose", 0.0f, 70.0f, detail::GetLeadLoose, detail::SetLeadLoose},
    {"shape.dBack", 60.0f, 240.0f, detail::GetDBack, detail::SetDBack},
    {"shape.strongSide", 0.0f, 1.0f, detail::GetStrongSide, detail::SetStrongSide},
    {"defense.stepUp", 0.25f, 2.0f, detail::GetStepUp, detail::SetStepUp},
    {"defense.gapScale", 0.4f, 1.6f, detail::GetGapScale, detail::SetGapScale},
    {"defense.enterBand", 20.0f, 120.0f, detail::GetEnterBand, detail::SetEnterBand},
    {"defense.zoneBias", 0.0f, 1.0f, detail::GetZoneBias, detail::SetZoneBias},
}};

namespace {

// Each line of prose starts with "#", so StripComment leaves nothing of it and the "name=" in the
// text is not read as an entry. The wording says nine knobs and has to follow kEditableCount.
constexpr const char* kHeaderComment =
    "#\n"
    "# One play per file. The FILENAME is the play's id; name= is only the\n"
    "# label the picker shows, so renaming the file renames the play.\n"
    "#\n"
    "# Every value is in rink units. Only the nine knobs below can be\n"
    "# changed -- the rest of a strategy is rink geometry and safety rails,\n"
    "# and a file naming one of those is ignored rather than honoured.\n"
    "#\n"
    "# Anything this build does not recognise is ignored, and anything left\n"
    "# out keeps its template's value, so a partial file is fine.\n"
    "#\n"
    "# KEEP THE formatVersion LINE. Values have changed what they are\n"
    "# measured FROM before; this number is how a later build knows which\n"
    "# meaning this file was written against.\n"
    "\n";

// Below the largest float (about 3.4e38), so the cast at the end of ParseFloat gives a finite
// value. It also ends the loop that applies a positive exponent.
constexpr double kMagnitudeLimit = 1e30;
// Exponent digits stop accumulating past this.
constexpr std::int64_t kExponentCap = 99999;
// Hundredths beyond this are not written as such: a knob never comes near,
// and the rounding below must stay inside a 64-bit integer.
constexpr double kLargestHundredths = 9.0e18;

// The line without its comment: a "#" at the start or after a space or tab.
std::string_view StripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '#') continue;
        // A "#" inside a word is content: "name=A#1" is kept whole, while "shape.dBack=90 # wide"
        // becomes "shape.dBack=90 ".
        if (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t') return line.substr(0, i);
    }
    return line;
}

// Calls f(key, value) for every key=value line of the text, in order.
template <typename F>
void ForEachEntry(std::string_view text, F&& f) {
    std::size_t start = 0;
    while (true) {
        const std::size_t lf = text.find('\n', start);
        const std::string_view line =
            text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        std::string key;
        std::string value;
        if (cfg::SplitKeyValue(StripComment(line), key, value)) f(key, value);
        // Tested after the line is handled, so a last line without a newline still reaches f.
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds A-Z only and ignores the locale, so "trap" and "Trap" both match the template name TRAP.
// Bytes outside A-Z must be equal.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Keeps a name on one line of the file: a line break inside it would otherwise start a new entry.
// Tabs and line breaks turn into spaces, and other bytes outside printable ASCII are dropped, so a
// name may come out shorter or empty.
std::string FilteredName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\t' || c == '\n' || c == '\r') out += ' ';
        else if (c >= 0x20 && c <= 0x7E) out += ch;
    }
    return out;
}

}  // namespace

// Works on a whole count of hundredths, so the result does not depend on the locale. 0.125 gives
// 12.5, rounds to 13 and prints "0.13"; -0.004 rounds to 0 and loses its sign, giving "0.00". NaN
// is written as zero.
std::string NumberText(float value) {
    double hundredths = static_cast<double>(value) * 100.0;
    if (std::isnan(hundredths)) hundredths = 0.0;
    const bool negative = hundredths < 0.0;
    // The cap comes before the cast because converting infinity or a value beyond 64 bits to an
    // integer is undefined.
    const double magnitude = std::min(std::floor(std::fabs(hundredths) + 0.5), kLargestHundredths);
    const long long whole = static_cast<long long>(magnitude);
    const char* sign = negative && whole != 0 ? "-" : "";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", sign, whole / 100, whole % 100);
    return buffer;
}

// Reads the digits by hand, so the decimal point is "." in every locale. For "-1.5e2" the digits
// give 1.5, two steps of ten make it 150, and the sign is applied last. The output is written only
// on the success path.
bool ParseFloat(std::string_view text, float& value) {
    const std::string trimmed = cfg::Trim(text);
    const std::string_view s = trimmed;
    // "5." is refused here, while "5" and ".5" go through.
    if (s.empty() || s.back() == '.') return false;
    std::size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    double number = 0.0;
    double weight = 0.1;
    bool sawPoint = false;
    int digits = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            ++digits;
            if (sawPoint) {
                number += (c - '0') * weight;
                weight *= 0.1;
            } else {
                number = number * 10.0 + (c - '0');
            }
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
    }
    // Catches text with a sign or an exponent but no digits before it, such as "-" or "e5".
    if (digits == 0) return false;
    if (i < s.size()) {
        if (s[i] != 'e' && s[i] != 'E') return false;
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            ++i;
        }
        std::int64_t exponent = 0;
        int exponentDigits = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            ++exponentDigits;
            // Further digits are still consumed but no longer counted. The exponent therefore tops
            // out at 999999, which cannot overflow and bounds the loops below.
            if (exponent <= kExponentCap) exponent = exponent * 10 + (s[i] - '0');
        }
        if (exponentDigits == 0 || i != s.size()) return false;
        // Repeated steps of ten; past the limit, or at zero, nothing changes any more.
        if (negativeExponent) {
            // A very long run of digits can reach infinity, which no division brings back down.
            // The loop is skipped and the limit below applies.
            if (!std::isinf(number))
                for (std::int64_t k = 0; k < exponent && number != 0.0; ++k) number /= 10.0;
        } else {
            for (std::int64_t k = 0; k < exponent && number <= kMagnitudeLimit; ++k) number *= 10.0;
        }
    }
    number = std::min(number, kMagnitudeLimit);
    value = static_cast<float>(negative ? -number : number);
    return true;
}

// Runs as its own pass before any knob is read, since the version line may stand anywhere in the
// file and still governs all knob lines.
std::int32_t ScanFormatVersion(std::string_view fileText) {
    std::int32_t version = 0;
    ForEachEntry(fileText, [&](const std::string& key, const std::string& value) {
        // Zero means not found yet. An unusable line leaves it at zero, so "formatVersion=0"
        // followed by "formatVersion=2" gives 2.
        if (version != 0 || key != "formatVersion") return;
        float v = 0.0f;
        if (!ParseFloat(value, v) || !(v >= 1.0f)) return;
        // A version too large for 32 bits is simply the newest there is.
        version = v >= 2147483647.0f ? INT32_MAX : static_cast<std::int32_t>(v);
    });
    return version == 0 ? kFormatVersion : version;
}

PlayParseResult ParsePlayInto(std::string_view fileText, const std::string& fallbackName, Strategy& out) {
    PlayParseResult result;
    result.formatVersion = ScanFormatVersion(fileText);
    // The output is overwritten before anything is known about the text, so it holds a complete
    // strategy even when the result is not ok.
    out = StrategyFor(PlayStyle::Balanced);
    out.name = fallbackName;
    std::string pendingName;
    static constexpr PlayStyle kStyles[4] = {PlayStyle::Balanced, PlayStyle::Forecheck, PlayStyle::Trap,
                                             PlayStyle::Cycle};
    ForEachEntry(fileText, [&](const std::string& key, const std::string& value) {
        if (key == "formatVersion") return;
        if (key == "template") {
            for (PlayStyle style : kStyles) {
                if (!EqualsIgnoringAsciiCase(value, PlayStyleName(style))) continue;
                result.templateStyle = style;
                // Replaces the whole strategy, name included, so the fallback name is put back.
                // The file's own name waits in pendingName until the end, which lets the name line
                // stand before or after the template line.
                out = StrategyFor(style);
                out.name = fallbackName;
                return;
            }
            return;
        }
        if (key == "name") {
            if (!value.empty()) pendingName = value;
            return;
        }
        for (const EditableKnob& knob : kEditable) {
            if (key != knob.key) continue;
            // Knob values of a later format may have another meaning, so they are counted and left
            // out. Such a file can still be ok through its name, with the template's values.
            if (result.formatVersion >= 2) {
                ++result.skippedNewer;
                return;
            }
            float v = 0.0f;
            if (!ParseFloat(value, v)) return;
            // An out-of-range value is used at the bound, not refused: "shape.dBack=300" stores
            // 240 and adds one to both clamped and applied.
            if (v < knob.min) {
                v = knob.min;
                ++result.clamped;
            } else if (v > knob.max) {
                v = knob.max;
                ++result.clamped;
            }
            knob.set(out, v);
            ++result.applied;
            return;
        }
    });
    if (!pendingName.empty()) {
        out.name = pendingName;
        result.named = true;
        result.ok = true;
    }
    if (result.applied > 0) result.ok = true;
    return result;
}

// The template line goes before the knobs because reading it replaces the whole strategy. Values
// are rounded to two decimals, so a play read back can differ slightly from the one in memory.
std::string SerializePlay(const Strategy& play, const std::string& id, PlayStyle templateStyle) {
    std::string text = "# Velmora - custom play (" + id + ")\n";
    text += kHeaderComment;
    text += "formatVersion=" + std::to_string(kFormatVersion) + "\n";
    text += "name=" + FilteredName(play.name) + "\n";
    text += std::string("template=") + PlayStyleName(templateStyle) + "\n";
    for (const EditableKnob& knob : kEditable) text += std::string(knob.key) + "=" + NumberText(knob.get(play)) + "\n";
    return text;
}

}  // namespace playio
