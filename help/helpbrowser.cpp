#include "helpbrowser.h"

#include <QEvent>
#include <QHelpEngine>
#include <QScrollBar>

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    followPalette();
}

void HelpBrowser::followPalette()
{
    document()->setDefaultStyleSheet(QStringLiteral("th, pre { background-color: %1; }")
                                         .arg(palette().color(QPalette::AlternateBase).name()));
}

void HelpBrowser::changeEvent(QEvent* event)
{
    QTextBrowser::changeEvent(event);
    if (event->type() != QEvent::PaletteChange)
        return;
    followPalette();
    // Styles and link colours are taken when a page is read.
    if (!page.isEmpty()) {
        const int at = verticalScrollBar()->value();
        setHtml(page);
        verticalScrollBar()->setValue(at);
    }
}

void HelpBrowser::setHelpEngine(QHelpEngine* engine)
{
    this->engine = engine;
}

void HelpBrowser::setSource(const QUrl& url)
{
    if (!engine)
        return;

    const QByteArray data = engine->fileData(url);
    if (!data.isEmpty()) {
        // Pages are Latin-1; a stray zero byte ends the page rather than showing garbage.
        const qsizetype length = qsizetype(qstrnlen(data.constData(), size_t(data.size())));
        page = QString::fromLatin1(data.constData(), length);
        setHtml(page);
    }

    // Deliberately not handed to QTextBrowser: the collection is the only source of pages, so
    // there is no history and no current source. An unknown page still looks up its anchor here.
    const QString text = url.toString();
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        scrollToAnchor(text.mid(hash + 1));
}

void HelpBrowser::doSetSource(const QUrl& url, QTextDocument::ResourceType)
{
    setSource(url);
}
