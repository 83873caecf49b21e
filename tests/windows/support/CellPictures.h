#pragma once
// What the windows tests read back from painting: a widget rendered, a grid cell as
// the screen shows it, the shared button face drawn for comparison, and colour checks.
#include "platform/widgets/DataGrid.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

// The widget's painting over magenta, which no look of the program uses.
QImage rendered(QWidget &w);

QString rgb(QRgb p);
QString rgb(const QColor &c);
QString rgb(Qt::GlobalColor c);

// A cell as the screen shows it, in device pixels of the grid's viewport.
QImage cellPicture(widgets::DataGrid *g, int column, int row);

// The button face with a text, drawn as the shared cell look draws it on a cell of
// that size in the grid's font.
QImage faceWithText(widgets::DataGrid *g, const QImage &like, const QString &text, bool bold,
                    const QColor &background = Qt::white, bool struck = false);

// Some pixel of the picture (or of `area` in it) is bold red: a value the row does not allow.
bool hasRed(const QImage &image, QRect area = {});
bool hasColour(const QImage &image, const QColor &colour);
// Pixels dark enough to be drawn lines or text.
int darkPixels(const QImage &image);
