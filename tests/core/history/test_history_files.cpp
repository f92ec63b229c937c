// The files beside a history: HISTORY.bak, kept by each merge and put back on request, and
// HISTORY.lock, which lets one merge at a time work on the history.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "HistoryBackup.h"
#include "HistoryError.h"
#include "HistoryLock.h"
#include "HistoryMerge.h"

namespace dovin {
namespace {

// Reads the whole file as bytes, leaving CRLF untouched.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Uses lstat, so a symbolic link counts as present without being followed.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

class HistoryFiles : public ::testing::Test {
  protected:
    // Each test gets a fresh folder from mkdtemp. The history path inside it starts absent.
    void SetUp() override {
        char name[] = "/tmp/history-files-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder = name;
        history = folder + "/h.csv";
    }
    // Removes the folder with whatever files the test left in it.
    void TearDown() override { std::system(("rm -rf " + folder).c_str()); }

    // Writes the input beside the history and merges it with the UTC clock, so the dates need no
    // time zone. The final argument is one second.
    MergePlan Merge(const std::string& input) {
        Write(folder + "/in.csv", input);
        MergeOptions options;
        options.clock = Clock::Utc;
        return MergeIntoHistory(history, {folder + "/in.csv"}, options, std::chrono::seconds(1));
    }

    std::string folder, history;
    const std::string header = "ID;Date;T;S;E;P\r\n";
};

TEST_F(HistoryFiles, EachMergeKeepsThePreviousHistoryAndUndoBringsItBack) {
    // The first merge creates the history. With no earlier file, no backup is made.
    Merge(header + "1;01.01.2020 10:00:00;30;300;1;0.5\r\n");
    EXPECT_FALSE(Exists(BackupPathOf(history)));  // there was none before
    EXPECT_FALSE(DescribeBackup(history).has_value());
    const std::string first = Read(history);
    struct stat before {};
    ::stat(history.c_str(), &before);

    Merge(header + "2;02.01.2020 11:00:00;30;300;1;0.5\r\n3;03.01.2020 12:00:00;30;300;1;0.5\r\n");
    EXPECT_EQ(Read(BackupPathOf(history)), first);
    struct stat backup {};
    ::stat(BackupPathOf(history).c_str(), &backup);
    EXPECT_EQ(backup.st_ino, before.st_ino);  // the old file itself, not a copy
    // The backup is summarised from its own content: one race, and the date of its first race.
    const std::optional<BackupSummary> summary = DescribeBackup(history);
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->races, 1);
    EXPECT_EQ(DateTimeText(summary->first), "01.01.2020 10:00:00");

    // A failed merge keeps the last HISTORY.bak.
    EXPECT_THROW(Merge(header + "4;04.01.2020 10:00:00;30;x;1;0.5\r\n"), HistoryError);
    EXPECT_EQ(Read(BackupPathOf(history)), first);

    // Restoring puts the backup back, removes it, and leaves no lock file behind.
    RestorePreviousHistory(history, std::chrono::seconds(1));
    EXPECT_EQ(Read(history), first);
    EXPECT_FALSE(Exists(BackupPathOf(history)));
    EXPECT_FALSE(Exists(LockPathOf(history)));
}

// Through a symbolic link, the link stays and its file takes the old content back.
TEST_F(HistoryFiles, UndoThroughALinkKeepsTheLink) {
    const std::string real = folder + "/real.csv";
    Write(real, header + "1;01.01.2020 10:00:00;30;300;1;0.5\r\n");
    // A relative target, resolved inside the test folder.
    ASSERT_EQ(::symlink("real.csv", history.c_str()), 0);
    const std::string first = Read(real);
    Merge(header + "2;02.01.2020 11:00:00;30;300;1;0.5\r\n");
    EXPECT_EQ(Read(BackupPathOf(history)), first);
    RestorePreviousHistory(history, std::chrono::seconds(1));
    struct stat link {};
    ASSERT_EQ(::lstat(history.c_str(), &link), 0);
    // The history path is still a link after the restore, so the old content went into the file it
    // points to.
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(Read(real), first);
}

// While one lock is held, a second lock calls its wait callback, gives up after 200 ms and throws
// a HistoryError naming the history. A merge fails the same way without creating the history.
TEST_F(HistoryFiles, ASecondLockWaitsThenGivesUp) {
    int waited = 0;
    {
        const HistoryLock held(history, std::chrono::seconds(0));
        EXPECT_TRUE(Exists(LockPathOf(history)));
        try {
            const HistoryLock second(history, std::chrono::milliseconds(200), [&] { ++waited; });
            ADD_FAILURE() << "two locks on one history";
        } catch (const HistoryError& error) {
            EXPECT_EQ(error.input(), history);
        }
        // A merge does not start meanwhile, and the history stays as it was.
        EXPECT_THROW(Merge(header + "1;01.01.2020 10:00:00;30;300;1;0.5\r\n"), HistoryError);
        EXPECT_FALSE(Exists(history));
    }
    // The callback ran once. Leaving the scope removed the lock file, so a new lock with no wait
    // succeeds.
    EXPECT_EQ(waited, 1);
    EXPECT_FALSE(Exists(LockPathOf(history)));
    const HistoryLock again(history, std::chrono::seconds(0));
}

}  // namespace
}  // namespace dovin
