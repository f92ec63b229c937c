#include "HistoryMerge.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "CountWords.h"
#include "HistoryError.h"
#include "HistoryTexts.h"
#include "KeybrJson.h"
#include "RaceIds.h"
#include "SaveFile.h"

namespace dovin {

namespace {

// The whole file, or none when it does not exist. Throws HistoryError.
std::optional<std::string> ReadFileBytes(const std::string& path, bool mayBeMissing) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT && mayBeMissing)
            return std::nullopt;
        throw HistoryError(path, 0, texts::kErrUnreadable + std::string(std::strerror(errno)));
    }
    struct stat info {};
    std::size_t capacity = 1 << 16;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        capacity = static_cast<std::size_t>(info.st_size) + 1;
    std::string bytes(capacity, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throw HistoryError(path, 0, texts::kErrUnreadable + std::string(std::strerror(error)));
        }
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    ::close(fd);
    return bytes;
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
    MergePlan plan;
    std::size_t expected = 0;
    std::vector<GameFile> games;
    // The history's own races stay as they are, repeated IDs included.
    if (history && !history->bytes.empty()) {
        if (!LooksLikeGameFile(history->bytes))
            throw HistoryError(history->name, 1, texts::kErrHistoryNotStatistics);
        plan.storage_.push_back(std::make_unique<std::string>(std::move(history->bytes)));
        games.push_back(ReadGameLines(*plan.storage_.back(), history->name));
        plan.header_ = games.back().header;
        expected += games.back().races.size();
    }
    const bool historyRead = !games.empty();
    const bool headerFromHistory = historyRead && games.front().hasHeader;
    std::vector<InputKind> kinds;
    for (MergeSource& input : inputs) {
        kinds.push_back(KindOfInput(input.bytes, input.name));
        if (kinds.back() == InputKind::Game) {
            plan.storage_.push_back(std::make_unique<std::string>(std::move(input.bytes)));
            games.push_back(ReadGameLines(*plan.storage_.back(), input.name));
            if (!headerFromHistory && plan.header_.empty() && games.back().hasHeader)
                plan.header_ = games.back().header;
            expected += games.back().races.size();
        } else {
            plan.converted_.push_back(std::make_unique<ImportedResults>(
                kinds.back() == InputKind::Monkeytype
                    ? ImportMonkeytypeCsv(input.bytes, input.name, options.clock, options.mode)
                    : ImportKeybrJson(input.bytes, input.name, options.clock)));
            expected += plan.converted_.back()->races.size();
            input.bytes = std::string();
        }
    }
    if (!headerFromHistory && plan.header_.empty())
        plan.header_ = texts::kHistoryDefaultHeader;

    // The inputs' IDs first: the history's races are then looked up in a table of the
    // inputs' size, not the other way round.
    RaceIds ids(expected - (historyRead ? games.front().races.size() : 0));
    auto game = games.begin() + (historyRead ? 1 : 0);
    for (auto converted = plan.converted_.begin(); game != games.end() || converted != plan.converted_.end();) {
        // The order does not matter here: only which IDs there are.
        if (game != games.end()) {
            for (const GameRace& race : (game++)->races)
                ids.at(race.id);
        } else {
            for (const ImportedRace& race : (*converted++)->races)
                ids.at(IdOf(race.line));
        }
    }
    plan.races_.reserve(expected);
    const std::size_t historyRaces = historyRead ? games.front().races.size() : 0;
    game = games.begin();
    if (historyRead) {
        // The history's races all stay, repeated IDs too; an ID's first line is the kept one.
        for (const GameRace& race : game->races) {
            if (RaceIds::Entry* entry = ids.find(race.id); entry != nullptr && !entry->known)
                *entry = {race.id, race.text, true};
            plan.races_.push_back({race.moment, race.text});
        }
        ++game;
    }
    const auto add = [&](std::string_view id, std::string_view text, std::int64_t moment, InputCounts& counts) {
        RaceIds::Entry& entry = ids.at(id);
        if (!entry.known) {
            entry = {id, text, true};
            ++counts.added;
            plan.races_.push_back({moment, text});
        } else {
            ++counts.already;
            counts.conflicts += entry.kept != text;
        }
    };
    auto converted = plan.converted_.begin();
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        InputCounts counts;
        counts.input = inputs[i].name;
        counts.kind = kinds[i];
        if (kinds[i] == InputKind::Game) {
            counts.results = static_cast<std::int64_t>(game->races.size());
            for (const GameRace& race : game->races)
                add(race.id, race.text, race.moment, counts);
            ++game;
        } else {
            const ImportedResults& results = **converted++;
            counts.results = results.results;
            counts.skipped = results.skipped;
            for (const ImportedRace& race : results.races)
                add(IdOf(race.line), race.line, race.moment, counts);
        }
        plan.inputs_.push_back(std::move(counts));
    }
    // A history written by a merge is in order already: only the added races are sorted,
    // then merged in after the history's races of equal moments.
    const auto earlier = [](const MergePlan::Race& a, const MergePlan::Race& b) { return a.moment < b.moment; };
    const auto added = plan.races_.begin() + static_cast<std::ptrdiff_t>(historyRaces);
    if (std::is_sorted(plan.races_.begin(), added, earlier)) {
        std::stable_sort(added, plan.races_.end(), earlier);
        std::inplace_merge(plan.races_.begin(), added, plan.races_.end(), earlier);
    } else {
        std::stable_sort(plan.races_.begin(), plan.races_.end(), earlier);
    }
    return plan;
}

std::string MergePlan::bytes() const {
    std::size_t size = header_.size() + 2;
    for (const Race& race : races_)
        size += race.text.size() + 2;
    std::string text;
    text.reserve(size);
    text += header_;
    text += "\r\n";
    for (const Race& race : races_) {
        text += race.text;
        text += "\r\n";
    }
    return text;
}

MergePlan PlanMergeOfFiles(const std::string& historyPath, const std::vector<std::string>& inputPaths,
                           const MergeOptions& options) {
    std::optional<MergeSource> history;
    if (std::optional<std::string> bytes = ReadFileBytes(historyPath, true))
        history = MergeSource{historyPath, std::move(*bytes)};
    std::vector<MergeSource> inputs;
    for (const std::string& path : inputPaths)
        inputs.push_back({path, std::move(*ReadFileBytes(path, false))});
    return PlanMerge(std::move(history), std::move(inputs), options);
}

void SaveMergedHistory(const MergePlan& plan, const std::string& historyPath) {
    SaveFileAtomically(historyPath, plan.bytes());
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
