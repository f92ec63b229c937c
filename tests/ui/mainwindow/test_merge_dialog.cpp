// The merge dialog: the preview of every input before anything is written, the merge with
// the command's bytes, refused inputs, dropped files, and its place in the main window.
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <optional>

#include <cstdlib>
#include <ctime>

#include "MergeDialog.h"
#include "StatsToDovin.h"

using dovin::ui::MergeDialog;

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(DOVIN_FIXTURES_DIR "/history/") + QLatin1String(name);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the file dialogs from queues and keeps the error boxes' texts.
class ScriptedDialogs : public dovin::ui::Dialogs {
  public:
    std::deque<QString> opens, saves;
    QStringList errors;

    bool executeOpen(QWidget*, dovin::ui::FileDialogSettings& s) override { return answer(opens, s); }
    bool executeSave(QWidget*, dovin::ui::FileDialogSettings& s) override { return answer(saves, s); }
    void information(QWidget*, const QString&) override {}
    void error(QWidget*, const QString& text) override { errors << text; }
    void startProgram(const QString&, const QString&) override {}

  private:
    static bool answer(std::deque<QString>& answers, dovin::ui::FileDialogSettings& s) {
        if (answers.empty())
            return false;
        s.fileName = answers.front();
        answers.pop_front();
        return true;
    }
};

}  // namespace

class TestMergeDialog : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    ScriptedDialogs dialogs;

    // Scratch files live in the per-test temporary directory, which is removed when init replaces
    // it.
    QString scratch(const char* name) const { return dir->filePath(QLatin1String(name)); }
    // The tests write to a copy so the fixture stays as it is for the byte comparisons; a fresh
    // directory per test means QFile::copy never finds an existing target, which it would not
    // overwrite.
    QString historyCopy() const {
        const QString path = scratch("history.csv");
        QFile::copy(Fixture("history.csv"), path);
        return path;
    }
    // The order matters: previews are checked by index, and game-b's counts depend on game-a
    // coming first.
    QStringList allInputs() const {
        return {Fixture("game-a.csv"), Fixture("game-b.csv"), Fixture("monkeytype.csv"), Fixture("keybr.json")};
    }

  private slots:
    void initTestCase() {
        // The downloads' dates as the command's --utc writes them.
        qputenv("TZ", "UTC");
        ::tzset();
    }

    // Runs before each test slot.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        dialogs = ScriptedDialogs();
    }

    // Inputs are previewed against the history as it would stand after the earlier inputs, not
    // only against the file on disk.
    void previewCountsEveryInputBeforeWriting() {
        const QString history = historyCopy();
        MergeDialog dialog(dialogs, history);
        QVERIFY(!dialog.mergeButton()->isEnabled());  // no inputs yet
        dialog.addInputs(allInputs());
        // A path already in the list is ignored, so the count stays at four.
        dialog.addInputs({Fixture("game-a.csv")});  // listed once only
        QCOMPARE(dialog.inputs().size(), 4);
        const QStringList kinds = {QStringLiteral("статистика игры"), QStringLiteral("статистика игры"),
                                   QStringLiteral("Monkeytype"), QStringLiteral("keybr")};
        const QStringList previews = {QStringLiteral("добавится 3, уже есть 0, из них расходятся 0"),
                                      QStringLiteral("добавится 1, уже есть 2, из них расходятся 1"),
                                      QStringLiteral("добавится 4, уже есть 0, из них расходятся 0"),
                                      QStringLiteral("добавится 3, уже есть 0, из них расходятся 0")};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(dialog.kindText(i), kinds[i]);
            QCOMPARE(dialog.previewText(i), previews[i]);
        }
        QVERIFY(dialog.problem().isEmpty());
        QVERIFY(dialog.mergeButton()->isEnabled());
        // 12 is the one race already in the history plus the additions 3 + 1 + 4 + 3.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("total"))->text(), QStringLiteral("В истории будет заездов: 12"));
        // Previewing writes nothing: the history still matches the fixture byte for byte.
        QCOMPARE(Bytes(history), Bytes(Fixture("history.csv")));

        // Removing game-a: game-b's races are new now.
        dialog.removeInput(0);
        // With game-a gone, the two races of game-b that matched it become new, so 1 + 2 = 3 are
        // added.
        QCOMPARE(dialog.previewText(0), QStringLiteral("добавится 3, уже есть 0, из них расходятся 0"));
    }

    // The fixture holds the command's output with --utc, which is why initTestCase sets TZ to UTC.
    void mergeWritesWhatTheCommandWrites() {
        const QString history = historyCopy();
        MergeDialog dialog(dialogs, history);
        dialog.addInputs(allInputs());
        dialog.mergeButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(Bytes(history), Bytes(Fixture("merged-all-utc.csv")));
    }

    void unreadableInputsStopTheMerge() {
        const QString history = historyCopy();
        QFile notes(scratch("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("just some notes\n");
        notes.close();
        MergeDialog dialog(dialogs, history);
        dialog.addInputs({Fixture("game-a.csv"), scratch("notes.txt")});
        QVERIFY(dialog.problem().contains(QStringLiteral("notes.txt: не распознан")));
        QVERIFY(!dialog.mergeButton()->isEnabled());
        // While any input is refused, the inputs that were recognized show no preview either.
        QVERIFY(dialog.previewText(0).isEmpty());
        dialog.removeInput(1);
        QVERIFY(dialog.problem().isEmpty());
        QVERIFY(dialog.mergeButton()->isEnabled());

        // An input broken after the preview: the error box names it, the history stays.
        QFile bad(scratch("bad.csv"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // A header and one valid row, so the file passes the preview.
        bad.write("ID;Date\r\n1;01.01.2020 00:00:00;30;300;1;0.5\r\n");
        bad.close();
        dialog.addInputs({scratch("bad.csv")});
        QVERIFY(dialog.mergeButton()->isEnabled());
        QVERIFY(bad.open(QIODevice::Append));
        bad.write("2;31.02.2020 00:00:00;30;300;1;0.5\r\n");
        bad.close();
        dialog.merge();
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY(dialogs.errors[0].contains(QStringLiteral("bad.csv, строка 3: не читается поле «Дата»: «31.02.2020 00:00:00»")));
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(Bytes(history), Bytes(Fixture("history.csv")));
        // After the failed merge the dialog disables Merge rather than retrying with the same
        // inputs.
        QVERIFY(!dialog.mergeButton()->isEnabled());
    }

    // After a merge the dialog offers to undo it, says what it brings back, and does.
    void lastMergeUndone() {
        const QString history = historyCopy();
        {
            MergeDialog dialog(dialogs, history);
            // A history that has never been merged offers no undo.
            QVERIFY(dialog.undoButton()->isHidden());
            dialog.addInputs(allInputs());
            dialog.merge();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // A second dialog on the same path still offers undo, so the offer outlives the dialog
        // that made the merge.
        MergeDialog dialog(dialogs, history);
        QVERIFY(!dialog.undoButton()->isHidden());
        QCOMPARE(dialog.undoText(), QStringLiteral("Отмена вернёт историю, какой она была до последнего объединения: "
                                                   "заездов 1, с 01.03.2011 09:20:00 по 01.03.2011 09:20:00."));
        dialog.undoButton()->click();
        QVERIFY(dialogs.errors.isEmpty());
        QCOMPARE(Bytes(history), Bytes(Fixture("history.csv")));
        // Undoing also removes the history.bak file beside the history.
        QVERIFY(!QFile::exists(history + QStringLiteral(".bak")));
        QVERIFY(dialog.undoButton()->isHidden());
    }

    void newHistoryChosenAndFilesAddedByDialogAndDrop() {
        // With no history path the dialog reports a problem until one is chosen.
        MergeDialog dialog(dialogs, QString());
        QVERIFY(!dialog.problem().isEmpty());
        // Queued answers are taken in order by executeSave and executeOpen; an empty queue acts as
        // a cancelled dialog.
        dialogs.saves.push_back(scratch("new-history.csv"));
        dialog.findChild<QPushButton*>(QStringLiteral("chooseHistory"))->click();
        QCOMPARE(dialog.historyPath(), scratch("new-history.csv"));
        dialogs.opens.push_back(Fixture("keybr.json"));
        dialog.findChild<QPushButton*>(QStringLiteral("addInput"))->click();

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(Fixture("game-a.csv"))});
        // The drag must be accepted on enter before the drop is sent, as a real drag would
        // require.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &drop);
        QCOMPARE(dialog.inputs(), (QStringList{Fixture("keybr.json"), Fixture("game-a.csv")}));
        QCOMPARE(dialog.previewText(1), QStringLiteral("добавится 3, уже есть 0, из них расходятся 0"));

        dialog.merge();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QByteArray written = Bytes(scratch("new-history.csv"));
        // Compares the written file's first line with a prefix of game-a of the same length, i.e.
        // the new history takes game-a's header.
        QVERIFY(written.startsWith(Bytes(Fixture("game-a.csv")).left(written.indexOf('\n') + 1)));
        // One header line plus three keybr races plus three game-a races gives seven line breaks.
        QCOMPARE(written.count('\n'), 7);  // the header of game-a, 3 + 3 races
    }

    // The button sits beside "Открыть статистику" in the start state; the merged history is
    // opened and analysed, and its path kept in Settings.ini for the next time.
    void mainWindowMergesAndOpensTheHistory() {
        const QString settings = scratch("Settings.ini");
        const QString history = historyCopy();
        // Presetting the key is what makes the dialog offer this path, checked below as offered.
        QSettings(settings, QSettings::IniFormat).setValue(QStringLiteral("Merge/History"), history);
        TForm1 form({}, dialogs, settings);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The button must share btn1's row and height, sit to its right, stay inside pnl3, and be
        // wide enough for its text.
        QVERIFY(!form.btn9->isHidden());
        QCOMPARE(form.btn9->text(), QStringLiteral("Объединить файлы…"));
        QCOMPARE(form.btn9->geometry().top(), form.btn1->geometry().top());
        QCOMPARE(form.btn9->height(), form.btn1->height());
        QVERIFY(form.btn9->x() > form.btn1->geometry().right());
        QVERIFY(form.btn9->geometry().right() < form.pnl3->width());
        QVERIFY(form.btn9->fontMetrics().horizontalAdvance(form.btn9->text()) < form.btn9->width());

        QString offered;
        // The zero-delay timer fires once btn9Click is running the dialog modally, so the lambda
        // drives the dialog from inside that loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<MergeDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            offered = dialog->historyPath();
            dialog->addInputs(allInputs());
            dialog->merge();
        });
        form.btn9Click();
        QCOMPARE(offered, history);
        QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join(QLatin1Char('|'))));
        // The header and the twelve races of the merged history, analysed.
        QCOMPARE(form.workspace().source.rowCount(), 13);
        QCOMPARE(Bytes(history), Bytes(Fixture("merged-all-utc.csv")));
        // Opening the merged history leaves the start state: its buttons hide and btn6 shows.
        QVERIFY(form.btn1->isHidden());
        QVERIFY(form.btn9->isHidden());
        QVERIFY(!form.btn6->isHidden());
        QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("Merge/History")).toString(), history);
    }

    void cancelledDialogOpensNothing() {
        const QString settings = scratch("Settings.ini");
        TForm1 form({}, dialogs, settings);
        form.show();
        // If no modal dialog is active the lambda does nothing and the test would hang in
        // btn9Click; reject closes the dialog without merging.
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<MergeDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        form.btn9Click();
        // After cancelling, the form stays in its start state.
        QVERIFY(!form.btn1->isHidden());
        QVERIFY(!form.btn9->isHidden());
        // Cancelling does not store a history path in the settings file.
        QVERIFY(!QSettings(settings, QSettings::IniFormat).contains(QStringLiteral("Merge/History")));
    }
};

// QTEST_MAIN supplies main, creates the application object, and runs each private slot in turn,
// with init before each.
QTEST_MAIN(TestMergeDialog)
#include "test_merge_dialog.moc"
