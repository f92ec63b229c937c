#include "Collection.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "GridOps.h"
#include "Numbers.h"
#include "Texts.h"

namespace dovin {

namespace {

// The value of a speed text only when the text is exactly how that value is written
// ("523", "-7", "0"): " 523", "0523", "+523" and "-0" match no speed row.
std::optional<std::int64_t> CanonicalInteger(std::string_view text) {
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t digits = text.size() - i;
    if (digits == 0 || digits > 18)
        return std::nullopt;
    if (text[i] == '0' && (digits > 1 || i == 1))
        return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9')
            return std::nullopt;
        value = value * 10 + (text[k] - '0');
    }
    return i == 1 ? -value : value;
}

struct SpeedTally {
    std::int64_t count = 0;
    std::int32_t maxErrors = -100;
    std::int32_t minErrors = 999;
};

}  // namespace

void BuildCollection(const Table& source, const MainValues& values, Table& out, const Progress& progress) {
    const std::int64_t minSpeed = values.MinSpeed;
    const std::int64_t speeds = std::int64_t{values.RecordSpeed} - minSpeed + 1;
    if (speeds > kMaxCollectionSpeeds) {
        throw TableBuildError(texts::kCollectionTooWidePrefix + IntText(speeds) +
                              texts::kCollectionTooWideSuffix);
    }
    auto report = [&progress](std::string_view caption) {
        if (progress)
            progress(caption);
    };

    out.setColCount(4);
    // A span of no speed (RecordSpeed below MinSpeed) leaves the header alone.
    out.setRowCount(static_cast<int>(std::max<std::int64_t>(speeds + 1, 1)));
    // Four cells a row, claimed up front: a wide span is millions of rows.
    out.reserveRows(out.rowCount());
    for (int r = 1; r < out.rowCount(); ++r)
        out.reserveRow(r, 4);
    out.setCell(0, 1, IntText(minSpeed));
    out.setCell(1, 1, "0");
    SetHeaderRow(out, {texts::kColSpeed, texts::kColHits, texts::kColMaxErrors, texts::kColMinErrors});

    report(texts::kCollectionTemplateStep);
    const int last = out.rowCount() - 1;
    for (int r = 2; r <= last; ++r) {
        out.setCell(0, r, IntText(minSpeed + r - 1));
        out.setCell(1, r, "0");
    }

    // One pass over the source; tally[r - 1] belongs to speed row r.
    std::vector<SpeedTally> tally(static_cast<std::size_t>(last));
    std::size_t firstBad = tally.size();
    std::string_view badText;
    for (int i = 1; i < source.rowCount(); ++i) {
        std::optional<std::int64_t> speed = CanonicalInteger(source.cell(3, i));
        if (!speed)
            continue;
        std::int64_t index = *speed - minSpeed;
        if (index < 0 || index >= last)
            continue;
        SpeedTally& t = tally[static_cast<std::size_t>(index)];
        ++t.count;
        std::string_view errorsText = source.cell(4, i);
        std::optional<std::int32_t> errors = ParseInt32(errorsText);
        if (!errors) {
            // The build stops at the lowest such speed, naming its first bad cell.
            if (static_cast<std::size_t>(index) < firstBad) {
                firstBad = static_cast<std::size_t>(index);
                badText = errorsText;
            }
            continue;
        }
        t.maxErrors = std::max(t.maxErrors, *errors);
        t.minErrors = std::min(t.minErrors, *errors);
    }

    const std::string ofLast = texts::kCollectionRemainingOf + IntText(last);
    std::string caption = texts::kCollectionRemaining;
    const std::size_t prefixSize = caption.size();
    for (int r = 1; r <= last; ++r) {
        const SpeedTally& t = tally[static_cast<std::size_t>(r - 1)];
        if (static_cast<std::size_t>(r - 1) == firstBad)
            throw NotAnIntegerError(badText);
        // A count of 0, a maximum of -100 and a minimum of 999 or more show as empty cells.
        out.setCell(1, r, t.count == 0 ? std::string() : IntText(t.count));
        out.setCell(2, r, t.maxErrors == -100 ? std::string() : IntText(t.maxErrors));
        out.setCell(3, r, t.minErrors == 999 ? std::string() : IntText(t.minErrors));
        if (progress) {
            char digits[16];
            auto end = std::to_chars(digits, digits + sizeof digits, last - r).ptr;
            caption.resize(prefixSize);
            caption.append(digits, end);
            caption += ofLast;
            progress(caption);
        }
    }
    report(texts::kAppTitle);
}

}  // namespace dovin
