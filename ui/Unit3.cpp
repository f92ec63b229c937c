#include "Unit3.h"

TForm3::TForm3(QWidget* mainWindow) : QDialog(mainWindow), mainWindow_(mainWindow) {
    setObjectName("Form3");
}

void TForm3::buildAndShow(const dovin::Workspace& ws, const std::string& rangeTextCp1251) {
    (void)ws;
    (void)rangeTextCp1251;
}
