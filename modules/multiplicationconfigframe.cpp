/*
 * Shows the multiplication settings and, on applyConfig, reads them back and hands them to the
 * module in a single call once they have passed the checks. The range fields and the arrangement
 * box are registered with the base class, which reads them as one set of operands; the decimal
 * places and rounding are handled here.
 */
#include "multiplicationconfigframe.h"
#include "ui_multiplicationconfigframe.h"

#include "multiplicationmodule.h"

#include <QIntValidator>

MultiplicationConfigFrame::MultiplicationConfigFrame(QWidget* parent)
    : TwoOperandConfigFrame(parent), ui(new Ui::MultiplicationConfigFrame), module(nullptr)
{
    ui->setupUi(this);
    setOperandFields({ui->minNumberLineEdit, ui->maxNumberLineEdit, ui->secondMinLineEdit,
                      ui->secondMaxLineEdit, ui->largestNumberFirstCheckBox});
    // This only limits typing; applyConfig checks the range again, as unfinished text can stand in
    // the field.
    ui->decimalPlacesLineEdit->setValidator(new QIntValidator(0, 100, this));
}

MultiplicationConfigFrame::~MultiplicationConfigFrame()
{
    delete ui;
}

void MultiplicationConfigFrame::setModule(MultiplicationModule* module)
{
    this->module = module;
}

bool MultiplicationConfigFrame::applyConfig()
{
    // Index 1 means rounding and any other index truncation, matching what setRoundingMode
    // selects.
    const bool round = ui->roundingComboBox->currentIndex() == 1;
    const std::optional<int> places = readCount(ui->decimalPlacesLineEdit, 0, 100);
    if (!places)
        return refuse(ui->decimalPlacesLineEdit, tr("Range Validation Error"),
                      tr("Decimal places must be a whole number from 0 to 100."));
    const std::optional<Operands> operands =
        readOperands({tr("Range Validation Error"),
                      tr("Every range needs a complete number: a minus sign alone is not one."),
                      tr("Maximum of first number is smaller than the minimum."),
                      tr("Maximum of last number is smaller than the minimum.")});
    if (!operands)
        return false;
    // Without a module the form still validates and reports success, but the values go nowhere.
    if (module)
        module->setConfig(operands->firstMin, operands->firstMax, operands->lastMin,
                          operands->lastMax, operands->largestNumberFirst, *places, round);
    return true;
}

void MultiplicationConfigFrame::setDecimalPlaces(int places)
{
    ui->decimalPlacesLineEdit->setText(QString::number(places));
}

void MultiplicationConfigFrame::setRoundingMode(bool round)
{
    ui->roundingComboBox->setCurrentIndex(round ? 1 : 0);
}
