#ifndef TRANSLATION_H
#define TRANSLATION_H

class QCoreApplication;
class QTranslator;

// Installs on the application the catalog named after the system locale, falling back from
// e.g. arithmo_fr_CA to arithmo_fr. The translator belongs to the application and is installed
// even when no catalog matched: the program then stays untranslated.
QTranslator* installTranslation(QCoreApplication& app);

#endif
