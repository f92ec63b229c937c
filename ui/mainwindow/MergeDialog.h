#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include "Dialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace dovin::ui {

// "Объединить файлы…": the history file (chosen or new) and the files to merge into it,
// each with its kind and what it would bring before anything is written; "Объединить"
// writes the history with the safe save and closes the dialog accepted.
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

    Dialogs& dialogs_;
    QStringList inputs_;
    QLineEdit* historyEdit_;
    QTreeWidget* inputList_;
    QLabel* problemLabel_;
    QLabel* totalLabel_;
    QPushButton* removeButton_;
    QPushButton* mergeButton_;
    QLabel* undoLabel_;
    QPushButton* undoButton_;
    FileDialogSettings historyDialog_;
    FileDialogSettings inputDialog_;
};

}  // namespace dovin::ui
