// The settings forms. An input takes a module of one kind as built from an empty settings store,
// in its main window, and on the "Settings" tab edits its form the ways a user and the program
// can: texts set outright, typed through the fields' validators as inserts and key presses,
// editing keys, check boxes and combo boxes; "apply" leaves for the "Main" tab, whose change runs
// the form's check and, when it passes, the module's settings and a new question. Warnings are
// counted instead of shown.
//
// Nothing may crash, hang or throw. A refused form shows exactly one warning, titled "Range
// Validation Error", and keeps the settings tab; an accepted one shows none and leaves it. What
// an accepted form stored must read back: a module built afresh from the store accepts its own
// form as it shows it, and the accepted form's contents, and neither changes the store.
//
// An input:
//   byte 0   module, value % 6: addition, subtraction, multiplication, division, powers, roots
//   byte 1   system locale (FuzzSupport::locale)
//   then operations, each an opcode byte (the low three bits pick the operation, bit 7 reads its
//   text as UTF-16 instead of UTF-8) and its arguments; texts are a length byte (% 32) and
//   that many bytes. A last apply follows the operations.
//
// The process-wide sequence, which every random source of the modules draws from, is seeded from
// a hash of the input, and each module is kept from input to input only as it was built, so that
// an input replays exactly. ARITHMO_FUZZ_CHECKS holds each kept
// module against one built afresh before every input.

#include "additionmodule.h"
#include "divisionmodule.h"
#include "fuzzsupport.h"
#include "mainwindow.h"
#include "moduleconfigframe.h"
#include "multiplicationmodule.h"
#include "powersmodule.h"
#include "processrandom.h"
#include "questiondisplay.h"
#include "rootsmodule.h"
#include "subtractionmodule.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace
{

[[noreturn]] void fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, detail.toUtf8().constData());
    std::abort();
}

// Stands in for the warning box of a refused form: counts the warnings and keeps the last one's
// texts. The box would run an event loop until its button was pressed; one pass of the loop
// takes its place, so that what the form left posted is handled where it would have been.
// Building, laying out and showing a box for each refused form took a quarter of the run.
struct Warnings {
    static inline int count = 0;
    static inline QString title;
    static inline QString text;

    static void record(QWidget*, const QString& warningTitle, const QString& message)
    {
        ++count;
        title = warningTitle;
        text = message;
        QCoreApplication::processEvents();
    }
};

constexpr int kindCount = 6;

PracticeModule* newModule(int kind, MainWindow* window)
{
    switch (kind) {
    case 0:
        return new AdditionModule(window);
    case 1:
        return new SubtractionModule(window);
    case 2:
        return new MultiplicationModule(window);
    case 3:
        return new DivisionModule(window);
    case 4:
        return new PowersModule(window);
    default:
        return new RootsModule(window);
    }
}

// With its form's warnings recorded.
PracticeModule* makeModule(int kind, MainWindow* window)
{
    PracticeModule* module = newModule(kind, window);
    auto* form = qobject_cast<ModuleConfigFrame*>(module->getConfigFrame());
    if (!form)
        qFatal("a settings form that is no module form");
    form->setWarningHandler(Warnings::record);
    return module;
}

struct Form {
    QList<QLineEdit*> fields;
    QList<QCheckBox*> boxes;
    QList<QComboBox*> combos;
};

// In the order of the form's description, the same for every form of a kind.
Form widgetsOf(PracticeModule& module)
{
    QWidget* frame = module.getConfigFrame();
    return {frame->findChildren<QLineEdit*>(), frame->findChildren<QCheckBox*>(),
            frame->findChildren<QComboBox*>()};
}

// What a user could tell of a form, as text: each field's text and cursor, whether it could undo
// or redo, was edited and takes input, and the locale its validator reads; each box and list.
QString fingerprint(const Form& form)
{
    QStringList parts;
    for (const QLineEdit* field : form.fields) {
        const QValidator* validator = field->validator();
        parts << field->text()
              << QStringLiteral("%1 %2%3%4%5 %6")
                     .arg(field->cursorPosition())
                     .arg(field->isUndoAvailable())
                     .arg(field->isRedoAvailable())
                     .arg(field->isModified())
                     .arg(field->isEnabled())
                     .arg(validator ? validator->locale().name() : QString());
    }
    for (const QCheckBox* box : form.boxes)
        parts << QStringLiteral("box %1%2").arg(box->isChecked()).arg(box->isEnabled());
    for (const QComboBox* combo : form.combos)
        parts << QStringLiteral("list %1 %2").arg(combo->currentIndex()).arg(combo->isEnabled());
    return parts.join(QLatin1Char('|'));
}

// What a form holds: the fields' texts, the boxes ticked, the lists' choices.
struct Values {
    QStringList texts;
    QList<bool> checked;
    QList<int> indexes;
};

Values valuesOf(const Form& form)
{
    Values values;
    for (const QLineEdit* field : form.fields)
        values.texts << field->text();
    for (const QCheckBox* box : form.boxes)
        values.checked << box->isChecked();
    for (const QComboBox* combo : form.combos)
        values.indexes << combo->currentIndex();
    return values;
}

// Boxes first: ticking one may rewrite the fields.
void fill(const Form& form, const Values& values)
{
    for (qsizetype i = 0; i < form.boxes.size(); ++i)
        form.boxes[i]->setChecked(values.checked[i]);
    for (qsizetype i = 0; i < form.combos.size(); ++i)
        form.combos[i]->setCurrentIndex(values.indexes[i]);
    for (qsizetype i = 0; i < form.fields.size(); ++i)
        form.fields[i]->setText(values.texts[i]);
}

QString readText(FuzzSupport::InputReader& in, bool utf16)
{
    const QByteArray bytes = in.bytes(in.byte() % 32);
    return utf16 ? FuzzSupport::fromUtf16(bytes) : FuzzSupport::fromUtf8(bytes);
}

void sendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &release);
}

// Each character as a key press, as QTest::keyClicks sends it.
void type(QLineEdit* field, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const int key = u >= 0x20 && u < 0x7f ? QChar(u).toUpper().unicode() : int(Qt::Key_unknown);
        sendKey(field, key, Qt::NoModifier, QString(c));
    }
}

void editingKey(QLineEdit* field, std::uint8_t which)
{
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    static const Key keys[] = {
        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
        {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Left, Qt::ShiftModifier},   {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},    {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},    {Qt::Key_V, Qt::ControlModifier},
    };
    const Key& k = keys[which % std::size(keys)];
    sendKey(field, k.key, k.modifiers);
}

// A main window with a module of one kind for the whole run: building the module and its form
// for every input took a third of the run. An input finds the module as a module built from an
// empty store would be, down to what its form shows under the input's locale, and puts it back
// that way before it ends: what putting back runs then depends on that input alone.
struct Slot {
    MainWindow* window = nullptr;
    QTabWidget* tabs = nullptr;
    PracticeModule* module = nullptr; // the window's
    Form form;
    Values built[FuzzSupport::localeCount]; // as built from an empty store, per locale
};

// One per kind. Their windows live as long as the process, like the application object.
Slot held[kindCount];

// With ARITHMO_FUZZ_CHECKS set, every input first holds its module against one built afresh.
bool checking = false;

// The modules' numbers, seeded from each input.
BigFixedPoint::RandomSource numbers{0};

// Draws from the input's seed on: the divisor pick, the module's numbers and the engines a module
// of the kind builds when it is made, built again, so that a run repeats itself. Engines built
// later, when settings change, take their seeds from the same sources.
void seedDraws(PracticeModule* module, int kind, quint32 seed)
{
    ProcessRandom::seed(seed);
    numbers.seed(seed);
    module->setRandomSources(RandomSources(numbers, seed));
    if (kind == 4)
        static_cast<PowersModule*>(module)->buildGenerator();
    else if (kind == 5)
        static_cast<RootsModule*>(module)->resetGenRoot();
}

// The fields as the module built from an empty store fills them under the input's locale; the
// rest of the form stands as built since the input before put it back.
void showAsBuilt(Slot& slot, int locale)
{
    const QStringList& texts = slot.built[locale].texts;
    for (qsizetype i = 0; i < slot.form.fields.size(); ++i)
        slot.form.fields[i]->setText(texts[i]);
    // Whatever the module's settings, it draws its first questions with the default rounding.
    BigFixedPoint::setRoundingMode(BigFixedPoint::Truncate);
}

// Puts the form back as built and has the module adopt it, and empties the store.
void putBack(Slot& slot, int locale)
{
    fill(slot.form, slot.built[locale]);
    FuzzSupport::clearSettings();
    const int warningsBefore = Warnings::count;
    if (!slot.module->applyConfig() || Warnings::count != warningsBefore)
        fail("the form as built is refused", Warnings::text);
    FuzzSupport::clearSettings();
}

// Holds the slot's module against one built afresh: the same form, and the same questions from
// the same seeds. Leaves the random sources to be seeded again.
void checkAsBuilt(Slot& slot, int kind, quint32 seed)
{
    const std::unique_ptr<PracticeModule> fresh(makeModule(kind, nullptr));
    const QString freshForm = fingerprint(widgetsOf(*fresh));
    const QString kept = fingerprint(slot.form);
    if (kept != freshForm)
        fail("a kept form differs from one built afresh", kept + QStringLiteral(" / ") + freshForm);
    seedDraws(fresh.get(), kind, seed);
    QStringList freshQuestions;
    for (int i = 0; i < 3; ++i)
        freshQuestions << fresh->newQuestion() << fresh->getSolution();
    seedDraws(slot.module, kind, seed);
    QStringList keptQuestions;
    for (int i = 0; i < 3; ++i)
        keptQuestions << slot.module->newQuestion() << slot.module->getSolution();
    if (keptQuestions != freshQuestions)
        fail("a kept module draws other questions than one built afresh",
             keptQuestions.join(QLatin1Char(' ')) + QStringLiteral(" / ") +
                 freshQuestions.join(QLatin1Char(' ')));
}

// Leaves the settings tab as the user would, then returns to it; whether the form was adopted.
bool apply(QTabWidget* tabs)
{
    const int warningsBefore = Warnings::count;
    tabs->setCurrentIndex(0);
    const int warnings = Warnings::count - warningsBefore;
    const bool kept = tabs->currentIndex() == 1;
    if (warnings > 1)
        fail("more than one warning for one attempt", Warnings::text);
    if (kept != (warnings == 1))
        fail(kept ? "the settings tab was kept without a warning"
                  : "the settings tab was left despite a warning",
             Warnings::text);
    if (warnings == 1 &&
        (Warnings::title != QStringLiteral("Range Validation Error") || Warnings::text.isEmpty()))
        fail("a warning that is not a range validation error", Warnings::title);
    if (!kept)
        tabs->setCurrentIndex(1);
    return !kept;
}

QMap<QString, QVariant> storedSettings()
{
    QSettings settings;
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

QString describe(const QMap<QString, QVariant>& values)
{
    QStringList lines;
    for (auto i = values.begin(); i != values.end(); ++i)
        lines << i.key() + QLatin1Char('=') + i.value().toString();
    return lines.join(QLatin1Char(' '));
}

// Applies a form that must be accepted and must store nothing, into an empty store. `stored`
// is what the store held when the module was built.
void applyUnchanged(PracticeModule& module, const char* refused, const char* changed,
                    const QString& stored)
{
    const int warningsBefore = Warnings::count;
    if (!module.applyConfig() || Warnings::count != warningsBefore)
        fail(refused, stored + QStringLiteral(" / ") + Warnings::text);
    const QMap<QString, QVariant> written = storedSettings();
    if (!written.isEmpty())
        fail(changed, stored + QStringLiteral(" / written: ") + describe(written));
}

// What an accepted form stored must come back: a module built from the store shows settings
// that its form accepts as they are, and they are the ones adopted, so that the accepted form's
// own contents change nothing either. The store is emptied once the module has read it, so that
// whatever it writes shows.
void checkStoredSettingsReadBack(int kind, const Form& accepted)
{
    const QString stored = describe(storedSettings());
    const std::unique_ptr<PracticeModule> fresh(makeModule(kind, nullptr));
    FuzzSupport::clearSettings();
    applyUnchanged(*fresh, "stored settings are refused when read back",
                   "stored settings change when read back", stored);

    fill(widgetsOf(*fresh), valuesOf(accepted));
    applyUnchanged(*fresh, "an accepted form is refused by a module read from its settings",
                   "settings read back differ from those adopted", stored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Most inputs end with more allocated than they started with: the forms and windows keep
    // their last texts, undo steps and font caches until the next input. libFuzzer then runs
    // each such input again and scans the whole heap for leaks, which is dear next to the input
    // itself. Leaks still show when the run ends, and fail it.
    FuzzSupport::addDefaultFlags(argc, argv, {"-detect_leaks=0"});
    FuzzSupport::startApplication(argc, argv);
    checking = !qEnvironmentVariableIsEmpty("ARITHMO_FUZZ_CHECKS");
    for (int kind = 0; kind < kindCount; ++kind) {
        Slot& slot = held[kind];
        for (int locale = 0; locale < FuzzSupport::localeCount; ++locale) {
            const FuzzSupport::SystemLocale systemLocale(FuzzSupport::locale(locale));
            const std::unique_ptr<PracticeModule> module(makeModule(kind, nullptr));
            slot.built[locale] = valuesOf(widgetsOf(*module));
        }
        slot.window = new MainWindow;
        slot.module = makeModule(kind, slot.window);
        slot.window->moduleChange(slot.module);
        slot.tabs = slot.window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        if (!slot.tabs)
            qFatal("the main window has no tabs");
        slot.form = widgetsOf(*slot.module);
        if (slot.form.fields.isEmpty())
            qFatal("a settings form without fields");
    }
    FuzzSupport::clearSettings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Cut and paste go through it: nothing of the inputs before may show in this one.
    QGuiApplication::clipboard()->clear();

    FuzzSupport::InputReader in(data, size);
    const int kind = in.byte() % kindCount;
    const int localeIndex = in.byte() % FuzzSupport::localeCount;
    const FuzzSupport::SystemLocale locale(FuzzSupport::locale(localeIndex));

    Slot& slot = held[kind];
    showAsBuilt(slot, localeIndex);
    const quint32 seed = FuzzSupport::hash(data, size);
    if (checking)
        checkAsBuilt(slot, kind, seed);
    seedDraws(slot.module, kind, seed);
    slot.window->nextQuestion(); // as a module put in the window does first
    if (slot.tabs->currentIndex() != 1)
        slot.tabs->setCurrentIndex(1);

    const Form& form = slot.form;
    while (!in.atEnd()) {
        const std::uint8_t op = in.byte();
        const bool utf16 = op & 0x80;
        switch (op & 7) {
        case 0: {
            QLineEdit* field = form.fields[in.byte() % form.fields.size()];
            field->setText(readText(in, utf16));
            break;
        }
        case 1: {
            QLineEdit* field = form.fields[in.byte() % form.fields.size()];
            field->insert(readText(in, utf16));
            break;
        }
        case 2: {
            QLineEdit* field = form.fields[in.byte() % form.fields.size()];
            type(field, readText(in, utf16));
            break;
        }
        case 3: {
            QLineEdit* field = form.fields[in.byte() % form.fields.size()];
            editingKey(field, in.byte());
            break;
        }
        case 4: {
            const std::uint8_t which = in.byte();
            if (!form.boxes.isEmpty())
                form.boxes[which % form.boxes.size()]->click();
            break;
        }
        case 5: {
            QComboBox* combo =
                form.combos.isEmpty() ? nullptr : form.combos[in.byte() % form.combos.size()];
            const std::uint8_t index = in.byte();
            if (combo && combo->isEnabled())
                combo->setCurrentIndex(index % combo->count());
            break;
        }
        case 6:
            apply(slot.tabs);
            break;
        case 7: {
            QLineEdit* field = form.fields[in.byte() % form.fields.size()];
            const int start = in.byte();
            const int length = in.byte() % 8;
            field->setSelection(start % (field->text().size() + 1), length);
            break;
        }
        }
    }
    if (apply(slot.tabs))
        checkStoredSettingsReadBack(kind, form);
    putBack(slot, localeIndex);
    return 0;
}
