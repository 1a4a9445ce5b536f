/*
 * Exercises the one Preferences object of the process: loading and saving the question and answer
 * fonts through QSettings, and notifying registered listeners. As that object keeps its state
 * between tests, init() clears the settings and sets two known fonts before each one. A
 * CountingListener registers itself when built and leaves when destroyed, so its count starts
 * after init() and covers the calls made while it is in scope. Several tests compare these counts
 * to pin down how many notifications an action sends.
 */
#include "arithmotest.h"

#include "preferences.h"
#include "preferenceslistener.h"

#include <QSettings>

#include <functional>

namespace
{

// Registered for as long as it lives; counts its notifications.
class CountingListener : public PreferencesListener
{
public:
    // An empty react means that the listener just counts. Registering happens in the body, when
    // both members are initialized and a notification can be handled.
    explicit CountingListener(std::function<void()> react = {}) : react(std::move(react))
    {
        Preferences::instance().addListener(this);
    }
    // Also runs for listeners that a test has already removed, so removeListener() has to accept
    // one that is no longer registered.
    ~CountingListener() { Preferences::instance().removeListener(this); }

    void preferencesChanged() override
    {
        // Counted before react runs, so the call in which a listener removes itself is included.
        ++calls;
        if (react)
            react();
    }

    int calls = 0;

private:
    std::function<void()> react;
};

QFont font(const QString& family, int pointSize)
{
    return QFont(family, pointSize);
}

// A failed check returns from this helper alone: the test is marked as failed, but the caller goes
// on. QFont::family() gives the family asked for, so Arial need not be installed.
void checkArial30(const QFont& f)
{
    QCOMPARE(f.family(), QStringLiteral("Arial"));
    QCOMPARE(f.pointSize(), 30);
    QCOMPARE(f.weight(), QFont::Normal);
    QVERIFY(!f.italic());
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        ArithmoTest::clearSettings();
        // The store lives for the whole process: start every test from other fonts.
        Preferences::instance().setQuestionFont(font(QStringLiteral("Courier"), 11));
        Preferences::instance().setAnswerFont(font(QStringLiteral("Courier"), 13));
    }

    void emptyStoreLoadsArial30AndNotifiesEveryoneOnce()
    {
        CountingListener first;
        CountingListener second;
        Preferences::instance().load();
        checkArial30(Preferences::instance().getQuestionFont());
        checkArial30(Preferences::instance().getAnswerFont());
        // One call for the whole load, although it sets two fonts; two setter calls would have
        // notified twice.
        QCOMPARE(first.calls, 1);
        QCOMPARE(second.calls, 1);
    }

    void fontsSurviveSaveAndLoad_data()
    {
        QTest::addColumn<QFont>("question");
        QTest::addColumn<QFont>("answer");

        // The fonts in a row differ, so a mix-up of the two entries cannot go unnoticed. Between
        // them they set attributes well beyond family, size and weight.
        QFont boldItalic(QStringLiteral("DejaVu Serif"), 17, QFont::Bold, true);
        QFont decorated(QStringLiteral("Liberation Mono"), 9);
        decorated.setUnderline(true);
        decorated.setStrikeOut(true);
        decorated.setFixedPitch(true);
        decorated.setCapitalization(QFont::SmallCaps);
        decorated.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        decorated.setWordSpacing(2);
        decorated.setStretch(QFont::Condensed);
        decorated.setStyleHint(QFont::TypeWriter, QFont::NoAntialias);
        QFont light(QStringLiteral("Noto Sans Mono"), 44, QFont::Light);
        // Replaces the 44 given above; a store that kept whole point sizes would lose the half.
        light.setPointSizeF(44.5);

        QTest::newRow("bold italic / decorated") << boldItalic << decorated;
        QTest::newRow("decorated / fractional light") << decorated << light;
    }

    void fontsSurviveSaveAndLoad()
    {
        QFETCH(QFont, question);
        QFETCH(QFont, answer);
        Preferences& preferences = Preferences::instance();
        preferences.setQuestionFont(question);
        preferences.setAnswerFont(answer);
        preferences.save();

        // Reads the entries through an object of its own, which fixes the stored form: the two key
        // names and the text of QFont::toString().
        QSettings settings;
        QCOMPARE(settings.value("main/questionfont").toString(), question.toString());
        QCOMPARE(settings.value("main/answerfont").toString(), answer.toString());

        // Overwrites the fonts in memory; without this the checks below would pass even if load()
        // did nothing.
        preferences.setQuestionFont(font(QStringLiteral("Courier"), 5));
        preferences.setAnswerFont(font(QStringLiteral("Courier"), 6));
        preferences.load();

        // Attributes are compared singly first so that a failure names the one that was lost; the
        // comparison of whole fonts at the end covers the rest.
        for (const auto& [loaded, saved] : {std::pair(preferences.getQuestionFont(), question),
                                            std::pair(preferences.getAnswerFont(), answer)}) {
            QCOMPARE(loaded.family(), saved.family());
            QCOMPARE(loaded.pointSizeF(), saved.pointSizeF());
            QCOMPARE(loaded.weight(), saved.weight());
            QCOMPARE(loaded.italic(), saved.italic());
            QCOMPARE(loaded.underline(), saved.underline());
            QCOMPARE(loaded.strikeOut(), saved.strikeOut());
            QCOMPARE(loaded.capitalization(), saved.capitalization());
            QCOMPARE(loaded.letterSpacing(), saved.letterSpacing());
            QCOMPARE(loaded.stretch(), saved.stretch());
            QCOMPARE(loaded.toString(), saved.toString());
            QCOMPARE(loaded, saved);
        }
    }

    void invalidDescriptionKeepsTheFont_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("three fields") << QStringLiteral("Serif,12,bold");
        QTest::newRow("too many fields") << QStringLiteral("A,1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8");
    }

    void invalidDescriptionKeepsTheFont()
    {
        QFETCH(QString, stored);
        // The font that init() set, which has to survive the unreadable entry.
        const QFont kept = font(QStringLiteral("Courier"), 11);
        const QFont other(QStringLiteral("DejaVu Sans"), 21, QFont::Bold);
        {
            // The block ends the life of this object before load(), and its destructor writes out
            // pending changes. Only the question entry is bad, so the answer font shows that one
            // bad entry does not stop the other.
            QSettings settings;
            settings.setValue("main/questionfont", stored);
            settings.setValue("main/answerfont", other.toString());
        }
        Preferences::instance().load();
        QCOMPARE(Preferences::instance().getQuestionFont(), kept);
        QCOMPARE(Preferences::instance().getAnswerFont(), other);
    }

    void settersAssignAndNotifyEvenWithoutChange()
    {
        CountingListener listener;
        Preferences& preferences = Preferences::instance();
        const QFont big(QStringLiteral("DejaVu Sans"), 40);

        preferences.setQuestionFont(big);
        QCOMPARE(listener.calls, 1);
        QCOMPARE(preferences.getQuestionFont(), big);
        QCOMPARE(preferences.getAnswerFont(), font(QStringLiteral("Courier"), 13));

        preferences.setAnswerFont(big);
        // Sets the same font again on purpose: the count must reach 3, one for each setter call,
        // not one for each change.
        preferences.setAnswerFont(big);
        QCOMPARE(listener.calls, 3);
        QCOMPARE(preferences.getAnswerFont(), big);
    }

    void removedListenerIsNotCalled()
    {
        CountingListener stays;
        CountingListener leaves;
        Preferences::instance().removeListener(&leaves);
        Preferences::instance().setQuestionFont(font(QStringLiteral("Courier"), 20));
        QCOMPARE(stays.calls, 1);
        QCOMPARE(leaves.calls, 0);
    }

    void listenerAddedTwiceIsGoneAfterOneRemoval()
    {
        CountingListener twice;
        // The constructor has registered the listener already, so it now has two entries and one
        // font change calls it twice.
        Preferences::instance().addListener(&twice);
        Preferences::instance().setQuestionFont(font(QStringLiteral("Courier"), 20));
        QCOMPARE(twice.calls, 2);
        // One removal (as a destructor does) must leave no dangling entry behind.
        Preferences::instance().removeListener(&twice);
        Preferences::instance().setQuestionFont(font(QStringLiteral("Courier"), 21));
        QCOMPARE(twice.calls, 2);
    }

    void listenerMayRemoveItselfWhileNotified()
    {
        CountingListener before;
        // The lambda has to exist before the listener it removes. It captures this pointer by
        // reference and so sees the address assigned below, which must be set before the first
        // notification.
        CountingListener* self = nullptr;
        CountingListener leaving([&] { Preferences::instance().removeListener(self); });
        self = &leaving;
        CountingListener after;

        // The removal happens in the middle of this round, with one listener registered earlier
        // and one later. The earlier one must be called in both rounds, the leaving one in this
        // round alone.
        Preferences::instance().setQuestionFont(font(QStringLiteral("Courier"), 20));
        QCOMPARE(before.calls, 1);
        QCOMPARE(leaving.calls, 1);

        Preferences::instance().setQuestionFont(font(QStringLiteral("Courier"), 21));
        QCOMPARE(before.calls, 2);
        QCOMPARE(leaving.calls, 1);
        // The entry that slid into the freed slot may miss the round of the removal.
        QVERIFY(after.calls >= 1);
    }
};

ARITHMO_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
