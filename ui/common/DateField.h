#pragma once

#include <QDate>
#include <QLineEdit>

namespace dovin::ui {

// A date typed whole as ДД.ММ.ГГГГ. A text that is no date is marked in red and
// keeps the last date; a date is taken when the typing is finished.
class DateField : public QLineEdit {
    Q_OBJECT

  public:
    explicit DateField(QWidget* parent = nullptr);
    DateField(const QDate& date, QWidget* parent);

    QDate date() const { return date_; }
    void setDate(const QDate& date);
    bool marked() const { return marked_; }

  signals:
    void dateChanged(const QDate& date);

  private:
    void takeText();
    void mark(bool wrong);

    QDate date_;
    bool marked_ = false;
};

}  // namespace dovin::ui
