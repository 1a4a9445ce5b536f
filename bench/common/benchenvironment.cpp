/*
 * Sets up an application on temporary settings, then runs the benchmarks; argc is passed by
 * reference because Qt and the benchmark library each strip the options they recognize.
 */
#include "benchenvironment.h"

#include <QSettings>

#include <benchmark/benchmark.h>

BenchEnvironment::BenchEnvironment(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!dir.isValid())
        qFatal("cannot create a temporary settings folder");
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/data")).toLocal8Bit());
    // Constructing the application loads the platform plugin, so QT_QPA_PLATFORM must be set
    // before this.
    app.emplace(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyhouse"));
    QCoreApplication::setApplicationName(QStringLiteral("Arithmo"));
    // setPath() affects only QSettings objects created afterwards.
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, dir.path());
}

int runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize() has removed its own flags, so anything left after the program name ends the run
    // with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
