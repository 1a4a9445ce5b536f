#ifndef ARITHMO_BENCHENVIRONMENT_H
#define ARITHMO_BENCHENVIRONMENT_H

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

// The application a widget benchmark runs in: offscreen unless another platform is set, with the
// program's organization and application names and the settings store in a temporary folder, so
// no benchmark touches the user's own settings.
class BenchEnvironment
{
public:
    BenchEnvironment(int& argc, char** argv);

private:
    QTemporaryDir dir;
    std::optional<QApplication> app;
};

// Runs the registered benchmarks with the command line's options; the exit code for main().
int runBenchmarks(int& argc, char** argv);

#endif
