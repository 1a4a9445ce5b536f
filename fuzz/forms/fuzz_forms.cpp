// The settings forms. An input builds one module from an empty settings store, installs it in the
// main window and, on the "Settings" tab, edits its form the ways a user and the program can:
// texts set outright, typed through the fields' validators as inserts and key presses, editing
// keys, check boxes and combo boxes; "apply" leaves for the "Main" tab, whose change runs the
// form's check and, when it passes, the module's settings and a new question. Warnings are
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
// Every random source (the process-wide generator, the modules' own engines, the number type's
// random state) is seeded from a hash of the input, so that the input replays exactly.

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

PracticeModule* makeModule(int kind, MainWindow* window)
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

// Holds the main window's place between inputs. Each input then frees the module it built, and
// allocates and frees as much as the one before, so libFuzzer looks for leaks only when there
// may be one. Its two frames are bare widgets: it is built for every input.
class IdleModule : public PracticeModule
{
public:
    QString newQuestion() override { return QStringLiteral("2\n+ 2"); }
    bool checkAnswer(const QString&) override { return false; }
    QWidget* getConfigFrame() override { return &form; }
    bool applyConfig() override { return true; }
    QuestionDisplay* getDisplayFrame() override { return &display; }
    QString getSolution() override { return QString(); }

private:
    class BareDisplay : public QuestionDisplay
    {
    public:
        void setQuestion(QString text) override { question = std::move(text); }
    };

    QWidget form;
    BareDisplay display;
};

struct Harness {
    MainWindow* window = nullptr;
    QTabWidget* tabs = nullptr;
};

Harness* harness = nullptr;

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

// Leaves the settings tab as the user would, then returns to it; whether the form was adopted.
bool apply()
{
    Harness& h = *harness;
    const int warningsBefore = Warnings::count;
    h.tabs->setCurrentIndex(0);
    const int warnings = Warnings::count - warningsBefore;
    const bool kept = h.tabs->currentIndex() == 1;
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
        h.tabs->setCurrentIndex(1);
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
// whatever it writes shows. Boxes first: ticking one may rewrite the fields.
void checkStoredSettingsReadBack(int kind, const Form& accepted)
{
    const QString stored = describe(storedSettings());
    const std::unique_ptr<PracticeModule> fresh(makeModule(kind, nullptr));
    FuzzSupport::clearSettings();
    applyUnchanged(*fresh, "stored settings are refused when read back",
                   "stored settings change when read back", stored);

    const Form form = widgetsOf(*fresh);
    for (qsizetype i = 0; i < form.boxes.size(); ++i)
        form.boxes[i]->setChecked(accepted.boxes[i]->isChecked());
    for (qsizetype i = 0; i < form.combos.size(); ++i)
        form.combos[i]->setCurrentIndex(accepted.combos[i]->currentIndex());
    for (qsizetype i = 0; i < form.fields.size(); ++i)
        form.fields[i]->setText(accepted.fields[i]->text());
    applyUnchanged(*fresh, "an accepted form is refused by a module read from its settings",
                   "settings read back differ from those adopted", stored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::startApplication(argc, argv);
    harness = new Harness; // lives as long as the process, like the application object
    ModuleConfigFrame::setWarningHandler(Warnings::record);
    harness->window = new MainWindow;
    harness->window->moduleChange(new IdleModule);
    harness->tabs = harness->window->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    if (!harness->tabs)
        qFatal("the main window has no tabs");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const quint32 seed = FuzzSupport::hash(data, size);
    ProcessRandom::seed(seed);
    ProcessRandom::fixEngineSeeds(seed);
    BigFixedPoint::seedRandom(seed);

    // Cut and paste go through it: nothing of the inputs before may show in this one.
    QGuiApplication::clipboard()->clear();

    FuzzSupport::InputReader in(data, size);
    const int kind = in.byte() % 6;
    const FuzzSupport::SystemLocale locale(FuzzSupport::locale(in.byte()));

    Harness& h = *harness;
    FuzzSupport::clearSettings();
    PracticeModule* module = makeModule(kind, h.window);
    h.window->moduleChange(module);
    if (h.tabs->currentIndex() != 1)
        h.tabs->setCurrentIndex(1);

    const Form form = widgetsOf(*module);
    if (form.fields.isEmpty())
        qFatal("a settings form without fields");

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
            apply();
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
    if (apply())
        checkStoredSettingsReadBack(kind, form);
    h.window->moduleChange(new IdleModule);
    return 0;
}
