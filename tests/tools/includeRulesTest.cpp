// The layering of the source tree, checked on the files themselves: domain
// files (league/, franchise/ and history/ with every subfolder, net/, the
// match model in match/, the SDL-free half of engine/) include no SDL, UI,
// screen or platform header; the screens' models and the SDL-free files of
// ui/ include no SDL, platform or screen-view header; and no two top-level
// folders (engine/ and rink/ counted as their domain and platform halves)
// include each other even by a roundabout way. The lists that split
// engine/, rink/, ui/ and screens/ come from their CMakeLists.txt, so the
// test and the build cannot disagree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path& SourceRoot() {
    static const fs::path root = fs::path(VELMORA_SOURCE_DIR) / "src";
    return root;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            if (!part.empty()) out.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) out.push_back(part);
    return out;
}

const std::set<std::string>& EnginePlatformStems() {
    static const std::set<std::string> stems = [] {
        const auto list = Split(VELMORA_ENGINE_PLATFORM, '|');
        return std::set<std::string>(list.begin(), list.end());
    }();
    return stems;
}

const std::set<std::string>& UiPlainStems() {
    static const std::set<std::string> stems = [] {
        const auto list = Split(VELMORA_UI_PLAIN, '|');
        return std::set<std::string>(list.begin(), list.end());
    }();
    return stems;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

// The top-level folder under src/ a file sits in ("" for src/main.cpp).
std::string TopFolder(const fs::path& file) {
    const fs::path relative = fs::relative(file, SourceRoot());
    return relative.has_parent_path() ? relative.begin()->string() : std::string();
}

// Whether a file (or an included path such as "engine/audio.h") is on the
// platform side.
bool IsPlatformPath(const fs::path& relative) {
    const std::string top = relative.begin()->string();
    if (top == "ui" || top == "screens" || top == "rink") return true;
    if (top == "engine") return EnginePlatformStems().count(relative.stem().string()) != 0;
    return false;
}

// The node a file (or included path) stands for in the folder graph: its
// top-level folder, with engine/ split into its domain and platform halves,
// as the two libraries split it ("engine (platform)").
std::string LayerOf(const fs::path& relative) {
    const std::string top = relative.begin()->string();
    if (top == "engine" && IsPlatformPath(relative)) return top + " (platform)";
    return top;
}

// A screen's model or an SDL-free file of ui/ (a file, or an included path):
// what velmora_models is built from.
bool IsModelPath(const fs::path& relative) {
    const std::string top = relative.begin()->string();
    const std::string stem = relative.stem().string();
    if (top == "screens") return EndsWith(stem, VELMORA_SCREEN_MODEL_SUFFIX);
    if (top == "ui") return UiPlainStems().count(stem) != 0;
    return false;
}

bool IsDomainFile(const fs::path& file) {
    const std::string top = TopFolder(file);
    static const std::set<std::string> domainFolders{"league", "franchise", "history", "net", "engine", "match"};
    if (domainFolders.count(top) == 0) return false;
    return !IsPlatformPath(fs::relative(file, SourceRoot()));
}

struct Include {
    int line = 0;
    std::string text;  // the whole line
    std::string path;  // what is included
    bool quoted = false;
};

// The include on a line ("#include <x>" or "#include \"x\"", blanks allowed
// around the "#"); false for any other line.
bool ParseInclude(const std::string& line, Include& inc) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return false;
    const char close = line[i] == '"' ? '"' : '>';
    const size_t end = line.find(close, i + 1);
    if (end == std::string::npos || end == i + 1) return false;
    inc.text = line;
    inc.path = line.substr(i + 1, end - i - 1);
    inc.quoted = close == '"';
    return true;
}

std::vector<Include> IncludesOf(const fs::path& file) {
    std::vector<Include> out;
    std::ifstream in(file);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        Include inc;
        if (ParseInclude(line, inc)) {
            inc.line = n;
            out.push_back(inc);
        }
    }
    return out;
}

std::vector<fs::path> AllSources() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Why a domain file may not include this path; "" when it may.
std::string Forbidden(const Include& inc) {
    if (inc.path.rfind("SDL", 0) == 0) return "an SDL header";
    if (!inc.quoted) return "";
    const fs::path included(inc.path);
    if (!included.has_parent_path()) return "";
    const std::string top = included.begin()->string();
    if (top == "ui") return "a UI header";
    if (top == "screens") return "a screen header";
    if (IsPlatformPath(included)) return "a platform header";
    return "";
}

// Why a model may not include this path; "" when it may.
std::string ForbiddenInModel(const Include& inc) {
    if (inc.path.rfind("SDL", 0) == 0) return "an SDL header";
    if (!inc.quoted) return "";
    const fs::path included(inc.path);
    if (!included.has_parent_path()) return "";
    const std::string top = included.begin()->string();
    if (IsModelPath(included)) return "";
    if (top == "ui") return "a UI platform header";
    if (top == "screens") return "a screen's view header";
    if (IsPlatformPath(included)) return "a platform header";
    return "";
}

}  // namespace

TEST(IncludeRules, IncludeLinesAreRecognised) {
    struct Case {
        const char* line;
        const char* path;  // nullptr: not an include
        bool quoted;
    } cases[] = {
        {"#include <SDL.h>", "SDL.h", false},
        {"  #  include \"ui/menuState.h\"  // why", "ui/menuState.h", true},
        {"#include<SDL2/SDL_mixer.h>", "SDL2/SDL_mixer.h", false},
        {"// #include \"ui/menuState.h\"", nullptr, false},
        {"#define include", nullptr, false},
        {"#include \"\"", nullptr, false},
    };
    for (const Case& c : cases) {
        Include inc;
        const bool found = ParseInclude(c.line, inc);
        EXPECT_EQ(found, c.path != nullptr) << c.line;
        if (found && c.path != nullptr) {
            EXPECT_EQ(inc.path, c.path) << c.line;
            EXPECT_EQ(inc.quoted, c.quoted) << c.line;
        }
    }
}

TEST(IncludeRules, TheSplitListsAreRead) {
    EXPECT_TRUE(EnginePlatformStems().count("audio"));
    EXPECT_TRUE(EnginePlatformStems().count("game"));
    EXPECT_FALSE(EnginePlatformStems().count("gameSettings"));
    EXPECT_TRUE(IsPlatformPath("rink/screen/rinkState.cpp"));
    EXPECT_TRUE(IsPlatformPath("rink/draw/hudDraw.h"));
    EXPECT_FALSE(IsPlatformPath("match/matchWorld.h"));
    EXPECT_FALSE(IsPlatformPath("match/replay/replayFile.h"));
    EXPECT_TRUE(IsDomainFile(SourceRoot() / "match/ai/aiDefense.cpp"));
    EXPECT_FALSE(IsDomainFile(SourceRoot() / "rink/screen/rinkState.cpp"));
    EXPECT_TRUE(IsModelPath("ui/textFormat.h"));
    EXPECT_FALSE(IsModelPath("ui/legend.h"));
    EXPECT_TRUE(IsModelPath("screens/teamPickerModel.cpp"));
    EXPECT_FALSE(IsModelPath("screens/teamPickerState.h"));
    EXPECT_FALSE(IsModelPath("screens/screenRoutes.cpp"));
}

TEST(IncludeRules, ModelsMayIncludeDomainAndOtherModelsOnly) {
    struct Case {
        const char* line;
        const char* why;  // "" allowed
    } cases[] = {
        {"#include \"franchise/newGame.h\"", ""},
        {"#include \"match/exhibitionConfig.h\"", ""},
        {"#include \"ui/legendText.h\"", ""},
        {"#include \"screens/gameSetupModel.h\"", ""},
        {"#include <vector>", ""},
        {"#include <SDL_ttf.h>", "an SDL header"},
        {"#include \"ui/legend.h\"", "a UI platform header"},
        {"#include \"screens/gameSetupState.h\"", "a screen's view header"},
        {"#include \"screens/pickerBackdrop.h\"", "a screen's view header"},
        {"#include \"engine/audio.h\"", "a platform header"},
        {"#include \"rink/screen/rinkState.h\"", "a platform header"},
        {"#include \"rink/draw/pregameBoardDraw.h\"", "a platform header"},
        {"#include \"rink/assets/iceMarkAssets.h\"", "a platform header"},
    };
    for (const Case& c : cases) {
        Include inc;
        ASSERT_TRUE(ParseInclude(c.line, inc)) << c.line;
        EXPECT_EQ(ForbiddenInModel(inc), c.why) << c.line;
    }
}

TEST(IncludeRules, DomainFilesIncludeNoSdlUiScreenOrPlatformHeader) {
    std::map<std::string, int> checked;
    for (const fs::path& file : AllSources()) {
        if (!IsDomainFile(file)) continue;
        ++checked[TopFolder(file)];
        for (const Include& inc : IncludesOf(file)) {
            const std::string why = Forbidden(inc);
            if (!why.empty()) {
                ADD_FAILURE() << file.string() << ":" << inc.line << " includes " << why << ": " << inc.text;
            }
        }
    }
    // The walk really reached the domain folders that hold code today.
    for (const char* folder : {"league", "franchise", "engine", "match"}) {
        EXPECT_GT(checked[folder], 0) << folder;
    }
}

TEST(IncludeRules, ScreenModelsIncludeNoSdlPlatformOrViewHeader) {
    std::map<std::string, int> checked;
    for (const fs::path& file : AllSources()) {
        const fs::path relative = fs::relative(file, SourceRoot());
        if (!relative.has_parent_path() || !IsModelPath(relative)) continue;
        ++checked[TopFolder(file)];
        for (const Include& inc : IncludesOf(file)) {
            const std::string why = ForbiddenInModel(inc);
            if (!why.empty()) {
                ADD_FAILURE() << file.string() << ":" << inc.line << " includes " << why << ": " << inc.text;
            }
        }
    }
    EXPECT_GT(checked["screens"], 0);
    EXPECT_GT(checked["ui"], 0);
}

TEST(IncludeRules, NoIncludeCycleBetweenFolders) {
    // An edge A -> B for every file of folder A that includes a header of B,
    // with the first such include kept to name in the message.
    std::map<std::string, std::map<std::string, std::string>> edges;
    std::set<std::string> folders;
    for (const fs::path& file : AllSources()) {
        if (TopFolder(file).empty()) continue;  // main.cpp wires the folders together
        const std::string from = LayerOf(fs::relative(file, SourceRoot()));
        folders.insert(from);
        for (const Include& inc : IncludesOf(file)) {
            if (!inc.quoted) continue;
            const fs::path included(inc.path);
            if (!included.has_parent_path()) continue;
            if (!fs::is_directory(SourceRoot() / *included.begin())) continue;
            const std::string to = LayerOf(included);
            if (to == from) continue;
            auto& why = edges[from][to];
            if (why.empty()) why = fs::relative(file, SourceRoot()).string() + ":" + std::to_string(inc.line);
        }
    }
    // Depth-first search; a folder met again while still on the path closes a cycle.
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::vector<std::string> cycles;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        for (const auto& edge : edges[folder]) {
            const std::string& to = edge.first;
            if (state[to] == 1) {
                // Each step names one include that makes it.
                std::string cycle = to;
                bool on = false;
                for (size_t i = 0; i < path.size(); ++i) {
                    on = on || path[i] == to;
                    if (!on) continue;
                    const std::string& next = i + 1 < path.size() ? path[i + 1] : to;
                    cycle += " -> " + next + " (" + edges[path[i]][next] + ")";
                }
                cycles.push_back(cycle);
            } else if (state[to] == 0) {
                visit(to);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const std::string& folder : folders) {
        if (state[folder] == 0) visit(folder);
    }
    for (const std::string& c : cycles) ADD_FAILURE() << "include cycle: " << c;
}

// The match's platform half (its screen, drawing, assets and input in rink/)
// sits above ui/: the toolkit and the main menu take the match only from the
// model in match/. The domain is held to that by the rule on platform headers.
TEST(IncludeRules, UiReachesNoHeaderOfTheMatchPlatformHalf) {
    int uiFiles = 0;
    for (const fs::path& file : AllSources()) {
        if (TopFolder(file) != "ui") continue;
        ++uiFiles;
        for (const Include& inc : IncludesOf(file)) {
            if (!inc.quoted) continue;
            const fs::path included(inc.path);
            if (included.has_parent_path() && included.begin()->string() == "rink") {
                ADD_FAILURE() << fs::relative(file, SourceRoot()).string() << ":" << inc.line
                              << " includes the match's platform half: " << inc.text;
            }
        }
    }
    EXPECT_GT(uiFiles, 50);
}
