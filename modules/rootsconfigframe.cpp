#include "rootsconfigframe.h"
#include "ui_rootsconfigframe.h"

#include "qbigfixedvalidator.h"
#include "rootsmodule.h"

#include <QIntValidator>

namespace
{

// The largest base the fields take, and the module reads back.
BigFixedPoint largestBase()
{
    return BigFixedPoint(QStringLiteral("99999999999999999999999999999999999999999999"));
}

} // namespace

RootsConfigFrame::RootsConfigFrame(QWidget* parent)
    : ModuleConfigFrame(parent), ui(new Ui::RootsConfigFrame), module(nullptr)
{
    ui->setupUi(this);
    auto* baseValidator = new QBigFixedValidator(BigFixedPoint(qint64(0)), largestBase(), this);
    ui->minNumberLineEdit->setValidator(baseValidator);
    ui->maxNumberLineEdit->setValidator(baseValidator);
    ui->decimalPlacesLineEdit->setValidator(new QIntValidator(0, 100, this));
    auto* degreeValidator = new QIntValidator(1, 1000, this);
    ui->minRootLineEdit->setValidator(degreeValidator);
    ui->maxRootLineEdit->setValidator(degreeValidator);
}

RootsConfigFrame::~RootsConfigFrame()
{
    delete ui;
}

void RootsConfigFrame::setModule(RootsModule* module)
{
    this->module = module;
}

bool RootsConfigFrame::applyConfig()
{
    const bool integersOnly = ui->integerResultCheckBox->isChecked();
    const bool roundingMode = ui->roundingComboBox->currentIndex() == 1;
    // The validators let texts such as 999 stand while the user is typing: above the limits, the
    // module would not read them back, and the roots would grow beyond any reasonable time.
    const std::optional<int> places = readCount(ui->decimalPlacesLineEdit, 0, 100);
    if (!places)
        return refuse(ui->decimalPlacesLineEdit, tr("Range Validation Error"),
                      tr("Decimal places must be a whole number from 0 to 100."));
    const int decimalPlaces = *places;
    std::vector<BigFixedPoint> bases;
    if (QLineEdit* incomplete = readNumbers({ui->minNumberLineEdit, ui->maxNumberLineEdit}, bases))
        return refuse(incomplete, tr("Range Validation Error"),
                      tr("Every range needs a complete number: a minus sign alone is not one."));
    const BigFixedPoint& baseMin = bases[0];
    const BigFixedPoint& baseMax = bases[1];
    // The validator keeps typed bases in range, but not texts set otherwise; an even root of a
    // negative base cannot be taken, and the module would not read a larger one back.
    if (baseMin < BigFixedPoint() || largestBase() < baseMax)
        return refuse(baseMin < BigFixedPoint() ? ui->minNumberLineEdit : ui->maxNumberLineEdit,
                      tr("Range Validation Error"),
                      tr("Base numbers must be from 0 to "
                         "99999999999999999999999999999999999999999999."));
    // 0 and an empty field read as 0, which the checks below refuse with their own messages.
    const std::optional<int> degreeMin = readCount(ui->minRootLineEdit, 0, 1000);
    const std::optional<int> degreeMax = readCount(ui->maxRootLineEdit, 0, 1000);
    if (!degreeMin || !degreeMax)
        return refuse(degreeMin ? ui->maxRootLineEdit : ui->minRootLineEdit,
                      tr("Range Validation Error"),
                      tr("Roots must be whole numbers from 1 to 1000."));
    const int rootMin = *degreeMin;
    const int rootMax = *degreeMax;

    // The integer-root test comes second, so in integers-only mode it also answers for
    // inverted ranges; the minimum degree comes first, so no root of degree 0 is taken.
    if (rootMin < 1)
        return refuse(ui->minRootLineEdit, tr("Range Validation Error"),
                      tr("Minimum of root must be greater than zero."));
    if (integersOnly && !RootsModule::hasIntegerRoots(baseMin, baseMax, rootMin, rootMax))
        return refuse(ui->minNumberLineEdit, tr("Range Validation Error"),
                      tr("There are no possible answers for the ranges you have entered."));
    if (rootMax < 1)
        return refuse(ui->maxRootLineEdit, tr("Range Validation Error"),
                      tr("Maximum of root must be greater than zero."));
    if (baseMax < baseMin)
        return refuse(ui->maxNumberLineEdit, tr("Range Validation Error"),
                      tr("Maximum of base number is smaller than the minimum."));
    if (rootMax < rootMin)
        return refuse(ui->maxRootLineEdit, tr("Range Validation Error"),
                      tr("Maximum root is smaller than the minimum."));

    if (module)
        module->setConfig(baseMin, baseMax, rootMin, rootMax, integersOnly, decimalPlaces,
                          roundingMode);
    return true;
}

void RootsConfigFrame::setIntegersOnly(bool on)
{
    ui->integerResultCheckBox->setChecked(on);
    ui->decimalPlacesLineEdit->setEnabled(!on);
    ui->roundingComboBox->setEnabled(!on);
}

void RootsConfigFrame::setBaseMin(const BigFixedPoint& value)
{
    ui->minNumberLineEdit->setText(value.toString());
}

void RootsConfigFrame::setBaseMax(const BigFixedPoint& value)
{
    ui->maxNumberLineEdit->setText(value.toString());
}

void RootsConfigFrame::setRootMin(int degree)
{
    ui->minRootLineEdit->setText(QString::number(degree));
}

void RootsConfigFrame::setRootMax(int degree)
{
    ui->maxRootLineEdit->setText(QString::number(degree));
}

void RootsConfigFrame::setDecimalPlaces(int places)
{
    ui->decimalPlacesLineEdit->setText(QString::number(places));
}

void RootsConfigFrame::setRoundingMode(bool round)
{
    ui->roundingComboBox->setCurrentIndex(round ? 1 : 0);
}

void RootsConfigFrame::on_integerResultCheckBox_stateChanged(int state)
{
    const bool decimals = state != Qt::Checked;
    ui->decimalPlacesLineEdit->setEnabled(decimals);
    ui->roundingComboBox->setEnabled(decimals);
}
