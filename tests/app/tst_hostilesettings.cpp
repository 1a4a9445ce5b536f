// Settings stores edited by hand, by other tools or by older versions: every module, the fonts and
// the window geometry must start from them, fall back per setting, and stay usable.

#include "additionmodule.h"
#include "arithmotest.h"
#include "bigfixedpoint.h"
#include "divisionmodule.h"
#include "mainwindow.h"
#include "multiplicationmodule.h"
#include "powersmodule.h"
#include "preferences.h"
#include "questiondisplay.h"
#include "rootsmodule.h"
#include "subtractionmodule.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include <functional>
#include <memory>
#include <optional>

namespace
{

// Decides which bad value moduleKeys puts in and how checkForm compares. A Range is compared as a
// decimal number together with its places, a Count as exact text, and a Flag as "true" or "false"
// against a check box or a two-way combo box.
enum class Kind { Range, Count, Flag };

// Ties a key of the store to the form field that shows it. The widget is found by its object name,
// so renaming a field in a form means changing it here too.
struct Setting {
    const char* key;
    const char* widget;
    Kind kind;
    // What the field must show when the key is absent or its stored text is rejected.
    const char* defaultValue;
    const char* goodValue; // valid and not the default, so keeping it is visible
};

// What the tests need to run one module both ways: by its menu action inside the main window, and
// by `make` on its own without a parent.
struct ModuleKind {
    const char* group;
    const char* action;
    const char* word; // in the display's accessible name, which says the question in words
    std::function<std::unique_ptr<PracticeModule>()> make;
    QList<Setting> settings;
};

// The table that drives moduleKeys and both store tests; a setting that is not listed here is
// neither written to a store nor checked.
const QList<ModuleKind>& modules()
{
    // The good values are consistent with each other: together they pass every module's own
    // checks (roots: an integer root exists; division: the second range excludes 0).
    static const QList<ModuleKind> kinds = {
        {"additionmodule",
         "actionAddition",
         " plus ",
         [] { return std::make_unique<AdditionModule>(nullptr); },
         {{"firstmin", "minNumberLineEdit", Kind::Range, "2", "-3"},
          {"firstmax", "maxNumberLineEdit", Kind::Range, "100", "9.5"},
          {"lastmin", "secondMinLineEdit", Kind::Range, "2", "4"},
          {"lastmax", "secondMaxLineEdit", Kind::Range, "100", "8"},
          {"largestNumberFirst", "largestNumberFirstCheckBox", Kind::Flag, "false", "true"}}},
        {"subtractionmodule",
         "actionSubtraction",
         " minus ",
         [] { return std::make_unique<SubtractionModule>(nullptr); },
         {{"firstmin", "minNumberLineEdit", Kind::Range, "2", "3"},
          {"firstmax", "maxNumberLineEdit", Kind::Range, "100", "9"},
          {"lastmin", "secondMinLineEdit", Kind::Range, "2", "-4.25"},
          {"lastmax", "secondMaxLineEdit", Kind::Range, "100", "8"},
          {"largestNumberFirst", "largestNumberFirstCheckBox", Kind::Flag, "true", "false"}}},
        {"multiplicationmodule",
         "actionMultiplication",
         " times ",
         [] { return std::make_unique<MultiplicationModule>(nullptr); },
         {{"firstmin", "minNumberLineEdit", Kind::Range, "2", "3"},
          {"firstmax", "maxNumberLineEdit", Kind::Range, "10", "9"},
          {"lastmin", "secondMinLineEdit", Kind::Range, "2", "0.5"},
          {"lastmax", "secondMaxLineEdit", Kind::Range, "10", "8"},
          {"largestNumberFirst", "largestNumberFirstCheckBox", Kind::Flag, "false", "true"},
          {"decimalplaces", "decimalPlacesLineEdit", Kind::Count, "0", "3"},
          {"roundingmode", "roundingComboBox", Kind::Flag, "false", "true"}}},
        {"divisionmodule",
         "actionDivision",
         " divided by ",
         [] { return std::make_unique<DivisionModule>(nullptr); },
         {{"firstmin", "minNumberLineEdit", Kind::Range, "2", "1.5"},
          {"firstmax", "maxNumberLineEdit", Kind::Range, "100", "7.25"},
          {"lastmin", "secondMinLineEdit", Kind::Range, "2", "-4"},
          {"lastmax", "secondMaxLineEdit", Kind::Range, "100", "-2"},
          {"largestNumberFirst", "largestNumberFirstCheckBox", Kind::Flag, "false", "true"},
          {"decimalplaces", "decimalPlacesLineEdit", Kind::Count, "0", "3"},
          {"roundingmode", "roundingComboBox", Kind::Flag, "false", "true"},
          {"integersonly", "integerResultCheckBox", Kind::Flag, "false", "false"}}},
        {"powersmodule",
         "actionPowers",
         " to the power of ",
         [] { return std::make_unique<PowersModule>(nullptr); },
         {{"min", "minNumberLineEdit", Kind::Range, "2", "-2"},
          {"max", "maxNumberLineEdit", Kind::Range, "10", "3.5"},
          {"powermin", "minPowerLineEdit", Kind::Count, "2", "1"},
          {"powermax", "maxPowerLineEdit", Kind::Count, "2", "3"},
          {"decimalplaces", "decimalPlacesLineEdit", Kind::Count, "0", "3"},
          {"roundingmode", "roundingComboBox", Kind::Flag, "false", "true"}}},
        {"rootsmodule",
         "actionRoots",
         "root of ",
         [] { return std::make_unique<RootsModule>(nullptr); },
         {{"min", "minNumberLineEdit", Kind::Range, "2", "3"},
          {"max", "maxNumberLineEdit", Kind::Range, "100", "50"},
          {"rootmin", "minRootLineEdit", Kind::Count, "2", "1"},
          {"rootmax", "maxRootLineEdit", Kind::Count, "2", "3"},
          {"decimalplaces", "decimalPlacesLineEdit", Kind::Count, "0", "3"},
          {"roundingmode", "roundingComboBox", Kind::Flag, "false", "true"},
          {"integersonly", "integerResultCheckBox", Kind::Flag, "true", "false"}}},
    };
    return kinds;
}

// One key of a store: the text as it stands in the INI file, and what the program should make
// of it (a null `kept` means the key's default).
struct Entry {
    QString key;
    // Written to the file as it stands, so quotes and escapes have to be part of it already.
    QString raw;
    // Null and empty differ here: an empty text that is not null would be expected in the field as
    // it is.
    QString kept;
};
using Store = QList<Entry>;

// Joins group and key the way QSettings names them, for example "rootsmodule/rootmin".
QString fullKey(const ModuleKind& module, const Setting& setting)
{
    return QLatin1String(module.group) + QLatin1Char('/') + QLatin1String(setting.key);
}

// Every module key holds its good value and keeps it, except the keys of a kind given a bad
// value here, which hold that value and fall back to their default.
Store moduleKeys(std::optional<QString> range = {}, std::optional<QString> count = {},
                 std::optional<QString> flag = {})
{
    Store store;
    for (const ModuleKind& module : modules()) {
        for (const Setting& setting : module.settings) {
            // An optional without a value leaves the kind alone, while one that holds an empty
            // string counts as bad. So moduleKeys({}, "three") spoils the counts only, and
            // moduleKeys(QString(), QString(), QString()) empties every key.
            const std::optional<QString>& bad = setting.kind == Kind::Range   ? range
                                                : setting.kind == Kind::Count ? count
                                                                              : flag;
            const QString good = QLatin1String(setting.goodValue);
            store << (bad ? Entry{fullKey(module, setting), *bad, QString()}
                          : Entry{fullKey(module, setting), good, good});
        }
    }
    return store;
}

// Replaces (or adds) one key.
Store& set(Store& store, const QString& key, const QString& raw, const QString& kept = QString())
{
    // Replacing in place keeps each key unique. expectedValue stops at the first match, and a key
    // written twice to the file would leave open which value counts.
    for (Entry& entry : store) {
        if (entry.key == key) {
            entry = Entry{key, raw, kept};
            return store;
        }
    }
    // Keys outside the modules, such as "pos" or "main/questionfont", are added here the first
    // time they are set.
    store << Entry{key, raw, kept};
    return store;
}

// Builds the "@Variant(...)" or "@ByteArray(...)" text of an INI file. Every byte is escaped,
// printable ones too, so no plain character can follow an escape and be read as one more hex
// digit: the bytes 0x0a and 0x41 become \x0a\x41.
QString escapedBytes(const char* form, const QByteArray& bytes)
{
    QString text = QLatin1Char('@') + QLatin1String(form) + QLatin1Char('(');
    // The cast to uchar keeps bytes from 0x80 up at two digits: 0xfc gives "fc", where a signed
    // char would be negative.
    for (char byte : bytes)
        text += QStringLiteral("\\x%1").arg(uchar(byte), 2, 16, QLatin1Char('0'));
    return text + QLatin1Char(')');
}

// A value QSettings itself would never write to an INI file for this type, as another back end
// (the registry, a property list) hands it over: the type survives.
QString typedValue(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // QSettings reads "@Variant" data with this stream version, so the bytes have to be written
    // with it as well, whatever Qt the test is built with.
    stream.setVersion(QDataStream::Qt_4_0);
    stream << value;
    return escapedBytes("Variant", bytes);
}

// A window layout state that claims `lines` tool bar lines and holds none.
QString hollowState(qint32 lines)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stream ends right after the count. It is always 13 bytes long, four for each qint32 and
    // one for the quint8, however many lines the count claims.
    stream << qint32(0xff) << qint32(0) << quint8(0xfc) << lines;
    return escapedBytes("ByteArray", bytes);
}

// Writes the INI file directly instead of through QSettings, which would quote and escape the raw
// texts and so turn them into well-formed values. Call it before building a window or a module, as
// these take their settings while they are constructed.
void writeStore(const Store& store)
{
    ArithmoTest::clearSettings();
    // Collects the keys by section first, so that each section appears once in the file even if
    // its keys are scattered over the store.
    QMap<QString, QStringList> sections;
    for (const Entry& entry : store) {
        // "main/questionfont" has its slash at 4 and splits into section "main" and key
        // "questionfont". "pos" has none: indexOf gives -1, the section is General, where
        // QSettings keeps keys without a group, and mid(0) takes the whole name.
        const qsizetype slash = entry.key.indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QStringLiteral("General") : entry.key.left(slash);
        sections[section] << entry.key.mid(slash + 1) + QLatin1Char('=') + entry.raw;
    }
    QFile file(ArithmoTest::settingsFilePath());
    // Opening a file does not create its directory, which may not exist yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Stops the whole run, since without the file the tests would meet an empty store and check
    // nothing but defaults.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the settings store");
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        file.write(('[' + it.key() + "]\n" + it.value().join('\n') + "\n\n").toUtf8());
}

// The value the program should end up with for a key. The default is returned in two cases: the
// key is not in the store, or it is there with a null `kept`.
QString expectedValue(const Store& store, const QString& key, const QString& defaultValue)
{
    for (const Entry& entry : store) {
        if (entry.key == key)
            return entry.kept.isNull() ? defaultValue : entry.kept;
    }
    return defaultValue;
}

// Serves as the expected fallback in expectedFont and as the starting point set in init(), so the
// two have to stay the same font.
QFont defaultFont()
{
    return QFont(QStringLiteral("Arial"), 30);
}

QFont expectedFont(const Store& store, const char* key)
{
    // The null default passed here marks the case that no stored font is to be kept, which the
    // next check turns into the default font.
    const QString kept = expectedValue(store, QLatin1String(key), QString());
    if (kept.isNull())
        return defaultFont();
    QFont font;
    font.fromString(kept);
    return font;
}

// Every field of a module's form shows what the store should have given it.
void checkForm(const ModuleKind& module, QWidget* form, const Store& store)
{
    // A failed check leaves only this function, not the test that called it. A caller that must
    // not go on after a failure has to ask QTest::currentTestFailed().
    for (const Setting& setting : module.settings) {
        const QString expected =
            expectedValue(store, fullKey(module, setting), QLatin1String(setting.defaultValue));
        // Names the setting in the failure message, since one test row runs through the settings
        // of every module.
        const QByteArray where = QByteArray(module.group) + '/' + setting.key;
        QWidget* widget = form->findChild<QWidget*>(QLatin1String(setting.widget));
        QVERIFY2(widget, where.constData());
        // The widget's own type picks the comparison, and the kind only separates the two sorts of
        // line edits.
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (setting.kind == Kind::Range) {
                // Places included: 9.5 and 9.50 are different settings.
                const BigFixedPoint shown(edit->text());
                const BigFixedPoint wanted(expected);
                QVERIFY2(shown == wanted && shown.getDecimalPlaces() == wanted.getDecimalPlaces(),
                         (where + ": " + edit->text().left(60).toUtf8()).constData());
            } else {
                // Counts must match to the letter, so "03" would not pass for "3". The message is
                // cut to 60 characters because some stores hold numbers of 10,000 digits.
                QVERIFY2(edit->text() == expected,
                         (where + ": " + edit->text().left(60).toUtf8()).constData());
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            QVERIFY2(box->isChecked() == (expected == QLatin1String("true")), where.constData());
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The second entry of the box stands for "true" and the first for "false", so
            // reordering the entries in a form would break this check.
            QVERIFY2(combo->currentIndex() == (expected == QLatin1String("true") ? 1 : 0),
                     where.constData());
        } else {
            // A field of another type has no comparison yet; failing here keeps it from passing
            // unchecked.
            QFAIL(where.constData());
        }
    }
}

// The answer part of a solution "... = result".
QString resultOf(const QString& solution)
{
    // Takes what follows the last " = ", so earlier equals signs do no harm: "2 + 3 = 5" gives
    // "5".
    return solution.section(QStringLiteral(" = "), -1);
}

// Counts the paint events that reach a widget by filtering its events. The filter goes away with
// the counter, so a counter on the stack watches only until the end of its block.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        // Passes the event on; returning true would swallow the paint and change the very
        // behaviour being watched.
        return false;
    }
};

// Lets pending paints happen, then checks that no more come on their own: nothing keeps asking
// for another repaint.
void checkPaintsSettle(QWidget* widget)
{
    // The first five rounds use up the paints already due, and the next five must not add one. A
    // paint handler that asks for another repaint each time would keep the count rising in the
    // second loop. The widget has to be visible, as a hidden one gets no paint events and would
    // pass without proof.
    PaintCounter counter(widget);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const int settled = counter.count;
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(counter.count, settled);
}

// A number of exactly `count` digits, the lead digit followed by zeros: digits(4, '3') is "3000".
// The count has to be at least 1.
QString digits(int count, char lead)
{
    return QLatin1Char(lead) + QString(count - 1, QLatin1Char('0'));
}

} // namespace

// QTest::addColumn demands a declared metatype for Store. The macro specializes a Qt template, so
// it has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(Store)

class TestHostileSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well as before each test function, so no row sees
    // the store or the fonts of the one before.
    void init()
    {
        ArithmoTest::clearSettings();
        // A font description that does not load leaves the font as it was: start each store
        // from the fonts of a fresh process.
        Preferences::instance().setQuestionFont(defaultFont());
        Preferences::instance().setAnswerFont(defaultFont());
    }

    void windowStartsAndStaysUsable_data();
    void windowStartsAndStaysUsable();
    // Qt Test finds a test's table by the name with _data, so this forwards to the other table and
    // both tests run the same stores. The size column goes unused without a window.
    void modulesStartWithoutWindow_data() { windowStartsAndStaysUsable_data(); }
    void modulesStartWithoutWindow();
    void ownLayoutStateIsRestored();
};

// Each row starts from moduleKeys and then changes single keys with set(). Calling set() with
// three arguments means the default is expected, and with four that the last one is to be kept.
// Keys left untouched must survive their bad neighbours, which shows that the fallback works per
// setting.
void TestHostileSettings::windowStartsAndStaysUsable_data()
{
    QTest::addColumn<Store>("store");
    QTest::addColumn<QSize>("size"); // invalid: the window's size hint

    // Quoted, as QSettings writes a text with commas; unquoted it would be a list.
    const QString validFont = QStringLiteral("DejaVu Sans,13,-1,5,700,1,0,0,0,0,0,0,0,0,0,1");
    const QString validFontRaw = QLatin1Char('"') + validFont + QLatin1Char('"');
    const QString longDigits = digits(10000, '1');
    // Has the value 0.1, written with 10,000 decimal places. The places count in checkForm, so
    // shortening it to 0.1 would be a failure.
    const QString longFraction = QStringLiteral("0.") + digits(10000, '1');

    {
        Store store = moduleKeys(QStringLiteral("\"7 apples\""));
        set(store, "pos", "here");
        set(store, "size", "@Size(500 350)");
        set(store, "state", "\"\\x1\\x2 not a state\"");
        set(store, "main/questionfont", "\"Arial,big,bold\"");
        set(store, "main/answerfont", validFontRaw, validFont);
        // The stored size is valid and has to be used, although the position and the state beside
        // it are garbage.
        QTest::newRow("garbage text in ranges") << store << QSize(500, 350);
    }
    {
        // The bad position of the first row has a valid counterpart here: "keep" is not a value
        // but a mark that tells the window test to look for the stored point.
        Store store = moduleKeys({}, QStringLiteral("three"), QStringLiteral("maybe"));
        set(store, "pos", "@Point(40 50)", "keep");
        set(store, "size", "large");
        set(store, "main/questionfont", validFontRaw, validFont);
        set(store, "main/answerfont", "@Invalid()");
        QTest::newRow("garbage text in counts and flags") << store << QSize();
    }
    {
        // Each kind of key gets a type it cannot be: a list, a point, bytes.
        Store store = moduleKeys(QStringLiteral("3, 9"), QStringLiteral("@Point(3 4)"),
                                 QStringLiteral("@ByteArray(true)"));
        set(store, "pos", "@Size(40 50)");
        set(store, "size", "@Point(500 350)");
        set(store, "state", "a, b");
        set(store, "main/questionfont", "Arial, 12");
        set(store, "main/answerfont", "@Point(1 2)");
        QTest::newRow("wrong types") << store << QSize();
    }
    {
        // Each QString() is an optional that holds an empty text, so every module key is written
        // as "key=" and is expected to show its default.
        Store store = moduleKeys(QString(), QString(), QString());
        for (const char* key : {"pos", "size", "state", "main/questionfont", "main/answerfont"})
            set(store, key, QString());
        QTest::newRow("empty values") << store << QSize();
    }
    {
        // Long numbers are numbers: ranges keep them (up to the 44 digits of the roots' base),
        // counts fall back.
        Store store = moduleKeys({}, longDigits);
        // These four modules share the names of their range keys. Each minimum stays below its
        // maximum (a 1 against a 3 with equally many zeros, and 0.1 against 1.5), so the length of
        // the numbers is the only unusual thing. Powers and roots follow by hand because their
        // keys are named differently.
        for (const char* group :
             {"additionmodule", "subtractionmodule", "multiplicationmodule", "divisionmodule"}) {
            const QString prefix = QLatin1String(group) + QLatin1Char('/');
            set(store, prefix + "firstmin", longDigits, longDigits);
            set(store, prefix + "firstmax", digits(10000, '3'), digits(10000, '3'));
            set(store, prefix + "lastmin", longFraction, longFraction);
            set(store, prefix + "lastmax", "1.5", "1.5");
        }
        set(store, "powersmodule/min", longFraction, longFraction);
        set(store, "powersmodule/max", longDigits, longDigits);
        set(store, "rootsmodule/min", longFraction);
        set(store, "rootsmodule/max", digits(45, '1'));
        set(store, "pos", "@Point(" + longDigits + " 1)");
        set(store, "size", "@Size(" + longDigits + " " + longDigits + ")");
        set(store, "main/questionfont", "\"Arial," + longDigits + "\"");
        set(store, "main/answerfont", "\"Arial,10," + longDigits + "\"");
        QTest::newRow("10,000-digit numbers") << store << QSize();
    }
    {
        // Numbers that look harmless once cut to fewer bits: 18446744073709551619 is 2^64 + 3, and
        // the stored size is 2^32 + 500 by 2^32 + 350, so a reader that wraps would find 3 places
        // and a window of 500 by 350. The division bounds lie one below the lowest and one above
        // the highest signed 64-bit number.
        Store store = moduleKeys();
        set(store, "multiplicationmodule/decimalplaces", "18446744073709551619");
        // Read as int, these would wrap around to 5, 3 and 0.
        set(store, "powersmodule/powermin", typedValue(QVariant(qlonglong(4294967301LL))));
        set(store, "rootsmodule/decimalplaces", typedValue(QVariant(qlonglong(4294967299LL))));
        set(store, "powersmodule/decimalplaces", typedValue(QVariant(1e30)));
        // Integers-only bounds are signed 64-bit numbers.
        set(store, "divisionmodule/integersonly", "true", "true");
        set(store, "divisionmodule/firstmin", "-9223372036854775809");
        set(store, "divisionmodule/firstmax", "9223372036854775808");
        set(store, "divisionmodule/lastmin", "3", "3");
        set(store, "divisionmodule/lastmax", "6", "6");
        set(store, "state", hollowState(2147483647));
        set(store, "pos", "@Point(2147483648 -2147483649)");
        set(store, "size", "@Size(4294967796 4294967646)");
        set(store, "main/questionfont", "\"Arial,1e30\"");
        set(store, "main/answerfont", "\"Arial,-1,2147483647,5,400,0,0,0,0,0\"");
        QTest::newRow("numbers beyond 64 bits") << store << QSize();
    }
    {
        Store store = moduleKeys();
        for (Entry& entry : store) {
            // Matches every bound by the end of its name, from "firstmin" to "rootmax". Each pair
            // becomes 9 to 3, and both ends are expected to fall back, since nothing tells which
            // of them is wrong. Places, rounding and flags keep their good values.
            const bool min = entry.key.endsWith("min");
            if (min || entry.key.endsWith("max"))
                entry = Entry{entry.key, min ? "9" : "3", QString()};
        }
        set(store, "size", "@Size(-500 -350)");
        QTest::newRow("inverted ranges") << store << QSize();
    }
    {
        // Some values here are fine alone and fall back because of their partner: 50 is a good
        // maximum for the roots, but it is expected to go together with the minimum of -5.
        Store store = moduleKeys();
        set(store, "multiplicationmodule/decimalplaces", "-1");
        set(store, "divisionmodule/decimalplaces", "101");
        set(store, "powersmodule/powermin", "-3");
        set(store, "powersmodule/powermax", "1001");
        set(store, "powersmodule/decimalplaces", "1e30");
        set(store, "rootsmodule/rootmin", "0");
        set(store, "rootsmodule/rootmax", "1001");
        set(store, "rootsmodule/min", "-5");
        set(store, "rootsmodule/max", "50");
        // No first number from 13 to 13 has a divisor from 2 to 3: the generator would search
        // for ever.
        set(store, "divisionmodule/integersonly", "true", "true");
        set(store, "divisionmodule/firstmin", "13");
        set(store, "divisionmodule/firstmax", "13");
        set(store, "divisionmodule/lastmin", "2");
        set(store, "divisionmodule/lastmax", "3");
        set(store, "pos", "@Point(-100000 -100000)");
        set(store, "size", "@Size(100000 100000)");
        set(store, "main/questionfont", "\"Arial,0\"");
        set(store, "main/answerfont", "\"Arial,-5\"");
        // The window shrinks to the desktop and comes into sight.
        QTest::newRow("counts out of range")
            << store << QGuiApplication::primaryScreen()->availableVirtualGeometry().size();
    }
    {
        // No integer root: the square root of 100 is below the base minimum of 20, and higher
        // degrees give less.
        Store store = moduleKeys();
        set(store, "rootsmodule/min", "20");
        set(store, "rootsmodule/max", "100");
        set(store, "rootsmodule/rootmin", "2");
        set(store, "rootsmodule/rootmax", "5");
        set(store, "rootsmodule/integersonly", "true", "true");
        // The only second number is 0.
        set(store, "divisionmodule/lastmin", "0");
        set(store, "divisionmodule/lastmax", "0.00");
        // In the division only the second range falls back. The first range, 1.5 to 7.25, can
        // still give questions and has to be kept.
        QTest::newRow("ranges without a question") << store << QSize();
    }
}

// Starts the main window from a store, checks geometry and fonts, and then takes each module in
// turn through its form, a change of tabs and one answer.
void TestHostileSettings::windowStartsAndStaysUsable()
{
    QFETCH(Store, store);
    QFETCH(QSize, size);
    writeStore(store);

    MainWindow window;
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    auto* answerField = window.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    auto* feedback = window.findChild<QTextEdit*>(QStringLiteral("textEdit"));
    // Checked before show(), while no window manager can have moved or resized the window.
    QCOMPARE(window.size(), size.isValid() ? size : window.sizeHint());
    // Only one row sets this mark, and its stored point is 40, 50.
    if (expectedValue(store, "pos", QString()) == QLatin1String("keep"))
        QCOMPARE(window.pos(), QPoint(40, 50));
    // Holds for every row, also where the stored position is far outside the desktop: some part of
    // the window must be within reach.
    QVERIFY(window.screen()->availableVirtualGeometry().intersects(window.geometry()));
    QCOMPARE(Preferences::instance().getQuestionFont(), expectedFont(store, "main/questionfont"));
    QCOMPARE(Preferences::instance().getAnswerFont(), expectedFont(store, "main/answerfont"));
    QCOMPARE(answerField->font(), expectedFont(store, "main/answerfont"));
    window.show();
    // Without an exposed window no paints would arrive, and checkPaintsSettle would have nothing
    // to count.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (const ModuleKind& module : modules()) {
        const QByteArray where(module.group);
        window.findChild<QAction*>(QLatin1String(module.action))->trigger();
        // Looked up after the action, for each module anew, instead of keeping a pointer from
        // before the switch.
        auto* display = window.findChild<QuestionDisplay*>();
        QVERIFY2(display->accessibleName().contains(QLatin1String(module.word)),
                 (where + ": " + display->accessibleName().left(80).toUtf8()).constData());
        // The empty name matches any QFrame, and the search stops at direct children so that it
        // yields the form itself and not a frame nested inside it.
        checkForm(module,
                  tabs->widget(1)->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly),
                  store);
        // The checks in checkForm return only from checkForm, so the test has to stop here itself.
        if (QTest::currentTestFailed())
            return;
        checkPaintsSettle(display);

        // The restored form passes the form's own checks: no warning on leaving the tab.
        tabs->setCurrentIndex(1);
        // Going back to the first tab means leaving the form, which is when it is checked; the tab
        // must really have changed afterwards.
        tabs->setCurrentIndex(0);
        QVERIFY2(tabs->currentIndex() == 0, where.constData());

        // One answer, one new question, and the window still settles.
        QTest::keyClick(answerField, Qt::Key_Return);
        // Nothing was typed and the question is not known to the test, so either verdict will do.
        // What counts is that the answer was judged.
        QVERIFY2(feedback->toPlainText().startsWith(QLatin1String("Wrong! ")) ||
                     feedback->toPlainText() == QLatin1String("Correct!"),
                 where.constData());
        checkPaintsSettle(display);
    }
}

// Runs the same stores on modules built on their own, which allows checks the window hides: the
// text of a question, its solution and the result of applyConfig.
void TestHostileSettings::modulesStartWithoutWindow()
{
    QFETCH(Store, store);
    writeStore(store);

    for (const ModuleKind& module : modules()) {
        const QByteArray where(module.group);
        // Built only after the store is written, and destroyed at the end of each round, before
        // the next module starts.
        const std::unique_ptr<PracticeModule> practice = module.make();
        checkForm(module, practice->getConfigFrame(), store);
        // Several questions, as one alone says little about a range. Each solution's result is fed
        // back as an answer, with its commas taken out first, and must be judged correct.
        for (int i = 0; i < 5; ++i) {
            const QStringList lines = practice->newQuestion().split(QLatin1Char('\n'));
            QVERIFY2(lines.size() == 2 && !lines[0].isEmpty() && !lines[1].isEmpty(),
                     where.constData());
            // The question agrees with its own solution.
            QVERIFY2(practice->checkAnswer(resultOf(practice->getSolution()).remove(',')),
                     (where + ": " + practice->getSolution().left(80).toUtf8()).constData());
        }
        // The form as restored, fallbacks included, must be one the module itself accepts.
        QVERIFY2(practice->applyConfig(), where.constData());
    }
}

// The counterpart to the broken states in the table: a layout the program saved itself must be
// used.
void TestHostileSettings::ownLayoutStateIsRestored()
{
    {
        // The block ends the first window before the second is built, so that its layout is in the
        // store by then. init() has emptied the store, so the left position can come from nowhere
        // else.
        MainWindow window;
        // Adding a tool bar the window already has moves it to the given area.
        window.addToolBar(Qt::LeftToolBarArea, window.findChild<QToolBar*>());
    }
    MainWindow window;
    QCOMPARE(window.toolBarArea(window.findChild<QToolBar*>()), Qt::LeftToolBarArea);
}

// The moc file has to be included below because the class with Q_OBJECT is declared in this source
// file and not in a header.
ARITHMO_TEST_MAIN(TestHostileSettings)
#include "tst_hostilesettings.moc"
