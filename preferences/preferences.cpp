#include "preferences.h"

#include "preferenceslistener.h"

#include <QSettings>
#include <QVariant>

namespace
{

QFont defaultFont()
{
    return QFont(QStringLiteral("Arial"), 30);
}

const char* const questionFontKey = "main/questionfont";
const char* const answerFontKey = "main/answerfont";

} // namespace

Preferences::Preferences() : questionFont(defaultFont()), answerFont(defaultFont()) {}

Preferences& Preferences::instance()
{
    static Preferences preferences;
    return preferences;
}

void Preferences::setQuestionFont(const QFont& font)
{
    questionFont = font;
    notifyListeners();
}

void Preferences::setAnswerFont(const QFont& font)
{
    answerFont = font;
    notifyListeners();
}

void Preferences::load()
{
    QSettings settings;
    const QString fallback = defaultFont().toString();
    // fromString() rejects a malformed description without touching the font.
    questionFont.fromString(settings.value(questionFontKey, fallback).toString());
    answerFont.fromString(settings.value(answerFontKey, fallback).toString());
    notifyListeners();
}

void Preferences::save() const
{
    QSettings settings;
    settings.setValue(questionFontKey, questionFont.toString());
    settings.setValue(answerFontKey, answerFont.toString());
}

void Preferences::addListener(PreferencesListener* listener)
{
    listeners.append(listener);
}

void Preferences::removeListener(PreferencesListener* listener)
{
    listeners.removeAll(listener);
}

void Preferences::notifyListeners()
{
    // By index, re-reading the length: a listener may remove itself or others while notified.
    for (qsizetype i = 0; i < listeners.size(); ++i)
        listeners.at(i)->preferencesChanged();
}
