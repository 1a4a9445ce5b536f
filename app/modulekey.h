#ifndef ARITHMO_MODULEKEY_H
#define ARITHMO_MODULEKEY_H

#include <QString>

class PracticeModule;

// The name the practice journal files a module's answers under; it never changes with the
// language.
QString moduleKey(const PracticeModule* module);

#endif
