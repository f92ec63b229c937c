#include "OverviewWindow.h"

#include <algorithm>
#include <exception>
#include <optional>

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Calendar.h"
#include "CareerTexts.h"
#include "CenteredPlacement.h"
#include "Controls.h"
#include "CountWords.h"
#include "DashboardTexts.h"
#include "Eras.h"
#include "OverviewCalendarTab.h"
#include "OverviewCompareTab.h"
#include "OverviewDashboardTab.h"
#include "OverviewDistributionTab.h"
#include "OverviewFormTab.h"
#include "OverviewMilestonesTab.h"
#include "OverviewPeriodsTab.h"
#include "OverviewRangeBar.h"
#include "OverviewRhythmTab.h"
#include "OverviewSessionsTab.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

const QString kSection = QStringLiteral("Overview");
const QString kErasSection = QStringLiteral("Eras");

// The eras of section Eras; a value that does not read as a boundary is left out.
std::vector<dovin::EraBoundary> ReadEras(QSettings& settings) {
    settings.beginGroup(kErasSection);
    QStringList keys = settings.childKeys();
    std::sort(keys.begin(), keys.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    std::string text;
    for (const QString& key : keys) {
        // A hand-written value with a comma reads as a list.
        const QString value = settings.value(key).toStringList().join(QLatin1Char(','));
        std::string error;
        const std::string item = value.trimmed().toStdString();
        if (item.find(',') != std::string::npos || !dovin::ParseEraBoundaries(item, error))
            continue;
        text += (text.empty() ? "" : ",") + item;
    }
    settings.endGroup();
    std::string error;
    return text.empty() ? std::vector<dovin::EraBoundary>{}
                        : dovin::ParseEraBoundaries(text, error).value_or(std::vector<dovin::EraBoundary>{});
}

void KeepEras(QSettings& settings, const std::vector<dovin::EraBoundary>& eras) {
    settings.remove(kErasSection);
    settings.beginGroup(kErasSection);
    for (std::size_t i = 0; i < eras.size(); ++i)
        settings.setValue(QString::number(i + 1),
                          QString::fromStdString(dovin::EraBoundariesText({eras[i]})));
    settings.endGroup();
}

std::optional<int> ReadKey(QSettings& settings, const char* key) {
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// 12345 as "12 345".
QString GroupedCount(std::size_t count) {
    QString digits = QString::number(count);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits;
}

// The caption with the first and last date among the races and their count.
QString CountedRaces(std::size_t count) {
    const auto n = static_cast<std::int64_t>(count);
    const dovin::CountForm form = dovin::CountFormOf(n);
    return GroupedCount(count) + QLatin1Char(' ') +
           (form == dovin::CountForm::One   ? texts::kRaceOne
            : form == dovin::CountForm::Few ? texts::kRaceFew
                                            : texts::kRaceMany);
}

QString RangeTitle(const dovin::AnalysedRaces& view) {
    if (view.races.empty())
        return texts::kOverviewCaption;
    std::int64_t first = view.races.front().day(), last = first;
    for (const dovin::Race& race : view.races) {
        first = std::min(first, race.day());
        last = std::max(last, race.day());
    }
    return texts::kOverviewCaptionRange.arg(
        texts::kOverviewCaption, QString::fromStdString(dovin::DateText(dovin::DateOfDay(first))),
        QString::fromStdString(dovin::DateText(dovin::DateOfDay(last))), CountedRaces(view.races.size()));
}

}  // namespace

OverviewWindow::OverviewWindow(QWidget* mainWindow, const dovin::Workspace& ws, Dialogs& dialogs,
                               QString settingsFile, std::function<void(int row)> selectSourceRow)
    : QWidget(nullptr, Qt::Window),
      mainWindow_(mainWindow),
      ws_(ws),
      settingsFile_(std::move(settingsFile)),
      context_{dovin::AnalysedRaces{}, dialogs, std::move(selectSourceRow), dovin::AnalysedRaces{}, {}} {
    setObjectName(QStringLiteral("Overview"));
    setWindowTitle(texts::kOverviewCaption);
    setFont(Tahoma(11));

    rangeBar_ = new OverviewRangeBar(this);
    connect(rangeBar_, &OverviewRangeBar::changed, this, [this] {
        if (shownOnce_)
            keepAndApplyRange();
    });
    emptyRange_ = new QLabel(FromCp1251(dovin::texts::kSelectionEmpty), this);
    emptyRange_->setAlignment(Qt::AlignCenter);
    emptyRange_->hide();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("overviewTabs"));
    tabs_->setDocumentMode(true);
    createTabs();
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (shownOnce_)
            buildCurrentTab();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 4, 2, 2);
    column->addWidget(rangeBar_);
    column->addWidget(tabs_, 1);
    column->addWidget(emptyRange_, 1);
}

void OverviewWindow::keepAndApplyRange() {
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.beginGroup(kSection);
    rangeBar_->keep(settings);
    settings.endGroup();
    settings.sync();
    applyRange();
}

void OverviewWindow::setEras(const std::vector<dovin::EraBoundary>& eras) {
    context_.eras = eras;
    {
        QSettings settings(settingsFile_, QSettings::IniFormat);
        KeepEras(settings, eras);
    }
    {
        const QSignalBlocker quiet(rangeBar_);
        rangeBar_->setEras(eras);
    }
    keepAndApplyRange();
}

void OverviewWindow::createTabs() {
    const QSignalBlocker block(tabs_);
    // The periods' choice outlives the range: a click on an era's bar shows that era by eras.
    const dovin::CareerOptionValues periodsOptions =
        periods_ != nullptr ? periods_->table()->optionValues() : dovin::CareerOptionValues{};
    const int current = std::max(tabs_->currentIndex(), 0);
    while (tabs_->count() > 0) {
        QWidget* tab = tabs_->widget(0);
        tabs_->removeTab(0);
        delete tab;
    }
    dashboard_ = new OverviewDashboardTab(context_);
    tabs_->addTab(dashboard_, texts::kTabDashboard);
    dashboard_->openExplaining = [this](OverviewDashboardTab::Card card) { openExplaining(card); };
    form_ = new OverviewFormTab(context_);
    tabs_->addTab(form_, texts::kTabForm);
    periods_ = new OverviewPeriodsTab(context_);
    periods_->table()->setOptionValues(periodsOptions);
    // Later: the tab that asks goes with the range.
    connect(periods_, &OverviewPeriodsTab::erasEdited, this,
            [this](const std::vector<dovin::EraBoundary>& eras) {
                QTimer::singleShot(0, this, [this, eras] { setEras(eras); });
            });
    connect(periods_, &OverviewPeriodsTab::eraPicked, this,
            [this](int era) { QTimer::singleShot(0, this, [this, era] { rangeBar_->chooseEra(era); }); });
    connect(periods_, &OverviewPeriodsTab::datesPicked, this, [this](qint64 from, qint64 to) {
        QTimer::singleShot(0, this, [this, from, to] { rangeBar_->chooseDates(from, to); });
    });
    tabs_->addTab(periods_, texts::kTabPeriods);
    calendar_ = new OverviewCalendarTab(context_);
    tabs_->addTab(calendar_, texts::kTabCalendar);
    sessions_ = new OverviewSessionsTab(context_);
    tabs_->addTab(sessions_, texts::kTabSessions);
    rhythm_ = new OverviewRhythmTab(context_);
    tabs_->addTab(rhythm_, texts::kTabRhythm);
    distribution_ = new OverviewDistributionTab(context_);
    tabs_->addTab(distribution_, texts::kTabDistribution);
    milestones_ = new OverviewMilestonesTab(context_);
    tabs_->addTab(milestones_, texts::kTabMilestones);
    compare_ = new OverviewCompareTab(context_);
    tabs_->addTab(compare_, texts::kTabCompare);
    tabs_->setCurrentIndex(current);
}

void OverviewWindow::applyRange() {
    context_.races = dovin::SelectRaces(context_.whole, rangeBar_->selection());
    setWindowTitle(RangeTitle(context_.races));
    const bool none = context_.races.races.empty();
    tabs_->setHidden(none);
    emptyRange_->setVisible(none);
    createTabs();
    if (!none)
        buildCurrentTab();
}

void OverviewWindow::openExplaining(int card) {
    switch (card) {
        case OverviewDashboardTab::LastDays:
            compare_->presetSelector()->setCurrentIndex(OverviewCompareTab::LastThirtyDays);
            tabs_->setCurrentWidget(compare_);
            return;
        case OverviewDashboardTab::Streak:
            tabs_->setCurrentWidget(calendar_);
            return;
        case OverviewDashboardTab::Milestones:
            tabs_->setCurrentWidget(milestones_);
            return;
        case OverviewDashboardTab::Week:
            if (QComboBox* by = periods_->periodSelector())
                by->setCurrentIndex(by->findData(QStringLiteral("week")));
            tabs_->setCurrentWidget(periods_);
            return;
        default:
            tabs_->setCurrentWidget(form_);
    }
}

OverviewWindow::~OverviewWindow() {
    // The tabs refer to the context, which goes before the QWidget part would delete them.
    delete tabs_;
}

bool OverviewWindow::showAndRaise() {
    if (!shownOnce_) {
        try {
            context_.whole = dovin::ReadAnalysedRaces(ws_);
        } catch (const std::exception& e) {
            context_.dialogs.error(mainWindow_, FromCp1251(e.what()));
            return false;
        }
        restoreGeometry();
        {
            QSettings settings(settingsFile_, QSettings::IniFormat);
            context_.eras = ReadEras(settings);
            rangeBar_->setEras(context_.eras);
            settings.beginGroup(kSection);
            rangeBar_->offer(context_.whole, settings);
            settings.endGroup();
        }
        shownOnce_ = true;
        applyRange();
    }
    show();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    return true;
}

void OverviewWindow::buildCurrentTab() {
    auto* tab = dynamic_cast<OverviewTab*>(tabs_->currentWidget());
    if (tab == nullptr)
        return;
    try {
        tab->ensureBuilt();
    } catch (const std::exception& e) {
        context_.dialogs.error(this, FromCp1251(e.what()));
    }
}

// The place as it was kept; the first time, or when the screen it was on is gone, the
// default size beside the main window where the screen has room, else centred over it.
void OverviewWindow::restoreGeometry() {
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.beginGroup(kSection);
    const std::optional<int> x = ReadKey(settings, "X"), y = ReadKey(settings, "Y");
    const std::optional<int> w = ReadKey(settings, "W"), h = ReadKey(settings, "H");
    settings.endGroup();
    if (x && y && w && h && *w > 0 && *h > 0) {
        const QRect kept(*x, *y, *w, *h);
        if (QGuiApplication::screenAt(kept.center()) != nullptr) {
            move(kept.topLeft());
            resize(kept.size());
            return;
        }
    }
    QSize size(kDefaultWidth, kDefaultHeight);
    if (const QScreen* screen =
            mainWindow_ != nullptr ? mainWindow_->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(size);
    if (!PlaceBeside(this, mainWindow_))
        PlaceCentred(this, mainWindow_);
}

void OverviewWindow::keepGeometry() {
    if (!shownOnce_)
        return;
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.beginGroup(kSection);
    settings.setValue(QStringLiteral("X"), x());
    settings.setValue(QStringLiteral("Y"), y());
    settings.setValue(QStringLiteral("W"), width());
    settings.setValue(QStringLiteral("H"), height());
    settings.endGroup();
    settings.sync();
}

void OverviewWindow::closeEvent(QCloseEvent* event) {
    keepGeometry();
    QWidget::closeEvent(event);
}

}  // namespace dovin::ui
