// The time program sections: timer times by model, the switches of partitions,
// users and outputs per timer and day, exclusion periods and exclusions per timer.
#include "SectionsRig.h"
#include "support/TestRegistry.h"



using namespace sections;


namespace {

// Checks how sections 42 to 47 turn the time program tables into bytes and back, for panel models
// with four or eight timers. The helpers first select a day, then a timer below it, and then touch
// a field or a row of a dependent table. A test fills tables through them, compares the block from
// sentBy(), then feeds a reply to read() and looks at the tables again. The current row is shared
// state: field pointers and dependent tables refer to whatever timer was selected last. Expected
// times and dates are built with the active separators.
constexpr int Times = 42;
constexpr int Partitions = 43;
constexpr int Users = 44;
constexpr int Outputs = 45;
constexpr int Periods = 46;
constexpr int Exclusions = 47;

// Day row d, timer row t: the timer table on that row.
ds::DataSet &timer(TDM &dm, int day, int t)
{
    // The day must be chosen first, since the timer table shows the timers of the current day. In
    // the other order the timer row would be sought under the previous day.
    at(*dm.CDSet_Time_Day, day);
    return at(*dm.CDSet_Time_Timers, t);
}

QString hm(int h, int m)
{
    // Both numbers are filled to two digits because the sections expect five characters: hm(7, 30)
    // gives "07.30" with the separator used here.
    return QStringLiteral("%1%2%3").arg(h, 2, 10, QChar(u'0')).arg(GetTimeSeparator()).arg(m, 2, 10, QChar(u'0'));
}

QString dm2(int d, int m)
{
    return QStringLiteral("%1%2%3").arg(d, 2, 10, QChar(u'0')).arg(GetDateSeparator()).arg(m, 2, 10, QChar(u'0'));
}

void setOra(TDM &dm, int day, int t, const QString &v)
{
    ds::DataSet &tt = timer(dm, day, t);
    tt.edit();
    // The field pointer has no row of its own; it writes to the row that timer() has just
    // selected.
    dm.CDSet_Time_Timers_Ora->setAsString(v);
    tt.post();
}

QString ora(TDM &dm, int day, int t)
{
    timer(dm, day, t);
    return dm.CDSet_Time_Timers_Ora->asString();
}

// The switch of row q under timer t of day d in one of the three copy tables.
void setSwitch(TDM &dm, ds::DataSet &copies, int day, int t, int q, QStringView item)
{
    // The copies are those of the selected timer, so this call must come before q is looked up.
    timer(dm, day, t);
    setAt(copies, q, u"_OnOff", item.toString());
}

QString switchOf(TDM &dm, ds::DataSet &copies, int day, int t, int q)
{
    timer(dm, day, t);
    return textAt(copies, q, u"_OnOff");
}

} // namespace

class TstTimePrograms : public SectionsTestCase {
    Q_OBJECT

public:
    // Separators other than ":" and "/", so a hard-coded one shows.
    TstTimePrograms()
        : SectionsTestCase(QLocale(QLocale::Finnish, QLocale::Finland))
    {
    }

private slots:
    void separatorsAreNotTheUsualOnes()
    {
        // Some data rows below spell times and dates with a literal dot, so a different separator
        // would make them test something else. This check makes such a change visible.
        QCOMPARE(GetTimeSeparator(), QStringLiteral("."));
        QCOMPARE(GetDateSeparator(), QStringLiteral("."));
    }

    void timesWrite_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("offset"); // -1: the part carries nothing
        // A part holds 4 timers * 7 days * 2 bytes = 56 bytes, timer by timer. The offset is 14 *
        // slot + 2 * (day - 1), with slots counted from 0: timer 2 on day 3 gives 14 + 4 = 18.
        QTest::newRow("model 1, timer 2 on day 3: bytes 18, 19") << 1 << 0 << 2 << 3 << 18;
        QTest::newRow("model 1, timer 4 on day 7") << 1 << 0 << 4 << 7 << 54;
        QTest::newRow("model 1, part 1 carries nothing") << 1 << 1 << 2 << 3 << -1;
        QTest::newRow("model 5, part 1 carries nothing") << 5 << 1 << 1 << 1 << -1;
        // Part 1 restarts the slots at timer 5, so timer 6 on day 2 is slot 1: 14 + 2 = 16.
        QTest::newRow("model 3, part 1: timer 6 on day 2") << 3 << 1 << 6 << 2 << 16;
        QTest::newRow("model 7, part 0: timer 1 on day 1") << 7 << 0 << 1 << 1 << 0;
        QTest::newRow("model 6, part 1: timer 8 on day 7") << 6 << 1 << 8 << 7 << 54;
    }
    void timesWrite()
    {
        QFETCH(int, model);
        QFETCH(int, part);
        QFETCH(int, timer);
        QFETCH(int, day);
        QFETCH(int, offset);
        Panel r(model, Over::Relay);
        setOra(r.dm, day, timer, hm(7, 30));
        Bytes expected(56, 0);
        // With offset -1 the expected block stays zero although a time was set, which shows that
        // the part is still sent but empty.
        if (offset >= 0) {
            expected[std::size_t(offset)] = 7;
            expected[std::size_t(offset + 1)] = 30;
        }
        QCOMPARE(show(r.sentBy(Times, part)), show(expected));
    }

    void timesRead_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("ora"); // null: unchanged
        QTest::newRow("9 and 5") << 9 << 5 << hm(9, 5);
        QTest::newRow("23 and 59") << 23 << 59 << hm(23, 59);
        // An hour or minute out of range is skipped without failing the read.
        QTest::newRow("hour 25 keeps the time") << 25 << 0 << QString();
        QTest::newRow("hour 24 keeps the time") << 24 << 10 << QString();
        QTest::newRow("minute 60 keeps the time") << 10 << 60 << QString();
    }
    void timesRead()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, ora);
        Panel r(2, Over::Relay);
        setOra(r.dm, 3, 2, hm(11, 11));
        // A time other than midnight, so that the zeros in the first slot must visibly change it.
        setOra(r.dm, 1, 1, hm(5, 5));
        QCOMPARE(TErrorName(r.read(Times, 0, block(56, {{18, hour}, {19, minute}}))), TErrorName(LOGINADMIN));
        // The fetched variable hides the helper of the same name, hence the leading colons. A null
        // text stands for the 11:11 set before.
        QCOMPARE(::ora(r.dm, 3, 2), ora.isNull() ? hm(11, 11) : ora);
        // Every carried slot is decoded: zeros give midnight.
        QCOMPARE(::ora(r.dm, 1, 1), hm(0, 0));
    }

    void timesReadByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("carried");
        QTest::newRow("model 1: part 1 changes nothing") << 1 << false;
        QTest::newRow("model 4: part 1 changes nothing") << 4 << false;
        QTest::newRow("model 3: part 1 is timers 5..8") << 3 << true;
        QTest::newRow("model 7: part 1 is timers 5..8") << 7 << true;
    }
    void timesReadByModel()
    {
        QFETCH(int, model);
        QFETCH(bool, carried);
        Panel r(model, Over::Relay);
        // Slot 2, day 3 of part 1.
        QCOMPARE(TErrorName(r.read(Times, 1, block(56, {{18, 6}, {19, 45}}))), TErrorName(LOGINADMIN));
        // Part 1 must not land on timer 2, which has the same slot in part 0.
        QCOMPARE(ora(r.dm, 3, 2), hm(0, 0));
        // Timer 6 is looked up only for the models with eight timers.
        if (carried)
            QCOMPARE(ora(r.dm, 3, 6), hm(6, 45));
    }

    void fourTimerModelsNeverCarryTimersFiveToEight()
    {
        Panel r(2, Over::Relay);
        // A table holding more timers than the model has: still only timers 1..4 travel.
        at(*r.dm.CDSet_Time_Day, 3);
        ds::DataSet &t = *r.dm.CDSet_Time_Timers;
        for (int id = 5; id <= 8; ++id) {
            t.append();
            t.field(u"_ID").setAsInteger(id);
            r.dm.CDSet_Time_Timers_Ora->setAsString(hm(id, 10));
            t.post();
        }
        QCOMPARE(show(r.sentBy(Times, 1)), show(Bytes(56, 0)));
        // Threes decode to the valid time 03:03, so a timer wrongly taken from this part would be
        // noticed.
        QCOMPARE(TErrorName(r.read(Times, 1, Bytes(56, 3))), TErrorName(LOGINADMIN));
        for (int id = 5; id <= 8; ++id)
            QCOMPARE(ora(r.dm, 3, id), hm(id, 10));
        // Timer 1 guards against the part being folded back onto the first four timers.
        QCOMPARE(ora(r.dm, 3, 1), hm(0, 0));
    }

    // Texts no rule has seen (a database file's, say): digits or nothing.
    void writeOfTextsThatAreNotNumbers_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("value");
        QTest::addColumn<TError>("result");
        QTest::addColumn<QByteArray>("sent"); // the first four bytes
        QTest::newRow("time with a letter") << Times << QStringLiteral("7a.30") << DATACORRUPT << QByteArray();
        // A time that is not five characters long counts as no time and gives zeros, whereas a
        // date of the wrong length is an error. The length is passed to QByteArray because the
        // text consists of zero bytes and would otherwise be taken as empty.
        QTest::newRow("time of 4 characters: zeros") << Times << QStringLiteral("7.30") << LOGINADMIN
                                                     << QByteArray("\0\0\0\0", 4);
        QTest::newRow("empty time: zeros") << Times << QString() << LOGINADMIN << QByteArray("\0\0\0\0", 4);
        QTest::newRow("date with a blank") << Periods << QStringLiteral(" 5.12") << DATACORRUPT << QByteArray();
        QTest::newRow("date of 4 characters") << Periods << QStringLiteral("5.12") << DATACORRUPT << QByteArray();
        QTest::newRow("empty date") << Periods << QString() << DATACORRUPT << QByteArray();
    }
    void writeOfTextsThatAreNotNumbers()
    {
        QFETCH(int, section);
        QFETCH(QString, value);
        QFETCH(TError, result);
        QFETCH(QByteArray, sent);
        Panel r(1, Over::Relay);
        ds::DataSet &t = section == Times ? timer(r.dm, 1, 1) : at(*r.dm.CDSet_Time_Esclusione_Data, 1);
        ds::Field &f = t.field(section == Times ? u"_Ora" : u"_Data1");
        const ds::Field::ChangeHandler rule = f.onChange();
        // The change rule is lifted while the raw text is stored, because it could alter the text
        // before the section sees it. It is put back before the write, so the section runs with
        // the field in its normal state.
        f.setOnChange({});
        t.edit();
        f.setAsString(value);
        t.post();
        f.setOnChange(rule);
        const Bytes block = r.sentBy(section, 0, result);
        QCOMPARE(TErrorName(r.lastResult), TErrorName(result));
        // A null array means refused before sending, so no request may reach the panel. The four
        // zero bytes are not null and expect exactly one request.
        QCOMPARE(r.sim().requestCount(), sent.isNull() ? 0 : 1);
        if (!sent.isNull())
            QCOMPARE(show(Bytes(block.begin(), block.begin() + 4)), show(bytesOf(sent)));
    }

    void partitionSwitches()
    {
        Panel r(3, Over::Relay); // 8 timers, 8 partitions
        ds::DataSet &p = *r.dm.CDSet_Time_Parziali;
        // The part is the day less one, and the byte is 8 * (timer - 1) + partition - 1. Timer 3
        // with partition 5 gives 8 * 2 + 4 = 20.
        setSwitch(r.dm, p, 2, 3, 5, EnableStateTextsAlt[1]);
        setSwitch(r.dm, p, 2, 1, 1, EnableStateTextsAlt[0]);
        // A text that is none of the items is sent as '-', like the third item.
        setSwitch(r.dm, p, 2, 8, 8, u"texto ajeno");
        Bytes expected(64, '-');
        expected[8 * 2 + 4] = '1';
        expected[0] = '0';
        QCOMPARE(show(r.sentBy(Partitions, 1)), show(expected));

        // Read: "0", "1", and anything else as the third item.
        for (const auto &[t, q] : {std::pair{2, 2}, std::pair{2, 3}, std::pair{8, 8}})
            setSwitch(r.dm, p, 5, t, q, EnableStateTextsAlt[0]);
        // The three switches set to the first item just before correspond to bytes 9, 10 and 63.
        // They get '-', 'x' and zero, and all must end as the third item.
        Bytes reply(64, '1');
        reply[0] = '0';
        reply[9] = '-';
        reply[10] = 'x';
        reply[63] = 0;
        QCOMPARE(TErrorName(r.read(Partitions, 4, reply)), TErrorName(LOGINADMIN));
        QCOMPARE(switchOf(r.dm, p, 5, 1, 1), EnableStateTextsAlt[0].toString());
        QCOMPARE(switchOf(r.dm, p, 5, 1, 2), EnableStateTextsAlt[1].toString());
        QCOMPARE(switchOf(r.dm, p, 5, 2, 2), EnableStateTextsAlt[2].toString());
        QCOMPARE(switchOf(r.dm, p, 5, 2, 3), EnableStateTextsAlt[2].toString());
        QCOMPARE(switchOf(r.dm, p, 5, 8, 8), EnableStateTextsAlt[2].toString());
        // Other days untouched.
        QCOMPARE(switchOf(r.dm, p, 4, 1, 2), EnableStateTextsAlt[2].toString());
    }

    void partitionSwitchesOfASmallModel()
    {
        Panel r(1, Over::Relay); // 4 timers, 4 partitions: the other bytes stay 0
        Bytes expected(64, 0);
        // The step between timers stays 8 even with four partitions, so timer 4 with partition 4
        // is byte 27 and not 15.
        for (int t = 0; t < 4; ++t)
            for (int q = 0; q < 4; ++q)
                expected[std::size_t(8 * t + q)] = '-';
        setSwitch(r.dm, *r.dm.CDSet_Time_Parziali, 7, 4, 4, EnableStateTextsAlt[1]);
        expected[8 * 3 + 3] = '1';
        QCOMPARE(show(r.sentBy(Partitions, 6)), show(expected));
    }

    void userSwitches_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("day");   // 0: the part carries nothing
        QTest::addColumn<int>("timer");
        // Here a part is one timer of one day: part = 8 * (day - 1) + timer - 1, so day 2 with
        // timer 4 gives 11.
        QTest::newRow("part 11: day 2, timer 4") << 1 << 11 << 2 << 4;
        QTest::newRow("part 0: day 1, timer 1") << 3 << 0 << 1 << 1;
        QTest::newRow("part 51: day 7, timer 4") << 7 << 51 << 7 << 4;
        // Models 3 and 6 do have timers 5 to 8, but their user switches don't travel. Day 0 marks
        // these rows.
        QTest::newRow("part 12: timer 5, never exchanged") << 3 << 12 << 0 << 5;
        QTest::newRow("part 55: timer 8, never exchanged") << 6 << 55 << 0 << 8;
    }
    void userSwitches()
    {
        QFETCH(int, model);
        QFETCH(int, part);
        QFETCH(int, day);
        QFETCH(int, timer);
        Panel r(model, Over::Relay);
        ds::DataSet &u = *r.dm.CDSet_Time_Utenti;
        const int users = ModelSystemLimits[model - 1].MaxUsers;
        // For a part without content the day is worked out from the part number, 12 / 8 + 1 = 2,
        // so that the switches are set exactly where a wrong exchange would find them.
        const int d = day ? day : part / 8 + 1;
        setSwitch(r.dm, u, d, timer, 1, EnableStateTexts[1]);
        setSwitch(r.dm, u, d, timer, users, EnableStateTexts[0]);
        Bytes expected(64, 0);
        if (day) {
            // Bytes for the model's users start as '-', and those beyond the last user stay zero.
            std::fill_n(expected.begin(), users, '-');
            expected[0] = '1';
            expected[std::size_t(users - 1)] = '0';
        }
        QCOMPARE(show(r.sentBy(Users, part)), show(expected));

        QCOMPARE(TErrorName(r.read(Users, part, Bytes(64, '0'))), TErrorName(LOGINADMIN));
        // If the part is carried, the zeros give the first item. If not, user 1 keeps the item set
        // above and user 2 the preset third one.
        QCOMPARE(switchOf(r.dm, u, d, timer, 1), EnableStateTexts[day ? 0 : 1].toString());
        QCOMPARE(switchOf(r.dm, u, d, timer, 2), EnableStateTexts[day ? 0 : 2].toString());
        if (day) // the next timer keeps its switches
            QCOMPARE(switchOf(r.dm, u, d, timer == 1 ? 2 : 1, 2), EnableStateTexts[2].toString());
    }

    void outputSwitchesByKey()
    {
        Panel r(3, Over::Relay); // 17 outputs
        ds::DataSet &o = *r.dm.CDSet_Time_Uscite;
        setSwitch(r.dm, o, 2, 3, 17, EnableStateTextsAlt[1]);
        timer(r.dm, 2, 3);
        // Confirms that row 17 has key 17 before the test starts to pull keys and positions apart.
        QCOMPARE(at(o, 17).field(u"_ID").asInteger(), 17);
        // A row beyond the panel's outputs has no byte, either way.
        o.append();
        o.field(u"_ID").setAsInteger(18);
        o.field(u"_OnOff").setAsString(EnableStateTextsAlt[1].toString());
        o.post();
        // The key, not the position, chooses the byte.
        setAt(o, 1, u"_OnOff", EnableStateTextsAlt[0].toString());
        // With key 30 the first row has no byte in the block, and nobody else owns byte 0. It is
        // therefore expected as zero rather than '-'.
        setAt(o, 1, u"_ID", 30);

        // Part 8 + 2 is day 2, timer 3, numbered as for the users, but the block is just 17 bytes,
        // one per output.
        Bytes expected(17, '-');
        expected[0] = 0;
        expected[16] = '1';
        QCOMPARE(show(r.sentBy(Outputs, 8 + 2)), show(expected));

        Bytes reply(17, '0');
        reply[16] = '1';
        QCOMPARE(TErrorName(r.read(Outputs, 8 + 2, reply)), TErrorName(LOGINADMIN));
        timer(r.dm, 2, 3);
        // Rows are walked by position and judged by key. Keys 18 and 30 lie outside the block and
        // must keep their switches; 17 takes the '1' and the rest the '0'.
        for (int rec = 1; rec <= o.recordCount(); ++rec) {
            const int id = at(o, rec).field(u"_ID").asInteger();
            const QString v = o.field(u"_OnOff").asString();
            if (id == 17)
                QCOMPARE(v, EnableStateTextsAlt[1].toString());
            else if (id == 18)
                QCOMPARE(v, EnableStateTextsAlt[1].toString());
            else if (id == 30)
                QCOMPARE(v, EnableStateTextsAlt[0].toString());
            else
                QCOMPARE(v, EnableStateTextsAlt[0].toString());
        }
        // A part that carries nothing: 17 zeros.
        QCOMPARE(show(r.sentBy(Outputs, 8 + 4)), show(Bytes(17, 0)));
    }

    void periodsWrite()
    {
        Panel r(4, Over::Relay);
        ds::DataSet &e = *r.dm.CDSet_Time_Esclusione_Data;
        setAt(e, 1, u"_Data1", dm2(5, 12));
        setAt(e, 1, u"_Data2", dm2(24, 12));
        setAt(e, 8, u"_Data2", dm2(31, 1));
        r.dm.CDSet_Tremavo->edit();
        r.dm.CDSet_Tremavo_Timer_TempoPreavviso->setAsInteger(15);
        // Left in edit on purpose: the section brings it to browse first.
        Bytes expected = block(64, {{0, 5}, {1, 12}, {2, 24}, {3, 12}, {30, 31}, {31, 1}, {32, 15}});
        QCOMPARE(show(r.sentBy(Periods, 0)), show(expected));
        QCOMPARE(r.dm.CDSet_Tremavo->state(), ds::State::Browse);
    }

    void periodsRead_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("date");
        QTest::newRow("5 and 12") << 5 << 12 << dm2(5, 12);
        QTest::newRow("0 and 0") << 0 << 0 << dm2(0, 0);
        QTest::newRow("31 and 10") << 31 << 10 << dm2(31, 10);
        // Three digits would not fit the five characters: two digits, then the date rule.
        QTest::newRow("day 123 clamped") << 123 << 12 << dm2(31, 12);
        QTest::newRow("month 200 clamped") << 1 << 200 << dm2(1, 12);
    }
    void periodsRead()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, date);
        Panel r(6, Over::Relay);
        // Bytes 4 to 7 are period 2. Its second date is always valid, so a bad first date must not
        // disturb it.
        QCOMPARE(TErrorName(r.read(Periods, 0, block(64, {{4, day}, {5, month}, {6, 1}, {7, 2}, {32, 99}}))),
                 TErrorName(LOGINADMIN));
        ds::DataSet &e = *r.dm.CDSet_Time_Esclusione_Data;
        QCOMPARE(textAt(e, 2, u"_Data1"), date);
        QCOMPARE(textAt(e, 2, u"_Data2"), dm2(1, 2));
        QCOMPARE(textAt(e, 1, u"_Data1"), dm2(0, 0));
        QCOMPARE(r.dm.CDSet_Tremavo_Timer_TempoPreavviso->asInteger(), 99);
        // Both tables must be left out of edit state, including the one that only receives the
        // warning time.
        QCOMPARE(e.state(), ds::State::Browse);
        QCOMPARE(r.dm.CDSet_Tremavo->state(), ds::State::Browse);
    }

    void exclusionsPerTimer()
    {
        Panel r(7, Over::Relay); // 8 timers
        ds::DataSet &t2 = timer(r.dm, 1, 2);
        t2.edit();
        r.dm.CDSet_Time_Timers_DataEscusione3->setAsBoolean(true);
        // Posted before the next call to timer(), which moves the same table to another day; t2
        // and t8 refer to one data set.
        t2.post();
        ds::DataSet &t8 = timer(r.dm, 7, 8);
        t8.edit();
        r.dm.CDSet_Time_Timers_DataEscusione1->setAsBoolean(true);
        r.dm.CDSet_Time_Timers_DataEscusione8->setAsBoolean(true);
        t8.post();
        // One byte per timer and day at 7 * (timer - 1) + day - 1, so timer 2 on day 1 is byte 7
        // and timer 8 on day 7 is byte 55. Bit n - 1 is period n: 04 is the third, 81 the first
        // and eighth.
        QCOMPARE(show(r.sentBy(Exclusions, 0)), show(block(56, {{7, 0x04}, {55, 0x81}})));

        // Byte 7 swaps period 3 for period 2, which shows that a read clears bits as well as
        // setting them. Byte 55 is zero and must clear timer 8 on day 7.
        QCOMPARE(TErrorName(r.read(Exclusions, 0, block(56, {{7, 0x02}, {0, 0xFF}}))), TErrorName(LOGINADMIN));
        timer(r.dm, 1, 2);
        QVERIFY(!r.dm.CDSet_Time_Timers_DataEscusione3->asBoolean());
        QVERIFY(r.dm.CDSet_Time_Timers_DataEscusione2->asBoolean());
        timer(r.dm, 1, 1);
        // FF sets all eight flags; the two ends are enough to catch a shifted bit order.
        for (ds::Field *f : {r.dm.CDSet_Time_Timers_DataEscusione1, r.dm.CDSet_Time_Timers_DataEscusione8})
            QVERIFY(f->asBoolean());
        timer(r.dm, 7, 8);
        QVERIFY(!r.dm.CDSet_Time_Timers_DataEscusione8->asBoolean());
    }
};

TREMAVO_TEST(TstTimePrograms)
#include "tst_timeprograms.moc"
