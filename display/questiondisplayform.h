#ifndef ARITHMO_QUESTIONDISPLAYFORM_H
#define ARITHMO_QUESTIONDISPLAYFORM_H

#include "preferenceslistener.h"
#include "questiondisplay.h"
#include "questionlayout.h"

#include <QFont>

namespace Ui
{
class QuestionDisplayForm;
}

// The question display every module uses: paints the question in the question font of the
// preferences store and follows changes of that font. Since the question exists only as paint,
// its accessible name says it in words for assistive technology.
class QuestionDisplayForm : public QuestionDisplay, public PreferencesListener
{
    Q_OBJECT

public:
    explicit QuestionDisplayForm(QWidget* parent = nullptr);
    ~QuestionDisplayForm() override;

    // A text that cannot be parsed leaves the previous question on screen and in the accessible
    // name.
    void setQuestion(QString text) override;
    void preferencesChanged() override;

    // Where the current question goes at the current size; measured afresh on every call.
    QuestionLayout currentLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The parsed question as a screen reader should say it.
    QString questionInWords() const;
    QString numberInWords(const QString& number) const;
    QString rootInWords(const QString& radicand, const QString& index) const;

    Ui::QuestionDisplayForm* ui;
    QFont font;
    int digitAdvance = 0;
    ParsedQuestion parsed;
};

#endif
