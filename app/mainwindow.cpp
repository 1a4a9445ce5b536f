#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "additionmodule.h"
#include "bigfixedpoint.h"
#include "divisionmodule.h"
#include "helpdialog.h"
#include "modulekey.h"
#include "multiplicationmodule.h"
#include "numbertext.h"
#include "plaindescriptions.h"
#include "powersmodule.h"
#include "practicerecorder.h"
#include "preferences.h"
#include "preferencesdialog.h"
#include "processrandom.h"
#include "questiondisplay.h"
#include "rootsmodule.h"
#include "statisticsdialog.h"
#include "subtractionmodule.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QFont>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>

#include <algorithm>

namespace
{

// QMainWindow::restoreState() believes the counts in a state: a dozen hand-made bytes claiming
// 2^31 tool bar lines keep it reading past their end for minutes. What this window saves has no
// dock widgets and at most one line per tool bar, each holding at most all of them.
bool isOwnLayoutState(const QByteArray& state, qint32 toolBars)
{
    QDataStream stream(state);
    qint32 marker = 0;
    qint32 version = 0;
    stream >> marker >> version;
    if (marker != 0xff)
        return false;
    while (stream.status() == QDataStream::Ok && !stream.atEnd()) {
        quint8 section = 0;
        stream >> section;
        if (section == 0xfd) { // dock widgets: none, the central size and the four corners
            qint32 docks = -1;
            QSize central;
            qint32 corners[4];
            stream >> docks >> central >> corners[0] >> corners[1] >> corners[2] >> corners[3];
            if (docks != 0)
                return false;
        } else if (section == 0xfc || section == 0xfe) { // tool bars, new and old form
            qint32 lines = -1;
            stream >> lines;
            if (lines < 0 || lines > toolBars)
                return false;
            for (qint32 line = 0; line < lines; ++line) {
                qint32 area = 0;
                qint32 items = -1;
                stream >> area >> items;
                if (items < 0 || items > toolBars)
                    return false;
                for (qint32 item = 0; item < items; ++item) {
                    QString name;
                    quint8 shown = 0;
                    qint32 position = 0;
                    qint32 length = 0;
                    qint32 geometry[4];
                    stream >> name >> shown >> position >> length >> geometry[0] >> geometry[1];
                    if (section == 0xfe)
                        stream >> geometry[2] >> geometry[3];
                }
            }
        } else {
            return false;
        }
    }
    return stream.status() == QDataStream::Ok;
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    // Every QSettings of the program depends on these two names.
    QCoreApplication::setOrganizationName(QStringLiteral("tallyhouse"));
    QCoreApplication::setApplicationName(QStringLiteral("Arithmo"));
    // Before any widget is given its tool tip. One for the application, however many windows
    // come and go: each filter would convert every rich tool tip again.
    if (!qApp->findChild<PlainDescriptions*>(QString(), Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new PlainDescriptions(qApp));

    ui->setupUi(this);

    ProcessRandom::seed(quint32(QDateTime::currentMSecsSinceEpoch() % 1000000));

    recorder = new PracticeRecorder(this, ui->tabWidget, 0);
    moduleChange(new AdditionModule(this));
    fitScoreLine();
    recorder->install(ui->menuFile, ui->actionStatistics, ui->mainToolBar, ui->actionExit,
                      ui->statusBar);

    readSettings();

    Preferences::instance().addListener(this);
    ui->lineEdit->setFont(Preferences::instance().getAnswerFont());

    ui->lineEdit->setFocus();
}

MainWindow::~MainWindow()
{
    writeSettings();
    Preferences::instance().removeListener(this);
    delete module;
    module = nullptr;
    delete ui;
}

void MainWindow::nextQuestion()
{
    if (!module)
        qFatal("ASSERT: \"module != 0\" in mainwindow");
    const QString question = module->newQuestion();
    module->getDisplayFrame()->setQuestion(question);
    recorder->questionShown(moduleName, question);
    // Not clear(): that is one more undo step, so the field's undo history would grow with every
    // answer for as long as the program runs, and Ctrl+Z would bring back the last answer.
    ui->lineEdit->setText(QString());
}

void MainWindow::preferencesChanged()
{
    const QFont font = Preferences::instance().getAnswerFont();
    if (font != ui->lineEdit->font())
        ui->lineEdit->setFont(font);
}

bool MainWindow::event(QEvent* event)
{
    // Moving through a menu sends each entry's status tip, an empty one for every action here,
    // which would wipe the score line off the status bar until the next answer.
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty())
        return true;
    return QMainWindow::event(event);
}

void MainWindow::on_tabWidget_currentChanged(int index)
{
    if (currentTab == 1 && index == 0) {
        if (module->applyConfig()) {
            currentTab = 0;
            focusForTyping();
        } else {
            // The form has put the focus on the field to mend.
            currentTab = 1;
            ui->tabWidget->setCurrentIndex(1);
        }
    } else {
        currentTab = index;
    }
}

void MainWindow::moduleChange(PracticeModule* mod)
{
    if (!mod)
        qFatal("ASSERT: \"mod != 0\" in mainwindow");

    if (module) {
        QWidget* form = module->getConfigFrame();
        ui->verticalLayout_2->removeWidget(form);
        form->close();
        QWidget* display = module->getDisplayFrame();
        ui->displayPane->removeWidget(display);
        display->close();
        delete module;
    }

    module = mod;
    moduleName = moduleKey(module);
    ui->verticalLayout_2->addWidget(module->getConfigFrame());
    ui->displayPane->addWidget(module->getDisplayFrame());

    nextQuestion();
    // The old form may have held the focus, and gone with it.
    focusForTyping(true);
}

void MainWindow::focusForTyping(bool orForm)
{
    if (ui->tabWidget->currentIndex() == 0) {
        ui->lineEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!orForm)
        return;
    QWidget* form = module->getConfigFrame();
    for (QWidget* field = form->nextInFocusChain(); form->isAncestorOf(field);
         field = field->nextInFocusChain()) {
        if ((field->focusPolicy() & Qt::TabFocus) && field->isEnabled()) {
            field->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void MainWindow::on_actionAddition_triggered()
{
    moduleChange(new AdditionModule(this));
}

void MainWindow::on_actionSubtraction_triggered()
{
    moduleChange(new SubtractionModule(this));
}

void MainWindow::on_actionMultiplication_triggered()
{
    moduleChange(new MultiplicationModule(this));
}

void MainWindow::on_actionDivision_triggered()
{
    moduleChange(new DivisionModule(this));
}

void MainWindow::on_actionPowers_triggered()
{
    moduleChange(new PowersModule(this));
}

void MainWindow::on_actionRoots_triggered()
{
    moduleChange(new RootsModule(this));
}

void MainWindow::on_actionStatistics_triggered()
{
    StatisticsDialog dialog;
    dialog.setStatistics(correct, wrong);
    dialog.exec();
    focusForTyping();
}

void MainWindow::on_actionPreferences_triggered()
{
    // The window learns of changed fonts as a listener of the preferences store.
    PreferencesDialog dialog;
    dialog.exec();
    focusForTyping();
}

void MainWindow::on_actionContents_triggered()
{
    auto* help = new HelpDialog(this);
    connect(help, &QDialog::finished, this, [this] { focusForTyping(); });
    help->show();
}

void MainWindow::on_actionAbout_triggered()
{
    const QString text =
        tr("Arithmo v0.9.0") + QStringLiteral("\n\n") + tr("Written by the Arithmo developers.") +
        QLatin1Char('\n') + tr("Icons and manual by the Arithmo developers.") +
        QStringLiteral("\n\n") +
        tr("Distributed under the GNU General Public License, version 3 or later.") +
        QStringLiteral("\n\n") +
        tr("Arithmo speaks English, German, Spanish, French, Italian and Brazilian Portuguese.");
    QMessageBox::about(this, tr("About Arithmo"), text);
    focusForTyping();
}

void MainWindow::on_actionAbout_Qt_triggered()
{
    QMessageBox::aboutQt(this, tr("About Qt"));
    focusForTyping();
}

void MainWindow::on_lineEdit_returnPressed()
{
    if (!module)
        qFatal("ASSERT: \"module != 0\" in mainwindow");

    QString answer = ui->lineEdit->text().trimmed();
    if (answer.isEmpty())
        answer = QStringLiteral("0");

    const bool right = BigFixedPoint::isValidText(answer) && module->checkAnswer(answer);
    // A right answer shows no solution, and one of millions of digits is dear to write out.
    QString solution = !right || recorder->isKeeping() ? module->getSolution() : QString();
    // In the journal before its feedback shows.
    recorder->answered(ui->lineEdit->text(), right, solution);
    if (right) {
        showFeedback(tr("Correct!"));
        ++correct;
    } else {
        // A base of thousands of digits to a high power has a solution of millions of digits,
        // and laying out a paragraph that long takes the text area minutes. Nobody reads past
        // the first and last screenfuls, so the middle is left out beyond a size that still lays
        // out at once.
        constexpr qsizetype shownEnds = 50000;
        if (solution.size() > 2 * shownEnds)
            solution =
                solution.left(shownEnds) + QStringLiteral(" \u2026 ") + solution.right(shownEnds);
        showFeedback(tr("Wrong! %1")
                         .arg(NumberText::forDisplay(solution, QLocale::system(),
                                                     NumberText::Kind::Expression)));
        ++wrong;
    }
    ++total;

    ui->statusBar->showMessage(
        NumberText::forDisplay(scoreLine(total, correct, wrong), QLocale::system()));

    nextQuestion();
    ui->lineEdit->setFocus();
}

QString MainWindow::scoreLine(int total, int correct, int wrong) const
{
    // The rate is always written with a '.'; only the percent sign follows the locale.
    const QString rate = QString::number(100.0 * correct / total, 'f', 2);
    return tr("Total: %1  Correct/Wrong: %2/%3  %4%5 success rate")
        .arg(QString::number(total), QString::number(correct), QString::number(wrong), rate,
             QLocale::system().percent());
}

QSize MainWindow::sizeHint() const
{
    // Room on the status bar for the score line and, beside it, the answer time.
    return QMainWindow::sizeHint().expandedTo(
        QSize(ui->statusBar->minimumWidth() + recorder->timeFieldRoom(), 0));
}

void MainWindow::fitScoreLine()
{
    // The status bar never elides its message: the window keeps room for the score line of a
    // long session in the language it speaks.
    constexpr int longSession = 88888;
    const QString longest = scoreLine(longSession, longSession, longSession);
    // QStatusBar leaves 6 pixels before the message and 12 after it, or the size grip.
    const int width = ui->statusBar->fontMetrics().horizontalAdvance(longest) + 6 +
                      qMax(12, ui->statusBar->style()->pixelMetric(QStyle::PM_SizeGripSize));
    ui->statusBar->setMinimumWidth(width);
}

void MainWindow::showFeedback(const QString& text)
{
    // Shaping a long solution anew after every answer is dear, and the digits, signs and
    // separators of most feedback need none. Right-to-left text, bidi marks and combining marks
    // are still shaped, or they would show in the wrong order or place.
    const bool needsShaping = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x0300 && !(u >= 0x2000 && u <= 0x200A) && u != 0x202F && u != 0x2212 &&
               !(u >= 0x2200 && u <= 0x22FF);
    });
    QTextDocument* document = ui->textEdit->document();
    QFont font = document->defaultFont();
    const QFont::StyleStrategy strategy =
        needsShaping ? QFont::StyleStrategy(font.styleStrategy() & ~QFont::PreferNoShaping)
                     : QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping);
    if (strategy != font.styleStrategy()) {
        font.setStyleStrategy(strategy);
        document->setDefaultFont(font);
    }

    // The first answer replaces the rich welcome text. After that the plain text is replaced in
    // place: rebuilding the whole document on every answer was the dearest step of the round trip.
    if (!plainFeedback) {
        ui->textEdit->setPlainText(text);
        plainFeedback = true;
        return;
    }
    // One edit block: outside one, the cursor lays the old and the new text out again to learn
    // where it stands, which costs more than the layout that the change itself needs.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    // Painting the laid-out lines would shape the whole text once more unless it is kept.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

void MainWindow::readSettings()
{
    QSettings settings;
    qDebug().noquote() << QStringLiteral("Settings file: ") + settings.fileName();
    // A hand-edited value of the wrong kind counts as missing; restoreState() itself rejects a
    // state it cannot read, once isOwnLayoutState() has turned away those it would read for
    // minutes.
    const QVariant storedPos = settings.value(QStringLiteral("pos"));
    QPoint pos = storedPos.metaType().id() == QMetaType::QPoint ? storedPos.toPoint() : this->pos();
    const QVariant storedSize = settings.value(QStringLiteral("size"));
    QSize size = storedSize.metaType().id() == QMetaType::QSize ? storedSize.toSize() : QSize();
    if (size.isEmpty())
        size = sizeHint();
    // Stored for another desktop, or edited by hand: the window must neither outgrow the
    // desktop nor open out of sight.
    const QRect desktop = screen()->availableVirtualGeometry();
    size = size.boundedTo(desktop.size());
    if (!desktop.intersects(QRect(pos, size)))
        pos = this->pos();
    const QByteArray state = settings.value(QStringLiteral("state"), QByteArray()).toByteArray();
    if (isOwnLayoutState(state, qint32(findChildren<QToolBar*>().size())))
        restoreState(state, 0);
    resize(size);
    move(pos);
    Preferences::instance().load();
}

void MainWindow::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("pos"), pos());
    settings.setValue(QStringLiteral("size"), size());
    settings.setValue(QStringLiteral("state"), saveState(0));
    Preferences::instance().save();
}
