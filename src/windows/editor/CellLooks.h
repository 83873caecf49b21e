#pragma once
// The looks the editor's grids share for a cell, drawn after the standard colours:
// the button face with its text, bold or not, and a value the row does not allow,
// in bold red and struck out.
#include <QString>

namespace widgets {
class DrawCell;
} // namespace widgets

namespace celllooks {

void ButtonFace(widgets::DrawCell &cell, const QString &text, bool bold = false, bool struck = false);
void StruckOutRed(widgets::DrawCell &cell, const QString &text);
// The cell's value as stored, for a face's text: a masked field's display would show
// its empty places as mask characters.
QString StoredText(const widgets::DrawCell &cell);

} // namespace celllooks
