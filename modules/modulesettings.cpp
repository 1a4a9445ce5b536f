#include "modulesettings.h"

#include <QLocale>
#include <QVariant>

#include <exception>
#include <optional>

namespace
{

std::optional<BigFixedPoint> toNumber(const QVariant& stored)
{
    // A hand-written list ("a,b" unquoted in the file) is not a number text.
    if (stored.metaType().id() != QMetaType::QString)
        return std::nullopt;
    const QString text = stored.toString();
    if (!BigFixedPoint::isValidText(text))
        return std::nullopt;
    try {
        return BigFixedPoint(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

SettingsReader::SettingsReader(const QString& group)
{
    settings.beginGroup(group);
}

SettingsReader::~SettingsReader()
{
    settings.endGroup();
}

BigFixedPoint SettingsReader::number(const QString& key, qint64 defaultValue)
{
    const QVariant stored = settings.value(key);
    if (stored.isValid()) {
        if (std::optional<BigFixedPoint> number = toNumber(stored))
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
    const QVariant stored = settings.value(key);
    if (!stored.isValid())
        return defaultValue;
    const QLocale locale = QLocale::system();
    QString text = stored.toString();
    text.remove(locale.groupSeparator());
    // Written by the decimal side of a module, the text carries the locale's sign.
    if (locale.negativeSign() != QLatin1String("-") && text.startsWith(locale.negativeSign()))
        text.replace(0, locale.negativeSign().size(), QLatin1String("-"));
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : defaultValue;
}

SettingsUpdater::SettingsUpdater(const QString& group) : group(group) {}

bool SettingsUpdater::number(const QString& key, BigFixedPoint& current, const BigFixedPoint& value)
{
    if (current == value && current.getDecimalPlaces() == value.getDecimalPlaces())
        return false;
    current = value;
    store(key, current.toString());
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

void SettingsUpdater::store(const QString& key, const QVariant& value)
{
    if (!settings)
        settings.emplace();
    settings->setValue(group + QLatin1Char('/') + key, value);
    anyChanged = true;
}
