// The program as a user meets it: an installation opened from the registry, values
// changed on several pages, everything sent to a simulated panel, a fresh
// installation of the same model that receives everything back, and the database
// file as it was left once the program has ended and started again.
#include "windows/editorwindow/EditorProgram.h"
#include "support/TestRegistry.h"
#include "model/SharedState.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/TForm_Anagrafica.h"

#include <QTest>

namespace {

struct Values {
    QString zoneEntryTime, user, phone;
    bool operator==(const Values &) const = default;
};

Values current()
{
    DM->CDSet_Ingressi->first();
    DM->CDSet_Utenti->first();
    DM->CDSet_Phone->first();
    return {DM->CDSet_Ingressi_TimeInIngresso->asString(), DM->CDSet_Utenti_Nome->asString(),
            DM->CDSet_Phone_Tel->asString()};
}

void change(ds::DataSet &table, ds::Field &field, const QString &text)
{
    table.first();
    table.edit();
    field.setAsString(text);
    table.post();
}

// Runs the transfer to its end.
bool runToEnd(EditorProgram &p)
{
    p.tick(4000);
    return !ComSet->TransferRunning();
}

} // namespace

class TstEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void sendAllThenReceiveAllIntoAFreshInstallation_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("Vordenplus") << 3;
        QTest::newRow("Doltam") << 6;
    }
    void sendAllThenReceiveAllIntoAFreshInstallation()
    {
        QFETCH(int, model);
        EditorProgram p(model, EditorProgram::OpenedFromRegistry);
        QVERIFY(p.connectPanel());
        TForm6 &e = p.editor();
        // The zones, users and telephone pages.
        change(*DM->CDSet_Ingressi, *DM->CDSet_Ingressi_TimeInIngresso, QStringLiteral("45"));
        change(*DM->CDSet_Utenti, *DM->CDSet_Utenti_Nome, QStringLiteral("ANA"));
        change(*DM->CDSet_Phone, *DM->CDSet_Phone_Tel, QStringLiteral("911223344"));
        const Values sent = current();
        // The simulated panel names no model of ours: the user goes on with it.
        p.boxes.answers.enqueue(true);
        e.Action6Execute();
        QVERIFY(runToEnd(p));
        QVERIFY2(p.boxes.messages.contains(QStringLiteral("message: Operación exitosa")),
                 qPrintable(p.boxes.messages.join(" | ")));

        DM->AddDataSet(model);
        Form_Anagrafica->Button_OkClick();
        QVERIFY(current() != sent);
        p.boxes.messages.clear();
        p.boxes.answers.enqueue(true);
        p.boxes.answers.enqueue(true);
        e.Action5Execute();
        QVERIFY(runToEnd(p));
        QVERIFY2(p.boxes.messages.contains(QStringLiteral("message: Operación exitosa")),
                 qPrintable(p.boxes.messages.join(" | ")));
        QCOMPARE(current().zoneEntryTime, sent.zoneEntryTime);
        QCOMPARE(current().user, sent.user);
        QCOMPARE(current().phone, sent.phone);

        // Quit (the database is saved) and start again: both installations are there.
        p.panel.reset();
        SerialPort.reset();
        QCOMPARE(p.shell->Shutdown(), 0);
        p.shell.reset();
        p.shell = std::make_unique<TremavoShell>();
        QVERIFY(p.shell->StartDataModule());
        QCOMPARE(DM->CDSet_Tremavo->recordCount(), 2);
        DM->CDSet_Tremavo->last();
        QCOMPARE(DM->GetSystemType(), model);
        QCOMPARE(current(), sent);
        DM->CDSet_Tremavo->first();
        QCOMPARE(current(), sent);
    }
};

TREMAVO_TEST(TstEndToEnd)
#include "tst_endtoend.moc"
