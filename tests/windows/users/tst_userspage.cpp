// The users page in the real window: names and codes are typed while the other
// columns are chosen over the selected rows, a code takes the mask of the code length
// and is masked while typed, the partition columns a four-partition model lacks stay
// as they are on a click while the others flip, a chosen type goes to every selected
// user, the reveal toggle shows the codes, and pictures of the page.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "windows/support/ScreenSnap.h"
#include "windows/support/TypingCases.h"
#include "support/TestRegistry.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/UsersPage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

void setCodeLength(TDM &dm, int stored)
{
    ds::DataSet &parameters = dm.CDSet_ParVari_Lunghezza_codici->dataSet();
    parameters.edit();
    dm.CDSet_ParVari_Lunghezza_codici->setAsInteger(stored);
    parameters.post();
}

void setCode(TDM &dm, int rec, const QString &code)
{
    ds::DataSet &users = *dm.CDSet_Utenti;
    users.setRecNo(rec);
    users.edit();
    dm.CDSet_Utenti_Codice->setAsString(code);
    users.post();
}

QString codeOf(TDM &dm, int rec)
{
    dm.CDSet_Utenti->setRecNo(rec);
    return dm.CDSet_Utenti_Codice->asString();
}

} // namespace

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
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        QCOMPARE(p.shell->DM()->GetSystemType(), model);
        TForm6 &e = p.showPage(0);
        auto *g = e.Control<widgets::DataGrid>(ctl::UsersGrid);
        QVERIFY(g);
        const int column = g->columnOfField(field);
        QVERIFY(column > 0);
        // A four-partition model's layout hides partitions 5..8; shown anyway, they stay inert.
        QCOMPARE(g->gridColumn(column).visible, flips || !field.startsWith(u"_Pz"));
        g->setColumnVisible(column, true);
        QCoreApplication::processEvents();
        ds::DataSet &users = *p.shell->DM()->CDSet_Utenti;
        users.setRecNo(2);
        const bool before = users.fieldByName(field).asBoolean();
        clickCell(g, column, 1);
        QCOMPARE(users.recNo(), 2);
        QCOMPARE(users.fieldByName(field).asBoolean(), flips ? !before : before);
    }

    // Names and codes are typed one row at a time; the other columns are chosen, on as
    // many rows as are selected.
    void typingSwitch_data()
    {
        typingcases::addColumns();
        QTest::newRow("name is typed") << ctl::UsersGrid.toString() << "_Nome" << true;
        QTest::newRow("code is typed") << ctl::UsersGrid.toString() << "_Codice" << true;
        QTest::newRow("type is chosen") << ctl::UsersGrid.toString() << "_TipolUtenti" << false;
        QTest::newRow("partition is chosen") << ctl::UsersGrid.toString() << "_Pz1" << false;
        QTest::newRow("group is chosen") << ctl::UsersGrid.toString() << "_Grp3" << false;
        QTest::newRow("number is not typed") << ctl::UsersGrid.toString() << "_ID" << false;
    }
    void typingSwitch()
    {
        const typingcases::Case c = typingcases::fetch();
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(UsersPageIndex);
        auto *g = e.Control<widgets::DataGrid>(c.grid);
        clickCell(g, 0, 0);
        clickCell(g, 0, 2, Qt::ControlModifier);
        QCOMPARE(g->selectedRowCount(), 2);
        clickCell(g, c.field, 3, Qt::ControlModifier);
        QCOMPARE(g->testOption(widgets::DataGrid::MultiSelect), !c.typing);
        // Typing drops the rows chosen before.
        if (c.typing)
            QCOMPARE(g->selectedRowCount(), 0);
        else
            QVERIFY(g->selectedRowCount() > 0);
        typingcases::verify(g, c, 3);
    }

    // A typed name is posted as soon as another column is entered; a name may hold
    // blanks and end before its sixteenth place.
    void typedNamePostedOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("all sixteen places") << "Puerta-del-patio" << "PUERTA-DEL-PATIO";
        QTest::newRow("short, with a blank") << "Sala 2" << "SALA 2";
    }
    void typedNamePostedOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(0);
        auto *g = e.Control<widgets::DataGrid>(ctl::UsersGrid);
        ds::DataSet &users = *p.shell->DM()->CDSet_Utenti;
        clickCell(g, g->columnOfField(u"_Nome"), 1);
        QTest::keyClicks(g, typed.left(1));
        QVERIFY(g->isEditingCell());
        QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
        clickCell(g, g->columnOfField(u"_Grp1"), 1);
        QApplication::processEvents();
        QCOMPARE(users.state(), ds::State::Browse);
        QCOMPARE(users.recNo(), 2);
        QCOMPARE(users.fieldByName(u"_Nome").asString(), stored);
    }

    // Entering a code cell gives the user codes and the installer code the mask of the
    // code length, and the installer's box shows it at once.
    void codeMaskFollowsLength_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("mask");
        QTest::newRow("xxxx, four digits") << 3 << 1 << "9999;1;_";
        QTest::newRow("xxxxxx, six digits") << 3 << 0 << "999999;1;_";
        QTest::newRow("any other value, six digits") << 3 << 5 << "999999;1;_";
        QTest::newRow("xxxx on the second family") << 6 << 1 << "9999;1;_";
    }
    void codeMaskFollowsLength()
    {
        QFETCH(int, model);
        QFETCH(int, stored);
        QFETCH(QString, mask);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(0);
        auto *g = e.Control<widgets::DataGrid>(ctl::UsersGrid);
        UsersPage::SetCodeMasks(*p.shell->DM(), QStringLiteral("CCCCCCCC;1;_"));
        setCodeLength(*p.shell->DM(), stored);
        clickCell(g, g->columnOfField(u"_Nome"), 1);
        QCOMPARE(p.shell->DM()->CDSet_Utenti_Codice->editMask(), QStringLiteral("CCCCCCCC;1;_"));
        clickCell(g, g->columnOfField(u"_Codice"), 1);
        QCOMPARE(p.shell->DM()->CDSet_Utenti_Codice->editMask(), mask);
        QCOMPARE(p.shell->DM()->CDSet_Tremavo_PswInstallatore->editMask(), mask);
        auto *installer = e.Control<widgets::DbEdit>(ctl::InstallerCodeEdit);
        QVERIFY(installer);
        QCOMPARE(installer->editMask(), mask);
        // Choosing the other length with the code cell current changes the masks with it.
        auto *length = e.Control<widgets::DbRadioGroup>(ctl::CodeLengthRadio);
        QVERIFY(length);
        const bool four = mask.startsWith(u"9999;");
        length->button(four ? 0 : 1)->click();
        QApplication::processEvents();
        QCOMPARE(p.shell->DM()->CDSet_ParVari_Lunghezza_codici->asInteger(), four ? 0 : 1);
        const QString other = four ? QStringLiteral("999999;1;_") : QStringLiteral("9999;1;_");
        QCOMPARE(p.shell->DM()->CDSet_Utenti_Codice->editMask(), other);
        QCOMPARE(installer->editMask(), other);
    }

    // With four digits a stored six-digit code shows shortened; opening its cell and
    // leaving it untouched keeps all six, typing stores at most four digits, and what
    // is typed is masked until the codes are revealed.
    void typedCodeInFourDigits()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(0);
        auto *g = e.Control<widgets::DataGrid>(ctl::UsersGrid);
        auto *reveal = e.findChild<QCheckBox *>(ctl::ShowCodesCheck.toString());
        QVERIFY(reveal);
        setCodeLength(*p.shell->DM(), 1);
        setCode(*p.shell->DM(), 2, QStringLiteral("123456"));
        const int code = g->columnOfField(u"_Codice");
        clickCell(g, code, 1);
        QTest::keyClick(g, Qt::Key_F2);
        QVERIFY(g->isEditingCell());
        auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->text(), QStringLiteral("1234"));
        clickCell(g, g->columnOfField(u"_Grp1"), 0);
        QApplication::processEvents();
        QCOMPARE(codeOf(*p.shell->DM(), 2), QStringLiteral("123456"));

        reveal->setChecked(true);
        clickCell(g, code, 1);
        QTest::keyClicks(g, QStringLiteral("9"));
        QVERIFY(g->isEditingCell());
        edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(edit);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QTest::keyClicks(edit, QStringLiteral("8x765"));
        QCOMPARE(edit->text(), QStringLiteral("9876"));
        clickCell(g, g->columnOfField(u"_Grp1"), 0);
        QApplication::processEvents();
        QCOMPARE(p.shell->DM()->CDSet_Utenti->state(), ds::State::Browse);
        QCOMPARE(codeOf(*p.shell->DM(), 2), QStringLiteral("9876"));
    }

    // A flipped group goes to every selected user.
    void flipSpreadsOverSelectedUsers()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(0);
        auto *g = e.Control<widgets::DataGrid>(ctl::UsersGrid);
        ds::DataSet &users = *p.shell->DM()->CDSet_Utenti;
        clickCell(g, 0, 1);
        clickCell(g, 0, 3, Qt::ControlModifier);
        users.setRecNo(5);
        const bool before = users.fieldByName(u"_Grp2").asBoolean();
        clickCell(g, g->columnOfField(u"_Grp2"), 4, Qt::ControlModifier);
        QApplication::processEvents();
        for (int rec : {2, 4, 5}) {
            users.setRecNo(rec);
            QCOMPARE(users.fieldByName(u"_Grp2").asBoolean(), !before);
        }
        users.setRecNo(3);
        QCOMPARE(users.fieldByName(u"_Grp2").asBoolean(), before);
    }

    // A user type chosen in its box goes to every selected user, and to the current one
    // alone when none is selected.
    void typeSpreadsOverSelectedUsers_data()
    {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("clicked");
        QTest::newRow("two users chosen") << QList<int>{2, 4} << 5;
        QTest::newRow("none chosen") << QList<int>{} << 3;
    }
    void typeSpreadsOverSelectedUsers()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(int, clicked);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(0);
        auto *g = e.Control<widgets::DataGrid>(ctl::UsersGrid);
        ds::DataSet &users = *p.shell->DM()->CDSet_Utenti;
        for (int rec : chosen)
            clickCell(g, 0, rec - 1, Qt::ControlModifier);
        const int type = g->columnOfField(u"_TipolUtenti");
        clickCell(g, type, clicked - 1, chosen.isEmpty() ? Qt::NoModifier : Qt::ControlModifier);
        auto *box = qobject_cast<widgets::DbComboBox *>(e.Engine()->Editor(ctl::UserTypeEditor));
        QVERIFY(box && box->isVisible());
        const QString picked = QStringLiteral("Usuario activa salidas");
        pickItem(box, int(box->items().indexOf(picked)));
        QCOMPARE(users.state(), ds::State::Browse);
        QList<int> changed = chosen;
        changed << clicked;
        for (int rec = 1; rec <= users.recordCount(); ++rec) {
            users.setRecNo(rec);
            QCOMPARE(users.fieldByName(u"_TipolUtenti").asString() == picked, changed.contains(rec));
        }
    }

    // A row being edited takes its position as its number once the number column is
    // entered (the numbers have a gap after a user was deleted).
    void editedRowTakesItsNumber()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(0);
        auto *g = e.Control<widgets::DataGrid>(ctl::UsersGrid);
        ds::DataSet &users = *p.shell->DM()->CDSet_Utenti;
        users.setRecNo(2);
        users.remove();
        users.setRecNo(2);
        QCOMPARE(users.fieldByName(u"_ID").asInteger(), 3);
        clickCell(g, g->columnOfField(u"_Nome"), 1);
        QTest::keyClicks(g, QStringLiteral("P"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("uerta-del-patio"));
        clickCell(g, 0, 1);
        QApplication::processEvents();
        QCOMPARE(users.state(), ds::State::Browse);
        QCOMPARE(users.recNo(), 2);
        QCOMPARE(users.fieldByName(u"_ID").asInteger(), 2);
        QCOMPARE(users.fieldByName(u"_Nome").asString(), QStringLiteral("PUERTA-DEL-PATIO"));
    }

    void pictures_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        for (int model : {3, 1}) {
            QTest::addRow("users, model %d", model) << model << 0 << QStringLiteral("users-model%1").arg(model);
            QTest::addRow("partitions, model %d", model) << model << 6 << QStringLiteral("partitions-model%1").arg(model);
            QTest::addRow("groups, model %d", model) << model << 7 << QStringLiteral("groups-model%1").arg(model);
        }
    }
    // Each page with a partition or group current and links chosen, as a user sees it.
    void pictures()
    {
        QFETCH(int, model);
        QFETCH(int, page);
        QFETCH(QString, name);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(page);
        if (page == 6 || page == 7) {
            auto *owners = e.Control<widgets::DataGrid>(page == 6 ? ctl::PartitionsGrid : ctl::GroupsGrid);
            auto *source = e.Control<widgets::DataGrid>(page == 6 ? ctl::PartitionZoneCandidatesGrid
                                                                  : ctl::GroupPartitionCandidatesGrid);
            auto *links = e.Control<widgets::DataGrid>(page == 6 ? ctl::PartitionZoneLinksGrid
                                                                 : ctl::GroupPartitionLinksGrid);
            clickCell(owners, 1, 1);
            clickCell(source, 1, 0);
            clickCell(source, 1, 2);
            e.Action2->trigger();
            QApplication::processEvents();
            clickCell(links, 1, 0);
            clickCell(source, 1, 1);
        }
        screensnap::snap(e, name);
    }

    void revealToggleAndPicture()
    {
        EditorWindow p(2, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(0);
        auto *reveal = e.findChild<QCheckBox *>(ctl::ShowCodesCheck.toString());
        QVERIFY(reveal);
        QVERIFY(!reveal->isChecked());
        screensnap::snap(e, QStringLiteral("users-codes-masked"));
        reveal->setChecked(true);
        screensnap::snap(e, QStringLiteral("users-codes-revealed"));
    }
};

TREMAVO_TEST(TstUsersPage)
#include "tst_userspage.moc"
