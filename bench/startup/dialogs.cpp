// How long the main window takes to show the manual (Help > Contents) and the statistics
// (File > Statistics): from the action until the new window's first paint has been handed to the
// window system. The first opening pays for loading what the dialog needs; the later ones show
// the steady cost. Prints milliseconds.
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

// Calls `painted` with the window once a widget of a window of class `windowClass` has been
// painted and that paint pass flushed.
class PaintWatch : public QObject
{
public:
    PaintWatch(const char* windowClass, std::function<void(QWidget*)> painted)
        : windowClass(windowClass), painted(std::move(painted))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!window->inherits(windowClass))
            return false;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, window, [this, window] { painted(window); });
        return false;
    }

private:
    const char* windowClass;
    std::function<void(QWidget*)> painted;
};

// Milliseconds from triggering `actionName` until the first paint of its window, which is then
// closed and deleted; -1 if none appeared within ten seconds.
double openOnce(MainWindow& main, const char* actionName, const char* windowClass)
{
    QEventLoop loop;
    QElapsedTimer timer;
    double elapsed = -1;
    PaintWatch watch(windowClass, [&](QWidget* window) {
        elapsed = double(timer.nsecsElapsed()) / 1e6;
        window->close(); // ends a modal dialog's own event loop
        window->deleteLater();
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    timer.start();
    main.findChild<QAction*>(QLatin1String(actionName))->trigger();
    if (elapsed < 0)
        loop.exec();
    // Lets the deferred deletion happen before the next opening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return elapsed;
}

void report(const char* what, std::vector<double> times)
{
    const double first = times.front();
    std::vector<double> rest(times.begin() + 1, times.end());
    std::sort(rest.begin(), rest.end());
    const double median = rest[rest.size() / 2];
    std::printf("%-10s first %8.1f ms   median of the next %zu %8.1f ms\n", what, first,
                rest.size(), median);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainWindow window;
    QEventLoop shown;
    PaintWatch firstQuestion("MainWindow", [&](QWidget*) { shown.quit(); });
    window.show();
    shown.exec();

    constexpr int rounds = 10;
    std::vector<double> help, statistics;
    for (int i = 0; i < rounds; ++i) {
        help.push_back(openOnce(window, "actionContents", "HelpDialog"));
        statistics.push_back(openOnce(window, "actionStatistics", "StatisticsDialog"));
    }
    if (std::min(*std::min_element(help.begin(), help.end()),
                 *std::min_element(statistics.begin(), statistics.end())) < 0) {
        std::fputs("a window did not appear within ten seconds\n", stderr);
        return 1;
    }
    report("help", help);
    report("statistics", statistics);
    return 0;
}
