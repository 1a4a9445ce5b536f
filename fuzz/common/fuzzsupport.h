#ifndef ARITHMO_FUZZSUPPORT_H
#define ARITHMO_FUZZSUPPORT_H

#include "numericlocale.h"

#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>

// What the widget fuzzers share: one application object for the whole run, a settings store of
// their own, and a system locale chosen per input.
namespace FuzzSupport
{

// Offscreen platform (unless another is set), an empty settings store of the run's own (never
// the user's) kept in memory, the program's organization and application names, and no debug
// chatter. Call once, from LLVMFuzzerInitialize; the application object lives until the process
// ends.
//
// A store in files would cost a locked file write and a sync for every changed setting, and
// would read back no differently: within one process QSettings hands back the values it was
// given, as it was given them, whether or not it has written them to a file since.
void startApplication(int* argc, char*** argv);

// Puts libFuzzer flags before those of the command line, which still override them. Call from
// LLVMFuzzerInitialize.
void addDefaultFlags(int* argc, char*** argv, std::initializer_list<const char*> flags);

// Empties the settings store.
void clearSettings();

// The locales an input picks from by `index` modulo localeCount: decimal point and comma,
// comma, narrow-space and apostrophe grouping, a U+2212 sign, Arabic and Persian signs with
// their own digits, and C.
QLocale locale(int index);
inline constexpr int localeCount = 8;

// While alive, QLocale::system() and QLocale() are `locale`, for Qt and for the number library
// alike. One at a time; create it before any widget or number that reads the locale.
class SystemLocale
{
public:
    explicit SystemLocale(const QLocale& locale);
    ~SystemLocale();
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;

private:
    class Hook;
    std::unique_ptr<Hook> hook;
    std::unique_ptr<NumericLocale::ScopedOverride> numbers;
};

// Reads an input front to back; past the end everything reads as zero or empty, so any input
// is a complete one.
class InputReader
{
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}

    bool atEnd() const { return position >= size; }
    std::uint8_t byte() { return atEnd() ? 0 : data[position++]; }
    std::uint32_t word();
    // Up to (not including) the next `end` byte, which is skipped; or the rest.
    QByteArray line(char end = '\n');
    // `count` bytes at most.
    QByteArray bytes(std::size_t count);
    QByteArray rest() { return bytes(size); }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t position = 0;
};

// FNV-1a of the bytes: a seed that follows the whole input.
std::uint32_t hash(const std::uint8_t* data, std::size_t size);

// The two ways an input's bytes become text: UTF-8 (invalid sequences become U+FFFD), and raw
// UTF-16 in host order, which lets any QChar through, lone surrogates included.
QString fromUtf8(const QByteArray& bytes);
QString fromUtf16(const QByteArray& bytes);

} // namespace FuzzSupport

#endif
