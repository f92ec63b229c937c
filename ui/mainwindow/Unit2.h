#pragma once

#include <QDialog>

#include "Analysis.h"
#include "Dialogs.h"
#include "TableWindow.h"
#include "Workspace.h"

class QFrame;
class QPushButton;

// The speed collection window: for every speed from MinSpeed to RecordSpeed, how
// many races reached it and their most and fewest errors.
class TForm2 : public dovin::ui::TableWindow {
    Q_OBJECT

  public:
    explicit TForm2(QWidget* mainWindow, dovin::ui::Dialogs& dialogs = dovin::ui::PlatformDialogs());

    // btn7Click of the main window: builds the table and shows the window modally.
    // A failed build shows an error box and no window.
    void buildAndShow(dovin::Workspace& ws, const dovin::Progress& progress);
    // The build alone; false after a failure, which has been shown in the error box.
    bool build(const dovin::Workspace& ws, const dovin::Progress& progress);

    QFrame* pnl1;
    QPushButton* btn3;  // "Сохранить коллекцию в файл"
    QPushButton* btn1;  // "Удалить пустые скорости"
    dovin::ui::GridView* strngrd1;

  public slots:
    void btn1Click();
    void btn3Click();
};
