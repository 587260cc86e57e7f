/*
 * Turns the cells of one column into the order its rows should take. Under Numeric, and under Auto
 * when the column proves to be numbers or dates, each key is first reduced to one double, so texts
 * are parsed before the sort and not inside its comparisons. Otherwise the texts themselves are
 * compared. Either way a stable sort arranges row indices only, and the keys stay where they are.
 */
#include "core/ui/GridSort.h"

#include "core/DataEstrazione.h"
#include "core/VbText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace core::ui {

namespace {

std::optional<long> dateOf(const QString &text)
{
    const QByteArray latin = text.trimmed().toLatin1();
    const auto date = leggiDataTesto(std::string_view(latin.constData(), latin.size()));
    if (!date)
        return std::nullopt;
    return date->giorniDal1970();
}

// A cell that is no date goes first, as the earliest.
constexpr double NoDate = -1e300;

// Auto's choice, with the keys it sorts by: the numbers when every non-empty
// cell of the column is one, else the days when all are dates; none when the
// column sorts as text. Each text is parsed once, as what it turns out to be.
std::optional<std::vector<double>> detectedKeys(const std::vector<SortKey> &keys)
{
    std::vector<double> numbers(keys.size());
    std::vector<double> days(keys.size());
    bool allNumbers = true;
    bool allDates = true;
    for (std::size_t i = 0; i < keys.size() && (allNumbers || allDates); ++i) {
        const SortKey &k = keys[i];
        if (k.number) {
            numbers[i] = *k.number;
            allDates = false;
            continue;
        }
        // A blank cell rules out neither reading. Its number stays 0, level with a real 0, so a
        // column of blanks alone counts as numeric with equal keys and keeps its order.
        if (k.text.trimmed().isEmpty()) {
            days[i] = NoDate;
            continue;
        }
        if (allNumbers) {
            if (const auto n = numberOf(k.text))
                numbers[i] = *n;
            else
                allNumbers = false;
        }
        if (allDates) {
            if (const auto d = dateOf(k.text))
                days[i] = static_cast<double>(*d);
            else
                allDates = false;
        }
    }
    if (allNumbers)
        return numbers;
    if (allDates)
        return days;
    return std::nullopt;
}

double numericKey(const SortKey &k)
{
    if (k.number)
        return *k.number;
    if (const auto n = numberOf(k.text))
        return *n;
    return k.text.isEmpty() ? 0.0 : vbtext::leadingNumber(k.text.toStdString());
}

} // namespace

std::optional<double> numberOf(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // "-3,5" becomes "-3.5" and is read, "1.234,5" becomes "1.234.5" and is refused, and "1.000"
    // reads as 1.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // The conversion can succeed on "inf" or "nan"; a NaN key would break the strict ordering
    // std::stable_sort relies on.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::vector<int> sortOrder(const std::vector<SortKey> &keys, SortMode mode, Qt::SortOrder order)
{
    std::vector<double> numbers;
    if (mode == SortMode::Auto) {
        if (auto detected = detectedKeys(keys)) {
            numbers = std::move(*detected);
            mode = SortMode::Numeric;
        } else {
            mode = SortMode::Text;
        }
    } else if (mode == SortMode::Numeric) {
        numbers.resize(keys.size());
        std::transform(keys.begin(), keys.end(), numbers.begin(), numericKey);
    }

    std::vector<int> perm(keys.size());
    std::iota(perm.begin(), perm.end(), 0);
    const bool descending = order == Qt::DescendingOrder;
    // Descending swaps the operands rather than reversing the result, so equal keys compare false
    // both ways and keep their order: 5, 7, 5 gives 1, 0, 2, where reversing the ascending order
    // would give 1, 2, 0.
    auto less = [&](int a, int b) {
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        if (mode == SortMode::Numeric)
            return descending ? numbers[ib] < numbers[ia] : numbers[ia] < numbers[ib];
        const int cmp = QString::compare(keys[ia].text, keys[ib].text, Qt::CaseInsensitive);
        return descending ? cmp > 0 : cmp < 0;
    };
    std::stable_sort(perm.begin(), perm.end(), less);
    return perm;
}

} // namespace core::ui
