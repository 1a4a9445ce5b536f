#ifndef ARITHMO_SUBTRACTIONMODULE_H
#define ARITHMO_SUBTRACTIONMODULE_H

#include "twooperandmodule.h"

// Differences of two numbers, each drawn from its own range; by default the larger comes first,
// so the difference is not negative. Settings live in "subtractionmodule".
class SubtractionModule : public TwoOperandModule
{
public:
    explicit SubtractionModule(MainWindow* mainWindow);
};

#endif
