#pragma once

#include <QString>

class QWidget;

namespace dovin::ui {

// What a file dialog keeps between uses: its filter, its default extension, and the
// path last chosen, which it offers again.
struct FileDialogSettings {
    QString filter;
    QString defaultSuffix;
    QString fileName;
};

// Everything modal the main window shows, and the one outside program it starts, in
// one place, so that tests can answer for the user.
//
// With the environment variable DOVIN_AUTO_ANSWER=1 the boxes are answered at once
// with OK and their texts go to standard output (information) or standard error
// (errors), and file dialogs are cancelled. This lets the windowed batch run be
// tested without anyone to press OK.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Both return true when the user confirmed, with the chosen path in settings.fileName.
    virtual bool executeOpen(QWidget* parent, FileDialogSettings& settings);
    virtual bool executeSave(QWidget* parent, FileDialogSettings& settings);
    // A plain box with one OK button and no icon.
    virtual void information(QWidget* parent, const QString& text);
    // The error box: error icon, one OK button.
    virtual void error(QWidget* parent, const QString& text);
    // Starts a program by its path, no parameters, no shell; whether it started is not examined.
    // A `statisticsFile` is handed to the new program, which opens it as soon as its window shows
    // (TakeFileToOpenAtStart).
    virtual void startProgram(const QString& path, const QString& statisticsFile = QString());
};

// The real dialogs of the running program.
Dialogs& PlatformDialogs();

// The statistics file this program was started to open, empty for none; taken once, so that a
// program it starts in turn does not inherit it.
QString TakeFileToOpenAtStart();

}  // namespace dovin::ui
