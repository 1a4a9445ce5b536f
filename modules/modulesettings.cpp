#include "modulesettings.h"

#include "numberreader.h"

#include <QVariant>

#include <optional>
#include <utility>

namespace
{

// Numbers are stored in one form whatever the locale ('-', '.', no grouping), and the group says
// so. A group without the mark was written in the locale's notation of its day: it is read in the
// locale's, and rewritten in the plain form before anything new goes in.
constexpr QLatin1String formatKey("numberformat");
constexpr QLatin1String plainFormat("plain");

bool isPlain(const QSettings& settings)
{
    return settings.value(formatKey).toString() == plainFormat;
}

std::optional<BigFixedPoint> toNumber(const QVariant& stored, const NumericLocale::Symbols& symbols)
{
    // A hand-written list ("a,b" unquoted in the file) is not a number text.
    if (stored.metaType().id() != QMetaType::QString)
        return std::nullopt;
    NumberReader::Reading reading = NumberReader::read(stored.toString(), symbols);
    if (!reading.isNumber())
        return std::nullopt;
    return std::move(reading.number);
}

} // namespace

SettingsReader::SettingsReader(const QString& group) : own(std::in_place), settings(*own)
{
    settings.beginGroup(group);
    symbols = isPlain(settings) ? &NumericLocale::Symbols::plain() : &NumericLocale::symbols();
}

SettingsReader::SettingsReader(QSettings& open) : settings(open)
{
    symbols = isPlain(settings) ? &NumericLocale::Symbols::plain() : &NumericLocale::symbols();
}

SettingsReader::~SettingsReader()
{
    if (own)
        settings.endGroup();
}

BigFixedPoint SettingsReader::number(const QString& key, qint64 defaultValue)
{
    const QVariant stored = settings.value(key);
    if (stored.isValid()) {
        if (std::optional<BigFixedPoint> number = toNumber(stored, *symbols))
            return *number;
    }
    return BigFixedPoint(defaultValue);
}

void SettingsReader::range(const QString& minKey, const QString& maxKey, qint64 defaultMin,
                           qint64 defaultMax, BigFixedPoint& min, BigFixedPoint& max)
{
    min = number(minKey, defaultMin);
    max = number(maxKey, defaultMax);
    if (max < min) {
        min = BigFixedPoint(defaultMin);
        max = BigFixedPoint(defaultMax);
    }
}

bool SettingsReader::flag(const QString& key, bool defaultValue)
{
    const QVariant stored = settings.value(key);
    if (stored.metaType().id() == QMetaType::Bool)
        return stored.toBool();
    if (stored.metaType().id() == QMetaType::QString) {
        // The file holds "true"/"false"; anything else would read as true.
        const QString text = stored.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
    }
    return defaultValue;
}

int SettingsReader::count(const QString& key, int defaultValue, int lowest, int highest)
{
    const QVariant stored = settings.value(key);
    bool ok = false;
    qlonglong value = 0;
    // QVariant::toInt() cuts a 64-bit number down to its low 32 bits and a double to its whole
    // part, so 2^32 + 3 would read as 3. Back ends other than INI files hand over such types.
    switch (stored.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        value = stored.toLongLong(&ok);
        break;
    case QMetaType::ULongLong:
        ok = stored.toULongLong() <= quint64(INT_MAX);
        value = ok ? qlonglong(stored.toULongLong()) : 0;
        break;
    default:
        break;
    }
    if (!ok || value < lowest || value > highest)
        return defaultValue;
    return int(value);
}

qint64 SettingsReader::integer(const QString& key, qint64 defaultValue)
{
    // Whole-number division writes plain digits, and its decimal side writes the same keys.
    const std::optional<BigFixedPoint> number = toNumber(settings.value(key), *symbols);
    return number && number->fitsLongLong() ? number->toLongLong() : defaultValue;
}

SettingsUpdater::SettingsUpdater(const QString& group) : group(group) {}

bool SettingsUpdater::number(const QString& key, BigFixedPoint& current, const BigFixedPoint& value)
{
    if (current == value && current.getDecimalPlaces() == value.getDecimalPlaces())
        return false;
    current = value;
    storeNumber(key, current);
    return true;
}

bool SettingsUpdater::flag(const QString& key, bool& current, bool value)
{
    if (current == value)
        return false;
    current = value;
    store(key, value);
    return true;
}

bool SettingsUpdater::count(const QString& key, int& current, int value)
{
    if (current == value)
        return false;
    current = value;
    store(key, value);
    return true;
}

bool SettingsUpdater::integer(const QString& key, qint64& current, qint64 value)
{
    if (current == value)
        return false;
    current = value;
    store(key, QString::number(value));
    return true;
}

QSettings& SettingsUpdater::open()
{
    if (!settings) {
        settings.emplace();
        settings->beginGroup(group);
    }
    return *settings;
}

void SettingsUpdater::store(const QString& key, const QVariant& value)
{
    open().setValue(key, value);
    anyChanged = true;
}

void SettingsUpdater::storeNumber(const QString& key, const BigFixedPoint& value)
{
    if (!plainMarked && !isPlain(open())) {
        // Written in the locale's notation: every number the group holds goes over to the plain
        // form, so that none is read in the wrong one once the mark is there.
        const NumericLocale::Symbols& locale = NumericLocale::symbols();
        for (const QString& stored : settings->childKeys()) {
            if (const std::optional<BigFixedPoint> number =
                    toNumber(settings->value(stored), locale))
                settings->setValue(stored, number->toPlainString());
        }
        settings->setValue(formatKey, plainFormat);
    }
    plainMarked = true;
    store(key, value.toPlainString());
}
