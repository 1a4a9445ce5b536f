#ifndef ARITHMO_POWERSCONFIGFRAME_H
#define ARITHMO_POWERSCONFIGFRAME_H

#include "moduleconfigframe.h"

namespace Ui
{
class PowersConfigFrame;
}

class PowersModule;

// The settings form of the powers module: the range of the base, the range of the exponent, and
// the places and rounding of the power.
class PowersConfigFrame : public ModuleConfigFrame
{
    Q_OBJECT

public:
    explicit PowersConfigFrame(QWidget* parent = nullptr);
    ~PowersConfigFrame() override;

    void setModule(PowersModule* module);
    // Hands the form's values to the module; false, after a warning, when they are refused.
    bool applyConfig();

    void setBaseMin(const BigFixedPoint& value);
    void setBaseMax(const BigFixedPoint& value);
    void setPowerMin(int power);
    void setPowerMax(int power);
    void setDecimalPlaces(int places);
    void setRoundingMode(bool round);

private:
    Ui::PowersConfigFrame* ui;
    PowersModule* module;
};

#endif
