/*
 * Checks the data module TDM against the schema: its tables, fields and data sources, the value
 * ranges and defaults, the limits per panel model, and how nested tables follow their parents. The
 * expectations come partly from model::schemaTables() and partly from fixed values written here,
 * so that a change made to schema and module together can still be noticed. Each test creates its
 * own TDM, and no rows or selected limits carry over to the next. Tests that need nested rows
 * first append one to the root table CDSet_Tremavo, because a nested row belongs to its parent's
 * current row.
 */
#include "support/TestRegistry.h"
#include "model/TDM.h"

#include <QTest>

using model::FieldKind;
using model::TableId;

namespace {

// Written out by hand as a second statement of the mapping. The switch has no default, so a
// compiler that checks enum switches can point out a kind added later; the return after it serves
// only values outside the enum.
ds::FieldType expectedType(FieldKind k)
{
    switch (k) {
    case FieldKind::Integer: return ds::FieldType::Integer;
    case FieldKind::Boolean: return ds::FieldType::Boolean;
    case FieldKind::WideText: return ds::FieldType::WideString;
    case FieldKind::Text: return ds::FieldType::String;
    case FieldKind::Date: return ds::FieldType::Date;
    case FieldKind::Time: return ds::FieldType::Time;
    case FieldKind::DateTime: return ds::FieldType::DateTime;
    case FieldKind::Memo: return ds::FieldType::Memo;
    case FieldKind::Nested: return ds::FieldType::Nested;
    }
    return ds::FieldType::Integer;
}

// Takes the table's first field to be its integer id. For a nested table the row goes under the
// parent's current row, so parents have to be appended before their children.
void appendRow(ds::DataSet &t, int id)
{
    t.append();
    t.field(0).setAsInteger(id);
    t.post();
}

} // namespace

class TstTdm : public QObject {
    Q_OBJECT
private slots:
    // Every table, field object and data source stands where the schema puts it.
    void componentsFollowTheSchema()
    {
        TDM dm;
        QCOMPARE(dm.CDSet_Tremavo->parent(), nullptr);
        int fields = 0;
        for (const model::TableSpec &t : model::schemaTables()) {
            ds::DataSet *set = dm.table(t.id);
            QVERIFY(set);
            // Looked up in lower case, which shows that table names are found whatever their case.
            QCOMPARE(dm.tableByName(QLatin1String(t.name).toString().toLower()), set);
            QCOMPARE(set->fieldCount(), int(t.fields.size()));
            QCOMPARE(set->indexFieldNames(), QString::fromLatin1(t.indexFieldNames));
            // TableId::Count is no table; as a parent it marks a table that has none.
            if (t.parent != TableId::Count) {
                QCOMPARE(set->parent(), dm.table(t.parent));
                // Compares addresses: the parent field must be the very object in the parent
                // table, not one that merely looks alike.
                QCOMPARE(set->parentField(), &dm.table(t.parent)->field(t.parentField));
            }
            const TDataSource *source = dm.dataSource(t.id);
            // A data source must exist exactly where the schema names one, so a surplus one fails
            // as well as a missing one.
            QCOMPARE(source != nullptr, t.dataSource != nullptr);
            if (source) {
                QCOMPARE(QString::fromLatin1(source->Name), QString::fromLatin1(t.dataSource));
                QCOMPARE(source->DataSet, set);
            }
            // The counter fields is not reset between tables; it adds up to the total checked at
            // the end.
            for (int i = 0; i < set->fieldCount(); ++i, ++fields) {
                const model::FieldSpec &fd = t.fields[size_t(i)];
                const ds::Field &f = set->field(i);
                QCOMPARE(f.name(), QString::fromLatin1(fd.name));
                QCOMPARE(f.type(), expectedType(fd.kind));
                QCOMPARE(f.size(), fd.size);
                // A field without a mask has a null pointer in the schema and an empty string in
                // the module.
                QCOMPARE(f.editMask(), QString::fromLatin1(fd.mask ? fd.mask : ""));
                QCOMPARE(f.def().displayWidth, fd.displayWidth);
                // For ranges and defaults only their presence is compared here; ranges() and
                // appendGivesTheDefaults() try out actual values.
                QCOMPARE(f.def().minValue.has_value(), fd.range.isSet());
                QCOMPARE(f.def().defaultValue.isValid(), fd.defaultValue.has_value());
            }
        }
        // The loop compares module and schema only with each other, so a field dropped from both
        // would pass it. The fixed total catches that, and it has to be changed whenever the
        // schema gains or loses a field.
        QCOMPARE(fields, 668);
    }

    // Several members are spelled differently from the field they stand for, such as
    // CDSet_Tremavo_DeviceRadio for "_RadioDevice". The table pins each listed member to its field
    // and owner, so a mix-up between similar names is noticed.
    void namedMembers()
    {
        TDM dm;
        const struct {
            ds::Field *field;
            ds::DataSet *table;
            const char *name;
        } rows[] = {
            {dm.CDSet_Ingressi_Nome, dm.CDSet_Ingressi, "_Nome"},
            {dm.CDSet_Tremavo_DeviceRadio, dm.CDSet_Tremavo, "_RadioDevice"},
            {dm.CDSet_Log_ColorRowDate, dm.CDSet_Log, "_Log_ColorRowDate"},
            {dm.CDSet_UtentiParzialeTot, dm.CDSet_Utenti, "_ParzialeTot"},
            {dm.CDSet_Phone_ConfermaChiamata, dm.CDSet_Phone, "_ConfermaRisposta"},
            {dm.CDSet_Group_Partial, dm.CDSet_Group, "_Parzial"},
            {dm.CDSet_Uscite_Msg2, dm.CDSet_Uscite, "_Msg2"},
            {dm.CDSet_Time_Utenti_Nome, dm.CDSet_Time_Utenti, "_Nome"},
            {dm.CDSet_ParVari_MemSonora, dm.CDSet_ParVari, "_MemSonora"},
        };
        for (const auto &r : rows) {
            QVERIFY(r.field);
            QCOMPARE(&r.field->dataSet(), r.table);
            QCOMPARE(r.field->name(), QString(r.name));
        }
        // Name and label differ for this field: the name is "_Parzial", the label "_Partial".
        QCOMPARE(dm.CDSet_Group_Partial->displayLabel(), QString("_Partial"));
        QCOMPARE(dm.CDSet_Group_Partial->nestedDataSet(), dm.CDSet_Partial);
        QCOMPARE(dm.CDSet_Tremavo_DeviceRadio->nestedDataSet(), dm.CDSet_DeviceRadio);
        QCOMPARE(dm.DataSource_RadioDevice.DataSet, dm.CDSet_DeviceRadio);
        QCOMPARE(dm.DataSource_RadioDeviceZirel.DataSet, dm.CDSet_DeviceRadioZirel);
        QCOMPARE(dm.DataSource_Tremavo.DataSet, dm.CDSet_Tremavo);
        QCOMPARE(QString(dm.DataSource_Time_Esclusione_Data.Name), QString("DataSource_Time_Esclusione_Data"));
        // a control bound to another spelling finds the field
        QCOMPARE(&dm.CDSet_Tremavo->fieldByName(u"_PSTN_dialtoneControl"), dm.CDSet_Tremavo_PSTN_DialtoneControl);
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        // The four telephone rows sit on both sides of both ends: 0 and 9 are refused, 1 and 8
        // accepted.
        QTest::newRow("telephone 0") << "CDSet_Ingressi" << "_AssTel" << 0 << false;
        QTest::newRow("telephone 1") << "CDSet_Ingressi" << "_AssTel" << 1 << true;
        QTest::newRow("telephone 8") << "CDSet_Ingressi" << "_AssTel" << 8 << true;
        QTest::newRow("telephone 9") << "CDSet_Ingressi" << "_AssTel" << 9 << false;
        QTest::newRow("phone id 9") << "CDSet_Phone" << "_ID" << 9 << false;
        QTest::newRow("phone id 8") << "CDSet_Phone" << "_ID" << 8 << true;
        QTest::newRow("call type 0") << "CDSet_Phone" << "_TipoChiamata" << 0 << false;
        QTest::newRow("call type 3") << "CDSet_Phone" << "_TipoChiamata" << 3 << true;
        QTest::newRow("siren pause 256") << "CDSet_ParVari" << "_PausaSirena" << 256 << false;
        QTest::newRow("siren pause 0") << "CDSet_ParVari" << "_PausaSirena" << 0 << true;
        // The same field name has different rules per table: a phone's "_ID" stops at 8, while a
        // zone's "_ID" takes 1000.
        QTest::newRow("zone id free") << "CDSet_Ingressi" << "_ID" << 1000 << true;
    }
    void ranges()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        TDM dm;
        appendRow(*dm.CDSet_Tremavo, 1);
        ds::DataSet *t = dm.tableByName(table);
        t->append();
        ds::Field &f = t->fieldByName(field);
        // A start value inside the range, and different from every value tried in the rows. A
        // setter that silently did nothing would therefore fail on the accepted rows, because the
        // old value would still be there.
        f.setAsInteger(field == "_ID" ? 1 : 2);
        const qint32 before = f.asInteger();
        bool threw = false;
        // Only ds::Error counts as a refusal; another exception would leave the function and fail
        // the test.
        try {
            f.setAsInteger(value);
        } catch (const ds::Error &) {
            threw = true;
        }
        QCOMPARE(!threw, accepted);
        // A refused value must leave the field as it was: after trying 9 in "_AssTel" it still
        // reads 2.
        QCOMPARE(f.asInteger(), accepted ? value : before);
    }

    void appendGivesTheDefaults()
    {
        TDM dm;
        appendRow(*dm.CDSet_Tremavo, 1);
        // The defaults are read before post(), so they must be in the row as soon as it is
        // appended.
        dm.CDSet_ParVari->append();
        QCOMPARE(dm.CDSet_ParVari_PausaSirena->asInteger(), 45);
        QCOMPARE(dm.CDSet_ParVari_TempoIngresso->asInteger(), 30);
        QCOMPARE(dm.CDSet_ParVari_TempoSirena->asInteger(), 45);
        QCOMPARE(dm.CDSet_ParVari_CicliSirena->asInteger(), 5);
        QCOMPARE(dm.CDSet_ParVari_TestInVita->asInteger(), 12);
        QCOMPARE(dm.CDSet_ParVari_SquilliRisposta->asInteger(), 3);
        QCOMPARE(dm.CDSet_ParVari_DelayEventi->asInteger(), 5);
        QCOMPARE(dm.CDSet_ParVari_TimeNo220->asInteger(), 10);
        QCOMPARE(dm.CDSet_ParVari_CicliAutoesc->asInteger(), 5);
        // A field without a default stays null, which is not the same as 0.
        QVERIFY(dm.CDSet_ParVari_LifeTestDay->isNull());
        dm.CDSet_ParVari->post();
        dm.CDSet_Parziali->append();
        QCOMPARE(dm.CDSet_Parziali_TempoUscita->asInteger(), 30);
        dm.CDSet_Parziali->cancel();
    }

    // The text must match a model name exactly, so another case or a trailing blank gives 0.
    // "MODEL Doltam" is also the beginning of "MODEL DoltamGPRS", as "MODEL Vorden" is of "MODEL
    // Vordenplus"; comparing only beginnings could take one for the other.
    void systemType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("model");
        QTest::newRow("none") << "" << 0;
        QTest::newRow("Tarsel") << "MODEL Tarsel" << 1;
        QTest::newRow("Vorden") << "MODEL Vorden" << 2;
        QTest::newRow("Vordenplus") << "MODEL Vordenplus" << 3;
        QTest::newRow("Quennet") << "MODEL Quennet" << 4;
        QTest::newRow("Sarvel") << "MODEL Sarvel" << 5;
        QTest::newRow("Doltam") << "MODEL Doltam" << 6;
        QTest::newRow("DoltamGPRS") << "MODEL DoltamGPRS" << 7;
        QTest::newRow("lower case") << "model doltamgprs" << 0;
        QTest::newRow("trailing blank") << "MODEL Doltam " << 0;
        QTest::newRow("unknown") << "MODEL X" << 0;
    }
    void systemType()
    {
        QFETCH(QString, text);
        QFETCH(int, model);
        TDM dm;
        QCOMPARE(dm.GetSystemType(), 0); // no installation
        dm.CDSet_Tremavo->append();
        dm.CDSet_Tremavo_ID->setAsInteger(1);
        // For the row "none" the field is left untouched, so that row covers an installation whose
        // model was never set.
        if (!text.isEmpty())
            dm.CDSet_Tremavo_TipoCentrale->setAsString(text);
        dm.CDSet_Tremavo->post();
        QCOMPARE(dm.GetSystemType(), model);
    }

    void limitsPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("values");
        // Members in declaration order, one column of the limits table per row.
        QTest::newRow("before any selection") << 0 << QList<int>{64, 8, 5, 64, 64, 8, 17, 8, 7, 4, 2, 1, 1, 8, 8,
                                                                 8, 8, 8, 4, 64, 112, 8, 23, 16, 7, 8, 8, 15, 187};
        QTest::newRow("1 Tarsel") << 1 << QList<int>{32, 4, 1, 64, 16, 4, 8, 8, 1, 1, 2, 1, 1, 4, 4,
                                                      4, 4, 4, 4, 64, 128, 8, 28, 23, 7, 4, 8, 15, 187};
        QTest::newRow("2 Vorden") << 2 << QList<int>{32, 8, 2, 64, 32, 8, 8, 8, 2, 2, 2, 1, 1, 4, 4,
                                                      4, 4, 4, 4, 64, 128, 8, 28, 23, 7, 4, 8, 15, 187};
        QTest::newRow("3 Vordenplus") << 3 << QList<int>{64, 8, 2, 64, 64, 8, 17, 8, 7, 4, 2, 1, 1, 8, 8,
                                                          8, 8, 8, 4, 64, 128, 8, 28, 23, 7, 8, 8, 15, 187};
        QTest::newRow("4 Quennet") << 4 << QList<int>{32, 4, 5, 64, 16, 4, 8, 8, 1, 1, 2, 1, 1, 4, 4,
                                                       4, 4, 4, 4, 64, 128, 8, 28, 23, 7, 4, 8, 15, 187};
        QTest::newRow("5 Sarvel") << 5 << QList<int>{32, 8, 5, 64, 32, 8, 8, 8, 2, 1, 2, 1, 1, 4, 4,
                                                      4, 4, 4, 4, 64, 128, 8, 28, 23, 7, 4, 8, 15, 187};
        // Differs from the limits before any selection in three places only: RadioDevicesZirel is
        // 128 instead of 112, ContactIdEvents 28 instead of 23, and SystemEvents 23 instead of 16.
        QTest::newRow("6 Doltam") << 6 << QList<int>{64, 8, 5, 64, 64, 8, 17, 8, 7, 4, 2, 1, 1, 8, 8,
                                                      8, 8, 8, 4, 64, 128, 8, 28, 23, 7, 8, 8, 15, 187};
        QTest::newRow("7 DoltamGPRS") << 7 << QList<int>{64, 8, 2, 64, 64, 8, 14, 8, 7, 4, 1, 0, 0, 8, 8,
                                                          8, 8, 8, 4, 64, 128, 8, 28, 23, 7, 8, 8, 15, 187};
    }
    void limitsPerModel()
    {
        QFETCH(int, model);
        QFETCH(QList<int>, values);
        TDM dm;
        // For the row with model 0 this call changes nothing, so that row checks the limits a new
        // TDM starts with.
        dm.SelectSystem(model);
        const TSystemLimits &l = dm.SystemLimits;
        // The order here must be that of the numbers in the data rows, since values are matched by
        // position alone. The first is MaxUsers, the last MessageWords.
        const QList<int> actual{l.MaxUsers, l.ZonesPerPartition, l.BaseOutputs, l.ZoneRecords, l.SystemZones,
                                l.AdaptationRecords, l.OutputRecords, l.PhoneRecords, l.InputExpansions,
                                l.OutputExpansions, l.RadioExpansions, l.GsmModules, l.IpModules, l.Keypads,
                                l.RfidReaders, l.LedsPerReader, l.Partitions, l.Programs, l.Groups, l.RadioDevices,
                                l.RadioDevicesZirel, l.ContactIdNumbers, l.ContactIdEvents, l.SystemEvents, l.Days,
                                l.TimersPerDay, l.ExclusionPeriods, l.FptCodes, l.MessageWords};
        QCOMPARE(actual, values);
        // A member added to the structure but not to the list above would go unchecked. This count
        // of 29 fails in that case and asks for both the list and the rows to be extended.
        QCOMPARE(int(sizeof(TSystemLimits) / sizeof(qint32)), 29);
    }

    void selectionOutsideTheModelsKeepsTheLimits()
    {
        TDM dm;
        // 112 and 23 occur in none of the seven models' limits, which have 128 and 28 there, so
        // these two values identify the initial set.
        QCOMPARE(dm.SystemLimits.RadioDevicesZirel, 112);
        QCOMPARE(dm.SystemLimits.ContactIdEvents, 23);
        dm.SelectSystem(0);
        QCOMPARE(dm.SystemLimits, InitialSystemLimits);
        dm.SelectSystem(4);
        // Comes to 8 for model 4, the same as its OutputRecords.
        QCOMPARE(dm.SystemLimits.OutputLimit(), 1 * 3 + 5);
        // Once a model is selected, 0 does not lead back to the initial limits; like -1, 8 and
        // 1000 it is ignored.
        for (int bad : {0, -1, 8, 1000}) {
            dm.SelectSystem(bad);
            // ModelSystemLimits starts with model 1 at index 0, so model 4 is at index 3.
            // PanelModelNames, checked below, is indexed by the model number itself and has an
            // empty entry at 0.
            QCOMPARE(dm.SystemLimits, ModelSystemLimits[3]);
        }
        dm.SelectSystem(7);
        QCOMPARE(dm.SystemLimits.GsmModules, 0);
        QCOMPARE(dm.SystemLimits.IpModules, 0);
        QCOMPARE(dm.SystemLimits.RadioExpansions, 1);
        QCOMPARE(PanelModelNames[7], QString("MODEL DoltamGPRS"));
        QVERIFY(PanelModelNames[0].isEmpty());
    }

    // Rows two levels down follow the current timer of the current day of the current
    // installation.
    void movingTheRootMovesEveryLevel()
    {
        TDM dm;
        for (int inst = 1; inst <= 2; ++inst) {
            appendRow(*dm.CDSet_Tremavo, inst);
            for (int day = 1; day <= 2; ++day) {
                appendRow(*dm.CDSet_Time_Day, day);
                for (int timer = 1; timer <= 2; ++timer) {
                    appendRow(*dm.CDSet_Time_Timers, timer);
                    for (int out = 1; out <= inst + day + timer; ++out) {
                        dm.CDSet_Time_Uscite->append();
                        dm.CDSet_Time_Uscite_ID->setAsInteger(out);
                        dm.CDSet_Time_Uscite_Nome->setAsString(QString("%1.%2.%3.%4").arg(inst).arg(day).arg(timer).arg(out));
                        dm.CDSet_Time_Uscite->post();
                    }
                }
            }
            appendRow(*dm.CDSet_Ingressi, inst * 10);
        }
        // Installation 1 is visited again after 2, so rows that stayed behind from the other
        // installation would be noticed. Days and timers are taken backwards for a similar reason:
        // the position has to be set, not just happen to be the first.
        for (int inst : {1, 2, 1}) {
            dm.CDSet_Tremavo->setRecNo(inst);
            QCOMPARE(dm.CDSet_Ingressi->recordCount(), 1);
            QCOMPARE(dm.CDSet_Ingressi_ID->asInteger(), inst * 10);
            QCOMPARE(dm.CDSet_Time_Day->recordCount(), 2);
            for (int day : {2, 1}) {
                dm.CDSet_Time_Day->setRecNo(day);
                for (int timer : {2, 1}) {
                    dm.CDSet_Time_Timers->setRecNo(timer);
                    // The count alone cannot tell some timers apart: 1.2.1 and 1.1.2 both have 4
                    // outputs. The name of the last row, compared next, settles which timer's rows
                    // these are.
                    QCOMPARE(dm.CDSet_Time_Uscite->recordCount(), inst + day + timer);
                    dm.CDSet_Time_Uscite->last();
                    QCOMPARE(dm.CDSet_Time_Uscite_Nome->asString(),
                             QString("%1.%2.%3.%4").arg(inst).arg(day).arg(timer).arg(inst + day + timer));
                }
            }
        }
    }

    void equalKeysAreKept()
    {
        TDM dm;
        appendRow(*dm.CDSet_Tremavo, 1);
        for (const char *name : {"b", "a", "c"}) {
            dm.CDSet_Phone->append();
            // "b" and "a" share the id 2, while "c", appended last, gets 1.
            dm.CDSet_Phone_ID->setAsInteger(name[0] == 'c' ? 1 : 2);
            dm.CDSet_Phone_Nome->setAsString(name);
            dm.CDSet_Phone->post();
        }
        QCOMPARE(dm.CDSet_Phone->recordCount(), 3);
        dm.CDSet_Phone->first();
        // "c" comes first although it was appended last, so the rows are ordered by id. For the
        // two rows with id 2 only the id is checked, which leaves their order among themselves
        // open.
        QCOMPARE(dm.CDSet_Phone_Nome->asString(), QString("c"));
        dm.CDSet_Phone->next();
        QCOMPARE(dm.CDSet_Phone_ID->asInteger(), 2);
        dm.CDSet_Phone->next();
        QCOMPARE(dm.CDSet_Phone_ID->asInteger(), 2);
    }

    void logIsSortedOnItsDateTime()
    {
        TDM dm;
        appendRow(*dm.CDSet_Tremavo, 1);
        const QDateTime base(QDate(2024, 3, 1), QTime(10, 0));
        // The rows are appended as 3, 1, 2 and dated i minutes before 10:00, giving 9:57, 9:59 and
        // 9:58. Sorted by time the ids read 3, 2, 1, which neither the order of appending nor
        // ascending ids would give.
        for (int i : {3, 1, 2}) {
            dm.CDSet_Log->append();
            dm.CDSet_Log_ID->setAsInteger(i);
            dm.CDSet_Log_DataOra1->setAsDateTime(base.addSecs(-i * 60));
            dm.CDSet_Log->post();
        }
        QList<int> ids;
        for (dm.CDSet_Log->first(); !dm.CDSet_Log->eof(); dm.CDSet_Log->next())
            ids << dm.CDSet_Log_ID->asInteger();
        QCOMPARE(ids, QList<int>({3, 2, 1}));
    }
};

TREMAVO_TEST(TstTdm)
#include "tst_tdm.moc"
