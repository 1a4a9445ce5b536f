/*
 * Runs a Qt Test suite in a throwaway environment and deals with the modal dialogs it opens. run()
 * points the settings and data paths into a temporary folder, creates the application and keeps a
 * watchdog alive while the tests execute. The watchdog and the queueing functions share one queue:
 * a visible modal dialog takes the oldest answer, and if the queue is empty it fails the running
 * test and is closed.
 */
#include "arithmotest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <memory>

namespace ArithmoTest
{
namespace
{

std::deque<std::function<void(QWidget*)>>& answers()
{
    static std::deque<std::function<void(QWidget*)>> queue;
    return queue;
}

QString& folder()
{
    static QString path;
    return path;
}

void closeModal(QWidget* modal)
{
    // A message box is closed by clicking one of its buttons, so code that asks which one was
    // pressed gets a real answer. The first button stands in when there is no escape button.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* button = box->escapeButton();
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button) {
            button->click();
            return;
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

// Polls for modal dialogs. Polling (rather than a zero-timer queued by each test) also catches
// dialogs that appear from code the test did not expect to open one.
class ModalWatchdog : public QObject
{
public:
    ModalWatchdog()
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, this, &ModalWatchdog::check);
        timer.start();
    }

private:
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (!answers().empty()) {
            // The answer leaves the queue before it runs, so it may itself queue the next one.
            auto answer = std::move(answers().front());
            answers().pop_front();
            answer(modal);
            return;
        }
        const QByteArray message = "Unexpected modal dialog \"" + modal->windowTitle().toUtf8() +
                                   "\" (" + modal->metaObject()->className() + ")";
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        closeModal(modal);
    }

    QTimer timer;
};

} // namespace

void answerNextModal(std::function<void(QWidget*)> answer)
{
    answers().push_back(std::move(answer));
}

void acceptNextMessageBox(SeenMessageBox* seen)
{
    answerNextModal([seen](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A modal dialog of another class is closed too but not counted, so count stays 0 for
            // it. The struct must outlive the queued answer, which holds only a pointer to it.
            ++seen->count;
            seen->title = box->windowTitle();
            seen->text = box->text();
        }
        closeModal(modal);
    });
}

int pendingModalAnswers()
{
    return int(answers().size());
}

void clearModalAnswers()
{
    answers().clear();
}

QString settingsFolder()
{
    return folder();
}

QString settingsFilePath()
{
    return QSettings().fileName();
}

void clearSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

int run(int argc, char** argv, QObject* testObject, const char* sourceFile)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Keep every settings back end away from the user's real files before Qt looks at them.
    QTemporaryDir dir;
    if (!dir.isValid())
        qFatal("cannot create a temporary settings folder");
    folder() = dir.path();
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    // The practice journal too.
    qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/data")).toLocal8Bit());

    // Created after the environment is set, because the platform plugin is chosen here, and after
    // dir, so the folder goes only once the application is gone.
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tallyhouse"));
    QCoreApplication::setApplicationName(QStringLiteral("Arithmo"));
    for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, dir.path());
        QSettings::setPath(format, QSettings::SystemScope, dir.path() + QStringLiteral("/system"));
    }

    // Declared after app so that it is destroyed first, while the application its timer depends on
    // still exists.
    auto watchdog = std::make_unique<ModalWatchdog>();
    QTest::setMainSourcePath(sourceFile);
    return QTest::qExec(testObject, argc, argv);
}

void typeInto(QWidget* widget, const QString& text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace ArithmoTest
