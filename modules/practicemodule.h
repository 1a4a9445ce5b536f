#ifndef ARITHMO_PRACTICEMODULE_H
#define ARITHMO_PRACTICEMODULE_H

#include "processrandom.h"

#include <QString>

class QWidget;
class QuestionDisplay;

// One kind of exercise, as the main window sees it. The main window owns exactly one module at
// a time and deletes it when another one is installed.
class PracticeModule
{
public:
    virtual ~PracticeModule() = default;

    // Draws a fresh question, remembers its operands and result, and returns its display text.
    virtual QString newQuestion() = 0;
    // Whether the typed text equals the result of the last question drawn.
    virtual bool checkAnswer(const QString& answer) = 0;
    // The settings form; owned by the module, never null.
    virtual QWidget* getConfigFrame() = 0;
    // Adopts the settings form; false (after telling the user why) keeps the old settings.
    virtual bool applyConfig() = 0;
    // The question display; owned by the module, never null.
    virtual QuestionDisplay* getDisplayFrame() = 0;
    // The solved equation of the last question drawn.
    virtual QString getSolution() = 0;

    // Where the draws of questions and engines built from now on come from.
    void setRandomSources(const RandomSources& given) { sources = given; }

protected:
    RandomSources sources;
};

#endif
