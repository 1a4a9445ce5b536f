#ifndef ARITHMO_DIVISIONMODULE_H
#define ARITHMO_DIVISIONMODULE_H

#include "bigfixedpoint.h"
#include "divisionconfigframe.h"
#include "divisorsearch.h"
#include "modulebase.h"

#include <memory>

class SettingsReader;

// Quotients: either of two decimal numbers to a number of places, or, in integers-only mode, of
// a 64-bit first number by one of its divisors. Settings live in "divisionmodule"; both modes
// store their ranges under the same keys.
class DivisionModule : public ModuleBase<DivisionConfigFrame>
{
public:
    // The searches for whole-number questions go by `tuning`, and remember ranges as far as
    // `memory` allows.
    explicit DivisionModule(MainWindow* mainWindow, const DivisorSearch::Tuning& tuning = {},
                            DivisorSearch::PoolMemory::Limits memory = {});
    ~DivisionModule() override;

    QString newQuestion() override;
    bool checkAnswer(const QString& text) override;
    QString getSolution() override;

    // Adopt validated settings, store those that changed and then ask for a new question. The
    // decimal form sets the decimal ranges only, the integer form the 64-bit ranges only.
    void setConfig(const BigFixedPoint& firstMin, const BigFixedPoint& firstMax,
                   const BigFixedPoint& lastMin, const BigFixedPoint& lastMax,
                   bool largestNumberFirst, bool integersOnly, int decimalPlaces,
                   bool roundingMode);
    void setConfig(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax,
                   bool largestNumberFirst, bool integersOnly, int decimalPlaces,
                   bool roundingMode);

    // Whether the ranges give integers-only questions: some first number has a divisor other
    // than itself in the second range, up to its square root. Zero never divides.
    static bool hasDivisors(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax);
    // The second numbers n offers, in the order they are found; a search that takes long
    // shows a progress dialog over the settings form, whose Cancel ends it with what it found.
    std::unique_ptr<DivisorSearch::DivisorList> findDivisors(qint64 n, qint64 lastMin,
                                                             qint64 lastMax);
    // Rebuilds the first-number generator over the 64-bit first range, freshly seeded.
    void resetGenFirst();

private:
    struct FirstNumberGenerator;

    QString newDecimalQuestion();
    QString newIntegerQuestion();
    // The other mode's bounds, as the store holds them.
    void readDecimalRanges(SettingsReader& settings);
    void readIntegerRanges(SettingsReader& settings);
    void makePool();

    BigFixedPoint firstMin;
    BigFixedPoint firstMax;
    BigFixedPoint lastMin;
    BigFixedPoint lastMax;
    BigFixedPoint first;
    BigFixedPoint second;
    BigFixedPoint result;
    bool largestNumberFirst = false;
    int decimalPlaces = 0;
    bool roundingMode = false;
    bool integersOnly = false;
    qint64 firstMinInt = 2;
    qint64 firstMaxInt = 100;
    qint64 lastMinInt = 2;
    qint64 lastMaxInt = 100;
    qint64 firstInt = 0;
    qint64 secondInt = 0;
    qint64 resultInt = 0;
    std::unique_ptr<FirstNumberGenerator> genFirst;
    // Kept across new generators, so that settings other than the ranges, or ranges set back,
    // do not make the pool look at its range again. Outlives the pool.
    DivisorSearch::PoolMemory poolMemory;
    // Set up once redrawing has proved too slow for the current ranges.
    std::unique_ptr<DivisorSearch::FirstNumberPool> pool;
    // Redraws that may miss before the pool draws instead, set with the pool.
    quint64 redrawAllowance = 0;
    DivisorSearch::Tuning tuning;
};

#endif
