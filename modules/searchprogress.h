#ifndef ARITHMO_SEARCHPROGRESS_H
#define ARITHMO_SEARCHPROGRESS_H

#include "divisorsearch.h"

#include <QElapsedTimer>

#include <memory>

class QProgressDialog;
class QWidget;

// Keeps the window alive during a long search: a window-modal progress dialog with a Cancel
// button, which shows once the search has lasted a little under half a second, or earlier when
// QProgressDialog foresees a long one; until then the windows are repainted every update, so no
// search freezes them.
// Searches that end quickly never create the dialog. The dialog is updated by elapsed time, so
// the cost per step of a search stays one counter.
class SearchProgress : public DivisorSearch::Monitor
{
public:
    explicit SearchProgress(QWidget* parent);
    ~SearchProgress() override;

    SearchProgress(const SearchProgress&) = delete;
    SearchProgress& operator=(const SearchProgress&) = delete;

    // True once per press of Cancel; a later long stretch gets a new dialog.
    bool stopRequested(double done) override;

private:
    static void keepPainting();

    QWidget* parent; // outlives the search
    QElapsedTimer clock;
    qint64 lastUpdate = 0;
    int value = 0;
    std::unique_ptr<QProgressDialog> dialog;
};

#endif
