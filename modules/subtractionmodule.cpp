/*
 * Supplies the subtraction rule and form to the shared two-operand module, which does the rest.
 */
#include "subtractionmodule.h"

#include "subtractionconfigframe.h"

namespace
{

const TwoOperandKind subtraction{
    "subtractionmodule", true, '-',
    [](const BigFixedPoint& first, const BigFixedPoint& last) { return first - last; }};

} // namespace

SubtractionModule::SubtractionModule(MainWindow* mainWindow)
    : TwoOperandModule(mainWindow, subtraction)
{
    auto form = std::make_unique<SubtractionConfigFrame>();
    // Linked first, because the move below gives the form away.
    form->setModule(this);
    install(std::move(form));
}
