#ifndef ARITHMO_PRACTICECLOCK_H
#define ARITHMO_PRACTICECLOCK_H

#include <QElapsedTimer>
#include <QtGlobal>

// Where the journal takes its times from; tests put a clock of their own in its place.
class PracticeClock
{
public:
    PracticeClock();
    virtual ~PracticeClock() = default;
    // A steady count of milliseconds for measuring answers.
    virtual qint64 steadyMs() const;
    // The wall-clock time in UTC milliseconds, for when an answer was judged.
    virtual qint64 utcMs() const;

private:
    QElapsedTimer timer;
};

#endif
