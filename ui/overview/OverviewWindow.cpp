#include "OverviewWindow.h"

#include <exception>
#include <optional>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CenteredPlacement.h"
#include "Controls.h"
#include "OverviewCalendarTab.h"
#include "OverviewCompareTab.h"
#include "OverviewDistributionTab.h"
#include "OverviewFormTab.h"
#include "OverviewMilestonesTab.h"
#include "OverviewPeriodsTab.h"
#include "OverviewRhythmTab.h"
#include "OverviewSessionsTab.h"
#include "UiTexts.h"

namespace dovin::ui {

namespace {

const QString kSection = QStringLiteral("Overview");

std::optional<int> ReadKey(QSettings& settings, const char* key) {
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

OverviewWindow::OverviewWindow(QWidget* mainWindow, const dovin::Workspace& ws, Dialogs& dialogs,
                               QString settingsFile, std::function<void(int row)> selectSourceRow)
    : QWidget(nullptr, Qt::Window),
      mainWindow_(mainWindow),
      ws_(ws),
      settingsFile_(std::move(settingsFile)),
      context_{dovin::AnalysedRaces{}, dialogs, std::move(selectSourceRow)} {
    setObjectName(QStringLiteral("Overview"));
    setWindowTitle(texts::kOverviewCaption);
    setFont(Tahoma(11));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("overviewTabs"));
    tabs_->setDocumentMode(true);
    form_ = new OverviewFormTab(context_);
    tabs_->addTab(form_, texts::kTabForm);
    periods_ = new OverviewPeriodsTab(context_);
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
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (shownOnce_)
            buildCurrentTab();
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 4, 2, 2);
    column->addWidget(tabs_);
}

OverviewWindow::~OverviewWindow() {
    // The tabs refer to the context, which goes before the QWidget part would delete them.
    delete tabs_;
}

bool OverviewWindow::showAndRaise() {
    if (!shownOnce_) {
        try {
            context_.races = dovin::ReadAnalysedRaces(ws_);
        } catch (const std::exception& e) {
            context_.dialogs.error(mainWindow_, FromCp1251(e.what()));
            return false;
        }
        restoreGeometry();
        shownOnce_ = true;
        buildCurrentTab();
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
// default size centred over the main window.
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
