// Renders a panel of buttons in several presets and states, on a light and on a dark form, to
// the PNG file named on the command line, so that the look can be judged by eye.

#include "button/Button.h"
#include "platform/graphics/FontSubstitutions.h"
#include "platform/system/Registry.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// A table row may leave out its icon, as FluentFlat does; the default member value then stands in.
struct Row
{
    const char *name;
    CButtonPreset kind;
    CButtonIcon icon = CButtonIcon::cicNone;
};

const Row rows[] = {
    {"Fluent", CButtonPreset::cbprFluent, CButtonIcon::cicStart},
    {"FluentFlat", CButtonPreset::cbprFluentFlat},
    {"FluentRound", CButtonPreset::cbprFluentRound, CButtonIcon::cicYes},
    {"Metro", CButtonPreset::cbprMetro},
    {"MetroLink", CButtonPreset::cbprMetroLink},
    {"FluentGray", CButtonPreset::cbprFluentGray, CButtonIcon::cicDownload},
    {"Classic", CButtonPreset::cbprClassic},
    {"Win32", CButtonPreset::cbprWin32, CButtonIcon::cicWarning},
    {"AeroLink", CButtonPreset::cbprAeroLink},
    {"Link", CButtonPreset::cbprLink},
};

// The order is tied to the column index in renderForm: 3 disables the button, while 0, 1 and 2
// choose the leave, enter and down states. The loops and the form's width count the columns as a
// literal 4, so a new column means changing those too.
const char *const columns[] = {"normal", "hovered", "pressed", "disabled"};

// A cell is the 121 x 40 button plus a gap of 10 each way; top leaves room for the column
// captions, which take y 6 to 26.
constexpr int labelWidth = 90, cellWidth = 131, cellHeight = 50, top = 30;

QImage renderForm(AccentColorCache &accents, const QColor &background, const QColor &text)
{
    QWidget form;
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    form.setPalette(palette);
    form.setAutoFillBackground(true);
    const int rowCount = int(std::size(rows));
    // Ten rows give 90 + 4 x 131 + 10 = 624 by 30 + 10 x 50 + 10 = 540.
    form.resize(labelWidth + 4 * cellWidth + 10, top + rowCount * cellHeight + 10);

    for (int c = 0; c < 4; ++c) {
        // The form, as parent, owns the labels and buttons, so they are deleted with it on return.
        auto *label = new QLabel(QString::fromLatin1(columns[c]), &form);
        label->setGeometry(labelWidth + c * cellWidth, 6, cellWidth - 10, 20);
        label->setAlignment(Qt::AlignCenter);
    }
    for (int r = 0; r < rowCount; ++r) {
        auto *label = new QLabel(QString::fromLatin1(rows[r].name), &form);
        label->setGeometry(8, top + r * cellHeight, labelWidth - 10, 40);
        for (int c = 0; c < 4; ++c) {
            auto *button = new CButton(accents, &form);
            button->setGeometry(labelWidth + c * cellWidth, top + r * cellHeight, 121, 40);
            button->SetText(QStringLiteral("Replace"));
            button->SetIcon(rows[r].icon);
            // Read back first so that only the kind differs in what is applied.
            CButtonPresets preset = button->Preset();
            preset.Kind = rows[r].kind;
            button->ApplyPreset(preset);
            if (c == 3)
                button->SetEnabled(false);
            else
                button->SetState(c == 0   ? CButtonState::mbsLeave
                                 : c == 1 ? CButtonState::mbsEnter
                                          : CButtonState::mbsDown);
            // Show the end of the fade.
            CButtonAnimations animations = button->Animations();
            // Done after SetState, since a state change is what starts a fade; otherwise the grab
            // could catch colours in between.
            animations.TimeProg = animations.FASpeed;
            button->SetAnimations(animations);
        }
    }
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the form was never shown");
    return form.grab().toImage();
}

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so the variable must be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    if (argc < 2) {
        qWarning("usage: button_gallery OUTPUT.png");
        return 2;
    }
    Registry settings;
    AccentColorCache accents(settings);
    const QImage light = renderForm(accents, QColor(0xF3, 0xF3, 0xF3), QColor(0x1B, 0x1B, 0x1A));
    const QImage dark = renderForm(accents, QColor(0x20, 0x20, 0x20), Qt::white);
    // The pixels start uninitialised, but both forms have the same size, so the two drawings side
    // by side cover the whole panel.
    QImage panel(light.width() + dark.width(), std::max(light.height(), dark.height()), QImage::Format_RGB32);
    QPainter painter(&panel);
    painter.drawImage(0, 0, light);
    painter.drawImage(light.width(), 0, dark);
    painter.end();
    // Qt takes the format from the file name's suffix. The exit status is 1 when saving fails and
    // 2 when no name was given.
    return panel.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
