#ifndef ARITHMO_TEST_H
#define ARITHMO_TEST_H

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// Shared fixture of the widget test suites.
//
// ARITHMO_TEST_MAIN(TestClass) runs the suite headless (offscreen platform unless another is
// set), with the settings store in a temporary folder that disappears afterwards, and the
// organization and application names of the program. A watchdog looks for modal dialogs: a test
// that expects one queues an answer with ArithmoTest::answerNextModal(); any modal dialog nobody
// expected fails the running test and is closed, so no test hangs on it.
namespace ArithmoTest
{

// Queues an answer for the next modal dialog: called with the dialog, it must close it.
void answerNextModal(std::function<void(QWidget*)> answer);

struct SeenMessageBox {
    int count = 0;
    QString title;
    QString text;
};
// Queues an answer that records the next modal message box's title and text and presses its
// default, escape or first button.
void acceptNextMessageBox(SeenMessageBox* seen);

// Number of queued answers not used yet; a test that expected a dialog can check this is 0.
int pendingModalAnswers();
// Drops queued answers (called between tests).
void clearModalAnswers();

// The folder holding the isolated settings store, and the file QSettings() writes to.
QString settingsFolder();
QString settingsFilePath();
// Removes everything from the isolated settings store.
void clearSettings();

// Types text into a widget as key presses; keyClicks() only knows ASCII, and a locale's signs
// and separators may be other characters.
void typeInto(QWidget* widget, const QString& text);

// Calls `answer` with the next modal dialog of class Dialog that shows up; for a dialog that
// opens while another modal dialog's queued answer is still running.
template <class Dialog> void answerNested(std::function<void(Dialog*)> answer)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(10);
}

int run(int argc, char** argv, QObject* testObject, const char* sourceFile);

} // namespace ArithmoTest

#define ARITHMO_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TestObject tc;                                                                             \
        return ArithmoTest::run(argc, argv, &tc, __FILE__);                                        \
    }

#endif
