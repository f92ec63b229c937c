/*
 * Lets only one merge run at a time, by an flock on a lock file named after the history's resolved
 * path. The constructor opens or creates that file and tries a non-blocking lock every 20 ms until
 * the deadline. It then checks that the locked descriptor is still the file under that name,
 * because a holder unlinks the name when it releases the lock; if it is not, the constructor
 * starts over with a fresh open.
 */
#include "HistoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "HistoryError.h"
#include "HistoryTexts.h"

namespace dovin {

namespace {

// The open descriptor and the path name the same file when their device and inode numbers match.
bool SameFile(int fd, const std::string& path) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

}  // namespace

std::string LockPathOf(const std::string& historyPath) {
    // Two names of one history (a link, a relative path) share one lock.
    if (char* real = ::realpath(historyPath.c_str(), nullptr)) {
        std::string path = real;
        std::free(real);
        return path + ".lock";
    }
    return historyPath + ".lock";
}

HistoryLock::HistoryLock(const std::string& historyPath, std::chrono::milliseconds wait,
                         const std::function<void()>& onWait)
    : path_(LockPathOf(historyPath)) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    bool told = false;
    for (;;) {
        // O_NOFOLLOW makes the open fail when the lock name is a symlink.
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd_ < 0)
            throw HistoryError(historyPath, 0, texts::kErrLockFailed + std::string(std::strerror(errno)));
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK) {
                const int error = errno;
                ::close(fd_);
                throw HistoryError(historyPath, 0, texts::kErrLockFailed + std::string(std::strerror(error)));
            }
            // The deadline is checked only after a failed try, so a zero wait still makes one
            // attempt.
            if (Clock::now() >= deadline) {
                ::close(fd_);
                const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
                throw HistoryError(historyPath, 0,
                                   texts::kErrLockBusy + std::to_string(seconds) + texts::kSecondsShort);
            }
            if (!told && onWait) {
                onWait();
                told = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (SameFile(fd_, path_))
            return;
        ::close(fd_);  // its holder removed it after we opened it
    }
}

// The flock is released when the descriptor is closed, which happens after the name is gone.
HistoryLock::~HistoryLock() {
    // Removed while still held: a process that opens the name later makes a new file.
    ::unlink(path_.c_str());
    ::close(fd_);
}

}  // namespace dovin
