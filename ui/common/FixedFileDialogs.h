#pragma once

#include <cstdio>

#include "Dialogs.h"

namespace dovin::ui {

// Dialogs that answer the open dialog with a given file and print errors instead of showing
// them: the window opens a file unattended, for screenshots and benchmarks.
class FixedFileDialogs : public Dialogs {
  public:
    explicit FixedFileDialogs(QString path) : path_(std::move(path)) {}
    bool executeOpen(QWidget*, FileDialogSettings& settings) override {
        settings.fileName = path_;
        return true;
    }
    void error(QWidget*, const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }

  private:
    QString path_;
};

}  // namespace dovin::ui
