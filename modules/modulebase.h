#ifndef ARITHMO_MODULEBASE_H
#define ARITHMO_MODULEBASE_H

#include "practicemodule.h"
#include "questiondisplayform.h"

#include <QtGlobal>

#include <memory>

class MainWindow;

// Asks the main window for a new question after a module adopted changed settings. This is the
// only thing a module does with its window; a module built without one (null) skips it.
void requestNextQuestion(MainWindow* mainWindow);

// The members and the frame handling every module shares. Form is the module's settings form
// class, which provides `bool applyConfig()`.
template <class Form> class ModuleBase : public PracticeModule
{
public:
    ~ModuleBase() override
    {
        if (!configFrame)
            qFatal("ASSERT: \"configFrame != 0\"");
        if (!displayFrame)
            qFatal("ASSERT: \"displayFrame != 0\"");
        configFrame->close();
        configFrame.reset();
        displayFrame.reset();
    }

    QWidget* getConfigFrame() override
    {
        if (!configFrame)
            qFatal("ASSERT: \"configFrame != 0\"");
        return configFrame.get();
    }

    QuestionDisplay* getDisplayFrame() override
    {
        if (!displayFrame)
            qFatal("ASSERT: \"displayFrame != 0\"");
        return displayFrame.get();
    }

    bool applyConfig() override { return configFrame ? configFrame->applyConfig() : false; }

protected:
    explicit ModuleBase(MainWindow* mainWindow) : mainWindow(mainWindow) {}

    // Both frames are created by the derived constructor and may sit in the main window's
    // layouts (which parent them) while the module is current; deleting them takes them out.
    std::unique_ptr<Form> configFrame;
    std::unique_ptr<QuestionDisplayForm> displayFrame;
    MainWindow* const mainWindow;
};

#endif
