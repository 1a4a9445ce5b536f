#ifndef ARITHMO_QBIGFIXEDVALIDATOR_H
#define ARITHMO_QBIGFIXEDVALIDATOR_H

#include "bigfixedpoint.h"

#include <QValidator>

// What QIntValidator is for int: admits only texts that NumberReader reads as a number, and
// the empty text and a lone sign on the way to one; and, while the range is enabled, only values
// from bottom to top inclusive. Out-of-range texts are Invalid rather than Intermediate, so the
// line edit refuses the keystroke.
class QBigFixedValidator : public QValidator
{
    Q_OBJECT

public:
    // No range; the bounds wait at 0 and 44 nines for setRangeEnabled(true).
    explicit QBigFixedValidator(QObject* parent = nullptr);
    QBigFixedValidator(BigFixedPoint bottom, BigFixedPoint top, QObject* parent = nullptr);

    // Sets both bounds and enables the range.
    virtual void setRange(BigFixedPoint bottom, BigFixedPoint top);
    // Keeps the bounds.
    void setRangeEnabled(bool enabled);

    // Never changes input or pos.
    State validate(QString& input, int& pos) const override;

private:
    bool rangeEnabled;
    BigFixedPoint bottom;
    BigFixedPoint top;
};

#endif
