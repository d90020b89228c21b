/*
 * Takes a lock on a data folder twice in one process, from a forked child that is then killed, and
 * on a path that is a plain file. A lock lasts as long as its object or its process, so leaving a
 * scope or killing the child is what frees the folder.
 */
#include "engine/device/DataFolderLock.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace engine {
namespace {

using State = DataFolderLock::State;

TEST(DataFolderLock, OneHolderAtATimeAndFreeOnceItIsGone) {
    test::TempDir dir;
    {
        DataFolderLock first(dir.Path());
        EXPECT_EQ(first.GetState(), State::Held);
        DataFolderLock second(dir.Path());
        EXPECT_EQ(second.GetState(), State::InUse);
    }
    DataFolderLock again(dir.Path());
    EXPECT_EQ(again.GetState(), State::Held);
}

TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
    test::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock held(dir.Path());
        const char state = held.GetState() == State::Held ? 'h' : 'x';
        (void)!write(ready[1], &state, 1);
        // SIGKILL ends the child here without running the destructor, so the release has to come
        // from the death of the process.
        pause();
        _exit(0);
    }
    char state = 0;
    // Blocks until the child has tried the lock, so the next checks can't run too early.
    ASSERT_EQ(read(ready[0], &state, 1), 1);
    EXPECT_EQ(state, 'h');
    EXPECT_EQ(DataFolderLock(dir.Path()).GetState(), State::InUse);
    kill(child, SIGKILL);
    // kill only sends the signal; waiting makes sure the holder is gone.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / DataFolderLock::FILE_NAME));
    EXPECT_EQ(DataFolderLock(dir.Path()).GetState(), State::Held);
    close(ready[0]);
    close(ready[1]);
}

TEST(DataFolderLock, AFolderThatCannotHoldTheFileIsUnavailable) {
    test::TempDir dir;
    dir.Write("file", "not a folder");
    EXPECT_EQ(DataFolderLock(dir / "file").GetState(), State::Unavailable);
}

}  // namespace
}  // namespace engine
