#include "preferencesdialog.h"
#include "ui_preferencesdialog.h"

#include "preferences.h"

#include <QFontDialog>
#include <QPushButton>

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
}
