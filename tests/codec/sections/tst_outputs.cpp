// Sections 13 to 18: the outputs' bytes both ways, by model where the
// function list differs, the users linked to each output, and outputs the
// blocks have no room for.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTemporaryDir>

using namespace sections;

namespace {

constexpr int Tarsel = 1;     // 8 outputs, 32 users
constexpr int Vorden = 2;
constexpr int Vordenplus = 3; // 17 outputs, 64 users
constexpr int Quennet = 4;
constexpr int DoltamGPRS = 7;

const char *const U = "CDSet_Uscite";

QString S(const char16_t *s)
{
    return QString::fromUtf16(s);
}

void goldenRows(Golden &g)
{
    // Section 13: the function's code in the model's own list; "0"/"1" for the reset.
    g.add("13: internal siren on model 1 is -", 13, Tarsel, {{U, 1, "_FunzioneUscita", S(u"Sirena interna")}},
          {{0, '-'}}, Write);
    g.add("13: internal siren on model 2 is X", 13, Vorden, {{U, 1, "_FunzioneUscita", S(u"Sirena interna")}},
          {{0, 'X'}});
    g.add("13: case is not looked at", 13, Vorden, {{U, 2, "_FunzioneUscita", S(u"ALARMA")}}, {{1, 'A'}}, Write);
    g.add("13: partition 8 on model 7", 13, DoltamGPRS, {{U, 14, "_FunzioneUscita", S(u"Particion 8")}},
          {{13, '8'}});
    g.add("13: no panel model sends -", 13, 0, {{U, 1, "_FunzioneUscita", S(u"Alarma")}}, {{0, '-'}}, Write);
    g.add("13: automatic reset", 13, Tarsel, {{U, 2, "_AutoReset", true}, {U, 3, "_AutoReset", false}},
          {{17 + 1, '1'}, {17 + 2, '0'}});
    g.add("13: outputs model 1 lacks keep the presets", 13, Tarsel, {},
          {{8, '-'}, {16, '-'}, {17 + 8, '0'}, {33, '0'}}, Write);
    g.keeps("13: telephone line failure is not on model 7", 13, DoltamGPRS, {{U, 1, "_FunzioneUscita", S(u"Alarma")}},
            {{0, 'N'}});
    g.add("13: telephone line failure on model 4", 13, Quennet, {{U, 1, "_FunzioneUscita", S(u"Falla linea telefonica")}},
          {{0, 'N'}});
    g.keeps("13: no panel model reads no function", 13, 0, {{U, 1, "_FunzioneUscita", S(u"Alarma")}}, {{0, 'P'}});
    g.add("13: reset only for 1", 13, Tarsel, {{U, 1, "_AutoReset", false}}, {{17, 'X'}}, Read, LOGINADMIN,
          {{U, 1, "_AutoReset", true}});
    // Section 14: seconds low byte first; the polarity's code.
    g.add("14: one minute thirty is 5A 00", 14, Tarsel, {{U, 1, "_PulseDuration", S(u"00:01:30")}},
          {{0, 0x5A}, {1, 0x00}});
    g.add("14: one hour", 14, Tarsel, {{U, 8, "_PulseDuration", S(u"01:00:00")}}, {{14, 0x10}, {15, 0x0E}});
    g.add("14: 65535 seconds read as 18:12:15 and kept to the hours' bound", 14, Tarsel,
          {{U, 2, "_PulseDuration", S(u"17:12:15")}}, {{2, 0xFF}, {3, 0xFF}}, Read);
    g.add("14: inverted is 1", 14, Tarsel, {{U, 1, "_Polarita", S(u"INVERTIDO")}}, {{34, '1'}});
    g.add("14: normal is 0", 14, Tarsel, {{U, 1, "_Polarita", S(u"NORMAL")}}, {{34, '0'}});
    g.add("14: case is not looked at", 14, Tarsel, {{U, 3, "_Polarita", S(u"invertido")}}, {{36, '1'}}, Write);
    g.add("14: an empty or unknown polarity is 0", 14, Tarsel,
          {{U, 1, "_Polarita", QString()}, {U, 2, "_Polarita", S(u"AL REVES")}}, {{34, '0'}, {35, '0'}}, Write);
    g.add("14: another byte is normal", 14, Tarsel, {{U, 1, "_Polarita", S(u"NORMAL")}}, {{34, 'Z'}}, Read,
          LOGINADMIN, {{U, 1, "_Polarita", S(u"INVERTIDO")}});
    g.add("14: outputs model 1 lacks keep the preset", 14, Tarsel, {}, {{34 + 8, '0'}, {50, '0'}, {16, 0}}, Write);
    // Section 15: the delay; the condition's code, "D" for a text not listed, preset "X".
    g.add("15: delay of ten seconds", 15, Tarsel, {{U, 4, "_PulseDelay", S(u"00:00:10")}}, {{6, 0x0A}, {7, 0x00}});
    g.add("15: always is X", 15, Tarsel, {{U, 1, "_CondFunzionamento", S(u"Siempre")}}, {{34, 'X'}});
    g.add("15: partition 5", 15, Tarsel, {{U, 2, "_CondFunzionamento", S(u"Partición. 5")}}, {{35, '5'}});
    g.add("15: case is not looked at", 15, Tarsel, {{U, 2, "_CondFunzionamento", S(u"PARTICIÓN. 3")}}, {{35, '3'}},
          Write);
    g.add("15: a condition in no list is D", 15, Tarsel, {{U, 3, "_CondFunzionamento", S(u"Nunca")}}, {{36, 'D'}},
          Write);
    g.add("15: outputs model 1 lacks keep the preset", 15, Tarsel, {}, {{34 + 8, 'X'}, {50, 'X'}}, Write);
    g.keeps("15: an unknown code keeps the condition", 15, Tarsel, {{U, 1, "_CondFunzionamento", S(u"Siempre")}},
            {{34, 'Q'}});
    // Section 16: the telephone flags of output _ID u at byte u - 1.
    g.add("16: output 5, telephones 1 and 8: 81 at byte 4", 16, Vordenplus,
          {{U, 5, "_AssociaTel1", true}, {U, 5, "_AssociaTel8", true}, {U, 5, "_AssociaTel7", false}}, {{4, 0x81}});
    g.add("16: output 17, telephone 3", 16, Vordenplus, {{U, 17, "_AssociaTel3", true}}, {{16, 0x04}});
    // Section 17: four words per output _ID, high byte first.
    g.add("17: word 187 keeps the text", 17, Tarsel, {{U, 1, "_IMsg1", 187}, {U, 1, "_Msg1", S(u"SIRENA")}},
          {{0, 0x00}, {1, 0xBB}}, Both, LOGINADMIN, {{U, 1, "_Msg1", S(u"SIRENA")}});
    g.add("17: output 17's second word", 17, Vordenplus, {{U, 17, "_IMsg2", 5}, {U, 17, "_Msg2", S(u"AGUA")}},
          {{128 + 2, 0x00}, {128 + 3, 0x05}});
    g.add("17: word numbers on the second family", 17, Quennet, {{U, 1, "_IMsg4", 61}, {U, 1, "_Msg4", S(u"PUERTA")}},
          {{6, 0x00}, {7, 61}});
}

QStringList usersOf(Panel &r, int output)
{
    r.dm.CDSet_Uscite->setRecNo(output);
    QStringList out;
    ds::DataSet &links = *r.dm.CDSet_UserLink;
    for (links.first(); !links.eof(); links.next())
        out << QStringLiteral("%1 %2").arg(r.dm.CDSet_UserLink_ID->asInteger()).arg(r.dm.CDSet_UserLink_Nome->asString());
    return out;
}

void linkUser(Panel &r, int output, int user)
{
    r.dm.CDSet_Uscite->setRecNo(output);
    r.dm.CDSet_UserLink->append();
    r.dm.CDSet_UserLink_ID->setAsInteger(user);
    r.dm.CDSet_UserLink_Nome->setAsString(QStringLiteral("U%1").arg(user));
    r.dm.CDSet_UserLink->post();
}

} // namespace

class TstOutputs : public GoldenTest {
    Q_OBJECT
public:
    TstOutputs()
        : GoldenTest(english())
    {
    }

private:
    void rows(Golden &g) const override { goldenRows(g); }

private slots:
    // The seconds read back with the locale's separator.
    void pulseReadsWithTheLocaleSeparator()
    {
        SetSeparatorLocale(QLocale(QLocale::Finnish, QLocale::Finland));
        Panel r(Tarsel);
        QVERIFY(r.ready());
        Bytes blocks = r.zeros(15);
        blocks[0] = 0x10;
        blocks[1] = 0x0E;
        const TError e = r.read(15, blocks);
        SetSeparatorLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(TErrorName(e), TErrorName(LOGINADMIN));
        r.dm.CDSet_Uscite->setRecNo(1);
        QCOMPARE(r.dm.CDSet_Uscite_PulseDelay->asString(), QStringLiteral("01.00.00"));
    }

    // Pulse texts the editor never leaves, from a file written elsewhere: a
    // duration that is no time stops section 14 before anything is sent, while
    // section 15 counts the short pieces of a delay as 0.
    void pulseTextsFromAFile()
    {
        Panel r(Tarsel);
        QVERIFY(r.ready());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.xml"));
        QVERIFY(r.dm.SaveToFile(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray xml = f.readAll();
        f.close();
        const QByteArray zero = "\"00:00:00\"";
        QVERIFY(xml.contains("_PulseDuration=" + zero) && xml.contains("_PulseDelay=" + zero));
        xml.replace("_PulseDuration=" + zero, "_PulseDuration=\"5\"").replace("_PulseDelay=" + zero, "_PulseDelay=\"5\"");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(xml);
        f.close();
        QVERIFY(r.dm.LoadFromFile(path));
        r.dm.CDSet_Tremavo->last();
        r.dm.CDSet_Uscite->setRecNo(1);
        QCOMPARE(r.dm.CDSet_Uscite_PulseDuration->asString(), QStringLiteral("5"));

        Bytes sent;
        QCOMPARE(TErrorName(r.write(14, sent)), TErrorName(DATACORRUPT));
        QCOMPARE(sent.size(), std::size_t(0));
        QCOMPARE(TErrorName(r.write(15, sent)), TErrorName(LOGINADMIN));
        QCOMPARE(show(std::span(sent).first(16)), show(Bytes(16, 0)));
    }

    // Section 18: eight bytes per output _ID, a bit per user.
    void usersOfOutputsWrite()
    {
        Panel r(Vordenplus);
        QVERIFY(r.ready());
        linkUser(r, 1, 33);
        linkUser(r, 1, 2);
        linkUser(r, 9, 64);
        Bytes sent;
        QCOMPARE(TErrorName(r.write(18, sent)), TErrorName(LOGINADMIN));
        Bytes expected(192, 0);
        expected[0] = 0x02;      // output 1, user 2
        expected[4] = 0x01;      // output 1, user 33
        expected[64 + 7] = 0x80; // output 9 in part 1, user 64
        QCOMPARE(show(sent), show(expected));
    }

    void usersOfOutputsRead()
    {
        Panel r(Tarsel);
        QVERIFY(r.ready());
        linkUser(r, 2, 5);
        r.assign({{"CDSet_Utenti", 3, "_Nome", QStringLiteral("PORTERO")}});
        Bytes image(192, 0);
        image[0] = 0x04;     // output 1, user 3
        image[4] = 0x01;     // output 1, user 33: none on a 32-user model
        image[7 * 8 + 3] = 0x80; // output 8, user 32
        QCOMPARE(TErrorName(r.read(18, image)), TErrorName(LOGINADMIN));
        QCOMPARE(usersOf(r, 1), QStringList{QStringLiteral("3 PORTERO")});
        QCOMPARE(usersOf(r, 2), QStringList{});
        QCOMPARE(usersOf(r, 8), QStringList{QStringLiteral("32 USUARIO N°32")});
    }

    // Outputs the blocks have no room for are skipped; the others go out as ever.
    void outputsBeyondTheBlocks_data()
    {
        QTest::addColumn<int>("section");
        for (int s = 13; s <= 18; ++s)
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void outputsBeyondTheBlocks()
    {
        QFETCH(int, section);
        Panel r(Vordenplus);
        QVERIFY(r.ready());
        Bytes before;
        QCOMPARE(TErrorName(r.write(section, before)), TErrorName(LOGINADMIN));
        ds::DataSet &outputs = *r.dm.CDSet_Uscite;
        for (int id = 18; id <= 25; ++id) {
            outputs.append();
            r.dm.CDSet_Uscite_ID->setAsInteger(id);
            outputs.post();
        }
        // Only _ID 25 lies beyond sections 17 and 18; 18..24 fit there.
        for (int id = 18; id <= 25; ++id) {
            outputs.setRecNo(id);
            outputs.edit();
            r.dm.CDSet_Uscite_FunzioneUscita->setAsString(QStringLiteral("Alarma"));
            r.dm.CDSet_Uscite_AutoReset->setAsBoolean(true);
            r.dm.CDSet_Uscite_PulseDuration->setAsString(QStringLiteral("00:00:09"));
            r.dm.CDSet_Uscite_PulseDelay->setAsString(QStringLiteral("00:00:09"));
            r.dm.CDSet_Uscite_AssociaTel1->setAsBoolean(true);
            r.dm.CDSet_Uscite_IMsg1->setAsInteger(id == 25 ? 9 : 0);
            outputs.post();
        }
        linkUser(r, 25, 1);
        Bytes after;
        QCOMPARE(TErrorName(r.write(section, after)), TErrorName(LOGINADMIN));
        QCOMPARE(show(after), show(before));
    }
};

TREMAVO_TEST(TstOutputs)
#include "tst_outputs.moc"
