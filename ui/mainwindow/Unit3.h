#pragma once

#include <string>

#include <QDialog>

#include "Dialogs.h"
#include "TableWindow.h"
#include "Workspace.h"

class QFrame;
class QPushButton;

// The daily activity window: the races of the analysis range summed up day by day.
class TForm3 : public dovin::ui::TableWindow {
    Q_OBJECT

  public:
    explicit TForm3(QWidget* mainWindow, dovin::ui::Dialogs& dialogs = dovin::ui::PlatformDialogs());

    // Button1Click of the main window: builds the day table over the range named by
    // the cbb1 text (Windows-1251) and shows the window modally. A failed build shows
    // an error box and no window.
    void buildAndShow(const dovin::Workspace& ws, const std::string& rangeTextCp1251);
    // The build alone; false after a failure, which has been shown in the error box.
    bool build(const dovin::Workspace& ws, const std::string& rangeTextCp1251);

    QFrame* Panel1;
    QPushButton* btn3;  // "Сохранить в файл"
    dovin::ui::GridView* StringGrid1;

  public slots:
    void btn3Click();
};
