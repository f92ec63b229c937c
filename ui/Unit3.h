#pragma once

#include <string>

#include <QDialog>

#include "Dialogs.h"
#include "Table.h"
#include "TextCodec.h"
#include "Workspace.h"

class QFrame;
class QPushButton;
class QShowEvent;

namespace dovin::ui {
class GridView;
}

// The daily activity window: the races of the analysis range summed up day by day.
class TForm3 : public QDialog {
    Q_OBJECT

  public:
    explicit TForm3(QWidget* mainWindow, dovin::ui::Dialogs& dialogs = dovin::ui::PlatformDialogs());

    // Button1Click of the main window: builds the day table over the range named by
    // the cbb1 text (Windows-1251) and shows the window modally. A failed build shows
    // an error box and no window.
    void buildAndShow(const dovin::Workspace& ws, const std::string& rangeTextCp1251);
    // The build alone; false after a failure, which has been shown in the error box.
    bool build(const dovin::Workspace& ws, const std::string& rangeTextCp1251);

    const dovin::Table& table() const { return table_; }

    QFrame* Panel1;
    QPushButton* btn3;  // "Сохранить в файл"
    dovin::ui::GridView* StringGrid1;
    dovin::ui::FileDialogSettings dlgSave1;

  public slots:
    void btn3Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();

    QWidget* mainWindow_;
    dovin::ui::Dialogs& dialogs_;
    dovin::Table table_{11, 1};
    // The day table's only file texts are dates, which the analysis has read as plain digits.
    const dovin::ui::FileEncoding encoding_ = dovin::ui::FileEncoding::Cp1251;
};
