#include "job/NameOrder.h"

#include <QCollatorSortKey>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The C locale collates by code units alone, which neither counts nor is what people see.
QLocale collationLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

} // namespace

NameOrder::NameOrder() : collator(collationLocale())
{
    collator.setNumericMode(true);
}

QList<qsizetype> NameOrder::of(const QList<QString> &names) const
{
    QList<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    if (names.size() < 2)
        return order;
    // A key per name costs less than the collator's comparison at every step of the sort.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(names.size()));
    for (const QString &name : names)
        keys.push_back(collator.sortKey(name));
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int collated = keys[size_t(a)].compare(keys[size_t(b)]);
        return collated != 0 ? collated < 0 : names[a] < names[b];
    });
    return order;
}
