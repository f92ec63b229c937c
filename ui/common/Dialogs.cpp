#include "Dialogs.h"

#include <cstdio>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>

#include "UiTexts.h"

namespace dovin::ui {

namespace {

// The file a fresh start opens travels in the new process's environment: its command line
// keeps the meaning it has always had (one parameter shows the parameter help).
constexpr char kOpenAtStart[] = "DOVIN_OPEN_AT_START";

bool AutoAnswer() {
    return qEnvironmentVariable("DOVIN_AUTO_ANSWER") == QLatin1String("1");
}

void Print(std::FILE* stream, const QString& text) {
    QByteArray bytes = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8();
    std::fprintf(stream, "%s\n", bytes.constData());
    std::fflush(stream);
}

// A label shows CR LF as two breaks' worth of junk; the texts keep CR LF everywhere else.
QString ForDisplay(const QString& text) {
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// While the file name's completion list is open, Enter would only close the list and a
// second Enter open the file. A typed path opens with the first Enter; an entry picked in
// the list with the arrow keys is still taken over first.
class EnterOpensTypedPath : public QObject {
  public:
    EnterOpensTypedPath(QFileDialog* dialog, QAbstractItemView* popup)
        : QObject(dialog), dialog_(dialog), popup_(popup) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !popup_->isVisible() ||
            popup_->currentIndex().isValid())
            return QObject::eventFilter(watched, event);
        popup_->hide();
        static_cast<QDialog*>(dialog_)->accept();  // the file dialog takes the typed path
        return true;
    }

  private:
    QFileDialog* dialog_;
    QAbstractItemView* popup_;
};

void OpenTypedPathOnFirstEnter(QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr || name->completer() == nullptr || name->completer()->popup() == nullptr)
        return;
    QAbstractItemView* popup = name->completer()->popup();
    popup->installEventFilter(new EnterOpensTypedPath(&dialog, popup));
}

bool ExecuteFileDialog(QWidget* parent, FileDialogSettings& settings, QFileDialog::AcceptMode mode) {
    if (AutoAnswer())
        return false;
    QFileDialog dialog(parent, texts::kTitle);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(settings.filter);
    dialog.setDefaultSuffix(settings.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Qt's own dialog speaks the program's language on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!settings.fileName.isEmpty())
        dialog.selectFile(settings.fileName);
    OpenTypedPathOnFirstEnter(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QStringList files = dialog.selectedFiles();
    settings.fileName = files.isEmpty() ? QString() : files.front();
    return true;
}

}  // namespace

bool Dialogs::executeOpen(QWidget* parent, FileDialogSettings& settings) {
    return ExecuteFileDialog(parent, settings, QFileDialog::AcceptOpen);
}

bool Dialogs::executeSave(QWidget* parent, FileDialogSettings& settings) {
    return ExecuteFileDialog(parent, settings, QFileDialog::AcceptSave);
}

void Dialogs::information(QWidget* parent, const QString& text) {
    if (AutoAnswer())
        return Print(stdout, text);
    QMessageBox box(QMessageBox::NoIcon, texts::kTitle, ForDisplay(text), QMessageBox::Ok, parent);
    box.exec();
}

void Dialogs::error(QWidget* parent, const QString& text) {
    if (AutoAnswer())
        return Print(stderr, text);
    QMessageBox box(QMessageBox::Critical, texts::kTitle, ForDisplay(text), QMessageBox::Ok, parent);
    box.exec();
}

void Dialogs::startProgram(const QString& path, const QString& statisticsFile) {
    QProcess process;
    process.setProgram(path);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QLatin1String(kOpenAtStart));
    if (!statisticsFile.isEmpty())
        environment.insert(QLatin1String(kOpenAtStart), statisticsFile);
    process.setProcessEnvironment(environment);
    process.startDetached();
}

QString TakeFileToOpenAtStart() {
    const QString path = qEnvironmentVariable(kOpenAtStart);
    qunsetenv(kOpenAtStart);
    return path;
}

Dialogs& PlatformDialogs() {
    static Dialogs dialogs;
    return dialogs;
}

}  // namespace dovin::ui
