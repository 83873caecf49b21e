#include "windows/editor/LevelBar.h"

#include "codec/LiveStatus.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

#include <algorithm>

namespace {

bool styledBars = false;

// A rectangle with its corner pixels left out: rounded by one pixel, the 3 x 3
// corners of the bar.
void roundedFill(QPainter &DC, const QRect &r, const QColor &colour)
{
    if (r.width() <= 2 || r.height() <= 2) {
        DC.fillRect(r, colour);
        return;
    }
    DC.fillRect(r.adjusted(1, 0, -1, 0), colour);
    DC.fillRect(r.adjusted(0, 1, 0, -1), colour);
}

} // namespace

void SetLevelBarStyled(bool styled)
{
    styledBars = styled;
}

bool LevelBarStyled()
{
    return styledBars;
}

void PaintLevelBar(QPainter &DC, QRect R, const QFont &Font, const QString &Txt, float Progress)
{
    levelbar::Paint(DC, R, Font, LevelBarCaption(Txt, double(Progress)), Progress);
}

namespace levelbar {

QString CaptionAfter(const QString &text, double level)
{
    return QString::number(level, 'f', 1) + QLatin1Char(' ') + text;
}

void PaintBar(QPainter &DC, const QRect &inner, float Progress, bool styled)
{
    // Levels beyond the scale (a status read gives up to 175) would spill past the bar.
    const double level = std::clamp(double(Progress), 0.0, 100.0) / 100.0;
    if (styled) {
        QStyle *style = QApplication::style();
        QStyleOptionProgressBar track;
        track.rect = inner;
        track.minimum = 0;
        track.maximum = 100;
        track.progress = 0;
        track.state = QStyle::State_Enabled | QStyle::State_Horizontal;
        track.palette = QApplication::palette();
        style->drawControl(QStyle::CE_ProgressBarGroove, &track, &DC);
        QRect chunk = inner.adjusted(2, 2, -2, -2);
        chunk.setWidth(int(chunk.width() * level));
        if (chunk.width() > 0) {
            QStyleOptionProgressBar part = track;
            part.rect = chunk;
            style->drawPrimitive(QStyle::PE_IndicatorProgressChunk, &part, &DC);
        }
        return;
    }
    roundedFill(DC, inner, TrackColor);
    // The width is measured one pixel wider, as the rounded track is drawn, and kept
    // within the track.
    const int width = std::min(int(level * (inner.width() + 1)), inner.width());
    if (width <= 0)
        return;
    const QRect filled(inner.left(), inner.top(), width, inner.height());
    roundedFill(DC, filled, FillColor);
    // A square right end, so the level reads where the fill stops.
    if (width > 3)
        DC.fillRect(QRect(filled.right() - 2, filled.top(), 3, filled.height()), FillColor);
}

void Paint(QPainter &DC, QRect R, const QFont &Font, const QString &caption, float Progress)
{
    DC.save();
    const QRect inner = R.adjusted(1, 1, -1, -1);
    PaintBar(DC, inner, Progress, LevelBarStyled());

    // The caption's letters fill the bar's height.
    QFont font(Font);
    if (inner.height() > 0) {
        font.setPixelSize(inner.height());
        const int natural = QFontMetrics(font).height();
        if (natural > inner.height())
            font.setPixelSize(std::max(1, inner.height() * inner.height() / natural));
    }
    DC.setFont(font);
    DC.setPen(QApplication::palette().color(QPalette::Shadow));
    DC.setBrush(Qt::NoBrush);
    const QString shown = QFontMetrics(font).elidedText(caption, Qt::ElideRight, inner.width());
    DC.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, shown);
    DC.restore();
}

} // namespace levelbar
