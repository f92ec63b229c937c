#include "Unit2.h"

TForm2::TForm2(QWidget* mainWindow) : QDialog(mainWindow), mainWindow_(mainWindow) {
    setObjectName("Form2");
}

void TForm2::buildAndShow(dovin::Workspace& ws, const dovin::Progress& progress) {
    (void)ws;
    (void)progress;
}
