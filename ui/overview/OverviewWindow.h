#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

#include "Dialogs.h"
#include "OverviewTab.h"
#include "Workspace.h"

class QLabel;

namespace dovin::ui {

class OverviewRangeBar;

// "Обзор прогресса": a non-modal, resizable window of tabs over the analysed range, first
// shown beside the main window where the screen has room. Its place and size are kept in
// Settings.ini. The range bar above the tabs picks the races that every tab shows; its
// choice and the player's eras are kept there for the statistics file analysed.
class OverviewWindow : public QWidget {
    Q_OBJECT

  public:
    // `ws` holds a completed analysis and outlives the window; `selectSourceRow` makes a
    // row of the main window's source table current.
    // `statisticsFile` is the file analysed: its range and eras are kept under its path.
    OverviewWindow(QWidget* mainWindow, const dovin::Workspace& ws, Dialogs& dialogs, QString settingsFile,
                   QString statisticsFile, std::function<void(int row)> selectSourceRow);
    ~OverviewWindow() override;

    // The first time: the place from Settings.ini, the range read, the first tab built,
    // then shown. Later: shown and raised. False when the range could not be read (the
    // error has been shown).
    bool showAndRaise();
    // Writes the place and size to Settings.ini, once the window has been shown.
    void keepGeometry();

    QTabWidget* tabs() const { return tabs_; }
    OverviewRangeBar* rangeBar() const { return rangeBar_; }
    // "В выбранном промежутке нет ни одного заезда", shown instead of the tabs.
    QLabel* emptyRangeLabel() const { return emptyRange_; }
    // The tab of the class given (the tabs come from the list of tabs), or nullptr.
    template <class Tab>
    Tab* tab() const {
        for (int i = 0; i < tabs_->count(); ++i)
            if (auto* found = dynamic_cast<Tab*>(tabs_->widget(i)))
                return found;
        return nullptr;
    }
    // The races of the chosen range.
    const dovin::AnalysedRaces& races() const { return context_.races; }
    const std::vector<dovin::EraBoundary>& eras() const { return context_.eras; }
    // New eras: kept in Settings.ini, offered by the range bar and the tabs.
    void setEras(const std::vector<dovin::EraBoundary>& eras);

    static constexpr int kDefaultWidth = 1040;
    static constexpr int kDefaultHeight = 720;
    // The least outer width the overview takes beside the main window, narrowed to its room.
    static constexpr int kLeastBesideWidth = 600;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void restoreGeometry();
    void buildCurrentTab();
    // Unbuilt tabs in place of the present ones; the current tab stays current.
    void createTabs();
    // The races of the range bar's choice, the title, and the current tab rebuilt.
    void applyRange();
    // The tab that explains a card of the dashboard made current.
    void openExplaining(int card);
    // The range bar's choice kept in Settings.ini, then applied.
    void keepAndApplyRange();
    // A title's parts: `what` (the window, a tab), the file's name and the range's dates and races.
    QStringList titleParts(const QString& what) const;

    QWidget* mainWindow_;
    const dovin::Workspace& ws_;
    QString settingsFile_;
    QString statisticsFile_;
    OverviewContext context_;
    bool shownOnce_ = false;
    OverviewRangeBar* rangeBar_;
    QLabel* emptyRange_;
    QTabWidget* tabs_;
};

}  // namespace dovin::ui
