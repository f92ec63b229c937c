/*
 * Exercises SaveFileAtomically, which writes bytes or a list of pieces to a path, along with
 * RefuseToReplaceInput and ReplaceFolderSyncForTesting. Each test works in a fresh folder made by
 * mkdtemp in SetUp and removed in TearDown, and checks both the bytes written and that no extra
 * entries, hidden ones included, remain. Failures are caught as SaveError: path() is the target,
 * text() is a CP1251 message naming the cause, and what() ends with the path. Links are followed,
 * and FIFOs, sockets and devices are written into, never replaced. When running as root, some
 * cases fork a child that switches to user 65534.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Cp1251.h"
#include "SaveFile.h"

namespace dovin {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing target compares like an
// empty one.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates or truncates the file; used to plant old contents and leftovers before a save.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class SaveFileAtomically : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp rewrites the trailing X characters in place, so it needs a writable
        // NUL-terminated buffer rather than pattern.c_str().
        std::string pattern = testing::TempDir() + "dovin-save-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir_ = name.data();
    }
    void TearDown() override {
        std::error_code ignored;
        // Some tests chmod the folder to 0555; giving the owner all rights back lets remove_all
        // delete its entries, and errors are ignored so cleanup cannot change a test's result.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // Every entry of the folder, hidden ones included.
    std::set<std::string> Entries(const std::string& sub = "") const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(sub.empty() ? dir_ : Path(sub)))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Expects the save to fail with a text that gives `reason` (UTF-8) and then names the path.
    void ExpectSaveError(const std::string& path, const std::string& content, const std::string& reason) {
        try {
            dovin::SaveFileAtomically(path, content);
            ADD_FAILURE() << "no error saving " << path;
        } catch (const SaveError& error) {
            EXPECT_EQ(error.path(), path);
            // text() is CP1251; its expected form is the fixed lead-in, the reason in parentheses,
            // a colon and CR LF.
            EXPECT_EQ(Utf8FromCp1251(error.text()), "Не удалось сохранить файл (" + reason + "):\r\n");
            std::string what = error.what();
            // Guards the substr below, which checks that what() ends with the path.
            ASSERT_GE(what.size(), path.size());
            EXPECT_EQ(what.substr(what.size() - path.size()), path);
        }
    }

    std::string dir_;
};

TEST_F(SaveFileAtomically, WritesExactlyTheGivenBytes) {
    // 5 MiB of a pattern that repeats every 251 bytes, so a chunk lost or written twice at a
    // buffer boundary changes the result.
    std::string big(5 << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 131 % 251);
    // Covers empty content and bytes that text-mode handling could change; the explicit length
    // keeps the embedded NUL, where a C-string constructor would stop.
    const std::string contents[] = {"", "line\r\n", std::string("\0\xFF\r\n\x1A;\xD4", 7), big};
    for (const std::string& content : contents) {
        const std::string path = Path("out.csv");
        dovin::SaveFileAtomically(path, content);
        // Comparing with == inside EXPECT_TRUE keeps gtest from printing megabytes on a mismatch;
        // only the size is printed.
        EXPECT_TRUE(ReadBytes(path) == content) << content.size();
        EXPECT_EQ(Entries(), std::set<std::string>{"out.csv"});
    }
}

TEST_F(SaveFileAtomically, ReplacesAnExistingFileLongerOrShorter) {
    const std::string path = Path("report.csv");
    // 1000 bytes, then 7, then 3000: a shorter save must leave no tail of the old file, and a
    // longer one must not be cut to the old size.
    WriteBytes(path, std::string(1000, 'o'));
    dovin::SaveFileAtomically(path, "short\r\n");
    EXPECT_EQ(ReadBytes(path), "short\r\n");
    dovin::SaveFileAtomically(path, std::string(3000, 'n'));
    EXPECT_EQ(ReadBytes(path), std::string(3000, 'n'));
    EXPECT_EQ(Entries(), std::set<std::string>{"report.csv"});
}

TEST_F(SaveFileAtomically, GivesANewFileTheUsualModeAndKeepsTheModeOfAReplacedOne) {
    // With umask 027 a new file comes out 0640, that is 0666 with the masked bits removed.
    mode_t mask = ::umask(027);
    dovin::SaveFileAtomically(Path("new.csv"), "x");
    struct stat info {};
    ASSERT_EQ(::stat(Path("new.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ::umask(022);
    for (mode_t mode : {0600, 0640, 0604, 0444, 0755, 02755}) {
        SCOPED_TRACE(mode);
        WriteBytes(Path("old.csv"), "old");
        ASSERT_EQ(::chmod(Path("old.csv").c_str(), mode), 0);
        dovin::SaveFileAtomically(Path("old.csv"), "new");
        ASSERT_EQ(::stat(Path("old.csv").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(ReadBytes(Path("old.csv")), "new");
        // Each mode starts from a freshly created file.
        fs::remove(Path("old.csv"));
    }
    ::umask(mask);
}

TEST_F(SaveFileAtomically, KeepsTheOwnerAndGroupOfTheReplacedFile) {
    // Giving a file to another user needs root, so other users skip the test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const uid_t nobody = 65534;
    WriteBytes(Path("history.csv"), "old");
    ASSERT_EQ(::chown(Path("history.csv").c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(Path("history.csv").c_str(), 0600), 0);
    dovin::SaveFileAtomically(Path("history.csv"), "new");
    struct stat info {};
    ASSERT_EQ(::stat(Path("history.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_gid, nobody);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadBytes(Path("history.csv")), "new");

    // An ordinary user may replace a file of another in a folder it may write, but not give
    // the new file that owner: the save goes on, and the file is the saver's.
    WriteBytes(Path("shared.csv"), "old");
    ASSERT_EQ(::chmod(Path("shared.csv").c_str(), 0644), 0);
    // 0777 lets the unprivileged child create its temporary file in the folder and rename it over
    // shared.csv, which it does not own.
    ASSERT_EQ(::chmod(dir_.c_str(), 0777), 0);
    // The user change happens in a forked child so the test process keeps root; _exit keeps the
    // child from returning into the test framework.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // setgid must come before setuid, because once the user has changed the process may no
        // longer change its group.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        try {
            dovin::SaveFileAtomically(Path("shared.csv"), "by nobody");
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 the save failed, 2 no user change";
    ASSERT_EQ(::stat(Path("shared.csv").c_str(), &info), 0);
    // The new file belongs to the saving user, but it keeps 0644 from the file it replaced.
    EXPECT_EQ(info.st_uid, nobody);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_EQ(ReadBytes(Path("shared.csv")), "by nobody");
    EXPECT_EQ(Entries(), (std::set<std::string>{"history.csv", "shared.csv"}));
}

TEST_F(SaveFileAtomically, SavesUnderTheLongestNameTheFolderAllowsAndUnderCyrillicNames) {
    std::string cyrillic;
    // 125 two-byte characters plus ".csv" make 254 bytes, and 251 plus four make 255, which the
    // ASSERT below checks against the 255-byte limit.
    for (int i = 0; i < 125; ++i)
        cyrillic += "\xD0\xB4";  // "д" in UTF-8
    const std::string names[] = {
        std::string(251, 'n') + ".csv", cyrillic + ".csv",
        "\xD0\x9A\xD0\xBE\xD0\xBB\xD0\xBB\xD0\xB5\xD0\xBA\xD1\x86\xD0\xB8\xD1\x8F.csv"};
    for (const std::string& name : names) {
        ASSERT_LE(name.size(), 255u);
        dovin::SaveFileAtomically(Path(name), "saved\r\n");
        EXPECT_EQ(ReadBytes(Path(name)), "saved\r\n");
        EXPECT_EQ(Entries(), std::set<std::string>{name});
        fs::remove(Path(name));
    }
}

TEST_F(SaveFileAtomically, SavesToAPathWithoutAFolderIntoTheWorkingFolder) {
    fs::path before = fs::current_path();
    // The working folder belongs to the whole process, so it is restored right after the save,
    // before any check can stop the test.
    fs::current_path(dir_);
    dovin::SaveFileAtomically("plain.csv", "here");
    fs::current_path(before);
    EXPECT_EQ(ReadBytes(Path("plain.csv")), "here");
    EXPECT_EQ(Entries(), std::set<std::string>{"plain.csv"});
}

TEST_F(SaveFileAtomically, FailsWithTheFileNamedWhenTheFolderIsMissing) {
    // A missing parent folder and an empty path each fail with their own reason, and neither
    // leaves anything in the folder.
    ExpectSaveError(Path("missing/out.csv"), "data", "нет такой папки");
    ExpectSaveError("", "data", "не указано имя файла");
    EXPECT_TRUE(Entries().empty());
}

TEST_F(SaveFileAtomically, FailsWhenTheTargetIsAFolderAndLeavesItAlone) {
    fs::create_directory(Path("target"));
    WriteBytes(Path("target/inside.txt"), "inside");
    // A folder as the target fails, and the folder and its contents stay as they were.
    ExpectSaveError(Path("target"), "data", "это папка, а не файл");
    EXPECT_TRUE(fs::is_directory(Path("target")));
    EXPECT_EQ(ReadBytes(Path("target/inside.txt")), "inside");
    EXPECT_EQ(Entries(), std::set<std::string>{"target"});
}

// 0 when the save fails with a SaveError that names the path and the missing permission.
int SaveOutcome(const std::string& path, const std::string& content) {
    try {
        dovin::SaveFileAtomically(path, content);
        return 1;
    } catch (const SaveError& error) {
        std::string what = error.what();
        // Same checks as ExpectSaveError, but the permission reason may appear anywhere in text().
        bool named = error.path() == path && what.size() >= path.size() &&
                     what.compare(what.size() - path.size(), path.size(), path) == 0 &&
                     Utf8FromCp1251(error.text()).find("нет прав на запись") != std::string::npos;
        return named ? 0 : 2;
    } catch (...) {
        return 3;
    }
}

TEST_F(SaveFileAtomically, FailsInAReadOnlyFolderAndKeepsTheOldFile) {
    WriteBytes(Path("old.csv"), "old content");
    ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
    // Root writes anywhere, so as root the save runs in a child that has become an ordinary user.
    const bool asOtherUser = ::access(dir_.c_str(), W_OK) == 0;
    if (asOtherUser && ::geteuid() != 0)
        GTEST_SKIP() << "the folder stays writable for this user";
    // Both replacing old.csv and creating new.csv must fail, leaving old.csv alone in the folder.
    for (const char* name : {"old.csv", "new.csv"}) {
        int outcome;
        if (!asOtherUser) {
            outcome = SaveOutcome(Path(name), "new content");
        } else {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                const uid_t nobody = 65534;
                // Exit 4 also when the folder is still writable after the switch, because then the
                // refusal could not be tested.
                if (::setgid(nobody) != 0 || ::setuid(nobody) != 0 || ::access(dir_.c_str(), W_OK) == 0)
                    ::_exit(4);
                ::_exit(SaveOutcome(Path(name), "new content"));
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // A child ended by a signal counts as 5.
            outcome = WIFEXITED(status) ? WEXITSTATUS(status) : 5;
        }
        EXPECT_EQ(outcome, 0)
            << name
            << ": 1 no error, 2 error without the path or the reason, 3 other error, 4 no user change";
    }
    EXPECT_EQ(ReadBytes(Path("old.csv")), "old content");
    EXPECT_EQ(Entries(), std::set<std::string>{"old.csv"});
}

TEST_F(SaveFileAtomically, FailsWhenWritingStopsHalfWayAndKeepsTheOldFile) {
    // A file-size limit makes the write fail after the temporary file exists, for root too.
    WriteBytes(Path("old.csv"), "old content");
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring the
    // signal makes the write fail with EFBIG instead.
    auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit drops, to 4096 bytes, so the 1 MiB write fails partway and the saved
    // limits can be restored afterwards.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // A cause with no Russian text of its own gives the system's.
    ExpectSaveError(Path("old.csv"), std::string(1 << 20, 'n'), std::strerror(EFBIG));
    ExpectSaveError(Path("new.csv"), std::string(1 << 20, 'n'), std::strerror(EFBIG));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
    EXPECT_EQ(ReadBytes(Path("old.csv")), "old content");
    EXPECT_EQ(Entries(), std::set<std::string>{"old.csv"});
}

std::string LinkText(const std::string& path) {
    std::error_code error;
    fs::path target = fs::read_symlink(path, error);
    // Any failure, including a path that is not a link, gives a fixed marker so a mismatch still
    // prints something readable.
    return error ? "(no link)" : target.string();
}

TEST_F(SaveFileAtomically, KeepsSymbolicLinksAndReplacesTheFileTheyFinallyName) {
    // Each case lays out links in the folder, saves through `save` and expects the bytes in
    // `target`; every link keeps its text, and only the named entries are in each folder.
    const struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // link → its text, made in order
        std::string existing;                                     // a file there before, or ""
        std::string save;
        std::string target;
        std::set<std::string> top, data;  // the entries of the folder and of its "data" folder
    } cases[] = {
        {"relative link to a file", {{"out.csv", "data/real.csv"}}, "data/real.csv", "out.csv",
         "data/real.csv", {"out.csv", "data"}, {"real.csv"}},
        {"absolute link to a file", {{"out.csv", "@/data/real.csv"}}, "data/real.csv", "out.csv",
         "data/real.csv", {"out.csv", "data"}, {"real.csv"}},
        {"chain of links, relative to each link's own folder",
         {{"data/second", "real.csv"}, {"first", "data/second"}, {"out.csv", "@/first"}}, "data/real.csv",
         "out.csv", "data/real.csv", {"out.csv", "first", "data"}, {"second", "real.csv"}},
        {"dangling link creates its target beside the link's target",
         {{"out.csv", "data/new.csv"}}, "", "out.csv", "data/new.csv", {"out.csv", "data"}, {"new.csv"}},
        {"dangling relative link in a subfolder counts from that subfolder",
         {{"data/link", "made.csv"}}, "", "data/link", "data/made.csv", {"data"}, {"link", "made.csv"}},
        {"link through a linked folder", {{"folder", "data"}, {"out.csv", "folder/real.csv"}},
         "data/real.csv", "out.csv", "data/real.csv", {"out.csv", "folder", "data"}, {"real.csv"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder holding only data/.
        fs::remove_all(dir_ + "/");
        fs::create_directory(dir_);
        fs::create_directory(Path("data"));
        if (!c.existing.empty()) {
            WriteBytes(Path(c.existing), "old");
            ::chmod(Path(c.existing).c_str(), 0604);
        }
        for (const auto& [link, text] : c.links) {
            // A leading "@" stands for the scratch folder, known only at run time; the same
            // substitution is applied when the links are checked below.
            const std::string resolved = text.front() == '@' ? dir_ + text.substr(1) : text;
            ASSERT_EQ(::symlink(resolved.c_str(), Path(link).c_str()), 0) << link;
        }
        // The save follows every link to the final name and replaces or creates the file there;
        // the links themselves stay links.
        dovin::SaveFileAtomically(Path(c.save), "new content\r\n");
        EXPECT_EQ(ReadBytes(Path(c.target)), "new content\r\n");
        struct stat info {};
        // lstat, not stat: a link left at the target's name would be seen, and the target must be
        // a regular file.
        ASSERT_EQ(::lstat(Path(c.target).c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        if (!c.existing.empty()) {
            EXPECT_EQ(info.st_mode & 07777, 0604u) << "the replaced file keeps its mode";
        }
        for (const auto& [link, text] : c.links)
            EXPECT_EQ(LinkText(Path(link)), text.front() == '@' ? dir_ + text.substr(1) : text) << link;
        EXPECT_EQ(Entries(), c.top);
        EXPECT_EQ(Entries("data"), c.data);
    }
}

TEST_F(SaveFileAtomically, FailsOnALoopOfLinksAndNamesThePath) {
    // Two links naming each other make resolution loop; the error carries the system's ELOOP text
    // and both links are kept.
    ASSERT_EQ(::symlink("b", Path("a").c_str()), 0);
    ASSERT_EQ(::symlink("a", Path("b").c_str()), 0);
    ExpectSaveError(Path("a"), "data", std::strerror(ELOOP));
    EXPECT_EQ(LinkText(Path("a")), "b");
    EXPECT_EQ(Entries(), (std::set<std::string>{"a", "b"}));
}

// Waits up to ten seconds for the descriptor to have something to read: a save that
// never writes into it fails the test instead of hanging it.
bool Readable(int fd) {
    // Retries when a signal interrupts the wait; a timeout of 10000 ms or a poll error gives
    // false.
    pollfd ready{fd, POLLIN, 0};
    int got;
    while ((got = ::poll(&ready, 1, 10000)) < 0 && errno == EINTR) {
    }
    return got > 0;
}

// Reads what the non-blocking descriptor gives until its writer closes it.
std::string ReadToEnd(int fd) {
    std::string bytes;
    char buffer[65536];
    while (Readable(fd)) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        // EAGAIN can follow a readiness report on a non-blocking descriptor, so the loop goes back
        // to waiting; a read of 0 means the writer has closed its end.
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

// More than a pipe holds, so the writer must wait for the reader.
std::string LargeContent() {
    // A pattern with period 253 makes a misplaced chunk visible in the received bytes.
    std::string content(1 << 20, '\0');
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i * 7 % 253);
    return content;
}

TEST_F(SaveFileAtomically, WritesIntoAFifoThatAnotherThreadReadsAndKeepsIt) {
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("pipe", Path("stdout").c_str()), 0);
    const std::string content = LargeContent();
    for (const char* name : {"pipe", "stdout"}) {
        SCOPED_TRACE(name);
        // The reading end is open before the save begins, as a shell's pipe is.
        const int fd = ::open(Path("pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        std::string received;
        // The reader needs its own thread because the save blocks once the pipe is full; the
        // descriptor is closed only after join.
        std::thread reader([&] { received = ReadToEnd(fd); });
        dovin::SaveFileAtomically(Path(name), content);
        reader.join();
        ::close(fd);
        EXPECT_TRUE(received == content) << received.size() << " bytes received";
        struct stat info {};
        // The FIFO must still be a FIFO: the save wrote into it instead of renaming a file over
        // it.
        ASSERT_EQ(::lstat(Path("pipe").c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
        EXPECT_EQ(LinkText(Path("stdout")), "pipe");
        EXPECT_EQ(Entries(), (std::set<std::string>{"pipe", "stdout"}));
    }
}

// Reads `count` bytes from the non-blocking descriptor, or what came before a long pause.
std::string ReadCount(int fd, std::size_t count) {
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < count && Readable(fd)) {
        // Never asks for more than is still missing, so the loop stops exactly at count bytes.
        ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, count - bytes.size()));
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

TEST_F(SaveFileAtomically, WritesPiecesOneAfterAnother) {
    // Pieces of all sizes, empty ones among them, more than one call of the system takes.
    std::vector<std::string> texts;
    std::string joined;
    for (int i = 0; i < 3000; ++i) {
        // Lengths i*37 mod 500 run through every value from 0 to 499 in each block of 500, so the
        // 3000 pieces include 6 empty ones and total 748500 bytes.
        texts.push_back(std::string(static_cast<std::size_t>(i * 37 % 500), static_cast<char>('a' + i % 26)));
        joined += texts.back();
    }
    // The views point into texts, which must outlive both saves.
    const std::vector<std::string_view> pieces(texts.begin(), texts.end());
    dovin::SaveFileAtomically(Path("pieces.csv"), pieces);
    EXPECT_TRUE(ReadBytes(Path("pieces.csv")) == joined);
    // An empty list of pieces empties the file rather than leaving it unchanged.
    dovin::SaveFileAtomically(Path("pieces.csv"), std::span<const std::string_view>());
    EXPECT_EQ(ReadBytes(Path("pieces.csv")), "");
    EXPECT_EQ(Entries(), std::set<std::string>{"pieces.csv"});

    // A non-blocking socket behind standard error takes the pieces part by part, the
    // parts ending anywhere within a piece.
    int ends[2];
    // With SOCK_NONBLOCK a write can fail with EAGAIN once the peer's buffer is full, which the
    // save must wait out without losing bytes.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends), 0);
    // Standard error is kept with dup and put back afterwards, so test output goes to the terminal
    // again.
    const int savedError = ::dup(STDERR_FILENO);
    ASSERT_GE(savedError, 0);
    ASSERT_EQ(::dup2(ends[0], STDERR_FILENO), STDERR_FILENO);
    std::string received;
    std::thread reader([&] { received = ReadCount(ends[1], joined.size()); });
    std::string failure;
    try {
        // Any SaveError is kept so that the expectation below shows its message.
        dovin::SaveFileAtomically("/proc/self/fd/2", pieces);
    } catch (const SaveError& error) {
        failure = error.what();
    }
    reader.join();
    ::dup2(savedError, STDERR_FILENO);
    ::close(savedError);
    ::close(ends[0]);
    ::close(ends[1]);
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(received == joined) << received.size() << " of " << joined.size() << " bytes received";
}

TEST_F(SaveFileAtomically, WritesIntoACharacterDeviceAndLeavesTheNodeInPlace) {
    // A copy of the null device inside the scratch folder: the system's own is never touched.
    const dev_t null = ::makedev(1, 3);
    // Making device nodes needs privilege, and the file system may forbid opening them; either
    // case skips the test.
    if (::mknod(Path("null").c_str(), S_IFCHR | 0666, null) != 0)
        GTEST_SKIP() << "mknod is not allowed here: " << std::strerror(errno);
    int probe = ::open(Path("null").c_str(), O_WRONLY | O_CLOEXEC);
    if (probe < 0)
        GTEST_SKIP() << "devices cannot be opened on this file system: " << std::strerror(errno);
    ::close(probe);
    struct stat before {};
    ASSERT_EQ(::lstat(Path("null").c_str(), &before), 0);
    ASSERT_EQ(::symlink(Path("null").c_str(), Path("link").c_str()), 0);
    for (const char* name : {"null", "link"}) {
        SCOPED_TRACE(name);
        dovin::SaveFileAtomically(Path(name), "report\r\n");
        struct stat info {};
        ASSERT_EQ(::lstat(Path("null").c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the node was replaced by a file";
        EXPECT_EQ(info.st_rdev, null);
        // Same inode and mode: the node itself was written, not replaced by a renamed file.
        EXPECT_EQ(info.st_ino, before.st_ino);
        EXPECT_EQ(info.st_mode, before.st_mode);
        EXPECT_EQ(Entries(), (std::set<std::string>{"null", "link"}));
    }
}

TEST_F(SaveFileAtomically, SendsTheBytesToAListeningSocket) {
    const std::string path = Path("socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that does not fit sun_path together with its NUL fails here rather than being cut
    // short.
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    const std::string content = LargeContent();
    std::string received;
    std::thread reader([&] {
        // Waits up to ten seconds for the save to connect, then reads until the save closes its
        // end.
        int fd = Readable(listener) ? ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK) : -1;
        if (fd >= 0) {
            received = ReadToEnd(fd);
            ::close(fd);
        }
    });
    dovin::SaveFileAtomically(path, content);
    reader.join();
    ::close(listener);
    EXPECT_TRUE(received == content) << received.size() << " bytes received";
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(Entries(), std::set<std::string>{"socket"});

    // Nobody listening: an error naming the path, and the socket stays.
    ExpectSaveError(path, "data", std::strerror(ECONNREFUSED));
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
}

TEST_F(SaveFileAtomically, RefusesToReplaceItsInputUnderAnyNameButAHardLink) {
    // The output is refused when, after following symbolic links and folder spellings, it names
    // the input's entry; a hard link is another entry and is allowed, as are missing inputs and
    // devices.
    const struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links;  // symbolic links: link → text
        std::string hardLink;                                     // a hard link to stats.csv, or ""
        std::string input, output;
        bool refused;
    } cases[] = {
        {"the same path", {}, "", "stats.csv", "stats.csv", true},
        {"the same file through another spelling of its folder", {}, "", "stats.csv", "data/../stats.csv", true},
        {"a symbolic link to the input", {{"out.csv", "stats.csv"}}, "", "stats.csv", "out.csv", true},
        {"a chain of links", {{"second", "stats.csv"}, {"out.csv", "second"}}, "", "stats.csv", "out.csv", true},
        {"the input read through a link", {{"in.csv", "stats.csv"}}, "", "in.csv", "stats.csv", true},
        {"a linked folder", {{"folder", "."}}, "", "stats.csv", "folder/stats.csv", true},
        {"the same entry of a file with a second name", {}, "data/second.csv", "stats.csv", "./stats.csv", true},
        {"a link to the input of a file with a second name", {{"out.csv", "stats.csv"}}, "data/second.csv",
         "stats.csv", "out.csv", true},
        {"a hard link is another entry", {}, "data/second.csv", "stats.csv", "data/second.csv", false},
        {"another file", {}, "", "stats.csv", "other.csv", false},
        {"a new file", {}, "", "stats.csv", "data/new.csv", false},
        {"a missing input", {}, "", "missing.csv", "stats.csv", false},
        {"a device", {}, "", "stats.csv", "/dev/null", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_ + "/");
        fs::create_directory(dir_);
        fs::create_directory(Path("data"));
        WriteBytes(Path("stats.csv"), "stats");
        WriteBytes(Path("other.csv"), "other");
        for (const auto& [link, text] : c.links)
            ASSERT_EQ(::symlink(text.c_str(), Path(link).c_str()), 0) << link;
        if (!c.hardLink.empty()) {
            ASSERT_EQ(::link(Path("stats.csv").c_str(), Path(c.hardLink).c_str()), 0);
        }
        // Absolute outputs such as /dev/null are used as given; others are placed in the scratch
        // folder.
        const std::string output = c.output.front() == '/' ? c.output : Path(c.output);
        try {
            // Only checks and writes nothing, so stats.csv must keep its bytes whatever the
            // outcome.
            RefuseToReplaceInput(output, Path(c.input));
            EXPECT_FALSE(c.refused) << "not refused";
        } catch (const SaveError& error) {
            EXPECT_TRUE(c.refused) << error.what();
            EXPECT_EQ(error.path(), output);
            EXPECT_EQ(Utf8FromCp1251(error.text()),
                      "Не удалось сохранить файл (это и есть файл статистики, из которого он строится; "
                      "выберите другое имя):\r\n");
        }
        EXPECT_EQ(ReadBytes(Path("stats.csv")), "stats");
    }
}

// Fails every call with EIO, as a folder flush that the system refuses would.
int FailingSync(int) {
    errno = EIO;
    return -1;
}

TEST_F(SaveFileAtomically, SaysTheFileIsSavedWhenOnlyTheFolderCouldNotBeFlushed) {
    WriteBytes(Path("report.csv"), "old");
    // The previous flush function is returned and put back after the failing save, so later saves
    // flush normally.
    const FolderSync saved = ReplaceFolderSyncForTesting(FailingSync);
    try {
        dovin::SaveFileAtomically(Path("report.csv"), "new");
        ADD_FAILURE() << "no error";
    } catch (const SaveNotDurableError& error) {
        EXPECT_EQ(error.path(), Path("report.csv"));
        EXPECT_EQ(Utf8FromCp1251(error.text()), "Файл сохранён, но система не подтвердила его запись на диск (" +
                                                   std::string(std::strerror(EIO)) + "):\r\n");
    }
    ReplaceFolderSyncForTesting(saved);
    EXPECT_EQ(ReadBytes(Path("report.csv")), "new");
    EXPECT_EQ(Entries(), std::set<std::string>{"report.csv"});
    dovin::SaveFileAtomically(Path("report.csv"), "again");
    EXPECT_EQ(ReadBytes(Path("report.csv")), "again");
}

// A process that has ended and been waited for: its ID names no process any more.
pid_t EndedProcess() {
    // waitpid reaps the child, so its ID no longer names a process and kill(ended, 0) fails below.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(SaveFileAtomically, RemovesTheTemporaryFilesOfEndedProcessesOnly) {
    const pid_t ended = EndedProcess();
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::kill(ended, 0), -1);
    // The test's parent is running for as long as the test is, so its ID marks leftovers of a live
    // process.
    const std::string live = std::to_string(::getppid());  // the test's runner
    const std::string dead = std::to_string(ended);
    const std::string leftovers[] = {
        ".report.csv.dovin-" + dead + ".a1B2c3",  // removed
        ".report.csv.dovin-" + live + ".a1B2c3",  // a running process's
        ".other.csv.dovin-" + dead + ".a1B2c3",   // of another target
        ".report.csv.dovin-" + dead + ".short",   // not a name the saves make
        ".report.csv.Xa1B2c",                     // of no known process
    };
    for (const std::string& name : leftovers)
        WriteBytes(Path(name), "part of a save");
    // A link whose name matches the pattern and points at the target must survive the cleanup, and
    // report.csv itself still gets the new bytes.
    ASSERT_EQ(::symlink("report.csv", Path(".report.csv.dovin-" + dead + ".linked").c_str()), 0);
    dovin::SaveFileAtomically(Path("report.csv"), "saved");
    EXPECT_EQ(ReadBytes(Path("report.csv")), "saved");
    // Every leftover but the first stays, along with the target and the link.
    std::set<std::string> expected(std::begin(leftovers) + 1, std::end(leftovers));
    expected.insert({"report.csv", ".report.csv.dovin-" + dead + ".linked"});
    EXPECT_EQ(Entries(), expected);
}

}  // namespace
}  // namespace dovin
