#pragma once
// Every text the editor window shows, as data keyed by the controls' object
// names: captions, tooltips, tab texts, column titles and widths, item lists
// and initial selections. The editor applies them; the codec finds here the
// item lists of the drop-downs whose texts the fields store, so it never
// reads a widget.
#include "model/Lang.h"

#include <QString>
#include <QStringList>

#include <functional>

enum class CaptionKind {
    Caption,          // text of a menu item, command, group, label, check box, radio group or tab sheet
    Hint,             // tooltip of a command
    Text,             // initial text of an edit box
    TabText,          // tab `index` of a page control
    ColumnTitle,      // title of grid column `index`, which shows `field`
    ColumnWidth,      // width in pixels (`value`) of grid column `index`
    Items,            // item list of a drop-down or radio group
    ItemIndex,        // initial selection (`value`) of a radio group
    SelectFieldValue, // select the item equal to the current value of `field`, none when absent
};

struct CaptionEntry {
    QString objectName;
    CaptionKind kind = CaptionKind::Caption;
    int index = -1;     // tab or column index
    int value = 0;      // ColumnWidth: pixels; ItemIndex: the item
    QString dataSource; // data source of the grid or control, when known
    QString field;      // field shown by the column or bound to the control, when known
    QString text;       // Caption, Hint, Text, TabText, ColumnTitle
    QStringList items;  // Items
};

using CaptionVisitor = std::function<void(const CaptionEntry &)>;

// What the editor's caption routine writes, in the order it writes it. The
// event-log date column is titled with the current date separator.
void forEachCaption(const CaptionVisitor &visitor);

// Texts the window's design gives and the caption routine leaves alone: the
// "OFF" captions of the state check boxes, the command tooltips, the fixed
// item lists of the drop-downs and radio groups of the parameter pages and
// of the grids' in-place editors.
void forEachDesignText(const CaptionVisitor &visitor);

// The item list of a drop-down or radio group of the editor, from the caption
// routine's data or else from the design; nullptr for a control without one.
// MessageWord editors take their items from the open installation instead.
const PickList *EditorItemList(QStringView objectName);

// The caption routine's text for a control of that kind (Caption, Hint or
// Text), the design's when the routine sets none; a null text when neither.
QString EditorCaption(QStringView objectName, CaptionKind kind = CaptionKind::Caption);

// The object names of the editor window's controls.
const QStringList &EditorObjectNames();

// Item lists of the parameter pages built from a rule rather than listed:
// the decimal texts first..last, and the 100 ms steps "0", "100 msec." ..
// "900 msec.", "1 Sec.", "1,1 Sec." .. of `count` items.
QStringList DecimalTexts(int first, int last);
QStringList TenthsOfSecondTexts(int count);
// "0", "1 Sec." .. "<last> Sec.".
QStringList WholeSecondTexts(int last);
// "00" .. "FF", upper case.
QStringList HexByteTexts();
// "200", "190", .. "-200".
QStringList AdaptationTexts();
