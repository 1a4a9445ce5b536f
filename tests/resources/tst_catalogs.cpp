/*
 * Checks the Qt Linguist catalogs from two sides: against the compiled catalogs in the program's
 * resources, and against the messages that the update script extracts from the sources. Both tests
 * read .ts files through readCatalog(), which flattens the XML into Message values. The first runs
 * once per language and compares each entry with what QTranslator returns, then its placeholders,
 * mnemonics, line breaks and markup with the source text. The second lets the script write fresh
 * catalogs into a temporary directory and compares the sets of message keys both ways. languages()
 * drives both tests.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace
{

struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished

    // The same source text may occur in several contexts or with different comments, so all three
    // parts make up the identity. The separator keeps "ab" + "c" and "a" + "bc" from giving the
    // same key.
    QString key() const { return context + QChar(u'\x1f') + source + QChar(u'\x1f') + comment; }
};

// Every message of a Qt Linguist file; fails the running test when the file cannot be read.
QList<Message> readCatalog(const QString& path, bool* ok)
{
    *ok = false;
    // When the file cannot be opened, the list comes back empty and *ok stays false. After an XML
    // error *ok is false as well, but the messages read up to that point are still returned.
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context's name comes before its messages in the file, so the last name read applies to
        // each message until the next one.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message m;
            m.context = context;
            // Each child must be consumed whole, by readElementText() or skipCurrentElement():
            // readNextStartElement() returns false at the next end tag, which then is the one of
            // the message itself.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    m.source = xml.readElementText();
                } else if (xml.name() == u"comment") {
                    m.comment = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    // By default readElementText() raises an error on child elements; here their
                    // text is joined into the translation.
                    m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.append(m);
        }
    }
    *ok = !xml.hasError();
    return messages;
}

// The languages the program speaks besides English.
QStringList languages()
{
    return {QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("it"),
            QStringLiteral("pt_BR")};
}

QString catalogPath(const QString& language)
{
    return QStringLiteral(ARITHMO_SOURCE_DIR "/resources/translations/arithmo_%1.ts").arg(language);
}

// The placeholders of a text, sorted: "%L1" and "%1" are different ones.
QStringList placeholders(const QString& text)
{
    // Sorting lets a translation reorder its placeholders: "%2 of %1" and "%1 of %2" both give
    // {"%1", "%2"}. Repeats are kept, so a placeholder used twice must be used twice in both
    // texts.
    static const QRegularExpression marker(QStringLiteral("%L?[1-9]"));
    QStringList found;
    for (const auto& match : marker.globalMatch(text))
        found.append(match.captured());
    std::sort(found.begin(), found.end());
    return found;
}

// Number of mnemonic marks ("&&" is a literal ampersand, not a mark).
int mnemonicCount(const QString& text)
{
    int count = 0;
    // Stops one character short of the end, as a mark needs a letter or digit after it. "Save &&
    // &Quit" counts 1: the pair is skipped as a whole, then "&Q" matches.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&')
            ++i;
        else if (text[i + 1].isLetterOrNumber())
            ++count;
    }
    return count;
}

} // namespace

class TestCatalogs : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageHasAFinishedTranslation_data();
    void everyMessageHasAFinishedTranslation();
    void catalogsAreInStepWithTheCode();
};

void TestCatalogs::everyMessageHasAFinishedTranslation_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestCatalogs::everyMessageHasAFinishedTranslation()
{
    QFETCH(QString, language);

    bool ok = false;
    const QList<Message> messages = readCatalog(catalogPath(language), &ok);
    QVERIFY2(ok, qPrintable(catalogPath(language)));
    QVERIFY(!messages.isEmpty());

    // The program loads the compiled catalog from its resources, as main() does.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/arithmo_") + language));
    // load() falls back to shorter names when the full one is not found, for example from
    // arithmo_pt_BR to arithmo_pt, so its success alone does not prove that the right catalog was
    // loaded.
    QCOMPARE(translator.language(), language);

    // Faults are collected rather than failing at the first, so that one run lists them all.
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source.left(60);
        if (!m.type.isEmpty() || m.translation.trimmed().isEmpty()) {
            faults << QStringLiteral("not translated (%1) - %2").arg(m.type, where);
            continue;
        }
        // The temporary byte arrays live until the end of the whole expression and so outlast the
        // call that reads their pointers.
        const QString shown =
            translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                 m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
        if (shown != m.translation)
            faults << QStringLiteral("not in the compiled catalog - ") + where;
        if (placeholders(m.translation) != placeholders(m.source))
            faults << QStringLiteral("placeholders differ - ") + where;
        if (mnemonicCount(m.translation) != mnemonicCount(m.source))
            faults << QStringLiteral("mnemonic marks differ - ") + where;
        if (m.translation.count(u'\n') != m.source.count(u'\n'))
            faults << QStringLiteral("line breaks differ - ") + where;
        // Only the number of "<" and whether the text begins with one are compared, not the tag
        // names.
        if (m.source.startsWith(u'<') != m.translation.startsWith(u'<') ||
            m.source.count(u'<') != m.translation.count(u'<'))
            faults << QStringLiteral("markup differs - ") + where;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestCatalogs::catalogsAreInStepWithTheCode()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());

    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(ARITHMO_LUPDATE));
    // The test's own locale may not be installed; the script and lupdate need none.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    update.setProcessEnvironment(environment);
    // The script's error output goes straight to the test's own, where it explains a failed exit
    // code.
    update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The "::" is needed because the new variable already hides the function of the same name in
    // its own initializer.
    const QStringList languages = ::languages();
    // A catalog left out of the list above would go untested.
    QStringList expected;
    for (const QString& language : languages)
        expected << QStringLiteral("arithmo_%1.ts").arg(language);
    // The directory listing comes sorted by name, while languages() has its own order.
    expected.sort();
    QCOMPARE(QDir(QStringLiteral(ARITHMO_SOURCE_DIR "/resources/translations"))
                 .entryList({QStringLiteral("arithmo_*.ts")}, QDir::Files, QDir::Name),
             expected);
    QStringList outputs;
    for (const QString& language : languages)
        outputs << scratch.filePath(QStringLiteral("arithmo_%1.ts").arg(language));
    update.start(QStringLiteral("bash"),
                 QStringList{QStringLiteral(ARITHMO_SOURCE_DIR "/scripts/update-translations")} +
                     outputs);
    // -1 waits without a time limit; the result is false too when bash could not be started.
    QVERIFY(update.waitForFinished(-1));
    QCOMPARE(update.exitStatus(), QProcess::NormalExit);
    QCOMPARE(update.exitCode(), 0);

    for (qsizetype i = 0; i < languages.size(); ++i) {
        bool ok = false;
        QSet<QString> inCode;
        for (const Message& m : readCatalog(outputs[i], &ok))
            inCode.insert(m.key());
        QVERIFY2(ok, qPrintable(outputs[i]));
        QVERIFY(!inCode.isEmpty());
        QSet<QString> inCatalog;
        // The type is not looked at, so an entry kept in the catalog as vanished or obsolete is
        // reported below as no longer in the code.
        for (const Message& m : readCatalog(catalogPath(languages[i]), &ok))
            inCatalog.insert(m.key());
        QVERIFY(ok);

        QStringList faults;
        for (const QString& key : inCode - inCatalog)
            faults << QStringLiteral("missing from the catalog: ") +
                          QString(key).replace(u'\x1f', u'|');
        for (const QString& key : inCatalog - inCode)
            faults << QStringLiteral("no longer in the code: ") +
                          QString(key).replace(u'\x1f', u'|');
        // A QSet has no fixed order, so the list is sorted to read the same on each run.
        faults.sort();
        QVERIFY2(faults.isEmpty(),
                 qPrintable(languages[i] + QStringLiteral(" (run scripts/update-translations):\n") +
                            faults.join(u'\n')));
    }
}

QTEST_GUILESS_MAIN(TestCatalogs)
#include "tst_catalogs.moc"
