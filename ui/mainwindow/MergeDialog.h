#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "Dialogs.h"
#include "HistoryMerge.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace dovin::ui {

// "Объединить файлы…": the history file (chosen or new) and the files to merge into it,
// each with its kind, what it would bring and a download's results by mode and language
// before anything is written; the options of `dovin-export merge` (the clock of downloaded
// results, a Monkeytype mode and language); "Объединить" writes the history with the safe
// save and closes the dialog accepted.
class MergeDialog : public QDialog {
    Q_OBJECT

  public:
    MergeDialog(Dialogs& dialogs, const QString& historyPath, QWidget* parent = nullptr);

    QString historyPath() const;
    void setHistoryPath(const QString& path);
    QStringList inputs() const { return inputs_; }
    // Adds files not listed yet and recomputes the preview.
    void addInputs(const QStringList& paths);
    void removeInput(int index);

    // Per input: its kind and counts ("добавится 412, уже есть 588, из них расходятся 3"),
    // or empty when the plan failed.
    QString kindText(int index) const;
    QString previewText(int index) const;
    // A download's results by mode and by language, as the line under the list gives them:
    // "time/60: 4, words/25: 1; english: 4, russian: 2"; empty for a game file.
    QString tallyText(int index) const;
    // "местное" or "UTC"; "все режимы" or a mode the inputs hold; "все языки" or a language.
    QComboBox* clockBox() const { return clock_; }
    QComboBox* modeBox() const { return mode_; }
    QComboBox* languageBox() const { return language_; }
    // The options as the command line's --utc, --mode and --language give them.
    MergeOptions options() const;
    // What is wrong with the inputs, empty when the merge can be done.
    QString problem() const;
    QPushButton* mergeButton() const { return mergeButton_; }
    // "Отменить последнее объединение", shown while HISTORY.bak is there, and what it restores.
    QPushButton* undoButton() const { return undoButton_; }
    QString undoText() const;

  public slots:
    // Writes the history; an error goes to the error box and the dialog stays open.
    void merge();
    // Puts HISTORY.bak back in the history's place; an error goes to the error box.
    void undoLastMerge();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void chooseHistory();
    void chooseInput();
    void updatePreview();
    void updateUndo();
    // The modes and languages the inputs hold, offered with the choice kept where it is still there;
    // false when a choice is gone.
    bool offerChoices(const ResultTally& modes, const ResultTally& languages);

    Dialogs& dialogs_;
    QStringList inputs_;
    QLineEdit* historyEdit_;
    QTreeWidget* inputList_;
    QLabel* problemLabel_;
    QLabel* totalLabel_;
    QLabel* talliesLabel_;
    QStringList tallies_;  // per input, as tallyText() gives it
    QComboBox* clock_;
    QComboBox* mode_;
    QComboBox* language_;
    QPushButton* removeButton_;
    QPushButton* mergeButton_;
    QLabel* undoLabel_;
    QPushButton* undoButton_;
    FileDialogSettings historyDialog_;
    FileDialogSettings inputDialog_;
};

}  // namespace dovin::ui
