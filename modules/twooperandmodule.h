#ifndef ARITHMO_TWOOPERANDMODULE_H
#define ARITHMO_TWOOPERANDMODULE_H

#include "bigfixedpoint.h"
#include "modulebase.h"
#include "twooperandconfigframe.h"

// What sets one column-arithmetic module apart from the other.
struct TwoOperandKind {
    const char* group;       // settings group
    bool largestNumberFirst; // its default
    char sign;               // operator of the question and the solution
    BigFixedPoint (*operation)(const BigFixedPoint& first, const BigFixedPoint& last);
};

// Two numbers, each drawn from its own range and written as a column sum or difference: both
// show the places of the more precise one, and so does the result.
class TwoOperandModule : public ModuleBase<TwoOperandConfigFrame>
{
public:
    QString newQuestion() override;
    bool checkAnswer(const QString& answer) override;
    QString getSolution() override;

    // Adopts validated settings, stores those that changed and then asks for a new question.
    void setConfig(const BigFixedPoint& firstMin, const BigFixedPoint& firstMax,
                   const BigFixedPoint& lastMin, const BigFixedPoint& lastMax,
                   bool largestNumberFirst);

protected:
    // Reads the settings; the derived constructor then hands over its form with install().
    TwoOperandModule(MainWindow* mainWindow, const TwoOperandKind& kind);
    void install(std::unique_ptr<TwoOperandConfigFrame> form);

private:
    const TwoOperandKind kind;
    BigFixedPoint firstMin;
    BigFixedPoint firstMax;
    BigFixedPoint lastMin;
    BigFixedPoint lastMax;
    BigFixedPoint firstNumber;
    BigFixedPoint lastNumber;
    BigFixedPoint result;
    bool largestNumberFirst = false;
};

#endif
