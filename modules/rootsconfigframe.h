#ifndef ARITHMO_ROOTSCONFIGFRAME_H
#define ARITHMO_ROOTSCONFIGFRAME_H

#include "moduleconfigframe.h"

namespace Ui
{
class RootsConfigFrame;
}

class RootsModule;

// The settings form of the roots module: the base range, the degree range and the result.
class RootsConfigFrame : public ModuleConfigFrame
{
    Q_OBJECT

public:
    explicit RootsConfigFrame(QWidget* parent = nullptr);
    ~RootsConfigFrame() override;

    void setModule(RootsModule* module);
    // Hands the form's values to the module; false, after a warning, when they are refused.
    bool applyConfig();
    // Checks the box and enables the decimal places and rounding exactly when off.
    void setIntegersOnly(bool on);

    void setBaseMin(const BigFixedPoint& value);
    void setBaseMax(const BigFixedPoint& value);
    void setRootMin(int degree);
    void setRootMax(int degree);
    void setDecimalPlaces(int places);
    void setRoundingMode(bool round);

private slots:
    void on_integerResultCheckBox_stateChanged(int state);

private:
    Ui::RootsConfigFrame* ui;
    RootsModule* module;
};

#endif
