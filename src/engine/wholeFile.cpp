// Size-capped reading of a whole file.
#include "engine/wholeFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/logger.h"

namespace norvik {

namespace {

bool Refuse(std::string* problem, const std::string& sentence) {
    if (problem != nullptr) *problem = sentence;
    return false;
}

// Shared by the string and byte-vector readers. The bytes go into a local buffer and reach out
// only after the last check, so a refused read leaves the caller's data as it was.
template <typename Bytes>
bool ReadInto(const std::string& path, uint64_t maxBytes, Bytes& out, std::string* problem) {
    // Cleared first, so that false with an empty problem can only mean the open failed; each later
    // refusal writes a sentence.
    if (problem != nullptr) problem->clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec);
    // Asked only of a regular file. If it fails, ec is set and the test below returns before the
    // meaningless size meets the cap.
    const uintmax_t size = regular ? std::filesystem::file_size(path, ec) : 0;
    if (!regular || ec) {
        std::fclose(f);
        return Refuse(problem, "'" + path + "' cannot be read: " + (ec ? ec.message() : "not a regular file"));
    }
    if (size > maxBytes) {
        std::fclose(f);
        return Refuse(problem, "'" + path + "' is " + std::to_string(size) + " bytes, more than the " +
                                   std::to_string(maxBytes) + " it may hold");
    }
    Bytes raw(static_cast<size_t>(size), 0);
    // An empty file skips this read, as an empty vector's data() may be null; the probe for one
    // more byte still runs.
    const size_t got = raw.empty() ? 0 : std::fread(raw.data(), 1, raw.size(), f);
    // A file that grew meanwhile is read only up to its measured size; one more
    // byte tells that it did, and such a file is refused rather than cut.
    char extra = 0;
    const bool grew = std::fread(&extra, 1, 1, f) == 1;
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    // The count is compared as well because a file that shrank after it was measured ends early
    // without setting ferror.
    if (failed || got != raw.size() || grew) return Refuse(problem, "'" + path + "' could not be read whole");
    out = std::move(raw);
    return true;
}

}  // namespace

bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::string& text, std::string* problem) {
    return ReadInto(path, maxBytes, text, problem);
}

bool ReadWholeFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes, std::string* problem) {
    return ReadInto(path, maxBytes, bytes, problem);
}

std::string ReadTextFile(const std::string& path, uint64_t maxBytes) {
    std::string text;
    std::string problem;
    if (!ReadWholeFile(path, maxBytes, text, &problem) && !problem.empty()) Logger().Err("File " + problem);
    return text;
}

}  // namespace norvik
