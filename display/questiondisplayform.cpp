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
    parseQuestionText(question, parsed);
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
    painter.setPen(QPen(Qt::black, layout.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    for (const PositionedText& text : layout.texts) {
        painter.setFont(text.small ? small : font);
        painter.drawText(text.position, text.text);
    }
    for (const QLine& line : layout.lines)
        painter.drawLine(line);
}
