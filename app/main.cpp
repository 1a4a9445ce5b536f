#include "mainwindow.h"
#include "processmemory.h"
#include "translation.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace
{

// For measuring start-up from outside (scripts/bench-startup): prints a line once the first
// question has been painted and handed to the window system, then ends the program normally.
class FirstPaintProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->inherits("QuestionDisplay")) {
            qApp->removeEventFilter(this);
            // Runs after this paint pass has been flushed to the screen.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("first question painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    tuneAllocatorForLongNumbers();
    QApplication app(argc, argv);

    installTranslation(app);

    // Looked at once; without it no filter is installed and the program runs as always.
    FirstPaintProbe probe;
    if (qEnvironmentVariableIsSet("ARITHMO_EXIT_AFTER_FIRST_PAINT"))
        app.installEventFilter(&probe);

    MainWindow window;
    window.show();
    return app.exec();
}
