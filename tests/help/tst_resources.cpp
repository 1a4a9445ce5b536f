#include "arithmotest.h"

#include <QIcon>
#include <QPixmap>

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void iconLoadsAtBothResolutions_data();
    void iconLoadsAtBothResolutions();
};

void TestResources::iconLoadsAtBothResolutions_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name :
         {":/images/Arithmo.png", ":/images/exit.png", ":/images/Addition_32x32.png",
          ":/images/Subtraction_32x32.png", ":/images/Multiplication_32x32.png",
          ":/images/Division_32x32.png", ":/images/Powers_32x32.png", ":/images/Roots_32x32.png"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestResources::iconLoadsAtBothResolutions()
{
    QFETCH(QString, name);

    const QPixmap plain(name);
    QVERIFY(!plain.isNull());
    QCOMPARE(plain.size(), QSize(32, 32));

    // Actions show their icons through QIcon, which takes the "@2x" file of the same name.
    const QPixmap sharp = QIcon(name).pixmap(QSize(32, 32), 2.0);
    QVERIFY(!sharp.isNull());
    QCOMPARE(sharp.size(), QSize(64, 64));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.deviceIndependentSize(), QSizeF(32, 32));
}

int main(int argc, char** argv)
{
    // As on a high-DPI screen: QIcon looks for the "@2x" file only when the screen asks for it.
    qputenv("QT_SCALE_FACTOR", "2");
    TestResources test;
    return ArithmoTest::run(argc, argv, &test, __FILE__);
}
#include "tst_resources.moc"
