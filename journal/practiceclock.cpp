/*
 * Measures durations with an elapsed timer and reads timestamps from the system clock.
 */
#include "practiceclock.h"

#include <QDateTime>

PracticeClock::PracticeClock()
{
    timer.start();
}

qint64 PracticeClock::steadyMs() const
{
    return timer.elapsed();
}

qint64 PracticeClock::utcMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}
