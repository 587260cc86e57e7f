#include "core/ui/GridSort.h"

#include "core/DataEstrazione.h"
#include "core/VbText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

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

// Auto's choice: what every non-empty cell of the column is.
SortMode detected(const std::vector<SortKey> &keys, bool &byDate)
{
    bool allNumbers = true;
    bool allDates = true;
    for (auto k = keys.cbegin(); k != keys.cend() && (allNumbers || allDates); ++k) {
        if (k->number) {
            allDates = false;
            continue;
        }
        if (k->text.trimmed().isEmpty())
            continue;
        if (allNumbers && !numberOf(k->text))
            allNumbers = false;
        if (allDates && !dateOf(k->text))
            allDates = false;
    }
    byDate = !allNumbers && allDates;
    return allNumbers || allDates ? SortMode::Numeric : SortMode::Text;
}

double numericKey(const SortKey &k)
{
    if (k.number)
        return *k.number;
    if (const auto n = numberOf(k.text))
        return *n;
    return k.text.isEmpty() ? 0.0 : vbtext::leadingNumber(k.text.toStdString());
}

// A cell that is no date goes first, as the earliest.
double dateKey(const SortKey &k)
{
    const auto days = dateOf(k.text);
    return days ? static_cast<double>(*days) : -1e300;
}

} // namespace

std::optional<double> numberOf(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::vector<int> sortOrder(const std::vector<SortKey> &keys, SortMode mode, Qt::SortOrder order)
{
    bool byDate = false;
    if (mode == SortMode::Auto)
        mode = detected(keys, byDate);

    std::vector<double> numbers;
    if (mode == SortMode::Numeric) {
        numbers.resize(keys.size());
        std::transform(keys.begin(), keys.end(), numbers.begin(), byDate ? dateKey : numericKey);
    }

    std::vector<int> perm(keys.size());
    std::iota(perm.begin(), perm.end(), 0);
    const bool descending = order == Qt::DescendingOrder;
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
