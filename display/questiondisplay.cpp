/*
 * Gives the stored question a placeholder until a subclass replaces it.
 */
#include "questiondisplay.h"

// Untranslated here; QuestionDisplayForm's constructor overwrites it through tr().
QuestionDisplay::QuestionDisplay(QWidget* parent) : QWidget(parent), question(QStringLiteral("N/A"))
{
}
