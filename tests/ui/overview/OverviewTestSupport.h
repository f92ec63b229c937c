#pragma once

// What the tests of the progress overview share: dialogs that answer for the user, small
// statistics files, the main window opened on a file, and the range as the command line
// analyses it.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnalysedRaces.h"
#include "Analysis.h"
#include "Cp1251.h"
#include "DateField.h"
#include "GridView.h"
#include "Loader.h"
#include "OverviewWindow.h"
#include "StatsToDovin.h"
#include "TextCodec.h"

namespace overview_test {

class ScriptedDialogs : public dovin::ui::Dialogs {
  public:
    std::deque<QString> opens;
    std::deque<QString> saves;  // an empty path: the user cancels
    QStringList infos, errors;

    bool executeOpen(QWidget*, dovin::ui::FileDialogSettings& s) override { return answer(opens, s); }
    bool executeSave(QWidget*, dovin::ui::FileDialogSettings& s) override { return answer(saves, s); }
    void information(QWidget*, const QString& text) override { infos << text; }
    void error(QWidget*, const QString& text) override { errors << text; }
    void startProgram(const QString&, const QString&) override {}

  private:
    static bool answer(std::deque<QString>& answers, dovin::ui::FileDialogSettings& s) {
        if (answers.empty())
            return false;
        const QString next = answers.front();
        answers.pop_front();
        if (next.isEmpty())
            return false;
        s.fileName = next;
        return true;
    }
};

struct Race {
    std::string dateTime;
    int speed;
    int seconds = 60;
    const char* errorPercent = "1.5";
    const char* errors = "2";
};

inline QString WriteStats(const QTemporaryDir& dir, const QString& name, const std::vector<Race>& races) {
    std::string text = dovin::Cp1251FromUtf8("ID заезда;Дата;Время;Скорость;Ошибки;Процент ошибок") + "\r\n";
    int id = 5000;
    for (const Race& race : races)
        text += std::to_string(++id) + ";" + race.dateTime + ";" + std::to_string(race.seconds) + ";" +
                std::to_string(race.speed) + ";" + race.errors + ";" + race.errorPercent + "\r\n";
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The range of a file as the command line analyses it: opened and analysed as the report
// command does, without chart points.
struct CommandView {
    dovin::Workspace ws;
    dovin::AnalysedRaces races;
};
inline std::unique_ptr<CommandView> AnalyseAsCommand(const QString& path, const std::string& rangeCp1251) {
    auto view = std::make_unique<CommandView>();
    dovin::OpenStatistics(view->ws, dovin::ui::PathBytes(path));
    view->ws.collectChart = false;
    dovin::AnalysisOptions options;
    options.rangeText = rangeCp1251;
    dovin::RunAnalysis(view->ws, options);
    view->races = dovin::ReadAnalysedRaces(view->ws);
    return view;
}

// Sixteen races of which the analysis covers the last twelve (rows 5 to 16), so that a
// race's position in the range and its row differ by four. Of the ten-race windows the
// one from row 6 has the greatest sum; speed 350 is first reached at row 6 and 400 at row
// 7; 03.03.2011 has row 4 before the range and rows 5 to 7 inside it.
inline std::vector<Race> TwelveOfSixteen() {
    return {
        {"01.03.2011 10:00:00", 900}, {"01.03.2011 10:05:00", 900}, {"01.03.2011 10:10:00", 900},
        {"03.03.2011 07:00:00", 900}, {"03.03.2011 09:00:00", 300}, {"03.03.2011 09:05:00", 380},
        {"03.03.2011 09:10:00", 400}, {"05.03.2011 20:00:00", 400}, {"05.03.2011 20:05:00", 400},
        {"05.03.2011 20:10:00", 400}, {"05.03.2011 20:15:00", 400}, {"05.03.2011 20:20:00", 400},
        {"07.03.2011 12:00:00", 400}, {"07.03.2011 12:05:00", 400}, {"07.03.2011 12:10:00", 400},
        {"07.03.2011 12:15:00", 300},
    };
}

// The main window of a test, with its settings file in a folder of its own.
class MainWindow {
  public:
    explicit MainWindow(const QString& settingsFile)
        : form_(std::make_unique<TForm1>(QStringList(), dialogs, settingsFile)) {
        form_->show();
        if (!QTest::qWaitForWindowExposed(form_.get()))
            qWarning("the main window was not exposed");
    }

    // Opens and analyses a file through the open dialog, with the range text given.
    bool open(const QString& path, const QString& range = QStringLiteral("все")) {
        form_->cbb1->setCurrentText(range);
        dialogs.opens.push_back(path);
        form_->btn1Click();
        QCoreApplication::processEvents();
        return dialogs.errors.isEmpty() && form_->btn1->isHidden();
    }

    // Presses the overview button; the window it opens.
    dovin::ui::OverviewWindow* openOverview() {
        form_->btn8->click();
        QCoreApplication::processEvents();
        return form_->overviewWindow();
    }

    TForm1* operator->() const { return form_.get(); }
    TForm1* get() const { return form_.get(); }
    void close() { form_->close(); }

    ScriptedDialogs dialogs;

  private:
    std::unique_ptr<TForm1> form_;
};

// The main window on the twelve of sixteen races, with the overview open.
inline dovin::ui::OverviewWindow* OpenTwelve(MainWindow& main, const QTemporaryDir& dir) {
    if (!main.open(WriteStats(dir, QStringLiteral("twelve.csv"), TwelveOfSixteen()), QStringLiteral("12")))
        return nullptr;
    return main.openOverview();
}

// A player's double-click on a row of a grid, scrolled into view first.
inline void DoubleClickRow(dovin::ui::GridView* grid, int row) {
    grid->scrollTo(grid->model()->index(row, 0));
    const QPoint at = grid->visualRect(grid->model()->index(row, 0)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// A player's whole date typed over a date field's text, then Enter.
inline void TypeDate(dovin::ui::DateField* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace overview_test
