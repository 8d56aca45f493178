#include "fluent/Form.h"
#include "platform/graphics/FontSubstitutions.h"
#include "platform/system/Registry.h"
#include "platform/system/WorkerThread.h"
#include "theme/ThemeManager.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>

// Saves a picture of an empty Fluent form, light or dark, as it appears on a real display:
//   fluent_form_shot light|dark output.png
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s light|dark output.png\n", argv[0]);
        return 2;
    }
    InstallFontSubstitutions();
    const bool dark = QString(argv[1]) == "dark";
    // The form goes before the services it uses, and they before the application object.
    Registry settings;
    FXThemeManager theme(settings);
    theme.SetDarkMode(dark ? FXDarkSetting::fdsForceDark : FXDarkSetting::fdsForceLight);
    struct CloseRuns
    {
        ~CloseRuns() { WorkerThread::CloseAll(); }
    } const closeRuns;
    FXForm form(theme, nullptr);
    form.setWindowTitle("Quorvel");
    form.setGeometry(40, 40, 480, 300);
    form.show();
    form.raise();
    form.activateWindow();

    // Once the window system has shown and activated the form, grab its area of the screen.
    QTimer::singleShot(700, &form, [&] {
        QApplication::setActiveWindow(&form);
        form.repaint();
        const QRect area = form.frameGeometry();
        const QPixmap shot = form.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        app.exit(shot.save(argv[2]) ? 0 : 1);
    });
    return app.exec();
}
