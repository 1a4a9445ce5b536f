#ifndef ARITHMO_ADDITIONMODULE_H
#define ARITHMO_ADDITIONMODULE_H

#include "twooperandmodule.h"

// Sums of two numbers, each drawn from its own range. Settings live in "additionmodule".
class AdditionModule : public TwoOperandModule
{
public:
    explicit AdditionModule(MainWindow* mainWindow);
};

#endif
