#pragma once

#include <QCollator>
#include <QList>
#include <QString>

// Orders the names of one folder as a file manager shows them: by the collation of the language the
// program speaks (the root collation where that is the C locale), numbers by their value, so that
// "f2.txt" comes before "f10.txt"; names the collation finds equal by their code units, so that the
// order never depends on the listing. Not to be shared between threads.
class NameOrder
{
public:
    NameOrder();

    // The indices of names in that order.
    QList<qsizetype> of(const QList<QString> &names) const;

    // Reorders items by the name each has.
    template <typename Item, typename NameOf> void sort(QList<Item> &items, NameOf nameOf) const
    {
        QList<QString> names;
        names.reserve(items.size());
        for (const Item &item : items)
            names.append(nameOf(item));
        QList<Item> sorted;
        sorted.reserve(items.size());
        for (const qsizetype i : of(names))
            sorted.append(std::move(items[i]));
        items = std::move(sorted);
    }

private:
    QCollator collator;
};
