#ifndef ARITHMO_DIVISIONCONFIGFRAME_H
#define ARITHMO_DIVISIONCONFIGFRAME_H

#include "moduleconfigframe.h"

#include <optional>

namespace Ui
{
class DivisionConfigFrame;
}

class DivisionModule;
class QBigFixedValidator;

// The settings form of the division module. Ticking "Integers Only" turns the range fields
// into 64-bit whole numbers and disables what only the decimal mode uses; the mode itself
// changes when the form is applied.
class DivisionConfigFrame : public ModuleConfigFrame
{
    Q_OBJECT

public:
    explicit DivisionConfigFrame(QWidget* parent = nullptr);
    ~DivisionConfigFrame() override;

    void setModule(DivisionModule* module);
    // Hands the form's values to the module; false, after a warning, when they are refused.
    bool applyConfig();
    void setIntegersOnly(bool on);

    void setRanges(const QString& firstMin, const QString& firstMax, const QString& lastMin,
                   const QString& lastMax);
    void setLargestNumberFirst(bool on);
    void setDecimalPlaces(int places);
    void setRoundingMode(bool round);

private slots:
    void on_integerResultCheckBox_stateChanged(int state);

private:
    Ui::DivisionConfigFrame* ui;
    DivisionModule* module;
    QBigFixedValidator* validator;
};

#endif
