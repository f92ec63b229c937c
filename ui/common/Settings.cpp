/*
 * Reads and writes the program's INI file through a single QSettings object. Window places, the
 * chart extra, the merge history, the goal, the speed unit and the language live under fixed keys.
 * Range and era choices are kept per statistics file, under a numbered Files group that fileGroup
 * finds or creates. Creating that group also moves the older file-independent range and era keys
 * into it. Values are read leniently, falling back to defaults, and write flushes them and reports
 * success.
 */
#include "Settings.h"

#include <algorithm>
#include <string>

#include <QFileInfo>
#include <QStringList>
#include <QWidget>

#include "Eras.h"

namespace dovin::ui {

namespace {

const QString kPosition = QStringLiteral("Position");
const QString kOverview = QStringLiteral("Overview");
const QString kChartExtra = QStringLiteral("Layout/ChartExtra");
const QString kMergeHistory = QStringLiteral("Merge/History");
const QString kSpeedUnit = QStringLiteral("Overview/Unit");
const QString kGoalKind = QStringLiteral("Goal/Kind");
const QString kGoalMinutes = QStringLiteral("Goal/Minutes");
const QString kGoalRaces = QStringLiteral("Goal/Races");
const QString kGoalNone = QStringLiteral("none");
const QString kGoalByMinutes = QStringLiteral("minutes");
const QString kGoalByRaces = QStringLiteral("races");
const QString kLanguage = QStringLiteral("Language/Shown");
const QString kRussian = QStringLiteral("ru");
const QString kEnglish = QStringLiteral("en");
const QString kFiles = QStringLiteral("Files");
const QString kPath = QStringLiteral("Path");
const QString kErasKey = QStringLiteral("Eras");
const QString kRange = QStringLiteral("Range");
const QString kRangeYear = QStringLiteral("RangeYear");
const QString kRangeEra = QStringLiteral("RangeEra");
const QString kRangeFrom = QStringLiteral("RangeFrom");
const QString kRangeTo = QStringLiteral("RangeTo");
const QString kRangeSource = QStringLiteral("RangeSource");
const QStringList kRangeKeys = {kRange, kRangeYear, kRangeEra, kRangeFrom, kRangeTo};

constexpr WindowPlace kMainWindowDefault{QPoint(0, 0), QSize(890, 600)};

// A missing key or non-numeric text gives nothing, so callers fall back to defaults; surrounding
// spaces are ignored.
std::optional<int> ReadInt(const QSettings& ini, const QString& key) {
    bool ok = false;
    const int value = ini.value(key).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

struct PlaceKeys {
    std::optional<int> x, y, w, h;
};

// The keys are "Section/X", "Section/Y", "Section/W" and "Section/H".
PlaceKeys ReadPlace(const QSettings& ini, const QString& section) {
    const QString at = section + QLatin1Char('/');
    return {ReadInt(ini, at + QLatin1Char('X')), ReadInt(ini, at + QLatin1Char('Y')),
            ReadInt(ini, at + QLatin1Char('W')), ReadInt(ini, at + QLatin1Char('H'))};
}

void KeepPlace(QSettings& ini, const QString& section, const QWidget& window) {
    const QString at = section + QLatin1Char('/');
    ini.setValue(at + QLatin1Char('X'), window.x());
    ini.setValue(at + QLatin1Char('Y'), window.y());
    ini.setValue(at + QLatin1Char('W'), window.width());
    ini.setValue(at + QLatin1Char('H'), window.height());
}

// A file is known by its absolute path, through links where it still exists.
QString FileKey(const QString& statisticsFile) {
    const QFileInfo info(statisticsFile);
    const QString canonical = info.canonicalFilePath();
    // A file that no longer exists has no canonical path, so its absolute path serves as the key.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

std::vector<dovin::EraBoundary> ReadEras(QSettings& ini, const QString& group) {
    ini.beginGroup(group);
    QStringList keys = ini.childKeys();
    // The keys are sorted by number, so that 10 comes after 9 and not after 1.
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    std::string text;
    for (const QString& key : keys) {
        // A hand-written value with a comma reads as a list.
        const QString value = ini.value(key).toStringList().join(QLatin1Char(','));
        std::string error;
        const std::string item = value.trimmed().toStdString();
        // Each value is parsed on its own and skipped when it is bad, so one broken entry does not
        // drop the others.
        if (item.find(',') != std::string::npos || !dovin::ParseEraBoundaries(item, error))
            continue;
        // The good entries are joined, for example "a" and "b" into "a,b", and parsed once as a
        // whole list; if that fails, the result is empty.
        text += (text.empty() ? "" : ",") + item;
    }
    ini.endGroup();
    std::string error;
    return text.empty() ? std::vector<dovin::EraBoundary>{}
                        : dovin::ParseEraBoundaries(text, error).value_or(std::vector<dovin::EraBoundary>{});
}

void KeepEras(QSettings& ini, const QString& group, const std::vector<dovin::EraBoundary>& eras) {
    // The group is cleared first, so that when there are fewer eras than before, no old numbered
    // key is left behind.
    ini.remove(group);
    ini.beginGroup(group);
    for (std::size_t i = 0; i < eras.size(); ++i)
        ini.setValue(QString::number(i + 1), QString::fromStdString(dovin::EraBoundariesText({eras[i]})));
    ini.endGroup();
}

}  // namespace

// The file is read and written in INI format.
Settings::Settings(const QString& file) : ini_(file, QSettings::IniFormat) {}

WindowPlace Settings::mainWindowPlace() const {
    const PlaceKeys kept = ReadPlace(ini_, kPosition);
    // Each missing key falls back on its own, so a file with only X and Y kept still gets the
    // 890×600 size.
    return {QPoint(kept.x.value_or(kMainWindowDefault.frameTopLeft.x()),
                   kept.y.value_or(kMainWindowDefault.frameTopLeft.y())),
            QSize(kept.w.value_or(kMainWindowDefault.clientSize.width()),
                  kept.h.value_or(kMainWindowDefault.clientSize.height()))};
}

void Settings::keepMainWindowPlace(const QWidget& window) {
    KeepPlace(ini_, kPosition, window);
}

std::optional<WindowPlace> Settings::overviewPlace() const {
    const PlaceKeys kept = ReadPlace(ini_, kOverview);
    // The overview has no place unless all four keys are present and its size is positive.
    if (!kept.x || !kept.y || !kept.w || !kept.h || *kept.w <= 0 || *kept.h <= 0)
        return std::nullopt;
    return WindowPlace{QPoint(*kept.x, *kept.y), QSize(*kept.w, *kept.h)};
}

void Settings::keepOverviewPlace(const QWidget& window) {
    KeepPlace(ini_, kOverview, window);
}

// With no key, or non-numeric text, the value is 0.
int Settings::chartExtra() const {
    return ReadInt(ini_, kChartExtra).value_or(0);
}

void Settings::keepChartExtra(int pixels) {
    ini_.setValue(kChartExtra, pixels);
}

QString Settings::mergeHistory() const {
    return ini_.value(kMergeHistory).toString();
}

void Settings::keepMergeHistory(const QString& path) {
    ini_.setValue(kMergeHistory, path);
}

GoalChoice Settings::dailyGoal() const {
    GoalChoice choice;
    const QString kind = ini_.value(kGoalKind).toString().trimmed();
    // Any other text, including "none", leaves the choice with no goal.
    if (kind == kGoalByMinutes)
        choice.kind = dovin::GoalKind::Minutes;
    else if (kind == kGoalByRaces)
        choice.kind = dovin::GoalKind::Races;
    const auto inRange = [](std::optional<int> value, std::int64_t most) {
        return value && *value >= dovin::kMinGoal && *value <= most;
    };
    // An amount outside kMinGoal to its maximum is ignored, which keeps the default of 20 minutes
    // or 10 races.
    if (const std::optional<int> minutes = ReadInt(ini_, kGoalMinutes); inRange(minutes, dovin::kMaxGoalMinutes))
        choice.minutes = *minutes;
    if (const std::optional<int> races = ReadInt(ini_, kGoalRaces); inRange(races, dovin::kMaxGoalRaces))
        choice.races = *races;
    return choice;
}

void Settings::keepDailyGoal(const GoalChoice& choice) {
    ini_.setValue(kGoalKind, !choice.kind                                  ? kGoalNone
                             : *choice.kind == dovin::GoalKind::Minutes ? kGoalByMinutes
                                                                        : kGoalByRaces);
    // Both amounts are written whatever the kind, so switching kind brings back the amount the
    // other kind had.
    ini_.setValue(kGoalMinutes, choice.minutes);
    ini_.setValue(kGoalRaces, choice.races);
}

dovin::SpeedUnit Settings::speedUnit() const {
    const std::string name = ini_.value(kSpeedUnit).toString().trimmed().toStdString();
    // A missing or unknown name reads as cpm.
    return dovin::SpeedUnitFromName(name).value_or(dovin::SpeedUnit::Cpm);
}

void Settings::keepSpeedUnit(dovin::SpeedUnit unit) {
    ini_.setValue(kSpeedUnit, QString::fromUtf8(dovin::SpeedUnitName(unit)));
}

std::optional<dovin::Language> Settings::language() const {
    const QString value = ini_.value(kLanguage).toString().trimmed();
    if (value == kRussian)
        return dovin::Language::Russian;
    if (value == kEnglish)
        return dovin::Language::English;
    // Anything else means no language has been chosen.
    return std::nullopt;
}

void Settings::keepLanguage(std::optional<dovin::Language> language) {
    if (!language)
        ini_.remove(kLanguage);
    else
        ini_.setValue(kLanguage, *language == dovin::Language::Russian ? kRussian : kEnglish);
}

// Even reading goes through here, so asking for a new file's settings writes its group.
QString Settings::fileGroup(const QString& statisticsFile) {
    const QString key = FileKey(statisticsFile);
    int last = 0;
    ini_.beginGroup(kFiles);
    const QStringList known = ini_.childGroups();
    ini_.endGroup();
    // The groups are searched by their stored path key; a new group is numbered one past the
    // highest existing number, so groups 1 and 3 lead to group 4.
    for (const QString& number : known) {
        const QString group = kFiles + QLatin1Char('/') + number;
        if (ini_.value(group + QLatin1Char('/') + kPath).toString() == key)
            return group;
        last = std::max(last, number.toInt());
    }
    const QString group = kFiles + QLatin1Char('/') + QString::number(last + 1);
    ini_.setValue(group + QLatin1Char('/') + kPath, key);

    // Range keys kept under Overview, and eras kept at the top level, move into the first file
    // group that is created, and are then removed, so a later new file does not inherit them.
    for (const QString& name : kRangeKeys) {
        const QString old = kOverview + QLatin1Char('/') + name;
        if (ini_.contains(old))
            ini_.setValue(group + QLatin1Char('/') + name, ini_.value(old));
        ini_.remove(old);
    }
    const std::vector<dovin::EraBoundary> oldEras = ReadEras(ini_, kErasKey);
    if (!oldEras.empty())
        KeepEras(ini_, group + QLatin1Char('/') + kErasKey, oldEras);
    ini_.remove(kErasKey);
    return group;
}

RangeChoice Settings::range(const QString& statisticsFile) {
    const QString at = fileGroup(statisticsFile) + QLatin1Char('/');
    // A missing year reads as 0, and missing text reads as empty.
    return {ini_.value(at + kRange).toString(), ini_.value(at + kRangeYear).toInt(),
            ini_.value(at + kRangeEra).toString(), ini_.value(at + kRangeFrom).toString(),
            ini_.value(at + kRangeTo).toString(), ini_.value(at + kRangeSource).toString()};
}

void Settings::keepRange(const QString& statisticsFile, const RangeChoice& choice) {
    const QString at = fileGroup(statisticsFile) + QLatin1Char('/');
    ini_.setValue(at + kRange, choice.range);
    // A year of 0 or an empty era leaves the value already kept in place.
    if (choice.year != 0)
        ini_.setValue(at + kRangeYear, choice.year);
    if (!choice.era.isEmpty())
        ini_.setValue(at + kRangeEra, choice.era);
    ini_.setValue(at + kRangeFrom, choice.from);
    ini_.setValue(at + kRangeTo, choice.to);
    // An empty source removes the key instead of storing empty text.
    if (choice.source.isEmpty())
        ini_.remove(at + kRangeSource);
    else
        ini_.setValue(at + kRangeSource, choice.source);
}

std::vector<dovin::EraBoundary> Settings::eras(const QString& statisticsFile) {
    return ReadEras(ini_, fileGroup(statisticsFile) + QLatin1Char('/') + kErasKey);
}

void Settings::keepEras(const QString& statisticsFile, const std::vector<dovin::EraBoundary>& eras) {
    KeepEras(ini_, fileGroup(statisticsFile) + QLatin1Char('/') + kErasKey, eras);
}

bool Settings::write() {
    // sync writes the pending changes, and the status shows whether reading or writing the file
    // failed.
    ini_.sync();
    return ini_.status() == QSettings::NoError;
}

}  // namespace dovin::ui
