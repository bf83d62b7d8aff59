// One running copy of the game per writable folder. Every file the game
// writes is a whole record (settings, controls, saves), so two copies in one
// folder would silently overwrite each other's changes; the second copy
// finds the folder taken and leaves its files alone.
//
// The lock is the operating system's advisory lock on a file under data/,
// which the system drops when the process ends however it ends: a copy that
// was killed never keeps the next one out, and a left-over lock file on its
// own means nothing.
#pragma once

#include <string>

namespace norvik {

// Relative to the writable base.
inline constexpr const char* kFolderLockPath = "./data/velmora.lock";

class FolderLock {
public:
    enum class State {
        None,         // not tried yet, or released
        Held,         // this process holds the folder
        InUse,        // another process holds it
        Unavailable,  // the lock file could not be made (a read-only folder)
    };

    FolderLock() = default;
    ~FolderLock() { Release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on the file at path (made with its folders when missing)
    // without waiting. A second call first lets go of what the first took.
    State Acquire(const std::string& path);
    void Release();

    State state() const { return state_; }
    // The system's reason when the state is Unavailable.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    State state_ = State::None;
    std::string problem_;
};

}  // namespace norvik
