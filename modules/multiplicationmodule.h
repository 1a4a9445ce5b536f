#ifndef ARITHMO_MULTIPLICATIONMODULE_H
#define ARITHMO_MULTIPLICATIONMODULE_H

#include "bigfixedpoint.h"
#include "modulebase.h"
#include "multiplicationconfigframe.h"

// Products of two numbers, each drawn from its own range, brought to a set number of places
// under a set rounding mode. Settings live in "multiplicationmodule".
class MultiplicationModule : public ModuleBase<MultiplicationConfigFrame>
{
public:
    explicit MultiplicationModule(MainWindow* mainWindow);

    QString newQuestion() override;
    bool checkAnswer(const QString& answer) override;
    QString getSolution() override;

    // Adopts validated settings, stores those that changed and then asks for a new question.
    void setConfig(const BigFixedPoint& firstMin, const BigFixedPoint& firstMax,
                   const BigFixedPoint& lastMin, const BigFixedPoint& lastMax,
                   bool largestNumberFirst, int decimalPlaces, bool roundingMode);

private:
    BigFixedPoint firstMin;
    BigFixedPoint firstMax;
    BigFixedPoint lastMin;
    BigFixedPoint lastMax;
    BigFixedPoint first;
    BigFixedPoint second;
    BigFixedPoint result;
    int decimalPlaces = 0;
    bool roundingMode = false;
    bool largestNumberFirst = false;
};

#endif
