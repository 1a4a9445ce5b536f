#include "searchprogress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int steps = 100000000;
constexpr qint64 updateInterval = 50; // ms
// A window that takes no input for longer must say why, and offer Cancel, however well the
// search foresees its end.
constexpr qint64 showAfter = 400; // ms
} // namespace

SearchProgress::SearchProgress(QWidget* parent) : parent(parent) {}

SearchProgress::~SearchProgress()
{
    if (dialog)
        dialog->setValue(steps);
}

// Until the dialog shows, the window it will block still takes input: what the user types waits
// until the search is over, but the windows go on painting.
void SearchProgress::keepPainting()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool SearchProgress::stopRequested(double done)
{
    // Timed from the first call on, so that searches too short to call never read the clock.
    if (!clock.isValid())
        clock.start();
    const qint64 now = clock.elapsed();
    if (now - lastUpdate < updateInterval)
        return false;
    lastUpdate = now;
    if (!dialog) {
        dialog = std::make_unique<QProgressDialog>(
            QCoreApplication::translate("DivisionModule", "Finding divisors, please wait..."),
            QCoreApplication::translate("DivisionModule", "Cancel"), 0, steps, parent);
        dialog->setWindowModality(Qt::WindowModal);
        // Starts the dialog's own clock for its minimum duration.
        dialog->setValue(0);
        value = 0;
    } else {
        // Always a new value: QProgressDialog decides about showing itself, and processes
        // events once shown, only when the value changes.
        value = std::clamp(std::max(value + 1, int(std::lround(done * steps))), 1, steps - 1);
        dialog->setValue(value);
    }
    if (!dialog->isVisible() && now >= showAfter)
        dialog->show();
    if (dialog->isVisible())
        QCoreApplication::processEvents();
    else
        keepPainting();
    if (!dialog->wasCanceled())
        return false;
    dialog.reset();
    return true;
}
