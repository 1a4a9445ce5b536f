#include "modulebase.h"

// The one place where modules reach back into the application.
#include "mainwindow.h"

void requestNextQuestion(MainWindow* mainWindow)
{
    if (mainWindow)
        mainWindow->nextQuestion();
}
