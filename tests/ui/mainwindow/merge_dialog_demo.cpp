// Shows the merge dialog with a history and the files to merge listed, for looking at it and for
// screenshots; nothing is written unless "Объединить" is pressed.
// usage: merge_dialog_demo HISTORY INPUT... (DOVIN_DEMO_SECONDS: how long it stays, default 10)
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "FixedFileDialogs.h"
#include "MergeDialog.h"
#include "WindowLanguage.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Dovin"));
    dovin::ui::ApplyLanguage(dovin::ui::StartLanguage(std::nullopt));
    if (argc < 3) {
        std::fprintf(stderr, "usage: merge_dialog_demo HISTORY INPUT...\n");
        return 2;
    }
    dovin::ui::FixedFileDialogs dialogs(QString::fromLocal8Bit(argv[1]));
    dovin::ui::MergeDialog dialog(dialogs, QString::fromLocal8Bit(argv[1]));
    QStringList inputs;
    for (int i = 2; i < argc; ++i)
        inputs << QString::fromLocal8Bit(argv[i]);
    dialog.addInputs(inputs);
    dialog.show();
    const char* seconds = std::getenv("DOVIN_DEMO_SECONDS");
    QTimer::singleShot((seconds != nullptr ? std::atoi(seconds) : 10) * 1000, &app, &QApplication::quit);
    return app.exec();
}
