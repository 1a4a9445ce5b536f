#ifndef ARITHMO_ADDITIONCONFIGFRAME_H
#define ARITHMO_ADDITIONCONFIGFRAME_H

#include "twooperandconfigframe.h"

namespace Ui
{
class AdditionConfigFrame;
}

class AdditionModule;

// The settings form of the addition module: a range for each operand and the arrangement.
class AdditionConfigFrame : public TwoOperandConfigFrame
{
    Q_OBJECT

public:
    explicit AdditionConfigFrame(QWidget* parent = nullptr);
    ~AdditionConfigFrame() override;

    void setModule(AdditionModule* module);
    bool applyConfig() override;

private:
    Ui::AdditionConfigFrame* ui;
    AdditionModule* module;
};

#endif
