#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Cp1251.h"
#include "SaveFile.h"

namespace dovin {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class SaveFileAtomically : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "dovin-save-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        dir_ = name.data();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(dir_, ignored);
    }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // Every entry of the folder, hidden ones included.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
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
            EXPECT_EQ(Utf8FromCp1251(error.text()), "Не удалось сохранить файл (" + reason + "):\r\n");
            std::string what = error.what();
            ASSERT_GE(what.size(), path.size());
            EXPECT_EQ(what.substr(what.size() - path.size()), path);
        }
    }

    std::string dir_;
};

TEST_F(SaveFileAtomically, WritesExactlyTheGivenBytes) {
    std::string big(5 << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 131 % 251);
    const std::string contents[] = {"", "line\r\n", std::string("\0\xFF\r\n\x1A;\xD4", 7), big};
    for (const std::string& content : contents) {
        const std::string path = Path("out.csv");
        dovin::SaveFileAtomically(path, content);
        EXPECT_TRUE(ReadBytes(path) == content) << content.size();
        EXPECT_EQ(Entries(), std::set<std::string>{"out.csv"});
    }
}

TEST_F(SaveFileAtomically, ReplacesAnExistingFileLongerOrShorter) {
    const std::string path = Path("report.csv");
    WriteBytes(path, std::string(1000, 'o'));
    dovin::SaveFileAtomically(path, "short\r\n");
    EXPECT_EQ(ReadBytes(path), "short\r\n");
    dovin::SaveFileAtomically(path, std::string(3000, 'n'));
    EXPECT_EQ(ReadBytes(path), std::string(3000, 'n'));
    EXPECT_EQ(Entries(), std::set<std::string>{"report.csv"});
}

TEST_F(SaveFileAtomically, GivesANewFileTheUsualModeAndKeepsTheModeOfAReplacedOne) {
    mode_t mask = ::umask(022);
    dovin::SaveFileAtomically(Path("new.csv"), "x");
    WriteBytes(Path("old.csv"), "old");
    ::chmod(Path("old.csv").c_str(), 0640);
    dovin::SaveFileAtomically(Path("old.csv"), "new");
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(Path("new.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    ASSERT_EQ(::stat(Path("old.csv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SaveFileAtomically, SavesUnderTheLongestNameTheFolderAllowsAndUnderCyrillicNames) {
    std::string cyrillic;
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
    fs::current_path(dir_);
    dovin::SaveFileAtomically("plain.csv", "here");
    fs::current_path(before);
    EXPECT_EQ(ReadBytes(Path("plain.csv")), "here");
    EXPECT_EQ(Entries(), std::set<std::string>{"plain.csv"});
}

TEST_F(SaveFileAtomically, FailsWithTheFileNamedWhenTheFolderIsMissing) {
    ExpectSaveError(Path("missing/out.csv"), "data", "нет такой папки");
    ExpectSaveError("", "data", "не указано имя файла");
    EXPECT_TRUE(Entries().empty());
}

TEST_F(SaveFileAtomically, FailsWhenTheTargetIsAFolderAndLeavesItAlone) {
    fs::create_directory(Path("target"));
    WriteBytes(Path("target/inside.txt"), "inside");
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
    for (const char* name : {"old.csv", "new.csv"}) {
        int outcome;
        if (!asOtherUser) {
            outcome = SaveOutcome(Path(name), "new content");
        } else {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                const uid_t nobody = 65534;
                if (::setgid(nobody) != 0 || ::setuid(nobody) != 0 || ::access(dir_.c_str(), W_OK) == 0)
                    ::_exit(4);
                ::_exit(SaveOutcome(Path(name), "new content"));
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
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
    auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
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

}  // namespace
}  // namespace dovin
