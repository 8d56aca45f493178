#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Rect.h"

#include <QWidget>
#include <functional>
#include <typeindex>

// What a hint window asks of the window system when it is made: a one-pixel frame, and a drop shadow.
struct TCreateParams
{
    bool Border = true;
    bool DropShadow = true;
};

// The window that shows a control's hint. Derived classes size and draw it; the application's hint
// machinery makes one of the class set by SetHintWindowClass and shows it under the pointer.
class THintWindow : public QWidget
{
public:
    explicit THintWindow(QWidget *aOwner);

    TFont Font;

    // The window's size for a hint wrapped at MaxWidth pixels; AData is the control's hint data.
    virtual TRect CalcHintRect(int MaxWidth, const QString &AHint, void *AData);
    // Parameters of the window, applied before it is first shown.
    virtual void CreateParams(TCreateParams &Params);
    // Places the window on rect (screen coordinates), takes the hint as its text and shows it.
    void ActivateHint(const TRect &rect, const QString &AHint);

    QString Caption() const { return FCaption; }
    bool HasBorder() const { return FParams.Border; }

protected:
    virtual void Paint(TCanvas &Canvas);
    // Draws the frame that Border asks for.
    virtual void NCPaint(TCanvas &Canvas);
    void paintEvent(QPaintEvent *event) override;

private:
    QString FCaption;
    bool FCreated = false;
    TCreateParams FParams;
};

// A hint window class: makes windows of one class, each from the same data if the class takes any.
// Classes compare by the class of window they make.
class THintWindowClass
{
public:
    // Windows made as T(aOwner).
    template <class T> static THintWindowClass Of()
    {
        return {typeid(T), [](QWidget *aOwner) -> THintWindow * { return new T(aOwner); }};
    }
    // Windows made as T(aOwner, Data), from a copy of Data taken now.
    template <class T, class D> static THintWindowClass Of(D Data)
    {
        return {typeid(T),
                [Data = std::move(Data)](QWidget *aOwner) -> THintWindow * { return new T(aOwner, Data); }};
    }

    THintWindow *Make(QWidget *aOwner) const { return FMake(aOwner); }

    friend bool operator==(const THintWindowClass &a, const THintWindowClass &b)
    {
        return a.FType == b.FType;
    }

private:
    THintWindowClass(std::type_index Type, std::function<THintWindow *(QWidget *)> Make)
        : FType(Type), FMake(std::move(Make))
    {
    }

    std::type_index FType;
    std::function<THintWindow *(QWidget *)> FMake;
};

// The class of the application's hint window. Setting it also takes over the hints of every widget
// (its tool tip text) from Qt's own tool tips. The window of the old class is replaced the next time
// a hint is shown.
THintWindowClass HintWindowClass();
void SetHintWindowClass(THintWindowClass value);

// Where a hint window of that size shows for the pointer: its top left corner, below the pointer, or
// above it where the screen's area ends too soon, and moved left as far as the area's right edge asks.
QPoint HintPosition(QPoint pointer, QSize hint, const QRect &area);

// The application's hint window, or null before the first hint.
THintWindow *ApplicationHintWindow();

// Ends the hint machinery, made on first use: its window is deleted and Qt's own tool tips are
// back; the next use starts it afresh with the default class. Call it while the application object
// still exists.
void EndHintMachinery();
