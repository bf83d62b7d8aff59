// Reading and writing HUD skin text: comments, key=value splitting, the value
// types (integer, boolean, colour, anchor, font, align, field colour) and the
// fixed key order of the writer.
#include "engine/hudThemeFile.h"

#include "engine/gameSettings.h"
#include "engine/leadingNumber.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace hudio {

namespace {

// Turns key=value text into changes on a HudTheme, and a HudTheme back into such text. Reading
// runs through ParseHudThemeInto, which makes one pass to find the declared version and a second
// to apply the entries. ForEachEntry supplies the lines, the group lookups pick the struct a
// dotted key belongs to, and the Apply functions pass the value to the parser for its type.
// Entries are applied in text order, so a later line for the same member wins. Writing goes from
// SerializeHudTheme through the Write functions to Line, and its key names have to match those the
// reader compares with.
std::string TrimBlanks(const std::string& s) { return cfg::Trim(s); }

// A "#" starts a comment at the start of a line or right after a space or tab;
// anywhere else it is part of the value (a hex colour straight after "=").
std::string StripComment(const std::string& line) {
    // The first "#" that qualifies cuts the line. "fill=#102030" stays whole because "=" stands
    // before the mark, while "fill= #102030" is cut there and leaves an empty value.
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '#') continue;
        if (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t') return line.substr(0, i);
    }
    return line;
}

// One line of skin text split in two, both parts trimmed. SplitLine may fill in the value even
// when it returns false for an empty key, so an entry counts only after a true result.
struct Entry {
    std::string key;
    std::string value;
};

// False for lines without "=" or with an empty key.
bool SplitLine(const std::string& rawLine, Entry& entry) {
    // The comment goes first, so an "=" inside it cannot turn a comment line into an entry.
    const std::string line = StripComment(rawLine);
    // The first "=" divides the line and later ones belong to the value: "name=a=b" gives the key
    // "name" and the value "a=b".
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    entry.key = TrimBlanks(line.substr(0, eq));
    entry.value = TrimBlanks(line.substr(eq + 1));
    return !entry.key.empty();
}

// Calls fn for the lines that split into an entry, in text order. Other lines are passed over
// without a report, so a caller cannot count them.
template <typename Fn>
void ForEachEntry(const std::string& text, Fn fn) {
    size_t start = 0;
    // start may equal the size: empty text, or text that ends in a newline, gives one last empty
    // line, which SplitLine turns down.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text and is still read.
        if (end == std::string::npos) end = text.size();
        Entry e;
        if (SplitLine(text.substr(start, end - start), e)) fn(e);
        if (end == text.size()) break;
        start = end + 1;
    }
}

// The skin's integers: a sign, leading digits, the rest ignored, and
// magnitudes past the int range held at its largest value.
bool ParseInt(const std::string& s, int32_t& out) { return norvik::ParseSkinInteger(s, out); }

// Accepts exactly these spellings, so "True" or "yes" fails. On failure out keeps its value, which
// lets callers pass a theme member directly.
bool ParseBool(const std::string& s, bool& out) {
    if (s == "1" || s == "true" || s == "TRUE" || s == "on" || s == "ON") {
        out = true;
        return true;
    }
    if (s == "0" || s == "false" || s == "FALSE" || s == "off" || s == "OFF") {
        out = false;
        return true;
    }
    return false;
}

// The value 0 to 15 of a hex digit in either case, or -1 for another character, which ParseColor
// takes as a failed colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads "#RRGGBB", "#RRGGBBAA" or a comma list of red, green, blue and optional alpha. The
// channels gather in a local array and out is assigned only at the end, so a colour that fails
// halfway leaves the old one whole.
bool ParseColor(const std::string& s, HudColor& out) {
    if (!s.empty() && s[0] == '#') {
        const size_t n = s.size() - 1;
        // n leaves out the "#". Six digits keep the alpha of 255 set in the array below; eight
        // digits replace it.
        if (n != 6 && n != 8) return false;
        std::array<uint8_t, 4> ch{0, 0, 0, 255};
        for (size_t k = 0; k < n / 2; ++k) {
            // Channel k takes the characters at 1 + 2k and 2 + 2k. For "#FF8000", k = 1 reads "8"
            // and "0", which gives 8 * 16 + 0 = 128, and the colour becomes 255,128,0,255.
            const int hi = HexDigit(s[1 + 2 * k]), lo = HexDigit(s[2 + 2 * k]);
            if (hi < 0 || lo < 0) return false;
            ch[k] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    std::array<uint8_t, 4> ch{0, 0, 0, 255};
    size_t count = 0, start = 0;
    while (true) {
        const size_t comma = s.find(',', start);
        const std::string item = TrimBlanks(s.substr(start, comma == std::string::npos ? std::string::npos
                                                                                        : comma - start));
        // Items after the fourth are counted but not read, so extra text after a fourth comma does
        // not spoil the colour.
        if (count < 4) {
            int32_t v = 0;
            if (!ParseInt(item, v)) return false;
            // Numbers outside a byte are clamped before the cast, which would otherwise wrap them:
            // "300,-5,20" becomes 255,0,20 with alpha 255.
            ch[count] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
        }
        ++count;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Alpha may be missing, but red, green and blue may not: "10,20" fails here.
    if (count < 3) return false;
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// The position in this list is the stored anchor number, so the order must stay that of HudAnchor:
// "mid-right" at index 5 is MidRight. ParseAnchor and AnchorText both rely on it.
constexpr std::array<const char*, 9> kAnchorNames{"top-left",    "top-center",    "top-right",
                                                  "mid-left",    "mid-center",    "mid-right",
                                                  "bottom-left", "bottom-center", "bottom-right"};

bool ParseAnchor(const std::string& s, int32_t& out) {
    for (size_t i = 0; i < kAnchorNames.size(); ++i) {
        if (s == kAnchorNames[i]) {
            out = static_cast<int32_t>(i);
            return true;
        }
    }
    return false;
}

// Writes out only on a match. The words must stay in step with FontText, which writes them.
bool ParseFont(const std::string& s, int32_t& out) {
    if (s == "small") out = static_cast<int32_t>(HudFont::Small);
    else if (s == "large") out = static_cast<int32_t>(HudFont::Large);
    else if (s == "flank") out = static_cast<int32_t>(HudFont::Flank);
    else return false;
    return true;
}

// Takes both spellings of the middle word; AlignText writes "center" only.
bool ParseAlign(const std::string& s, int32_t& out) {
    if (s == "left") out = static_cast<int32_t>(HudAlign::Left);
    else if (s == "center" || s == "centre") out = static_cast<int32_t>(HudAlign::Center);
    else if (s == "right") out = static_cast<int32_t>(HudAlign::Right);
    else return false;
    return true;
}

// Writes the four channels as decimals, alpha included, a form ParseColor reads back unchanged.
// std::to_string promotes the bytes to int, so they come out as numbers and not as characters.
std::string ColorText(const HudColor& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// A stored number outside the table is written as the anchor it counts as. 8 takes the same way
// out, since its name is "bottom-right" too, so the index below stays within 0 to 7.
std::string AnchorText(int32_t anchor) {
    if (anchor < 0 || anchor > 7) return "bottom-right";
    return kAnchorNames[static_cast<size_t>(anchor)];
}

// A number that is no known font is written as "small", so the text holds a word ParseFont
// accepts.
const char* FontText(int32_t font) {
    switch (font) {
        case 1: return "large";
        case 2: return "flank";
        default: return "small";
    }
}

// A number that is no known alignment comes out as "center", the default of HudField.
const char* AlignText(int32_t align) {
    switch (align) {
        case 0: return "left";
        case 2: return "right";
        default: return "center";
    }
}

void Line(std::string& out, const std::string& key, const std::string& value) {
    out += key;
    out += '=';
    out += value;
    out += '\n';
}

// Writes the digit forms, which ParseBool accepts.
std::string B(bool v) { return v ? "1" : "0"; }
std::string I(int32_t v) { return std::to_string(v); }

// Finds the panel for the part of a key before its first dot, or null when the name is no panel.
// The pointer leads into t, so writing through it changes the caller's skin. The names are
// compared with case and must equal those SerializeHudTheme passes to WritePanel.
HudPanel* PanelByGroup(HudTheme& t, const std::string& g) {
    if (g == "bar") return &t.bar;
    if (g == "flankAway") return &t.flankAway;
    if (g == "flankHome") return &t.flankHome;
    if (g == "lineAway") return &t.lineAway;
    if (g == "lineHome") return &t.lineHome;
    if (g == "penaltyAway") return &t.penaltyAway;
    if (g == "penaltyHome") return &t.penaltyHome;
    if (g == "banner") return &t.banner;
    return nullptr;
}

HudTeamCap* CapByGroup(HudTheme& t, const std::string& g) {
    if (g == "awayCap") return &t.awayCap;
    if (g == "homeCap") return &t.homeCap;
    return nullptr;
}

HudField* FieldByGroup(HudTheme& t, const std::string& g) {
    if (g == "awayLabel") return &t.awayLabel;
    if (g == "awayScore") return &t.awayScore;
    if (g == "homeLabel") return &t.homeLabel;
    if (g == "homeScore") return &t.homeScore;
    if (g == "clock") return &t.clock;
    if (g == "period") return &t.period;
    return nullptr;
}

// The keys whose origin moved with version 2. Other members of the two line panels, such as their
// size or fill, are not listed and are read from text of either version.
bool IsOldFormatKey(const std::string& key) {
    return key == "lineAway.x" || key == "lineAway.y" || key == "lineHome.x" || key == "lineHome.y";
}

// Top-level keys other than formatVersion, name and overlayImage.
bool ApplyTopLevelKey(HudTheme& t, const std::string& key, const std::string& value, bool& known) {
    // known separates two kinds of false: a top-level key with a bad value leaves it true, and a
    // key that is not listed here sets it to false. The caller looks for a group only in the
    // second case.
    known = true;
    if (key == "fontSmallPt") return ParseInt(value, t.fontSmallPt);
    if (key == "fontLargePt") return ParseInt(value, t.fontLargePt);
    if (key == "fontFlankPt") return ParseInt(value, t.fontFlankPt);
    if (key == "teamColors" || key == "teamColours") return ParseBool(value, t.teamColors);
    if (key == "capFallback") return ParseColor(value, t.capFallback);
    if (key == "flankStats") return ParseBool(value, t.flankStats);
    if (key == "bannerStep") return ParseInt(value, t.bannerStep);
    if (key == "bannerOffside") return ParseColor(value, t.bannerOffside);
    if (key == "bannerGoalie") return ParseColor(value, t.bannerGoalie);
    if (key == "bannerPenalty") return ParseColor(value, t.bannerPenalty);
    known = false;
    return false;
}

}  // namespace

// Returns the first positive version in the text, wherever the line stands. A value that fails
// does not end the search: with "formatVersion=0" followed by "formatVersion=2" the result is 2.
int ScanFormatVersion(const std::string& text) {
    int found = 0;
    ForEachEntry(text, [&](const Entry& e) {
        if (found > 0 || e.key != "formatVersion") return;
        int32_t v = 0;
        // A leading minus is turned away before the integer is read, so the clamping of large
        // magnitudes has no say over negative input.
        if (!e.value.empty() && e.value[0] != '-' && ParseInt(e.value, v) && v > 0) found = v;
    });
    return found > 0 ? found : 1;
}

// Applies one member of a text field, either for a scoreboard field or for the text inside a
// panel. An unknown member returns false and changes nothing.
bool ApplyFieldKey(HudField& f, const std::string& m, const std::string& v) {
    if (m == "visible") return ParseBool(v, f.visible);
    if (m == "x") return ParseInt(v, f.x);
    if (m == "y") return ParseInt(v, f.y);
    if (m == "font") return ParseFont(v, f.font);
    if (m == "align") return ParseAlign(v, f.align);
    if (m == "color" || m == "colour") {
        // The two switches exclude each other, so setting one clears the other. f.color is left
        // alone and stays ready as the fixed colour for a later line.
        if (v == "auto") {
            f.autoColor = true;
            f.gameColor = false;
            return true;
        }
        if (v == "game" || v == "dynamic") {
            f.gameColor = true;
            f.autoColor = false;
            return true;
        }
        // A colour value turns both switches off, even when it then fails to
        // read: the field falls back to its previous fixed colour.
        f.autoColor = false;
        f.gameColor = false;
        return ParseColor(v, f.color);
    }
    return false;
}

// Applies one member of a panel. Position and size keys go into p.rect; numbers are stored as
// read, with no range check here.
bool ApplyPanelKey(HudPanel& p, const std::string& m, const std::string& v) {
    if (m == "visible") return ParseBool(v, p.visible);
    if (m == "anchor") return ParseAnchor(v, p.rect.anchor);
    if (m == "x") return ParseInt(v, p.rect.x);
    if (m == "y") return ParseInt(v, p.rect.y);
    if (m == "w") return ParseInt(v, p.rect.w);
    if (m == "h") return ParseInt(v, p.rect.h);
    if (m == "fill") return ParseColor(v, p.fill);
    // Any text is accepted, the empty one included, which is how a file removes an image the
    // starting skin had.
    if (m == "image") {
        p.image = v;
        return true;
    }
    if (m == "minWindowWidth") return ParseInt(v, p.minWindowWidth);
    if (m == "teamColor" || m == "teamColour") return ParseBool(v, p.teamColor);
    if (m == "barRelative") return ParseBool(v, p.barRelative);
    if (m == "growLeft") return ParseBool(v, p.growLeft);
    if (m == "growCentered" || m == "growCentred") return ParseBool(v, p.growCentered);
    // The panel's own text field is reached through a second prefix. For "banner.text.color" the
    // member arrives as "text.color", and dropping its first 5 characters leaves "color" for
    // ApplyFieldKey.
    if (m.rfind("text.", 0) == 0) return ApplyFieldKey(p.text, m.substr(5), v);
    return false;
}

bool ApplyCapKey(HudTeamCap& c, const std::string& m, const std::string& v) {
    if (m == "enabled") return ParseBool(v, c.enabled);
    if (m == "x") return ParseInt(v, c.x);
    if (m == "y") return ParseInt(v, c.y);
    if (m == "w") return ParseInt(v, c.w);
    if (m == "h") return ParseInt(v, c.h);
    if (m == "shade") return ParseInt(v, c.shade);
    return false;
}

// Changes theme in place, line by line, and returns the counts. Nothing is rolled back, so a
// caller that may want to discard the result has to pass a copy, as SelectHudTheme does.
HudThemeLoad ParseHudThemeInto(const std::string& text, HudTheme& theme) {
    HudThemeLoad load;
    // The version must be known before the first entry is applied, because the formatVersion line
    // may stand below the keys whose meaning depends on it.
    load.version = ScanFormatVersion(text);
    ForEachEntry(text, [&](const Entry& e) {
        // With version 1, "lineAway.x=40" is counted in kept and skipped, as its number was
        // measured from another origin. With version 2 it goes on to the panel lookup.
        if (load.version < kHudFormatVersion && IsOldFormatKey(e.key)) {
            ++load.kept;
            return;
        }
        if (e.key == "formatVersion") {
            ++load.applied;
            return;
        }
        // An empty name is stored but not counted, so a file holding just "name=" ends with
        // applied at 0 and LoadCustomHudTheme returns false.
        if (e.key == "name") {
            theme.name = e.value;
            if (!e.value.empty()) ++load.applied;
            return;
        }
        if (e.key == "overlayImage") {
            theme.overlayImage = e.value;
            ++load.applied;
            return;
        }
        bool known = false;
        if (ApplyTopLevelKey(theme, e.key, e.value, known)) {
            ++load.applied;
            return;
        }
        // A top-level key whose value did not read ends here, uncounted.
        if (known) return;
        const size_t dot = e.key.find('.');
        if (dot == std::string::npos) return;
        // The split is at the first dot, so further dots stay in the member, where ApplyPanelKey
        // needs them for its "text." keys.
        const std::string group = e.key.substr(0, dot), member = e.key.substr(dot + 1);
        bool applied = false;
        if (HudPanel* p = PanelByGroup(theme, group)) applied = ApplyPanelKey(*p, member, e.value);
        else if (HudTeamCap* c = CapByGroup(theme, group)) applied = ApplyCapKey(*c, member, e.value);
        else if (HudField* f = FieldByGroup(theme, group)) applied = ApplyFieldKey(*f, member, e.value);
        if (applied) ++load.applied;
    });
    return load;
}

void WriteField(std::string& out, const std::string& g, const HudField& f) {
    Line(out, g + ".visible", B(f.visible));
    Line(out, g + ".x", I(f.x));
    Line(out, g + ".y", I(f.y));
    Line(out, g + ".font", FontText(f.font));
    Line(out, g + ".align", AlignText(f.align));
    // A colour switch hides the fixed colour without dropping it: a later
    // colour that does not read falls back to it. So it is written first and
    // the switch after it, which a read takes as the same two values.
    if (f.gameColor || f.autoColor) Line(out, g + ".color", ColorText(f.color));
    // gameColor wins if both switches are set. With autoColor and the colour 10,20,30,255 the text
    // holds "color=10,20,30,255" and then "color=auto"; reading them in that order restores the
    // colour first and the switch second.
    Line(out, g + ".color", f.gameColor ? "game" : (f.autoColor ? "auto" : ColorText(f.color)));
}

// Writes a panel under the prefix g, with the member names ApplyPanelKey looks for. The inner
// field gets the prefix g + ".text", which gives keys like "bar.text.x".
void WritePanel(std::string& out, const std::string& g, const HudPanel& p) {
    Line(out, g + ".visible", B(p.visible));
    Line(out, g + ".anchor", AnchorText(p.rect.anchor));
    Line(out, g + ".x", I(p.rect.x));
    Line(out, g + ".y", I(p.rect.y));
    Line(out, g + ".w", I(p.rect.w));
    Line(out, g + ".h", I(p.rect.h));
    Line(out, g + ".fill", ColorText(p.fill));
    Line(out, g + ".image", p.image);
    Line(out, g + ".minWindowWidth", I(p.minWindowWidth));
    Line(out, g + ".teamColor", B(p.teamColor));
    Line(out, g + ".barRelative", B(p.barRelative));
    Line(out, g + ".growLeft", B(p.growLeft));
    Line(out, g + ".growCentered", B(p.growCentered));
    WriteField(out, g + ".text", p.text);
}

// Member names here are those ApplyCapKey compares with.
void WriteCap(std::string& out, const std::string& g, const HudTeamCap& c) {
    Line(out, g + ".enabled", B(c.enabled));
    Line(out, g + ".x", I(c.x));
    Line(out, g + ".y", I(c.y));
    Line(out, g + ".w", I(c.w));
    Line(out, g + ".h", I(c.h));
    Line(out, g + ".shade", I(c.shade));
}

// Writes the skin in a fixed order, so equal skins give equal text. Members at their default are
// written too, which gives the user every key to edit.
std::string SerializeHudTheme(const HudTheme& t) {
    std::string out;
    // The number is this build's own, whatever text the skin was read from. Without this line the
    // reader would assume version 1 and skip the four line panel positions written below.
    Line(out, "formatVersion", I(kHudFormatVersion));
    Line(out, "name", t.name);
    Line(out, "fontSmallPt", I(t.fontSmallPt));
    Line(out, "fontLargePt", I(t.fontLargePt));
    Line(out, "fontFlankPt", I(t.fontFlankPt));
    Line(out, "teamColors", B(t.teamColors));
    Line(out, "capFallback", ColorText(t.capFallback));
    Line(out, "flankStats", B(t.flankStats));
    Line(out, "bannerStep", I(t.bannerStep));
    Line(out, "bannerOffside", ColorText(t.bannerOffside));
    Line(out, "bannerGoalie", ColorText(t.bannerGoalie));
    Line(out, "bannerPenalty", ColorText(t.bannerPenalty));
    Line(out, "overlayImage", t.overlayImage);
    WritePanel(out, "bar", t.bar);
    WriteCap(out, "awayCap", t.awayCap);
    WriteCap(out, "homeCap", t.homeCap);
    WriteField(out, "awayLabel", t.awayLabel);
    WriteField(out, "awayScore", t.awayScore);
    WriteField(out, "clock", t.clock);
    WriteField(out, "period", t.period);
    WriteField(out, "homeScore", t.homeScore);
    WriteField(out, "homeLabel", t.homeLabel);
    WritePanel(out, "flankAway", t.flankAway);
    WritePanel(out, "flankHome", t.flankHome);
    WritePanel(out, "lineAway", t.lineAway);
    WritePanel(out, "lineHome", t.lineHome);
    WritePanel(out, "penaltyAway", t.penaltyAway);
    WritePanel(out, "penaltyHome", t.penaltyHome);
    WritePanel(out, "banner", t.banner);
    return out;
}

// Uses the counts of a finished read. With version 1 and kept 4 it says "declares format v1; 4
// key(s) changed meaning in v2"; text that declares no version is reported as v1 as well.
std::string OldFormatLogLine(const HudThemeLoad& load) {
    return std::string("HUD skin: ") + kCustomHudThemePath + " declares format v" + std::to_string(load.version) +
           "; " + std::to_string(load.kept) + " key(s) changed meaning in v" + std::to_string(kHudFormatVersion) +
           " and kept the built-in value. Delete the file and re-select CUSTOM in Settings to regenerate it.";
}

const std::string& StarterHeader() {
    // Built once and returned by reference afterwards. The "#" that opens each line is what keeps
    // the reader away from it: a line such as the one with "color=auto" would otherwise split into
    // an entry.
    static const std::string header =
        "# Velmora - custom HUD skin\n"
        "#\n"
        "# Every number is in 1080p design pixels and is scaled to the real\n"
        "# window at runtime, so one file is correct on every display.\n"
        "#\n"
        "# The six scoreboard fields are positioned INSIDE the bar, not on the\n"
        "# screen: (0,0) is the bar's top-left corner. Move the bar and the\n"
        "# text goes with it.\n"
        "#\n"
        "# bar.image names a PNG in this same folder (data/custom/hud/). It is\n"
        "# stretched to bar.w x bar.h. Leave it empty to keep the procedural\n"
        "# plate, which is drawn in the two clubs' own colours.\n"
        "#\n"
        "# color=auto picks black or white for legibility against whatever\n"
        "# team colour ends up behind the field.\n"
        "#\n"
        "# Anything this build does not recognise is ignored, and anything you\n"
        "# leave out keeps its default -- so a partial file is fine.\n"
        "#\n"
        "# KEEP THE formatVersion LINE. A few coordinates have changed what\n"
        "# they are measured FROM between builds (the line chips hang off the\n"
        "# scoreboard now, not off the window centre). This build uses that\n"
        "# number to tell which meaning your file was written against, and\n"
        "# falls back to the built-in value for those keys when it is older.\n";
    return header;
}

}  // namespace hudio
