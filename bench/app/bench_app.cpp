// The answer round trip of the main window against the repaint of the question display alone,
// and the cost of drawing addition questions. Runs offscreen with a throw-away settings store.
#include "additionmodule.h"
#include "mainwindow.h"
#include "questiondisplay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include "benchenvironment.h"
#include "processmemory.h"

#include <benchmark/benchmark.h>

namespace
{

// Lives in main(), so it goes before the application object does.
MainWindow* shownWindow = nullptr;

MainWindow& window()
{
    return *shownWindow;
}

// Kept out of line so that an instruction profile can single out the timed part.
[[gnu::noinline]] void pressReturn(QLineEdit* answer)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(answer, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(answer, &release);
}

void BM_AnswerRoundTrip(benchmark::State& state)
{
    QLineEdit* answer = window().findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    for (auto _ : state) {
        // The typed answer is on screen before the user presses Return.
        state.PauseTiming();
        answer->setText(QStringLiteral("57"));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        // Judged, scored, and the next question drawn and painted at once.
        pressReturn(answer);
    }
}
BENCHMARK(BM_AnswerRoundTrip);

[[gnu::noinline]] void repaintDisplay(QuestionDisplay* display)
{
    display->repaint();
}

// The floor: what painting one question costs.
void BM_QuestionRepaint(benchmark::State& state)
{
    QuestionDisplay* display = window().findChild<QuestionDisplay*>();
    for (auto _ : state)
        repaintDisplay(display);
}
BENCHMARK(BM_QuestionRepaint);

// A number in C notation in the system locale's notation.
BigFixedPoint number(const char* c)
{
    const QLocale locale = QLocale::system();
    QString text;
    for (const char* p = c; *p; ++p) {
        if (*p == '.')
            text += locale.decimalPoint();
        else if (*p == '-')
            text += locale.negativeSign();
        else
            text += QLatin1Char(*p);
    }
    return BigFixedPoint(text);
}

void BM_AdditionNewQuestionDefault(benchmark::State& state)
{
    AdditionModule module(nullptr);
    module.setConfig(BigFixedPoint(2), BigFixedPoint(100), BigFixedPoint(2), BigFixedPoint(100),
                     false);
    for (auto _ : state)
        benchmark::DoNotOptimize(module.newQuestion());
}
BENCHMARK(BM_AdditionNewQuestionDefault);

void BM_AdditionNewQuestionHuge(benchmark::State& state)
{
    // 44 digits before the point and 20 after, negative to positive.
    const BigFixedPoint max = number("99999999999999999999999999999999999999999999."
                                     "99999999999999999999");
    const BigFixedPoint min = number("-99999999999999999999999999999999999999999999."
                                     "99999999999999999999");
    AdditionModule module(nullptr);
    module.setConfig(min, max, min, max, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(module.newQuestion());
}
BENCHMARK(BM_AdditionNewQuestionHuge);

} // namespace

int main(int argc, char** argv)
{
    tuneAllocatorForLongNumbers();
    BenchEnvironment environment(argc, argv);

    MainWindow mainWindow;
    mainWindow.show();
    for (int i = 0; i < 500 && !mainWindow.windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!mainWindow.windowHandle()->isExposed())
        qFatal("the window was never shown");
    QCoreApplication::processEvents();
    shownWindow = &mainWindow;

    return runBenchmarks(argc, argv);
}
