#ifndef ARITHMO_MODULECONFIGFRAME_H
#define ARITHMO_MODULECONFIGFRAME_H

#include "bigfixedpoint.h"

#include <QFrame>

#include <initializer_list>
#include <optional>
#include <vector>

class QLineEdit;

// What every module's settings form shares: reading its number fields and refusing the form
// with a warning. Texts are translated by the derived form, so they stay in its own context.
class ModuleConfigFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ModuleConfigFrame(QWidget* parent = nullptr);

    // Shows this form's warning when it is refused: by default a modal warning box over it.
    // Harnesses that refuse forms by the thousand record the warnings instead, where building and
    // showing a box for each would take most of the time. Null restores the box.
    using WarningHandler = void (*)(QWidget* form, const QString& title, const QString& message);
    void setWarningHandler(WarningHandler handler);

protected:
    // The field's number as NumberReader reads it; an empty field is 0. Nothing for a text that
    // is not a complete number, such as a lone negative sign, which the validator lets stand
    // while the user is typing.
    static std::optional<BigFixedPoint> readNumber(const QLineEdit* field);
    // Reads all fields in order. The first field that does not hold a complete number, or null
    // when every one does.
    static QLineEdit* readNumbers(std::initializer_list<QLineEdit*> fields,
                                  std::vector<BigFixedPoint>& numbers);
    // The field's whole number from lowest to highest, written as the system locale writes it
    // (group separators allowed); an empty field is 0. Nothing for anything else: QIntValidator
    // lets texts such as "999" for a top of 100, or a lone "+", stand while the user is typing.
    static std::optional<int> readCount(const QLineEdit* field, int lowest, int highest);

    // Shows the warning of a refused form and returns false. The field to mend then has the
    // focus, its text selected so that typing replaces it.
    bool refuse(QLineEdit* field, const QString& title, const QString& message);

private:
    WarningHandler warningHandler;
};

#endif
