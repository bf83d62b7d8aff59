// Temporary file, flush, rename.
#include "engine/atomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace norvik {

namespace {

// Returns false in every case, so a caller can set the reason and leave in one statement. A null
// error means nobody wants the text.
bool Fail(std::string* error, const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
}

// Reads errno as it stands, so it must be called before any other library call that could change
// it.
std::string LastError() { return std::strerror(errno); }

// Flushes the file's data to the disk; the descriptor need not be the one
// that wrote it.
bool SyncToDisk(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return Fail(error, "cannot reopen '" + path + "': " + LastError());
    const bool synced = ::fsync(fd) == 0;
    // The reason is taken before close, which may set errno itself.
    const std::string why = synced ? std::string() : LastError();
    ::close(fd);
    return synced || Fail(error, "cannot flush '" + path + "': " + why);
}

// Writes bytes from `write(FILE*)` into a new file at path.
template <typename Write>
bool WriteNewFile(const std::string& path, Write&& write, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return Fail(error, "cannot create '" + path + "': " + LastError());
    // Output is buffered, so a full disk may show up only in the flush or the close below; success
    // needs all three steps.
    bool ok = write(f);
    // The errno of the first failure is kept, because the flush and close that follow may
    // overwrite it.
    int savedErrno = ok ? 0 : errno;
    if (std::fflush(f) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    // fclose stands to the left of the && so that it runs even after an earlier failure; only the
    // recording of a new reason depends on ok.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) return Fail(error, "cannot write '" + path + "': " + std::strerror(savedErrno));
    return true;
}

// A file left by an interrupted write is ours to drop (some writers refuse
// an existing file); anything else of that name is left alone, and the write
// then fails on it.
void RemoveStaleTemp(const std::string& temp) {
    std::error_code ec;
    // The error_code form does not throw, and a missing file has a status that is not regular, so
    // nothing happens when no temporary file was left behind.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(temp, ec))) std::remove(temp.c_str());
}

}  // namespace

// The temporary name depends only on the target, so two writes of the same target must not
// overlap.
bool ReplaceFileThroughTemp(const std::string& path, const TempFileFill& fill, std::string* error) {
    const std::string temp = TemporaryPathFor(path);
    RemoveStaleTemp(temp);
    std::string why;
    // The flush must come before the rename; otherwise a power cut could leave the target's name
    // on data that never reached the disk. A failed fill skips the flush.
    if (!fill(temp, &why) || !SyncToDisk(temp, &why)) {
        std::remove(temp.c_str());
        return Fail(error, why.empty() ? "cannot write '" + temp + "'" : why);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // Saved before the remove, which may change errno.
        why = LastError();
        std::remove(temp.c_str());
        return Fail(error, "cannot replace '" + path + "': " + why);
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string* error) {
    return ReplaceFileThroughTemp(
        path,
        [&](const std::string& temp, std::string* why) {
            return WriteNewFile(
                temp,
                [&](std::FILE* f) {
                    // An empty view may hold a null pointer, so fwrite is skipped for it; the
                    // result is a file of length zero.
                    return content.empty() || std::fwrite(content.data(), 1, content.size(), f) == content.size();
                },
                why);
        },
        error);
}

bool CopyFileAtomically(const std::string& source, const std::string& target, std::string* error) {
    // The source is opened before anything else, so a missing one fails without touching the
    // target or its temporary file.
    std::FILE* in = std::fopen(source.c_str(), "rb");
    if (in == nullptr) return Fail(error, "cannot open '" + source + "': " + LastError());
    const bool copied = ReplaceFileThroughTemp(
        target,
        [&](const std::string& temp, std::string* why) {
            // WriteNewFile can only report a write error, so a failure on the reading side is
            // noted here and given its own message afterwards.
            bool readFailed = false;
            const bool wrote = WriteNewFile(
                temp,
                [&](std::FILE* out) {
                    char buffer[64 * 1024];
                    for (;;) {
                        const size_t got = std::fread(buffer, 1, sizeof buffer, in);
                        if (got > 0 && std::fwrite(buffer, 1, got, out) != got) return false;
                        // A short read means the end or an error, and ferror tells which. A file
                        // of 150000 bytes arrives as 65536, 65536 and 18928, and the third read
                        // ends the loop. At exactly 131072 bytes the third read gets 0 and nothing
                        // more is written.
                        if (got < sizeof buffer) {
                            readFailed = std::ferror(in) != 0;
                            return !readFailed;
                        }
                    }
                },
                why);
            if (readFailed) return Fail(why, "cannot read '" + source + "'");
            return wrote;
        },
        error);
    std::fclose(in);
    return copied;
}

}  // namespace norvik
