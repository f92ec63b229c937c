#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ForeignRace.h"
#include "GameLines.h"
#include "InputFormats.h"
#include "LargeBlocks.h"
#include "Message.h"
#include "MonkeytypeCsv.h"

namespace dovin {

// How downloads are converted (the clock, the Monkeytype mode, the time of the merge).
using MergeOptions = ImportSettings;

// A file to merge: the name it is shown by and its bytes.
struct MergeSource {
    std::string name;
    std::string bytes;
};

// A file's bytes as read: a block that the plan keeps and cleans in place.
struct LoadedSource {
    std::string name;
    std::shared_ptr<char[]> bytes;
    std::size_t size = 0;
    std::string_view view() const { return {bytes.get(), size}; }
};

// The whole file as the loader reads it, or none when it does not exist and `mayBeMissing`.
// Throws HistoryError.
std::optional<LoadedSource> ReadSourceFile(const std::string& path, bool mayBeMissing);

// What one input brings: results = added + already + skipped + abandoned.
struct InputCounts {
    std::string input;
    const InputFormat* format = nullptr;
    std::int64_t results = 0;
    std::int64_t added = 0;
    std::int64_t already = 0;
    std::int64_t conflicts = 0;  // among `already`: the kept line differs
    std::int64_t skipped = 0;
    std::int64_t abandoned = 0;  // Monkeytype's abandoned tests
    ResultTally modes{};         // a Monkeytype download's results by mode and by language
    ResultTally languages{};
};

// The history as it will be written: the header, then the races ordered by date and
// time, oldest first, equal moments in the order they were met (the history's first).
class MergePlan {
  public:
    const std::vector<InputCounts>& inputs() const { return inputs_; }
    std::int64_t total() const { return static_cast<std::int64_t>(history_.races.size() + added_.size()); }
    // The file's bytes: every line ended by CR LF.
    std::string bytes() const;
    // The same bytes in pieces, to be written one after another: most of them are runs of
    // the files' own lines, which end by CR LF already.
    std::vector<std::string_view> pieces() const;

  private:
    friend MergePlan PlanMergeOfLoaded(std::optional<LoadedSource> history, std::vector<LoadedSource> inputs,
                                       const MergeOptions& options);
    struct Race {
        std::int64_t moment;
        std::string_view line;  // with its CR LF when the file has one right after it
    };
    std::vector<std::shared_ptr<char[]>> storage_;
    std::vector<std::unique_ptr<ImportedResults>> converted_;
    std::string header_;
    // The races written, in two parts ordered by moment: at equal moments the history's go
    // first, then the added ones in the order they were met.
    GameFile history_;
    LargeVector<Race> added_;
    std::vector<InputCounts> inputs_;
};

// Merges the inputs into the history (none when it does not exist yet) by race ID: a race
// whose ID is in the history or in an earlier input is not added again. Writes nothing.
// Throws HistoryError.
MergePlan PlanMerge(std::optional<MergeSource> history, std::vector<MergeSource> inputs, const MergeOptions& options);

// The same for bytes already read.
MergePlan PlanMergeOfLoaded(std::optional<LoadedSource> history, std::vector<LoadedSource> inputs,
                            const MergeOptions& options);

// The same for files: a missing history is a new one. Throws HistoryError.
MergePlan PlanMergeOfFiles(const std::string& historyPath, const std::vector<std::string>& inputPaths,
                           const MergeOptions& options);

// Writes the plan to the history with the safe save, the history it replaces kept as
// HISTORY.bak. Throws SaveError, or HistoryError when the old history cannot be kept.
void SaveMergedHistory(const MergePlan& plan, const std::string& historyPath);

// The whole merge of files: the history's lock (HistoryLock, waiting up to `wait`) held from
// the reading of the history to the writing of the new one. Throws HistoryError or SaveError.
MergePlan MergeIntoHistory(const std::string& historyPath, const std::vector<std::string>& inputPaths,
                           const MergeOptions& options, std::chrono::milliseconds wait,
                           const std::function<void()>& onWait = {});

// "results.csv: Monkeytype, 1000 результатов: добавлено 412, уже были 588 (из них
// расходятся 3)", with ", пропущено N" when `withSkipped` and ", прервано N" when there were
// abandoned tests.
Message CountsLine(const InputCounts& counts, bool withSkipped);
// "Итого в истории: 25120 заездов".
Message TotalLine(std::int64_t total);
// "история занята другим объединением, ожидание до 60 с…".
Message LockWaitingLine(std::int64_t seconds);
// The dialog's preview: "добавится 412, уже есть 588, из них расходятся 3", with the skipped
// and abandoned results as the counts' line has them.
std::string PreviewText(const InputCounts& counts, bool withSkipped);

}  // namespace dovin
