#include "preferencesdialog.h"
#include "ui_preferencesdialog.h"

#include "preferences.h"

#include <QApplication>
#include <QFontDialog>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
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
    keepOnScreen();
}

void PreferencesDialog::keepOnScreen()
{
    // The window manager's frame: around this dialog once it is shown, before that as around the
    // window it is opened from, and without one what toolkits reckon with.
    const QWidget* opener = QApplication::activeWindow();
    QSize frame(10, 40);
    if (isVisible())
        frame = frameGeometry().size() - size();
    else if (opener && opener != this)
        frame = opener->frameGeometry().size() - opener->size();
    const QRect available = screen()->availableGeometry();
    const QSize room = available.size() - frame;

    // Beyond the screen's width a sample scrolls its text, as any line does; beyond its height
    // the samples are cut in height.
    QLineEdit* const samples[] = {ui->questionFontLineEdit, ui->answerFontLineEdit};
    // The samples' group box learns of their new sizes through a posted request.
    const auto settle = [this] {
        ui->verticalLayout_2->invalidate();
        ui->verticalLayout_2->activate();
        ui->fontsGroupBox->updateGeometry();
        layout()->invalidate();
        layout()->activate();
    };
    for (QLineEdit* sample : samples)
        sample->setMaximumHeight(QWIDGETSIZE_MAX);
    settle();
    const int excessWidth = minimumSizeHint().width() - room.width();
    const int excessHeight = minimumSizeHint().height() - room.height();
    for (QLineEdit* sample : samples) {
        if (excessWidth > 0)
            sample->setMinimumWidth(
                qMax(sample->minimumSizeHint().width(), sample->minimumWidth() - excessWidth));
        if (excessHeight > 0)
            sample->setMaximumHeight(
                qMax(fontMetrics().height(), sample->sizeHint().height() - (excessHeight + 1) / 2));
    }
    settle();
    resize(size().expandedTo(minimumSizeHint()).boundedTo(room));

    // A dialog that has grown where it stands is moved back onto the screen.
    if (isVisible()) {
        QRect placed = frameGeometry();
        placed.moveRight(qMin(placed.right(), available.right()));
        placed.moveBottom(qMin(placed.bottom(), available.bottom()));
        placed.moveLeft(qMax(placed.left(), available.left()));
        placed.moveTop(qMax(placed.top(), available.top()));
        move(placed.topLeft());
    }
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
    keepOnScreen();
}
