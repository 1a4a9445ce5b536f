#ifndef ARITHMO_QUESTIONDISPLAYFORM_H
#define ARITHMO_QUESTIONDISPLAYFORM_H

#include "celltexts.h"
#include "preferenceslistener.h"
#include "questiondisplay.h"
#include "questionlayout.h"

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

class QScrollBar;

namespace Ui
{
class QuestionDisplayForm;
}

// The question display every module uses: paints the question in the question font of the
// preferences store and follows changes of that font. Since the question exists only as paint,
// its accessible name says it in words for assistive technology.
//
// A question wider than the display is painted in the largest smaller font it fits in, though
// no smaller than 9 pt (or the question font, if that is smaller still); past that the display
// scrolls sideways, a column sum starting at its units and the other layouts at their start.
// The display never asks for more room than the question font needs.
class QuestionDisplayForm : public QuestionDisplay, public PreferencesListener
{
    Q_OBJECT

public:
    explicit QuestionDisplayForm(QWidget* parent = nullptr);
    ~QuestionDisplayForm() override;

    // A text that cannot be parsed leaves the previous question on screen and in the accessible
    // name.
    void setQuestion(QString text) override;
    void preferencesChanged() override;

    // Where the current question goes at the current size, in the font it is painted in,
    // before any scrolling.
    QuestionLayout currentLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // How the current question is shown at one size of the display.
    struct Fit {
        QSize size;
        QFont font; // the question font, or the smaller one the question is painted in
        QuestionLayout layout;
        QRectF bounds;           // of the layout's marks, unscrolled
        int digitAdvance = 0;    // in `font`
        int scrollBarHeight = 0; // 0 while the question shows whole
        QList<qreal> textEnds;   // right end of each text, kept while scrolling
        QString shape;           // a column question fitted whole, its digits made zeros

        bool fitsWidth() const;
    };

    // Measured once per question, font and size: a repaint (one per answer) only paints.
    const Fit& fit() const;
    Fit fitQuestion() const;
    Fit fitIn(const ParsedQuestion& question, const QFont& paintFont, QSize area,
              bool keepTextEnds = false) const;
    // The area the marks of a layout cover: each text from its left end over its advance and
    // from its font's ascent to its descent, each line with its pen and square caps. With
    // `textEnds`, also the right end of each text.
    QRectF markBounds(const QuestionLayout& layout, const QFont& paintFont, const QFont& small,
                      QList<qreal>* textEnds = nullptr) const;
    int scrollBarHeight(const QFont& paintFont) const;
    // Shows, places or hides the scroll bar; a new question opens at its reading end.
    void showFit(bool newQuestion);

    // The parsed question as a screen reader should say it.
    QString questionInWords() const;
    QString numberInWords(const QString& number) const;
    QString rootInWords(const QString& radicand, const QString& index) const;

    Ui::QuestionDisplayForm* ui;
    QFont font;
    int digitAdvance = 0;
    ParsedQuestion parsed;
    QScrollBar* scrollBar;
    mutable std::optional<Fit> fitted;
    // The last question's fit, for the next question to take its places from.
    mutable std::optional<Fit> previous;
    // The size, in the question font's unit, the last question was painted in.
    mutable int lastSize = 0;
    // The shape of the last column question, when it had to be shrunk and was laid out one size
    // up and found too wide there; and the area it was fitted to.
    mutable QString lastShape;
    mutable QSize lastArea;
    mutable CellTexts cells;
};

#endif
