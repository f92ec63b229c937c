#include "HistoryMerge.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "CountWords.h"
#include "HistoryError.h"
#include "HistoryTexts.h"
#include "KeybrJson.h"
#include "Loader.h"
#include "RaceIds.h"
#include "SaveFile.h"
#include "StatisticsFileError.h"

namespace dovin {

namespace {

// The whole file as the loader reads it, or none when it does not exist. Throws HistoryError.
std::optional<LoadedSource> ReadFileBytes(const std::string& path, bool mayBeMissing) {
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

InputKind KindOfInput(std::string_view bytes, const std::string& input) {
    if (LooksLikeMonkeytypeCsv(bytes))
        return InputKind::Monkeytype;
    if (LooksLikeKeybrJson(bytes))
        return InputKind::Keybr;
    if (LooksLikeGameFile(bytes))
        return InputKind::Game;
    throw HistoryError(input, 0, texts::kErrUnrecognised);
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

MergePlan PlanMergeOfLoaded(std::optional<LoadedSource> history, std::vector<LoadedSource> inputs,
                            const MergeOptions& options) {
    MergePlan plan;
    std::size_t expected = 0;
    std::vector<GameFile> games;
    // The history's own races stay as they are, repeated IDs included.
    if (history && history->size > 0) {
        if (!LooksLikeGameFile(history->view()))
            throw HistoryError(history->name, 1, texts::kErrHistoryNotStatistics);
        plan.storage_.push_back(history->bytes);
        games.push_back(ReadGameLines(history->bytes.get(), history->size, history->name));
        plan.header_ = games.back().header;
        expected += games.back().races.size();
    }
    const bool historyRead = !games.empty();
    const bool headerFromHistory = historyRead && games.front().hasHeader;
    std::vector<InputKind> kinds;
    for (LoadedSource& input : inputs) {
        kinds.push_back(KindOfInput(input.view(), input.name));
        if (kinds.back() == InputKind::Game) {
            plan.storage_.push_back(input.bytes);
            games.push_back(ReadGameLines(input.bytes.get(), input.size, input.name));
            if (!headerFromHistory && plan.header_.empty() && games.back().hasHeader)
                plan.header_ = games.back().header;
            expected += games.back().races.size();
        } else {
            plan.converted_.push_back(std::make_unique<ImportedResults>(
                kinds.back() == InputKind::Monkeytype
                    ? ImportMonkeytypeCsv(input.view(), input.name, options.clock, options.mode)
                    : ImportKeybrJson(input.view(), input.name, options.clock)));
            expected += plan.converted_.back()->races.size();
            input.bytes.reset();
        }
    }
    if (!headerFromHistory && plan.header_.empty())
        plan.header_ = texts::kHistoryDefaultHeader;

    // The inputs' IDs first: the history's races are then looked up in a table of the
    // inputs' size, not the other way round. Each input race's entry is kept for the merge below.
    const std::size_t inputRaces = expected - (historyRead ? games.front().races.size() : 0);
    RaceIds ids(inputRaces);
    LargeVector<std::uint32_t> entryOfRace;  // input by input
    entryOfRace.reserve(inputRaces);
    auto game = games.begin() + (historyRead ? 1 : 0);
    auto converted = plan.converted_.begin();
    for (const InputKind kind : kinds) {
        if (kind == InputKind::Game)
            ids.addEach((game++)->races, [](const GameRace& race) { return race.id; }, entryOfRace);
        else
            ids.addEach((*converted++)->races, [](const ImportedRace& race) { return IdOf(race.line); }, entryOfRace);
    }
    game = games.begin();
    if (historyRead) {
        // The history's races all stay, repeated IDs too; an ID's first line is the kept one.
        ids.findEach(game->races, [](const GameRace& race, RaceIds::Entry& entry) {
            if (!entry.known)
                entry = {race.id, race.text, true};
        });
        ++game;
    }
    plan.added_.reserve(inputRaces);
    const std::uint32_t* nextEntry = entryOfRace.data();
    const auto add = [&](std::string_view id, std::string_view text, std::string_view line, std::int64_t moment,
                         InputCounts& counts) {
        RaceIds::Entry& entry = ids.entry(*nextEntry++);
        if (!entry.known) {
            entry = {id, text, true};
            ++counts.added;
            plan.added_.push_back({moment, line});
        } else {
            ++counts.already;
            counts.conflicts += entry.kept != text;
        }
    };
    converted = plan.converted_.begin();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        InputCounts counts;
        counts.input = inputs[i].name;
        counts.kind = kinds[i];
        if (kinds[i] == InputKind::Game) {
            counts.results = static_cast<std::int64_t>(game->races.size());
            for (const GameRace& race : game->races)
                add(race.id, race.text, WithLineEnd(race.text, game->bytes), race.moment, counts);
            ++game;
        } else {
            const ImportedResults& results = **converted++;
            counts.results = results.results;
            counts.skipped = results.skipped;
            for (const ImportedRace& race : results.races)
                add(IdOf(race.line), race.line, race.line, race.moment, counts);
        }
        plan.inputs_.push_back(std::move(counts));
    }
    // A history written by a merge is in order already: only the added races are sorted;
    // they are merged in as the history is written.
    const auto earlier = [](const auto& a, const auto& b) { return a.moment < b.moment; };
    std::stable_sort(plan.added_.begin(), plan.added_.end(), earlier);
    if (historyRead) {
        plan.history_ = std::move(games.front());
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
    std::optional<LoadedSource> history = ReadFileBytes(historyPath, true);
    std::vector<LoadedSource> inputs;
    for (const std::string& path : inputPaths)
        inputs.push_back(std::move(*ReadFileBytes(path, false)));
    return PlanMergeOfLoaded(std::move(history), std::move(inputs), options);
}

void SaveMergedHistory(const MergePlan& plan, const std::string& historyPath) {
    SaveFileAtomically(historyPath, plan.pieces());
}

const std::string& KindName(InputKind kind) {
    switch (kind) {
        case InputKind::Monkeytype:
            return texts::kKindMonkeytype;
        case InputKind::Keybr:
            return texts::kKindKeybr;
        case InputKind::Game:
            break;
    }
    return texts::kKindGame;
}

Message CountsLine(const InputCounts& counts, bool withSkipped) {
    const std::string amount =
        counts.kind == InputKind::Game
            ? Counted(counts.results, texts::kRaceOne, texts::kRaceFew, texts::kRaceMany)
            : Counted(counts.results, texts::kResultOne, texts::kResultFew, texts::kResultMany);
    Message line;
    line.addPath(counts.input);
    line.add(": " + KindName(counts.kind) + ", " + amount + ": " + texts::kCountAdded + std::to_string(counts.added) +
             texts::kCountAlready + std::to_string(counts.already) + texts::kCountConflicts +
             std::to_string(counts.conflicts) + ")");
    if (withSkipped)
        line.add(texts::kCountSkipped + std::to_string(counts.skipped));
    return line;
}

Message TotalLine(std::int64_t total) {
    return Message(texts::kHistoryTotal + Counted(total, texts::kRaceOne, texts::kRaceFew, texts::kRaceMany));
}

std::string PreviewText(const InputCounts& counts, bool withSkipped) {
    std::string text = texts::kPreviewAdded + std::to_string(counts.added) + texts::kPreviewAlready +
                       std::to_string(counts.already) + texts::kPreviewConflicts + std::to_string(counts.conflicts);
    if (withSkipped)
        text += texts::kPreviewSkipped + std::to_string(counts.skipped);
    return text;
}

}  // namespace dovin
