#include "platform/window/Form.h"
#include "platform/graphics/QtColor.h"

#include <QCloseEvent>

TForm::TForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAutoFillBackground(true);
    SetColor(FColor);
}

void TForm::SetColor(TColor value)
{
    FColor = value;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, toQColor(value));
    setPalette(colors);
}

void TForm::SetAlphaBlend(bool value)
{
    FAlphaBlend = value;
    applyOpacity();
}

void TForm::SetAlphaBlendValue(std::uint8_t value)
{
    FAlphaBlendValue = value;
    applyOpacity();
}

void TForm::applyOpacity()
{
    setWindowOpacity(FAlphaBlend ? FAlphaBlendValue / 255.0 : 1.0);
}

void TForm::SetBorderStyle(TFormBorderStyle value)
{
    FBorderStyle = value;
    if (!FCustomTitleBar.Enabled())
        setWindowFlag(Qt::FramelessWindowHint, value == TFormBorderStyle::bsNone);
}

void TForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    event->setAccepted(canClose);
}

void TForm::resizeEvent(QResizeEvent *event)
{
    FCustomTitleBar.Layout();
    QWidget::resizeEvent(event);
}
