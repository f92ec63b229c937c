/*
 * Builds the workspace's parts: chart series that append points while packing all labels into one
 * byte buffer, the summary panel's nineteen caption/value pairs filled from a fixed form table, a
 * search for a pair by its value label, and the workspace with its four tables at their starting
 * sizes.
 */
#include "Workspace.h"

#include <cstring>
#include <stdexcept>

#include "Cp1251.h"

namespace dovin {

// Each label's end offset is recorded after its bytes, so label(i) spans from the previous end to
// this one; labels "01.02.03." then "" give ends 9 and 9, and the second reads as empty.
void ChartSeries::append(double value, std::string_view label, std::uint32_t colour) {
    values.push_back(value);
    labelBytes_.insert(labelBytes_.end(), label.begin(), label.end());
    labelEnds_.push_back(labelBytes_.size());
    colours.push_back(colour);
}

void ChartSeries::reserve(std::size_t points) {
    values.reserve(points);
    colours.reserve(points);
    labelEnds_.reserve(points);
    // Nine bytes per label fits the usual "DD.MM.YY." label; longer labels still work, and the
    // byte buffer just grows past the reservation.
    labelBytes_.reserve(points * 9);
}

Summary::Summary() {
    struct Form {
        const char* caption;
        const char* value;
        const char* text;
    };
    static constexpr Form kForm[19] = {
        {"lbl1", "lbl13", "Всего заездов:"},
        {"lbl11", "lbl20", "Потрачено времени:"},
        {"lbl4", "lbl15", "Средняя скорость:"},
        {"lbl25", "lbl26", "Выходов за 500: "},
        {"lbl27", "lbl28", "Пробег после последнего рекорда:"},
        {"lbl31", "lbl32", "Ранг в данном режиме: "},
        {"lbl3", "lbl16", "Средний процент ошибок:"},
        {"lbl2", "lbl14", "Всего ошибок:"},
        {"lbl5", "lbl17", "Безошибочных заездов:"},
        {"lbl6", "lbl18", "Заездов меньше чем с 1% ошибок:"},
        {"lbl7", "lbl23", "Заездов от 1% до 3 % ошибок:"},
        {"lbl8", "lbl19", "Заездов более чем с 3% ошибок:"},
        {"lbl12", "lbl21", "Всего рекордов:"},
        {"lbl30", "lbl29", "Max скачок рекорда:"},
        {"lbl9", "lbl24", "Оптимальных заездов:"},
        {"lbl10", "lbl22", "Плохих заездов:"},
        {"lbl34", "lbl33", "Успех: "},
        {"lbl35", "lbl37", "Критическая скорость для изменения средней (вверх)"},
        {"lbl36", "lbl38", "Критическая скорость для изменения средней (вниз)"},
    };
    // lines holds 19 pairs, as kForm does, so every pair is set. Captions are converted from UTF-8
    // to Windows-1251; every value starts as "555" except the lbl32 pair, which starts with its
    // own converted text.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Form& form = kForm[i];
        bool rank = std::strcmp(form.value, "lbl32") == 0;
        lines[i] = {form.caption, form.value, Cp1251FromUtf8(form.text),
                    rank ? Cp1251FromUtf8("Кибергонщик") : "555"};
    }
}

// A linear search over the nineteen pairs that returns the first match; an unknown label throws
// std::invalid_argument with the label in the message.
SummaryLine& Summary::byValueLabel(const char* valueLabel) {
    for (SummaryLine& line : lines)
        if (std::strcmp(line.valueLabel, valueLabel) == 0)
            return line;
    throw std::invalid_argument(std::string("no summary value label ") + valueLabel);
}

const SummaryLine& Summary::byValueLabel(const char* valueLabel) const {
    // Reuses the non-const search, which only compares labels and returns a reference, changing
    // nothing.
    return const_cast<Summary*>(this)->byValueLabel(valueLabel);
}

// Tables are sized as columns by rows: source 5×5, records 7×2, bad and optimal 5×2 each.
Workspace::Workspace() : source(5, 5), records(7, 2), bad(5, 2), optimal(5, 2) {
    source.setVisible(false);
    records.setVisible(false);
    bad.setVisible(false);
    optimal.setVisible(false);
}

}  // namespace dovin
