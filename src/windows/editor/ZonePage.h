#pragma once
// The zone pages' and the message-word page's behaviour: the wiring editor's items
// per zone, the painting of the zone grids (icons, twin colours, partition and
// yes/no boxes, linked-user cells), the folding wiring panel of the selected zone,
// the row numbering of the edited row, and the locked words of the word table. The
// decisions are ZoneRules'.
#include "windows/editor/PageBehaviour.h"

#include <QPixmap>
#include <QString>

namespace ds {
class DataSet;
} // namespace ds
namespace widgets {
class DrawCell;
} // namespace widgets

class QLabel;
class QGroupBox;
class TDM;

// Icon n of the window's image list (the zone and output name icons).
QPixmap EditorIcon(int n);
// The picture of wiring i ("B" + i).
QPixmap WiringBitmap(int wiringIndex);
// A name cell: filled, the message words of the row 32 pixels in, and icon n (none: -1)
// in the square at its left end.
void PaintNameCell(widgets::DrawCell &cell, int icon);
// The text of a field of record `rec` of a table (with the record's message words),
// read through a clone so the table stays where it is; empty when there is none.
QString RecordText(ds::DataSet *t, int rec, bool withWords, QStringView field = u"_Nome");
// The column of telephone k takes the name of record k of the data module's phone book
// as its title.
void SetPhoneTitle(const TDM *dm, widgets::DrawCell &cell, int k);
// "_Nome _Msg1 _Msg2 _Msg3 _Msg4" of the row drawn.
QString NameWithWords(const widgets::DrawCell &cell);

class ZonePage : public PageBehaviour {
public:
    ZonePage();
    void Attach(TForm6 &w) override;

    // The wiring panel of a zone (record number) as its cell is painted selected.
    void ShowWiring(int zone);
    // The wiring panel folded to its title, and open again.
    void CategoryPanel1Collapse();
    void CategoryPanel1Expand();

private:
    void paintZones(widgets::DrawCell &cell);
    void paintWords(widgets::DrawCell &cell);
    void wordEntered();

    TForm6 *m_form = nullptr;
    QWidget *m_group = nullptr;
    QGroupBox *m_panel = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_labels[4] = {};
};
