/*
 * Holds the range fields and checks common to two-operand forms. A derived form registers its
 * widgets once; the setters and the reading then work through those pointers, which are null until
 * then. Reading stops at the first failure, so the user sees one warning at a time.
 */
#include "twooperandconfigframe.h"

#include "qbigfixedvalidator.h"

#include <QCheckBox>
#include <QLineEdit>

TwoOperandConfigFrame::TwoOperandConfigFrame(QWidget* parent) : ModuleConfigFrame(parent) {}

void TwoOperandConfigFrame::setOperandFields(const Fields& fields)
{
    this->fields = fields;
    // Parented to the form, which frees it: a line edit does not own its validator.
    auto* validator = new QBigFixedValidator(this);
    for (QLineEdit* field : {fields.firstMin, fields.firstMax, fields.lastMin, fields.lastMax})
        field->setValidator(validator);
}

std::optional<TwoOperandConfigFrame::Operands>
TwoOperandConfigFrame::readOperands(const Messages& messages)
{
    std::vector<BigFixedPoint> numbers;
    // A null result means that all four were read, in the order listed, which the indices below
    // rely on.
    if (QLineEdit* incomplete = readNumbers(
            {fields.firstMin, fields.firstMax, fields.lastMin, fields.lastMax}, numbers)) {
        refuse(incomplete, messages.title, messages.incomplete);
        return std::nullopt;
    }
    Operands operands{numbers[0], numbers[1], numbers[2], numbers[3],
                      fields.largestNumberFirst->isChecked()};
    // Equal bounds pass: 5 to 5 is a range of one number, while 5 to 3 is refused at the maximum
    // field.
    if (operands.firstMax < operands.firstMin) {
        refuse(fields.firstMax, messages.title, messages.firstInverted);
        return std::nullopt;
    }
    if (operands.lastMax < operands.lastMin) {
        refuse(fields.lastMax, messages.title, messages.lastInverted);
        return std::nullopt;
    }
    return operands;
}

void TwoOperandConfigFrame::setFirstMin(const BigFixedPoint& value)
{
    fields.firstMin->setText(value.toString());
}

void TwoOperandConfigFrame::setFirstMax(const BigFixedPoint& value)
{
    fields.firstMax->setText(value.toString());
}

void TwoOperandConfigFrame::setLastMin(const BigFixedPoint& value)
{
    fields.lastMin->setText(value.toString());
}

void TwoOperandConfigFrame::setLastMax(const BigFixedPoint& value)
{
    fields.lastMax->setText(value.toString());
}

void TwoOperandConfigFrame::setLargestNumberFirst(bool on)
{
    fields.largestNumberFirst->setChecked(on);
}
