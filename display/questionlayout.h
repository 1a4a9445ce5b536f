#ifndef ARITHMO_QUESTIONLAYOUT_H
#define ARITHMO_QUESTIONLAYOUT_H

#include <QChar>
#include <QFont>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

// The parts of a question text: operand, operator, operand.
struct ParsedQuestion {
    QString firstOperand;
    QString secondOperand;
    // U+0000 until a question with an operator has been parsed; 'x' is kept as U+00D7.
    QChar operatorChar;
};

// Reads a question text into `parsed`. The text is two lines split at the first line feed;
// line 1 (which must not be empty) is the first operand as it stands. In line 2 the first of
// '+', '-', '/', '^', '|' or 'x' is the operator (anything before it is skipped) and the rest,
// without leading white space, is the second operand.
//
// Returns false, leaving `parsed` untouched, when there is no line feed or the text starts with
// one. A line 2 without an operator keeps the previous operator and gives an empty second
// operand.
bool parseQuestionText(const QString& text, ParsedQuestion& parsed);

// What the layout needs to know of one font.
struct TextMeasure {
    std::function<int(const QString&)> width;
    int ascent = 0;
    int height = 0;
    int averageCharWidth = 0;

    static TextMeasure of(const QFont& font);
};

// Everything that decides where the parts of a question go.
struct QuestionLayoutInput {
    ParsedQuestion question;
    QSize size;
    int pointSize = 0;      // of the question font; -1 for a font sized in pixels
    int digitAdvance = 0;   // cell width of the column layout
    QString groupSeparator; // the system locale's, one or more characters
    QString negativeSign;   // the system locale's, one or more characters
    TextMeasure font;       // the question font
    TextMeasure smallFont;  // the font of exponents and root indices
};

struct PositionedText {
    QString text;
    QPoint position; // left end of the base line
    bool small = false;
};

struct QuestionLayout {
    int penWidth = 1;
    QList<PositionedText> texts;
    QList<QLine> lines;
};

// Whether the question is written as a column (any operator but '^', '|' and '/').
bool isColumnQuestion(const ParsedQuestion& question);

// Pen width of the rules and strokes for a font of this point size.
int questionPenWidth(int pointSize);
// The font exponents and root indices are painted in: 0.65 of the question font.
QFont smallQuestionFont(const QFont& font);
// Widest of the characters a number can be written with, whatever the locale.
int questionDigitAdvance(const QFont& font);
// Length of the negative sign a number text starts with: the locale's sign or an ASCII '-';
// 0 for a number that is not negative.
qsizetype negativeSignLength(const QString& number, const QString& localeSign);

// Places the texts and lines of a question as it is written on paper: a power with a raised
// exponent ('^'), a root under a radical sign ('|'), a fraction ('/'), or else a right-aligned
// column with the operator in front of line 2 and a rule underneath. A negative base of a
// power is put in parentheses; invisible format characters (such as the bidirectional marks of
// a locale's sign) get no cell of the column.
QuestionLayout layoutQuestion(const QuestionLayoutInput& input);

// Turns `layout`, made by layoutQuestion() for a column question, into the layout of `question`,
// a column question of the same shape: the same characters in the same places, but for the
// values of the digits. Each cell keeps its place and takes its new text. Only for fonts whose
// digits are all as wide as one another, where the places do not depend on the digits.
void relabelColumn(QuestionLayout& layout, const ParsedQuestion& question,
                   const QString& groupSeparator);

#endif
