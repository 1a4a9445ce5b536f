#ifndef ARITHMO_PREFERENCES_H
#define ARITHMO_PREFERENCES_H

#include <QFont>
#include <QList>

class PreferencesListener;

// The process-wide store of the question and answer fonts, kept in the settings store under
// "main/questionfont" and "main/answerfont". Every setter call and every load() notifies all
// listeners, whether or not a font changed. GUI thread only.
class Preferences
{
public:
    // Created on first use, destroyed at process exit.
    static Preferences& instance();

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    QFont getQuestionFont() const { return questionFont; }
    QFont getAnswerFont() const { return answerFont; }
    void setQuestionFont(const QFont& font);
    void setAnswerFont(const QFont& font);

    // A stored value that is not a font description leaves that font as it was.
    void load();
    void save() const;

    // No duplicate check: a listener added twice is notified twice.
    void addListener(PreferencesListener* listener);
    // Removes every entry of the listener, so a destroyed listener can never be called.
    void removeListener(PreferencesListener* listener);
    // Entries in the listener list, duplicates included.
    int listenerCount() const;

private:
    Preferences();
    ~Preferences() = default;

    void notifyListeners();

    QFont questionFont;
    QFont answerFont;
    QList<PreferencesListener*> listeners;
};

#endif
