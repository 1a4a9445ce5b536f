#include "fuzzsupport.h"

#include <QtCore/private/qlocale_p.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <vector>

namespace FuzzSupport
{

namespace
{

QtMessageHandler qtHandler = nullptr;

// The main window logs its settings file at every start; the offscreen platform regrets each
// window size hint it cannot pass on, and text shaping each font without a script that random
// text brings. Other warnings and fatal errors still show.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg ||
        message.startsWith(QLatin1String("This plugin does not support")) ||
        message.contains(QLatin1String("OpenType support missing")))
        return;
    qtHandler(type, context, message);
}

const char* const localeNames[localeCount] = {"en_US", "de_DE", "fr_FR", "sv_SE",
                                              "de_CH", "ar_EG", "fa_IR", "C"};

} // namespace

void startApplication(int* argc, char*** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Nothing of Qt's reads the user's configuration either. Removed at a normal exit.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/arithmo-fuzz-XXXXXX"));
    if (!folder.isValid())
        qFatal("cannot create a temporary settings folder");
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (folder.path() + QStringLiteral("/data")).toLocal8Bit());

    qtHandler = qInstallMessageHandler(quietHandler);

    // Never destroyed: widgets made by the fuzzers live as long as the process, and must not
    // outlive the application object.
    new QApplication(*argc, *argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyhouse"));
    QCoreApplication::setApplicationName(QStringLiteral("Arithmo"));

    // On a read-only resource path QSettings keeps the changes it cannot write, shared by every
    // QSettings object for as long as one of them is alive.
    const QString path = QStringLiteral(":/arithmo-fuzz-settings");
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, path);
    }
    static const QSettings* const keeper = new QSettings; // the store lives as long as this
    Q_UNUSED(keeper);
    const QString probe = QStringLiteral("fuzz/probe");
    QSettings().setValue(probe, 1);
    if (QSettings().value(probe).toInt() != 1)
        qFatal("the in-memory settings store does not keep what it is given");
    QSettings().remove(probe);
    // Windows built from here on keep no practice journal: a file write per answer would set the
    // pace of every harness, and the journal has tests of its own.
    QSettings().setValue(QStringLiteral("journal/keep"), false);
}

void clearSettings()
{
    QSettings().clear();
}

QLocale locale(int index)
{
    return QLocale(QLatin1String(localeNames[unsigned(index) % localeCount]));
}

// Qt reads the system locale through the one QSystemLocale alive; each query left unanswered
// falls back to the data of fallbackLocale().
class SystemLocale::Hook : public QSystemLocale
{
public:
    explicit Hook(const QLocale& locale) : locale(locale) {}
    QVariant query(QueryType, QVariant) const override { return {}; }
    QLocale fallbackLocale() const override { return locale; }

private:
    const QLocale locale;
};

SystemLocale::SystemLocale(const QLocale& locale)
    : hook(std::make_unique<Hook>(locale)),
      numbers(std::make_unique<NumericLocale::ScopedOverride>(QLocale::system()))
{
}

SystemLocale::~SystemLocale()
{
    numbers.reset();
    hook.reset();
}

std::uint32_t InputReader::word()
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | byte();
    return value;
}

QByteArray InputReader::line(char end)
{
    const std::size_t start = std::min(position, size);
    const void* found = std::memchr(data + start, end, size - start);
    const std::size_t stop =
        found ? std::size_t(static_cast<const std::uint8_t*>(found) - data) : size;
    position = found ? stop + 1 : size;
    return QByteArray(reinterpret_cast<const char*>(data + start), qsizetype(stop - start));
}

QByteArray InputReader::bytes(std::size_t count)
{
    const std::size_t start = std::min(position, size);
    const std::size_t length = std::min(count, size - start);
    position = start + length;
    return QByteArray(reinterpret_cast<const char*>(data + start), qsizetype(length));
}

std::uint32_t hash(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t value = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        value = (value ^ data[i]) * 16777619u;
    return value;
}

QString fromUtf8(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes);
}

QString fromUtf16(const QByteArray& bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    std::memcpy(text.data(), bytes.constData(), std::size_t(text.size()) * 2);
    return text;
}

void addDefaultFlags(int* argc, char*** argv, std::initializer_list<const char*> flags)
{
    // libFuzzer reads its flags after LLVMFuzzerInitialize, the last of a kind winning.
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + std::min(*argc, 1), flags.size(), nullptr);
    std::transform(flags.begin(), flags.end(), arguments.begin() + std::min(*argc, 1),
                   [](const char* flag) { return const_cast<char*>(flag); });
    arguments.push_back(nullptr);
    *argc = int(arguments.size()) - 1;
    *argv = arguments.data();
}

} // namespace FuzzSupport

// Allocation and free stacks of two frames: unwinding and storing thirty for every allocation
// took a quarter of the widget fuzzers' time. A report keeps the whole stack of the fault, and
// ASAN_OPTIONS overrides this, as scripts/fuzz --replay does. Freed memory waits 16 MB in
// quarantine for a use after it is freed, not the default 256 MB: the larger one spreads the heap
// over more memory with every input, and a run slows down the longer it lasts.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=2:quarantine_size_mb=16";
}

// Qt's font fallback keeps fontconfig patterns for good without a pointer LSan can see; the
// frames below fontconfig are often lost, so the library as a whole is named.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
