#ifndef ARITHMO_PREFERENCESDIALOG_H
#define ARITHMO_PREFERENCESDIALOG_H

#include <QDialog>
#include <QFont>

class QLineEdit;

namespace Ui
{
class PreferencesDialog;
}

// Edits the question and answer fonts. OK and Apply hand each changed font to the preferences
// store; Cancel drops what has not been applied yet.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget* parent = nullptr);
    ~PreferencesDialog() override;

private slots:
    void apply();
    void on_questionFontButton_clicked();
    void on_answerFontButton_clicked();
    void on_preferencesButtonBox_accepted();

private:
    void chooseFont(QLineEdit* sample, QFont& chosen);
    // Keeps the whole dialog, every button with it, within the screen's free area.
    void keepOnScreen();

    Ui::PreferencesDialog* ui;
    // The fonts as taken from the store or picked, before the sample lines resolve them against
    // the widget font: a resolved font can differ from the store's in attributes nobody chose.
    QFont questionFont;
    QFont answerFont;
};

#endif
