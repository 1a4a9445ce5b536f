#ifndef ARITHMO_POWERSMODULE_H
#define ARITHMO_POWERSMODULE_H

#include "bigfixedpoint.h"
#include "modulebase.h"
#include "powersconfigframe.h"

#include <memory>

// Whole-number powers of a number drawn from a range, brought to a set number of places under a
// set rounding mode. The exponent has a random source of its own. Settings live in "powersmodule".
class PowersModule : public ModuleBase<PowersConfigFrame>
{
public:
    // The largest exponent the form admits.
    static constexpr int highestPower = 1000;

    explicit PowersModule(MainWindow* mainWindow);
    ~PowersModule() override;

    QString newQuestion() override;
    bool checkAnswer(const QString& answer) override;
    QString getSolution() override;

    // Adopts validated settings and stores those that changed; after a change the exponent
    // generator starts afresh over the new range and a new question is asked for.
    void setConfig(const BigFixedPoint& baseMin, const BigFixedPoint& baseMax, int powerMin,
                   int powerMax, int decimalPlaces, bool roundingMode);

    // Rebuilds the exponent generator, freshly seeded, for the current settings.
    void buildGenerator();

private:
    class ExponentGenerator;

    BigFixedPoint baseMin;
    BigFixedPoint baseMax;
    int powerMin = 2;
    int powerMax = 2;
    BigFixedPoint base;
    int power = 0;
    BigFixedPoint result;
    int decimalPlaces = 0;
    bool roundingMode = false;
    std::unique_ptr<ExponentGenerator> genPower;
};

#endif
