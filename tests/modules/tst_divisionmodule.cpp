/*
 * Drives a division module from outside, through setConfig(), its form, the settings store and a
 * whole main window, and checks the texts it gives back. Expected texts go from C notation through
 * typed(), written() or shown() into the system locale, and decimal results are worked out again
 * in 128-bit integers. Modules share the settings store and the rounding mode, so init() resets
 * both before each test. A test that expects a dialog arms its answer before the call that opens
 * it, since that call does not return until the dialog is dealt with. The cost of divisor searches
 * is judged by counted work, not by the clock.
 */
#include "arithmotest.h"
#include "divisionmodule.h"
#include "divisorsearch.h"
#include "exactdecimal.h"
#include "localetext.h"
#include "mainwindow.h"
#include "processrandom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>

using namespace LocaleText;

namespace
{

using Values = std::vector<qint64>;

// Object names in the order of setConfig()'s bounds: first minimum, first maximum, second minimum,
// second maximum. The tests pair this array by index with lists of four texts or numbers, so the
// order must stay.
const char* const rangeFields[] = {"minNumberLineEdit", "maxNumberLineEdit", "secondMinLineEdit",
                                   "secondMaxLineEdit"};

// Looks a widget up by object name below the module's config frame. findChild() gives null for an
// unknown name or another widget type, and the callers use the result unchecked, so a widget
// renamed in the form has to be renamed here too.
template <class Widget> Widget* child(DivisionModule& module, const char* name)
{
    return module.getConfigFrame()->findChild<Widget*>(QLatin1String(name));
}

QLineEdit* field(DivisionModule& module, const char* name)
{
    return child<QLineEdit>(module, name);
}

// Reads the four range fields in the order of rangeFields, so that one QCOMPARE against a list
// checks the whole form.
QStringList fieldTexts(DivisionModule& module)
{
    QStringList texts;
    for (const char* name : rangeFields)
        texts << field(module, name)->text();
    return texts;
}

// Tests use an empty list as proof that a refused or merely edited form has written nothing.
QStringList moduleKeys()
{
    return LocaleText::settingKeys(QStringLiteral("divisionmodule"));
}

// Opens a fresh QSettings for each read, so it sees what the module wrote just before. A key that
// is absent gives an empty string.
QString stored(const QString& key)
{
    return QSettings().value(QStringLiteral("divisionmodule/") + key).toString();
}

// A whole number as the integers-only questions show it: grouped, in the locale's notation, with
// the digits 0 to 9 the program writes in every locale.
QString grouped(qint64 value)
{
    QString text = QLocale::system().toString(value);
    for (QChar& c : text) {
        // Some locales write their own digits. An Arabic-Indic five has the digit value 5 and
        // becomes '0' + 5, a plain '5'; separators and signs are no digits and stay as the locale
        // has them.
        if (c.isDigit())
            c = QChar(u'0' + c.digitValue());
    }
    return text;
}

// One question with whole numbers, read back from the text the module shows. The tests expect
// second * result to equal first, which holds only if the division leaves no remainder.
struct Quotient {
    qint64 first;
    qint64 second;
    qint64 result;
};

// Reads "first / second = result" of an integers-only solution.
Quotient parseIntegerSolution(const QString& solution)
{
    // The spaces around '=' and '/' are part of the separators. Anything but two sides and two
    // operands ends the run at once, so the indexing at the end stays within the lists.
    const QStringList sides = solution.split(QStringLiteral(" = "));
    const QStringList operands = sides.value(0).split(QStringLiteral(" / "));
    if (sides.size() != 2 || operands.size() != 2)
        qFatal("unexpected solution text");
    // Reads the locale's group separators and minus sign, and takes the units alone. That suits
    // whole numbers; a text with places would come out scaled, "1.5" as 15.
    const auto read = [](const QString& text) {
        return qint64(ExactDecimal::read(text, true).units);
    };
    return {read(operands[0]), read(operands[1]), read(sides[1])};
}

// Searches that try every candidate one by one, however many there are.
DivisorSearch::Tuning trialAlways()
{
    // A 64-bit count of candidates cannot exceed this limit, whatever the ranges.
    DivisorSearch::Tuning tuning;
    tuning.trialLimit = std::numeric_limits<quint64>::max();
    return tuning;
}

// The main window with a division module whose searches count what they do; the window asks
// the module's first question as it comes in.
struct CountingWindow {
    CountingWindow()
    {
        // The tuning carries the address of the member below, so the counter must exist before the
        // module is built and stay in place as long as the module searches.
        DivisorSearch::Tuning tuning;
        tuning.effort = &effort;
        module = new DivisionModule(&window, tuning);
        window.moduleChange(module);
    }

    // Declared before the window, so it is destroyed after it: the window takes the module down
    // with it, and the module still points at this counter.
    DivisorSearch::Effort effort;
    MainWindow window;
    DivisionModule* module = nullptr; // owned by the window
};

// Shorthand for the integers-only mode: largest number first off, integers only on, no decimal
// places, truncation. The bounds go in the order of rangeFields.
void setIntegerRanges(DivisionModule& module, qint64 firstMin, qint64 firstMax, qint64 lastMin,
                      qint64 lastMax)
{
    module.setConfig(firstMin, firstMax, lastMin, lastMax, false, true, 0, false);
}

} // namespace

// Lets a data column carry a Values and QFETCH take it out again. It has to stand at global scope
// and before the first addColumn<Values>().
Q_DECLARE_METATYPE(Values)

class TestDivisionModule : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each of its data rows. Both things reset
    // here outlive a module: what one row stored would become the next row's starting ranges, and
    // a rounding mode left at Round would change truncated answers.
    void init()
    {
        ArithmoTest::clearSettings();
        BigFixedPoint::setRoundingMode(BigFixedPoint::Truncate);
    }

    // A slot ending in _data is not run as a test of its own; Qt Test calls it to fill the rows
    // for the slot of the same name without the ending.
    void decimalQuestions_data();
    void decimalQuestions();
    void largestNumberFirst();
    void zeroNeverDivides();
    void decimalQuestionsOverRanges_data();
    void decimalQuestionsOverRanges();
    void integerQuestions_data();
    void integerQuestions();
    void integerAnswersAreExact_data();
    void integerAnswersAreExact();
    void divisorPickIsUniform_data();
    void divisorPickIsUniform();
    void rareFirstNumbersStillGiveQuestions_data();
    void rareFirstNumbersStillGiveQuestions();
    void noQuestionStallsTheWindow_data();
    void noQuestionStallsTheWindow();
    void cancelEndsALongSearch();
    void noIndexBelowZero();
    void windowsPaintBeforeTheDialogShows();
    void fixedSeedsRepeatARun();
    void rememberedRangesAskAsAFreshModule();
    void formRefusesBadRanges_data();
    void formRefusesBadRanges();
    void formRefusesPlacesAbove100();
    void formAdoptsIntegersOnly();
    void tickingIntegersOnlyConvertsTheRanges();
    void settingsKeepTheirModesFormat();
    void switchingModesStoresWhatWasAdopted();
    void decimalBoundsReadBackInTheStoredForm();
    void wholeBoundsFollowTheAdoptedRounding();
    void integerRangesArePlainDigitsInAnyLocale();
    void unusableStoreFallsBackToDefaults_data();
    void unusableStoreFallsBackToDefaults();
};

void TestDivisionModule::decimalQuestions_data()
{
    // The numbers are in C notation. The shown columns hold them as the question pads them to the
    // asked places; the solution is checked against the unpadded ones.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("shownFirst");
    QTest::addColumn<QString>("shownSecond");
    QTest::addColumn<QString>("answer");

    QTest::newRow("7 / 2, truncated") << "7"
                                      << "2" << 0 << false << "7"
                                      << "2"
                                      << "3";
    // 3.5 lies halfway and goes up to 4. The next row has the same half below zero, where rounding
    // away from 0 gives -4 and not -3.
    QTest::newRow("7 / 2, rounded") << "7"
                                    << "2" << 0 << true << "7"
                                    << "2"
                                    << "4";
    QTest::newRow("-7 / 2, rounded away from 0") << "-7"
                                                 << "2" << 0 << true << "-7"
                                                 << "2"
                                                 << "-4";
    // 1.75 / 3 is 0.58333..., so truncating here and rounding in the next row both give 0.58. The
    // second number shows as 3.00 in the question.
    QTest::newRow("1.75 / 3, 2 places, truncated") << "1.75"
                                                   << "3" << 2 << false << "1.75"
                                                   << "3.00"
                                                   << "0.58";
    QTest::newRow("1.75 / 3, 2 places, rounded") << "1.75"
                                                 << "3" << 2 << true << "1.75"
                                                 << "3.00"
                                                 << "0.58";
    // A divisor below 1 makes the answer larger than the first number, and both numbers need group
    // separators.
    QTest::newRow("1,000 / 0.5") << "1,000"
                                 << "0.5" << 1 << false << "1,000.0"
                                 << "0.5"
                                 << "2,000.0";
}

void TestDivisionModule::decimalQuestions()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, places);
    QFETCH(bool, round);
    QFETCH(QString, shownFirst);
    QFETCH(QString, shownSecond);
    QFETCH(QString, answer);

    DivisionModule module(nullptr);
    // Minimum and maximum are the same number, which leaves the draw no choice and makes the
    // question predictable.
    module.setConfig(number(first), number(first), number(second), number(second), false, false,
                     places, round);
    QCOMPARE(module.newQuestion(), shown(shownFirst) + QStringLiteral("\n/ ") + shown(shownSecond));
    QVERIFY(module.checkAnswer(typed(answer)));
    // The solution shows each number with its own places.
    QCOMPARE(module.getSolution(),
             QStringLiteral("%1 / %2 = %3").arg(shown(first), shown(second), shown(answer)));
}

void TestDivisionModule::largestNumberFirst()
{
    // Fixed ranges of 3 and 8 give the pair in the wrong order, so the option has to turn it
    // round. 8 / 3 is 2.67, truncated to 2.
    DivisionModule module(nullptr);
    module.setConfig(number("3"), number("3"), number("8"), number("8"), true, false, 0, false);
    QCOMPARE(module.newQuestion(), QStringLiteral("8\n/ 3"));
    QCOMPARE(module.getSolution(), QStringLiteral("8 / 3 = 2"));

    // Turning the numbers round would divide by 0.
    module.setConfig(number("0"), number("0"), number("8"), number("8"), true, false, 0, false);
    // The smaller number stays in front here, the one exception to the option: 8 / 0 has no
    // answer, 0 / 8 has.
    QCOMPARE(module.newQuestion(), QStringLiteral("0\n/ 8"));

    // With the option off the same pair keeps the order of its ranges, although 3 is the smaller.
    module.setConfig(number("3"), number("3"), number("8"), number("8"), false, false, 0, false);
    QCOMPARE(module.newQuestion(), QStringLiteral("3\n/ 8"));
}

// At 0 places the range -1 to 1 holds just -1, 0 and 1. The set must end up with both outer values
// and nothing else, so a 0 that divides and a sign that never comes up both fail.
void TestDivisionModule::zeroNeverDivides()
{
    DivisionModule module(nullptr);
    module.setConfig(number("5"), number("5"), number("-1"), number("1"), false, false, 0, false);
    std::set<QString> divisors;
    for (int i = 0; i < 200; ++i) {
        module.newQuestion();
        const QString solution = module.getSolution();
        // Cuts the divisor out of the solution text: from "5 / -1 = -5" the first section leaves
        // "-1 = -5", the second "-1". The text stays in the locale's notation, hence shown() in
        // the comparison.
        divisors.insert(solution.section(QStringLiteral(" / "), 1).section(QLatin1Char(' '), 0, 0));
    }
    QCOMPARE(divisors, (std::set<QString>{shown("-1"), shown("1")}));
}

void TestDivisionModule::decimalQuestionsOverRanges_data()
{
    QTest::addColumn<QStringList>("first"); // bounds, C notation
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("round");
    QTest::addColumn<bool>("largestFirst");

    // The second range lies wholly below 0 and the first on both sides of it, so putting the
    // larger number first often puts a negative number from the first range behind.
    QTest::newRow("negative numbers, largest first, truncated")
        << QStringList{"-50.5", "20.25"} << QStringList{"-9.9", "-0.1"} << 3 << false << true;
    QTest::newRow("either sign, rounded")
        << QStringList{"-99.99", "99.99"} << QStringList{"-7.5", "7.5"} << 2 << true << false;
    // With divisors of 2 and -2 and no places, odd first numbers give exact halves: 5 / 2 must
    // become 3 and -5 / 2 must become -3.
    QTest::newRow("halves rounded to whole numbers, largest first")
        << QStringList{"-1,000", "1,000"} << QStringList{"-2", "2"} << 0 << true << true;
    // The upper bound has five places and the questions four, so the bound itself is finer than
    // the asked places.
    QTest::newRow("finer first range, truncated, largest first")
        << QStringList{"0", "1.00001"} << QStringList{"0.3", "0.7"} << 4 << false << true;
}

void TestDivisionModule::decimalQuestionsOverRanges()
{
    using namespace ExactDecimal;
    // The data hold the bounds in C notation. They are read twice below: by number() for the
    // module and by ExactDecimal::read() for the checks, so the expected values do not lean on the
    // number type under test.
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(int, places);
    QFETCH(bool, round);
    QFETCH(bool, largestFirst);

    DivisionModule module(nullptr);
    module.setConfig(number(first[0]), number(first[1]), number(second[0]), number(second[1]),
                     largestFirst, false, places, round);
    const Number ranges[2][2] = {{read(first[0]), read(first[1])},
                                 {read(second[0]), read(second[1])}};
    // Each extreme starts at the opposite end of its range, so draws inside the range can only
    // move it outwards. If it hardly moves, the spread check at the end fails.
    Number lowest[2] = {ranges[0][1], ranges[1][1]};
    Number highest[2] = {ranges[0][0], ranges[1][0]};

    for (int draw = 0; draw < 400; ++draw) {
        // Questions with decimals have a space after the slash; those of the integers-only mode
        // have none.
        const QStringList question = module.newQuestion().split(QStringLiteral("\n/ "));
        QCOMPARE(question.size(), 2);
        const Number a = read(question[0], true);
        const Number b = read(question[1], true);
        const QByteArray pair = (text(a) + QStringLiteral(" / ") + text(b)).toLatin1();

        // Which range each number came from: turned round only to put the larger first, and
        // never so that 0 would divide.
        const bool inOrder = within(a, ranges[0][0], ranges[0][1]) &&
                             within(b, ranges[1][0], ranges[1][1]) &&
                             (!largestFirst || compare(a, b) >= 0 || a.units == 0);
        // Turned round, the first number comes from the second range and the other way about. The
        // comparison is strict, since equal numbers give no reason to turn, and 0 must not end up
        // as the divisor.
        const bool turned = largestFirst && within(a, ranges[1][0], ranges[1][1]) &&
                            within(b, ranges[0][0], ranges[0][1]) && compare(a, b) > 0 &&
                            b.units != 0;
        QVERIFY2(inOrder || turned, pair.constData());
        QVERIFY2(b.units != 0, pair.constData());
        // Puts the numbers back in the order of their ranges. A pair can fit both readings: with
        // -1,000 to 1,000 and -2 to 2, the question 2 / 1 does. It then counts as in order, and
        // both numbers lie in the range they are counted for.
        const Number drawn[2] = {inOrder ? a : b, inOrder ? b : a};
        for (int range : {0, 1}) {
            if (compare(drawn[range], lowest[range]) < 0)
                lowest[range] = drawn[range];
            if (compare(drawn[range], highest[range]) > 0)
                highest[range] = drawn[range];
        }

        // a / b exactly, brought to the places: |a| 10^(places + b's places) / (|b| 10^(a's)).
        const Int numerator = (a.units < 0 ? -a.units : a.units) * power(10, places + b.places);
        // For 1.75 / 3.00 at 2 places the units are 175 and 300 with 2 places each. The numerator
        // is 175 * 10^4 = 1,750,000 and this is 300 * 10^2 = 30,000; their quotient 58.33
        // truncates to 58, which is 0.58.
        const Int denominator = (b.units < 0 ? -b.units : b.units) * power(10, a.places);
        // quotient() takes magnitudes and sends halves up, and the sign follows afterwards, so
        // halves go away from 0. For -5 / 2 it gives (2 * 5 / 2 + 1) / 2 = 3, then -3.
        Number expected{quotient(numerator, denominator, round), places};
        if ((a.units < 0) != (b.units < 0))
            expected.units = -expected.units;
        // Takes the answer from the solution text, as the user sees it, in the locale's notation.
        const Number answer = read(module.getSolution().section(QStringLiteral(" = "), 1), true);
        // The places must match as well as the units: "2" for an expected "2.00" would fail,
        // though the values are equal.
        QVERIFY2(answer.places == places && answer.units == expected.units,
                 (pair + " = " + text(answer).toLatin1() + ", not " + text(expected).toLatin1())
                     .constData());
        QVERIFY2(module.checkAnswer(typed(text(expected))), pair.constData());
    }

    // The draws spread over each range, not over one corner of it.
    for (int range : {0, 1}) {
        // Ten places are more than the bounds or the draws have, as at() needs, which can only
        // scale up. The extremes must reach the outer quarters: with -2 to 2 at 0 places, below -1
        // and above 1, so both -2 and 2 must have come up.
        const Int low = at(ranges[range][0], 10);
        const Int high = at(ranges[range][1], 10);
        QVERIFY(at(lowest[range], 10) < low + (high - low) / 4);
        QVERIFY(at(highest[range], 10) > high - (high - low) / 4);
    }
}

void TestDivisionModule::integerQuestions_data()
{
    QTest::addColumn<qint64>("firstMin");
    QTest::addColumn<qint64>("firstMax");
    QTest::addColumn<qint64>("lastMin");
    QTest::addColumn<qint64>("lastMax");
    // An empty list skips the comparison of the divisors, which makes sense only where the first
    // number is fixed.
    QTest::addColumn<Values>("divisors"); // every one offered, for a single first number

    QTest::newRow("12 by 2..6") << 12LL << 12LL << 2LL << 6LL << Values{2, 6, 3, 4};
    // -1 is expected although it lies above the second range, while -60, its partner, is not.
    QTest::newRow("60 by -10..-2")
        << 60LL << 60LL << -10LL << -2LL << Values{-10, -6, -5, -4, -3, -2, -1};
    // The second range holds 1 alone, yet 7 is offered too: it is the partner of 1 in 7 = 1 * 7.
    QTest::newRow("7 by 1..1") << 7LL << 7LL << 1LL << 1LL << Values{1, 7};
    QTest::newRow("defaults") << 2LL << 100LL << 2LL << 100LL << Values{};
    // Both ranges contain 0. It may come up as the number divided, never as the divisor.
    QTest::newRow("around zero") << -20LL << 20LL << -3LL << 3LL << Values{};
}

void TestDivisionModule::integerQuestions()
{
    QFETCH(qint64, firstMin);
    QFETCH(qint64, firstMax);
    QFETCH(qint64, lastMin);
    QFETCH(qint64, lastMax);
    QFETCH(Values, divisors);

    DivisionModule module(nullptr);
    setIntegerRanges(module, firstMin, firstMax, lastMin, lastMax);
    // Collects the divisors asked. With at most seven to choose from, 400 even draws miss a given
    // one with a chance of (6/7)^400, about 10^-27.
    std::set<qint64> seen;
    for (int i = 0; i < 400; ++i) {
        const QString question = module.newQuestion();
        const Quotient q = parseIntegerSolution(module.getSolution());
        QCOMPARE(question, grouped(q.first) + QStringLiteral("\n/") + grouped(q.second));
        QCOMPARE(module.getSolution(),
                 QStringLiteral("%1 / %2 = %3")
                     .arg(grouped(q.first), grouped(q.second), grouped(q.result)));
        QVERIFY(q.first >= firstMin && q.first <= firstMax);
        QVERIFY(q.second != 0);
        // The integer product gives back the first number only if nothing was left over. It also
        // ties the answer in the solution to the two numbers shown in the question.
        QCOMPARE(q.second * q.result, q.first);
        QVERIFY(module.checkAnswer(QString::number(q.result)));
        // The neighbouring whole number must be refused, or a check that accepts anything would
        // pass.
        QVERIFY(!module.checkAnswer(QString::number(q.result + 1)));
        seen.insert(q.second);
    }
    // Compared as sets, so the order of the list and repeats among the draws do not matter. A
    // divisor never asked fails as much as one that should not be offered.
    if (!divisors.empty())
        QCOMPARE(seen, std::set<qint64>(divisors.begin(), divisors.end()));
}

void TestDivisionModule::integerAnswersAreExact_data()
{
    QTest::addColumn<qint64>("first");   // divided by -1
    QTest::addColumn<QString>("answer"); // C notation, typed in the locale's
    QTest::addColumn<bool>("correct");

    // The divisor is -1, so the right answer is the first number with its sign changed. The first
    // three rows write it in different ways that must count as the same number.
    QTest::newRow("plain") << 1234LL << "-1234" << true;
    QTest::newRow("grouped") << 1234LL << "-1,234" << true;
    QTest::newRow("fraction of zeros") << 1234LL << "-1234.0" << true;
    // Truncating would make it -1234.
    QTest::newRow("fraction is not dropped") << 1234LL << "-1234.5" << false;
    // The right answer is 0 here. Reading a text that is no number as 0 would therefore mark it
    // correct.
    QTest::newRow("unreadable is no 0") << 0LL << "abc" << false;
    // The number is 2^64, whose low 64 bits are all 0: cut to 64 bits it would match the right
    // answer 0.
    QTest::newRow("beyond 64 bits is no 0") << 0LL << "18446744073709551616" << false;
}

void TestDivisionModule::integerAnswersAreExact()
{
    QFETCH(qint64, first);
    QFETCH(QString, answer);
    QFETCH(bool, correct);

    DivisionModule module(nullptr);
    setIntegerRanges(module, first, first, -1, -1);
    module.newQuestion();
    // Makes sure that -1 is the divisor and not its partner. 1234 / -1234 would have the answer
    // -1, and the expected results would not fit.
    QCOMPARE(parseIntegerSolution(module.getSolution()).second, -1);
    QCOMPARE(module.checkAnswer(typed(answer)), correct);
}

void TestDivisionModule::divisorPickIsUniform_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("lastMin");
    QTest::addColumn<qint64>("lastMax");
    QTest::addColumn<Values>("buckets"); // upper ends of ranges holding equally many candidates
    QTest::addColumn<double>("limit");   // chi-square that equal chances exceed once in 1000

    // Each of the four divisors gets a bucket of its own, 750 draws expected in each. Four buckets
    // leave three degrees of freedom, which go with the limit of 16.27.
    QTest::newRow("short list") << 12LL << 2LL << 6LL << Values{2, 3, 4, 6} << 16.27;
    // 0 offers every nonzero number of the range: 3 * 2^61 of them. A draw below 2^31 would land
    // in the first third only; one of 64 bits taken modulo the length, in the first two thirds
    // three times in eight each.
    const qint64 third = 1LL << 61;
    // Three stretches of 2^61 numbers each, the lowest from -3 * 2^61 to -2 * 2^61 - 1. Three
    // buckets leave two degrees of freedom, hence the lower limit. The whole range still fits 64
    // bits, since 3 * 2^61 is less than 2^63.
    QTest::newRow("long list") << 0LL << -3 * third << -1LL
                               << Values{-2 * third - 1, -third - 1, -1} << 13.82;
}

void TestDivisionModule::divisorPickIsUniform()
{
    QFETCH(qint64, first);
    QFETCH(qint64, lastMin);
    QFETCH(qint64, lastMax);
    QFETCH(Values, buckets);
    QFETCH(double, limit);

    // With a fixed seed the draws are the same in each run. Otherwise even a perfectly uniform
    // pick would exceed the limit once in a thousand runs.
    ProcessRandom::seed(20261216);
    DivisionModule module(nullptr);
    setIntegerRanges(module, first, first, lastMin, lastMax);
    const int draws = 3000;
    std::vector<int> counts(buckets.size());
    for (int i = 0; i < draws; ++i) {
        module.newQuestion();
        const qint64 second = parseIntegerSolution(module.getSolution()).second;
        // Finds the first bucket whose upper end is not below the number, so an end belongs to its
        // own bucket. In the short list 4 lands in the third.
        const auto bucket = std::lower_bound(buckets.begin(), buckets.end(), second);
        // A number above the last end gives end(), which would index past the counts, so this must
        // come before the count.
        QVERIFY(second >= lastMin && bucket != buckets.end());
        ++counts[std::size_t(bucket - buckets.begin())];
    }
    const double expected = double(draws) / double(buckets.size());
    // Adds up squared deviations over the expected count. In the short list, counts of 800, 700,
    // 750 and 750 would give (2500 + 2500) / 750 = 6.67, well below 16.27.
    double chiSquare = 0;
    for (const int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < limit, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));
}

void TestDivisionModule::rareFirstNumbersStillGiveQuestions_data()
{
    QTest::addColumn<qint64>("firstMin");
    QTest::addColumn<qint64>("firstMax");
    QTest::addColumn<qint64>("lastMin");
    QTest::addColumn<qint64>("lastMax");
    QTest::addColumn<Values>("firstNumbers"); // all that qualify

    // Redrawing would need about 10^17 and 10^16 draws per question.
    QTest::newRow("divisor at the top root")
        << 1LL << 1000000000000000000LL << 1000000000LL
        << 1000000000LL
        // Near 10^18 the root in double precision rounds up: 999999998 * 10^9 has candidates
        // up to 10^9, and 10^18 - 1 the candidate one past it.
        << Values{999999998000000000LL, 999999999000000000LL, 999999999999999999LL,
                  1000000000000000000LL};
    // Both ends of the second range are negative and nearly as large as the first numbers can be.
    // Five of the 10^18 first numbers qualify.
    QTest::newRow("divisors the size of the numbers")
        << 1LL << 1000000000000000000LL << -1000000000000000000LL << -999999999999999997LL
        << Values{999999999999999996LL, 999999999999999997LL, 999999999999999998LL,
                  999999999999999999LL, 1000000000000000000LL};
}

void TestDivisionModule::rareFirstNumbersStillGiveQuestions()
{
    QFETCH(qint64, firstMin);
    QFETCH(qint64, firstMax);
    QFETCH(qint64, lastMin);
    QFETCH(qint64, lastMax);
    QFETCH(Values, firstNumbers);

    // The check the ranges have to pass must find these few numbers as well, without a question
    // being drawn first.
    QVERIFY(DivisionModule::hasDivisors(firstMin, firstMax, lastMin, lastMax));
    DivisionModule module(nullptr);
    setIntegerRanges(module, firstMin, firstMax, lastMin, lastMax);
    std::set<qint64> seen;
    for (int i = 0; i < 60; ++i) {
        module.newQuestion();
        const Quotient q = parseIntegerSolution(module.getSolution());
        QCOMPARE(q.second * q.result, q.first);
        seen.insert(q.first);
    }
    // Asks for the exact set: each qualifying number must come up within the 60 draws, and no
    // other. Finding one such number and always asking that would fail.
    QCOMPARE(seen, std::set<qint64>(firstNumbers.begin(), firstNumbers.end()));
}

void TestDivisionModule::noQuestionStallsTheWindow_data()
{
    QTest::addColumn<qint64>("firstMin");
    QTest::addColumn<qint64>("firstMax");
    QTest::addColumn<qint64>("lastMin");
    QTest::addColumn<qint64>("lastMax");

    // Qualifying numbers are a few dozen in the first range; checking one factors it.
    const qint64 nine = 9000000000000000000LL;
    // The ends of the 64-bit range are where a step past a bound or a change of sign overflows:
    // the lowest number has no positive counterpart in 64 bits.
    const qint64 top = std::numeric_limits<qint64>::max();
    const qint64 bottom = std::numeric_limits<qint64>::min();
    QTest::newRow("near 9e18, 60000 wide") << nine << nine + 60000 << 2998000000LL << 3000000000LL;
    QTest::newRow("near 9e18, 30000 wide") << nine << nine + 30000 << 2998000000LL << 3000000000LL;
    QTest::newRow("near 9e18, 90000 wide") << nine << nine + 90000 << 2998000000LL << 3000000000LL;
    // 3037000499 is the largest whole number whose square still fits a signed 64-bit integer, so
    // the second range ends at the root of the largest first number.
    QTest::newRow("top end") << top - 60000 << top << 3035000000LL << 3037000499LL;
    QTest::newRow("second range to the top") << nine << nine + 60000 << 2998000000LL << top;
    // The width of this first range, 2^64 - 1, does not fit a signed 64-bit integer.
    QTest::newRow("whole range") << bottom << top << 2998000000LL << 3000000000LL;
    // The second range is the lowest 60001 numbers, and the first range includes 0, which any
    // nonzero number divides.
    QTest::newRow("bottom end up to 0") << bottom << 0LL << bottom << bottom + 60000;
}

void TestDivisionModule::noQuestionStallsTheWindow()
{
    QFETCH(qint64, firstMin);
    QFETCH(qint64, firstMax);
    QFETCH(qint64, lastMin);
    QFETCH(qint64, lastMax);

    // What every question may take: the searches' work, priced by the cost model, so that the
    // test does not depend on the machine's load.
    const double budget = 0.2e9;
    // Writes the ranges under the keys a module reads when it is built, so they are in force for
    // the very first question. In this function the name hides the helper stored() above.
    const auto stored = [&] {
        QSettings settings;
        settings.setValue(QStringLiteral("divisionmodule/integersonly"), true);
        settings.setValue(QStringLiteral("divisionmodule/firstmin"), QString::number(firstMin));
        settings.setValue(QStringLiteral("divisionmodule/firstmax"), QString::number(firstMax));
        settings.setValue(QStringLiteral("divisionmodule/lastmin"), QString::number(lastMin));
        settings.setValue(QStringLiteral("divisionmodule/lastmax"), QString::number(lastMax));
    };
    // A failing QVERIFY returns from this lambda only, not from the test. That is why the callers
    // ask currentTestFailed() before they go on.
    const auto check = [&](const DivisorSearch::Effort& effort, DivisionModule* module) {
        QVERIFY2(effort.nanoseconds < budget,
                 qPrintable(QStringLiteral("%1 ms, %2 numbers factored")
                                .arg(effort.nanoseconds / 1e6)
                                .arg(effort.factorings)));
        const Quotient q = parseIntegerSolution(module->getSolution());
        QVERIFY(q.first >= firstMin && q.first <= firstMax);
        // The second number is the divisor from the second range or its partner.
        const auto inRange = [&](qint64 v) { return v >= lastMin && v <= lastMax; };
        // result is the partner of second, so one of the two has to lie in the range; second alone
        // need not.
        QVERIFY(inRange(q.second) || inRange(q.result));
        QCOMPARE(q.second * q.result, q.first);
    };

    // On a busy machine a search may outlast the time after which the progress dialog shows;
    // the work counted is what matters here, so the dialog is left to close by itself.
    std::function<void(QWidget*)> leaveProgressAlone;
    // The handler arms itself again each time it is called, since an armed answer serves one
    // dialog and several may appear. It is a std::function declared beforehand because a lambda
    // cannot name itself in its own initialiser.
    leaveProgressAlone = [&leaveProgressAlone](QWidget* modal) {
        QVERIFY(qobject_cast<QProgressDialog*>(modal));
        ArithmoTest::answerNextModal(leaveProgressAlone);
    };
    ArithmoTest::answerNextModal(leaveProgressAlone);
    // Runs on each way out, early returns included. It is declared after the handler and so runs
    // before the handler is destroyed, which leaves no armed answer referring to a dead local.
    const auto stopLeaving = qScopeGuard([] { ArithmoTest::clearModalAnswers(); });

    // Fresh starts, each with its own seeds: the window asks the first question as the module
    // comes in, then one after each answer.
    for (int start = 0; start < 4; ++start) {
        // The store has to hold the ranges before the window exists, because building the module
        // is what reads them.
        ArithmoTest::clearSettings();
        stored();
        CountingWindow counting;
        check(counting.effort, counting.module);
        if (QTest::currentTestFailed())
            return;
        auto* answerField = counting.window.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        for (int later = 0; later < 2; ++later) {
            // Sets the counter back in place, so that each question is priced alone. The object
            // itself must remain, since the module holds its address.
            counting.effort = {};
            answerField->setText(QStringLiteral("0"));
            counting.window.on_lineEdit_returnPressed();
            check(counting.effort, counting.module);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The question after the form adopts the ranges.
    ArithmoTest::clearSettings();
    // The store is empty now, so this module starts with its default ranges and gets the others
    // through the form.
    CountingWindow counting;
    DivisorSearch::Effort& effort = counting.effort;
    DivisionModule* module = counting.module;
    auto* tabs = counting.window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    tabs->setCurrentIndex(1);
    // The box comes before the fields: ticking it converts the texts already there and changes
    // what the fields accept.
    child<QCheckBox>(*module, "integerResultCheckBox")->setChecked(true);
    const qint64 bounds[] = {firstMin, firstMax, lastMin, lastMax};
    for (int i = 0; i < 4; ++i)
        field(*module, rangeFields[i])->setText(QString::number(bounds[i]));
    // Drops the work of the default ranges' first question. What counts from here is the form's
    // own check together with the question that follows.
    effort = {};
    tabs->setCurrentIndex(0);
    // Still being on tab 0 shows that the change of tab was not undone.
    QCOMPARE(tabs->currentIndex(), 0);
    check(effort, module);
}

void TestDivisionModule::cancelEndsALongSearch()
{
    // Trial division over 2^62 candidates: only Cancel ends it.
    const qint64 n = 4611686014132420609LL; // (2^31 - 1)^2
    // Stands in for the user: checks that the modal widget is the progress dialog with its text,
    // then cancels it.
    const auto cancel = [](QWidget* modal) {
        auto* dialog = qobject_cast<QProgressDialog*>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->labelText(), QStringLiteral("Finding divisors, please wait..."));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        dialog->cancel();
    };

    DivisionModule module(nullptr, trialAlways());
    // Armed before the search starts, because findDivisors() returns only once the search has
    // ended.
    ArithmoTest::answerNextModal(cancel);
    // The first candidate, -n, is found at once; the next, -(2^31 - 1), never.
    QCOMPARE(module.findDivisors(n, -n, 3037000499LL)->toVector(), Values{-n});
    // Nothing left pending proves that the dialog did appear and was cancelled; a search that
    // ended by itself would leave the answer unused.
    QCOMPARE(ArithmoTest::pendingModalAnswers(), 0);

    // A question goes on with what the cancelled search found.
    ArithmoTest::answerNextModal(cancel);
    // The answer is armed before the ranges are set, so it is ready whichever of the next calls
    // starts the search.
    setIntegerRanges(module, n, n, -n, 3037000499LL);
    QCOMPARE(module.newQuestion(), grouped(n) + QStringLiteral("\n/") + grouped(-n));
    // -n was the one divisor found, and n / -n is -1.
    QVERIFY(module.checkAnswer(QStringLiteral("-1")));
    QCOMPARE(ArithmoTest::pendingModalAnswers(), 0);
}

void TestDivisionModule::noIndexBelowZero()
{
    // Run again as a child, which asks for an index into an empty list: it must stop with a
    // message, not divide by zero or hand back an index, whatever the build.
    if (qEnvironmentVariableIsSet("ARITHMO_INDEX_BELOW_ZERO")) {
        // Runs in the child alone. If below() returns after all, QFAIL lets the child end
        // normally, and the parent's check for a crash fails.
        const quint64 index = ProcessRandom::below(0);
        QFAIL(qPrintable(QStringLiteral("index %1").arg(index)));
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this variable the child would start a child of its own, and so on.
    environment.insert(QStringLiteral("ARITHMO_INDEX_BELOW_ZERO"), QStringLiteral("1"));
    // The abort is expected, so Qt Test need not spend time on a stack dump.
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Fatal messages go to standard error; merged, they are part of what readAll() returns.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("noIndexBelowZero")});
    QVERIFY(child.waitForFinished(60000));
    // A fatal message aborts the process, which counts as a crash. A division by zero could end it
    // the same way, so the text is checked as well.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(child.readAll().contains("no index below 0"));
}

void TestDivisionModule::windowsPaintBeforeTheDialogShows()
{
    // The same endless search: a timer of the window's keeps running before the progress
    // dialog shows itself, and cancels the search through the dialog it finds.
    const qint64 n = 4611686014132420609LL;
    DivisionModule module(nullptr, trialAlways());
    int ticks = 0;
    bool shown = false;
    QTimer timer;
    // The timer can fire during the search only if the search lets the event loop run now and
    // then; findDivisors() keeps this thread until it returns.
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The dialog is found as a child of the config frame, where it exists before it becomes
        // visible. Until then the timer simply fires again.
        auto* dialog = module.getConfigFrame()->findChild<QProgressDialog*>();
        if (dialog) {
            ++ticks;
            // Stopped at the first find, so a second tick cannot cancel again or overwrite what
            // was seen.
            timer.stop();
            // Read before cancel(), which hides the dialog and would make this false in any case.
            shown = dialog->isVisible();
            dialog->cancel();
        }
    });
    timer.start();
    QCOMPARE(module.findDivisors(n, -n, 3037000499LL)->toVector(), Values{-n});
    QCOMPARE(ticks, 1);
    QVERIFY(!shown);
}

void TestDivisionModule::fixedSeedsRepeatARun()
{
    // Every random source a division question draws from: the first-number engine, the divisor
    // pick and the decimal numbers. Seeded alike, they give the same questions.
    const auto run = [] {
        // Seeds the process-wide source. The other two kinds of draw get their seeds through
        // setRandomSources() below.
        ProcessRandom::seed(11);
        BigFixedPoint::RandomSource numbers(11);
        // The run before stored its last ranges. Left there, they would give the second module
        // another starting point than the first had.
        QSettings().clear();
        DivisionModule module(nullptr);
        module.setRandomSources(RandomSources(numbers, 11));
        QStringList questions;
        // Switches between decimals and whole numbers on each pass, so draws of one kind that
        // disturbed the other would show. The first maximum grows with i, so the integer ranges
        // differ from pass to pass.
        for (int i = 0; i < 3; ++i) {
            module.setConfig(number("1"), number("1000000"), number("0.01"), number("100"), false,
                             false, 2, false);
            questions << module.newQuestion();
            setIntegerRanges(module, 2, 1000000000000LL + i, 2, 1000000);
            questions << module.newQuestion() << module.newQuestion();
        }
        return questions;
    };
    const QStringList first = run();
    QCOMPARE(run(), first);
}

void TestDivisionModule::rememberedRangesAskAsAFreshModule()
{
    // Two first numbers of these 252 have a divisor in the second range, so that draws mostly
    // miss, and now and then the module draws among the two instead. Coming back to the
    // ranges, it knows the misses without searching, and must still ask what a module new to
    // them asks.
    BigFixedPoint::RandomSource numbers(5);
    const auto questions = [&](DivisionModule& module) {
        setIntegerRanges(module, 999999999010198537LL, 999999999010198788LL, -992351802LL,
                         -991351802LL);
        // Everything random is set back on each call, after the ranges are set. What a module
        // remembers is then the one thing that can make its questions differ from another's.
        ProcessRandom::seed(5);
        numbers.seed(5);
        module.setRandomSources(RandomSources(numbers, 5));
        module.resetGenFirst();
        QStringList asked;
        for (int i = 0; i < 12; ++i)
            asked << module.newQuestion();
        return asked;
    };
    DivisionModule fresh(nullptr);
    const QStringList expected = questions(fresh);

    DivisionModule returning(nullptr);
    // The first pass lets the module learn which first numbers miss; its questions are not needed.
    // The other ranges that follow, with a question asked in them, make the next call a real
    // return.
    questions(returning);
    setIntegerRanges(returning, 2, 100, 2, 10);
    returning.newQuestion();
    QCOMPARE(questions(returning), expected);
}

void TestDivisionModule::formRefusesBadRanges_data()
{
    QTest::addColumn<bool>("integersOnly");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("message");

    const QString divisors =
        QStringLiteral("Range of first number has no divisors within range of last number.");
    const QString firstInverted =
        QStringLiteral("Maximum of first number is smaller than the minimum.");
    const QString lastInverted =
        QStringLiteral("Maximum of last number is smaller than the minimum.");

    // 1 / 1 would be exact, yet this range is refused with the same message as ranges without
    // divisors.
    QTest::newRow("1 by 1") << true << QStringList{"1", "1", "1", "1"} << divisors;
    // 13 has only 1 and 13 as positive divisors, and neither lies in 2 to 10.
    QTest::newRow("a prime") << true << QStringList{"13", "13", "2", "10"} << divisors;
    // 1,001 squared is 1,002,001, more than the largest first number. Pairs such as 2002 = 1001 *
    // 2 exist, but they do not save the range.
    QTest::newRow("second minimum above the roots")
        << true << QStringList{"2", "1,000,000", "1,001", "5,000"} << divisors;
    QTest::newRow("first inverted") << true << QStringList{"10", "9", "2", "100"} << firstInverted;
    QTest::newRow("last inverted") << true << QStringList{"2", "100", "5", "4"} << lastInverted;
    // With both ranges wrong only the first one's message is expected, so the order of the checks
    // is fixed here.
    QTest::newRow("both inverted") << true << QStringList{"10", "9", "5", "4"} << firstInverted;
    QTest::newRow("decimal, both inverted")
        << false << QStringList{"10", "9.5", "5", "4"} << firstInverted;
    QTest::newRow("decimal, dividing by zero only")
        << false << QStringList{"2", "100", "0", "0.0"}
        << "The range of the last number holds only zero, and no number can be divided by zero.";
    QTest::newRow("lone minus sign")
        << false << QStringList{"2", "100", "-", "100"}
        << "Every range needs a complete number: a minus sign alone is not one.";
}

void TestDivisionModule::formRefusesBadRanges()
{
    QFETCH(bool, integersOnly);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);

    DivisionModule module(nullptr);
    // Ticked before the typing, because the mode decides what the validators let through.
    child<QCheckBox>(module, "integerResultCheckBox")->setChecked(integersOnly);
    for (int i = 0; i < 4; ++i) {
        QLineEdit* edit = field(module, rangeFields[i]);
        edit->clear();
        // Typed, so the validator has its say.
        typeInto(edit, written(fields[i]));
        // Confirms that the validator took the whole text. A key it rejected would leave another
        // range in the field, and the message would be tested for the wrong input.
        QCOMPARE(edit->text(), written(fields[i]));
    }

    ArithmoTest::SeenMessageBox seen;
    ArithmoTest::acceptNextMessageBox(&seen);
    QVERIFY(!module.applyConfig());
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.title, QStringLiteral("Range Validation Error"));
    QCOMPARE(seen.text, message);
    // A refusal must come before the first write, or half of a bad range would be there at the
    // next start.
    QVERIFY(moduleKeys().isEmpty());
}

// The validator lets 999 stand while the user is typing; adopted, it would not be read back.
void TestDivisionModule::formRefusesPlacesAbove100()
{
    DivisionModule module(nullptr);
    QLineEdit* places = field(module, "decimalPlacesLineEdit");
    places->clear();
    typeInto(places, QStringLiteral("999"));
    // Shows that the text got past the validator, so the refusal below comes from applyConfig().
    QCOMPARE(places->text(), QStringLiteral("999"));

    ArithmoTest::SeenMessageBox seen;
    ArithmoTest::acceptNextMessageBox(&seen);
    QVERIFY(!module.applyConfig());
    QCOMPARE(seen.count, 1);
    QCOMPARE(seen.text, QStringLiteral("Decimal places must be a whole number from 0 to 100."));
    QVERIFY(moduleKeys().isEmpty());
}

void TestDivisionModule::formAdoptsIntegersOnly()
{
    DivisionModule module(nullptr);
    child<QCheckBox>(module, "integerResultCheckBox")->setChecked(true);
    const QStringList texts{"60", "60", "-10", "-2"};
    // setText() does not ask the validator, unlike typing; the conversion and the checks in
    // applyConfig() are what is tested here.
    for (int i = 0; i < 4; ++i)
        field(module, rangeFields[i])->setText(texts[i]);
    QVERIFY(module.applyConfig());
    QCOMPARE(stored(QStringLiteral("integersonly")), QStringLiteral("true"));
    QCOMPARE(stored(QStringLiteral("lastmin")), QStringLiteral("-10"));

    std::set<qint64> seen;
    for (int i = 0; i < 200; ++i) {
        module.newQuestion();
        seen.insert(parseIntegerSolution(module.getSolution()).second);
    }
    QCOMPARE(seen, (std::set<qint64>{-10, -6, -5, -4, -3, -2, -1}));

    // Applying again without a change writes nothing.
    const QStringList keys = moduleKeys();
    // Takes one key away behind the module's back. Had the second applyConfig() written the bounds
    // again, the key would be back and the count unchanged.
    QSettings().remove(QStringLiteral("divisionmodule/lastmin"));
    QVERIFY(module.applyConfig());
    QCOMPARE(moduleKeys().size(), keys.size() - 1);
}

void TestDivisionModule::tickingIntegersOnlyConvertsTheRanges()
{
    DivisionModule module(nullptr);
    const QStringList before{written("2.5"), typed("1,000"), written("-7"), QString()};
    for (int i = 0; i < 4; ++i)
        field(module, rangeFields[i])->setText(before[i]);
    auto* box = child<QCheckBox>(module, "integerResultCheckBox");
    // These three settings have no meaning for whole results, so they are expected to be disabled
    // while the box is ticked and enabled afterwards.
    QWidget* decimalOnly[] = {child<QLineEdit>(module, "decimalPlacesLineEdit"),
                              child<QComboBox>(module, "roundingComboBox"),
                              child<QCheckBox>(module, "largestNumberFirstCheckBox")};
    const QValidator* validator = field(module, "minNumberLineEdit")->validator();
    // Twenty digits, more than a signed 64-bit integer holds: the same text must be invalid in one
    // mode and acceptable in the other.
    QString huge = QStringLiteral("99999999999999999999");
    int pos = 0;

    box->setChecked(true);
    QCOMPARE(fieldTexts(module), (QStringList{"1000000000000", "1000", "-7", "0"}));
    for (QWidget* widget : decimalOnly)
        QVERIFY(!widget->isEnabled());
    QCOMPARE(validator->validate(huge, pos), QValidator::Invalid);

    box->setChecked(false);
    QCOMPARE(fieldTexts(module), (QStringList{"1000000000000", "1000", "-7", "0"}));
    for (QWidget* widget : decimalOnly)
        QVERIFY(widget->isEnabled());
    QCOMPARE(validator->validate(huge, pos), QValidator::Acceptable);
    // The mode itself waits for the form to be applied.
    QVERIFY(moduleKeys().isEmpty());
}

void TestDivisionModule::settingsKeepTheirModesFormat()
{
    {
        DivisionModule module(nullptr);
        setIntegerRanges(module, -5, 1000000, 2, 100);
        // Whole bounds are stored as plain digits with an ASCII minus and no grouping, so the text
        // means the same in each locale.
        QCOMPARE(stored(QStringLiteral("firstmin")), QStringLiteral("-5"));
        QCOMPARE(stored(QStringLiteral("firstmax")), QStringLiteral("1000000"));
        // Unchanged bounds are not written.
        QVERIFY(!moduleKeys().contains(QStringLiteral("lastmax")));
    }
    {
        // A new module has only the store to go by, so this checks reading the mode and the bounds
        // back, not what the first one kept in memory.
        DivisionModule module(nullptr);
        QVERIFY(child<QCheckBox>(module, "integerResultCheckBox")->isChecked());
        QCOMPARE(fieldTexts(module), (QStringList{"-5", "1000000", "2", "100"}));
        // Back to decimals with a first minimum of 0: written, although the decimal bound was
        // never set, since the store held -5 for it.
        module.setConfig(number("0"), number("1,000,000"), number("2"), number("100"), false, false,
                         0, false);
        // Comparing the new bound only with the decimal bound the module already had would find no
        // change and leave -5 in the store.
        QCOMPARE(stored(QStringLiteral("firstmin")), QStringLiteral("0"));
    }
    DivisionModule module(nullptr);
    QVERIFY(!child<QCheckBox>(module, "integerResultCheckBox")->isChecked());
    // The decimal mode shows the stored 1000000 with the locale's group separators, where the
    // whole-number mode showed plain digits.
    QCOMPARE(fieldTexts(module), (QStringList{"0", shown("1,000,000"), "2", "100"}));
}

// Arabic and Persian locales write their own digits, which the range fields do not read: a
// module built in integers-only mode must still show ranges its form accepts.
void TestDivisionModule::switchingModesStoresWhatWasAdopted()
{
    // A bound set in one mode and set back in the other: the store holds what was adopted last,
    // each way round.
    {
        DivisionModule module(nullptr);
        setIntegerRanges(module, 22, 100, 2, 100);
        QCOMPARE(stored(QStringLiteral("firstmin")), QStringLiteral("22"));
        // 2 is the default minimum, so the decimal side may see nothing new in it; the store,
        // however, holds 22 by now and must be overwritten.
        module.setConfig(number("2"), number("100"), number("2"), number("100"), false, false, 0,
                         false);
        QCOMPARE(stored(QStringLiteral("firstmin")), QStringLiteral("2"));
        setIntegerRanges(module, 22, 100, 2, 100);
        QCOMPARE(stored(QStringLiteral("firstmin")), QStringLiteral("22"));
    }
    // The last change was to whole numbers with 22, so that is what a module built from the store
    // has to show.
    DivisionModule module(nullptr);
    QCOMPARE(fieldTexts(module), (QStringList{"22", "100", "2", "100"}));
}

void TestDivisionModule::decimalBoundsReadBackInTheStoredForm()
{
    // After whole-number settings the decimal bounds are read back from the store, which holds
    // "2.5" whatever the locale: read in the locale's notation, it would be 25 under de_DE, and
    // a first maximum of 25 set afterwards would look unchanged and never be written.
    DivisionModule module(nullptr);
    module.setConfig(number("2"), number("2.5"), number("2"), number("100"), false, false, 1,
                     false);
    setIntegerRanges(module, 22, 100, 2, 100);
    // The rest of the test depends on 2.5 still being in the store at this point.
    QCOMPARE(stored(QStringLiteral("firstmax")), QStringLiteral("2.5"));
    // 25 is what "2.5" turns into when '.' is taken for a group separator. Any other new maximum
    // would differ from the misread value too and would be written regardless.
    module.setConfig(number("2"), number("25"), number("2"), number("100"), false, false, 1, false);
    QCOMPARE(stored(QStringLiteral("firstmax")), QStringLiteral("25"));
}

void TestDivisionModule::wholeBoundsFollowTheAdoptedRounding()
{
    // A bound with places, typed once integers only is ticked, becomes whole by the rounding the
    // form adopts, not by the mode in force before; a refused form leaves that mode alone.
    DivisionModule module(nullptr);
    // Starting from truncation is what makes the test tell the modes apart: 2.5 would become 2 by
    // it and 3 by rounding.
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Truncate);
    child<QComboBox>(module, "roundingComboBox")->setCurrentIndex(1);
    // Ticked before the bound is typed, so that 2.5 is still in the field when the form is applied
    // and is not converted by the tick.
    child<QCheckBox>(module, "integerResultCheckBox")->setChecked(true);
    field(module, "minNumberLineEdit")->setText(written("2.5"));
    QVERIFY(module.applyConfig());
    QCOMPARE(stored(QStringLiteral("firstmin")), QStringLiteral("3"));
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Round);

    // Chooses truncation again, together with a maximum of 1 below the minimum, so that the form
    // is refused. Setting the index from code works although the box is disabled in this mode.
    child<QComboBox>(module, "roundingComboBox")->setCurrentIndex(0);
    field(module, "maxNumberLineEdit")->setText(QStringLiteral("1"));
    ArithmoTest::SeenMessageBox seen;
    ArithmoTest::acceptNextMessageBox(&seen);
    QVERIFY(!module.applyConfig());
    QCOMPARE(seen.count, 1);
    QCOMPARE(BigFixedPoint::getRoundingMode(), BigFixedPoint::Round);
}

// The range fields read the digits 0 to 9. A module that filled them with a locale's own digits
// would refuse its own form, so the texts are compared and the form is applied unchanged.
void TestDivisionModule::integerRangesArePlainDigitsInAnyLocale()
{
    {
        DivisionModule module(nullptr);
        setIntegerRanges(module, -5, 1000000, 2, 100);
    }
    const QLocale system = QLocale::system();
    // The Arabic default is in force just while the module is built. It goes back before the first
    // check, since a failing check returns at once and would leave the locale set for later tests.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    DivisionModule module(nullptr);
    QLocale::setDefault(system);
    QCOMPARE(fieldTexts(module), (QStringList{"-5", "1000000", "2", "100"}));
    QVERIFY(module.applyConfig());
    QCOMPARE(ArithmoTest::pendingModalAnswers(), 0);
}

void TestDivisionModule::unusableStoreFallsBackToDefaults_data()
{
    QTest::addColumn<QStringList>("store"); // key, value, key, value ...
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("places");

    // One bound is no number and the other does not fit 64 bits; the fields must show the
    // defaults, not a 0 or a clipped value.
    QTest::newRow("unreadable and overflowing")
        << QStringList{"integersonly", "true",     "firstmin",
                       "abc",          "firstmax", "99999999999999999999"}
        << QStringList{"2", "100", "2", "100"} << "0";
    // The second range, 3 to 7, would be usable by itself, yet both ranges go back to their
    // defaults.
    QTest::newRow("inverted") << QStringList{"integersonly", "true", "firstmin", "10",
                                             "firstmax",     "9",    "lastmin",  "3",
                                             "lastmax",      "7"}
                              << QStringList{"2", "100", "2", "100"} << "0";
    // Each range is in order here; only together are they unusable, since 13 has no divisor from 2
    // to 10.
    QTest::newRow("no divisors") << QStringList{"integersonly", "true", "firstmin", "13",
                                                "firstmax",     "13",   "lastmin",  "2",
                                                "lastmax",      "10"}
                                 << QStringList{"2", "100", "2", "100"} << "0";
    // No mode is stored, so this is the decimal form. Only the second range is replaced, and the
    // stored first minimum of 5 stays.
    QTest::newRow("divisor range of zero only")
        << QStringList{"firstmin", "5", "lastmin", "0", "lastmax", "0"}
        << QStringList{"5", "100", "2", "100"} << "0";
    QTest::newRow("negative places")
        << QStringList{"decimalplaces", "-3"} << QStringList{"2", "100", "2", "100"} << "0";
    // 500 is a readable number but above the 100 places the form allows.
    QTest::newRow("too many places")
        << QStringList{"decimalplaces", "500"} << QStringList{"2", "100", "2", "100"} << "0";
}

void TestDivisionModule::unusableStoreFallsBackToDefaults()
{
    QFETCH(QStringList, store);
    QFETCH(QStringList, fields);
    QFETCH(QString, places);

    {
        // The block ends the writer's life before the module is built and reads the same keys.
        QSettings settings;
        for (int i = 0; i + 1 < store.size(); i += 2)
            settings.setValue(QStringLiteral("divisionmodule/") + store[i], store[i + 1]);
    }
    DivisionModule module(nullptr);
    QCOMPARE(fieldTexts(module), fields);
    QCOMPARE(child<QLineEdit>(module, "decimalPlacesLineEdit")->text(), places);
    // Fields that look right are not enough: the module must also be able to ask with the ranges
    // it fell back to.
    for (int i = 0; i < 20; ++i) {
        module.newQuestion();
        QVERIFY(!module.getSolution().isEmpty());
    }
}

// The test class is declared in a source file, not in a header, so moc's code for it has to be
// included here, after the full class definition.
ARITHMO_TEST_MAIN(TestDivisionModule)
#include "tst_divisionmodule.moc"
