#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace dovin {

// One merge at a time: an exclusive advisory lock (flock) on "HISTORY.lock" beside the
// history, held from the reading of the history to the rename of the new one. The lock
// file, not the history, is locked because the history is replaced by a rename; the holder
// removes it as it lets go, and a waiter that got the lock of a removed file tries again.
class HistoryLock {
  public:
    // Waits up to `wait` for the lock, calling onWait once when it is held by another
    // process. Throws HistoryError when the time is up or the lock file cannot be made.
    HistoryLock(const std::string& historyPath, std::chrono::milliseconds wait,
                const std::function<void()>& onWait = {});
    ~HistoryLock();
    HistoryLock(const HistoryLock&) = delete;
    HistoryLock& operator=(const HistoryLock&) = delete;

  private:
    std::string path_;
    int fd_ = -1;
};

// "HISTORY.lock", beside the file the history's path finally names.
std::string LockPathOf(const std::string& historyPath);

}  // namespace dovin
