#ifndef ARITHMO_QUESTIONDISPLAY_H
#define ARITHMO_QUESTIONDISPLAY_H

#include <QString>
#include <QWidget>

// A widget that shows one question. Modules hand it the question text through setQuestion();
// the grammar of that text is described with parseQuestionText() in questionlayout.h.
class QuestionDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit QuestionDisplay(QWidget* parent = nullptr);

    virtual void setQuestion(QString text) = 0;

protected:
    // The last text given to setQuestion(); kept but never painted.
    QString question;
};

#endif
