#ifndef HELPDIALOG_H
#define HELPDIALOG_H

#include <QDialog>
#include <QString>

class QHelpContentWidget;
class QHelpEngine;

namespace Ui
{
class HelpDialog;
}

// The manual: the collection's contents tree beside a browser showing the chosen page.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens the collection installed with the program (see collectionFileFor()).
    explicit HelpDialog(QWidget* parent = nullptr);
    // Opens the given collection file; a missing or broken one gives an empty window.
    explicit HelpDialog(const QString& collectionFile, QWidget* parent = nullptr);
    ~HelpDialog() override;

    // The collection file of a program whose executable lies in executableFolder: an
    // executable in bin/ finds it in the sibling folder share/Arithmo/.
    static QString collectionFileFor(const QString& executableFolder);

    static const char* const startPage;

private:
    void fitContents(QHelpContentWidget* contents);

    Ui::HelpDialog* ui;
    QHelpEngine* engine;
};

#endif
