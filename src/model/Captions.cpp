/*
 * Records the editor's texts once as lists of entries and answers questions about them.
 * CaptionSink turns the calls of the two data functions into entries at the end of its list, so
 * call order becomes replay order. The first use of data() builds both lists, the item lists by
 * object name and the names; after that all of it is read only. The visitors replay a list, while
 * the lookups search by name and kind, the caption routine's texts before the design's. The
 * builders at the end compute regular item lists from a range or a count.
 */
#include "model/Captions.h"

#include "model/CaptionsSink.h"

#include <QHash>

using namespace Qt::StringLiterals;

// ---------------------------------------------------------------------------
// CaptionSink

CaptionEntry &CaptionSink::add(QStringView name, CaptionKind kind)
{
    // The returned reference points into the vector, so the caller fills it at once: the next
    // entry may move the storage and leave it dangling.
    StoredCaption &s = m_out.emplace_back();
    s.entry.objectName = name.toString();
    s.entry.kind = kind;
    return s.entry;
}

void CaptionSink::caption(QStringView name, QStringView text)
{
    add(name, CaptionKind::Caption).text = text.toString();
}

void CaptionSink::hint(QStringView name, QStringView text)
{
    add(name, CaptionKind::Hint).text = text.toString();
}

void CaptionSink::text(QStringView name, QStringView text)
{
    add(name, CaptionKind::Text).text = text.toString();
}

void CaptionSink::tab(QStringView pageControl, int index, QStringView text)
{
    CaptionEntry &e = add(pageControl, CaptionKind::TabText);
    e.index = index;
    e.text = text.toString();
}

void CaptionSink::column(QStringView grid, int index, QStringView dataSource, QStringView field,
                         QStringView title)
{
    CaptionEntry &e = add(grid, CaptionKind::ColumnTitle);
    e.index = index;
    e.dataSource = dataSource.toString();
    e.field = field.toString();
    e.text = title.toString();
}

void CaptionSink::dateTimeColumn(QStringView grid, int index, QStringView dataSource, QStringView field)
{
    column(grid, index, dataSource, field, u"FECHA/HORA");
    // back() is the entry column() has just added. The flag makes walk() build the title from the
    // current separator, so a visitor does not get the text stored here.
    m_out.back().dateTimeTitle = true;
}

// Sees only titles added so far, so the grid's columns must come first. New entries wait in their
// own vector, because growing m_out inside the loop would invalidate its iterators. A title of one
// character at 4 pixels per character gives a width of 4.
void CaptionSink::columnWidthsFromTitles(QStringView grid, int first, int last, int pixelsPerChar)
{
    std::vector<CaptionEntry> widths;
    for (const StoredCaption &s : m_out) {
        const CaptionEntry &c = s.entry;
        if (c.kind == CaptionKind::ColumnTitle && c.objectName == grid && c.index >= first && c.index <= last) {
            CaptionEntry w = c;
            w.kind = CaptionKind::ColumnWidth;
            w.value = pixelsPerChar * int(c.text.size());
            w.text.clear();
            widths.push_back(std::move(w));
        }
    }
    for (CaptionEntry &w : widths)
        m_out.push_back({std::move(w), false});
}

void CaptionSink::items(QStringView name, std::span<const QStringView> list)
{
    add(name, CaptionKind::Items).items = ToStringList(list);
}

void CaptionSink::items(QStringView name, QStringView dataSource, QStringView field,
                        std::span<const QStringView> list)
{
    items(name, dataSource, field, ToStringList(list));
}

void CaptionSink::items(QStringView name, QStringView dataSource, QStringView field,
                        std::initializer_list<QStringView> list)
{
    items(name, dataSource, field, std::span<const QStringView>(list.begin(), list.size()));
}

void CaptionSink::items(QStringView name, QStringView dataSource, QStringView field, const QStringList &list)
{
    CaptionEntry &e = add(name, CaptionKind::Items);
    e.dataSource = dataSource.toString();
    e.field = field.toString();
    e.items = list;
}

void CaptionSink::itemIndex(QStringView name, int index)
{
    add(name, CaptionKind::ItemIndex).value = index;
}

void CaptionSink::selectFieldValue(QStringView name, QStringView dataSource, QStringView field)
{
    CaptionEntry &e = add(name, CaptionKind::SelectFieldValue);
    e.dataSource = dataSource.toString();
    e.field = field.toString();
}

// ---------------------------------------------------------------------------
// The data, built once

namespace {

struct CaptionData {
    std::vector<StoredCaption> spanish;
    std::vector<StoredCaption> design;
    QHash<QString, PickList> items;
    QStringList objectNames;
};

const CaptionData &data()
{
    static const CaptionData d = [] {
        CaptionData c;
        CaptionSink spanish(c.spanish);
        captionsdata::spanishCaptions(spanish);
        CaptionSink design(c.design);
        captionsdata::designTexts(design);
        // The caption routine's lists win over the design's.
        for (const auto *list : {&c.design, &c.spanish}) {
            for (const StoredCaption &s : *list) {
                if (s.entry.kind == CaptionKind::Items)
                    c.items[s.entry.objectName].Assign(s.entry.items);
            }
        }
        for (int i = 0; i < captionsdata::objectNameCount; ++i)
            c.objectNames.append(captionsdata::objectNames[i].toString());
        return c;
    }();
    return d;
}

void walk(const std::vector<StoredCaption> &list, const CaptionVisitor &visitor)
{
    for (const StoredCaption &s : list) {
        if (s.dateTimeTitle) {
            // Works on a copy, so the stored entry stays as built and a changed separator shows at
            // the next walk. The copy dies after the call, so a visitor must not keep a reference
            // to it.
            CaptionEntry e = s.entry;
            e.text = u"FECHA"_s + GetDateSeparator() + u"HORA"_s;
            visitor(e);
        } else {
            visitor(s.entry);
        }
    }
}

// The first match wins and the index is not compared, so for column titles or tabs it would give
// just the first one recorded. A null text means no entry, which EditorCaption tells apart from an
// entry whose text is empty.
QString captionIn(const std::vector<StoredCaption> &list, QStringView name, CaptionKind kind)
{
    for (const StoredCaption &s : list) {
        if (s.entry.kind == kind && s.entry.objectName == name)
            return s.entry.text;
    }
    return QString();
}

} // namespace

void forEachCaption(const CaptionVisitor &visitor)
{
    walk(data().spanish, visitor);
}

void forEachDesignText(const CaptionVisitor &visitor)
{
    walk(data().design, visitor);
}

const PickList *EditorItemList(QStringView objectName)
{
    const auto &items = data().items;
    const auto it = items.constFind(objectName.toString());
    // The pointer goes into the static data and stays valid, as nothing changes the hash once it
    // is built.
    return it == items.cend() ? nullptr : &it.value();
}

QString EditorCaption(QStringView objectName, CaptionKind kind)
{
    const QString s = captionIn(data().spanish, objectName, kind);
    return s.isNull() ? captionIn(data().design, objectName, kind) : s;
}

const QStringList &EditorObjectNames()
{
    return data().objectNames;
}

// ---------------------------------------------------------------------------
// Rule-built item lists

QStringList DecimalTexts(int first, int last)
{
    // Positions equal numbers only when first is 0: 20..60 gives 41 items, with "20" at index 0. A
    // last below first gives an empty list.
    QStringList out;
    for (int n = first; n <= last; ++n)
        out.append(QString::number(n));
    return out;
}

QStringList TenthsOfSecondTexts(int count)
{
    QStringList out;
    // k counts tenths of a second: 3 gives "300 msec.", 10 gives "1 Sec." and 21 gives "2,1 Sec.".
    for (int k = 0; k < count; ++k) {
        if (k == 0)
            out.append(u"0"_s);
        else if (k < 10)
            out.append(QString::number(k * 100) + u" msec."_s);
        else if (k % 10 == 0)
            out.append(QString::number(k / 10) + u" Sec."_s);
        else
            out.append(QString::number(k / 10) + u',' + QString::number(k % 10) + u" Sec."_s);
    }
    return out;
}

QStringList WholeSecondTexts(int last)
{
    QStringList out{u"0"_s};
    for (int s = 1; s <= last; ++s)
        out.append(QString::number(s) + u" Sec."_s);
    return out;
}

QStringList HexByteTexts()
{
    QStringList out;
    for (int b = 0; b < 256; ++b)
        out.append(QString::asprintf("%02X", b));
    return out;
}

QStringList AdaptationTexts()
{
    QStringList out;
    // Index i holds 200 - 10 * i, so "0" is at index 20 of 41 items.
    for (int v = 200; v >= -200; v -= 10)
        out.append(QString::number(v));
    return out;
}
