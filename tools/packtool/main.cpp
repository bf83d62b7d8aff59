// velmora_packtool FOLDER PACK: packs every file under FOLDER into PACK,
// written through a temporary file so a failed run leaves the old pack.
#include "packtool/packWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

// Exit status is 2 for a wrong argument count, 1 for a failed collect, build, write or rename, and
// 0 once the new pack is in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmora_packtool FOLDER PACK\n");
        return 2;
    }
    std::vector<packtool::PackInput> entries;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!packtool::CollectFolder(argv[1], entries, error) || !packtool::BuildPack(entries, bytes, error)) {
        std::fprintf(stderr, "velmora_packtool: %s\n", error.c_str());
        return 1;
    }
    const std::string target = argv[2];
    const std::string temp = target + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes buffered bytes out before the test below, so a late write error, such as
        // a full disk, still shows in the stream state. The enclosing block then closes the file
        // before the rename.
        out.flush();
        if (!out) {
            std::fprintf(stderr, "velmora_packtool: cannot write %s\n", temp.c_str());
            std::remove(temp.c_str());
            return 1;
        }
    }
    std::error_code ec;
    // The temporary name is the target plus ".tmp", so both share a folder and the rename replaces
    // an old pack without copying.
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::fprintf(stderr, "velmora_packtool: cannot replace %s: %s\n", target.c_str(), ec.message().c_str());
        std::remove(temp.c_str());
        return 1;
    }
    std::printf("velmora_packtool: %zu entries, %zu bytes -> %s\n", entries.size(), bytes.size(), target.c_str());
    return 0;
}
