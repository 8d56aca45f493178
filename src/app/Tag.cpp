/*
 * Stores an integer on a QObject as a dynamic property; a null object or an unset tag reads 0.
 */
#include "app/Tag.h"

#include <QObject>
#include <QVariant>

namespace {
constexpr char TagProperty[] = "Tag";
}

int Tag(const QObject *object)
{
    return object ? object->property(TagProperty).toInt() : 0;
}

void SetTag(QObject *object, int tag)
{
    object->setProperty(TagProperty, tag);
}
