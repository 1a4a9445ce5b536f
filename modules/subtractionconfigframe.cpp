/*
 * Connects the subtraction form's widgets to the shared two-operand checks and passes accepted
 * values to the module. The constructor registers the widgets; applying reads them through the
 * base class, which shows any warning itself.
 */
#include "subtractionconfigframe.h"
#include "ui_subtractionconfigframe.h"

#include "subtractionmodule.h"

SubtractionConfigFrame::SubtractionConfigFrame(QWidget* parent)
    : TwoOperandConfigFrame(parent), ui(new Ui::SubtractionConfigFrame), module(nullptr)
{
    ui->setupUi(this);
    // Must follow setupUi(), which creates the widgets whose pointers are copied here.
    setOperandFields({ui->minNumberLineEdit, ui->maxNumberLineEdit, ui->secondMinLineEdit,
                      ui->secondMaxLineEdit, ui->largestNumberFirstCheckBox});
}

SubtractionConfigFrame::~SubtractionConfigFrame()
{
    delete ui;
}

void SubtractionConfigFrame::setModule(SubtractionModule* module)
{
    this->module = module;
}

bool SubtractionConfigFrame::applyConfig()
{
    const std::optional<Operands> operands =
        readOperands({tr("Range Validation Error"),
                      tr("Every range needs a complete number: a minus sign alone is not one."),
                      tr("Maximum of first number is smaller than the minimum."),
                      tr("Maximum of last number is smaller than the minimum.")});
    if (!operands)
        return false;
    // Without a module, valid input still returns true but is stored nowhere.
    if (module)
        module->setConfig(operands->firstMin, operands->firstMax, operands->lastMin,
                          operands->lastMax, operands->largestNumberFirst);
    return true;
}
