#ifndef ARITHMO_MULTIPLICATIONCONFIGFRAME_H
#define ARITHMO_MULTIPLICATIONCONFIGFRAME_H

#include "twooperandconfigframe.h"

namespace Ui
{
class MultiplicationConfigFrame;
}

class MultiplicationModule;

// The settings form of the multiplication module: a range for each factor, the arrangement, and
// the places and rounding of the product.
class MultiplicationConfigFrame : public TwoOperandConfigFrame
{
    Q_OBJECT

public:
    explicit MultiplicationConfigFrame(QWidget* parent = nullptr);
    ~MultiplicationConfigFrame() override;

    void setModule(MultiplicationModule* module);
    bool applyConfig() override;

    void setDecimalPlaces(int places);
    void setRoundingMode(bool round);

private:
    Ui::MultiplicationConfigFrame* ui;
    MultiplicationModule* module;
};

#endif
