/*
 * Checks the division settings and passes them to the module in whole-number or decimal form.
 * applyConfig() reads the fields, stops at the first refusal and calls the module only once
 * everything has passed. The checkbox decides which of the two paths it takes, and
 * setIntegersOnly() keeps the texts, the enabled fields and the validator in step with that box.
 * The remaining setters only fill widgets, so they leave the module's own settings alone.
 */
#include "divisionconfigframe.h"
#include "ui_divisionconfigframe.h"

#include "divisionmodule.h"
#include "qbigfixedvalidator.h"

#include <QIntValidator>

#include <limits>

DivisionConfigFrame::DivisionConfigFrame(QWidget* parent)
    : ModuleConfigFrame(parent), ui(new Ui::DivisionConfigFrame), module(nullptr),
      validator(new QBigFixedValidator(this))
{
    ui->setupUi(this);
    // The four range fields share one validator, so a single call in setIntegersOnly() tightens or
    // loosens them together.
    ui->minNumberLineEdit->setValidator(validator);
    ui->maxNumberLineEdit->setValidator(validator);
    ui->secondMinLineEdit->setValidator(validator);
    ui->secondMaxLineEdit->setValidator(validator);
    ui->decimalPlacesLineEdit->setValidator(new QIntValidator(0, 100, this));
}

DivisionConfigFrame::~DivisionConfigFrame()
{
    // The widgets are children of this frame and Qt deletes them; the ui struct is not a QObject
    // and needs its own delete.
    delete ui;
}

// Until a module is set, applyConfig() still checks the form and returns true, but hands the
// values to nobody.
void DivisionConfigFrame::setModule(DivisionModule* module)
{
    this->module = module;
}

bool DivisionConfigFrame::applyConfig()
{
    const bool integersOnly = ui->integerResultCheckBox->isChecked();
    const bool roundingMode = ui->roundingComboBox->currentIndex() == 1;
    // The validator lets texts such as 999 stand while the user is typing, which the module
    // would not read back.
    const std::optional<int> places = readCount(ui->decimalPlacesLineEdit, 0, 100);
    if (!places)
        return refuse(ui->decimalPlacesLineEdit, tr("Range Validation Error"),
                      tr("Decimal places must be a whole number from 0 to 100."));
    const int decimalPlaces = *places;
    const bool largestNumberFirst = ui->largestNumberFirstCheckBox->isChecked();

    std::vector<BigFixedPoint> numbers;
    // The order of this list matters: both branches below pick the bounds out of numbers by index,
    // 0 and 1 for the first number, 2 and 3 for the last.
    if (QLineEdit* incomplete = readNumbers({ui->minNumberLineEdit, ui->maxNumberLineEdit,
                                             ui->secondMinLineEdit, ui->secondMaxLineEdit},
                                            numbers))
        return refuse(incomplete, tr("Range Validation Error"),
                      tr("Every range needs a complete number: a minus sign alone is not one."));

    if (integersOnly) {
        // A bound with places becomes whole by the rounding mode that the form adopts, not by
        // whichever mode the process had: otherwise the same form could give other bounds.
        const BigFixedPoint::RoundingMode mode =
            roundingMode ? BigFixedPoint::Round : BigFixedPoint::Truncate;
        // For example, a bound of 2.7 becomes 3 when rounding and 2 when truncating.
        const qint64 firstMin = numbers[0].toLongLong(mode);
        const qint64 firstMax = numbers[1].toLongLong(mode);
        const qint64 lastMin = numbers[2].toLongLong(mode);
        const qint64 lastMax = numbers[3].toLongLong(mode);
        // Computed early but consulted only after both order checks, so a reversed range gets its
        // own message. First numbers 2 to 3 with last numbers 2 to 100 fail, because divisors
        // count only up to the square root; with 4 as the first maximum they pass, since 2 divides
        // 4.
        const bool found = DivisionModule::hasDivisors(firstMin, firstMax, lastMin, lastMax);
        if (firstMax < firstMin)
            return refuse(ui->maxNumberLineEdit, tr("Range Validation Error"),
                          tr("Maximum of first number is smaller than the minimum."));
        if (lastMax < lastMin)
            return refuse(ui->secondMaxLineEdit, tr("Range Validation Error"),
                          tr("Maximum of last number is smaller than the minimum."));
        if (!found)
            return refuse(ui->minNumberLineEdit, tr("Range Validation Error"),
                          tr("Range of first number has no divisors within range of last "
                             "number."));
        // The qint64 arguments select the overload that stores the 64-bit ranges; the decimal path
        // below reaches the other one.
        if (module)
            module->setConfig(firstMin, firstMax, lastMin, lastMax, largestNumberFirst, true,
                              decimalPlaces, roundingMode);
        return true;
    }

    const BigFixedPoint& firstMin = numbers[0];
    const BigFixedPoint& firstMax = numbers[1];
    const BigFixedPoint& lastMin = numbers[2];
    const BigFixedPoint& lastMax = numbers[3];
    if (firstMax < firstMin)
        return refuse(ui->maxNumberLineEdit, tr("Range Validation Error"),
                      tr("Maximum of first number is smaller than the minimum."));
    if (lastMax < lastMin)
        return refuse(ui->secondMaxLineEdit, tr("Range Validation Error"),
                      tr("Maximum of last number is smaller than the minimum."));
    // Only a range of nothing but zero is refused. One such as 0 to 5 passes, because the module
    // draws again whenever it gets a zero divisor.
    if (lastMin == BigFixedPoint() && lastMax == BigFixedPoint())
        return refuse(ui->secondMinLineEdit, tr("Range Validation Error"),
                      tr("The range of the last number holds only zero, and no number can be "
                         "divided by zero."));
    if (module)
        module->setConfig(firstMin, firstMax, lastMin, lastMax, largestNumberFirst, false,
                          decimalPlaces, roundingMode);
    return true;
}

void DivisionConfigFrame::setIntegersOnly(bool on)
{
    // Changing the box emits stateChanged, whose slot calls this method again; the nested call
    // finds the box already matching and goes no deeper.
    if (ui->integerResultCheckBox->isChecked() != on)
        ui->integerResultCheckBox->setChecked(on);
    ui->decimalPlacesLineEdit->setEnabled(!on);
    ui->roundingComboBox->setEnabled(!on);
    ui->largestNumberFirstCheckBox->setEnabled(!on);
    if (!on) {
        // Only the limit is lifted: texts made whole earlier stay whole, and their former decimals
        // do not return.
        validator->setRangeEnabled(false);
        return;
    }
    for (QLineEdit* field : {ui->minNumberLineEdit, ui->maxNumberLineEdit, ui->secondMinLineEdit,
                             ui->secondMaxLineEdit}) {
        // A lone minus sign stays, for applyConfig() to refuse.
        const std::optional<BigFixedPoint> number = readNumber(field);
        if (!number)
            continue;
        const qint64 value = number->fitsLongLong() ? number->toLongLong() : 1000000000000;
        field->setText(QString::number(value));
    }
    // The loop above has already rewritten the readable texts as 64-bit values, so this limit
    // concerns what is typed from now on.
    validator->setRange(BigFixedPoint(std::numeric_limits<qint64>::min()),
                        BigFixedPoint(std::numeric_limits<qint64>::max()));
}

// Fill the ranges before calling setIntegersOnly(true), as the module's constructor does, since
// that call converts only the texts present at the time.
void DivisionConfigFrame::setRanges(const QString& firstMin, const QString& firstMax,
                                    const QString& lastMin, const QString& lastMax)
{
    ui->minNumberLineEdit->setText(firstMin);
    ui->maxNumberLineEdit->setText(firstMax);
    ui->secondMinLineEdit->setText(lastMin);
    ui->secondMaxLineEdit->setText(lastMax);
}

void DivisionConfigFrame::setLargestNumberFirst(bool on)
{
    ui->largestNumberFirstCheckBox->setChecked(on);
}

void DivisionConfigFrame::setDecimalPlaces(int places)
{
    ui->decimalPlacesLineEdit->setText(QString::number(places));
}

void DivisionConfigFrame::setRoundingMode(bool round)
{
    // Index 1 must remain the rounding entry, because applyConfig() reads the choice back by the
    // same index.
    ui->roundingComboBox->setCurrentIndex(round ? 1 : 0);
}

void DivisionConfigFrame::on_integerResultCheckBox_stateChanged(int state)
{
    setIntegersOnly(state == Qt::Checked);
}
