// The event memory: pages gathered into the buffer, the early end, and the
// records turned into log rows with their texts, dates and day bands.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "model/Lang.h"

using namespace sections;

namespace {

constexpr int LogSection = 50;

QByteArray record(int code, int arg, int h, int mi, int d, int mo, int y, int s, int cat)
{
    const char r[9] = {char(code), char(arg), char(h), char(mi), char(d), char(mo), char(y), char(s), char(cat)};
    return QByteArray(r, 9);
}

// Page p of the panel's memory from up to seven records; zeros after them.
void seedPage(Panel &r, int page, const QList<QByteArray> &records)
{
    QByteArray bytes;
    for (const QByteArray &rec : records)
        bytes += rec;
    r.sim().setBlock(LogSection, page, block(bytes));
}

// A full page of events of one day, none empty.
QList<QByteArray> fullPage(int day)
{
    QList<QByteArray> page;
    for (int i = 0; i < 7; ++i)
        page << record(4, 0, 12, i, day, 6, 21, 0, 1);
    return page;
}

// The category text field holds 30 characters of the end-of-memory text.
QString endMemoryCategory()
{
    return QStringLiteral("----------- END MEMORY -----------").left(30);
}

QString text(ds::DataSet &log, int recNo, const char16_t *field)
{
    log.setRecNo(recNo);
    return log.field(field).asString();
}

} // namespace

class TstEventLog : public SectionsTestCase {
    Q_OBJECT
private slots:
    void recordBecomesRow_data()
    {
        QTest::addColumn<QByteArray>("rec");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("arg");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("categoryText");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<int>("second");
        const auto at = [](int y, int mo, int d, int h, int mi, int s) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
        };
        QTest::newRow("partition event, unread") << record(1, 0, 0x0A, 0x1E, 5, 3, 0x13, 0x2D, 0x81)
                                                 << EventLogTexts[1].toString() << QStringLiteral("CASA (SALA)") << 1
                                                 << QStringLiteral("ARMDO / DESARMADO") << QStringLiteral("NO LEIDO")
                                                 << at(2019, 3, 5, 10, 30, 45) << 45;
        QTest::newRow("midnight shows one second") << record(4, 0, 0, 0, 5, 3, 19, 0, 3) << EventLogTexts[4].toString()
                                                   << QStringLiteral("---") << 3 << QStringLiteral("FALLAS")
                                                   << QStringLiteral("---") << at(2019, 3, 5, 0, 0, 1) << 0;
        QTest::newRow("unknown category") << record(4, 0, 1, 2, 3, 4, 20, 5, 0x85) << EventLogTexts[4].toString()
                                          << QStringLiteral("---") << 5 << QStringLiteral("CATEGORIA NO CONOCIDA")
                                          << QStringLiteral("NO LEIDO") << at(2020, 4, 3, 1, 2, 5) << 5;
        QTest::newRow("code 0 with a date ends memory") << record(0, 3, 1, 2, 3, 4, 20, 5, 2) << QStringLiteral("----------- END MEMORY -----------")
                                                        << QStringLiteral("----------- END MEMORY -----------") << 0
                                                        << endMemoryCategory()
                                                        << QStringLiteral("---") << at(2020, 4, 3, 1, 2, 5) << 5;
        QTest::newRow("code 200 ends memory") << record(200, 3, 1, 2, 3, 4, 20, 5, 0x82) << QStringLiteral("----------- END MEMORY -----------")
                                              << QStringLiteral("----------- END MEMORY -----------") << 0
                                              << endMemoryCategory()
                                              << QStringLiteral("NO LEIDO") << at(2020, 4, 3, 1, 2, 5) << 5;
        QTest::newRow("zone event names the zone and its words") << record(3, 2, 1, 2, 3, 4, 20, 5, 2)
                                                                 << EventLogTexts[3].toString() << QStringLiteral("PUERTA (A B C D)") << 2
                                                                 << QStringLiteral("ALARMAS") << QStringLiteral("---")
                                                                 << at(2020, 4, 3, 1, 2, 5) << 5;
        QTest::newRow("zone event with argument 0") << record(3, 0, 1, 2, 3, 4, 20, 5, 2) << EventLogTexts[3].toString()
                                                    << QString() << 2 << QStringLiteral("ALARMAS") << QStringLiteral("---")
                                                    << at(2020, 4, 3, 1, 2, 5) << 5;
        QTest::newRow("keypad 16") << record(15, 16, 1, 2, 3, 4, 20, 5, 4) << EventLogTexts[15].toString()
                                   << QStringLiteral("16") << 4 << QStringLiteral("IDENTIFICACION") << QStringLiteral("---")
                                   << at(2020, 4, 3, 1, 2, 5) << 5;
        QTest::newRow("keypad 17 is no keypad") << record(15, 17, 1, 2, 3, 4, 20, 5, 4) << EventLogTexts[15].toString()
                                                << QString() << 4 << QStringLiteral("IDENTIFICACION")
                                                << QStringLiteral("---") << at(2020, 4, 3, 1, 2, 5) << 5;
        QTest::newRow("wireless device beyond the 433 MHz rows") << record(48, 70, 1, 2, 3, 4, 20, 5, 2)
                                                                 << EventLogTexts[48].toString() << QStringLiteral(" MANDO 70")
                                                                 << 2 << QStringLiteral("ALARMAS") << QStringLiteral("---")
                                                                 << at(2020, 4, 3, 1, 2, 5) << 5;
        QTest::newRow("IP receiver 1") << record(113, 1, 1, 2, 3, 4, 20, 5, 3) << EventLogTexts[113].toString()
                                       << QStringLiteral("10.0.0.7") << 3 << QStringLiteral("FALLAS")
                                       << QStringLiteral("---") << at(2020, 4, 3, 1, 2, 5) << 5;
        QTest::newRow("IP receiver 3") << record(113, 3, 1, 2, 3, 4, 20, 5, 3) << EventLogTexts[113].toString()
                                       << QStringLiteral("---") << 3 << QStringLiteral("FALLAS") << QStringLiteral("---")
                                       << at(2020, 4, 3, 1, 2, 5) << 5;
    }
    void recordBecomesRow()
    {
        QFETCH(QByteArray, rec);
        QFETCH(QString, event);
        QFETCH(QString, arg);
        QFETCH(int, category);
        QFETCH(QString, categoryText);
        QFETCH(QString, reading);
        QFETCH(QDateTime, when);
        QFETCH(int, second);
        Panel r(3, Over::Relay);
        Panel::set(*r.dm.CDSet_Parziali, 1, {{u"_Nome", QStringLiteral("CASA")}, {u"_Msg1", QStringLiteral("SALA")}});
        Panel::set(*r.dm.CDSet_Ingressi, 2,
                 {{u"_Nome", QStringLiteral("PUERTA")},
                  {u"_Msg1", QStringLiteral("A")},
                  {u"_Msg2", QStringLiteral("B")},
                  {u"_Msg3", QStringLiteral("C")},
                  {u"_Msg4", QStringLiteral("D")}});
        Panel::set(*r.dm.CDSet_DeviceRadioZirel, 70, {{u"_Nome", QStringLiteral("MANDO 70")}});
        r.setRoot({{u"_Net_GPRS_RemoteAddress1", QStringLiteral("10.0.0.7")}});
        // The wireless page shows devices 1..16.
        r.dm.CDSet_DeviceRadioZirel->setFilter(QStringLiteral("_ID >= 1 and _ID <= 16"));
        r.dm.CDSet_DeviceRadioZirel->setFiltered(true);

        seedPage(r, 0, {rec});
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(LOGINADMIN));
        ds::DataSet &log = *r.dm.CDSet_Log;
        QCOMPARE(log.recordCount(), 1);
        QCOMPARE(text(log, 1, u"_IDEvento1"), event);
        QCOMPARE(text(log, 1, u"_Arg1"), arg);
        QCOMPARE(log.field(u"_Categoria").asInteger(), category);
        QCOMPARE(text(log, 1, u"_Categoria1"), categoryText);
        QCOMPARE(text(log, 1, u"_Reading1"), reading);
        QCOMPARE(log.field(u"_DataOra1").asDateTime(), when);
        QCOMPARE(log.field(u"_Sec").asInteger(), second);
        QCOMPARE(log.field(u"_IDEvento").asInteger(), int(std::uint8_t(rec[0])));
        QCOMPARE(log.field(u"_Arg").asInteger(), int(std::uint8_t(rec[1])));
        QCOMPARE(log.field(u"_Anno").asInteger(), int(std::uint8_t(rec[6])));
        QCOMPARE(log.field(u"_ID").asInteger(), 0);
        QVERIFY(r.dm.CDSet_DeviceRadioZirel->isFiltered());
        QCOMPARE(r.dm.CDSet_DeviceRadioZirel->filter(), QStringLiteral("_ID >= 1 and _ID <= 16"));
    }

    void pagesTravelInTheDataByte()
    {
        Panel r(3, Over::Relay);
        seedPage(r, 0, fullPage(1));
        seedPage(r, 1, {record(4, 0, 1, 1, 2, 6, 21, 0, 1)});
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(LOGINADMIN));
        const auto req = r.sim().requests();
        QCOMPARE(req.size(), std::size_t(2));
        for (int p = 0; p < 2; ++p) {
            QCOMPARE(req[std::size_t(p)].part, 0);
            QCOMPARE(show(req[std::size_t(p)].data), show(Bytes{std::uint8_t(p)}));
        }
        QCOMPARE(r.dm.CDSet_Log->recordCount(), 8);
    }

    void emptyRecordsEndTheRead_data()
    {
        QTest::addColumn<int>("empties");
        QTest::addColumn<bool>("ends");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("one does not end it") << 1 << false;
        QTest::newRow("two end it") << 2 << true;
        QTest::newRow("seven end it") << 7 << true;
    }
    void emptyRecordsEndTheRead()
    {
        QFETCH(int, empties);
        QFETCH(bool, ends);
        Panel r(3, Over::Relay);
        QList<QByteArray> page = fullPage(1);
        for (int i = 0; i < empties; ++i)
            page[6 - i] = QByteArray(9, '\0');
        seedPage(r, 0, page);
        r.session().PartCounter = 0;
        QCOMPARE(TErrorName(r.read(LogSection, 0)), TErrorName(LOGINADMIN));
        QCOMPARE(int(r.session().PartCounter), ends ? 142 : 0);
        // Only the end converts: the rows up to the first record without a date.
        QCOMPARE(r.dm.CDSet_Log->recordCount(), ends ? 7 - empties : 0);
    }

    void lastPageAlwaysEnds()
    {
        Panel r(3, Over::Relay);
        for (int p = 0; p <= 142; ++p)
            seedPage(r, p, fullPage(1 + p % 28));
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(LOGINADMIN));
        QCOMPARE(r.sim().requestCount(), 143);
        QCOMPARE(r.dm.CDSet_Log->recordCount(), 1001);
    }

    void dayBands()
    {
        Panel r(3, Over::Relay);
        seedPage(r, 0,
                 {record(4, 0, 1, 0, 1, 5, 21, 0, 1), record(4, 0, 2, 0, 1, 5, 21, 0, 1),
                  record(4, 0, 3, 0, 1, 5, 21, 0, 1), record(4, 0, 4, 0, 2, 5, 21, 0, 1),
                  record(4, 0, 5, 0, 2, 5, 21, 0, 1), record(4, 0, 6, 0, 1, 5, 21, 0, 1)});
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(LOGINADMIN));
        ds::DataSet &log = *r.dm.CDSet_Log;
        // In buffer order, whatever order the table shows.
        log.setIndexFieldNames(QStringLiteral("_ID"));
        QList<bool> bands;
        for (log.first(); !log.eof(); log.next())
            bands << log.field(u"_Log_ColorRowDate").asBoolean();
        QCOMPARE(bands, (QList<bool>{true, true, true, false, false, true}));
    }

    void anInvalidDateEndsTheConversion()
    {
        Panel r(3, Over::Relay);
        seedPage(r, 0,
                 {record(4, 0, 1, 0, 1, 5, 21, 0, 1), record(4, 0, 24, 0, 1, 5, 21, 0, 1),
                  record(4, 0, 3, 0, 1, 5, 21, 0, 1)});
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(LOGINADMIN));
        QCOMPARE(r.dm.CDSet_Log->recordCount(), 1);
    }

    // An earlier, longer read's records never come back after a shorter one.
    void aReadStartsFromAnEmptyBuffer()
    {
        Panel r(3, Over::Relay);
        for (int p = 0; p <= 142; ++p)
            seedPage(r, p, fullPage(1 + p % 28));
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(LOGINADMIN));
        QCOMPARE(r.dm.CDSet_Log->recordCount(), 1001);
        // Two empty records with dates: they are kept, and so would be what follows them.
        QList<QByteArray> page = fullPage(3);
        page[5] = record(0, 0, 1, 1, 3, 6, 21, 0, 0);
        page[6] = record(0, 0, 1, 2, 3, 6, 21, 0, 0);
        seedPage(r, 0, page);
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(LOGINADMIN));
        QCOMPARE(r.dm.CDSet_Log->recordCount(), 7);
    }

    void theTableKeepsItsOrderAndLosesItsFilter()
    {
        Panel r(3, Over::Relay);
        ds::DataSet &log = *r.dm.CDSet_Log;
        log.setIndexFieldNames(QStringLiteral("_IDEvento"));
        log.setFilter(QStringLiteral("_IDEvento = 99"));
        log.setFiltered(true);
        seedPage(r, 0,
                 {record(9, 0, 1, 0, 1, 5, 21, 0, 1), record(4, 0, 2, 0, 1, 5, 21, 0, 1),
                  record(7, 0, 3, 0, 1, 5, 21, 0, 1)});
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(LOGINADMIN));
        QVERIFY(!log.isFiltered());
        QVERIFY(!log.hasRange());
        QCOMPARE(log.indexFieldNames(), QStringLiteral("_IDEvento"));
        QList<int> codes;
        for (log.first(); !log.eof(); log.next())
            codes << log.field(u"_IDEvento").asInteger();
        QCOMPARE(codes, (QList<int>{4, 7, 9}));
        log.first();
        QCOMPARE(log.recNo(), 1);
    }

    // A wireless-device event looks past the wireless page's filter and leaves it on.
    void aWirelessEventLeavesTheDeviceFilterOn()
    {
        Panel r(3, Over::Relay);
        ds::DataSet &zirel = *r.dm.CDSet_DeviceRadioZirel;
        Panel::set(zirel, 100, {{u"_Nome", QStringLiteral("SIRENA")}});
        zirel.setFilter(QStringLiteral("_ID >= 1 and _ID <= 16"));
        zirel.setFiltered(false);
        seedPage(r, 0, {record(49, 100, 1, 0, 1, 5, 21, 0, 1)});
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(LOGINADMIN));
        QCOMPARE(text(*r.dm.CDSet_Log, 1, u"_Arg1"), QStringLiteral(" SIRENA"));
        QVERIFY(zirel.isFiltered());
        QCOMPARE(zirel.filter(), QStringLiteral("_ID >= 1 and _ID <= 16"));
    }

    void aFailedPageTouchesNothing()
    {
        Panel r(3, Over::Relay);
        seedPage(r, 0, fullPage(1));
        sim::SimFaultPlan plan;
        plan.kind = sim::SimFault::StatusReply;
        plan.status = 0x01;
        r.sim().injectFault(plan);
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(DATACORRUPT));
        QCOMPARE(r.dm.CDSet_Log->recordCount(), 0);
    }

    void otherTablesStayOnTheirRows()
    {
        Panel r(3, Over::Relay);
        r.dm.CDSet_Ingressi->setRecNo(5);
        r.dm.CDSet_Parziali->setRecNo(2);
        seedPage(r, 0, {record(3, 9, 1, 0, 1, 5, 21, 0, 1), record(1, 3, 1, 0, 1, 5, 21, 0, 1)});
        QCOMPARE(TErrorName(r.run(LogSection, false)), TErrorName(LOGINADMIN));
        QCOMPARE(r.dm.CDSet_Ingressi->recNo(), 5);
        QCOMPARE(r.dm.CDSet_Parziali->recNo(), 2);
        QCOMPARE(r.dm.CDSet_Log->disableCount(), 0);
        QCOMPARE(r.dm.CDSet_Ingressi->disableCount(), 0);
    }
};

TREMAVO_TEST(TstEventLog)
#include "tst_eventlog.moc"
