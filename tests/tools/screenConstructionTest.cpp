// Screens are built by the routes table alone, checked on the files
// themselves: the screen classes are found from their bases (every class
// deriving from the screen base or from another screen), and no source of
// the game, its tools or its benchmarks outside screens/screenRoutes*.cpp
// constructs one (with new, make_unique, make_shared or on the stack), but
// for the exceptions listed below with their reasons. Tests may construct
// screens directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Files that build a screen themselves, and why.
struct Exception {
    // Compared as a whole string with the path made relative to the source tree, so it must be
    // spelled exactly that way; a renamed file loses its exception.
    const char* file;  // relative to the source tree
    // Printed only when the exception turns out to be unused.
    const char* reason;
};
// The list is held to both ways: a file in it may construct screens, and one that constructs none
// fails the test below.
constexpr Exception kExceptions[] = {
    {"tools/matchshot/main.cpp",
     "draws frames of one match screen it drives by hand and reads its camera, as a test does"},
    {"bench/rinkRenderBench.cpp", "measures one match screen's drawing and sets its fields, as a test does"},
};

// The path is built on the first call and kept, so the returned reference stays valid for the
// whole run.
const fs::path& SourceTree() {
    static const fs::path root = fs::path(VELMORA_SOURCE_DIR);
    return root;
}

// The extension includes its dot and is matched exactly; files with any other ending are not read
// by the scans.
bool IsSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

// Walks the folder and its subfolders. A folder that does not exist gives an empty list rather
// than an error.
std::vector<fs::path> SourcesUnder(const std::string& folder) {
    std::vector<fs::path> files;
    const fs::path top = SourceTree() / folder;
    if (!fs::is_directory(top)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes failures come out in the same order on
    // each run.
    std::sort(files.begin(), files.end());
    return files;
}

// A line without its // and /* */ comments and with the inside of its quoted
// texts blanked, so that neither can read as code; inBlock carries an open
// /* comment from line to line.
std::string CodeOf(const std::string& line, bool& inBlock) {
    std::string code;
    // The quote character that is open, or 0. It is local, so an open quote ends with its line,
    // while inBlock lives on in the caller.
    char quote = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (inBlock) {
            if (c == '*' && next == '/') {
                inBlock = false;
                // Steps over the slash as well, so that it is not read as code once the comment
                // has closed.
                ++i;
            }
            continue;
        }
        if (quote != 0) {
            // An escaped character is blanked together with its backslash, so \" inside a text
            // does not end it.
            if (c == '\\' && next != '\0') {
                code += "  ";
                ++i;
            } else if (c == quote) {
                code += c;
                quote = 0;
            } else {
                code += ' ';
            }
            continue;
        }
        if (c == '/' && next == '/') break;
        if (c == '/' && next == '*') {
            inBlock = true;
            ++i;
            continue;
        }
        // The quotes themselves stay and only the inside is blanked: "new RinkState(" becomes two
        // quotes with 14 spaces between them.
        if (c == '"' || c == '\'') quote = c;
        code += c;
    }
    return code;
}

// Gives one entry for each line, even when nothing is left of it, so entry n is line n + 1 of the
// file. A file that cannot be opened gives no entries.
std::vector<std::string> CodeLines(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string line;
    bool inBlock = false;
    while (std::getline(in, line)) out.push_back(CodeOf(line, inBlock));
    return out;
}

// The cast matters: isalnum is undefined for negative values, which a plain char can hold for
// bytes outside ASCII.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The identifier (with any "::") that starts at i, or "" when none does.
std::string NameAt(const std::string& text, size_t i) {
    // A double colon is taken as one step of two characters and a single colon ends the name, so
    // "ui::MenuState(" gives "ui::MenuState" and "RinkState:" gives "RinkState".
    size_t end = i;
    while (end < text.size() && (IsWordChar(text[end]) || text.compare(end, 2, "::") == 0))
        end += text.compare(end, 2, "::") == 0 ? 2 : 1;
    return text.substr(i, end - i);
}

// Lets qualified and plain spellings compare equal: both "ui::MenuState" and "MenuState" give
// "MenuState". Namespaces are therefore not told apart.
std::string LastPart(const std::string& name) {
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// Newlines count as blanks because ScreenClasses searches a whole file as one text. The result may
// equal text.size(), so callers check it before indexing.
size_t SkipBlanks(const std::string& text, size_t i) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    return i;
}

// Whether the word at i stands alone (no identifier character on either side).
bool WordAt(const std::string& text, size_t i, const std::string& word) {
    if (text.compare(i, word.size(), word) != 0) return false;
    // Without this the "new" inside "renewRinkState(x)" would match at its third letter.
    if (i > 0 && IsWordChar(text[i - 1])) return false;
    const size_t after = i + word.size();
    return after >= text.size() || !IsWordChar(text[after]);
}

// The screen a line constructs ("" for none): "new X(" or "new X{",
// "make_unique<X>" or "make_shared<X>", or a variable "X name(" / "X name{".
std::string ConstructedScreen(const std::string& line, const std::set<std::string>& screens) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (WordAt(line, i, "new")) {
            const size_t at = SkipBlanks(line, i + 3);
            const std::string name = NameAt(line, at);
            const size_t after = SkipBlanks(line, at + name.size());
            // A bracket must follow the name. For "new RinkState(Context()" the name is RinkState
            // and the next character is the round bracket, so it counts.
            if (screens.count(LastPart(name)) && after < line.size() && (line[after] == '(' || line[after] == '{'))
                return LastPart(name);
        }
        for (const char* maker : {"make_unique", "make_shared"}) {
            if (!WordAt(line, i, maker)) continue;
            const size_t open = SkipBlanks(line, i + std::string(maker).size());
            // Goes on to the other maker; a mere mention such as "using std::make_unique;" has no
            // template argument to look at.
            if (open >= line.size() || line[open] != '<') continue;
            // Blanks inside the angle brackets are allowed, so "make_shared< MenuState >" is found
            // too.
            const std::string name = NameAt(line, SkipBlanks(line, open + 1));
            if (screens.count(LastPart(name))) return LastPart(name);
        }
        // Starts only where an identifier can begin, so the tail of a longer name is not taken for
        // a screen.
        if (i == 0 || !IsWordChar(line[i - 1])) {
            const std::string name = NameAt(line, i);
            if (name.empty() || !screens.count(LastPart(name))) continue;
            size_t at = i + name.size();
            // A blank must follow the type directly. This drops "RinkState::RinkState(", which
            // NameAt reads as one name, as well as "RinkState&" and "RinkState*", which construct
            // nothing.
            if (at >= line.size() || (line[at] != ' ' && line[at] != '\t')) continue;
            at = SkipBlanks(line, at);
            const std::string variable = NameAt(line, at);
            // A class head such as "RinkState : public" leaves no variable name here, and a name
            // with "::" belongs to a member function's definition, not to a variable.
            if (variable.empty() || variable.find("::") != std::string::npos || !IsWordChar(variable[0])) continue;
            const size_t after = SkipBlanks(line, at + variable.size());
            if (after < line.size() && (line[after] == '(' || line[after] == '{')) return LastPart(name);
        }
    }
    return "";
}

// Every class of src/ whose bases reach the screen base, by name.
std::set<std::string> ScreenClasses() {
    std::map<std::string, std::vector<std::string>> bases;  // class -> base names
    for (const fs::path& file : SourcesUnder("src")) {
        std::string text;
        // The lines are joined so that a class head spread over several of them is read as one;
        // comments and quoted texts are already gone.
        for (const std::string& line : CodeLines(file)) text += line + "\n";
        for (size_t i = 0; i < text.size(); ++i) {
            if (!WordAt(text, i, "class") && !WordAt(text, i, "struct")) continue;
            const size_t at = SkipBlanks(text, i + (text.compare(i, 5, "class") == 0 ? 5 : 6));
            const std::string name = NameAt(text, at);
            if (name.empty()) continue;
            size_t colon = SkipBlanks(text, at + name.size());
            if (text.compare(colon, 5, "final") == 0) colon = SkipBlanks(text, colon + 5);
            // Forward declarations, classes without bases and template parameters stop here. An
            // "enum class X : int {" gets through with the base "int", which does no harm because
            // that name leads to no screen.
            if (colon >= text.size() || text[colon] != ':' || text.compare(colon, 2, "::") == 0) continue;
            const size_t brace = text.find('{', colon);
            if (brace == std::string::npos) continue;
            const std::string list = text.substr(colon + 1, brace - colon - 1);
            for (size_t k = 0; k < list.size(); ++k) {
                // Begins only at the first character of a name, and not after a colon, so a
                // qualified base is taken once and whole.
                if (!IsWordChar(list[k]) || (k > 0 && (IsWordChar(list[k - 1]) || list[k - 1] == ':'))) continue;
                const std::string base = NameAt(list, k);
                // From "public QelState, public RinkModel" only QelState and RinkModel are kept.
                if (base != "public" && base != "protected" && base != "private" && base != "virtual")
                    bases[name].push_back(LastPart(base));
                k += base.size();
            }
        }
    }
    // The search starts from these two names, which count as screens themselves.
    std::set<std::string> screens{"GameState", "QelState"};
    // Repeats until a pass adds nothing, because the map runs by name and not by inheritance. If A
    // derives from B and B from QelState, the first pass adds B, the second A, and the third ends
    // the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, list] : bases) {
            if (screens.count(name)) continue;
            for (const std::string& base : list) {
                if (screens.count(base)) {
                    screens.insert(name);
                    grew = true;
                    break;
                }
            }
        }
    }
    return screens;
}

// The file must lie directly in src/screens; rfind with position 0 is a test for the prefix. A
// header of the same name does not count as the table.
bool IsRoutesTable(const fs::path& relative) {
    return relative.parent_path() == "src/screens" && relative.filename().string().rfind("screenRoutes", 0) == 0 &&
           relative.extension() == ".cpp";
}

}  // namespace

TEST(ScreenConstruction, ConstructionsAreRecognised) {
    // Named by hand, so this test checks the recognition without reading the source tree.
    const std::set<std::string> screens{"RinkState", "MenuState"};
    struct Case {
        const char* line;
        const char* screen;
    } cases[] = {
        {"machine_.changeState(new RinkState(Context(), config, rink));", "RinkState"},
        {"auto* m = new MenuState{context};", "MenuState"},
        {"return std::make_unique<RinkState>(Context(1280, 720), cfg);", "RinkState"},
        {"auto s = std::make_shared< MenuState >(c);", "MenuState"},
        {"RinkState rink(context, config, type);", "RinkState"},
        {"MenuState menu{context};", "MenuState"},
        {"RinkState::RinkState(const ScreenContext& context, ExhibitionConfig cfg)", ""},
        {"auto* rink = dynamic_cast<RinkState*>(machine_.top());", ""},
        {"RinkState& screen(Top());", ""},
        {"class RinkState : public QelState, public RinkModel {", ""},
        {"ChangeTo(ScreenRoute::Match, MatchStart{config, rink});", ""},
        {"std::string text = \"new RinkState(\";", ""},
        {"renewRinkState(x);", ""},
        {"  // machine_.changeState(new RinkState(c, config, rink));", ""},
        {"/* new MenuState(c) */ ChangeTo(ScreenRoute::MainMenu);", ""},
    };
    for (const Case& c : cases) {
        // Starts afresh for each case, so a comment opened in one line cannot hide the next.
        bool inBlock = false;
        EXPECT_EQ(ConstructedScreen(CodeOf(c.line, inBlock), screens), c.screen) << c.line;
    }
}

TEST(ScreenConstruction, OnlyTheRoutesTableBuildsScreens) {
    const std::set<std::string> screens = ScreenClasses();
    // The walk found the screens there are.
    for (const char* known : {"MenuState", "RinkState", "TeamPickerState", "FranchiseSlotState", "CeremonyState"})
        EXPECT_TRUE(screens.count(known)) << known;

    std::set<std::string> excused;
    for (const Exception& e : kExceptions) excused.insert(e.file);
    // Excused files that were really seen constructing a screen, compared with the list at the
    // end.
    std::set<std::string> used;
    // Counts lines rather than constructions, since ConstructedScreen reports at most one screen
    // for a line.
    int tableBuilds = 0;
    for (const char* folder : {"src", "tools", "bench"}) {
        for (const fs::path& file : SourcesUnder(folder)) {
            const fs::path relative = fs::relative(file, SourceTree());
            const std::vector<std::string> lines = CodeLines(file);
            for (size_t n = 0; n < lines.size(); ++n) {
                const std::string screen = ConstructedScreen(lines[n], screens);
                if (screen.empty()) continue;
                if (IsRoutesTable(relative)) {
                    ++tableBuilds;
                } else if (excused.count(relative.string())) {
                    used.insert(relative.string());
                } else {
                    // A failure that does not stop the test, so one run names each offending line.
                    ADD_FAILURE() << relative.string() << ":" << n + 1 << " constructs " << screen
                                  << " itself; ask the routes table (BuildScreen, QelState::ChangeTo) instead";
                }
            }
        }
    }
    // Guards against an empty pass: if the scan or the recognition found nothing at all, no line
    // could fail above.
    EXPECT_GT(tableBuilds, 0);
    // An exception that no longer builds a screen is taken off the list.
    for (const Exception& e : kExceptions) EXPECT_TRUE(used.count(e.file)) << e.file << " no longer needs: " << e.reason;
}
