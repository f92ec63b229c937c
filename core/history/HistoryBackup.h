#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "Numbers.h"

namespace dovin {

// "HISTORY.bak": the history as it was before the last merge, beside it.
std::string BackupPathOf(const std::string& historyPath);

// Keeps the history that a merge is about to replace: made a second name of the old file
// (a hard link, so nothing is copied; a copy where the file system has no hard links) before
// the new history is renamed over it, and renamed to HISTORY.bak once the new one stands.
// A merge that fails leaves the last HISTORY.bak as it was.
class PreviousHistory {
  public:
    // Throws HistoryError when the old history cannot be kept. Nothing is kept for a
    // history that does not exist yet or is no regular file.
    explicit PreviousHistory(const std::string& historyPath);
    ~PreviousHistory();
    PreviousHistory(const PreviousHistory&) = delete;
    PreviousHistory& operator=(const PreviousHistory&) = delete;
    // Makes the kept file HISTORY.bak. Throws HistoryError.
    void keep();

  private:
    std::string historyPath_;
    std::string pending_;  // empty when nothing is kept
};

// What HISTORY.bak would bring back: its races and the dates of the first and the last.
struct BackupSummary {
    std::int64_t races = 0;
    DateTime first, last;
};
// None when there is no HISTORY.bak. Throws HistoryError when it cannot be read.
std::optional<BackupSummary> DescribeBackup(const std::string& historyPath);

// Puts HISTORY.bak back in the history's place (the merged history is dropped), holding the
// history's lock (waiting up to `wait` for it). Throws HistoryError or SaveError.
void RestorePreviousHistory(const std::string& historyPath, std::chrono::milliseconds wait);

}  // namespace dovin
