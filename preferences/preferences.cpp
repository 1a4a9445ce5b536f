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

// The largest size the font dialog accepts. A hand-edited "Arial,1e30" is a description
// QFont takes, but its metrics overflow and every layout built on them collapses.
constexpr int largestFontSize = 512;

// Like QFont::fromString(), which leaves the font as it was for a malformed description, and
// so for a size no dialog would give.
void loadFont(QFont& font, const QString& description)
{
    QFont loaded = font;
    if (!loaded.fromString(description))
        return;
    if (loaded.pointSizeF() > largestFontSize || loaded.pixelSize() > largestFontSize)
        return;
    font = loaded;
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
    loadFont(questionFont, settings.value(questionFontKey, fallback).toString());
    loadFont(answerFont, settings.value(answerFontKey, fallback).toString());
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

int Preferences::listenerCount() const
{
    return int(listeners.size());
}

void Preferences::notifyListeners()
{
    // By index, re-reading the length: a listener may remove itself or others while notified.
    for (qsizetype i = 0; i < listeners.size(); ++i)
        listeners.at(i)->preferencesChanged();
}
