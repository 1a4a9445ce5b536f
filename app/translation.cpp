/*
 * Loads the interface texts for the system locale from the program's resources.
 */
#include "translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

QTranslator* installTranslation(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // On a de_DE system the search starts at arithmo_de_DE.
    [[maybe_unused]] const bool translated =
        translator->load(QStringLiteral(":/translations/arithmo_") + QLocale::system().name());
    QCoreApplication::installTranslator(translator);
    return translator;
}
