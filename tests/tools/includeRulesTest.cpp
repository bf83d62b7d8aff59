// The domain folders build and test without a window: none of their files may
// include SDL, the UI toolkit or a screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

TEST(IncludeRules, DomainFoldersIncludeNoSdlUiOrScreens) {
    namespace fs = std::filesystem;
    const std::regex forbidden(R"(^\s*#\s*include\s*[<"](SDL[^>"]*|ui/[^>"]*|screens/[^>"]*)[>"])");
    std::vector<std::string> offences;
    for (const char* folder : {"league", "franchise", "history"}) {
        const fs::path dir = fs::path(VELMORA_SOURCE_DIR) / "src" / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file()) continue;
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string line;
            int n = 0;
            while (std::getline(in, line)) {
                ++n;
                if (std::regex_search(line, forbidden))
                    offences.push_back(entry.path().string() + ":" + std::to_string(n) + ": " + line);
            }
        }
    }
    for (const auto& o : offences) ADD_FAILURE() << o;
}
