#include "questiondisplayform.h"
#include "ui_questiondisplayform.h"

#include "preferences.h"

#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

QuestionDisplayForm::QuestionDisplayForm(QWidget* parent)
    : QuestionDisplay(parent), ui(new Ui::QuestionDisplayForm)
{
    ui->setupUi(this);
    Preferences& preferences = Preferences::instance();
    font = preferences.getQuestionFont();
    preferences.addListener(this);
    preferencesChanged();
    question = tr("N/A");
}

QuestionDisplayForm::~QuestionDisplayForm()
{
    Preferences::instance().removeListener(this);
    delete ui;
}

void QuestionDisplayForm::setQuestion(QString text)
{
    question = text;
    // setAccessibleName() announces the name even when it is unchanged, which a question drawn
    // twice in a row needs: it is a new question all the same.
    if (parseQuestionText(question, parsed))
        setAccessibleName(questionInWords());
    repaint();
}

void QuestionDisplayForm::preferencesChanged()
{
    font = Preferences::instance().getQuestionFont();
    digitAdvance = questionDigitAdvance(font);
    setFixedHeight(2 * QFontMetrics(font).height() + 10);
    repaint();
}

QuestionLayout QuestionDisplayForm::currentLayout() const
{
    QuestionLayoutInput input;
    input.question = parsed;
    input.size = size();
    input.pointSize = font.pointSize();
    input.digitAdvance = digitAdvance;
    input.groupSeparator = QLocale::system().groupSeparator();
    input.font = TextMeasure::of(font);
    input.smallFont = TextMeasure::of(smallQuestionFont(font));
    return layoutQuestion(input);
}

void QuestionDisplayForm::paintEvent(QPaintEvent* /*event*/)
{
    const QuestionLayout layout = currentLayout();
    const QFont small = smallQuestionFont(font);

    QPainter painter(this);
    // Black under the light default palette the layout was made for; readable on dark themes.
    const QColor ink = palette().color(foregroundRole());
    painter.setPen(QPen(ink, layout.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    for (const PositionedText& text : layout.texts) {
        painter.setFont(text.small ? small : font);
        painter.drawText(text.position, text.text);
    }
    for (const QLine& line : layout.lines)
        painter.drawLine(line);
}

QString QuestionDisplayForm::questionInWords() const
{
    const QString first = numberInWords(parsed.firstOperand);
    const QString second = numberInWords(parsed.secondOperand);
    QString words;
    // In every text %1 and %2 are the numbers of line 1 and line 2, as the question shows them.
    switch (parsed.operatorChar.unicode()) {
    case u'+':
        words = tr("%1 plus %2").arg(first, second);
        break;
    case u'-':
        words = tr("%1 minus %2").arg(first, second);
        break;
    case 0x00D7:
        words = tr("%1 times %2").arg(first, second);
        break;
    case u'/':
        words = tr("%1 divided by %2").arg(first, second);
        break;
    case u'^':
        words = tr("%1 to the power of %2").arg(first, second);
        break;
    case u'|':
        words = rootInWords(first, second);
        break;
    default:
        // Painted as a column without an operator.
        words = first + u' ' + second;
        break;
    }
    // A line 2 without an operand would leave a dangling space.
    return words.trimmed();
}

QString QuestionDisplayForm::numberInWords(const QString& number) const
{
    // "7 minus -3" would be read as "7 minus minus 3".
    for (const QString& sign : {QLocale::system().negativeSign(), QStringLiteral("-")}) {
        if (!sign.isEmpty() && number.startsWith(sign)) {
            //: %1 is a number without its minus sign.
            return tr("negative %1").arg(number.mid(sign.size()));
        }
    }
    return number;
}

QString QuestionDisplayForm::rootInWords(const QString& radicand, const QString& index) const
{
    // %1 is the number under the radical sign, %2 the degree of the root.
    bool whole = false;
    const int degree = QLocale::system().toInt(index, &whole);
    if (!whole || degree < 1)
        return tr("root of degree %2 of %1").arg(radicand, index);
    if (degree == 2)
        return tr("square root of %1").arg(radicand);
    if (degree == 3)
        return tr("cube root of %1").arg(radicand);
    // One text per English ordinal suffix, so that each language words them its own way.
    const int lastTwo = degree % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (degree % 10) {
        case 1:
            return tr("%2st root of %1").arg(radicand, index);
        case 2:
            return tr("%2nd root of %1").arg(radicand, index);
        case 3:
            return tr("%2rd root of %1").arg(radicand, index);
        }
    }
    return tr("%2th root of %1").arg(radicand, index);
}
