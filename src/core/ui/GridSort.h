#pragma once

#include <QString>
#include <Qt>

#include <optional>
#include <vector>

namespace core::ui {

// Auto: numbers as numbers when every non-empty cell of the column holds
// one, dd/mm/yyyy dates by date when all are dates, else text without case.
// Numeric: by number, an empty cell counting as 0 and a text by the number it
// starts with. Text: by text, no case.
enum class SortMode { Auto, Numeric, Text };

// A row's cell in the column being sorted: the number it holds of its own
// (a cell written with a number, or a served one), and its text. Numeric
// never reads the text of a cell with a number, so it may be left empty.
struct SortKey
{
    std::optional<double> number;
    QString text;
};

// The order the rows take: element i is the index in keys of the row that
// goes to place i. Equal keys keep their order, in either direction.
std::vector<int> sortOrder(const std::vector<SortKey> &keys, SortMode mode, Qt::SortOrder order);

// A text that is a whole number and nothing else ("12", " -3,5", ".00"), the
// way a column of numbers reads; either decimal separator is taken.
std::optional<double> numberOf(const QString &text);

} // namespace core::ui
