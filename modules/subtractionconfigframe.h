#ifndef ARITHMO_SUBTRACTIONCONFIGFRAME_H
#define ARITHMO_SUBTRACTIONCONFIGFRAME_H

#include "twooperandconfigframe.h"

namespace Ui
{
class SubtractionConfigFrame;
}

class SubtractionModule;

// The settings form of the subtraction module: a range for each operand and the arrangement.
class SubtractionConfigFrame : public TwoOperandConfigFrame
{
    Q_OBJECT

public:
    explicit SubtractionConfigFrame(QWidget* parent = nullptr);
    ~SubtractionConfigFrame() override;

    void setModule(SubtractionModule* module);
    bool applyConfig() override;

private:
    Ui::SubtractionConfigFrame* ui;
    SubtractionModule* module;
};

#endif
