#include "helpdialog.h"
#include "ui_helpdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>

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

    resize(600, 600);
    setModal(false);

    QHelpContentWidget* contents = engine->contentWidget();
    contents->setItemsExpandable(true);
    contents->expandAll();
    // The engine fills the contents model in the background, so expand again once it is there.
    connect(engine->contentModel(), &QHelpContentModel::contentsCreated, contents,
            &QTreeView::expandAll);
    ui->splitter->insertWidget(0, contents);
    ui->splitter->setStretchFactor(0, 1);

    ui->helpBrowser->setSource(QUrl(QString::fromLatin1(startPage)));

    connect(contents, &QHelpContentWidget::linkActivated, ui->helpBrowser, &HelpBrowser::setSource);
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
