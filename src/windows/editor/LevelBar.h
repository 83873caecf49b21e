#pragma once
// Battery and signal levels as a small horizontal bar with a one-decimal caption,
// painted straight into a painter: the status frame's GSM and battery pictures, the
// cells of its 868 MHz grids and the editor's wireless grids.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

// Whether the bars use the application style's progress-bar track and chunk, or the
// plain rounded bar. Off until the program applies a visual style of its own.
void SetLevelBarStyled(bool styled);
bool LevelBarStyled();

// Caption "%s %.1f": the text, a blank, the level.
void PaintLevelBar(QPainter &DC, QRect R, const QFont &Font, const QString &Txt, float Progress);

namespace levelbar {

inline const QColor TrackColor{235, 235, 235};  // $EBEBEB
inline const QColor FillColor{132, 193, 255};   // $FFC184

// "%.1f %s": the level, a blank, the text; "." as decimal point whatever the locale.
QString CaptionAfter(const QString &text, double level);
// The bar and then the caption over it; the level is kept within 0..100 for the bar
// only, the caption shows it as given. The painter's state is as before afterwards.
void Paint(QPainter &DC, QRect R, const QFont &Font, const QString &caption, float Progress);
// The bar alone over the rectangle it fills (the painter's rectangle less one pixel all
// round).
void PaintBar(QPainter &DC, const QRect &inner, float Progress, bool styled);

} // namespace levelbar
