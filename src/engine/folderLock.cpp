// The folder lock over flock(2): tied to the open file, released on close or
// when the process ends.
#include "engine/folderLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace norvik {

FolderLock::State FolderLock::Acquire(const std::string& path) {
    Release();
    problem_.clear();
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        problem_ = std::strerror(errno);
        state_ = State::Unavailable;
        return state_;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return state_;
    }
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
        state_ = State::InUse;
    } else {
        problem_ = std::strerror(error);
        state_ = State::Unavailable;
    }
    return state_;
}

void FolderLock::Release() {
    // Closing the file drops the lock; the file itself stays for the next copy.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    state_ = State::None;
}

}  // namespace norvik
