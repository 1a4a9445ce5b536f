#ifndef ARITHMO_MODULESETTINGS_H
#define ARITHMO_MODULESETTINGS_H

#include "bigfixedpoint.h"
#include "numericlocale.h"

#include <QSettings>
#include <QString>

#include <climits>
#include <optional>

// Reads one module's settings group. Anything the store holds that does not convert (the store
// may have been edited by hand) gives the default instead, so a module always starts.
class SettingsReader
{
public:
    explicit SettingsReader(const QString& group);
    // Reads the group `open` stands in, through it: opening a store costs more than reading a
    // few settings.
    explicit SettingsReader(QSettings& open);
    ~SettingsReader();

    SettingsReader(const SettingsReader&) = delete;
    SettingsReader& operator=(const SettingsReader&) = delete;

    // Numbers are stored plain ('-', '.', no grouping); a group written before that holds them
    // in the notation of the system locale, and is read so.
    BigFixedPoint number(const QString& key, qint64 defaultValue);
    // Both bounds fall back to their defaults when the stored minimum lies above the maximum.
    void range(const QString& minKey, const QString& maxKey, qint64 defaultMin, qint64 defaultMax,
               BigFixedPoint& min, BigFixedPoint& max);
    bool flag(const QString& key, bool defaultValue);
    // A stored count outside lowest..highest gives the default too.
    int count(const QString& key, int defaultValue, int lowest = INT_MIN, int highest = INT_MAX);
    // A signed 64-bit whole number, stored as a number is.
    qint64 integer(const QString& key, qint64 defaultValue);

private:
    std::optional<QSettings> own;
    QSettings& settings;
    const NumericLocale::Symbols* symbols;
};

// Adopts settings a module has been given and stores only those that changed, each under
// "group/key", numbers in the plain form. They reach the file when the updater goes, all together;
// readers in this process see them at once.
class SettingsUpdater
{
public:
    explicit SettingsUpdater(const QString& group);

    // Each returns whether the setting changed. A number with other decimal places is another
    // setting even when the value is equal (100 and 100.0).
    bool number(const QString& key, BigFixedPoint& current, const BigFixedPoint& value);
    bool flag(const QString& key, bool& current, bool value);
    bool count(const QString& key, int& current, int value);
    // Stored as plain digits, with a leading '-' when negative and no grouping.
    bool integer(const QString& key, qint64& current, qint64 value);

    // Whether any setting changed so far.
    bool changed() const { return anyChanged; }
    // Reads the group as it now stands, changes included.
    SettingsReader reader() { return SettingsReader(open()); }

private:
    QSettings& open();
    void store(const QString& key, const QVariant& value);
    void storeNumber(const QString& key, const BigFixedPoint& value);

    QString group;
    bool anyChanged = false;
    bool plainMarked = false;
    // Opened at the first change: opening the store costs more than most changes.
    std::optional<QSettings> settings;
};

#endif
