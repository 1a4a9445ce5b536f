#include "mainwindow.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    // Falls back from e.g. arithmo_fr_FR to arithmo_fr; with no catalog the program stays
    // untranslated, and the empty translator does no harm.
    QTranslator translator;
    [[maybe_unused]] const bool translated =
        translator.load(QStringLiteral(":/translations/arithmo_") + QLocale::system().name());
    app.installTranslator(&translator);

    MainWindow window;
    window.show();
    return app.exec();
}
