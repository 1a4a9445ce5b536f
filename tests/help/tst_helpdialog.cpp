/*
 * Exercises the help window against the real manual: its first page, how contents entries and
 * links move it, how it behaves without a usable collection, and whether the pages are well formed
 * and legible. The collection is opened once, before the tests, through a plain help engine, and
 * that shared engine supplies the expected pages and URLs. Tests of the window build their own
 * dialogs, reach the widgets inside through finder functions and open pages through one helper.
 * They judge the outcome by the title, text, anchor positions or colours the browser then holds,
 * because its source URL stays empty and can't name the page.
 */
#include "arithmotest.h"
#include "helpbrowser.h"
#include "helpdialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngineCore>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// The host part is the namespace that is passed to files() further down, so the two have to change
// together.
const QString manualRoot = QStringLiteral("qthelp://tallyhouse.arithmo/doc/");

// Looks the browser up by object name, so renaming that object in the dialog breaks these tests.
// The result is null if no child has the name, which opensOnStartPage checks.
HelpBrowser* browserOf(const HelpDialog& dialog)
{
    return dialog.findChild<HelpBrowser*>(QStringLiteral("helpBrowser"));
}

// Finds the contents by type alone, which is enough as long as a dialog holds one such widget.
QHelpContentWidget* contentsOf(const HelpDialog& dialog)
{
    return dialog.findChild<QHelpContentWidget*>();
}

// Through the public QTextBrowser entry, which is also what a clicked link uses.
void open(HelpBrowser* browser, const QString& url)
{
    static_cast<QTextBrowser*>(browser)->setSource(QUrl(url));
}

// The text a page shows once rendered, to recognise which page a browser holds.
QString renderedText(const QByteArray& page)
{
    // Goes through the same HTML import as a page on display, so entities and collapsed white
    // space come out alike on both sides of a comparison.
    QTextDocument document;
    document.setHtml(QString::fromLatin1(page));
    return document.toPlainText();
}

// Position of the named anchor in the browser's viewport, or an invalid rect if the page has none.
QRect anchorRect(HelpBrowser* browser, const QString& name)
{
    // A named anchor is kept as a character format on the text it marks, so each fragment of each
    // block is searched. The first match wins. The rectangle is relative to the viewport and goes
    // stale on scrolling, so ask for it after the jump, not before.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(name)) {
                QTextCursor cursor(browser->document());
                cursor.setPosition(it.fragment().position());
                return browser->cursorRect(cursor);
            }
        }
    }
    return {};
}

// Only the vertical position counts. An invalid rectangle, meaning the page has no such anchor, is
// never in view.
bool inView(HelpBrowser* browser, const QRect& rect)
{
    return rect.isValid() && rect.top() >= 0 && rect.bottom() <= browser->viewport()->height();
}

// How far apart two colours are in lightness, as 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    // Undoes the gamma curve of each channel and weights the results. The weights add up to 1, so
    // black gives 0 and white gives 1.
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    // The lighter colour always goes on top, so the order of the arguments doesn't matter. White
    // against black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Lists the item itself first and then its whole subtree, depth first. The item must not be null,
// and the pointers belong to the contents model, so they are good only while its dialog lives.
QList<QHelpContentItem*> allEntries(QHelpContentItem* item)
{
    QList<QHelpContentItem*> entries{item};
    for (int row = 0; row < item->childCount(); ++row)
        entries += allEntries(item->child(row));
    return entries;
}

} // namespace

// QtTest runs initTestCase before the other slots, and a slot ending in _data supplies the rows
// for the slot it is named after.
class TestHelpDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensOnStartPage();
    void contentsListEveryPage();
    void contentsEntriesShowWhole();
    void contentsEntryScrollsToItsAnchor();
    void unknownPageKeepsPageButFindsAnchor();
    void dialogsAreIndependent();
    void missingCollectionGivesEmptyWindow();
    void manualIsLatin1AndLinksResolve();
    void manualReadsInEveryPalette_data();
    void manualReadsInEveryPalette();

private:
    // The manual the program would open, read directly.
    std::unique_ptr<QHelpEngineCore> manual;
};

void TestHelpDialog::initTestCase()
{
    // Asks the dialog class for the path, so the pages checked here come from the same collection
    // a default dialog looks for. If setup fails, QtTest runs none of the tests that depend on it.
    manual = std::make_unique<QHelpEngineCore>(
        HelpDialog::collectionFileFor(QCoreApplication::applicationDirPath()));
    QVERIFY2(manual->setupData(), qPrintable(manual->error()));
}

void TestHelpDialog::opensOnStartPage()
{
    HelpDialog dialog;
    QVERIFY(!dialog.isModal());
    QCOMPARE(dialog.size(), QSize(600, 600));

    HelpBrowser* browser = browserOf(dialog);
    QVERIFY(browser);
    QCOMPARE(browser->documentTitle(), QStringLiteral("Arithmo Manual"));
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Arithmo Manual")));
    // The page comes from the collection, not through QTextBrowser's own loading.
    QVERIFY(browser->source().isEmpty());
}

void TestHelpDialog::contentsListEveryPage()
{
    HelpDialog dialog;
    QHelpContentWidget* contents = contentsOf(dialog);
    QVERIFY(contents);
    // The contents are filled in after the dialog has been built, so the row count is polled while
    // events run instead of being read once.
    QTRY_VERIFY(contents->model()->rowCount() > 0);

    // contentItemAt() belongs to the help model and is not reachable through the generic model
    // pointer that the view returns.
    QHelpContentItem* root = static_cast<QHelpContentModel*>(contents->model())
                                 ->contentItemAt(contents->model()->index(0, 0));
    QVERIFY(root);
    QCOMPARE(root->url(), QUrl(QString::fromLatin1(HelpDialog::startPage)));
    QVERIFY(contents->isExpanded(contents->model()->index(0, 0)));

    const QList<QHelpContentItem*> entries = allEntries(root);
    // Keeps the loop below from passing on a nearly empty list. fileData() returns nothing for a
    // URL the collection doesn't hold, so each entry must lead to a real page.
    QVERIFY(entries.size() > 10);
    for (QHelpContentItem* entry : entries)
        QVERIFY2(!manual->fileData(entry->url()).isEmpty(), qPrintable(entry->url().toString()));
}

// Each entry of the contents shows its whole title, not one cut short with an ellipsis.
void TestHelpDialog::contentsEntriesShowWhole()
{
    HelpDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QHelpContentWidget* contents = contentsOf(dialog);
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    // Lets layout work queued by the arrival of the contents finish before anything is measured.
    QCoreApplication::processEvents();

    // The style's margins on either side of an item's text.
    const int margins = 2 * (contents->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    int checked = 0;
    // Walks the tree breadth first: an index is taken from the front and its children join the
    // back, so no recursion is needed.
    QList<QModelIndex> pending{contents->model()->index(0, 0)};
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeFirst();
        for (int row = 0; row < contents->model()->rowCount(index); ++row)
            pending += contents->model()->index(row, 0, index);
        const QString title = index.data().toString();
        // An entry under a collapsed parent has an empty rectangle and fails the width check, so
        // this also requires the whole tree to be expanded.
        const QRect shown = contents->visualRect(index);
        // With a focus margin of 2 the style needs 2 * (2 + 1) = 6 pixels, so a title 120 pixels
        // wide needs 126.
        const int needed = contents->fontMetrics().horizontalAdvance(title) + margins;
        // A wide enough item can still be cut off by the viewport, so both edges are checked too.
        // QRect::right() is the last pixel inside the rectangle, hence the strict comparison with
        // the width.
        QVERIFY2(shown.width() >= needed && shown.left() >= 0 &&
                     shown.right() < contents->viewport()->width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3 of %4")
                                .arg(title)
                                .arg(needed)
                                .arg(shown.width())
                                .arg(contents->viewport()->width() - shown.left())));
        ++checked;
    }
    QVERIFY(checked > 10);
}

void TestHelpDialog::contentsEntryScrollsToItsAnchor()
{
    HelpDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    HelpBrowser* browser = browserOf(dialog);
    QHelpContentWidget* contents = contentsOf(dialog);
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    auto* model = static_cast<QHelpContentModel*>(contents->model());

    // Every entry with a fragment, chosen as a user does from the keyboard.
    bool scrolled = false;
    int checked = 0;
    QList<QModelIndex> pending{model->index(0, 0)};
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeFirst();
        for (int row = 0; row < model->rowCount(index); ++row)
            pending += model->index(row, 0, index);
        const QUrl url = model->contentItemAt(index)->url();
        if (!url.hasFragment())
            continue;

        // Going back to the start page makes each entry load its page and find its anchor anew, so
        // a position left by the previous entry can't pass for success.
        open(browser, QString::fromLatin1(HelpDialog::startPage));
        contents->setFocus();
        contents->setCurrentIndex(index);
        QTest::keyClick(contents, Qt::Key_Return);

        // Compares the full text, as the right anchor name on the wrong page would otherwise go
        // unnoticed.
        QCOMPARE(browser->toPlainText(), renderedText(manual->fileData(url)));
        const QRect anchor = anchorRect(browser, url.fragment());
        QVERIFY2(inView(browser, anchor), qPrintable(url.toString()));
        // An anchor near the top of a page is in view without any scrolling. At least one entry
        // must therefore have moved the scroll bar, or the test would prove nothing about jumps.
        scrolled = scrolled || browser->verticalScrollBar()->value() > 0;
        ++checked;
    }
    QVERIFY(checked > 0);
    QVERIFY(scrolled);
}

void TestHelpDialog::unknownPageKeepsPageButFindsAnchor()
{
    HelpDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    HelpBrowser* browser = browserOf(dialog);

    open(browser, manualRoot + QStringLiteral("practising.html"));
    const QString page = browser->toPlainText();
    // The page starts at the top with the anchor out of view, so finding it in view later shows
    // that the second call scrolled there.
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(!inView(browser, anchorRect(browser, QStringLiteral("closing"))));

    // The page part leads nowhere, so the current page stays, yet the fragment is still looked up
    // in it.
    open(browser, manualRoot + QStringLiteral("no-such-page.html#closing"));
    QCOMPARE(browser->toPlainText(), page);
    QVERIFY(inView(browser, anchorRect(browser, QStringLiteral("closing"))));

    // An anchor-only link inside a page works the same way.
    open(browser, QStringLiteral("#question"));
    QCOMPARE(browser->toPlainText(), page);
    QVERIFY(inView(browser, anchorRect(browser, QStringLiteral("question"))));
}

void TestHelpDialog::dialogsAreIndependent()
{
    // Held by pointer so that it can be destroyed halfway through while the second dialog lives
    // on.
    auto first = std::make_unique<HelpDialog>();
    HelpDialog second;
    const QString startText = browserOf(second)->toPlainText();

    open(browserOf(*first), manualRoot + QStringLiteral("numbers.html"));
    QCOMPARE(browserOf(*first)->documentTitle(),
             QStringLiteral("Ranges, decimal places and rounding"));
    QCOMPARE(browserOf(second)->toPlainText(), startText);

    // Closing one window leaves the other with a working collection.
    first.reset();
    // Loads a page not opened before, which needs the collection itself and not just text that is
    // already on show.
    open(browserOf(second), manualRoot + QStringLiteral("division.html"));
    QCOMPARE(browserOf(second)->documentTitle(), QStringLiteral("Division"));
    QTRY_VERIFY(contentsOf(second)->model()->rowCount() > 0);
}

void TestHelpDialog::missingCollectionGivesEmptyWindow()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Three ways to have no manual: the file is absent, its folder is absent too, or the file
    // exists but holds no database.
    const QString inExistingFolder = folder.filePath(QStringLiteral("Arithmo.qhc"));
    const QString inMissingFolder = HelpDialog::collectionFileFor(folder.filePath("bin"));
    const QString broken = folder.filePath(QStringLiteral("broken.qhc"));
    const QByteArray garbage(4096, 'x');
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();

    for (const QString& path : {inExistingFolder, inMissingFolder, broken}) {
        HelpDialog dialog(path);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();

        HelpBrowser* browser = browserOf(dialog);
        QVERIFY(browser->toPlainText().isEmpty());
        QCOMPARE(contentsOf(dialog)->model()->rowCount(), 0);
        // Following a link with nothing loaded must leave the window empty, even when the link
        // names both a page and an anchor.
        open(browser, manualRoot + QStringLiteral("numbers.html#rounding"));
        QVERIFY(browser->toPlainText().isEmpty());
        dialog.close();
    }
    // Looking for the manual must not leave an empty collection behind, nor touch a broken one.
    QVERIFY(!QFile::exists(inExistingFolder));
    QVERIFY(!QFile::exists(inMissingFolder));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), garbage);
}

void TestHelpDialog::manualIsLatin1AndLinksResolve()
{
    // The empty filter leaves the list unrestricted, so every HTML page of the namespace is
    // checked.
    const QList<QUrl> pages =
        manual->files(QStringLiteral("tallyhouse.arithmo"), QString(), QStringLiteral("html"));
    QVERIFY(pages.size() > 10);

    // Captures what stands between the double quotes: href="#rounding" yields #rounding.
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    for (const QUrl& url : pages) {
        const QByteArray page = manual->fileData(url);
        // The browser reads pages as Latin-1: anything beyond ASCII must be an entity.
        for (char byte : page)
            QVERIFY2(byte > 0, qPrintable(url.toString()));

        for (const auto& match : link.globalMatch(QString::fromLatin1(page))) {
            const QString href = match.captured(1);
            const QString where = url.fileName() + QStringLiteral(" -> ") + href;
            // The browser keeps no current page, so only anchors may be relative.
            QVERIFY2(href.startsWith(QLatin1Char('#')) || href.startsWith(manualRoot),
                     qPrintable(where));
            // An anchor-only link takes on the address of its own page: #rounding on numbers.html
            // becomes numbers.html#rounding under the manual's root. Absolute links come through
            // unchanged.
            const QUrl target = url.resolved(QUrl(href));
            const QByteArray targetPage = manual->fileData(target);
            QVERIFY2(!targetPage.isEmpty(), qPrintable(where));
            if (target.hasFragment()) {
                // Searches the raw bytes, so a link target has to be written with a name attribute
                // in double quotes. An id attribute alone would not be found.
                const QByteArray anchor = "name=\"" + target.fragment().toLatin1() + '"';
                QVERIFY2(targetPage.contains(anchor), qPrintable(where));
            }
        }
    }
}

void TestHelpDialog::manualReadsInEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");

    // A palette built from one colour derives all its other roles from it. The dark row then sets
    // the roles used for text, links and backgrounds explicitly.
    QTest::newRow("light") << QPalette(QColor(240, 240, 240));
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Link, QColor(120, 170, 255));
    QTest::newRow("dark") << dark;
}

// Every piece of text of every page stands out from what it is written on, on light desktops and
// dark ones, also when the desktop changes while the manual is open.
void TestHelpDialog::manualReadsInEveryPalette()
{
    QFETCH(QPalette, palette);

    HelpDialog dialog;
    const QPalette before = QApplication::palette();
    // Also runs when a failed check leaves the function early, so the application palette can't
    // leak into the next row or test. Being declared after the dialog, it restores the palette
    // while the dialog still exists.
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    // As a desktop changes it: the application's palette, and the one each window is given.
    QApplication::setPalette(palette);
    dialog.setPalette(palette);
    HelpBrowser* browser = browserOf(dialog);
    // The colours below are worked out from the row's palette, so they mean something only if the
    // browser has really taken it over.
    QCOMPARE(browser->palette().color(QPalette::Base), palette.color(QPalette::Base));

    const QList<QUrl> pages =
        manual->files(QStringLiteral("tallyhouse.arithmo"), QString(), QStringLiteral("html"));
    QVERIFY(pages.size() > 10);
    // The start page is on show since before the palette changed.
    for (const QUrl& url : QList<QUrl>{QUrl()} + pages) {
        // The empty URL at the head of the list means "open nothing", which leaves the page laid
        // out under the old palette in place for the first round.
        if (!url.isEmpty())
            open(browser, url.toString());
        QTextDocument* document = browser->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.text().trimmed().isEmpty())
                    continue;
                const QTextCharFormat format = fragment.charFormat();
                // Text without a colour of its own is drawn in the palette's text colour.
                QColor ink = palette.color(QPalette::Text);
                if (format.foreground().style() != Qt::NoBrush)
                    ink = format.foreground().color();
                // Backgrounds are tried from the outermost inwards: page, table cell, block, then
                // the text itself. The last one set wins because it is painted over the others.
                QColor paper = palette.color(QPalette::Base);
                QTextCursor cursor(document);
                cursor.setPosition(fragment.position());
                if (const QTextTable* table = cursor.currentTable()) {
                    const QBrush cell = table->cellAt(cursor).format().background();
                    if (cell.style() != Qt::NoBrush)
                        paper = cell.color();
                }
                if (block.blockFormat().background().style() != Qt::NoBrush)
                    paper = block.blockFormat().background().color();
                if (format.background().style() != Qt::NoBrush)
                    paper = format.background().color();
                // In the dark row, the palette's Text on its Base comes to about 13 and passes,
                // while ink fixed to black would reach only about 1.3 there and fail.
                QVERIFY2(contrast(ink, paper) >= 4.5,
                         qPrintable(QStringLiteral("%1: \"%2\" in %3 on %4")
                                        .arg(url.fileName(), fragment.text().left(40), ink.name(),
                                             paper.name())));
            }
        }
    }
}

ARITHMO_TEST_MAIN(TestHelpDialog)
#include "tst_helpdialog.moc"
