// Sections 3 to 12: the zones' bytes both ways, the rules a read runs, the
// zones linked to each output, and zones the blocks have no room for.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

using namespace sections;

namespace {

constexpr int Tarsel = 1;    // 32 users
constexpr int Vorden = 2;
constexpr int Vordenplus = 3; // 64 users, 17 outputs

const char *const Z = "CDSet_Ingressi";

QString S(const char16_t *s)
{
    return QString::fromUtf16(s);
}

void goldenRows(Golden &g)
{
    // Section 3: the wiring type's place in its list.
    g.add("3: wireless is 3", 3, Tarsel, {{Z, 5, "_TipoIngresso", S(u"Inalámbrica")}}, {{4, 3}});
    g.add("3: the last type is 22", 3, Tarsel, {{Z, 1, "_TipoIngresso", S(u"3Z-4.7K-2.2K-1K")}}, {{0, 22}});
    g.add("3: case is not looked at", 3, Tarsel, {{Z, 2, "_TipoIngresso", S(u"1RESISTENCIA-1K")}}, {{1, 4}}, Write);
    g.add("3: a type not in the list is 0", 3, Tarsel, {{Z, 64, "_TipoIngresso", S(u"Inventada")}}, {{63, 0}}, Write);
    g.add("3: byte 23 is not configured", 3, Tarsel, {{Z, 7, "_TipoIngresso", S(u"No configurada")}}, {{6, 23}}, Read,
          LOGINADMIN, {{Z, 7, "_TipoIngresso", S(u"Switch Alarm")}});
    g.add("3: byte 200 is not configured", 3, Tarsel, {{Z, 8, "_TipoIngresso", S(u"No configurada")}}, {{7, 200}},
          Read, LOGINADMIN, {{Z, 8, "_TipoIngresso", S(u"Switch Alarm")}});
    // Section 4: the function's code.
    g.add("4: robbery is R", 4, Tarsel, {{Z, 1, "_FuncIngresso", S(u"Robo")}}, {{0, 'R'}});
    g.add("4: case is not looked at", 4, Tarsel, {{Z, 1, "_FuncIngresso", S(u"entrada/salida")}}, {{0, 'E'}}, Write);
    g.add("4: a function not listed sends - and leaves its neighbours", 4, Tarsel,
          {{Z, 2, "_FuncIngresso", S(u"Alarma 24h")}, {Z, 3, "_FuncIngresso", S(u"Inventada")},
           {Z, 4, "_FuncIngresso", S(u"Falla")}},
          {{1, 'H'}, {2, '-'}, {3, 'F'}}, Write);
    g.keeps("4: a code not listed keeps the function", 4, Tarsel, {{Z, 2, "_FuncIngresso", S(u"Tecnica")}},
            {{1, 'Q'}});
    // Section 5: partitions in part 0, the linked user in part 1.
    g.add("5: partitions 1 and 8 are 81", 5, Tarsel,
          {{Z, 1, "_Pz1", true}, {Z, 1, "_Pz2", false}, {Z, 1, "_Pz7", false}, {Z, 1, "_Pz8", true}}, {{0, 0x81}});
    g.add("5: the linked user goes by number and comes back with its name", 5, Tarsel,
          {{Z, 3, "_LinkUserID", 7}, {Z, 3, "_LinkUser", S(u"USUARIO N°7")}}, {{64 + 2, 7}});
    g.add("5: user 33 on a 64-user model", 5, Vordenplus,
          {{Z, 64, "_LinkUserID", 33}, {Z, 64, "_LinkUser", S(u"USUARIO N°33")}}, {{64 + 63, 33}});
    g.keeps("5: user byte 0 keeps the user and its number", 5, Tarsel,
            {{Z, 2, "_LinkUserID", 5}, {Z, 2, "_LinkUser", S(u"USUARIO N°5")}}, {{64 + 1, 0}});
    g.keeps("5: user byte 65 keeps the user and its number", 5, Vordenplus,
            {{Z, 2, "_LinkUserID", 5}, {Z, 2, "_LinkUser", S(u"USUARIO N°5")}}, {{64 + 1, 65}});
    g.add("5: user 33 on a 32-user model is corrupt", 5, Tarsel, {}, {{64 + 1, 33}}, Read, DATACORRUPT);
    // Section 7: the call types, eight bytes per zone, compared exactly.
    g.add("7: call is V at the third byte", 7, Tarsel, {{Z, 1, "_TipoChiamataTel3", S(u"Call")}}, {{2, 'V'}});
    g.add("7: zone 9 telephone 8 is in part 1", 7, Tarsel, {{Z, 9, "_TipoChiamataTel8", S(u"Call + SMS")}},
          {{64 + 7, 'T'}});
    g.add("7: SMS is S", 7, Tarsel, {{Z, 64, "_TipoChiamataTel1", S(u"SMS")}}, {{63 * 8, 'S'}});
    g.add("7: not configured is -", 7, Tarsel, {{Z, 2, "_TipoChiamataTel2", S(u"No configurdo")}}, {{9, '-'}});
    g.add("7: another case is another text", 7, Tarsel, {{Z, 1, "_TipoChiamataTel1", S(u"call")}}, {{0, '-'}}, Write);
    g.add("7: another byte is not configured", 7, Tarsel, {{Z, 1, "_TipoChiamataTel4", S(u"No configurdo")}},
          {{3, 'v'}}, Read, LOGINADMIN, {{Z, 1, "_TipoChiamataTel4", S(u"SMS")}});
    // Section 8: four words per zone, high byte first.
    g.add("8: word 186 comes back with its text", 8, Tarsel,
          {{Z, 1, "_IMsg1", 186}, {Z, 1, "_Msg1", S(u"0")}}, {{0, 0x00}, {1, 0xBA}});
    g.add("8: zone 64's fourth word", 8, Tarsel, {{Z, 64, "_IMsg4", 36}, {Z, 64, "_Msg4", S(u"PUERTA")}},
          {{63 * 8 + 6, 0x00}, {63 * 8 + 7, 36}});
    g.add("8: word 187 keeps the text", 8, Tarsel, {{Z, 2, "_IMsg2", 187}, {Z, 2, "_Msg2", S(u"ALARMA")}},
          {{8 + 2, 0x00}, {8 + 3, 0xBB}}, Read, LOGINADMIN, {{Z, 2, "_Msg2", S(u"ALARMA")}});
    g.add("8: a number beyond a byte", 8, Tarsel, {{Z, 5, "_IMsg3", 300}}, {{4 * 8 + 4, 0x01}, {4 * 8 + 5, 0x2C}},
          Write);
    // Section 9: the siren's code, preset "2".
    g.add("9: internal is I", 9, Tarsel, {{Z, 1, "_AttSirIngresso", S(u"Interna")}}, {{0, 'I'}});
    g.add("9: case is not looked at", 9, Tarsel, {{Z, 2, "_AttSirIngresso", S(u"EXTERNA")}}, {{1, 'E'}}, Write);
    g.add("9: a mode not listed keeps the preset", 9, Tarsel, {{Z, 3, "_AttSirIngresso", S(u"Ninguna")}}, {{2, '2'}},
          Write);
    g.keeps("9: a code not listed keeps the mode", 9, Tarsel, {{Z, 3, "_AttSirIngresso", S(u"Interna")}}, {{2, 'Z'}});
    // Section 10: zone time in part 0, exclusion cycles in part 1.
    g.add("10: zone time", 10, Tarsel, {{Z, 2, "_TimeInIngresso", 45}}, {{1, 45}});
    g.add("10: exclusion cycles", 10, Tarsel, {{Z, 2, "_CicliEsclusione", 255}}, {{64 + 1, 255}});
    g.add("10: the low byte", 10, Tarsel, {{Z, 3, "_TimeInIngresso", 300}}, {{2, 44}}, Write);
    // Section 11: a bit per zone _ID in each array; the adaptation in tens.
    g.add("11: zone 10 excluded-locked, model 2", 11, Vorden, {{Z, 10, "_BloccoEx", true}}, {{1, 0x02}});
    g.add("11: zone 64 re-inclusion, model 2", 11, Vorden, {{Z, 64, "_Reinclusion", true}}, {{47, 0x80}});
    g.add("11: test, buzzer, automatic exclusion", 11, Vorden,
          {{Z, 9, "_Test", true}, {Z, 17, "_BuzzTast", true}, {Z, 24, "_AutoEx", true}},
          {{9, 0x01}, {18, 0x01}, {26, 0x80}});
    g.add("11: normally open is a set bit", 11, Vorden,
          {{Z, 1, "_TipoNc", S(u"N.O.")}, {Z, 2, "_TipoNc", S(u"N.C.")}}, {{32, 0x01}});
    g.add("11: normally open whatever its case", 11, Vorden, {{Z, 3, "_TipoNc", S(u"n.o.")}}, {{32, 0x04}}, Write);
    g.add("11: adaptation 250 is 25", 11, Vorden, {{"CDSet_Adattamento", 1, "_Adattamento", 250}}, {{48, 25}});
    g.add("11: adaptation -100 is F6", 11, Vorden, {{"CDSet_Adattamento", 8, "_Adattamento", -100}}, {{55, 0xF6}});
    g.add("11: adaptation rounds towards zero", 11, Vorden, {{"CDSet_Adattamento", 2, "_Adattamento", -107}},
          {{49, 0xF6}}, Write);
    g.add("11: without a model only the first four arrays", 11, 0,
          {{Z, 10, "_BloccoEx", true}, {Z, 32, "_AutoEx", true}}, {{1, 0x02}, {27, 0x80}});
    g.keeps("11: without a model the contact type stays", 11, 0, {{Z, 1, "_TipoNc", S(u"N.O.")}}, {});
    g.add("11: without a model what the panel leaves out reads as 0", 11, 0,
          {{"CDSet_Adattamento", 1, "_Adattamento", 0}, {Z, 5, "_Reinclusion", false}}, {}, Read, LOGINADMIN,
          {{"CDSet_Adattamento", 1, "_Adattamento", 50}, {Z, 5, "_Reinclusion", true}});
    // Section 12: the pulse count, one byte per zone.
    g.add("12: pulse count", 12, Tarsel, {{Z, 40, "_ImpulsiIngresso", 3}}, {{39, 3}});
}

int rowCount(ds::DataSet &t)
{
    return t.clone()->recordCount();
}

} // namespace

class TstZones : public GoldenTest {
    Q_OBJECT
    void rows(Golden &g) const override { goldenRows(g); }

private slots:

    // A wiring type read runs the zone type rule: a wireless zone gets its row.
    void wiringTypeReadRunsItsRule()
    {
        Panel r(Tarsel);
        QVERIFY(r.ready());
        ds::DataSet &wireless = *r.dm.CDSet_ZoneRadio;
        QCOMPARE(rowCount(wireless), 1);
        Bytes blocks = r.zeros(3);
        blocks[4] = 3;
        QCOMPARE(TErrorName(r.read(3, blocks)), TErrorName(LOGINADMIN));
        QCOMPARE(rowCount(wireless), 2);
        wireless.last();
        QCOMPARE(r.dm.CDSet_ZoneRadio_ID->asInteger(), 5);
        QCOMPARE(r.dm.CDSet_ZoneRadio_Nome->asString(), QStringLiteral("ZONA 5"));
        // The zones table is back where it was.
        QCOMPARE(r.dm.CDSet_Ingressi->state(), ds::State::Browse);
    }

    // The codec needs no editor for its lists: where no editor window was ever
    // made, a clear contact type bit still reads as its text.
    void contactTypeReadWithoutAnEditor()
    {
        Panel r(Vorden);
        QVERIFY(r.ready());
        r.assign({{Z, 1, "_TipoNc", S(u"N.O.")}});
        const TError e = r.read(11, r.zeros(11));
        QCOMPARE(TErrorName(e), TErrorName(LOGINADMIN));
        QCOMPARE(r.value({Z, 1, "_TipoNc", {}}).toString(), S(u"N.C."));
    }

    // A function read runs the partition rule of its field.
    void functionReadRunsItsRule()
    {
        Panel r(Tarsel);
        QVERIFY(r.ready());
        Bytes blocks = r.zeros(4);
        blocks[0] = 'O';
        QCOMPARE(TErrorName(r.read(4, blocks)), TErrorName(LOGINADMIN));
        r.dm.CDSet_Ingressi->setRecNo(1);
        QCOMPARE(r.dm.CDSet_Ingressi_FuncIngresso->asString(), QStringLiteral("Armado/Desarmado"));
        QCOMPARE(r.dm.CDSet_Ingressi_EnablePzX->asBoolean(), true);
    }

    // The user a read decodes is the one the next write sends.
    void linkedUserSurvivesARoundTrip()
    {
        Panel r(Vordenplus);
        QVERIFY(r.ready());
        Bytes blocks = r.zeros(5);
        blocks[64 + 9] = 40;
        QCOMPARE(TErrorName(r.read(5, blocks)), TErrorName(LOGINADMIN));
        Bytes sent;
        QCOMPARE(TErrorName(r.write(5, sent)), TErrorName(LOGINADMIN));
        QCOMPARE(int(sent.at(64 + 9)), 40);
        QCOMPARE(int(sent.at(64 + 8)), 1); // the new installation's user
    }

    // A user with no row fails the read at its zone: the zones before it keep
    // what they read, that zone and the ones after keep what they had.
    void missingUserStopsAtItsZone()
    {
        Panel r(Tarsel);
        QVERIFY(r.ready());
        Bytes blocks = r.zeros(5);
        blocks[0] = 0x81;
        blocks[1] = 0x81;
        blocks[2] = 0x81;
        blocks[64 + 1] = 33;
        QCOMPARE(TErrorName(r.read(5, blocks)), TErrorName(DATACORRUPT));
        QCOMPARE(r.value({Z, 1, "_Pz8", {}}).toBool(), true);
        QCOMPARE(r.value({Z, 2, "_Pz8", {}}).toBool(), false);
        QCOMPARE(r.value({Z, 2, "_LinkUserID", {}}).toInt(), 1);
        QCOMPARE(r.value({Z, 3, "_Pz8", {}}).toBool(), false);
        QCOMPARE(r.dm.CDSet_Ingressi->state(), ds::State::Browse);
    }

    // Section 6: eight bytes per output _ID, a bit per zone.
    void zonesOfOutputsWrite()
    {
        Panel r(Vordenplus);
        QVERIFY(r.ready());
        r.dm.CDSet_Uscite->setRecNo(3);
        for (int zone : {9, 1, 64}) {
            r.dm.CDSet_InLink->append();
            r.dm.CDSet_InLink_ID->setAsInteger(zone);
            r.dm.CDSet_InLink->post();
        }
        r.dm.CDSet_Uscite->setRecNo(17);
        r.dm.CDSet_InLink->append();
        r.dm.CDSet_InLink_ID->setAsInteger(2);
        r.dm.CDSet_InLink->post();
        Bytes sent;
        QCOMPARE(TErrorName(r.write(6, sent)), TErrorName(LOGINADMIN));
        Bytes expected(192, 0);
        expected[16] = 0x01;      // output 3, zone 1
        expected[17] = 0x01;      // output 3, zone 9
        expected[23] = 0x80;      // output 3, zone 64
        expected[128 + 0] = 0x02; // output 17 in part 2, zone 2
        QCOMPARE(show(sent), show(expected));
    }

    void zonesOfOutputsRead()
    {
        Panel r(Tarsel);
        QVERIFY(r.ready());
        // A link the panel does not hold goes.
        r.dm.CDSet_Uscite->setRecNo(1);
        r.dm.CDSet_InLink->append();
        r.dm.CDSet_InLink_ID->setAsInteger(4);
        r.dm.CDSet_InLink->post();
        r.assign({{Z, 9, "_Nome", QStringLiteral("VENTANA")}});
        Bytes image(192, 0);
        image[17] = 0x01; // output 3, zone 9
        image[23] = 0x80; // output 3, zone 64
        image[7 * 8] = 0x01; // output 8: the last of this model
        image[8 * 8] = 0x01; // output 9: none on this model
        QCOMPARE(TErrorName(r.read(6, image)), TErrorName(LOGINADMIN));
        auto linksOf = [&](int output) {
            r.dm.CDSet_Uscite->setRecNo(output);
            QStringList out;
            for (r.dm.CDSet_InLink->first(); !r.dm.CDSet_InLink->eof(); r.dm.CDSet_InLink->next())
                out << QStringLiteral("%1 %2").arg(r.dm.CDSet_InLink_ID->asInteger()).arg(r.dm.CDSet_InLink_Nome->asString());
            return out;
        };
        QCOMPARE(linksOf(1), QStringList{});
        QCOMPARE(linksOf(3), (QStringList{QStringLiteral("9 VENTANA"), QStringLiteral("64 ZONA 64")}));
        QCOMPARE(linksOf(8), QStringList{QStringLiteral("1 ZONA 1")});
        QCOMPARE(rowCount(*r.dm.CDSet_Uscite), 8);
    }

    // A zone bit beyond the zone rows adds no link.
    void zoneLinkBeyondTheZones()
    {
        Panel r(Tarsel);
        QVERIFY(r.ready());
        ds::DataSet &zones = *r.dm.CDSet_Ingressi;
        while (zones.recordCount() > 10) {
            zones.last();
            zones.remove();
        }
        Bytes image(192, 0);
        image[1] = 0x0F; // output 1: zones 9 to 12, of which 11 and 12 have no row
        QCOMPARE(TErrorName(r.read(6, image)), TErrorName(LOGINADMIN));
        r.dm.CDSet_Uscite->setRecNo(1);
        QCOMPARE(r.dm.CDSet_InLink->recordCount(), 2);
    }

    // Zones the blocks have no room for are skipped, every block keeps its length,
    // and the 64 zones that fit go out as ever.
    void zonesBeyondTheBlocks_data()
    {
        QTest::addColumn<int>("section");
        for (int s = 3; s <= 12; ++s)
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void zonesBeyondTheBlocks()
    {
        QFETCH(int, section);
        Panel r(Vordenplus);
        QVERIFY(r.ready());
        Bytes before;
        QCOMPARE(TErrorName(r.write(section, before)), TErrorName(LOGINADMIN));
        ds::DataSet &zones = *r.dm.CDSet_Ingressi;
        zones.append();
        r.dm.CDSet_Ingressi_ID->setAsInteger(65);
        r.dm.CDSet_Ingressi_Nome->setAsString(QStringLiteral("ZONA 65"));
        r.dm.CDSet_Ingressi_TipoIngresso->setAsString(QStringLiteral("Switch Alarm"));
        r.dm.CDSet_Ingressi_FuncIngresso->setAsString(QStringLiteral("Robo"));
        r.dm.CDSet_Ingressi_Pz1->setAsBoolean(true);
        r.dm.CDSet_Ingressi_BloccoEx->setAsBoolean(true);
        r.dm.CDSet_Ingressi_TimeInIngresso->setAsInteger(9);
        r.dm.CDSet_Ingressi_ImpulsiIngresso->setAsInteger(9);
        r.dm.CDSet_Ingressi_IMsg1->setAsInteger(9);
        zones.post();
        QCOMPARE(zones.recordCount(), 65);
        Bytes after;
        QCOMPARE(TErrorName(r.write(section, after)), TErrorName(LOGINADMIN));
        QCOMPARE(show(after), show(before));
        // And a read leaves it alone.
        QCOMPARE(TErrorName(r.read(section, r.zeros(section))), TErrorName(LOGINADMIN));
        zones.setRecNo(65);
        QCOMPARE(r.dm.CDSet_Ingressi_TimeInIngresso->asInteger(), 9);
    }

    // Zone positions without a row keep the preset: 1 up to byte 31, 0 after.
    void pulsePresetWhereNoZone()
    {
        Panel r(Tarsel);
        QVERIFY(r.ready());
        ds::DataSet &zones = *r.dm.CDSet_Ingressi;
        while (zones.recordCount() > 20) {
            zones.last();
            zones.remove();
        }
        r.assign({{Z, 20, "_ImpulsiIngresso", 7}});
        Bytes sent;
        QCOMPARE(TErrorName(r.write(12, sent)), TErrorName(LOGINADMIN));
        Bytes expected(64, 0);
        std::fill(expected.begin(), expected.begin() + 32, 1);
        expected[19] = 7;
        QCOMPARE(show(sent), show(expected));
    }
};

TREMAVO_TEST(TstZones)
#include "tst_zones.moc"
