/*
 * Runs the progress overview window: a range bar above a tab widget, and a label that replaces the
 * tabs when the range holds no races. Nothing is read until the first showAndRaise, which loads
 * every analysed race, restores the window's place and the kept eras, goal, unit and range, and
 * then calls applyRange. applyRange narrows the career to the chosen source and the races to the
 * chosen dates, retitles the window, recreates every tab from OverviewTabRows and builds only the
 * current one; other tabs build when they become current. Range, eras, goal, unit and window place
 * are written to the settings file as they change.
 */
#include "OverviewWindow.h"

#include <algorithm>
#include <exception>
#include <optional>

#include <QCloseEvent>
#include <QFileInfo>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Calendar.h"
#include "CareerTexts.h"
#include "CenteredPlacement.h"
#include "ChartMenu.h"
#include "Controls.h"
#include "CountWords.h"
#include "WindowLanguage.h"
#include "DashboardTexts.h"
#include "Eras.h"
#include "OverviewAccuracyTab.h"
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
#include "OverviewTabList.h"
#include "Settings.h"
#include "UiTexts.h"
#include "WindowPlace.h"

namespace dovin::ui {

namespace {

// 12345 as "12 345" ("12,345" in English).
QString GroupedCount(std::size_t count) {
    if (dovin::ShownLanguage() == dovin::Language::English)
        return ShownLocale().toString(static_cast<qulonglong>(count));
    QString digits = QString::number(count);
    // A space goes in every three digits from the right: 1234567 becomes "1234 567" at 4, then "1
    // 234 567" at 1.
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

// The first and last date among the races and their count; empty for none.
QString RangeSpan(const dovin::AnalysedRaces& view) {
    if (view.races.empty())
        return {};
    // Races are not taken as ordered by day, so the whole list is scanned for the earliest and
    // latest day.
    std::int64_t first = view.races.front().day(), last = first;
    for (const dovin::Race& race : view.races) {
        first = std::min(first, race.day());
        last = std::max(last, race.day());
    }
    return texts::kRangeSpan.arg(QString::fromStdString(dovin::DateText(dovin::DateOfDay(first))),
                                 QString::fromStdString(dovin::DateText(dovin::DateOfDay(last))),
                                 CountedRaces(view.races.size()));
}

}  // namespace

// The window has no parent and is a top-level window of its own. mainWindow_ serves for placement
// and for the error of the first read.
OverviewWindow::OverviewWindow(QWidget* mainWindow, const dovin::Workspace& ws, Dialogs& dialogs,
                               QString settingsFile, QString statisticsFile,
                               std::function<void(int row)> selectSourceRow)
    : QWidget(nullptr, Qt::Window),
      mainWindow_(mainWindow),
      ws_(ws),
      settingsFile_(std::move(settingsFile)),
      statisticsFile_(std::move(statisticsFile)),
      context_{dovin::AnalysedRaces{}, dialogs, std::move(selectSourceRow), dovin::AnalysedRaces{}, {}} {
    setObjectName(QStringLiteral("Overview"));
    setWindowTitle(texts::kOverviewCaption);
    setFont(Tahoma(11));

    // The goal is written at once. An unbuilt dashboard is left alone.
    context_.goalChanged = [this] {
        Settings settings(settingsFile_);
        settings.keepDailyGoal(context_.goal);
        settings.write();
        auto* dashboard = tab<OverviewDashboardTab>();
        if (dashboard != nullptr && dashboard->built())
            dashboard->showGoal();
    };

    rangeBar_ = new OverviewRangeBar(this);
    connect(rangeBar_, &OverviewRangeBar::changed, this, [this] {
        // Before the first show there are no races, so bar changes are ignored; showAndRaise
        // applies the range itself.
        if (shownOnce_)
            keepAndApplyRange();
    });
    connect(rangeBar_, &OverviewRangeBar::unitChanged, this, [this] {
        // The unit is stored even before the first show, but the tabs are rebuilt only after it.
        context_.unit = rangeBar_->unit();
        Settings settings(settingsFile_);
        settings.keepSpeedUnit(context_.unit);
        settings.write();
        if (shownOnce_)
            applyRange();
    });
    emptyRange_ = new QLabel(ShownText(dovin::texts::kSelectionEmpty), this);
    emptyRange_->setAlignment(Qt::AlignCenter);
    emptyRange_->hide();

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("overviewTabs"));
    tabs_->setDocumentMode(true);
    createTabs();
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        // The newly current tab is built on demand. Before the first show, it waits for
        // applyRange.
        if (shownOnce_)
            buildCurrentTab();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 4, 2, 2);
    column->addWidget(rangeBar_);
    column->addWidget(tabs_, 1);
    column->addWidget(emptyRange_, 1);
}

QStringList OverviewWindow::titleParts(const QString& what) const {
    QStringList parts{what};
    // Empty parts, such as the span of an empty range or an unnamed source, are left out of the
    // title.
    for (const QString& part :
         {QFileInfo(statisticsFile_).fileName(), rangeBar_->chosenSourceName(), RangeSpan(context_.races)})
        if (!part.isEmpty())
            parts << part;
    return parts;
}

void OverviewWindow::keepAndApplyRange() {
    Settings settings(settingsFile_);
    settings.keepRange(statisticsFile_, rangeBar_->choice());
    settings.write();
    applyRange();
}

void OverviewWindow::setEras(const std::vector<dovin::EraBoundary>& eras) {
    // The bar is updated with its signals blocked, so its changed signal does not apply the range
    // a second time before keepAndApplyRange below.
    context_.eras = eras;
    {
        Settings settings(settingsFile_);
        settings.keepEras(statisticsFile_, eras);
        settings.write();
    }
    {
        const QSignalBlocker quiet(rangeBar_);
        rangeBar_->setEras(eras);
    }
    keepAndApplyRange();
}

void OverviewWindow::createTabs() {
    // Blocked so that removing and adding tabs does not build each tab that becomes current along
    // the way.
    const QSignalBlocker block(tabs_);
    // The periods' choice outlives the range: a click on an era's bar shows that era by eras.
    OverviewPeriodsTab* periods = tab<OverviewPeriodsTab>();
    // Read before the old tabs are deleted, since the choices live in their widgets.
    const dovin::CareerOptionValues periodsOptions =
        periods != nullptr ? periods->table()->optionValues() : dovin::CareerOptionValues{};
    // So does the accuracy tab's.
    OverviewAccuracyTab* accuracy = tab<OverviewAccuracyTab>();
    const int accuracyPeriod = accuracy != nullptr ? accuracy->periodSelector()->currentIndex() : -1;
    // -1 when there are no tabs yet, as in the constructor's call, becomes 0.
    const int current = std::max(tabs_->currentIndex(), 0);
    while (tabs_->count() > 0) {
        QWidget* tab = tabs_->widget(0);
        tabs_->removeTab(0);
        // removeTab does not delete the page, so each tab is deleted here, together with its
        // tables and plots.
        delete tab;
    }
    for (const OverviewTabRow& row : OverviewTabRows()) {
        QWidget* tab = row.make(context_);
        tabs_->addTab(tab, row.title);
        for (PlotMenu* menu : tab->findChildren<PlotMenu*>())
            menu->pictureTitle = [this, title = row.title] { return titleParts(title); };
    }
    // The tabs that lead to other tabs or change the range.
    if (auto* dashboard = tab<OverviewDashboardTab>())
        dashboard->openExplaining = [this](OverviewDashboardTab::Card card) { openExplaining(card); };
    if ((periods = tab<OverviewPeriodsTab>()) != nullptr) {
        periods->table()->setOptionValues(periodsOptions);
        // Later: the tab that asks goes with the range.
        connect(periods, &OverviewPeriodsTab::erasEdited, this,
                [this](const std::vector<dovin::EraBoundary>& eras) {
                    // Deferred to the event loop. setEras recreates every tab, including the
                    // periods tab whose signal is still being handled, so it must not run inside
                    // that signal.
                    QTimer::singleShot(0, this, [this, eras] { setEras(eras); });
                });
        connect(periods, &OverviewPeriodsTab::eraPicked, this,
                [this](int era) { QTimer::singleShot(0, this, [this, era] { rangeBar_->chooseEra(era); }); });
        connect(periods, &OverviewPeriodsTab::datesPicked, this, [this](qint64 from, qint64 to) {
            QTimer::singleShot(0, this, [this, from, to] { rangeBar_->chooseDates(from, to); });
        });
    }
    if ((accuracy = tab<OverviewAccuracyTab>()) != nullptr && accuracyPeriod >= 0)
        accuracy->periodSelector()->setCurrentIndex(accuracyPeriod);
    // The same index becomes current again, still unbuilt. The callers build it afterwards.
    tabs_->setCurrentIndex(current);
}

void OverviewWindow::takeSource(std::optional<dovin::RaceSource> source) {
    // A source equal to the current one keeps both race sets as they are.
    if (source == careerSource_)
        return;
    // all_ holds the full career while a source is chosen. It is taken from whole only when
    // leaving the unfiltered state, so each source is selected from the full set.
    if (!careerSource_)
        all_ = std::move(context_.whole);
    if (source) {
        context_.whole = dovin::SelectRaces(all_, {.source = source});
    } else {
        context_.whole = std::move(all_);
        // Reset after the move, so the next source starts again from whole.
        all_ = dovin::AnalysedRaces{};
    }
    careerSource_ = source;
}

void OverviewWindow::applyRange() {
    const dovin::DateSelection selection = rangeBar_->selection();
    takeSource(selection.source);
    // Dates are chosen within the source's career, so career() follows the source while races()
    // also follows the dates.
    context_.races = dovin::SelectRaces(context_.whole, selection);
    setWindowTitle(titleParts(texts::kOverviewCaption).join(texts::kTitleJoint));
    const bool none = context_.races.races.empty();
    tabs_->setHidden(none);
    emptyRange_->setVisible(none);
    // The tabs are recreated unbuilt, so each builds from the new races when shown. For an empty
    // range, none is built.
    createTabs();
    if (!none)
        buildCurrentTab();
}

void OverviewWindow::openExplaining(int card) {
    QWidget* explaining = nullptr;
    // Most cards only make a tab current. The compare and periods cards also preset a selector,
    // and a card with no case opens the form tab.
    switch (card) {
        case OverviewDashboardTab::LastDays:
            if (auto* compare = tab<OverviewCompareTab>()) {
                compare->presetSelector()->setCurrentIndex(OverviewCompareTab::LastThirtyDays);
                explaining = compare;
            }
            break;
        case OverviewDashboardTab::Streak:
        case OverviewDashboardTab::Goal:
            explaining = tab<OverviewCalendarTab>();
            break;
        case OverviewDashboardTab::Milestones:
            explaining = tab<OverviewMilestonesTab>();
            break;
        case OverviewDashboardTab::BestAverage:
            if (auto* form = tab<OverviewFormTab>()) {
                // setCurrentWidget builds the form tab through currentChanged before the check,
                // and a form that was already current is already built.
                tabs_->setCurrentWidget(form);
                if (form->built())
                    form->showBestWindowOf(100);
            }
            return;
        case OverviewDashboardTab::Week:
            if (auto* periods = tab<OverviewPeriodsTab>()) {
                if (QComboBox* by = periods->periodSelector())
                    by->setCurrentIndex(by->findData(QStringLiteral("week")));
                explaining = periods;
            }
            break;
        case OverviewDashboardTab::Accuracy:
            explaining = tab<OverviewAccuracyTab>();
            break;
        default:
            explaining = tab<OverviewFormTab>();
    }
    if (explaining != nullptr)
        tabs_->setCurrentWidget(explaining);
}

OverviewWindow::~OverviewWindow() {
    // The tabs refer to the context, which goes before the QWidget part would delete them.
    delete tabs_;
}

bool OverviewWindow::showAndRaise() {
    if (!shownOnce_) {
        // A failed read shows the error over the main window and returns false with shownOnce_
        // still false, so the next call reads again.
        try {
            context_.whole = dovin::ReadAnalysedRaces(ws_);
        } catch (const std::exception& e) {
            context_.dialogs.error(mainWindow_, ShownText(e.what()));
            return false;
        }
        restoreGeometry();
        {
            Settings settings(settingsFile_);
            context_.eras = settings.eras(statisticsFile_);
            context_.goal = settings.dailyGoal();
            context_.unit = settings.speedUnit();
            // The unit and eras reach the bar before offer gets the career and the kept range.
            // Signals it sends here are ignored while shownOnce_ is false.
            rangeBar_->setUnit(context_.unit);
            rangeBar_->setEras(context_.eras);
            rangeBar_->offer(context_.whole, settings.range(statisticsFile_));
        }
        // From here on, bar and tab signals apply the range and build tabs.
        shownOnce_ = true;
        applyRange();
    }
    show();
    // Clears only the minimized flag, keeping any other state such as maximized.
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
        // A builder's exception is shown as an error. built_ was set before build, so the tab is
        // not tried again until the tabs are recreated.
        tab->ensureBuilt();
    } catch (const std::exception& e) {
        context_.dialogs.error(this, ShownText(e.what()));
    }
}

// The place as it was kept; the first time, or when the screen it was on is gone, the
// default size beside the main window where the screen has room, else centred over it;
// inside the screen either way.
void OverviewWindow::restoreGeometry() {
    const std::optional<WindowPlace> kept = Settings(settingsFile_).overviewPlace();
    const QSize decorations = Decorations(this, mainWindow_);
    // A kept place counts only while its frame, with this window's decorations, still lies on a
    // screen.
    if (kept && ScreenOfFrame(QRect(kept->frameTopLeft, kept->clientSize + decorations)) != nullptr) {
        PlaceInsideScreen(this, *kept, mainWindow_);
        return;
    }
    const QScreen* screen = mainWindow_ != nullptr ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    const QSize wanted = QSize(kDefaultWidth, kDefaultHeight) + decorations;
    // Without a main window, a screen, or at least kLeastBesideWidth of room beside it, the
    // default size is centred and then kept inside the screen.
    if (screen != nullptr && mainWindow_ != nullptr) {
        if (const std::optional<QRect> beside = BesideFrame(mainWindow_->frameGeometry(), wanted, kLeastBesideWidth,
                                                            screen->availableGeometry())) {
            // BesideFrame gives a frame, so the decorations are taken off to get the client size.
            PlaceInsideScreen(this, {beside->topLeft(), beside->size() - decorations}, mainWindow_);
            return;
        }
    }
    resize(kDefaultWidth, kDefaultHeight);
    PlaceCentred(this, mainWindow_);
    KeepInsideScreen(this, mainWindow_);
}

void OverviewWindow::keepGeometry() {
    // A window never shown has no place worth keeping.
    if (!shownOnce_)
        return;
    Settings settings(settingsFile_);
    settings.keepOverviewPlace(*this);
    settings.write();
}

void OverviewWindow::closeEvent(QCloseEvent* event) {
    keepGeometry();
    QWidget::closeEvent(event);
}

}  // namespace dovin::ui
