/*
 * Splits the races into sessions and writes one table row per session. A session ends at each
 * pause longer than the gap, or where a date-time is earlier than the one before. FindSessions
 * checks the gap, counts the sessions, then builds each with SessionOf. WarmUpOf then takes the
 * change from the first five to the last five speeds over sessions of at least kWarmUpMinRaces
 * races. SessionsTable reads the sessions' race indexes back into the same AnalysedRaces, so both
 * must come from one view.
 */
#include "SessionsTable.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "CareerTexts.h"
#include "Formats.h"
#include "Numbers.h"
#include "TableColumns.h"

namespace dovin {

namespace {

TableBuildError BadGap(std::string_view text) {
    return TableBuildError(texts::kSessionGapInvalid + std::string(text));
}

void CheckGap(int gapMinutes) {
    if (gapMinutes < kMinSessionGap || gapMinutes > kMaxSessionGap)
        throw BadGap(IntText(gapMinutes));
}

Session SessionOf(const RaceList& races, std::int32_t first, std::int32_t last) {
    Session s;
    s.first = first;
    s.last = last;
    s.maxSpeed = races[first].speed;
    for (std::int32_t i = first; i <= last; ++i) {
        const Race& race = races[i];
        s.timeSum += race.raceTime;
        s.speedSum += race.speed;
        s.maxSpeed = std::max(s.maxSpeed, race.speed);
        s.errorPercentSum += race.errorPercent;
    }
    // Up to five races from each end; in a session of three races, both sums cover all three.
    const std::int32_t five = static_cast<std::int32_t>(s.fiveCount());
    for (std::int32_t k = 0; k < five; ++k) {
        s.firstFiveSum += races[first + k].speed;
        s.lastFiveSum += races[last - k].speed;
    }
    return s;
}

WarmUp WarmUpOf(const std::vector<Session>& sessions) {
    WarmUp warmUp;
    std::int64_t changeSum = 0;
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const Session& s = sessions[i];
        if (s.count() < kWarmUpMinRaces)
            continue;
        warmUp.sessions.push_back(static_cast<std::int32_t>(i));
        // Sessions here have at least 10 races, so both sums hold exactly five speeds and the
        // change is their difference over 5.
        warmUp.change.push_back(ExactMean(s.lastFiveSum - s.firstFiveSum, 5));
        changeSum += s.lastFiveSum - s.firstFiveSum;
    }
    const auto n = static_cast<std::int64_t>(warmUp.change.size());
    // The mean is taken from the summed integer differences, not from the rounded doubles; e.g.
    // differences 10 and 15 give 25 / 10 = 2.5.
    warmUp.mean = n == 0 ? std::nan("") : ExactMean(changeSum, 5 * n);
    return warmUp;
}

}  // namespace

int SessionGapFromText(std::string_view text) {
    const std::optional<std::int32_t> gap = ParseInt32(text);
    if (!gap || *gap < kMinSessionGap || *gap > kMaxSessionGap)
        throw BadGap(text);
    return *gap;
}

double Session::meanSpeed() const {
    return ExactMean(speedSum, count());
}
double Session::firstFiveMean() const {
    return ExactMean(firstFiveSum, fiveCount());
}
double Session::lastFiveMean() const {
    return ExactMean(lastFiveSum, fiveCount());
}
double Session::meanErrorPercent() const {
    return errorPercentSum / static_cast<double>(count());
}

Sessions FindSessions(const AnalysedRaces& view, int gapMinutes) {
    CheckGap(gapMinutes);
    // Minutes to seconds, the unit the moments are compared in; e.g. 30 gives 1800.
    const std::int64_t gap = std::int64_t{gapMinutes} * 60;
    const RaceList& races = view.races;
    const auto n = static_cast<std::int32_t>(races.size());
    // i = n counts as a break, which closes the last session; a race earlier than the one before
    // also starts a new session.
    auto goesOn = [&](std::int32_t i) {
        return i < n && races[i].moment >= races[i - 1].moment &&
               races[i].moment - races[i - 1].moment <= gap;
    };
    // Counted first, so that a million races' sessions are written once, in place.
    std::size_t count = 0;
    // There is one break check per i from 1 to n, so n races give at least one session; with no
    // race the loop does nothing and there are none.
    for (std::int32_t i = 1; i <= n; ++i)
        count += !goesOn(i);
    Sessions result;
    result.sessions.reserve(count);
    std::int32_t first = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (goesOn(i))
            continue;
        result.sessions.push_back(SessionOf(races, first, i - 1));
        first = i;
    }
    result.warmUp = WarmUpOf(result.sessions);
    return result;
}

Table SessionsTable(const AnalysedRaces& view, const Sessions& sessions, SpeedUnit unit) {
    const std::vector<Session>& list = sessions.sessions;
    const std::vector<Column<Session>> columns = {
        {texts::kSessionColSession, [&](const Session& s) { return IntText(&s - list.data() + 1); }},
        {texts::kSessionColStart, [&](const Session& s) { return view.races[s.first].dateTime; }},
        {texts::kSessionColEnd, [&](const Session& s) { return view.races[s.last].dateTime; }},
        {texts::kSessionColRaces, [](const Session& s) { return IntText(s.count()); }},
        {texts::kSessionColNetTime, [](const Session& s) { return FormatDuration(s.timeSum); }},
        {texts::kSessionColMeanSpeed, [unit](const Session& s) { return FormatSpeed(s.meanSpeed(), unit); }},
        {texts::kSessionColMaxSpeed,
         [unit](const Session& s) { return FormatSpeed(s.maxSpeed, unit, CpmDigits::Whole); }},
        {texts::kSessionColFirstFive,
         [unit](const Session& s) { return FormatSpeed(s.firstFiveMean(), unit); }},
        {texts::kSessionColLastFive,
         [unit](const Session& s) { return FormatSpeed(s.lastFiveMean(), unit); }},
        {texts::kSessionColMeanErrorPercent,
         [](const Session& s) { return FormatFixed(s.meanErrorPercent(), 2); }},
    };
    return ColumnsTable(columns, list);
}

Table BuildSessionsTable(const AnalysedRaces& view, int gapMinutes, SpeedUnit unit) {
    return SessionsTable(view, FindSessions(view, gapMinutes), unit);
}

}  // namespace dovin
