#ifndef ARITHMO_PLAINDESCRIPTIONS_H
#define ARITHMO_PLAINDESCRIPTIONS_H

#include <QObject>

// Screen readers describe a widget by its tool tip, and read a rich one's markup aloud. While
// this filter is installed on the application, a widget given a rich tool tip is described by
// the tip's plain text; the tool tip itself stays rich.
class PlainDescriptions : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

#endif
