#include "HistoryMerge.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "CountWords.h"
#include "HistoryBackup.h"
#include "HistoryError.h"
#include "HistoryLock.h"
#include "HistoryTexts.h"
#include "KeybrJson.h"
#include "Loader.h"
#include "RaceIds.h"
#include "SaveFile.h"
#include "StatisticsFileError.h"

namespace dovin {

namespace {

// The bytes of a source given in memory, kept as they are.
LoadedSource Loaded(MergeSource source) {
    auto owner = std::make_shared<std::string>(std::move(source.bytes));
    const std::size_t size = owner->size();
    return {std::move(source.name), std::shared_ptr<char[]>(owner, owner->data()), size};
}

// The line with the CR LF after it in its file, when there is one.
std::string_view WithLineEnd(std::string_view text, std::string_view file) {
    const std::size_t end = static_cast<std::size_t>(text.data() - file.data()) + text.size();
    return file.substr(end, 2) == "\r\n" ? std::string_view(text.data(), text.size() + 2) : text;
}

std::string_view IdOf(std::string_view line) {
    return line.substr(0, line.find(';'));
}

std::string Counted(std::int64_t count, const std::string& one, const std::string& few, const std::string& many) {
    const CountForm form = CountFormOf(count);
    return std::to_string(count) + " " + (form == CountForm::One ? one : form == CountForm::Few ? few : many);
}

}  // namespace

std::optional<LoadedSource> ReadSourceFile(const std::string& path, bool mayBeMissing) {
    try {
        StatisticsFileBytes file = ReadStatisticsFileBytes(path);
        return LoadedSource{path, std::move(file.bytes), file.size};
    } catch (const StatisticsFileError& error) {
        const auto* unreadable = std::get_if<UnreadableFile>(&error.failure());
        if (unreadable == nullptr)
            throw;
        if (unreadable->why == UnreadableFile::Why::ChangedWhileRead)
            throw HistoryError(path, 0, texts::kErrUnreadable + texts::kErrChangedWhileRead);
        if (unreadable->error == ENOENT && mayBeMissing)
            return std::nullopt;
        throw HistoryError(path, 0, texts::kErrUnreadable + std::string(std::strerror(unreadable->error)));
    }
}

MergePlan PlanMerge(std::optional<MergeSource> history, std::vector<MergeSource> inputs, const MergeOptions& options) {
    std::optional<LoadedSource> loadedHistory;
    if (history)
        loadedHistory = Loaded(std::move(*history));
    std::vector<LoadedSource> loadedInputs;
    for (MergeSource& input : inputs)
        loadedInputs.push_back(Loaded(std::move(input)));
    return PlanMergeOfLoaded(std::move(loadedHistory), std::move(loadedInputs), options);
}

namespace {

// An input as the plan reads it: its races, a download's converted to the game's lines.
struct ReadInput {
    std::string name;
    const InputFormat* format = nullptr;
    std::shared_ptr<char[]> bytes;              // a game file's, which its races view
    std::unique_ptr<ImportedResults> converted;  // a download's lines, which its races view
    GameFile game;
    std::int64_t results = 0, skipped = 0, abandoned = 0;

    // The race's line as it is written: a game file's with the CR LF that follows it there.
    std::string_view written(const GameRace& race) const {
        return converted ? race.text : WithLineEnd(race.text, game.bytes);
    }
};

// The history's races all stay as they are, repeated IDs included; none when it is new.
std::optional<GameFile> ReadHistory(const std::optional<LoadedSource>& history) {
    if (!history || history->size == 0)
        return std::nullopt;
    if (!LooksLikeGameFile(history->view()))
        throw HistoryError(history->name, 1, texts::kErrHistoryNotStatistics);
    return ReadGameLines(history->bytes.get(), history->size, history->name);
}

// A game file brings only races that every command reads; a download is converted.
ReadInput ReadOneInput(LoadedSource source, const ImportSettings& settings) {
    ReadInput input;
    input.name = std::move(source.name);
    input.format = &FormatOfInput(source.view(), input.name);
    if (input.format->convert == nullptr) {
        input.bytes = std::move(source.bytes);
        input.game = ReadGameLines(input.bytes.get(), source.size, input.name, RaceRule::Readable);
        input.results = static_cast<std::int64_t>(input.game.races.size());
        return input;
    }
    input.converted =
        std::make_unique<ImportedResults>(input.format->convert(source.view(), input.name, settings));
    input.results = input.converted->results;
    input.skipped = input.converted->skipped;
    input.abandoned = input.converted->abandoned;
    input.game.races.reserve(input.converted->races.size());
    for (const ImportedRace& race : input.converted->races)
        input.game.races.push_back({IdOf(race.line), race.line, race.moment});
    return input;
}

// The history's own header, else the first game file's, else the standard one.
std::string HeaderOf(const std::optional<GameFile>& history, const std::vector<ReadInput>& inputs) {
    if (history && history->hasHeader)
        return std::string(history->header);
    for (const ReadInput& input : inputs)
        if (!input.converted && input.game.hasHeader)
            return std::string(input.game.header);
    return texts::kHistoryDefaultHeader;
}

// The races of the inputs whose IDs are neither in the history nor in an earlier input, in
// the inputs' order; counts each input's races into `counts`.
template <typename Added>
void CollectNewRaces(const std::optional<GameFile>& history, const std::vector<ReadInput>& inputs,
                     std::vector<InputCounts>& counts, Added& added) {
    std::size_t inputRaces = 0;
    for (const ReadInput& input : inputs)
        inputRaces += input.game.races.size();
    // The inputs' IDs first: the history's races are then looked up in a table of the
    // inputs' size, not the other way round.
    RaceIds ids(inputRaces);
    LargeVector<std::uint32_t> entryOfRace;  // input by input
    entryOfRace.reserve(inputRaces);
    const auto idOf = [](const GameRace& race) { return race.id; };
    for (const ReadInput& input : inputs)
        ids.addEach(input.game.races, idOf, entryOfRace);
    // An ID's first line in the history is the kept one.
    if (history)
        ids.findEach(history->races, [](const GameRace& race, RaceIds::Entry& entry) {
            if (!entry.known)
                entry = {race.id, race.text, true};
        });
    added.reserve(inputRaces);
    const std::uint32_t* nextEntry = entryOfRace.data();
    for (const ReadInput& input : inputs) {
        InputCounts c{input.name, input.format, input.results, 0, 0, 0, input.skipped};
        c.abandoned = input.abandoned;
        if (input.converted) {
            c.modes = input.converted->modes;
            c.languages = input.converted->languages;
        }
        for (const GameRace& race : input.game.races) {
            RaceIds::Entry& entry = ids.entry(*nextEntry++);
            if (!entry.known) {
                entry = {race.id, race.text, true};
                ++c.added;
                added.push_back({race.moment, input.written(race)});
            } else {
                ++c.already;
                c.conflicts += entry.kept != race.text;
            }
        }
        counts.push_back(std::move(c));
    }
}

}  // namespace

MergePlan PlanMergeOfLoaded(std::optional<LoadedSource> history, std::vector<LoadedSource> inputs,
                            const MergeOptions& options) {
    MergePlan plan;
    std::optional<GameFile> historyFile = ReadHistory(history);
    if (historyFile)
        plan.storage_.push_back(history->bytes);
    std::vector<ReadInput> read;
    for (LoadedSource& input : inputs)
        read.push_back(ReadOneInput(std::move(input), options));
    plan.header_ = HeaderOf(historyFile, read);
    CollectNewRaces(historyFile, read, plan.inputs_, plan.added_);
    for (ReadInput& input : read) {
        if (input.converted)
            plan.converted_.push_back(std::move(input.converted));
        else
            plan.storage_.push_back(std::move(input.bytes));
    }
    // A history written by a merge is in order already: only the added races are sorted;
    // they are merged in as the history is written.
    const auto earlier = [](const auto& a, const auto& b) { return a.moment < b.moment; };
    std::stable_sort(plan.added_.begin(), plan.added_.end(), earlier);
    if (historyFile) {
        plan.history_ = std::move(*historyFile);
        if (!std::is_sorted(plan.history_.races.begin(), plan.history_.races.end(), earlier))
            std::stable_sort(plan.history_.races.begin(), plan.history_.races.end(), earlier);
    }
    return plan;
}

std::vector<std::string_view> MergePlan::pieces() const {
    static constexpr std::string_view kLineEnd = "\r\n";
    std::vector<std::string_view> pieces{header_, kLineEnd};
    // A run of lines that lie one after another in a file, each with its CR LF.
    const char* run = nullptr;
    std::size_t runSize = 0;
    const auto endRun = [&] {
        if (run != nullptr)
            pieces.emplace_back(run, runSize);
        run = nullptr;
    };
    const auto append = [&](std::string_view line) {
        if (run != nullptr && run + runSize == line.data()) {
            runSize += line.size();
        } else {
            endRun();
            run = line.data();
            runSize = line.size();
        }
        if (!line.ends_with(kLineEnd)) {  // no line of a file holds a CR of its own
            endRun();
            pieces.push_back(kLineEnd);
        }
    };
    auto added = added_.begin();
    for (const GameRace& race : history_.races) {
        for (; added != added_.end() && added->moment < race.moment; ++added)
            append(added->line);
        append(WithLineEnd(race.text, history_.bytes));
    }
    for (; added != added_.end(); ++added)
        append(added->line);
    endRun();
    return pieces;
}

std::string MergePlan::bytes() const {
    const std::vector<std::string_view> all = pieces();
    std::size_t size = 0;
    for (std::string_view piece : all)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : all)
        text += piece;
    return text;
}

MergePlan PlanMergeOfFiles(const std::string& historyPath, const std::vector<std::string>& inputPaths,
                           const MergeOptions& options) {
    std::optional<LoadedSource> history = ReadSourceFile(historyPath, true);
    std::vector<LoadedSource> inputs;
    for (const std::string& path : inputPaths)
        inputs.push_back(std::move(*ReadSourceFile(path, false)));
    return PlanMergeOfLoaded(std::move(history), std::move(inputs), options);
}

void SaveMergedHistory(const MergePlan& plan, const std::string& historyPath) {
    PreviousHistory previous(historyPath);
    SaveFileAtomically(historyPath, plan.pieces());
    previous.keep();
}

MergePlan MergeIntoHistory(const std::string& historyPath, const std::vector<std::string>& inputPaths,
                           const MergeOptions& options, std::chrono::milliseconds wait,
                           const std::function<void()>& onWait) {
    const HistoryLock lock(historyPath, wait, onWait);
    MergePlan plan = PlanMergeOfFiles(historyPath, inputPaths, options);
    SaveMergedHistory(plan, historyPath);
    return plan;
}

Message CountsLine(const InputCounts& counts, bool withSkipped) {
    const std::string amount =
        counts.format->countsResults
            ? Counted(counts.results, texts::kResultOne, texts::kResultFew, texts::kResultMany)
            : Counted(counts.results, texts::kRaceOne, texts::kRaceFew, texts::kRaceMany);
    Message line;
    line.addPath(counts.input);
    line.add(": " + counts.format->name + ", " + amount + ": " + texts::kCountAdded + std::to_string(counts.added) +
             texts::kCountAlready + std::to_string(counts.already) + texts::kCountConflicts +
             std::to_string(counts.conflicts) + ")");
    if (withSkipped)
        line.add(texts::kCountSkipped + std::to_string(counts.skipped));
    if (counts.abandoned > 0)
        line.add(texts::kCountAbandoned + std::to_string(counts.abandoned));
    return line;
}

Message TotalLine(std::int64_t total) {
    return Message(texts::kHistoryTotal + Counted(total, texts::kRaceOne, texts::kRaceFew, texts::kRaceMany));
}

Message LockWaitingLine(std::int64_t seconds) {
    return Message(texts::kLockWaiting + std::to_string(seconds) + texts::kLockWaitingEnd);
}

std::string PreviewText(const InputCounts& counts, bool withSkipped) {
    std::string text = texts::kPreviewAdded + std::to_string(counts.added) + texts::kPreviewAlready +
                       std::to_string(counts.already) + texts::kPreviewConflicts + std::to_string(counts.conflicts);
    if (withSkipped)
        text += texts::kPreviewSkipped + std::to_string(counts.skipped);
    if (counts.abandoned > 0)
        text += texts::kPreviewAbandoned + std::to_string(counts.abandoned);
    return text;
}

}  // namespace dovin
