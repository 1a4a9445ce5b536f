#include "preferencesdialog.h"
#include "ui_preferencesdialog.h"

#include "preferences.h"

#include <QFontDialog>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

namespace
{

// A line edit is as wide as seventeen 'x' of its font, narrower than the sample in most fonts,
// and scrolls a right-aligned text that does not fit so that its end stays in sight: the leading
// "+" went missing. The sample line is kept at least as wide as its text.
void fitSample(QLineEdit* sample)
{
    constexpr int innerMargin = 2; // QLineEdit's own margin on either side of the text
    const QFontMetrics metrics(sample->font());
    const QMargins text = sample->textMargins();
    const int cursor = sample->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, sample);
    // Glyphs may reach past their advance: a bearing's worth on either side.
    const int bearings = qMax(0, -metrics.minLeftBearing()) + qMax(0, -metrics.minRightBearing());
    const int width = metrics.horizontalAdvance(sample->text()) + 2 * innerMargin + text.left() +
                      text.right() + cursor + bearings;

    QStyleOptionFrame frame;
    frame.initFrom(sample);
    frame.lineWidth =
        sample->hasFrame()
            ? sample->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, sample)
            : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QSize outer = sample->style()->sizeFromContents(
        QStyle::CT_LineEdit, &frame, QSize(width, sample->sizeHint().height()), sample);
    sample->setMinimumWidth(outer.width());
}

} // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::PreferencesDialog),
      questionFont(Preferences::instance().getQuestionFont()),
      answerFont(Preferences::instance().getAnswerFont())
{
    ui->setupUi(this);
    connect(ui->preferencesButtonBox->button(QDialogButtonBox::Apply), &QAbstractButton::clicked,
            this, &PreferencesDialog::apply);
    ui->questionFontLineEdit->setFont(questionFont);
    ui->answerFontLineEdit->setFont(answerFont);
    fitSample(ui->questionFontLineEdit);
    fitSample(ui->answerFontLineEdit);
}

PreferencesDialog::~PreferencesDialog()
{
    delete ui;
}

void PreferencesDialog::apply()
{
    // Every setter call notifies all listeners, so an unchanged font must not be set.
    Preferences& preferences = Preferences::instance();
    if (questionFont != preferences.getQuestionFont())
        preferences.setQuestionFont(questionFont);
    if (answerFont != preferences.getAnswerFont())
        preferences.setAnswerFont(answerFont);
}

void PreferencesDialog::on_questionFontButton_clicked()
{
    chooseFont(ui->questionFontLineEdit, questionFont);
}

void PreferencesDialog::on_answerFontButton_clicked()
{
    chooseFont(ui->answerFontLineEdit, answerFont);
}

void PreferencesDialog::on_preferencesButtonBox_accepted()
{
    apply();
    accept();
}

void PreferencesDialog::chooseFont(QLineEdit* sample, QFont& chosen)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, sample->font(), this);
    if (!ok)
        return;
    chosen = font;
    sample->setFont(font);
    // A larger font makes the dialog grow; it never shrinks below the size it opened with.
    fitSample(sample);
}
