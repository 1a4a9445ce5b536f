/*
 * Maps a module's run-time class to a fixed key by trying one dynamic_cast after another, the
 * first match winning.
 */
#include "modulekey.h"

#include "additionmodule.h"
#include "divisionmodule.h"
#include "multiplicationmodule.h"
#include "powersmodule.h"
#include "rootsmodule.h"
#include "subtractionmodule.h"

QString moduleKey(const PracticeModule* module)
{
    if (dynamic_cast<const AdditionModule*>(module))
        return QStringLiteral("addition");
    if (dynamic_cast<const SubtractionModule*>(module))
        return QStringLiteral("subtraction");
    if (dynamic_cast<const MultiplicationModule*>(module))
        return QStringLiteral("multiplication");
    if (dynamic_cast<const DivisionModule*>(module))
        return QStringLiteral("division");
    if (dynamic_cast<const PowersModule*>(module))
        return QStringLiteral("powers");
    if (dynamic_cast<const RootsModule*>(module))
        return QStringLiteral("roots");
    // Reached by a module of none of the classes above, and by a null pointer, since dynamic_cast
    // turns null into null.
    return QStringLiteral("other");
}
