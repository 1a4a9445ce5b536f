#ifndef ARITHMO_TWOOPERANDCONFIGFRAME_H
#define ARITHMO_TWOOPERANDCONFIGFRAME_H

#include "moduleconfigframe.h"

#include <optional>

class QCheckBox;
class QLineEdit;

// What the forms with a range for each of two operands share: the four range fields, the
// "largest number first" box, and their checks. The derived form supplies the texts, so they
// are translated in its own context.
class TwoOperandConfigFrame : public ModuleConfigFrame
{
    Q_OBJECT

public:
    // Hands the form's values to the module; false, after a warning, when they are refused.
    virtual bool applyConfig() = 0;

    void setFirstMin(const BigFixedPoint& value);
    void setFirstMax(const BigFixedPoint& value);
    void setLastMin(const BigFixedPoint& value);
    void setLastMax(const BigFixedPoint& value);
    void setLargestNumberFirst(bool on);

protected:
    struct Fields {
        QLineEdit* firstMin;
        QLineEdit* firstMax;
        QLineEdit* lastMin;
        QLineEdit* lastMax;
        QCheckBox* largestNumberFirst;
    };
    struct Messages {
        QString title;
        QString incomplete; // a range field that holds no complete number
        QString firstInverted;
        QString lastInverted;
    };
    struct Operands {
        BigFixedPoint firstMin;
        BigFixedPoint firstMax;
        BigFixedPoint lastMin;
        BigFixedPoint lastMax;
        bool largestNumberFirst;
    };

    explicit TwoOperandConfigFrame(QWidget* parent);

    // Called by the derived constructor once its form is set up: the four range fields get one
    // shared validator.
    void setOperandFields(const Fields& fields);
    // The fields' values; nothing, after the warning of the first failing check, when refused.
    std::optional<Operands> readOperands(const Messages& messages);

private:
    Fields fields{};
};

#endif
