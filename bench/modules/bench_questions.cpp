// Questions and solutions of the subtraction, multiplication and powers modules, each beside
// raw GMP doing the same arithmetic and printing the same numbers (the floor), at the default
// settings (/0) and at the widest the forms admit (/1): 44-digit bounds with 10 places, exponent
// 1000, 100 result places. Also what showing the longest solution in the feedback area costs.
// Runs offscreen with a throw-away settings store.
#include "mainwindow.h"
#include "multiplicationmodule.h"
#include "powersmodule.h"
#include "subtractionmodule.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>

#include "benchenvironment.h"
#include "processmemory.h"

#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <memory>
#include <string>
#include <utility>

namespace
{

constexpr int defaults = 0;
constexpr int limits = 1;

constexpr int limitPlaces = 10; // of the bounds
constexpr int limitDigits = 44 + limitPlaces;
constexpr int limitPower = 1000;
constexpr int limitResultPlaces = 100;

// The widest bound in the system locale's notation, as a user would type it.
BigFixedPoint widest(bool negative)
{
    const QLocale locale = QLocale::system();
    const QString text = (negative ? locale.negativeSign() : QString()) +
                         QString(limitDigits - limitPlaces, QLatin1Char('9')) +
                         locale.decimalPoint() + QString(limitPlaces, QLatin1Char('9'));
    return BigFixedPoint(text);
}

// The floor's own random source: GMP's default generator, as BigFixedPoint uses it.
class RandomState
{
public:
    RandomState()
    {
        gmp_randinit_default(state);
        gmp_randseed_ui(state, 1);
    }
    ~RandomState() { gmp_randclear(state); }
    RandomState(const RandomState&) = delete;
    RandomState& operator=(const RandomState&) = delete;

    gmp_randstate_t state;
};

RandomState& randomState()
{
    static RandomState instance;
    return instance;
}

mpz_class draw(const mpz_class& min, const mpz_class& max)
{
    const mpz_class bound = max - min + 1;
    mpz_class value;
    mpz_urandomm(value.get_mpz_t(), randomState().state, bound.get_mpz_t());
    return value + min;
}

mpz_class powerOfTen(unsigned int exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// Scaled bounds of the floor: the integers behind the module's bounds.
std::pair<mpz_class, mpz_class> scaledBounds(int size, long defaultMin, long defaultMax)
{
    if (size == defaults)
        return {mpz_class(defaultMin), mpz_class(defaultMax)};
    const mpz_class widestScaled = powerOfTen(limitDigits) - 1;
    return {-widestScaled, widestScaled};
}

void print(const mpz_class& value)
{
    std::string text = value.get_str();
    benchmark::DoNotOptimize(text.data());
}

// --- Subtraction -------------------------------------------------------------------------------

std::unique_ptr<SubtractionModule> subtraction(int size)
{
    QSettings().clear(); // what an earlier benchmark stored
    auto module = std::make_unique<SubtractionModule>(nullptr);
    if (size == limits)
        module->setConfig(widest(true), widest(false), widest(true), widest(false), true);
    return module;
}

void ours_SubtractionNewQuestion(benchmark::State& state)
{
    const auto module = subtraction(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(module->newQuestion());
}
BENCHMARK(ours_SubtractionNewQuestion)->Arg(defaults)->Arg(limits);

void floor_SubtractionNewQuestion(benchmark::State& state)
{
    const auto [min, max] = scaledBounds(int(state.range(0)), 2, 100);
    for (auto _ : state) {
        mpz_class first = draw(min, max);
        mpz_class last = draw(min, max);
        if (last > first)
            std::swap(first, last);
        const mpz_class result = first - last;
        benchmark::DoNotOptimize(result.get_mpz_t());
        print(first);
        print(last);
    }
}
BENCHMARK(floor_SubtractionNewQuestion)->Arg(defaults)->Arg(limits);

void ours_SubtractionSolution(benchmark::State& state)
{
    const auto module = subtraction(int(state.range(0)));
    module->newQuestion();
    for (auto _ : state)
        benchmark::DoNotOptimize(module->getSolution());
}
BENCHMARK(ours_SubtractionSolution)->Arg(defaults)->Arg(limits);

void floor_SubtractionSolution(benchmark::State& state)
{
    const auto [min, max] = scaledBounds(int(state.range(0)), 2, 100);
    const mpz_class first = draw(min, max);
    const mpz_class last = draw(min, max);
    const mpz_class result = first - last;
    for (auto _ : state) {
        print(first);
        print(last);
        print(result);
    }
}
BENCHMARK(floor_SubtractionSolution)->Arg(defaults)->Arg(limits);

// --- Multiplication ----------------------------------------------------------------------------

std::unique_ptr<MultiplicationModule> multiplication(int size)
{
    QSettings().clear(); // what an earlier benchmark stored
    auto module = std::make_unique<MultiplicationModule>(nullptr);
    if (size == limits)
        module->setConfig(widest(true), widest(false), widest(true), widest(false), false,
                          limitResultPlaces, false);
    return module;
}

void ours_MultiplicationNewQuestion(benchmark::State& state)
{
    const auto module = multiplication(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(module->newQuestion());
}
BENCHMARK(ours_MultiplicationNewQuestion)->Arg(defaults)->Arg(limits);

void floor_MultiplicationNewQuestion(benchmark::State& state)
{
    const int size = int(state.range(0));
    const auto [min, max] = scaledBounds(size, 2, 10);
    // The product has twice the factors' places; the result has 100.
    const mpz_class padding = powerOfTen(limitResultPlaces - 2 * limitPlaces);
    for (auto _ : state) {
        const mpz_class first = draw(min, max);
        const mpz_class second = draw(min, max);
        mpz_class result = first * second;
        if (size == limits)
            result *= padding;
        benchmark::DoNotOptimize(result.get_mpz_t());
        print(first);
        print(second);
    }
}
BENCHMARK(floor_MultiplicationNewQuestion)->Arg(defaults)->Arg(limits);

void ours_MultiplicationSolution(benchmark::State& state)
{
    const auto module = multiplication(int(state.range(0)));
    module->newQuestion();
    for (auto _ : state)
        benchmark::DoNotOptimize(module->getSolution());
}
BENCHMARK(ours_MultiplicationSolution)->Arg(defaults)->Arg(limits);

void floor_MultiplicationSolution(benchmark::State& state)
{
    const int size = int(state.range(0));
    const auto [min, max] = scaledBounds(size, 2, 10);
    const mpz_class first = draw(min, max);
    const mpz_class second = draw(min, max);
    mpz_class result = first * second;
    if (size == limits)
        result *= powerOfTen(limitResultPlaces - 2 * limitPlaces);
    for (auto _ : state) {
        print(first);
        print(second);
        print(result);
    }
}
BENCHMARK(floor_MultiplicationSolution)->Arg(defaults)->Arg(limits);

// --- Powers ------------------------------------------------------------------------------------

std::unique_ptr<PowersModule> powers(int size)
{
    QSettings().clear(); // what an earlier benchmark stored
    auto module = std::make_unique<PowersModule>(nullptr);
    if (size == limits)
        module->setConfig(widest(true), widest(false), limitPower, limitPower, limitResultPlaces,
                          false);
    return module;
}

void ours_PowersNewQuestion(benchmark::State& state)
{
    const auto module = powers(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(module->newQuestion());
}
BENCHMARK(ours_PowersNewQuestion)->Arg(defaults)->Arg(limits);

void floor_PowersNewQuestion(benchmark::State& state)
{
    const int size = int(state.range(0));
    const auto [min, max] = scaledBounds(size, 2, 10);
    const unsigned int exponent = size == limits ? limitPower : 2;
    // The power has 10000 places; the result keeps 100 of them, truncated.
    const mpz_class surplus = powerOfTen(limitPower * limitPlaces - limitResultPlaces);
    for (auto _ : state) {
        const mpz_class base = draw(min, max);
        mpz_class result;
        mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), exponent);
        if (size == limits)
            mpz_tdiv_q(result.get_mpz_t(), result.get_mpz_t(), surplus.get_mpz_t());
        benchmark::DoNotOptimize(result.get_mpz_t());
        print(base);
    }
}
BENCHMARK(floor_PowersNewQuestion)->Arg(defaults)->Arg(limits);

void ours_PowersSolution(benchmark::State& state)
{
    const auto module = powers(int(state.range(0)));
    module->newQuestion();
    for (auto _ : state)
        benchmark::DoNotOptimize(module->getSolution());
}
BENCHMARK(ours_PowersSolution)->Arg(defaults)->Arg(limits);

void floor_PowersSolution(benchmark::State& state)
{
    const int size = int(state.range(0));
    const auto [min, max] = scaledBounds(size, 2, 10);
    const mpz_class base = draw(min, max);
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), size == limits ? limitPower : 2);
    if (size == limits)
        result /= powerOfTen(limitPower * limitPlaces - limitResultPlaces);
    for (auto _ : state) {
        print(base);
        print(result);
    }
}
BENCHMARK(floor_PowersSolution)->Arg(defaults)->Arg(limits);

// --- The feedback area -------------------------------------------------------------------------

// Lives in main(), so it goes before the application object does.
MainWindow* shownWindow = nullptr;

// The main window's own feedback area.
QTextEdit& feedbackArea()
{
    return *shownWindow->findChild<QTextEdit*>(QStringLiteral("textEdit"));
}

// The longest solution: the widest base to the highest power, at the most places.
QString longestSolution()
{
    QSettings().clear();
    PowersModule module(nullptr);
    module.setConfig(widest(false), widest(false), limitPower, limitPower, limitResultPlaces,
                     false);
    module.newQuestion();
    return QStringLiteral("Wrong! %1").arg(module.getSolution());
}

void showFeedback(benchmark::State& state, QTextEdit& edit)
{
    const QString text =
        state.range(0) == limits ? longestSolution() : QStringLiteral("Wrong! 12 - 5 = 7");
    state.SetLabel(std::to_string(text.size()) + " characters");
    for (auto _ : state) {
        state.PauseTiming();
        edit.setText(QStringLiteral("Correct!"));
        edit.repaint();
        state.ResumeTiming();
        edit.setText(text);
        edit.repaint();
    }
}

// /0: a short wrong answer; /1: the longest.
void ours_FeedbackShow(benchmark::State& state)
{
    showFeedback(state, feedbackArea());
}
BENCHMARK(ours_FeedbackShow)->Arg(defaults)->Arg(limits)->Unit(benchmark::kMillisecond);

// For comparison: the same area with Qt's default wrap mode, which looks for a word boundary
// afresh on every line; a solution of one long run of digits has none, and the window froze.
void alt_FeedbackShowWordBoundary(benchmark::State& state)
{
    QTextEdit& edit = feedbackArea();
    const QTextOption::WrapMode mode = edit.wordWrapMode();
    edit.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    showFeedback(state, edit);
    edit.setWordWrapMode(mode);
}
BENCHMARK(alt_FeedbackShowWordBoundary)->Arg(limits)->Unit(benchmark::kMillisecond);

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
    shownWindow = &mainWindow;

    return runBenchmarks(argc, argv);
}
