// The answer round trip of the main window, with short and with long column sums, against the
// repaint of the question display alone, and the cost of drawing addition questions. Runs offscreen
// with a throw-away settings store.
#include "additionmodule.h"
#include "mainwindow.h"
#include "practicerecorder.h"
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

// A fresh addition module with its default ranges, shown in the window.
AdditionModule* installAddition()
{
    QSettings().remove(QStringLiteral("additionmodule"));
    auto* module = new AdditionModule(&window());
    window().moduleChange(module);
    QCoreApplication::processEvents();
    return module;
}

enum class Answer { Wrong, Right };

void answerRoundTrips(benchmark::State& state, PracticeModule* module = nullptr,
                      Answer typed = Answer::Wrong)
{
    QLineEdit* answer = window().findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    for (auto _ : state) {
        // The typed answer is on screen before the user presses Return.
        state.PauseTiming();
        if (typed == Answer::Right)
            answer->setText(module->getSolution().section(QStringLiteral(" = "), -1));
        else
            answer->setText(QStringLiteral("57"));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        // Judged, scored, and the next question drawn and painted at once.
        pressReturn(answer);
    }
}

void BM_AnswerRoundTrip(benchmark::State& state)
{
    installAddition();
    answerRoundTrips(state);
}
BENCHMARK(BM_AnswerRoundTrip);

// A fresh addition module drawing sums of two numbers of `digits` digits each. The journal is
// off, so that what is timed is the window's own work for the sum; BM_AnswerRoundTripJournal
// times the journal.
AdditionModule* installColumnSums(qsizetype digits)
{
    window().findChild<PracticeRecorder*>()->setKeeping(false);
    const BigFixedPoint min(QLatin1Char('1') + QString(digits - 1, QLatin1Char('0')));
    const BigFixedPoint max(QString(digits, QLatin1Char('9')));
    AdditionModule* module = installAddition();
    module->setConfig(min, max, min, max, false);
    return module;
}

// The same with sums of two numbers of state.range(0) digits each. A sum too wide for the
// display at the question font is fitted to it, which must cost little next to the rest. A wrong
// answer also lays out and paints the whole solution, three times as long as the question.
void BM_ColumnSumRoundTrip(benchmark::State& state)
{
    installColumnSums(qsizetype(state.range(0)));
    answerRoundTrips(state);
}
BENCHMARK(BM_ColumnSumRoundTrip)->Arg(4)->Arg(44);

void BM_ColumnSumRightAnswer(benchmark::State& state)
{
    PracticeModule* module = installColumnSums(qsizetype(state.range(0)));
    answerRoundTrips(state, module, Answer::Right);
}
BENCHMARK(BM_ColumnSumRightAnswer)->Arg(4)->Arg(44);

// The round trip with the practice journal off (0) and on (1): on, each answer is a transaction
// of its own in the journal file before its feedback shows.
void BM_AnswerRoundTripJournal(benchmark::State& state)
{
    auto* recorder = window().findChild<PracticeRecorder*>();
    recorder->setKeeping(state.range(0) != 0);
    installAddition();
    answerRoundTrips(state);
    recorder->setKeeping(true);
}
// Compared by wall time, so that time spent waiting, or work done on another thread, counts; the
// second form also gives the whole process's CPU time.
BENCHMARK(BM_AnswerRoundTripJournal)->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(BM_AnswerRoundTripJournal)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->UseRealTime();

[[gnu::noinline]] void repaintDisplay(QuestionDisplay* display)
{
    display->repaint();
}

// The floor: what painting one question costs.
void BM_QuestionRepaint(benchmark::State& state)
{
    installAddition();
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
