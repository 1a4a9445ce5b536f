// The answer path of every module. An input gives one module settings its form admits, draws a
// question, and then has its remaining bytes typed into the main window's answer field, read once
// as UTF-8 and once as UTF-16, and confirmed: the window trims the text, runs its character
// pre-check and, when that passes, asks the module. Nothing may crash, hang or throw; the
// feedback must follow the module's verdict; the result of the solution, typed back in every
// form a user may type it, must be judged right, and wrong with one digit changed.
//
// An input:
//   byte 0      module, value % 6: addition, subtraction, multiplication, division, powers, roots
//   byte 1      system locale (FuzzSupport::locale)
//   byte 2      flags: 1 largest number first, 2 round, 4 integers only
//   byte 3      decimal places of the result (decimalPlaces())
//   bytes 4, 5  the two exponent or root degree bounds (degree())
//   bytes 6-9   seed of the process-wide sequence, which every random source of the modules
//               draws from, so that the input replays exactly
//   four lines  first minimum, first maximum, second minimum, second maximum, in C notation
//               ("-12.5"); powers and roots take the base range from the first two; whole-number
//               division reads up to 19 digits of each, held to 64 bits
//   the rest    the answer

#include "additionmodule.h"
#include "divisionmodule.h"
#include "divisorsearch.h"
#include "fuzzsupport.h"
#include "mainwindow.h"
#include "multiplicationmodule.h"
#include "numbertext.h"
#include "powersmodule.h"
#include "processrandom.h"
#include "questiondisplayform.h"
#include "rootsmodule.h"
#include "subtractionmodule.h"

#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>

namespace
{

enum Kind { Addition, Subtraction, Multiplication, Division, Powers, Roots, KindCount };

// Lays out each question once: the window shows the question again after every answer, and the
// same text lays out the same way. Laying out took a fifth of the run.
class QuestionShownOnce : public QuestionDisplayForm
{
public:
    void setQuestion(QString text) override
    {
        if (shown && text == *shown)
            return;
        shown = text;
        QuestionDisplayForm::setQuestion(std::move(text));
    }

private:
    std::optional<QString> shown;
};

// Stands in the main window for the module under test, so that the window's own answer path runs
// against all six modules without building a module per input. It draws a question only when
// told to: the window's request after each answer shows the same question again, so every
// answer of an input is judged against the question the input drew.
class RelayModule : public PracticeModule
{
public:
    PracticeModule* target = nullptr;
    bool drawNext = false;
    int checks = 0;
    bool lastVerdict = false;

    QString newQuestion() override
    {
        if (drawNext && target) {
            question = target->newQuestion();
            solution.reset();
            drawNext = false;
        }
        return question;
    }
    bool checkAnswer(const QString& answer) override
    {
        ++checks;
        lastVerdict = target->checkAnswer(answer);
        return lastVerdict;
    }
    QWidget* getConfigFrame() override { return &form; }
    bool applyConfig() override { return true; }
    QuestionDisplay* getDisplayFrame() override { return &display; }
    // Written out once per question: the window asks for it at every wrong answer, and a
    // solution of thousands of digits is dear to write out.
    QString getSolution() override
    {
        if (!solution)
            solution = target ? target->getSolution() : QString();
        return *solution;
    }

private:
    QString question = QStringLiteral("2\n+ 2");
    std::optional<QString> solution;
    QWidget form;
    QuestionShownOnce display;
};

struct Harness {
    MainWindow* window = nullptr;
    RelayModule* relay = nullptr; // owned by the window
    QLineEdit* answerField = nullptr;
    QTextEdit* feedback = nullptr;
    std::unique_ptr<PracticeModule> modules[KindCount];
    QString wrongFeedback; // for the input's question, once written out
    // The modules' numbers, seeded from each input.
    BigFixedPoint::RandomSource numbers{0};
};

Harness* harness = nullptr;

// Milliseconds of this thread's processor time: on a busy machine the wall clock would report
// the other processes' load as a stall.
constexpr qint64 questionLimit = 500;

// Reading the thread's processor time is a system call, dear next to an input that takes a
// fraction of a millisecond; the wall clock is read in user space. A thread cannot use more of
// the processor than the time that passed, so the processor time is read at the end only when
// the wall clock has gone past the limit.
class ThreadClock
{
public:
    ThreadClock() : startedThread(now(CLOCK_THREAD_CPUTIME_ID)), startedWall(now(CLOCK_MONOTONIC))
    {
    }
    // Whether more than `limit` ms of processor time passed; the milliseconds in `took`.
    bool over(qint64 limit, qint64& took) const
    {
        took = (now(CLOCK_MONOTONIC) - startedWall) / 1000000;
        if (took <= limit)
            return false;
        took = (now(CLOCK_THREAD_CPUTIME_ID) - startedThread) / 1000000;
        return took > limit;
    }

private:
    static qint64 now(clockid_t clock)
    {
        timespec t{};
        clock_gettime(clock, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    qint64 startedThread;
    qint64 startedWall;
};

[[noreturn]] void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, detail.toUtf8().constData());
    std::abort();
}

// Mostly a few places, now and then up to the form's 100.
int decimalPlaces(std::uint8_t b)
{
    return b < 200 ? b % 8 : std::min((b - 200) * 2, 100);
}

// Mostly small, now and then up to the forms' 1000.
int degree(std::uint8_t b)
{
    return b < 224 ? b % 8 : std::min((b - 224) * 33, 1000);
}

// A bound in C notation as the settings field holds it in the current locale: an optional '-',
// at most 40 digits before the point and 20 after it; other bytes are skipped.
BigFixedPoint bound(const QByteArray& line, bool allowNegative = true)
{
    QString whole;
    QString fraction;
    bool point = false;
    for (const char c : line) {
        if (c == '.')
            point = true;
        else if (c >= '0' && c <= '9' && (point ? fraction.size() < 20 : whole.size() < 40))
            (point ? fraction : whole) += QLatin1Char(c);
    }
    const QLocale locale = QLocale::system();
    QString text = whole.isEmpty() ? QStringLiteral("0") : whole;
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    if (allowNegative && line.startsWith('-'))
        text.prepend(locale.negativeSign());
    return BigFixedPoint(text);
}

// The whole part of a bound, up to 19 digits, held to the 64 bits the integers-only fields hold.
qint64 integerBound(const QByteArray& line)
{
    const bool negative = line.startsWith('-');
    const quint64 limit = negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
    quint64 value = 0;
    int digits = 0;
    for (const char c : line) {
        if (c == '.')
            break;
        if (c >= '0' && c <= '9' && digits < 19) {
            value = value * 10 + quint64(c - '0');
            ++digits;
        }
    }
    value = std::min(value, limit);
    return negative ? qint64(quint64(0) - value) : qint64(value);
}

template <class T> void order(T& min, T& max)
{
    if (max < min)
        std::swap(min, max);
}

struct Settings {
    Kind kind;
    bool largestNumberFirst;
    bool round;
    bool integersOnly;
    int places;
    int degreeMin;
    int degreeMax;
    QByteArray lines[4];
};

// The two ranges of the four lines, each with its bounds in order.
struct Ranges {
    BigFixedPoint firstMin, firstMax, lastMin, lastMax;

    explicit Ranges(const Settings& s)
        : firstMin(bound(s.lines[0])), firstMax(bound(s.lines[1])), lastMin(bound(s.lines[2])),
          lastMax(bound(s.lines[3]))
    {
        order(firstMin, firstMax);
        order(lastMin, lastMax);
    }
};

// Hands the settings to the module as its form would. False when the form would refuse them.
bool configure(PracticeModule* module, const Settings& s)
{
    BigFixedPoint::RoundingMode mode = s.round ? BigFixedPoint::Round : BigFixedPoint::Truncate;
    switch (s.kind) {
    case Addition:
    case Subtraction: {
        const Ranges r(s);
        static_cast<TwoOperandModule*>(module)->setConfig(r.firstMin, r.firstMax, r.lastMin,
                                                          r.lastMax, s.largestNumberFirst);
        mode = BigFixedPoint::Truncate;
        break;
    }
    case Multiplication: {
        const Ranges r(s);
        static_cast<MultiplicationModule*>(module)->setConfig(
            r.firstMin, r.firstMax, r.lastMin, r.lastMax, s.largestNumberFirst, s.places, s.round);
        break;
    }
    case Division: {
        auto* division = static_cast<DivisionModule*>(module);
        if (s.integersOnly) {
            qint64 firstMin = integerBound(s.lines[0]), firstMax = integerBound(s.lines[1]);
            qint64 lastMin = integerBound(s.lines[2]), lastMax = integerBound(s.lines[3]);
            order(firstMin, firstMax);
            order(lastMin, lastMax);
            if (!DivisionModule::hasDivisors(firstMin, firstMax, lastMin, lastMax))
                return false;
            division->setConfig(firstMin, firstMax, lastMin, lastMax, s.largestNumberFirst, true,
                                s.places, s.round);
        } else {
            const Ranges r(s);
            if (r.lastMin == BigFixedPoint() && r.lastMax == BigFixedPoint())
                return false;
            division->setConfig(r.firstMin, r.firstMax, r.lastMin, r.lastMax, s.largestNumberFirst,
                                false, s.places, s.round);
        }
        break;
    }
    case Powers: {
        BigFixedPoint baseMin = bound(s.lines[0]), baseMax = bound(s.lines[1]);
        order(baseMin, baseMax);
        static_cast<PowersModule*>(module)->setConfig(baseMin, baseMax, s.degreeMin, s.degreeMax,
                                                      s.places, s.round);
        break;
    }
    case Roots: {
        // The base fields take 0 to 44 nines; 40 digits stay below that.
        BigFixedPoint baseMin = bound(s.lines[0], false), baseMax = bound(s.lines[1], false);
        order(baseMin, baseMax);
        const int rootMin = std::max(s.degreeMin, 1);
        const int rootMax = std::max(s.degreeMax, 1);
        if (s.integersOnly && !RootsModule::hasIntegerRoots(baseMin, baseMax, rootMin, rootMax))
            return false;
        static_cast<RootsModule*>(module)->setConfig(baseMin, baseMax, rootMin, rootMax,
                                                     s.integersOnly, s.places, s.round);
        break;
    }
    case KindCount:
        break;
    }
    // The mode belongs to the module that set it last; here all six live at once.
    BigFixedPoint::setRoundingMode(mode);
    return true;
}

void reseed(PracticeModule* module, Kind kind)
{
    switch (kind) {
    case Division:
        static_cast<DivisionModule*>(module)->resetGenFirst();
        break;
    case Powers:
        static_cast<PowersModule*>(module)->buildGenerator();
        break;
    case Roots:
        static_cast<RootsModule*>(module)->resetGenRoot();
        break;
    default:
        break;
    }
}

// The result as users type it back: with each negative sign the reader takes, without group
// separators and with each character keyboards type for the locale's, in the locale's own digits
// where it has others, and with the '.' typed for U+066B. One change from the result as shown at
// a time.
QStringList typedForms(const QString& result)
{
    const QLocale locale = QLocale::system();
    const QString sign = locale.negativeSign();
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    const bool negative = result.startsWith(sign);
    const QString body = negative ? result.mid(sign.size()) : result;
    const QString shownSign = negative ? sign : QString();

    QStringList forms{result};
    if (negative)
        forms << QLatin1Char('-') + body << QChar(u'\u2212') + body;
    QStringList groups{QString()};
    static const QString blanks = QStringLiteral(" \u00a0\u202f");
    if (group.size() == 1 && blanks.contains(group)) {
        for (QChar blank : blanks)
            groups << QString(blank);
    }
    if (group == QStringLiteral("\u2019"))
        groups << QStringLiteral("'");
    if (group == QStringLiteral("\u066c"))
        groups << QStringLiteral(",");
    for (const QString& typed : groups) {
        if (typed != group && body.contains(group))
            forms << shownSign + QString(body).replace(group, typed);
    }
    const QChar zero = locale.zeroDigit().front();
    if (zero != QLatin1Char('0')) {
        QString own = body;
        for (QChar& c : own) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                c = QChar(zero.unicode() + (c.unicode() - u'0'));
        }
        forms << shownSign + own;
    }
    if (point == QStringLiteral("\u066b") && body.contains(point))
        forms << shownSign + QString(body).replace(point, QStringLiteral("."));
    return forms;
}

// `text` with the digit at the `pick`-th digit position (modulo their count) changed, in the
// same script; the text itself when it has no digit.
QString withOtherDigit(QString text, quint32 pick)
{
    const char16_t zero = QLocale::system().zeroDigit().front().unicode();
    auto isDigit = [zero](QChar q) {
        const char16_t c = q.unicode();
        return (c >= u'0' && c <= u'9') || (c >= zero && c <= zero + 9);
    };
    const qsizetype digits = std::count_if(text.cbegin(), text.cend(), isDigit);
    if (digits == 0)
        return text;
    qsizetype at = -1;
    for (qsizetype skip = qsizetype(pick % quint32(digits)); skip >= 0; --skip)
        at = std::find_if(text.cbegin() + at + 1, text.cend(), isDigit) - text.cbegin();
    const char16_t c = text[at].unicode();
    const char16_t base = c >= u'0' && c <= u'9' ? u'0' : zero;
    text[at] = QChar(char16_t(base + (c - base + 1 + pick / 7 % 9) % 10));
    return text;
}

// The feedback to a wrong answer of the input's question. Written out at its first use only:
// an input answers its question several times, most of them right.
const QString& wrongFeedback(const QString& solution)
{
    QString& wrong = harness->wrongFeedback;
    if (wrong.isEmpty()) {
        // Under a right-to-left locale the window keeps each number of the solution whole.
        wrong = QStringLiteral("Wrong! ") +
                NumberText::forDisplay(solution, QLocale::system(), NumberText::Kind::Expression);
    }
    return wrong;
}

// Types `text` into the answer field and confirms it; returns whether it was judged right.
// `solution` is the module's for the question asked, which each answer asks again.
bool answer(const QString& text, const QString& solution)
{
    Harness& h = *harness;
    const int checksBefore = h.relay->checks;
    h.answerField->setText(text);
    h.window->on_lineEdit_returnPressed();
    const bool asked = h.relay->checks != checksBefore;
    const QString shown = h.feedback->document()->toRawText();
    const bool right = asked && h.relay->lastVerdict;
    if (shown != (right ? QStringLiteral("Correct!") : wrongFeedback(solution)))
        fail("the feedback does not follow the verdict", text + QStringLiteral(" -> ") + shown);
    return right;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The window and the modules hold the last question, answer and feedback until the next
    // input replaces them, so one input in five ends with more allocated than it started with.
    // libFuzzer then runs it again and scans the whole heap for leaks, up to a thousand times,
    // which took most of a short run. Leaks still show when the run ends.
    //
    // An input costs from a few microseconds to a tenth of a second: whole-number division may
    // factor hundreds of first numbers for one question. Such inputs open new paths in the
    // divisor search and so fill the corpus; mutated evenly, they took the rate from 6,000
    // inputs/s to 1,200/s within 20 minutes. Scaling each input's share of the mutations by its
    // running time doubled the inputs of a 20-minute run, with much the same coverage.
    FuzzSupport::addDefaultFlags(argc, argv,
                                 {"-detect_leaks=0", "-entropic_scale_per_exec_time=1"});
    FuzzSupport::startApplication(argc, argv);
    harness = new Harness; // lives as long as the process, like the application object
    harness->window = new MainWindow;
    harness->relay = new RelayModule;
    harness->window->moduleChange(harness->relay);
    harness->answerField = harness->window->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    harness->feedback = harness->window->findChild<QTextEdit*>(QStringLiteral("textEdit"));
    if (!harness->answerField || !harness->feedback)
        qFatal("the main window has no answer field or feedback area");
    // The field still holds and hands on every character; it just does not shape them for the
    // screen, which for random text means a font fallback search per input and is Qt's business.
    harness->answerField->setEchoMode(QLineEdit::NoEcho);

    // Without a window of their own, changed settings do not ask for a question by themselves.
    harness->modules[Addition] = std::make_unique<AdditionModule>(nullptr);
    harness->modules[Subtraction] = std::make_unique<SubtractionModule>(nullptr);
    harness->modules[Multiplication] = std::make_unique<MultiplicationModule>(nullptr);
    // Whole-number division looks at the first range for the numbers that have divisors in the
    // second, which may take a tenth of a second. The program remembers the last two ranges;
    // inputs that mutate others bring back ranges looked at thousands of inputs before, and
    // looking at them again took a fifth of the run. Draws are the same either way.
    harness->modules[Division] = std::make_unique<DivisionModule>(
        nullptr, DivisorSearch::Tuning{},
        DivisorSearch::PoolMemory::Limits{4096, std::size_t(256) << 20});
    harness->modules[Powers] = std::make_unique<PowersModule>(nullptr);
    harness->modules[Roots] = std::make_unique<RootsModule>(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::InputReader in(data, size);
    Settings settings;
    settings.kind = Kind(in.byte() % KindCount);
    const FuzzSupport::SystemLocale locale(FuzzSupport::locale(in.byte()));
    const std::uint8_t flags = in.byte();
    settings.largestNumberFirst = flags & 1;
    settings.round = flags & 2;
    settings.integersOnly = flags & 4;
    settings.places = decimalPlaces(in.byte());
    settings.degreeMin = degree(in.byte());
    settings.degreeMax = degree(in.byte());
    order(settings.degreeMin, settings.degreeMax);
    const quint32 seed = in.word();
    for (QByteArray& line : settings.lines)
        line = in.line();
    const QByteArray typed = in.rest();

    Harness& h = *harness;
    PracticeModule* module = h.modules[settings.kind].get();
    // From the form's check of the settings on, as a user waits for the question.
    const ThreadClock clock;
    if (!configure(module, settings)) {
        if (qint64 took = 0; clock.over(questionLimit, took))
            fail("refusing the settings took too long", QStringLiteral("%1 ms").arg(took));
        return -1; // refused by the form: nothing more to learn from this input
    }
    // The module's engine starts afresh whether or not the settings changed, so that nothing
    // of the inputs before shows in this one.
    ProcessRandom::seed(seed);
    h.numbers.seed(seed);
    module->setRandomSources(RandomSources(h.numbers, seed));
    reseed(module, settings.kind);

    h.relay->target = module;
    h.relay->drawNext = true;
    h.wrongFeedback.clear();
    h.window->nextQuestion();
    // The window must not stall: a question that takes longer is a finding of its own, well
    // before libFuzzer's time-out, which is kept for inputs that hang.
    if (qint64 took = 0; clock.over(questionLimit, took))
        fail("a question took too long", QStringLiteral("%1 ms").arg(took));

    const QString solution = h.relay->getSolution();
    const qsizetype equals = solution.lastIndexOf(QStringLiteral(" = "));
    if (equals < 0)
        fail("a solution without a result", solution);
    const QString result = solution.mid(equals + 3);
    const QStringList forms = typedForms(result);
    // Typing into the window costs a question on screen each time: it judges one form, picked by
    // the input, as the user sees it; the others go the window's way without it, through the
    // same pre-check to the module.
    const qsizetype typedForm = qsizetype(seed % quint32(forms.size()));
    auto judged = [&](const QString& text, bool typed) {
        return typed ? answer(text, solution)
                     : BigFixedPoint::isValidText(text) && module->checkAnswer(text);
    };
    for (qsizetype i = 0; i < forms.size(); ++i) {
        // Results longer than the field takes cannot be typed at all.
        if (forms[i].size() <= h.answerField->maxLength() && !judged(forms[i], i == typedForm))
            fail("the solution's own result was judged wrong",
                 solution + QStringLiteral(" / ") + forms[i]);
    }
    const QString changed = withOtherDigit(forms[typedForm], seed);
    if (changed.size() <= h.answerField->maxLength() && judged(changed, false))
        fail("a result with one digit changed was judged right",
             solution + QStringLiteral(" / ") + changed);

    answer(FuzzSupport::fromUtf8(typed), solution);
    answer(FuzzSupport::fromUtf16(typed), solution);
    return 0;
}
