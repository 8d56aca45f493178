#pragma once

#include <QObject>

// Base of the button's small value groups: remembers the object that owns it, so that its
// setters can redraw that owner. Assigning copies values only; an object keeps its owner.
class TMPersistent
{
public:
    // What an owner offers its value groups: an immediate full redraw. The button implements it,
    // so that the groups need not know the button.
    class PaintTarget
    {
    public:
        virtual void Paint() = 0;

    protected:
        PaintTarget() = default;
        PaintTarget(const PaintTarget &) = default;
        PaintTarget &operator=(const PaintTarget &) = default;
        ~PaintTarget() = default;
    };

    explicit TMPersistent(QObject *AOwner = nullptr) : Owner(AOwner) {}
    TMPersistent(const TMPersistent &) = default;
    TMPersistent &operator=(const TMPersistent &) { return *this; }

    QObject *Owner;

protected:
    // The stored predicate: redraws an owner that can be painted and answers true; false for any
    // other owner.
    bool PaintOwner() const;
};
