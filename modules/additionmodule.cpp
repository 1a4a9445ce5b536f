/*
 * Describes addition to the shared two-operand module as a set of constants and a summing
 * function, then installs a settings form already bound to this module.
 */
#include "additionmodule.h"

#include "additionconfigframe.h"

namespace
{

const TwoOperandKind addition{
    "additionmodule", false, '+',
    [](const BigFixedPoint& first, const BigFixedPoint& last) { return first + last; }};

} // namespace

AdditionModule::AdditionModule(MainWindow* mainWindow) : TwoOperandModule(mainWindow, addition)
{
    auto form = std::make_unique<AdditionConfigFrame>();
    form->setModule(this);
    install(std::move(form));
}
