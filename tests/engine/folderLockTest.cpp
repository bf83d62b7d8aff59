// The folder lock: one holder at a time, free again once the holder lets go
// or dies, and a lock file left behind keeps nobody out.
#include "engine/folderLock.h"

#include "support/tempBase.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using norvik::FolderLock;

class FolderLockTest : public testsupport::TempBase {
protected:
    std::string LockPath() const { return (base() / "data/velmora.lock").string(); }
};

TEST_F(FolderLockTest, TheSecondTakerFindsTheFolderInUseUntilTheFirstLetsGo) {
    FolderLock first;
    ASSERT_EQ(first.Acquire(LockPath()), FolderLock::State::Held);
    EXPECT_TRUE(Exists("data/velmora.lock"));  // its folder made on the way
    FolderLock second;
    EXPECT_EQ(second.Acquire(LockPath()), FolderLock::State::InUse);
    first.Release();
    EXPECT_EQ(second.Acquire(LockPath()), FolderLock::State::Held);
}

TEST_F(FolderLockTest, ALockFileLeftBehindKeepsNobodyOut) {
    WriteFile("data/velmora.lock", "12345\n");  // a pid of a copy long gone
    FolderLock lock;
    EXPECT_EQ(lock.Acquire(LockPath()), FolderLock::State::Held);
}

TEST_F(FolderLockTest, AKilledHolderFreesTheFolder) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FolderLock held;
        const char state = held.Acquire(LockPath()) == FolderLock::State::Held ? 'H' : 'x';
        (void)!write(ready[1], &state, 1);
        pause();  // killed here, never letting go itself
        _exit(0);
    }
    // Only the child holds the write end now: a holder that dies before it
    // answers ends the read instead of leaving it waiting; one that is not
    // going to be asked again is not left paused behind the test.
    close(ready[1]);
    char state = 0;
    const ssize_t answered = read(ready[0], &state, 1);
    close(ready[0]);
    if (answered != 1 || state != 'H') {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    ASSERT_EQ(answered, 1);
    ASSERT_EQ(state, 'H');
    FolderLock next;
    EXPECT_EQ(next.Acquire(LockPath()), FolderLock::State::InUse);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(next.Acquire(LockPath()), FolderLock::State::Held);
}

TEST_F(FolderLockTest, AFolderThatCannotHoldTheFileIsReportedNotInUse) {
    WriteFile("data", "a file where the folder should be");
    FolderLock lock;
    EXPECT_EQ(lock.Acquire(LockPath()), FolderLock::State::Unavailable);
    EXPECT_FALSE(lock.problem().empty());
}

}  // namespace
