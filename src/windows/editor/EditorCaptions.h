#pragma once
// Writes the caption data onto the editor window: captions, tooltips, tab texts,
// column titles and widths, item lists and initial selections, each on the object
// of that name.
#include <QStringList>

class QWidget;

// The names the data gives that the window has no object for (none when every
// text found its place).
QStringList ApplySpanishCaptions(QWidget *window);
// The texts the window's design gives (the caption routine leaves them alone).
QStringList ApplyDesignTexts(QWidget *window);
