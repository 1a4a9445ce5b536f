/*
 * Shows the powers settings and, on applyConfig, checks them and passes them to the module
 * together. Checks run in a fixed order and stop at the first failure, so one attempt gives at
 * most one warning and a refused form changes nothing in the module. Each field has to hold an
 * acceptable value by itself before minimum and maximum are compared.
 */
#include "powersconfigframe.h"
#include "ui_powersconfigframe.h"

#include "powersmodule.h"
#include "qbigfixedvalidator.h"

#include <QIntValidator>

PowersConfigFrame::PowersConfigFrame(QWidget* parent)
    : ModuleConfigFrame(parent), ui(new Ui::PowersConfigFrame), module(nullptr)
{
    ui->setupUi(this);
    // Both base fields share one validator, which belongs to the form and goes with it.
    auto* baseValidator = new QBigFixedValidator(this);
    ui->minNumberLineEdit->setValidator(baseValidator);
    ui->maxNumberLineEdit->setValidator(baseValidator);
    auto* powerValidator = new QIntValidator(0, PowersModule::highestPower, this);
    ui->maxPowerLineEdit->setValidator(powerValidator);
    ui->minPowerLineEdit->setValidator(powerValidator);
    ui->decimalPlacesLineEdit->setValidator(new QIntValidator(0, 100, this));
}

PowersConfigFrame::~PowersConfigFrame()
{
    // This frees only the structure of pointers; the widgets are children of the form and are
    // deleted by Qt.
    delete ui;
}

void PowersConfigFrame::setModule(PowersModule* module)
{
    this->module = module;
}

bool PowersConfigFrame::applyConfig()
{
    const bool round = ui->roundingComboBox->currentIndex() == 1;
    const std::optional<int> places = readCount(ui->decimalPlacesLineEdit, 0, 100);
    if (!places)
        return refuse(ui->decimalPlacesLineEdit, tr("Range Validation Error"),
                      tr("Decimal places must be a whole number from 0 to 100."));
    // The numbers follow the order of the field list: base[0] is the minimum, base[1] the maximum.
    // Both exist only when readNumbers returned null.
    std::vector<BigFixedPoint> base;
    if (QLineEdit* incomplete = readNumbers({ui->minNumberLineEdit, ui->maxNumberLineEdit}, base))
        return refuse(incomplete, tr("Range Validation Error"),
                      tr("Every range needs a complete number: a minus sign alone is not one."));
    // An empty power field reads as 0, which is an admitted exponent, so it is not refused.
    const std::optional<int> powerMin =
        readCount(ui->minPowerLineEdit, 0, PowersModule::highestPower);
    const std::optional<int> powerMax =
        readCount(ui->maxPowerLineEdit, 0, PowersModule::highestPower);
    // With 2 as minimum and 1001 as maximum, the maximum field is marked; if both are unreadable,
    // the minimum field is marked first.
    if (!powerMin || !powerMax)
        return refuse(powerMin ? ui->maxPowerLineEdit : ui->minPowerLineEdit,
                      tr("Range Validation Error"),
                      tr("Powers must be whole numbers from 0 to 1000."));

    // Equal bounds pass and fix the base to a single value; only a maximum below the minimum is
    // refused.
    if (base[1] < base[0])
        return refuse(ui->maxNumberLineEdit, tr("Range Validation Error"),
                      tr("Maximum of base number is smaller than the minimum."));
    if (*powerMax < *powerMin)
        return refuse(ui->maxPowerLineEdit, tr("Range Validation Error"),
                      tr("Maximum power is smaller than the minimum."));

    // The module receives bounds that are already ordered, which its exponent generator insists
    // on.
    if (module)
        module->setConfig(base[0], base[1], *powerMin, *powerMax, *places, round);
    return true;
}

void PowersConfigFrame::setBaseMin(const BigFixedPoint& value)
{
    ui->minNumberLineEdit->setText(value.toString());
}

void PowersConfigFrame::setBaseMax(const BigFixedPoint& value)
{
    ui->maxNumberLineEdit->setText(value.toString());
}

void PowersConfigFrame::setPowerMin(int power)
{
    ui->minPowerLineEdit->setText(QString::number(power));
}

void PowersConfigFrame::setPowerMax(int power)
{
    ui->maxPowerLineEdit->setText(QString::number(power));
}

void PowersConfigFrame::setDecimalPlaces(int places)
{
    ui->decimalPlacesLineEdit->setText(QString::number(places));
}

void PowersConfigFrame::setRoundingMode(bool round)
{
    ui->roundingComboBox->setCurrentIndex(round ? 1 : 0);
}
