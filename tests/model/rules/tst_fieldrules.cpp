/*
 * Checks what assigning one field of an installation does to other fields and tables: names copied
 * on, links cleared, flags switched, texts brought into range, warnings shown. A test builds its
 * own RulesFixture, prepares rows, often parks a table's cursor on some row, assigns the field
 * under test and then reads the tables that should have followed and those that should not.
 * Warnings are read from the fixture's recording windows, and its transfer flags steer or show the
 * effect. Order matters in the setup: a change of zone type clears the zone's device links, so the
 * type is set before link() is called.
 */
#include "support/TestRegistry.h"
#include "RulesFixture.h"

#include <QTest>

namespace {

const QString kWireless = QStringLiteral("Inalámbrica");
const QString kNone = QStringLiteral("No configurada");
const QString kDup = QStringLiteral("Peligro múltiples usuarios tienen el mismo pasword");
// Compared letter for letter with the recorded warning, so the spelling, the two blanks in a row
// and the line break have to stay equal to the text the program shows.
const QString kTech = QStringLiteral("Peligo uno o mas usuarios tienen el mismo código\r\n"
                                     "Pide el restablecimiento  de contraseña o contraseña tecnica");

// Links input k (1..5) of device `device` (a row number) to zone `zone`.
void link(ds::DataSet &devices, int device, int k, int zone, const QString &name = QStringLiteral("old"))
{
    // Row numbers count from 1 and follow the rows now visible, so with a filter on, a device
    // number is not sure to be its row number.
    devices.setRecNo(device);
    devices.edit();
    devices.fieldByName(QStringLiteral("_In%1").arg(k)).setAsInteger(zone);
    // The default name "old" is no zone's name. An input that still reads "old" afterwards was not
    // touched by the rule under test.
    devices.fieldByName(QStringLiteral("_Input%1").arg(k)).setAsString(name);
    devices.post();
}

QString inputOf(ds::DataSet &devices, int device, int k)
{
    return textAt(devices, device, QStringLiteral("_Input%1").arg(k));
}

int inOf(ds::DataSet &devices, int device, int k) { return intAt(devices, device, QStringLiteral("_In%1").arg(k)); }

// Walks the table with its own cursor and leaves it past the last row, so a caller that needs a
// certain row must go there afterwards. The placeholder row counts too: a list without wireless
// zones gives {0}.
QList<int> wirelessZoneIds(TDM &dm)
{
    QList<int> ids;
    for (dm.CDSet_ZoneRadio->first(); !dm.CDSet_ZoneRadio->eof(); dm.CDSet_ZoneRadio->next())
        ids << dm.CDSet_ZoneRadio_ID->asInteger();
    return ids;
}

} // namespace

class TstFieldRules : public QObject {
    Q_OBJECT

private slots:
    // Three functions switch the partition flag on, matched with their exact letter case; anything
    // else, also an empty text, switches it off.
    void zoneFunction_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("partitions");
        QTest::newRow("arm and disarm") << QStringLiteral("Armado/Desarmado") << true;
        QTest::newRow("arm only") << QStringLiteral("Solo Armar") << true;
        QTest::newRow("disarm only") << QStringLiteral("Solo Desarmar") << true;
        QTest::newRow("burglary") << QStringLiteral("Robo") << false;
        QTest::newRow("other letter case") << QStringLiteral("solo armar") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void zoneFunction()
    {
        QFETCH(QString, function);
        QFETCH(bool, partitions);
        RulesFixture f;
        // Starts from a function that switches the flag on. Without this, the rows expecting false
        // would pass even if the rule never ran.
        setAt(*f->CDSet_Ingressi, 3, u"_FuncIngresso", QStringLiteral("Solo Armar"));
        QVERIFY(f->CDSet_Ingressi_EnablePzX->asBoolean());
        setAt(*f->CDSet_Ingressi, 3, u"_FuncIngresso", function);
        QCOMPARE(f->CDSet_Ingressi_EnablePzX->asBoolean(), partitions);
    }

    // Pilot and Multifunction open the phone assignment, on each of the models tried here. As with
    // zones, the letter case has to match.
    void outputFunction_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("phones");
        QTest::newRow("pilot") << 1 << QStringLiteral("Pilot") << true;
        QTest::newRow("multifunction") << 3 << QStringLiteral("Multifunction") << true;
        QTest::newRow("multifunction on 7") << 7 << QStringLiteral("Multifunction") << true;
        QTest::newRow("pilot on 7") << 7 << QStringLiteral("Pilot") << true;
        QTest::newRow("zone") << 3 << QStringLiteral("Zona") << false;
        QTest::newRow("other letter case") << 3 << QStringLiteral("pilot") << false;
    }
    void outputFunction()
    {
        QFETCH(int, model);
        QFETCH(QString, function);
        QFETCH(bool, phones);
        RulesFixture f(model);
        // The flag is first brought to true, so a row expecting false shows that the rule cleared
        // it.
        setAt(*f->CDSet_Uscite, 2, u"_FunzioneUscita", QStringLiteral("Pilot"));
        QVERIFY(f->CDSet_Uscite_EnableAssociaTelx->asBoolean());
        setAt(*f->CDSet_Uscite, 2, u"_FunzioneUscita", function);
        QCOMPARE(f->CDSet_Uscite_EnableAssociaTelx->asBoolean(), phones);
    }

    // Renaming zone 5: its Contact ID event, its 433 MHz inputs and its wireless zone
    // row carry the new name; nothing else changes.
    void zoneRenamed()
    {
        RulesFixture f;
        TDM &dm = *f;
        // Has to come before the links: changing the type clears every input linked to the zone.
        // It also puts zone 5 in the wireless list, whose row is checked at the end.
        setAt(*dm.CDSet_Ingressi, 5, u"_TipoIngresso", kWireless);
        ds::DataSet &dev = *dm.CDSet_DeviceRadio;
        link(dev, 3, 2, 5);
        link(dev, 10, 5, 5);
        link(dev, 11, 5, 5);
        // Same device as the line before but another zone, so the rule has to pick single inputs
        // and not whole devices.
        link(dev, 11, 1, 6);
        link(*dm.CDSet_DeviceRadioZirel, 4, 2, 5);
        // Parks the cursor on a row that has no link to zone 5, so a rule that walks the table and
        // does not return is noticed.
        dev.setRecNo(20);

        setAt(*dm.CDSet_Ingressi, 5, u"_Nome", QStringLiteral("PUERTA"));

        // The event of zone n stands in row n + 28: zone 5 in row 33, its neighbours 4 and 6 in
        // rows 32 and 34. The neighbours still show the bracketed text of a new installation; a
        // rewritten event has blanks instead.
        QCOMPARE(textAt(*dm.CDSet_ContactID_Eventi, 33, u"_Nome"), QStringLiteral("PUERTA - - - -"));
        QCOMPARE(textAt(*dm.CDSet_ContactID_Eventi, 32, u"_Nome"), QStringLiteral("ZONA 4 (-,-,-,-)"));
        QCOMPARE(textAt(*dm.CDSet_ContactID_Eventi, 34, u"_Nome"), QStringLiteral("ZONA 6 (-,-,-,-)"));
        QCOMPARE(dev.recNo(), 20); // the page's row stays
        // The sort order is checked as well, since a search by input could leave the table ordered
        // by another field.
        QCOMPARE(dev.indexFieldNames(), QStringLiteral("_ID"));
        QCOMPARE(inputOf(dev, 3, 2), QStringLiteral("PUERTA"));
        QCOMPARE(inputOf(dev, 10, 5), QStringLiteral("PUERTA"));
        QCOMPARE(inputOf(dev, 11, 5), QStringLiteral("PUERTA"));
        // Renaming changes the copied name and keeps the link itself, the zone number.
        QCOMPARE(inOf(dev, 11, 5), 5);
        QCOMPARE(inputOf(dev, 11, 1), QStringLiteral("old"));
        // This table also had an input linked to zone 5, but a new zone name is not carried into
        // it.
        QCOMPARE(inputOf(*dm.CDSet_DeviceRadioZirel, 4, 2), QStringLiteral("old"));
        // The list holds the placeholder and zone 5, so the last row is the one for zone 5.
        dm.CDSet_ZoneRadio->last();
        QCOMPARE(dm.CDSet_ZoneRadio_ID->asInteger(), 5);
        QCOMPARE(dm.CDSet_ZoneRadio_Nome->asString(), QStringLiteral("PUERTA"));
    }

    // Every zone text field runs the rule; the event joins name and four words with blanks.
    void zoneTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("event");
        QTest::newRow("name") << "_Nome" << "GARAJE" << "GARAJE - - - -";
        QTest::newRow("word 1") << "_Msg1" << "PUERTA" << "ZONA 9 PUERTA - - -";
        QTest::newRow("word 2") << "_Msg2" << "NORTE" << "ZONA 9 - NORTE - -";
        QTest::newRow("word 4") << "_Msg4" << "ALTO" << "ZONA 9 - - - ALTO";
        // The word does not appear, yet the event is rewritten: it reads "ZONA 9 - - - -" and no
        // longer has the brackets of an untouched event such as "ZONA 5 (-,-,-,-)".
        QTest::newRow("word 5 is not in the name") << "_Msg5" << "BAJO" << "ZONA 9 - - - -";
    }
    void zoneTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, event);
        RulesFixture f;
        setAt(*f->CDSet_Ingressi, 9, field, value);
        // Row 37 is 9 + 28, the event of zone 9.
        QCOMPARE(textAt(*f->CDSet_ContactID_Eventi, 37, u"_Nome"), event);
    }

    // A Contact ID event being edited is left alone; too few event rows, likewise.
    void zoneTextSparesAnEventInEdit()
    {
        RulesFixture f;
        TDM &dm = *f;
        // The row in edit is 2, while the rule would write row 33. Any edit under way in the event
        // table holds the rule back, because moving to another row would end that edit.
        dm.CDSet_ContactID_Eventi->setRecNo(2);
        dm.CDSet_ContactID_Eventi->edit();
        setAt(*dm.CDSet_Ingressi, 5, u"_Nome", QStringLiteral("PUERTA"));
        QCOMPARE(dm.CDSet_ContactID_Eventi->state(), ds::State::Edit);
        dm.CDSet_ContactID_Eventi->cancel();
        QCOMPARE(textAt(*dm.CDSet_ContactID_Eventi, 33, u"_Nome"), QStringLiteral("ZONA 5 (-,-,-,-)"));

        // Takes the last 30 events away and leaves 62. Row 62 is the event of zone 34, so zones
        // from 35 on have none.
        for (int i = 0; i < 30; ++i) {
            dm.CDSet_ContactID_Eventi->last();
            dm.CDSet_ContactID_Eventi->remove();
        }
        setAt(*dm.CDSet_Ingressi, 40, u"_Nome", QStringLiteral("FONDO")); // row 68 is gone
        QCOMPARE(dm.CDSet_ContactID_Eventi->recordCount(), 62);
        // The rule must neither add a row for zone 40 nor write its name into the last row there
        // is.
        dm.CDSet_ContactID_Eventi->last();
        QCOMPARE(dm.CDSet_ContactID_Eventi_Nome->asString(), QStringLiteral("ZONA 34 (-,-,-,-)"));
    }

    // Assigning through a second cursor runs the same rules.
    void rulesRunThroughAClone()
    {
        RulesFixture f;
        // A clone is a second cursor with its own position on the same rows. Pages that edit
        // through one depend on the rules running there too.
        auto zones = f->CDSet_Ingressi->clone();
        zones->setRecNo(7);
        zones->edit();
        zones->fieldByName(u"_Nome").setAsString(QStringLiteral("SOTANO"));
        zones->fieldByName(u"_FuncIngresso").setAsString(QStringLiteral("Solo Desarmar"));
        zones->post();
        QCOMPARE(textAt(*f->CDSet_ContactID_Eventi, 35, u"_Nome"), QStringLiteral("SOTANO - - - -"));
        // The first cursor did not move with the clone, so it has to be set to zone 7 before its
        // flag is read.
        f->CDSet_Ingressi->setRecNo(7);
        QVERIFY(f->CDSet_Ingressi_EnablePzX->asBoolean());
    }

    void zoneBecomesWireless()
    {
        RulesFixture f;
        TDM &dm = *f;
        // Named before it becomes wireless: the new list row has to take over the name the zone
        // already has.
        setAt(*dm.CDSet_Ingressi, 12, u"_Nome", QStringLiteral("JARDIN"));
        setAt(*dm.CDSet_Ingressi, 12, u"_TipoIngresso", kWireless);
        setAt(*dm.CDSet_Ingressi, 3, u"_TipoIngresso", kWireless);
        // Zone 3 was added after zone 12 but stands before it: the list is in order of zone
        // number, not of entry.
        QCOMPARE(wirelessZoneIds(dm), (QList<int>{0, 3, 12}));
        dm.CDSet_ZoneRadio->setRecNo(3);
        QCOMPARE(dm.CDSet_ZoneRadio_Nome->asString(), QStringLiteral("JARDIN"));
        // Once only.
        setAt(*dm.CDSet_Ingressi, 12, u"_TipoIngresso", kWireless);
        QCOMPARE(wirelessZoneIds(dm), (QList<int>{0, 3, 12}));
    }

    // Without the placeholder row the list is not kept at all.
    void emptyWirelessListStaysEmpty()
    {
        RulesFixture f;
        f->CDSet_ZoneRadio->first();
        // The row removed is the placeholder with _ID 0, the one row a new installation has in
        // this list.
        f->CDSet_ZoneRadio->remove();
        setAt(*f->CDSet_Ingressi, 2, u"_TipoIngresso", kWireless);
        QVERIFY(f->CDSet_ZoneRadio->isEmpty());
    }

    // Leaving "Inalámbrica" removes the list row and every link of the zone in both
    // device tables, also rows the wireless page's filter hides, and the page keeps
    // its filter, order and row.
    void zoneLeavesWireless()
    {
        RulesFixture f;
        TDM &dm = *f;
        // Both zones get their type before any link is made, since the change of type would clear
        // the links again. Zone 8 stays wireless and shows that only zone 7 is cleared.
        setAt(*dm.CDSet_Ingressi, 7, u"_TipoIngresso", kWireless);
        setAt(*dm.CDSet_Ingressi, 8, u"_TipoIngresso", kWireless);
        ds::DataSet &d433 = *dm.CDSet_DeviceRadio;
        ds::DataSet &d868 = *dm.CDSet_DeviceRadioZirel;
        // Several devices on the same input slot: every one must be reached.
        for (int d : {2, 3, 4, 60})
            link(d433, d, 1, 7);
        link(d433, 5, 3, 8);
        // Devices 100 and 128 lie outside the filter set below, so a rule that walks just the
        // visible rows would miss them.
        for (int d : {1, 2, 3, 100, 128})
            link(d868, d, 4, 7);
        link(d868, 9, 2, 8);
        d868.setFilter(QStringLiteral("_ID >= 1 and _ID <= 16"));
        d868.setFiltered(true);
        // Filter, order and row together are the state of the page that must come back after the
        // rule has run.
        d868.setRecNo(9);

        setAt(*dm.CDSet_Ingressi, 7, u"_TipoIngresso", kNone);

        QCOMPARE(wirelessZoneIds(dm), (QList<int>{0, 8}));
        QVERIFY(d868.isFiltered());
        QCOMPARE(d868.filter(), QStringLiteral("_ID >= 1 and _ID <= 16"));
        QCOMPARE(d868.recordCount(), 16);
        QCOMPARE(d868.recNo(), 9);
        QCOMPARE(d868.indexFieldNames(), QStringLiteral("_ID"));
        // With the filter off, all devices can be reached by row again, including 100 and 128.
        d868.setFiltered(false);
        for (int d : {2, 3, 4, 60}) {
            QCOMPARE(inOf(d433, d, 1), 0);
            QCOMPARE(inputOf(d433, d, 1), QString());
        }
        for (int d : {1, 2, 3, 100, 128}) {
            QCOMPARE(inOf(d868, d, 4), 0);
            QCOMPARE(inputOf(d868, d, 4), QString());
        }
        QCOMPARE(inOf(d433, 5, 3), 8);
        QCOMPARE(inOf(d868, 9, 2), 8);
        QCOMPARE(inOf(d868, 50, 4), 1); // the option value of an unrelated device
    }

    // Any change of type unlinks, also a change to "Inalámbrica".
    void anyTypeChangeUnlinks()
    {
        RulesFixture f;
        // Linked while the zone is still wired. Becoming wireless is a change of type like any
        // other, so the input goes back to 0.
        link(*f->CDSet_DeviceRadio, 1, 1, 4);
        setAt(*f->CDSet_Ingressi, 4, u"_TipoIngresso", kWireless);
        QCOMPARE(inOf(*f->CDSet_DeviceRadio, 1, 1), 0);
    }

    // A zone row without a number touches neither the list's placeholder row (_ID 0)
    // nor the unlinked device inputs (zone 0).
    void zoneWithoutANumber()
    {
        RulesFixture f;
        TDM &dm = *f;
        // The row is never posted: the rules run at the assignment, so the two assignments are
        // enough, and cancel() drops the row again.
        dm.CDSet_Ingressi->append();
        dm.CDSet_Ingressi_Nome->setAsString(QStringLiteral("NUEVA"));
        dm.CDSet_Ingressi_TipoIngresso->setAsString(kNone);
        dm.CDSet_Ingressi->cancel();
        QCOMPARE(wirelessZoneIds(dm), QList<int>{0});
        QCOMPARE(textAt(*dm.CDSet_ZoneRadio, 1, u"_Nome"), QString());
        QCOMPARE(inputOf(*dm.CDSet_DeviceRadio, 1, 1), QString());
        // This input holds 1 without any link having been made, so the rule must not have cleared
        // it.
        QCOMPARE(inOf(*dm.CDSet_DeviceRadioZirel, 1, 4), 1);
        // Number 0 would lead to row 0 + 28, which belongs to another event. Its text shows that
        // the zone text rule did not write there.
        QCOMPARE(textAt(*dm.CDSet_ContactID_Eventi, 28, u"_Nome"), QStringLiteral("FALLA AL ARMAR"));
    }

    // Word 12 changed: every copy of it in zones, outputs, partitions and groups follows
    // (not the fifth word), and the words must be sent again.
    void messageWordChanged()
    {
        RulesFixture f;
        TDM &dm = *f;
        // A reference is a pair of fields: _IMsg holds the number of the word, _Msg a copy of its
        // text. The rule finds the rows by the number and renews the copy.
        auto refer = [](ds::DataSet &t, int row, int k, const QString &text = QStringLiteral("ENTRANDA")) {
            t.setRecNo(row);
            t.edit();
            t.fieldByName(QStringLiteral("_IMsg%1").arg(k)).setAsInteger(12);
            t.fieldByName(QStringLiteral("_Msg%1").arg(k)).setAsString(text);
            t.post();
        };
        refer(*dm.CDSet_Ingressi, 3, 2);
        refer(*dm.CDSet_Ingressi, 9, 1);
        refer(*dm.CDSet_Ingressi, 9, 4);
        // The fifth word refers to word 12 as well but carries a text of its own, so an unwanted
        // overwrite would be seen.
        refer(*dm.CDSet_Ingressi, 9, 5, QStringLiteral("QUINTA"));
        refer(*dm.CDSet_Uscite, 17, 3);
        refer(*dm.CDSet_Parziali, 1, 4);
        refer(*dm.CDSet_Group, 4, 2);
        dm.CDSet_Ingressi->setRecNo(20);
        // Set to true first, so the check below shows that the change of a word cleared it.
        f.flags.MessagesSynced = true;

        // Words are numbered from 0 and rows from 1, so word 12 is in row 13.
        setAt(*dm.CDSet_Messaggi, 13, u"_Messaggio", QStringLiteral("PORTAL"));

        QVERIFY(!f.flags.MessagesSynced);
        QCOMPARE(textAt(*dm.CDSet_Ingressi, 3, u"_Msg2"), QStringLiteral("PORTAL"));
        QCOMPARE(textAt(*dm.CDSet_Ingressi, 9, u"_Msg1"), QStringLiteral("PORTAL"));
        QCOMPARE(textAt(*dm.CDSet_Ingressi, 9, u"_Msg4"), QStringLiteral("PORTAL"));
        QCOMPARE(textAt(*dm.CDSet_Ingressi, 9, u"_Msg5"), QStringLiteral("QUINTA"));
        // These words refer to another number and keep their dash, in the same row as well as in
        // the row next to one that changed.
        QCOMPARE(textAt(*dm.CDSet_Ingressi, 9, u"_Msg2"), QStringLiteral("-"));
        QCOMPARE(textAt(*dm.CDSet_Ingressi, 4, u"_Msg2"), QStringLiteral("-"));
        QCOMPARE(textAt(*dm.CDSet_Uscite, 17, u"_Msg3"), QStringLiteral("PORTAL"));
        QCOMPARE(textAt(*dm.CDSet_Uscite, 16, u"_Msg3"), QStringLiteral("-"));
        QCOMPARE(textAt(*dm.CDSet_Parziali, 1, u"_Msg4"), QStringLiteral("PORTAL"));
        QCOMPARE(textAt(*dm.CDSet_Group, 4, u"_Msg2"), QStringLiteral("PORTAL"));
        // The zone text rule ran for the zones in turn.
        QCOMPARE(textAt(*dm.CDSet_ContactID_Eventi, 31, u"_Nome"), QStringLiteral("ZONA 3 - PORTAL - -"));
        QCOMPARE(textAt(*dm.CDSet_ContactID_Eventi, 37, u"_Nome"), QStringLiteral("ZONA 9 PORTAL - - PORTAL"));
    }

    // Row 1 is word 0, to which every zone refers. The rule therefore has work in all zone rows,
    // and the cursor stays on 20 only if it is put back or never moved.
    void messageWordKeepsThePagesRow()
    {
        RulesFixture f;
        f->CDSet_Ingressi->setRecNo(20);
        f->CDSet_Uscite->setRecNo(5);
        setAt(*f->CDSet_Messaggi, 1, u"_Messaggio", QStringLiteral("NADA"));
        // Checked before the last line reads row 64 of the same table.
        QCOMPARE(f->CDSet_Ingressi->recNo(), 20);
        QCOMPARE(f->CDSet_Uscite->recNo(), 5);
        QCOMPARE(textAt(*f->CDSet_Ingressi, 64, u"_Msg4"), QStringLiteral("NADA")); // every zone refers to word 0
    }

    // Fixed for all rows: users 2 and 3 have 777777, user 4 has 333333. The expected warnings are
    // a list, so their number and order count too.
    void userCode_data()
    {
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("unique") << 5 << "123456" << false << QStringList();
        // Dashes stand for no code. Several users can be without one, so equal dashes are no
        // duplicate, whatever their number.
        QTest::newRow("no code") << 5 << "------" << false << QStringList();
        QTest::newRow("no code, short") << 5 << "----" << false << QStringList();
        QTest::newRow("another user's") << 5 << "592730" << false << QStringList{kDup};
        // Users 2 and 3 both match, but the search gives one message and not one per match.
        QTest::newRow("several others', warned once") << 5 << "777777" << false << QStringList{kDup};
        // User 1 already has this code; the comparison has to leave out the user's own row.
        QTest::newRow("its own") << 1 << "592730" << false << QStringList();
        QTest::newRow("installer code") << 6 << "940273" << false << QStringList{kTech};
        QTest::newRow("reset code") << 6 << "472085" << false << QStringList{kTech};
        // 333333 belongs to user 4 and to the installer. Both checks run, the one among users
        // first.
        QTest::newRow("another user's and the installer's") << 6 << "333333" << false << QStringList{kDup, kTech};
        QTest::newRow("during a transfer") << 5 << "592730" << true << QStringList();
        QTest::newRow("installer code during a transfer") << 6 << "940273" << true << QStringList();
    }
    void userCode()
    {
        QFETCH(int, user);
        QFETCH(QString, code);
        QFETCH(bool, busy);
        QFETCH(QStringList, warnings);
        RulesFixture f;
        TDM &dm = *f;
        // Users 2 and 3 are given the same code here, which would otherwise add a warning to the
        // list before the test begins.
        f.flags.TransferBusy = true; // set up quietly
        setAt(*dm.CDSet_Utenti, 2, u"_Codice", QStringLiteral("777777"));
        setAt(*dm.CDSet_Utenti, 3, u"_Codice", QStringLiteral("777777"));
        setAt(*dm.CDSet_Utenti, 4, u"_Codice", QStringLiteral("333333"));
        dm.CDSet_Tremavo->edit();
        dm.CDSet_Tremavo_PswInstallatore->setAsString(QStringLiteral("333333"));
        dm.CDSet_Tremavo->post();
        // The rows with 940273 need it as the installer code, in place of the 333333 set above.
        if (code == u"940273") {
            dm.CDSet_Tremavo->edit();
            dm.CDSet_Tremavo_PswInstallatore->setAsString(code);
            dm.CDSet_Tremavo->post();
        }
        // Set last, so that the flag has the row's value for the one assignment under test.
        f.flags.TransferBusy = busy;
        setAt(*dm.CDSet_Utenti, user, u"_Codice", code);
        QCOMPARE(f.windows.warnings, warnings);
        QCOMPARE(textAt(*dm.CDSet_Utenti, user, u"_Codice"), code); // kept in every case
    }

    // A user row being added is not checked.
    void userCodeOfANewRowIsNotChecked()
    {
        RulesFixture f;
        for (int i = 0; i < 3; ++i) {
            f->CDSet_Utenti->last();
            f->CDSet_Utenti->remove();
        }
        // The code is assigned while the row is still being added. The check applies to a change
        // in an existing user row.
        f->CDSet_Utenti->append();
        f->CDSet_Utenti_Codice->setAsString(QStringLiteral("940273"));
        f->CDSet_Utenti->post();
        QVERIFY(f.windows.warnings.isEmpty());
    }

    void userRenamed()
    {
        RulesFixture f;
        TDM &dm = *f;
        // The user links are nested in the output, so the output has to be current before a link
        // is appended; it then lands in that output's own list.
        auto linkUser = [&dm](int output, int user) {
            dm.CDSet_Uscite->setRecNo(output);
            dm.CDSet_UserLink->append();
            dm.CDSet_UserLink_ID->setAsInteger(user);
            dm.CDSet_UserLink_Nome->setAsString(QStringLiteral("USUARIO N°%1").arg(user));
            dm.CDSet_UserLink->post();
        };
        linkUser(2, 3);
        // A second user on the same output, whose name must stay.
        linkUser(2, 4);
        linkUser(5, 3);
        linkUser(17, 3);
        // Output 9 has no link. The rule has to visit outputs 2, 5 and 17 and still leave the
        // cursor here, which is checked before namesAt() moves it.
        dm.CDSet_Uscite->setRecNo(9);
        setAt(*dm.CDSet_Utenti, 3, u"_Nome", QStringLiteral("PEDRO"));
        QCOMPARE(dm.CDSet_Uscite->recNo(), 9);
        auto namesAt = [&dm](int output) {
            QStringList names;
            dm.CDSet_Uscite->setRecNo(output);
            for (dm.CDSet_UserLink->first(); !dm.CDSet_UserLink->eof(); dm.CDSet_UserLink->next())
                names << dm.CDSet_UserLink_Nome->asString();
            return names;
        };
        QCOMPARE(namesAt(2), (QStringList{"PEDRO", "USUARIO N°4"}));
        QCOMPARE(namesAt(5), QStringList{"PEDRO"});
        QCOMPARE(namesAt(17), QStringList{"PEDRO"});
    }

    // A text is checked part by part. A part above its bound gets the bound, a part with a blank
    // becomes 00, and an empty or short text becomes all zeros. If nothing had to change, the text
    // stays as typed.
    void timeTexts_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        const auto pulse = [](const char *name, const char *typed, const char *stored) {
            QTest::newRow(name) << "CDSet_Uscite" << "_PulseDuration" << typed << stored;
        };
        // Hours end at 17 and minutes and seconds at 59, so 18:75:99 has every part cut and
        // becomes 17:59:59.
        pulse("pulse above bounds", "18:75:99", "17:59:59");
        // The blank makes the whole hour zero; the 5 beside it is not read as five hours.
        pulse("pulse blank hour digit", " 5:30:00", "00:30:00");
        pulse("pulse blank minutes", "12:3 :45", "12:00:45");
        pulse("pulse at bounds", "17:59:59", "17:59:59");
        pulse("pulse zeros", "00:00:00", "00:00:00");
        pulse("pulse empty", "", "00:00:00");
        pulse("pulse blank text", "  :  :", "00:00:00");
        pulse("pulse all blank", "  :  :  ", "00:00:00");
        pulse("pulse short", "1:2", "00:00:00");
        pulse("pulse other separator rebuilt", "99.99.99", "17:59:59");
        // In range, so the text is not rebuilt and keeps its dots. The row above is out of range
        // and comes back with the separator of the locale.
        pulse("pulse other separator kept", "10.20.30", "10.20.30");
        // The bound applies to each part alone: 20:00:00 becomes 17:00:00, not the highest value
        // 17:59:59.
        QTest::newRow("delay above bounds") << "CDSet_Uscite" << "_PulseDelay" << "20:00:00" << "17:00:00";
        const auto timer = [](const char *name, const char *typed, const char *stored) {
            QTest::newRow(name) << "CDSet_Time_Timers" << "_Ora" << typed << stored;
        };
        timer("timer above bounds", "24:60", "23:59");
        timer("timer at bounds", "23:59", "23:59");
        timer("timer blank hour", " 7:05", "00:05");
        timer("timer empty", "", "00:00");
        timer("timer blank text", "  .", "00:00");
        const auto date = [](const char *field, const char *name, const char *typed, const char *stored) {
            QTest::newRow(name) << "CDSet_Time_Esclusione_Data" << field << typed << stored;
        };
        // Day and month are cut separately, to 31 and 12, without regard to the length of the
        // month.
        date("_Data1", "date above bounds", "32/13", "31/12");
        date("_Data2", "date to above bounds", "40/01", "31/01");
        date("_Data1", "date empty", "", "00/00");
        // Zero is allowed as day and month and is not raised to 1.
        date("_Data1", "date zeros", "00/00", "00/00");
        date("_Data1", "date in range", "15/06", "15/06");
        date("_Data2", "date blanks", " 1/1 ", "00/00");
    }
    void timeTexts()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        RulesFixture f;
        setAt(*f->tableByName(table), 1, field, typed);
        QCOMPARE(textAt(*f->tableByName(table), 1, field), stored);
    }

    // The separators are the locale's.
    void timeTextsUseTheLocaleSeparators()
    {
        RulesFixture f;
        // Has to follow the fixture, whose constructor sets the Spanish locale; its destructor
        // clears the setting again.
        SetSeparatorLocale(QLocale(QLocale::Finnish, QLocale::Finland));
        QCOMPARE(GetTimeSeparator(), QStringLiteral("."));
        // Typed with colons but out of range, so it is rebuilt, now with the dot the Finnish
        // locale uses in times.
        setAt(*f->CDSet_Uscite, 1, u"_PulseDuration", QStringLiteral("18:75:99"));
        QCOMPARE(f->CDSet_Uscite_PulseDuration->asString(), QStringLiteral("17.59.59"));
        setAt(*f->CDSet_Time_Timers, 1, u"_Ora", QString());
        QCOMPARE(f->CDSet_Time_Timers_Ora->asString(), QStringLiteral("00.00"));
        // German has the dot in dates, where the Spanish locale of the other tests has a slash.
        SetSeparatorLocale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(GetDateSeparator(), QStringLiteral("."));
        setAt(*f->CDSet_Time_Esclusione_Data, 1, u"_Data1", QStringLiteral("32/13"));
        QCOMPARE(f->CDSet_Time_Esclusione_Data_Data1->asString(), QStringLiteral("31.12"));
    }

    // A part that is no number reaches whoever assigned it, as an error it can handle.
    void timeTextsRefuseLetters_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("pulse hours") << "CDSet_Uscite" << "_PulseDuration" << "ab:00:00";
        QTest::newRow("pulse seconds") << "CDSet_Uscite" << "_PulseDelay" << "00:00:x1";
        // A plain conversion to a number would accept -5, and likewise the +1 of the next row. The
        // parts may hold digits only, so a sign is refused like a letter.
        QTest::newRow("timer minutes") << "CDSet_Time_Timers" << "_Ora" << "10:-5";
        QTest::newRow("date month") << "CDSet_Time_Esclusione_Data" << "_Data2" << "01/+1";
    }
    void timeTextsRefuseLetters()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        RulesFixture f;
        ds::DataSet &t = *f->tableByName(table);
        t.first();
        t.edit();
        bool thrown = false;
        // Caught by hand because the error must also name the field it came from. An exception of
        // another type is not caught here and fails the test.
        try {
            t.fieldByName(field).setAsString(typed);
        } catch (const ds::Error &e) {
            thrown = true;
            QCOMPARE(e.field(), field);
        }
        QVERIFY(thrown);
        QCOMPARE(t.state(), ds::State::Edit); // the caller decides
        // Ends the edit that the refused assignment left open.
        t.cancel();
    }

    // The row name starts with the model. On 1 and 4 the expansion resets a two-zone wiring in
    // zones up to 4 and a wired type in zones 6 to 12, while zone 13 is kept. On 2 and 5 the same
    // happens up to zones 8 and 24. Models 3, 6 and 7 change nothing.
    void inputExpansion_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString tz = QStringLiteral("2Zonas-4.7K-8.2K"); // 17th wiring type
        const QString r1k = QStringLiteral("1Resistencia-1K");
        const QString r3 = QStringLiteral("3Resistencias-2.2K-1K-4.7K"); // 16th
        QTest::newRow("1: zone 1 wireless") << 1 << 1 << kWireless << kWireless;
        QTest::newRow("1: zone 2 two zones") << 1 << 2 << tz << kNone;
        // The sixteenth wiring type is the last one that stays on these zones; the seventeenth, in
        // the row above, is reset.
        QTest::newRow("1: zone 3 sixteenth type") << 1 << 3 << r3 << r3;
        QTest::newRow("1: zone 4 other letter case") << 1 << 4 << "no configurada" << "no configurada";
        // Wireless is kept where a wired type is reset, as the row for zone 6 shows.
        QTest::newRow("1: zone 5 wireless") << 1 << 5 << kWireless << kWireless;
        QTest::newRow("1: zone 6 wired") << 1 << 6 << r1k << kNone;
        QTest::newRow("1: zone 12 wired") << 1 << 12 << "Switch Alarm" << kNone;
        QTest::newRow("1: zone 13 untouched") << 1 << 13 << "Switch Alarm" << "Switch Alarm";
        QTest::newRow("4: zone 4 two zones") << 4 << 4 << tz << kNone;
        QTest::newRow("4: zone 9 wired") << 4 << 9 << r1k << kNone;
        QTest::newRow("2: zone 8 two zones") << 2 << 8 << tz << kNone;
        QTest::newRow("2: zone 9 wired") << 2 << 9 << r1k << kNone;
        QTest::newRow("2: zone 24 wired") << 2 << 24 << r1k << kNone;
        QTest::newRow("2: zone 25 untouched") << 2 << 25 << r1k << r1k;
        QTest::newRow("5: zone 24 wired") << 5 << 24 << r1k << kNone;
        QTest::newRow("3: nothing") << 3 << 2 << tz << tz;
        QTest::newRow("6: nothing") << 6 << 6 << r1k << r1k;
        QTest::newRow("7: nothing") << 7 << 6 << r1k << r1k;
    }
    void inputExpansion()
    {
        QFETCH(int, model);
        QFETCH(int, zone);
        QFETCH(QString, before);
        QFETCH(QString, after);
        RulesFixture f(model);
        TDM &dm = *f;
        // The type comes first and the link second. The other way round, this assignment would
        // already clear the link, and the check after the expansion would prove nothing.
        setAt(*dm.CDSet_Ingressi, zone, u"_TipoIngresso", before);
        link(*dm.CDSet_DeviceRadio, 1, 1, zone);
        // Zone 30 is in none of the ranges above, so the cursor stands away from the zones the
        // rule may reset.
        dm.CDSet_Ingressi->setRecNo(30);
        setAt(*dm.CDSet_ExpIngressi, 1, u"_Enable", true);
        QCOMPARE(dm.CDSet_Ingressi->recNo(), 30);
        QCOMPARE(textAt(*dm.CDSet_Ingressi, zone, u"_TipoIngresso"), after);
        // A reset ran the zone type rule: the zone lost its device link.
        QCOMPARE(inOf(*dm.CDSet_DeviceRadio, 1, 1), before == after ? zone : 0);
        // Disabling checks again.
        setAt(*dm.CDSet_Ingressi, zone, u"_TipoIngresso", before);
        setAt(*dm.CDSet_ExpIngressi, 1, u"_Enable", false);
        QCOMPARE(textAt(*dm.CDSet_Ingressi, zone, u"_TipoIngresso"), after);
    }
};

TREMAVO_TEST(TstFieldRules)
#include "tst_fieldrules.moc"
