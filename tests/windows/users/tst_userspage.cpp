// The users page in the real window: the partition columns a four-partition model
// lacks stay as they are on a click while the others flip, the reveal toggle shows
// the codes, and a picture of the page.
#include "windows/ScreenSnap.h"
#include "windows/users/PageWindow.h"
#include "support/TestRegistry.h"
#include "platform/dataset/DataSet.h"

#include <QCheckBox>

class TstUsersPage : public QObject {
    Q_OBJECT
private slots:
    void partitionClicks_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("flips");
        QTest::newRow("type 2, _Pz5 inert") << 2 << "_Pz5" << false;
        QTest::newRow("type 2, _Pz8 inert") << 2 << "_Pz8" << false;
        QTest::newRow("type 2, _Pz4 flips") << 2 << "_Pz4" << true;
        QTest::newRow("type 2, _Grp2 flips") << 2 << "_Grp2" << true;
        QTest::newRow("type 3, _Pz5 flips") << 3 << "_Pz5" << true;
        QTest::newRow("type 3, _Pz8 flips") << 3 << "_Pz8" << true;
    }
    void partitionClicks()
    {
        QFETCH(int, model);
        QFETCH(QString, field);
        QFETCH(bool, flips);
        EditorProgram p(model, EditorProgram::OpenedFromRegistry);
        QCOMPARE(DM->GetSystemType(), model);
        TForm6 &e = showPage(p, 0);
        auto *g = e.Control<widgets::DataGrid>(u"DBGrid6");
        QVERIFY(g);
        const int column = g->columnOfField(field);
        QVERIFY(column > 0);
        // A four-partition model's layout hides partitions 5..8; shown anyway, they stay inert.
        QCOMPARE(g->gridColumn(column).visible, flips || !field.startsWith(u"_Pz"));
        g->setColumnVisible(column, true);
        QCoreApplication::processEvents();
        ds::DataSet &users = *DM->CDSet_Utenti;
        users.setRecNo(2);
        const bool before = users.fieldByName(field).asBoolean();
        clickCell(g, column, 1);
        QCOMPARE(users.recNo(), 2);
        QCOMPARE(users.fieldByName(field).asBoolean(), flips ? !before : before);
    }

    void revealToggleAndPicture()
    {
        EditorProgram p(2, EditorProgram::OpenedFromRegistry);
        TForm6 &e = showPage(p, 0);
        auto *reveal = e.findChild<QCheckBox *>(QStringLiteral("CheckBoxMostrarCodigos"));
        QVERIFY(reveal);
        QVERIFY(!reveal->isChecked());
        screensnap::snap(e, QStringLiteral("users-codes-masked"));
        reveal->setChecked(true);
        screensnap::snap(e, QStringLiteral("users-codes-revealed"));
    }
};

TREMAVO_TEST(TstUsersPage)
#include "tst_userspage.moc"
