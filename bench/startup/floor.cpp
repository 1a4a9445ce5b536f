// One window with one painted label, and the same first-paint marker as the program's
// ARITHMO_EXIT_AFTER_FIRST_PAINT: the least a Qt Widgets program spends to reach the screen.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace
{

class FirstPaintProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->inherits("QLabel")) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] {
                std::fputs("first label painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaintProbe probe;
    app.installEventFilter(&probe);
    QLabel label(QStringLiteral("7 + 5"));
    QFont font = label.font();
    font.setPointSize(28);
    label.setFont(font);
    label.resize(588, 384);
    label.show();
    return app.exec();
}
