/*
 * Turns a folder into the bytes of one pack in two steps that share a list of entries.
 * CollectFolder reads the files into that list in sorted order, and BuildPack lays them out as
 * header, directory and data. Both report failure by returning false with a message in error.
 */
#include "packtool/packWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace packtool {

namespace {

// Lowest byte first: value 258 in 2 bytes gives 2, 1. Bits above the given width are dropped.
void PutLE(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool BuildPack(const std::vector<PackInput>& entries, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    uint64_t directorySize = 0;
    for (const auto& e : entries) {
        if (e.name.empty() || e.name.size() > 65535) {
            error = "entry name must be 1 to 65535 bytes: '" + e.name + "'";
            return false;
        }
        directorySize += 2 + e.name.size() + 16;
    }
    out.insert(out.end(), {'K', 'A', 'R', 'V'});
    PutLE(out, 1, 4);
    PutLE(out, entries.size(), 4);
    // Offsets count from the start of the pack, so the directory size must be known first. A lone
    // entry "gfx/icon.png" takes 2 + 12 + 16 = 30 directory bytes, and its data starts at 42.
    uint64_t offset = 12 + directorySize;
    for (const auto& e : entries) {
        PutLE(out, e.name.size(), 2);
        out.insert(out.end(), e.name.begin(), e.name.end());
        PutLE(out, offset, 8);
        PutLE(out, e.bytes.size(), 8);
        offset += e.bytes.size();
    }
    for (const auto& e : entries) out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    return true;
}

bool CollectFolder(const std::string& folder, std::vector<PackInput>& entries, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = "not a folder: " + folder;
        return false;
    }
    std::vector<std::string> names;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        names.push_back(fs::relative(it->path(), folder).generic_string());
    }
    // A listing error also ends the loop, so it is told apart from a normal end here.
    if (ec) {
        error = "cannot list " + folder + ": " + ec.message();
        return false;
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        std::ifstream in(fs::path(folder) / name, std::ios::binary);
        if (!in) {
            error = "cannot read " + name;
            return false;
        }
        PackInput input;
        input.name = name;
        input.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        entries.push_back(std::move(input));
    }
    return true;
}

}  // namespace packtool
