#ifndef HELPBROWSER_H
#define HELPBROWSER_H

#include <QTextBrowser>

class QHelpEngine;

// A text browser that reads its pages from a help collection instead of the file system. The
// pages leave colours to it: its shaded table headings and examples follow its palette, so that
// they read on light and dark desktops alike.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void setHelpEngine(QHelpEngine* engine);

protected slots:
    void setSource(const QUrl& url);

protected:
    // Links clicked inside a page arrive here: route them through the engine as well.
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;
    void changeEvent(QEvent* event) override;

private:
    friend class HelpDialog; // connects its contents tree to setSource

    void followPalette();

    QHelpEngine* engine = nullptr; // not owned
    QString page;                  // as read, to be laid out again in another palette
};

#endif
