/*
 * Reads the line edits of a settings form and turns the form down when a text will not do. The
 * readers show nothing themselves and report failure through their return value; a derived form
 * then chooses the message and passes it to refuse with the field at fault.
 */
#include "moduleconfigframe.h"

#include "numberreader.h"

#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

#include <utility>

namespace
{

void showWarningBox(QWidget* form, const QString& title, const QString& message)
{
    QMessageBox::warning(form, title, message, QMessageBox::Ok, QMessageBox::NoButton);
}

} // namespace

ModuleConfigFrame::ModuleConfigFrame(QWidget* parent)
    : QFrame(parent), warningHandler(showWarningBox)
{
}

void ModuleConfigFrame::setWarningHandler(WarningHandler handler)
{
    // Falling back here keeps the handler non-null, so refuse can call it unchecked.
    warningHandler = handler ? handler : showWarningBox;
}

std::optional<BigFixedPoint> ModuleConfigFrame::readNumber(const QLineEdit* field)
{
    NumberReader::Reading reading = NumberReader::read(field->text());
    if (reading.isNumber() || reading.fault == NumberReader::Fault::Empty)
        return std::move(reading.number);
    return std::nullopt;
}

QLineEdit* ModuleConfigFrame::readNumbers(std::initializer_list<QLineEdit*> fields,
                                          std::vector<BigFixedPoint>& numbers)
{
    // After a failure the vector holds just the numbers before the failing field, so callers index
    // it only once null came back.
    numbers.clear();
    for (QLineEdit* field : fields) {
        std::optional<BigFixedPoint> number = readNumber(field);
        if (!number)
            return field;
        numbers.push_back(*number);
    }
    return nullptr;
}

std::optional<int> ModuleConfigFrame::readCount(const QLineEdit* field, int lowest, int highest)
{
    const QString text = field->text();
    // Empty is settled before the range check, so it gives 0 even where lowest is above 0.
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = QLocale::system().toInt(text, &ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

bool ModuleConfigFrame::refuse(QLineEdit* field, const QString& title, const QString& message)
{
    // The default box is modal, so selecting and focusing wait until the user has closed it.
    warningHandler(this, title, message);
    field->selectAll();
    // A form is refused as the user leaves its tab: only once the tab is back, and the tab
    // widget has put the focus on its tab bar, can the field take it.
    QTimer::singleShot(0, field, [field] { field->setFocus(Qt::OtherFocusReason); });
    return false;
}
