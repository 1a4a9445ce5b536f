#include "helpdialog.h"
#include "ui_helpdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QScreen>
#include <QScrollBar>

const char* const HelpDialog::startPage = "qthelp://tallyhouse.arithmo/doc/index.html";

HelpDialog::HelpDialog(QWidget* parent)
    : HelpDialog(collectionFileFor(QCoreApplication::applicationDirPath()), parent)
{
}

HelpDialog::HelpDialog(const QString& collectionFile, QWidget* parent)
    : QDialog(parent), ui(new Ui::HelpDialog)
{
    ui->setupUi(this);

    // The engine would create an empty collection file where the real one is missing; without
    // a name it works on a private temporary database instead and simply finds nothing.
    engine = new QHelpEngine(QFileInfo::exists(collectionFile) ? collectionFile : QString(), this);
    // The result is not needed: a collection that cannot be opened leaves the engine empty.
    engine->setupData();
    ui->helpBrowser->setHelpEngine(engine);

    // As large as the manual is meant to be read, but within the screen's free area with the
    // window manager's frame, taken to be as wide as the one around the window it opens from.
    const QWidget* opener = parent ? parent->window() : nullptr;
    const QSize frame = opener && opener->isVisible()
                            ? opener->frameGeometry().size() - opener->size()
                            : QSize(0, 0);
    const QScreen* shownOn = opener ? opener->screen() : screen();
    resize(QSize(600, 600).boundedTo(shownOn->availableGeometry().size() - frame));
    setModal(false);

    QHelpContentWidget* contents = engine->contentWidget();
    contents->setItemsExpandable(true);
    // An entry wider than the contents pane can be scrolled to, rather than cut short.
    contents->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    contents->header()->setStretchLastSection(false);
    contents->expandAll();
    ui->splitter->insertWidget(0, contents);
    ui->splitter->setStretchFactor(0, 1);
    // The engine fills the contents model in the background, so expand again once it is there.
    connect(engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        contents->expandAll();
        fitContents(contents);
    });

    ui->helpBrowser->setSource(QUrl(QString::fromLatin1(startPage)));

    connect(contents, &QHelpContentWidget::linkActivated, ui->helpBrowser, &HelpBrowser::setSource);
}

void HelpDialog::fitContents(QHelpContentWidget* contents)
{
    // Every entry whole, in up to half of the window; the page keeps the rest.
    const int entries = static_cast<const QAbstractItemView*>(contents)->sizeHintForColumn(0) +
                        2 * contents->frameWidth() +
                        contents->verticalScrollBar()->sizeHint().width();
    const int total = ui->splitter->width() - ui->splitter->handleWidth();
    const int side = qMin(entries, total / 2);
    ui->splitter->setSizes({side, total - side});
}

HelpDialog::~HelpDialog()
{
    delete ui;
    delete engine;
}

QString HelpDialog::collectionFileFor(const QString& executableFolder)
{
    return QDir(executableFolder).absolutePath() + QStringLiteral("/../share/Arithmo/Arithmo.qhc");
}
