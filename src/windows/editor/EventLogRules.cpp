#include "windows/editor/EventLogRules.h"

#include "platform/AtomicFile.h"
#include "platform/dataset/DataSet.h"
#include "platform/dataset/Field.h"
#include "platform/text/Cp1252.h"
#include "windows/editor/EditorPages.h"


#include <array>

namespace eventlog {

namespace {

// Nested, memo and byte fields are turned away here, before an index is built on them.
bool orderable(ds::FieldType t)
{
    using ds::FieldType;
    return t != FieldType::Nested && t != FieldType::Memo && t != FieldType::WideMemo && !ds::isBytesType(t);
}

// The fields written, in the table's field order.
constexpr std::array<QStringView, 6> CsvFields{u"_ID", u"_Categoria1", u"_IDEvento1", u"_Arg1", u"_Reading1",
                                               u"_DataOra1"};

// A semicolon or line break would split the cell, so such a value is quoted and its inner quotes
// doubled: a;"b" becomes "a;""b""".
QString csvValue(const QString &v)
{
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('\n')) && !v.contains(QLatin1Char('\r')))
        return v;
    QString q = v;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The cursor's display updates are off while it walks the rows, and it goes back.
class Walk {
public:
    explicit Walk(ds::DataSet &t) : m_t(t), m_recNo(t.recNo()) { m_t.disableControls(); }
    ~Walk()
    {
        // The row is restored before display updates return, so controls do not show the walk's
        // last position. The range test skips a table that was empty or has lost that row.
        if (m_recNo > 0 && m_recNo <= m_t.recordCount())
            m_t.setRecNo(m_recNo);
        m_t.enableControls();
    }

private:
    ds::DataSet &m_t;
    int m_recNo;
};

} // namespace

// The active index name decides the direction. A first call for _Arg1 selects _Arg1__IdxA, the
// second _Arg1__IdxD, the third the ascending one again, and another field starts ascending. An
// unknown or unorderable field returns false and leaves the order alone.
bool SortClientDataSet(ds::DataSet &table, QStringView fieldName)
{
    ds::Field *f = table.findField(fieldName);
    if (!f || !orderable(f->type()))
        return false;
    const QString name = f->name();
    const QString asc = name + QLatin1String("__IdxA");
    const QString desc = name + QLatin1String("__IdxD");
    const bool descending = table.indexName() == asc;
    const QString next = descending ? desc : asc;
    // Each index is added once and reused on later calls.
    if (!table.hasIndex(next))
        table.addIndex(next, name, descending);
    table.setIndexName(next);
    return true;
}

// Resets the order as well as the rows: the sort index gives way to _DataOra1, and range and
// filter go off. The filter expression stays in the table, merely inactive.
void ClearFilter(ds::DataSet &log)
{
    log.setIndexName(QString());
    log.setIndexFieldNames(QStringLiteral("_DataOra1"));
    log.cancelRange();
    log.setFiltered(false);
}

// Doubles inner apostrophes so the text cannot end the literal early: l'uno becomes 'l''uno'.
QString QuotedLiteral(QStringView text)
{
    QString q = text.toString();
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// The date column is compared whole, the four text columns match any cell containing the text, and
// other fields give no filter.
std::optional<QString> FilterText(QStringView fieldName, QStringView cellText)
{
    if (fieldName == u"_DataOra1")
        return fieldName.toString() + QLatin1String(" = ") + QuotedLiteral(cellText);
    if (fieldName != u"_Categoria1" && fieldName != u"_IDEvento1" && fieldName != u"_Arg1"
        && fieldName != u"_Reading1")
        return std::nullopt;
    QString literal;
    bool escaped = false;
    // Wildcards in the cell must match as plain characters. For _Reading1 and 50% the result is
    // _Reading1 like '%50\%%' escape '\'. The backslash is escaped too, being the escape character
    // itself.
    for (QChar c : cellText) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) {
            literal += QLatin1Char('\\');
            escaped = true;
        }
        literal += c;
    }
    QString text = fieldName.toString() + QLatin1String(" like ")
        + QuotedLiteral(QString(QLatin1Char('%') + literal + QLatin1Char('%')));
    if (escaped)
        text += QLatin1String(" escape '\\'");
    return text;
}

QString FilterMenuCaption(QStringView cellText)
{
    return QStringLiteral("FILTRAR POR... ") + cellText.toString();
}

// Rows count from 1. Partition arguments count from 0, so code 2 with 0 gives row 1, while code 3
// with 5 gives zone row 5. A wireless event with argument 0 opens page 8 without choosing a row.
JumpTarget JumpFor(int code, int a)
{
    auto in = [code](std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    if (in({1, 2, 36}))
        return {6, JumpTarget::Partitions, a + 1};
    if (in({3, 10, 14, 17, 18, 20, 24, 35}))
        return {1, JumpTarget::Zones, a};
    if (in({9, 21, 22, 28, 29, 30, 38}))
        return {0, JumpTarget::Users, a};
    if (in({13, 23}))
        return {5, JumpTarget::None, 0};
    if (in({15, 16, 19, 25, 26, 27, 31, 32, 33, 34, 46, 47}))
        return {3, JumpTarget::None, 0};
    if (in({48, 49, 50, 51}))
        return {8, a != 0 ? JumpTarget::WirelessDevices : JumpTarget::None, a};
    return {};
}

QString JumpModeCaption(bool on)
{
    return on ? QStringLiteral("Deactivar/Seleccion") : QStringLiteral("Activar/Seleccion");
}

// Each title ends in a semicolon, the last one too, and CsvBytes builds its rows the same way.
QByteArray CsvHeader()
{
    QString h;
    for (QStringView t : {u"N°", u"TIPO DE EVENTO", u"DESCRIPCIÓN DEL EVENTO", u"OBJECTO", u"LEIDO", u"FECHA/HORA"})
        h += t.toString() + QLatin1Char(';');
    return text::Cp1252::encode(h) + "\r\n";
}

// Cells follow the table's field order, not that of CsvFields, while the header is fixed; the
// table's order therefore has to agree with the titles. A field the table lacks is left out.
QByteArray CsvBytes(ds::DataSet &log)
{
    QByteArray out = CsvHeader();
    std::vector<int> fields;
    for (int i = 0; i < log.fieldCount(); ++i)
        if (std::find(CsvFields.begin(), CsvFields.end(), log.field(i).name()) != CsvFields.end())
            fields.push_back(i);
    for (int row = 0; row < log.rowCount(); ++row) {
        QString line;
        for (int f : fields)
            line += csvValue(log.textAt(row, f)) + QLatin1Char(';');
        out += text::Cp1252::encode(line) + "\r\n";
    }
    return out;
}

QString ExportTableCvs(ds::DataSet &log, const QString &path)
{
    // Written as every file of the program is: readable by its owner only when new.
    platform::AtomicFile file(path);
    if (const platform::AtomicFile::FileResult opened = file.open(); !opened)
        return QStringLiteral("EFCreateError error raised, with message : ") + opened.message();
    QByteArray bytes;
    {
        const Walk walk(log);
        bytes = CsvBytes(log);
    }
    platform::AtomicFile::FileResult written = file.write(bytes);
    if (written)
        written = file.commit();
    if (!written)
        return QStringLiteral("EInOutError error raised, with message : ") + written.message();
    return {};
}

} // namespace eventlog
