#ifndef ARITHMO_NUMBERTEXT_H
#define ARITHMO_NUMBERTEXT_H

#include <QLocale>
#include <QString>

// How texts that hold numbers (the solution, the score line) are shown so that every number
// reads whole: a line never breaks inside one that fits on a line, and under a right-to-left
// locale its digits, separators and sign stay together in their own left-to-right order.
namespace NumberText
{

// Numbers longer than this are wider than any screen: a line may break anywhere inside them.
// Shorter ones are kept whole, and only a word-wrapping layout's last resort breaks them.
constexpr qsizetype longestWholeNumber = 2000;

// `text` for a word-wrapping text area or a status line. Numbers beyond longestWholeNumber
// characters get a break opportunity after every character: a layout looking for a word
// boundary in tens of thousands of digits takes seconds. Under a right-to-left locale each
// number becomes an isolated left-to-right run, and so does the whole text when it is an
// expression, which then reads in the order the question shows it.
enum class Kind { Text, Expression };
QString forDisplay(const QString& text, const QLocale& locale, Kind kind = Kind::Text);

} // namespace NumberText

#endif
