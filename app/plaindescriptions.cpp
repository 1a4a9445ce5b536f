#include "plaindescriptions.h"

#include <QEvent>
#include <QTextDocumentFragment>
#include <QWidget>

bool PlainDescriptions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        const QString tip = widget->toolTip();
        // Paragraphs and line breaks become single spaces, as a reader speaks them.
        if (Qt::mightBeRichText(tip))
            widget->setAccessibleDescription(
                QTextDocumentFragment::fromHtml(tip).toPlainText().simplified());
    }
    return false;
}
