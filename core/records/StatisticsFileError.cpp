/*
 * Turns a StatisticsFailure into the text the user sees. where() visits the variant and picks one
 * Where overload per alternative, and message() joins what() with that place and any encoding
 * note. ReadReason gives an unreadable file's reason: a fixed text for each reason other than
 * Why::System, and for that one a text chosen by its errno.
 */
#include "StatisticsFileError.h"

#include <cerrno>
#include <cstring>
#include <type_traits>
#include <utility>

#include "Numbers.h"
#include "QuotedExcerpt.h"
#include "Texts.h"

namespace dovin {

namespace {

std::string ReadReason(const UnreadableFile& file) {
    switch (file.why) {
        case UnreadableFile::Why::ChangedWhileRead:
            return texts::kReadChanged;
        case UnreadableFile::Why::TooManyLines:
            return texts::kReadTooManyLines;
        case UnreadableFile::Why::TooManyFields:
            return texts::kReadTooManyFields;
        case UnreadableFile::Why::System:
            break;
    }
    // Only Why::System gets here. ENOENT and ENOTDIR share one text and EACCES and EPERM another;
    // any other errno falls back to strerror's text.
    switch (file.error) {
        case ENOENT:
        case ENOTDIR:
            return texts::kReadNoSuchFile;
        case EACCES:
        case EPERM:
            return texts::kReadNoPermission;
        case EISDIR:
            return texts::kIsAFolder;
        default:
            return std::strerror(file.error);
    }
}

Message Where(const BadCell& cell) {
    Message where(texts::kWhereLine + IntText(cell.line));
    // A cell without a header is named by its column number counted from 1, so column 0 shows as
    // 1.
    if (cell.header.empty())
        where.add(texts::kWhereColumnNumber + IntText(cell.column + 1) + texts::kWhereTextAfterNumber);
    else
        where.add(texts::kWhereColumn).addFileText(QuotedExcerpt(cell.header)).add(texts::kWhereText);
    return where.addFileText(QuotedExcerpt(cell.text)).add(texts::kWhereEnd);
}

Message Where(const UnreadableFile& file) {
    // Without a path, the message is the reason alone; otherwise it is the path, the separator,
    // then the reason.
    if (file.path.empty())
        return Message(ReadReason(file));
    return Message().addPath(file.path).add(texts::kReasonSeparator + ReadReason(file));
}

Message Where(const UnusableRange& range) {
    switch (range.why) {
        case UnusableRange::Why::RangeNotANumber:
            return Message(texts::kRangeNotANumberPrefix + QuotedExcerptCp1251(range.rangeText) +
                           texts::kRangeNotANumberSuffix);
        case UnusableRange::Why::RangeBeyondRaces:
            return Message(texts::kRangeTooLongPrefix + IntText(range.asked) + texts::kRangeTooLongMiddle +
                           IntText(range.races));
        case UnusableRange::Why::TooFewRaces:
            return Message(texts::kTooFewRacesPrefix + IntText(range.races));
        case UnusableRange::Why::NoRecord:
            break;
    }
    return Message(texts::kNoRecord);
}

}  // namespace

StatisticsFileError::StatisticsFileError(StatisticsFailure failure)
    : std::runtime_error(texts::kBadStatisticsFile), failure_(std::move(failure)) {}

Message StatisticsFileError::where() const {
    return std::visit(
        [](const auto& failure) {
            // std::monostate has no Where overload, so it gives an empty message, which message()
            // then leaves out.
            if constexpr (std::is_same_v<std::decay_t<decltype(failure)>, std::monostate>)
                return Message();
            else
                return Where(failure);
        },
        failure_);
}

Message StatisticsFileError::message() const {
    Message text(what());
    // Each known part starts on a line of its own after a CR LF.
    if (Message place = where(); !place.empty())
        text.add("\r\n").add(place);
    // At most one encoding note is added; ForeignEncoding::None adds nothing.
    if (encoding_ == ForeignEncoding::Utf16)
        text.add("\r\n").add(texts::kEncodingUtf16);
    else if (encoding_ == ForeignEncoding::Utf8WithByteOrderMark)
        text.add("\r\n").add(texts::kEncodingUtf8Mark);
    return text;
}

}  // namespace dovin
