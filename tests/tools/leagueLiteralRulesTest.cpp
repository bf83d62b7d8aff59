// League codes are compared in one place: the league table. The test reads
// every source file under src/ and fails on a league-code literal (a code of
// LeagueOrder, or a run of capitals of four or more that stands inside one,
// such as "WOMEN_", "FARM_LEAGUE" or "_TIER_1") that is compared: an operand
// of == or !=, or an argument of StartsWith, EndsWith, Contains, starts_with,
// ends_with, find, rfind or compare. The same literal as data (a row of the
// club table, an argument naming a league, a display label) is not a
// comparison. Only league/leagueTable.h and league/leagueTable.cpp may compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "league/leagueTable.h"

namespace {

namespace fs = std::filesystem;

const fs::path& SourceRoot() {
    static const fs::path root = fs::path(VELMORA_SOURCE_DIR) / "src";
    return root;
}

struct Token {
    enum class Kind { Word, Text, Mark } kind = Kind::Mark;
    std::string value;  // a string literal without its quotes, escapes kept
    int line = 0;
};

// The tokens of C++ source as far as the rule needs them: names, string
// literals and punctuation (== and != as one mark); comments, character
// literals and raw strings are passed over.
std::vector<Token> Tokens(const std::string& text) {
    std::vector<Token> out;
    int line = 1;
    size_t i = 0;
    const size_t n = text.size();
    auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(text[i] == '*' && text[i + 1] == '/')) line += text[i++] == '\n';
            i += 2;
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"') {
            const size_t open = text.find('(', i);
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = text.find(close, open);
            const size_t stop = end == std::string::npos ? n : end + close.size();
            for (; i < stop; ++i) line += text[i] == '\n';
        } else if (c == '"' || c == '\'') {
            std::string value;
            ++i;
            while (i < n && text[i] != c && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < n) value += text[i++];
                value += text[i++];
            }
            ++i;
            if (c == '"') out.push_back({Token::Kind::Text, value, line});
        } else if (isName(c)) {
            std::string word;
            while (i < n && isName(text[i])) word += text[i++];
            out.push_back({Token::Kind::Word, word, line});
        } else if ((c == '=' || c == '!') && i + 1 < n && text[i + 1] == '=') {
            out.push_back({Token::Kind::Mark, std::string{c, '='}, line});
            i += 2;
        } else {
            if (!std::isspace(static_cast<unsigned char>(c))) out.push_back({Token::Kind::Mark, std::string(1, c), line});
            ++i;
        }
    }
    return out;
}

// A literal that names a league or a part of league codes.
bool IsLeagueWord(const std::string& text) {
    if (text.size() < 4) return false;
    for (char c : text)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    for (const std::string& code : LeagueOrder())
        if (code.find(text) != std::string::npos) return true;
    return false;
}

bool IsComparingCall(const std::string& name) {
    static const std::set<std::string> names = {"StartsWith", "EndsWith", "Contains", "starts_with",
                                                "ends_with",  "find",     "rfind",    "compare"};
    return names.count(name) != 0;
}

// The call a token at `at` is an argument of, when its innermost open
// parenthesis follows a name; "" otherwise. The search stops at a statement
// or block boundary.
std::string EnclosingCall(const std::vector<Token>& tokens, size_t at) {
    int depth = 0;
    for (size_t i = at; i-- > 0;) {
        const Token& t = tokens[i];
        if (t.kind != Token::Kind::Mark) continue;
        if (t.value == ";" || t.value == "{" || t.value == "}") return "";
        if (t.value == ")") ++depth;
        if (t.value == "(") {
            if (depth > 0) {
                --depth;
                continue;
            }
            return i > 0 && tokens[i - 1].kind == Token::Kind::Word ? tokens[i - 1].value : "";
        }
    }
    return "";
}

struct Finding {
    int line = 0;
    std::string literal;
};

// Every league literal of the text that is compared.
std::vector<Finding> ComparedLeagueLiterals(const std::string& text) {
    const std::vector<Token> tokens = Tokens(text);
    std::vector<Finding> out;
    auto isEquality = [](const Token& t) { return t.kind == Token::Kind::Mark && (t.value == "==" || t.value == "!="); };
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind != Token::Kind::Text || !IsLeagueWord(t.value)) continue;
        const bool compared = (i > 0 && isEquality(tokens[i - 1])) ||
                              (i + 1 < tokens.size() && isEquality(tokens[i + 1])) ||
                              IsComparingCall(EnclosingCall(tokens, i));
        if (compared) out.push_back({t.line, t.value});
    }
    return out;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(LeagueLiteralRules, ComparisonsAreToldFromData) {
    struct Case {
        const char* source;
        size_t compared;
    } cases[] = {
        {"if (league == \"TOP_LEAGUE\") return;", 1},
        {"return \"EURO\" != code;", 1},
        {"const bool w = StartsWith(code, \"WOMEN_\");", 1},
        {"if (norvik::EndsWith(code, \"_TIER_1\")) low = 50;", 1},
        {"return code.rfind(\"FARM_LEAGUE\", 0) == 0;", 1},
        {"return code.find(\"JUNIOR\") != std::string::npos;", 1},
        {"return code.compare(0, 6, \"WOMEN_\") == 0;", 1},
        {"if (league ==\n    \"OTHER\") return;", 1},
        {"if (Contains(f(a, b), \"COLLEGE\")) return;", 1},
        {"const int floor = BandFor(\"FARM_LEAGUE_TIER_1\", false).floor;", 0},
        {"{\"TOP_LEAGUE\", \"TOP\"}, {\"EURO\", \"EUR\"},", 0},
        {"Picker(c, PickerFlow::Exhibition, 1, \"INTL\");", 0},
        {"// if (league == \"TOP_LEAGUE\") return;", 0},
        {"/* league == \"EURO\" */ int x = 0;", 0},
        {"if (name == \"Carolina\" || tag == \"TOP\") return;", 0},
        {"Log(\"code == \\\"EURO\\\"\");", 0},
        {"if (text == R\"(\"EURO\")\") return;", 0},
        {"const char c = '\"'; if (league == \"INTL\") return;", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ComparedLeagueLiterals(c.source).size(), c.compared) << c.source;
}

TEST(LeagueLiteralRules, OnlyTheLeagueTableComparesLeagueCodes) {
    const std::set<fs::path> allowed = {SourceRoot() / "league" / "leagueTable.h",
                                        SourceRoot() / "league" / "leagueTable.cpp"};
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
        ++files;
        if (allowed.count(file) != 0) continue;
        for (const Finding& f : ComparedLeagueLiterals(ReadFile(file)))
            ADD_FAILURE() << fs::relative(file, SourceRoot()).string() << ":" << f.line << " compares the league code \""
                          << f.literal << "\"; ask LeagueOf (league/leagueTable.h) instead";
    }
    EXPECT_GT(files, 100);
    // The table itself compares, so the walk would see a comparison anywhere.
    EXPECT_FALSE(ComparedLeagueLiterals(ReadFile(SourceRoot() / "league" / "leagueTable.cpp")).empty());
}
