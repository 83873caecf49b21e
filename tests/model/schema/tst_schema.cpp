/*
 * Pins the table schema to literal expectations: the tree of tables, the position, type and size
 * of fields, their object names and their display and input properties. The tests only read the
 * specs from schemaTables() and need no data set. Tests with a _data slot look up single entries
 * by name, while the totals walk the whole schema and catch a change that no row mentions. A
 * deliberate schema change therefore usually needs both a row and a total updated here.
 */
#include "support/TestRegistry.h"
#include "model/Schema.h"

#include <QSet>
#include <QTest>

using namespace model;

namespace {

// Finds a spec by its exact, case-sensitive name, or returns null. The pointer refers to the
// schema's own storage and is valid only as long as schemaTables() keeps it.
const TableSpec *tableByName(const QString &name)
{
    for (const TableSpec &t : schemaTables())
        if (name == QLatin1String(t.name))
            return &t;
    return nullptr;
}

// Returns the position within the table's field list, which is also the file order, or -1 for an
// unknown name. Callers must rule out -1 before casting to size_t, where it would become a huge
// index.
int fieldIndex(const TableSpec &t, const QString &name)
{
    for (size_t i = 0; i < t.fields.size(); ++i)
        if (name == QLatin1String(t.fields[i].name))
            return int(i);
    return -1;
}

} // namespace

// Lets FieldKind be stored in a QTest column and fetched again. The macro has to stand at global
// scope, outside any namespace.
Q_DECLARE_METATYPE(model::FieldKind)

class TstSchema : public QObject {
    Q_OBJECT
private slots:
    void totals()
    {
        QCOMPARE(int(schemaTables().size()), 40);
        // The same number as the sum of the fields column in tables_data, so a new field changes
        // both.
        QCOMPARE(schemaFieldCount(), 668);
        int sources = 0, direct = 0, deeper = 0;
        for (const TableSpec &t : schemaTables()) {
            // Each comparison adds 0 or 1, so the three sums are plain counts.
            sources += t.dataSource != nullptr;
            // Tables directly under the root have depth 1. CDSet_Time_Timers, which sits under
            // CDSet_Time_Day, counts as deeper.
            const int depth = schemaDepth(t.id);
            direct += depth == 1;
            deeper += depth > 1;
        }
        // All but two of the 40 tables have a data source; CDSet_Timer and CDSet_TimerProg go
        // without.
        QCOMPARE(sources, 38);
        QCOMPARE(direct, 29);
        // 29 direct and 10 deeper tables leave one, the root CDSet_Tremavo, which adds to neither
        // count.
        QCOMPARE(deeper, 10);
    }

    // One row per table. An empty parent marks the root, and an empty data source stands for a
    // null pointer in the spec.
    void tables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("fields");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("nestedField");
        QTest::addColumn<QString>("dataSource");
        const struct {
            const char *table;
            int fields;
            const char *parent;
            const char *nestedField;
            const char *dataSource;
        } rows[] = {
            {"CDSet_Tremavo", 102, "", "", "DataSource_Tremavo"},
            {"CDSet_Ingressi", 58, "CDSet_Tremavo", "_Ingressi", "DataSource_Ingressi"},
            {"CDSet_Adattamento", 4, "CDSet_Tremavo", "_IngAdattamento", "DataSource_Adattamento"},
            {"CDSet_ZoneRadio", 3, "CDSet_Tremavo", "_ZoneRadio", "DataSource_ZoneRadio"},
            {"CDSet_Uscite", 33, "CDSet_Tremavo", "_Uscite", "DataSource_Uscite"},
            {"CDSet_InLink", 3, "CDSet_Uscite", "_Uscita_Ingresso", "DataSource_InLink"},
            {"CDSet_UserLink", 3, "CDSet_Uscite", "_Uscita_Utente", "DataSource_UserLink"},
            {"CDSet_Utenti", 25, "CDSet_Tremavo", "_Utenti", "DataSource_Utenti"},
            {"CDSet_Parziali", 15, "CDSet_Tremavo", "_Parziali", "DataSource_Parziali"},
            {"CDSet_Zone", 3, "CDSet_Parziali", "_Zone", "DataSource_Zone"},
            {"CDSet_Programmi", 4, "CDSet_Tremavo", "_Programmi", "DataSource_Programmi"},
            {"CDSet_Group", 12, "CDSet_Tremavo", "_Gruppi", "DataSource_Group"},
            {"CDSet_Partial", 4, "CDSet_Group", "_Parzial", "DataSource_Partial"},
            {"CDSet_Time_Day", 4, "CDSet_Tremavo", "_TimeDay", "DataSource_Time_Day"},
            {"CDSet_Time_Timers", 14, "CDSet_Time_Day", "_TTimers", "DataSource_Time_Timers"},
            {"CDSet_Time_Uscite", 5, "CDSet_Time_Timers", "_TUscite", "DataSource_Time_Uscite"},
            {"CDSet_Time_Parziali", 5, "CDSet_Time_Timers", "_TParziali", "DataSource_Time_Parziali"},
            {"CDSet_Time_Utenti", 5, "CDSet_Time_Timers", "_TUtenti", "DataSource_Time_Utenti"},
            {"CDSet_Time_Esclusione_Data", 5, "CDSet_Tremavo", "_Time_EscData", "DataSource_Time_Esclusione_Data"},
            {"CDSet_Timer", 5, "CDSet_Tremavo", "_Timer", ""},
            {"CDSet_TimerProg", 4, "CDSet_Tremavo", "_TimerProg", ""},
            {"CDSet_Phone", 26, "CDSet_Tremavo", "_Phone", "DataSource_Phone"},
            {"CDSet_ContactID", 15, "CDSet_Tremavo", "_ContactID", "DataSource_ContactID"},
            {"CDSet_ContactID_Eventi", 11, "CDSet_Tremavo", "_ContactID_Event", "DataSource_ContactID_Eventi"},
            {"CDSet_Eventi_Sistema", 13, "CDSet_Tremavo", "_EventiSistema", "DataSource_Eventi_Sistema"},
            {"CDSet_FPT", 3, "CDSet_Tremavo", "_FPT", "DataSource_FPT"},
            {"CDSet_Messaggi", 4, "CDSet_Tremavo", "_Messaggi", "DataSource_Messaggi"},
            {"CDSet_Log", 22, "CDSet_Tremavo", "_Eventi", "DataSource_Log"},
            {"CDSet_ExpIngressi", 3, "CDSet_Tremavo", "_Expin", "DataSource_ExpIngressi"},
            {"CDSet_ExpUscite", 3, "CDSet_Tremavo", "_ExpOut", "DataSource_ExpUscite"},
            {"CDSet_ExpRadio", 3, "CDSet_Tremavo", "_ExpRadio", "DataSource_ExpRadio"},
            {"CDSet_ExpGSM", 4, "CDSet_Tremavo", "_ExpGSM", "DataSource_ExpGSM"},
            {"CDSet_ExpIP", 3, "CDSet_Tremavo", "_ExpIP", "DataSource_ExpIP"},
            {"CDSet_Tastiere", 11, "CDSet_Tremavo", "_Keyboard", "DataSource_Tastiere"},
            {"CDSet_Prese", 7, "CDSet_Tremavo", "_Socket", "DataSource_Prese"},
            {"CDSet_Leds", 8, "CDSet_Prese", "_Leds", "DataSource_Leds"},
            {"CDSet_DeviceRadio", 29, "CDSet_Tremavo", "_RadioDevice", "DataSource_RadioDevice"},
            {"CDSet_DeviceRadioZirel", 104, "CDSet_Tremavo", "_RadioDeviceZirel", "DataSource_RadioDeviceZirel"},
            {"CDSet_Scenary", 8, "CDSet_DeviceRadioZirel", "_Keyboard_Scenary", "DataSource_Scenary"},
            {"CDSet_ParVari", 75, "CDSet_Tremavo", "_ParametriVari", "DataSource_ParVari"},
        };
        // The table name doubles as the row tag, so a failure names the table it belongs to.
        for (const auto &r : rows)
            QTest::newRow(r.table) << r.table << r.fields << r.parent << r.nestedField << r.dataSource;
    }
    void tables()
    {
        QFETCH(QString, table);
        QFETCH(int, fields);
        QFETCH(QString, parent);
        QFETCH(QString, nestedField);
        QFETCH(QString, dataSource);
        const TableSpec *t = tableByName(table);
        QVERIFY(t);
        QCOMPARE(int(t->fields.size()), fields);
        // Every table starts with an integer _ID. Apart from the log, which is ordered by its date
        // and time field, it is also the index field.
        QCOMPARE(QString::fromLatin1(t->fields[0].name), QString("_ID"));
        QCOMPARE(t->fields[0].kind, FieldKind::Integer);
        // The null pointer is turned into an empty string first, to match how the rows write a
        // missing data source.
        QCOMPARE(QString::fromLatin1(t->dataSource ? t->dataSource : ""), dataSource);
        QCOMPARE(QString::fromLatin1(t->indexFieldNames), table == "CDSet_Log" ? QString("_DataOra1") : QString("_ID"));
        if (parent.isEmpty()) {
            // TableId::Count is one past the real tables and serves as "no parent". The test
            // returns here because the lookups below need a real one.
            QCOMPARE(t->parent, TableId::Count);
            return;
        }
        // Follows the link upwards and back: the child names its parent and a field index there,
        // and that field must be nested and name the child again. For CDSet_InLink the index leads
        // to _Uscita_Ingresso in CDSet_Uscite.
        const TableSpec &p = schemaTable(t->parent);
        QCOMPARE(QString::fromLatin1(p.name), parent);
        const FieldSpec &holder = p.fields[size_t(t->parentField)];
        QCOMPARE(QString::fromLatin1(holder.name), nestedField);
        QCOMPARE(holder.kind, FieldKind::Nested);
        QCOMPARE(holder.child, t->id);
    }

    // Field names have to be unique within their table, object names across the whole schema, so
    // the two sets live in different scopes.
    void namesAreUnique()
    {
        QSet<QString> objects;
        for (const TableSpec &t : schemaTables()) {
            QSet<QString> names;
            for (const FieldSpec &f : t.fields) {
                // Lower case makes two names that differ only in case count as a clash.
                const QString name = QString::fromLatin1(f.name).toLower();
                QVERIFY2(!names.contains(name), qPrintable(QString("%1.%2").arg(t.name, f.name)));
                names.insert(name);
                QVERIFY2(!objects.contains(f.objectName), f.objectName);
                objects.insert(f.objectName);
                // Compares two truth values, so it fails both for a nested field without a child
                // table and for a child table on a field of another kind.
                QCOMPARE(f.kind == FieldKind::Nested, f.child != TableId::Count);
                const bool text = f.kind == FieldKind::WideText || f.kind == FieldKind::Text;
                // Only WideText and Text carry a size. A Memo is text to the user but counts as
                // unsized, as _IndirizzoCliente in CDSet_Tremavo shows.
                QCOMPARE(text, f.size > 0);
            }
        }
        // As many distinct object names as fields, which ties this test to the total above.
        QCOMPARE(objects.size(), 668);
    }

    // Places where the file order or type is not what the names suggest.
    void fileOrderAndTypes_data()
    {
        // The index counts from 0 in file order, and size is 0 for kinds without a length.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("index");
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<int>("size");
        // Picks the traps: _Msg3 stands before _Msg2, and _ContactID_IDImp8 to _ContactID_IDImp1
        // run backwards from 45 to 52. The same name can also differ in type: _Ora is a Date in
        // CDSet_TimerProg, a Time in CDSet_ParVari and text of length 5 in CDSet_Time_Timers. Some
        // rows name a table's last field, such as index 74 of the 75 in CDSet_ParVari, so a field
        // added or dropped earlier shifts them.
        const struct {
            const char *table, *field;
            int index;
            FieldKind kind;
            int size;
        } rows[] = {
            {"CDSet_Uscite", "_Msg3", 3, FieldKind::WideText, 16},
            {"CDSet_Uscite", "_Msg2", 4, FieldKind::WideText, 16},
            {"CDSet_Uscite", "_Msg5", 6, FieldKind::WideText, 30},
            {"CDSet_Uscite", "_Enable", 14, FieldKind::Integer, 0},
            {"CDSet_Uscite", "_AssociaTel8", 21, FieldKind::Boolean, 0},
            {"CDSet_Uscite", "_AssociaTel7", 22, FieldKind::Boolean, 0},
            {"CDSet_Uscite", "_Uscita_Ingresso", 24, FieldKind::Nested, 0},
            {"CDSet_Phone", "_Ev5", 13, FieldKind::WideText, 30},
            {"CDSet_Phone", "_Ev4", 14, FieldKind::WideText, 30},
            {"CDSet_DeviceRadioZirel", "_Batt", 6, FieldKind::Integer, 0},
            {"CDSet_DeviceRadioZirel", "_Segnale", 7, FieldKind::Integer, 0},
            {"CDSet_DeviceRadioZirel", "_Keyboard_Scenary", 103, FieldKind::Nested, 0},
            {"CDSet_DeviceRadio", "_Segnale", 11, FieldKind::Integer, 0},
            {"CDSet_DeviceRadio", "_Batt", 12, FieldKind::Integer, 0},
            {"CDSet_Time_Utenti", "_Enable", 1, FieldKind::Boolean, 0},
            {"CDSet_Time_Utenti", "_Nome", 2, FieldKind::WideText, 30},
            {"CDSet_Time_Uscite", "_Nome", 1, FieldKind::WideText, 128},
            {"CDSet_Tremavo", "_Net_Token", 72, FieldKind::Text, 6},
            {"CDSet_Tremavo", "_IndirizzoCliente", 19, FieldKind::Memo, 0},
            {"CDSet_Tremavo", "_ContactID_IDImp8", 45, FieldKind::WideText, 4},
            {"CDSet_Tremavo", "_ContactID_IDImp1", 52, FieldKind::WideText, 4},
            {"CDSet_Tremavo", "_Net_GPRS_APN", 82, FieldKind::WideText, 41},
            {"CDSet_Tremavo", "_Net_ADEMCO_Codifica", 101, FieldKind::Integer, 0},
            {"CDSet_TimerProg", "_Ora", 2, FieldKind::Date, 0},
            {"CDSet_Timer", "_Inserimento", 1, FieldKind::Date, 0},
            {"CDSet_ParVari", "_Data", 16, FieldKind::Date, 0},
            {"CDSet_ParVari", "_Ora", 17, FieldKind::Time, 0},
            {"CDSet_Log", "_Data1", 16, FieldKind::Date, 0},
            {"CDSet_Log", "_Ora1", 17, FieldKind::Time, 0},
            {"CDSet_Log", "_DataOra1", 19, FieldKind::DateTime, 0},
            {"CDSet_Zone", "_Enabled", 2, FieldKind::Boolean, 0},
            {"CDSet_Time_Timers", "_Ora", 2, FieldKind::WideText, 5},
            {"CDSet_ContactID_Eventi", "_Nome", 1, FieldKind::WideText, 72},
            {"CDSet_Group", "_Parzial", 3, FieldKind::Nested, 0},
            {"CDSet_ParVari", "_MemSonora", 74, FieldKind::Boolean, 0},
        };
        // Builds tags such as CDSet_Uscite._Msg3, since neither the table nor the field name alone
        // is unique.
        for (const auto &r : rows)
            QTest::addRow("%s.%s", r.table, r.field) << r.table << r.field << r.index << r.kind << r.size;
    }
    void fileOrderAndTypes()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(int, index);
        QFETCH(FieldKind, kind);
        QFETCH(int, size);
        const TableSpec *t = tableByName(table);
        QVERIFY(t);
        // Has to come first: QCOMPARE leaves the test on a mismatch, so the two lines below use an
        // index already known to be valid.
        QCOMPARE(fieldIndex(*t, field), index);
        QCOMPARE(t->fields[size_t(index)].kind, kind);
        QCOMPARE(t->fields[size_t(index)].size, size);
    }

    // The usual object name is the table name followed directly by the field name, whose leading
    // underscore joins them. The first three rows follow this, and the rest are the exceptions.
    void fieldObjectNames_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("object");
        QTest::newRow("rule") << "CDSet_Ingressi" << "_Nome" << "CDSet_Ingressi_Nome";
        QTest::newRow("two words") << "CDSet_Time_Esclusione_Data" << "_Data1" << "CDSet_Time_Esclusione_Data_Data1";
        QTest::newRow("root") << "CDSet_Tremavo" << "_NomeCliente" << "CDSet_Tremavo_NomeCliente";
        QTest::newRow("433 devices") << "CDSet_Tremavo" << "_RadioDevice" << "CDSet_Tremavo_DeviceRadio";
        QTest::newRow("log shading") << "CDSet_Log" << "_Log_ColorRowDate" << "CDSet_Log_ColorRowDate";
        // Here the joining underscore is missing, so code that builds the name from its parts
        // would not find this object.
        QTest::newRow("user total") << "CDSet_Utenti" << "_ParzialeTot" << "CDSet_UtentiParzialeTot";
        QTest::newRow("answer") << "CDSet_Phone" << "_ConfermaRisposta" << "CDSet_Phone_ConfermaChiamata";
        QTest::newRow("group partitions") << "CDSet_Group" << "_Parzial" << "CDSet_Group_Partial";
    }
    void fieldObjectNames()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, object);
        const TableSpec *t = tableByName(table);
        QVERIFY(t);
        const int i = fieldIndex(*t, field);
        QVERIFY(i >= 0);
        QCOMPARE(QString::fromLatin1(t->fields[size_t(i)].objectName), object);
        // Counts the names that break the rule in the whole schema. The result has to equal the
        // number of exception rows above, so a new exception needs its own row.
        int exceptions = 0;
        for (const TableSpec &tt : schemaTables())
            for (const FieldSpec &f : tt.fields)
                exceptions += QString::fromLatin1(f.objectName) != QString::fromLatin1(tt.name) + QString::fromLatin1(f.name);
        QCOMPARE(exceptions, 5);
    }

    void properties()
    {
        // Both names must exist in the schema, because the pointer and the index are used without
        // a check. The explicit return type keeps this a reference into the schema instead of a
        // copy.
        const auto fieldOf = [](const char *table, const char *field) -> const FieldSpec & {
            const TableSpec *t = tableByName(table);
            return t->fields[size_t(fieldIndex(*t, field))];
        };
        QCOMPARE(fieldOf("CDSet_Ingressi", "_AssTel").range.lo, 1);
        QCOMPARE(fieldOf("CDSet_Ingressi", "_AssTel").range.hi, 8);
        QCOMPARE(fieldOf("CDSet_Ingressi", "_AssTel").displayWidth, 10);
        QCOMPARE(fieldOf("CDSet_Phone", "_ID").range.hi, 8);
        QCOMPARE(fieldOf("CDSet_Phone", "_TipoChiamata").range.hi, 3);
        // Compared as an optional, so a missing default fails here instead of passing as zero.
        QCOMPARE(fieldOf("CDSet_ParVari", "_PausaSirena").defaultValue, std::optional<int>(45));
        QCOMPARE(fieldOf("CDSet_ParVari", "_PausaSirena").range.hi, 255);
        QCOMPARE(fieldOf("CDSet_ParVari", "_TestInVita").defaultValue, std::optional<int>(12));
        QCOMPARE(fieldOf("CDSet_Parziali", "_TempoUscita").defaultValue, std::optional<int>(30));
        // Having no default is a state of its own, different from a default of 0.
        QVERIFY(!fieldOf("CDSet_ParVari", "_TampeCentrale").defaultValue);
        QCOMPARE(QString(fieldOf("CDSet_Tremavo", "_PswReset").mask), QString("999999;1;_"));
        // The backslashes are doubled for C++; the mask itself holds single ones, as in \1\900.
        QCOMPARE(QString(fieldOf("CDSet_ParVari", "_Data").mask), QString("!99 >L<LL \\1\\900;1;_"));
        QCOMPARE(QString(fieldOf("CDSet_Tremavo", "_Net_LocalIPAddress").mask), QString("!999.999.999.999;1; "));
        // Tests the pointer, because QString would turn a null mask into an empty string and hide
        // the difference. The neighbouring _IDImp6 does have a mask.
        QVERIFY(fieldOf("CDSet_ContactID", "_IDImp5").mask == nullptr);
        QCOMPARE(QString(fieldOf("CDSet_ContactID", "_IDImp6").mask), QString(">aaaa;1;_"));
        QCOMPARE(QString(fieldOf("CDSet_Group", "_Parzial").displayLabel), QString("_Partial"));
        QCOMPARE(fieldOf("CDSet_Utenti", "_Codice").rule, FieldRule::UserCode);
        QCOMPARE(fieldOf("CDSet_Messaggi", "_Messaggio").rule, FieldRule::MessageWord);
        // Totals over all fields, so a property lost or added on a field not named above is still
        // noticed.
        int defaults = 0, ranges = 0, rules = 0, masks = 0, widths = 0, labels = 0;
        for (const TableSpec &t : schemaTables())
            for (const FieldSpec &f : t.fields) {
                defaults += f.defaultValue.has_value();
                ranges += f.range.isSet();
                rules += f.rule != FieldRule::None;
                masks += f.mask != nullptr;
                widths += f.displayWidth > 0;
                labels += f.displayLabel != nullptr;
            }
        QCOMPARE(defaults, 10); // nine general parameters and the partition exit time
        // Matches the four fields whose range is checked by name above.
        QCOMPARE(ranges, 4);
        // Counts fields with a rule other than None, the same mark that decides which fields get a
        // change handler.
        QCOMPARE(rules, 18);
        QCOMPARE(masks, 50);
        QCOMPARE(widths, 65);
        // The single label is the one on _Parzial in CDSet_Group, checked above.
        QCOMPARE(labels, 1);
    }
};

TREMAVO_TEST(TstSchema)
#include "tst_schema.moc"
