/*
 * Keeps the history a merge is about to replace, and can bring it back. PreviousHistory's
 * constructor gives the current history a second, hidden pending name by a hard link, or by a copy
 * where linking is refused. The merge then renames the new history over the old name, and keep()
 * renames the pending file to the .bak name. The destructor removes a pending file that keep()
 * never claimed. DescribeBackup reads the backup by the loader's rules to report its race count
 * and date span, and RestorePreviousHistory puts it back while holding the history lock.
 */
#include "HistoryBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ForeignRace.h"
#include "GameLines.h"
#include "HistoryError.h"
#include "HistoryLock.h"
#include "HistoryMerge.h"
#include "HistoryTexts.h"
#include "SaveFile.h"

namespace dovin {

namespace {

// A path with no slash gives ".", a file at the root gives "/", and "a/b/h.csv" gives "a/b".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void BackupFailed(const std::string& historyPath, int error) {
    throw HistoryError(historyPath, 0,
                       texts::kErrBackupFailed + BackupPathOf(historyPath) + ": " + std::strerror(error));
}

// A rename lasts only once its folder is synced, so the folder itself is fsynced; a folder that
// cannot be opened is passed over without an error.
void SyncFolder(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The inverse of MomentOf.
DateTime DateTimeOfMoment(std::int64_t moment) {
    // Peels off the digits in the same radices MomentOf uses: 60 seconds, 60 minutes, 24 hours, 32
    // day slots and 13 month slots, with the rest being the year; for example, moment 130 gives
    // second 10 and minute 2, and zeros above that.
    DateTime when;
    when.second = static_cast<int>(moment % 60);
    moment /= 60;
    when.minute = static_cast<int>(moment % 60);
    moment /= 60;
    when.hour = static_cast<int>(moment % 24);
    moment /= 24;
    when.day = static_cast<int>(moment % 32);
    moment /= 32;
    when.month = static_cast<int>(moment % 13);
    when.year = static_cast<int>(moment / 13);
    return when;
}

}  // namespace

std::string BackupPathOf(const std::string& historyPath) {
    return historyPath + ".bak";
}

PreviousHistory::PreviousHistory(const std::string& historyPath) : historyPath_(historyPath) {
    struct stat info {};
    if (::stat(historyPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    const std::string backup = BackupPathOf(historyPath);
    // One merge at a time holds the lock, so a file of this name is a killed merge's.
    pending_ = FolderOf(backup) + "/." + NameOf(backup).substr(0, 64) + ".new";
    ::unlink(pending_.c_str());
    // AT_SYMLINK_FOLLOW links the file that a symlinked history points to, not the link itself, so
    // the backup holds the content.
    if (::linkat(AT_FDCWD, historyPath.c_str(), AT_FDCWD, pending_.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return;
    const int error = errno;
    // Only these errors mean that this file system cannot hard-link; any other failure aborts the
    // merge before anything is written.
    if (error != EXDEV && error != EPERM && error != EMLINK && error != ENOTSUP && error != EOPNOTSUPP) {
        pending_.clear();
        BackupFailed(historyPath, error);
    }
    // No hard link here: a copy.
    const LoadedSource old = *ReadSourceFile(historyPath, false);
    try {
        SaveFileAtomically(pending_, old.view());
    } catch (const SaveError&) {
        pending_.clear();
        BackupFailed(historyPath, EIO);
    }
}

PreviousHistory::~PreviousHistory() {
    if (!pending_.empty())
        ::unlink(pending_.c_str());
}

void PreviousHistory::keep() {
    if (pending_.empty())
        return;
    // rename replaces an existing .bak in one step, so the previous backup keeps its name until
    // the new one takes it.
    if (::rename(pending_.c_str(), BackupPathOf(historyPath_).c_str()) != 0)
        BackupFailed(historyPath_, errno);
    pending_.clear();
    SyncFolder(BackupPathOf(historyPath_));
}

std::optional<BackupSummary> DescribeBackup(const std::string& historyPath) {
    const std::string backup = BackupPathOf(historyPath);
    struct stat info {};
    if (::stat(backup.c_str(), &info) != 0)
        return std::nullopt;
    const LoadedSource bytes = *ReadSourceFile(backup, false);
    const GameFile file = ReadGameLines(bytes.bytes.get(), bytes.size, backup);
    BackupSummary summary;
    summary.races = static_cast<std::int64_t>(file.races.size());
    if (!file.races.empty()) {
        const auto [first, last] = std::minmax_element(
            file.races.begin(), file.races.end(),
            [](const GameRace& a, const GameRace& b) { return a.moment < b.moment; });
        summary.first = DateTimeOfMoment(first->moment);
        summary.last = DateTimeOfMoment(last->moment);
    }
    return summary;
}

void RestorePreviousHistory(const std::string& historyPath, std::chrono::milliseconds wait) {
    const HistoryLock lock(historyPath, wait);
    const std::string backup = BackupPathOf(historyPath);
    struct stat info {};
    // lstat, not stat, is used here because renaming the backup over a symlinked history would
    // turn the link into a plain file.
    if (::lstat(historyPath.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        // A link stays a link: the file it names takes the old content.
        const LoadedSource old = *ReadSourceFile(backup, false);
        SaveFileAtomically(historyPath, old.view());
        ::unlink(backup.c_str());
        return;
    }
    // In the plain case the backup is moved into place in one step, so afterwards there is no .bak
    // left.
    if (::rename(backup.c_str(), historyPath.c_str()) != 0)
        throw HistoryError(backup, 0, texts::kErrUnreadable + std::string(std::strerror(errno)));
    SyncFolder(historyPath);
}

}  // namespace dovin
