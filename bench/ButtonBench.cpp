// Cost of the button's drawing on the user-interface thread: one full paint, and one whole
// colour fade (every tick repaints the whole button).

#include "button/Button.h"
#include "platform/graphics/Bitmap.h"
#include "platform/system/MemoryRegistry.h"
#include "platform/window/ApplicationState.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// A shown window that really paints, with one button on it.
struct Stage
{
    Stage(int width, int height)
    {
        window.resize(200, 100);
        button.resize(width, height);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was never shown");
    }
    MemoryRegistry settings; // no accent stored: the default one
    AccentColorCache accents{settings};
    QWidget window;
    CButton button{accents, &window};
};

void PaintCaptionAndIcon(benchmark::State &state)
{
    Stage stage(121, 40);
    stage.button.SetText(QStringLiteral("Replace"));
    stage.button.SetIcon(CButtonIcon::cicStart);
    for (auto _ : state)
        stage.button.repaint();
}
BENCHMARK(PaintCaptionAndIcon)->Unit(benchmark::kMicrosecond);

void PaintPicture(benchmark::State &state)
{
    Stage stage(26, 26);
    TBitmap bitmap(40, 40, TPixelFormat::pf32bit);
    bitmap.Canvas().Brush.Color = 0x3080C0;
    bitmap.Canvas().FillRect(TRect{4, 4, 36, 36});
    bitmap.Canvas().Release();
    TPicture picture;
    picture.SetGraphic(&bitmap);
    stage.button.SetBitmap(picture);
    stage.button.SetShowCaption(false);
    for (auto _ : state)
        stage.button.repaint();
}
BENCHMARK(PaintPicture)->Unit(benchmark::kMicrosecond);

// A state change and the ten ticks of a fade (FASpeed 10), each a full repaint.
void Fade(benchmark::State &state)
{
    Stage stage(121, 40);
    stage.button.SetText(QStringLiteral("Replace"));
    stage.button.SetIcon(CButtonIcon::cicStart);
    SetApplicationActiveOverride(true);
    CButtonState next = CButtonState::mbsEnter;
    for (auto _ : state) {
        stage.button.SetState(next);
        while (stage.button.FadeRunning()) {
            stage.button.FTimerAct();
            stage.button.repaint();
        }
        next = next == CButtonState::mbsEnter ? CButtonState::mbsLeave : CButtonState::mbsEnter;
    }
}
BENCHMARK(Fade)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
