#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QDialog>

#include "PeriodsTable.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace dovin::ui {

// "Эпохи": the boundaries of the player's eras, one row each, its first day and its name.
// OK keeps them only when every name fits; otherwise the row is shown with the reason.
class OverviewErasDialog : public QDialog {
    Q_OBJECT

  public:
    // `newDay` is the date a row added to an empty list starts with.
    OverviewErasDialog(const std::vector<dovin::EraBoundary>& boundaries, QDate newDay, QWidget* parent = nullptr);

    // The rows as boundaries, sorted, a day given twice keeping its first name; nullopt, with
    // the reason shown, when a name does not fit.
    std::optional<std::vector<dovin::EraBoundary>> boundaries();

    QTableWidget* rows() const { return rows_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }
    QLabel* message() const { return message_; }
    // Adds a row; `name` in UTF-8 as typed.
    void addRow(const QDate& day, const QString& name);

  public slots:
    void accept() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QTableWidget* rows_;
    QPushButton* add_;
    QPushButton* remove_;
    QLabel* message_;
    QDate newDay_;
};

}  // namespace dovin::ui
