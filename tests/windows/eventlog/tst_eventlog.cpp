// The event-log page: the CSV bytes of the visible rows and their file, the filter
// texts of a cell and the rows they keep, the title-click order, the context menu,
// the jump from an event to its object's page, and the cell colours.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "windows/support/ScreenSnap.h"
#include "support/TestRegistry.h"
#include "platform/dataset/DataSet.h"
#include "platform/text/Cp1252.h"
#include "platform/widgets/DataGrid.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/EventLogPage.h"
#include "windows/editor/EventLogRules.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>

#include <sys/stat.h>

namespace {

// One event as fill() writes it. The numbers and the texts shown for them are separate members,
// and nothing here derives one from the other, so a row must be given matching pairs. The rows are
// built by brace lists, which makes the order of the members matter.
struct LogRow {
    int id, code, arg, category;
    QString categoryText, eventText, argText, reading;
    QDateTime when;
    bool band;
};

// A fixed moment in UTC, so that the offsets added to it do not depend on the time zone or clock
// changes of the machine.
const QDateTime T0(QDate(2024, 3, 9), QTime(8, 15, 30), Qt::UTC);

// The rows are deliberately not in date order: the offsets are 30 s for id 4, 60 s for 2, 600 s
// for 1, then one day for 3, five seconds more for 5, and two days for 6. By date that reads 4, 2,
// 1, 3, 5, 6, the order the tests expect. Id 5 carries an apostrophe for the filter texts.
QList<LogRow> sampleRows()
{
    return {
        {1, 3, 12, 1, "ALARMAS", "ALARMA ZONA", "ZONA 12", "---", T0.addSecs(600), false},
        {2, 9, 4, 2, "ARMADO/DESARMADO", "DESARMADO USUARIO", "USUARIO 4", "---", T0.addSecs(60), false},
        {3, 1, 0, 3, "AVERIAS", "FALTA RED", "PARTICION 1", "", T0.addDays(1), true},
        {4, 3, 2, 1, "ALARMAS", "ALARMA 50% ZONA", "ZONA_2", "---", T0.addSecs(30), false},
        {5, 13, 0, 4, "SISTEMA", "RESET O'BRIEN", "", "", T0.addDays(1).addSecs(5), true},
        // What a wildcard would also take where the cell's "%" or "_" is meant.
        {6, 3, 2, 1, "ALARMAS", "ALARMA 50 ZONA", "ZONA 2", "", T0.addDays(2), false},
    };
}

// Adds to what the log already holds and posts each row on its own. It does not choose a current
// row at the end, so a test that depends on the position sets it afterwards.
void fill(ds::DataSet &log, const QList<LogRow> &rows)
{
    log.checkBrowseMode();
    for (const LogRow &r : rows) {
        log.append();
        log.field(u"_ID").setAsInteger(r.id);
        log.field(u"_IDEvento").setAsInteger(r.code);
        log.field(u"_Arg").setAsInteger(r.arg);
        log.field(u"_Categoria").setAsInteger(r.category);
        log.field(u"_Categoria1").setAsString(r.categoryText);
        log.field(u"_IDEvento1").setAsString(r.eventText);
        log.field(u"_Arg1").setAsString(r.argText);
        log.field(u"_Reading1").setAsString(r.reading);
        log.field(u"_DataOra1").setAsDateTime(r.when);
        log.field(u"_Log_ColorRowDate").setAsBoolean(r.band);
        log.post();
    }
}

// Reads by row number and not by moving through the records, so a check does not have to restore
// the position. With a filter on, the result holds just the rows kept, in the order of the current
// index.
QList<int> ids(ds::DataSet &t)
{
    QList<int> out;
    const int f = t.fieldIndex(u"_ID");
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.valueAt(r, f).toInt();
    return out;
}

// Makes the text with a throwaway table of one field, so the expected strings come from the data
// layer's own conversion and need no date format written into the tests.
QString dateText(const QDateTime &when)
{
    // The default date-time text of the layer, as the cell shows it.
    ds::TableDef def("T", "_D");
    def.dateTime("_D");
    ds::DataSet d(def);
    d.append();
    d.field(0).setAsDateTime(when);
    return d.field(0).asString();
}

// Each value gets a semicolon after it, the last one included, and the line ends in CR LF: the
// values 7 and A give "7;A;" and the line end. Nothing is quoted here, so callers pass values that
// need quotes with the quotes already in them.
QByteArray line(const QStringList &values)
{
    QByteArray out;
    for (const QString &v : values)
        out += text::Cp1252::encode(v) + ';';
    return out + "\r\n";
}

} // namespace

class TstEventLog : public QObject {
    Q_OBJECT
private slots:
    void csvHeaderIsTheSixTitlesInWindows1252()
    {
        const QByteArray h = eventlog::CsvHeader();
        QCOMPARE(h.size(), eventlog::CsvHeaderSize);
        // In Windows-1252 the degree sign is the single byte B0, between the N (4E) and the
        // semicolon (3B). UTF-8 would need two bytes there.
        QCOMPARE(h.left(3), QByteArray::fromHex("4EB03B"));
        QCOMPARE(h, QByteArray("N\xB0;TIPO DE EVENTO;DESCRIPCI\xD3N DEL EVENTO;OBJECTO;LEIDO;FECHA/HORA;\r\n"));
    }

    void csvBytes_data()
    {
        QTest::addColumn<QList<LogRow>>("rows");
        QTest::addColumn<QByteArray>("body");
        const LogRow plain{7, 3, 1, 1, "ALARMAS", "ALARMA ZONA", "ZONA 1", "---", T0, false};
        QTest::newRow("an empty log gives the header only") << QList<LogRow>{} << QByteArray();
        QTest::newRow("LEIDO comes before FECHA/HORA")
            << QList<LogRow>{plain} << line({"7", "ALARMAS", "ALARMA ZONA", "ZONA 1", "---", dateText(T0)});
        LogRow semi = plain;
        semi.argText = "ZONA 1; PUERTA";
        QTest::newRow("a value with a semicolon is quoted")
            << QList<LogRow>{semi} << line({"7", "ALARMAS", "ALARMA ZONA", "\"ZONA 1; PUERTA\"", "---", dateText(T0)});
        LogRow brk = plain;
        brk.eventText = "ALARMA \"A\"\r\nZONA";
        QTest::newRow("a value with a line break is quoted, its quotes doubled")
            << QList<LogRow>{brk} << line({"7", "ALARMAS", "\"ALARMA \"\"A\"\"\r\nZONA\"", "ZONA 1", "---", dateText(T0)});
        LogRow other = plain;
        other.eventText = "ALARMA \"A\" 50%";
        other.argText = "SALÓN";
        QTest::newRow("other values stay byte for byte, in Windows-1252")
            << QList<LogRow>{other} << line({"7", "ALARMAS", "ALARMA \"A\" 50%", "SALÓN", "---", dateText(T0)});
    }
    void csvBytes()
    {
        QFETCH(QList<LogRow>, rows);
        QFETCH(QByteArray, body);
        EditorWindow p;
        fill(*p.shell->DM()->CDSet_Log, rows);
        const QByteArray bytes = eventlog::CsvBytes(*p.shell->DM()->CDSet_Log);
        QCOMPARE(bytes, eventlog::CsvHeader() + body);
        if (!rows.isEmpty() && rows[0].argText == QLatin1String("SALÓN"))
            QVERIFY(bytes.contains("SAL\xD3N;"));
    }

    void csvFollowsTheVisibleRowsInTheirOrder()
    {
        EditorWindow p;
        ds::DataSet &log = *p.shell->DM()->CDSet_Log;
        fill(log, sampleRows());
        QCOMPARE(ids(log), (QList<int>{4, 2, 1, 3, 5, 6})); // date order
        log.setFilter(QStringLiteral("_Categoria1 like '%ALARMAS%'"));
        log.setFiltered(true);
        const QList<QByteArray> lines = eventlog::CsvBytes(log).split('\n');
        QCOMPARE(lines.size(), 5); // header, three rows, the empty rest
        QVERIFY(lines[1].startsWith("4;ALARMAS;ALARMA 50% ZONA;ZONA_2;---;"));
        QVERIFY(lines[2].startsWith("1;ALARMAS;ALARMA ZONA;ZONA 12;---;"));
    }

    void exportWritesTheFileThroughTheSaveDialog()
    {
        EditorWindow p;
        fill(*p.shell->DM()->CDSet_Log, sampleRows());
        p.shell->DM()->CDSet_Log->setRecNo(3);
        const QString path = p.dir.filePath(QStringLiteral("eventos"));
        p.boxes.files.enqueue(path);
        p.editor().Action22->trigger();
        QFile f(path + QStringLiteral(".csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), eventlog::CsvBytes(*p.shell->DM()->CDSet_Log));
        QCOMPARE(p.shell->DM()->CDSet_Log->recNo(), 3);
        QVERIFY(!p.shell->DM()->CDSet_Log->controlsDisabled());
        QVERIFY(p.boxes.messages.isEmpty());
        // Cancelled: nothing written, nothing said.
        p.editor().Action22->trigger();
        QVERIFY(p.boxes.messages.isEmpty());
    }

    // The export is private like every file the program writes: a new file is its
    // owner's only, whatever the umask; a file the user gave other bits keeps them.
    void exportIsPrivate_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("before"); // the mode of a file already there; -1 for none
        QTest::addColumn<int>("after");
        QTest::newRow("new, umask 022") << 022 << -1 << 0600;
        QTest::newRow("new, umask 0") << 0 << -1 << 0600;
        QTest::newRow("new, umask 077") << 077 << -1 << 0600;
        QTest::newRow("replaced, chosen 0640") << 022 << 0640 << 0640;
        QTest::newRow("replaced, chosen 0400") << 022 << 0400 << 0400;
    }
    void exportIsPrivate()
    {
        QFETCH(int, umask);
        QFETCH(int, before);
        QFETCH(int, after);
        EditorWindow p;
        fill(*p.shell->DM()->CDSet_Log, sampleRows());
        const QString path = p.dir.filePath(QStringLiteral("eventos.csv"));
        const QByteArray name = QFile::encodeName(path);
        if (before >= 0) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("previous");
            f.close();
            QVERIFY(::chmod(name.constData(), mode_t(before)) == 0);
        }
        {
            struct Umask {
                mode_t old;
                ~Umask() { ::umask(old); }
            } const scope{::umask(mode_t(umask))};
            p.boxes.files.enqueue(path);
            p.editor().Action22->trigger();
        }
        QVERIFY(p.boxes.messages.isEmpty());
        struct stat st {};
        QVERIFY(::stat(name.constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), after);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), eventlog::CsvBytes(*p.shell->DM()->CDSet_Log));
    }

    void exportThatCannotOpenSaysSoAndKeepsTheOldFile()
    {
        EditorWindow p;
        fill(*p.shell->DM()->CDSet_Log, sampleRows());
        const QString missingFolder = p.dir.filePath(QStringLiteral("nope/eventos.csv"));
        p.boxes.files.enqueue(missingFolder);
        p.editor().Action22->trigger();
        QCOMPARE(p.boxes.messages.size(), 1);
        QVERIFY2(p.boxes.messages[0].startsWith(QLatin1String("message: EFCreateError error raised, with message : ")),
                 qPrintable(p.boxes.messages[0]));
        QVERIFY(!QFile::exists(missingFolder));
        QVERIFY(!p.shell->DM()->CDSet_Log->controlsDisabled());
        // A file already there is replaced only by a complete one.
        const QString old = p.dir.filePath(QStringLiteral("old.csv"));
        {
            QFile f(old);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("previous");
        }
        QVERIFY(eventlog::ExportTableCvs(*p.shell->DM()->CDSet_Log, old).isEmpty());
        QFile f(old);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), eventlog::CsvBytes(*p.shell->DM()->CDSet_Log));
    }

    void filterTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("a category keeps the rows that contain it")
            << "_Categoria1" << "ALARMAS" << "_Categoria1 like '%ALARMAS%'" << QList<int>{4, 1, 6};
        QTest::newRow("a read mark keeps every read event")
            << "_Reading1" << "---" << "_Reading1 like '%---%'" << QList<int>{4, 2, 1};
        QTest::newRow("an object text")
            << "_Arg1" << "ZONA 12" << "_Arg1 like '%ZONA 12%'" << QList<int>{1};
        QTest::newRow("a quote is doubled")
            << "_IDEvento1" << "RESET O'BRIEN" << "_IDEvento1 like '%RESET O''BRIEN%'" << QList<int>{5};
        QTest::newRow("a percent sign is taken literally")
            << "_IDEvento1" << "ALARMA 50% ZONA" << "_IDEvento1 like '%ALARMA 50\\% ZONA%' escape '\\'" << QList<int>{4};
        QTest::newRow("an underscore is taken literally")
            << "_Arg1" << "ZONA_2" << "_Arg1 like '%ZONA\\_2%' escape '\\'" << QList<int>{4};
        QTest::newRow("the date and time is an equality")
            << "_DataOra1" << dateText(T0.addSecs(60)) << "_DataOra1 = '" + dateText(T0.addSecs(60)) + "'"
            << QList<int>{2};
    }
    void filterTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, cell);
        QFETCH(QString, filter);
        QFETCH(QList<int>, kept);
        const std::optional<QString> text = eventlog::FilterText(field, cell);
        QVERIFY(text);
        QCOMPARE(*text, filter);
        // On the page: the focused cell of that column.
        EditorWindow p;
        fill(*p.shell->DM()->CDSet_Log, sampleRows());
        auto *grid = p.editor().Control<widgets::DataGrid>(ctl::EventLogGrid);
        ds::DataSet &log = *p.shell->DM()->CDSet_Log;
        for (log.first(); !log.eof() && log.field(field).asString() != cell; log.next()) {
        }
        QVERIFY(!log.eof());
        grid->setSelectedColumn(grid->columnOfField(field));
        p.editor().Action11->trigger();
        QCOMPARE(log.filter(), filter);
        QVERIFY(log.isFiltered());
        QCOMPARE(ids(log), kept);
        p.editor().Action12->trigger();
        QVERIFY(!log.isFiltered());
        QCOMPARE(ids(log), (QList<int>{4, 2, 1, 3, 5, 6}));
    }

    void columnsWithoutARuleFilterNothing()
    {
        QVERIFY(!eventlog::FilterText(u"_ID", u"3"));
        QVERIFY(!eventlog::FilterText(u"_ColorEvent", u"1"));
        EditorWindow p;
        ds::DataSet &log = *p.shell->DM()->CDSet_Log;
        auto *grid = p.editor().Control<widgets::DataGrid>(ctl::EventLogGrid);
        grid->setSelectedColumn(2);
        p.editor().Action11->trigger(); // empty log
        QVERIFY(!log.isFiltered());
        fill(log, sampleRows());
        grid->setSelectedColumn(1);
        p.editor().Action11->trigger();
        QVERIFY(!log.isFiltered());
        QCOMPARE(log.filter(), QString());
    }

    void titleClicksToggleTheOrder()
    {
        EditorWindow p;
        ds::DataSet &log = *p.shell->DM()->CDSet_Log;
        fill(log, sampleRows());
        auto *grid = p.editor().Control<widgets::DataGrid>(ctl::EventLogGrid);
        const int col = grid->columnOfField(u"_Categoria1");
        QCOMPARE(grid->gridColumn(col).title, QStringLiteral("TIPO DE EVENTO"));
        // The title itself, clicked on the shown page.
        p.editor().resize(1200, 700);
        p.editor().show();
        p.editor().EnableWindow(); // as the registry leaves it once closed
        p.editor().PageControl->setCurrentIndex(editorpages::EventLogPage);
        QHeaderView *titles = grid->horizontalHeader();
        QVERIFY(QTest::qWaitForWindowExposed(&p.editor()));
        QVERIFY(titles->isVisible());
        const auto clickTitle = [titles, col] {
            const QPoint at(titles->sectionViewportPosition(col) + titles->sectionSize(col) / 2, titles->height() / 2);
            QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, at);
        };
        clickTitle();
        QCOMPARE(log.indexName(), QStringLiteral("_Categoria1__IdxA"));
        auto sorted = [](QList<int> l) { std::sort(l.begin(), l.end()); return l; };
        // ALARMAS, ARMADO/DESARMADO, AVERIAS, SISTEMA.
        QCOMPARE(sorted(ids(log).mid(0, 3)), (QList<int>{1, 4, 6}));
        QCOMPARE(ids(log).mid(3), (QList<int>{2, 3, 5}));
        clickTitle();
        QCOMPARE(log.indexName(), QStringLiteral("_Categoria1__IdxD"));
        QCOMPARE(ids(log).mid(0, 3), (QList<int>{5, 3, 2}));
        QCOMPARE(sorted(ids(log).mid(3)), (QList<int>{1, 4, 6}));
        clickTitle();
        QCOMPARE(log.indexName(), QStringLiteral("_Categoria1__IdxA"));
        QVERIFY(log.hasIndex(QStringLiteral("_Categoria1__IdxD")));
        p.editor().Action12->trigger();
        QCOMPARE(ids(log), (QList<int>{4, 2, 1, 3, 5, 6}));
    }

    void sortRefusesWhatCannotBeOrdered()
    {
        EditorWindow p;
        QVERIFY(!eventlog::SortClientDataSet(*p.shell->DM()->CDSet_Log, u"_Nope"));
        QVERIFY(!eventlog::SortClientDataSet(*p.shell->DM()->CDSet_Tremavo, u"_Ingressi"));
        QCOMPARE(p.shell->DM()->CDSet_Log->indexName(), QString());
        // Any case of the name finds the field.
        QVERIFY(eventlog::SortClientDataSet(*p.shell->DM()->CDSet_Log, u"_arg1"));
        QCOMPARE(p.shell->DM()->CDSet_Log->indexName(), QStringLiteral("_Arg1__IdxA"));
    }

    void contextMenuFollowsTheFocusedCell()
    {
        EditorWindow p;
        EventLogPage *page = p.editor().EventLog();
        auto *grid = p.editor().Control<widgets::DataGrid>(ctl::EventLogGrid);
        QCOMPARE(page->PopupMenu1->actions().size(), 4);
        QCOMPARE(page->PopupMenu1->actions()[0]->text(), QStringLiteral("FILTRI"));
        QCOMPARE(page->PopupMenu1->actions()[1], p.editor().Action16);
        QCOMPARE(page->PopupMenu1->actions()[2], p.editor().Action13);
        QCOMPARE(page->PopupMenu1->actions()[3], p.editor().Action22);
        QCOMPARE(page->PopupMenu3->actions(), QList<QAction *>{p.editor().Action22});
        grid->setSelectedColumn(2);
        page->PopupMenu1Popup();
        QVERIFY(!page->Filtri->isEnabled()); // empty log
        fill(*p.shell->DM()->CDSet_Log, sampleRows());
        p.shell->DM()->CDSet_Log->first();
        grid->setSelectedColumn(1);
        page->PopupMenu1Popup();
        QVERIFY(!page->Filtri->isEnabled());
        grid->setSelectedColumn(2);
        page->PopupMenu1Popup();
        QVERIFY(page->Filtri->isEnabled());
        QCOMPARE(p.editor().Action11->text(), QStringLiteral("FILTRAR POR... ALARMAS"));
    }

    // A page of -1 means that the event leads nowhere, and None as table means that the page is
    // shown without choosing a row.
    void jumpTargets_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("arg");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        using J = eventlog::JumpTarget;
        // Partition arguments count from 0 while the rows count from 1, so 0 leads to row 1 and 2
        // to row 3. Zones, users and wireless devices use the argument as the row unchanged.
        QTest::newRow("partition events go one row past the argument") << 1 << 0 << 6 << int(J::Partitions) << 1;
        QTest::newRow("partition 36") << 36 << 2 << 6 << int(J::Partitions) << 3;
        QTest::newRow("zone alarm") << 3 << 12 << 1 << int(J::Zones) << 12;
        QTest::newRow("zone 35") << 35 << 7 << 1 << int(J::Zones) << 7;
        QTest::newRow("user") << 9 << 4 << 0 << int(J::Users) << 4;
        QTest::newRow("user 38") << 38 << 2 << 0 << int(J::Users) << 2;
        QTest::newRow("other parameters") << 23 << 5 << 5 << int(J::None) << 0;
        QTest::newRow("peripherals") << 47 << 1 << 3 << int(J::None) << 0;
        QTest::newRow("wireless device") << 48 << 6 << 8 << int(J::WirelessDevices) << 6;
        // Argument 0 names no device here, so page 8 is still shown but no table is moved.
        QTest::newRow("wireless without a device") << 51 << 0 << 8 << int(J::None) << 0;
        QTest::newRow("any other event") << 4 << 3 << -1 << int(J::None) << 0;
    }
    void jumpTargets()
    {
        QFETCH(int, code);
        QFETCH(int, arg);
        QFETCH(int, page);
        QFETCH(int, table);
        QFETCH(int, row);
        const eventlog::JumpTarget j = eventlog::JumpFor(code, arg);
        QCOMPARE(j.page, page);
        QCOMPARE(int(j.table), table);
        // Without a table the row has no meaning, and the zeros in those data rows are not
        // compared.
        if (j.table != eventlog::JumpTarget::None)
            QCOMPARE(j.row, row);
    }

    void jumpModeShowsTheObjectsPageAndRow()
    {
        EditorWindow p;
        TForm6 &e = p.editor();
        fill(*p.shell->DM()->CDSet_Log, sampleRows());
        e.PageControl->setCurrentIndex(editorpages::EventLogPage);
        ds::DataSet &log = *p.shell->DM()->CDSet_Log;
        auto gotoId = [&log](int id) {
            for (log.first(); log.field(u"_ID").asInteger() != id; log.next()) {
            }
        };
        // Off: a click stays on the page.
        gotoId(1);
        e.EventLog()->DBGrid1CellClick(2, 0);
        QCOMPARE(e.PageControl->currentIndex(), editorpages::EventLogPage);
        e.Action16->trigger();
        QCOMPARE(e.Action16->text(), QStringLiteral("Deactivar/Seleccion"));
        e.EventLog()->DBGrid1CellClick(2, 0);
        QCOMPARE(e.PageControl->currentIndex(), 1);
        QVERIFY(e.TabHighlighted(e.PageControl, 1));
        QCOMPARE(p.shell->DM()->CDSet_Ingressi->recNo(), 12);
        // Partition 0 is the partitions' first row.
        p.shell->DM()->CDSet_Parziali->last();
        e.PageControl->setCurrentIndex(editorpages::EventLogPage);
        gotoId(3);
        e.EventLog()->DBGrid1CellClick(2, 0);
        QCOMPARE(e.PageControl->currentIndex(), 6);
        QCOMPARE(p.shell->DM()->CDSet_Parziali->recNo(), 1);
        // During a transfer a click does nothing.
        e.PageControl->setCurrentIndex(editorpages::EventLogPage);
        gotoId(2);
        p.shell->ComSet()->Session().TransferBusy = true;
        e.EventLog()->DBGrid1CellClick(2, 0);
        QCOMPARE(e.PageControl->currentIndex(), editorpages::EventLogPage);
        p.shell->ComSet()->Session().TransferBusy = false;
        // A row beyond the table: the page is shown, the table stays.
        log.edit();
        log.field(u"_Arg").setAsInteger(999);
        log.post();
        p.shell->DM()->CDSet_Utenti->setRecNo(2);
        e.EventLog()->DBGrid1CellClick(2, 0);
        QCOMPARE(e.PageControl->currentIndex(), 0);
        QCOMPARE(p.shell->DM()->CDSet_Utenti->recNo(), 2);
        e.Action16->trigger();
        QCOMPARE(e.Action16->text(), QStringLiteral("Activar/Seleccion"));
    }

    void cellsAreBandedAndTheSwatchColouredByCategory()
    {
        EditorWindow p;
        TForm6 &e = p.editor();
        fill(*p.shell->DM()->CDSet_Log, sampleRows());
        e.resize(1200, 700);
        e.PageControl->setCurrentIndex(editorpages::EventLogPage);
        auto *grid = e.Control<widgets::DataGrid>(ctl::EventLogGrid);
        grid->setSelectedColumn(3);
        p.shell->DM()->CDSet_Log->last(); // the focus away from the rows looked at
        screensnap::snap(e, QStringLiteral("event-log"));
        QImage g = grid->grab().toImage();
        auto pixelIn = [&](int column, int row) {
            const QRect r = grid->cellRect(column, row);
            return g.pixelColor(r.left() + 4, r.top() + 3);
        };
        // Rows in date order: 4 (alarm), 2 (arming), 1 (alarm), 3 (fault, banded), 5 (system, banded).
        QCOMPARE(pixelIn(0, 0), QColor(0, 255, 0));
        QCOMPARE(pixelIn(0, 1), QColor(255, 43, 43));
        QCOMPARE(pixelIn(0, 3), QColor(255, 255, 0));
        QCOMPARE(pixelIn(0, 4), QColor(0, 128, 192));
        QCOMPARE(pixelIn(2, 0), QColor(Qt::white));
        QCOMPARE(pixelIn(2, 3), QColor(209, 209, 209));
        QCOMPARE(grid->gridColumn(1).alignment, Qt::Alignment(Qt::AlignCenter));
    }
};

TREMAVO_TEST(TstEventLog)
#include "tst_eventlog.moc"
