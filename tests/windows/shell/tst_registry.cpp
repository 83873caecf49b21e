// The customer registry and the panel-model dialog: enabled states, column fitting,
// create and delete, import, export and a new database, on the real data module.
#include "model/ControlNames.h"
#include "windows/support/RecordingDialogs.h"
#include "windows/support/StartedProgram.h"
#include "support/TestRegistry.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbRadioGroup.h"
#include "platform/widgets/TableModel.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/TAboutBox.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TTypeCentral.h"
#include "windows/shell/TremavoShell.h"
#include "support/NewInstallation.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The state of the registry's commands at one moment. The four flags are compared together, so a
// test cannot check one button and miss a change in another.
struct Enabled {
    bool nuevo, borrar, ok, groups;
};

// isEnabled() is also false when a parent is disabled. While the model dialog keeps the whole
// registry disabled, all four flags therefore read as off. The groups flag is on only if both
// group boxes are.
Enabled enabledOf(const TForm_Anagrafica &r)
{
    return {r.Button_Crea->isEnabled(), r.Button_Elimina->isEnabled(), r.Button_Ok->isEnabled(),
            r.GroupBox5->isEnabled() && r.GroupBox6->isEnabled()};
}

// Turns the flags into text so that a failed comparison prints them by name. {true, false, false,
// false} gives "Nuevo on Borrar off OK off groups off".
QString show(const Enabled &e)
{
    return QStringLiteral("Nuevo %1 Borrar %2 OK %3 groups %4")
        .arg(e.nuevo ? "on" : "off", e.borrar ? "on" : "off", e.ok ? "on" : "off", e.groups ? "on" : "off");
}

// A file that cannot be opened gives the same empty result as an empty file, so two missing files
// would compare as equal. Callers have to check for content separately.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Program = StartedProgram;

} // namespace

// Each test that needs the program builds its own, with the number of installations given to it,
// and reads the boxes it raised from p.boxes. The database path is global, so where a test needs
// several programs, inner braces end one before the next starts.
class TstRegistry : public QObject {
    Q_OBJECT
private slots:
    void columnFitting_data()
    {
        QTest::addColumn<int>("client");
        QTest::addColumn<QList<int>>("minimums");
        QTest::addColumn<QList<int>>("widths");
        const QList<int> small{40, 16, 16, 16, 16};
        // The five starting widths add up to 623. Each column gains 10, for a total of 673; the
        // remaining 25 of the 698 are not given to the columns.
        QTest::newRow("wider spreads equally") << 698 << small << QList<int>{158, 178, 119, 114, 104};
        // Each column loses 29. The share is a fraction between 29 and 30, and rounding down
        // instead of toward zero would take 30 from each.
        QTest::newRow("narrower truncates toward zero") << 500 << small << QList<int>{119, 139, 80, 75, 65};
        // Each column would lose 69. That leaves 99 and 40 for the second and third, which are
        // raised to their minimums of 120 and 90. The others do not pay for it, so the total of
        // 349 is wider than the 300 available.
        QTest::newRow("never below a minimum") << 300 << QList<int>{40, 120, 90, 16, 16}
                                               << QList<int>{79, 120, 90, 35, 25};
        // A minimum of 0 takes the first column out of the sharing: it stays at 148 and the other
        // four gain 12 each, not 10.
        QTest::newRow("a column without minimum keeps its width")
            << 698 << QList<int>{0, 16, 16, 16, 16} << QList<int>{148, 180, 121, 116, 106};
    }
    void columnFitting()
    {
        QFETCH(int, client);
        QFETCH(QList<int>, minimums);
        QFETCH(QList<int>, widths);
        std::vector<int> w{148, 168, 109, 104, 94};
        // The widths are changed in place, so the vector is both input and result. The function is
        // static, and no window is needed to test the arithmetic.
        TForm_Anagrafica::FitColumnWidths(w, std::vector<int>(minimums.begin(), minimums.end()), client, true, true);
        QCOMPARE(QList<int>(w.begin(), w.end()), widths);
    }

    void captionsAndColumns()
    {
        Program p;
        TForm_Anagrafica &r = p.registry();
        QCOMPARE(r.GroupBox3->title(), QString("Direccion Cliente"));
        QCOMPARE(r.GroupBox2->title(), QString("Nota"));
        QCOMPARE(r.Button_Crea->text(), QString("Nuevo"));
        QCOMPARE(r.Button_Elimina->text(), QString("Borrar"));
        QCOMPARE(r.DBGrid1->columnCount(), 5);
        const QStringList titles{"N°", "Telefono Administracion Remota", "Constraseña", "Sistema", "Tipo"};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(r.DBGrid1->gridColumn(c).title, titles[c]);
        QVERIFY(!r.DBGrid1->gridColumn(0).readOnly);
        QVERIFY(r.DBGrid1->gridColumn(4).readOnly);
    }

    void enabledStates()
    {
        // The three states expected below: an empty database leaves only "Nuevo", at least one
        // installation turns everything on, and the open model dialog turns everything off.
        const Enabled none{true, false, false, false};
        const Enabled some{true, true, true, true};
        const Enabled dialogOpen{false, false, false, false};
        {
            Program p;
            QCOMPARE(show(enabledOf(p.registry())), show(none));
            p.registry().Button_CreaClick();
            QCOMPARE(show(enabledOf(p.registry())), show(dialogOpen));
            QVERIFY(!p.registry().isEnabled());
            QVERIFY(p.shell->TypeCentral()->isVisible());
            p.shell->TypeCentral()->ComboBox1->setCurrentIndex(3);
            p.shell->TypeCentral()->OKBtnClick();
            QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 1);
            QCOMPARE(p.shell->DM()->CDSet_Tremavo_TipoCentrale->asString(), QString("MODEL Vordenplus"));
            QCOMPARE(show(enabledOf(p.registry())), show(some));
            QVERIFY(p.registry().isEnabled());
            // The dialog forgets its choice after OK, so the next new installation does not start
            // with the model of the last one.
            QCOMPARE(p.shell->TypeCentral()->ComboBox1->currentIndex(), -1);
        }
        {
            Program p(2);
            // Called by hand so that the commands are set with the two installations present.
            p.registry().FormCreate();
            QCOMPARE(show(enabledOf(p.registry())), show(some));
            // The answer has to be in the queue before the handler runs, because the handler asks
            // its question and goes on within this one call.
            p.boxes.answers.enqueue(true);
            p.registry().Button_EliminaClick();
            QCOMPARE(p.boxes.messages, QStringList{"ask: Eliminar la configuración seleccionada?"});
            QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 1);
            QCOMPARE(show(enabledOf(p.registry())), show(some));
            p.boxes.answers.enqueue(false); // Cancel deletes nothing
            p.registry().Button_EliminaClick();
            QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 1);
            p.boxes.answers.enqueue(true);
            p.registry().Button_EliminaClick();
            QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 0);
            QCOMPARE(show(enabledOf(p.registry())), show(none));
            // With nothing left to delete the handler gives a message and asks no question. It is
            // called directly because the button is now disabled and would ignore a click.
            p.registry().Button_EliminaClick();
            QCOMPARE(p.boxes.messages.last(), QString("message: No hay configuraciones activas"));
        }
    }

    void modelDialog()
    {
        Program p;
        p.registry().Button_CreaClick();
        // The first entry of the list is no model: OK refuses it with a message and keeps the
        // dialog open, and no installation is created.
        p.shell->TypeCentral()->ComboBox1->setCurrentIndex(0);
        p.shell->TypeCentral()->OKBtnClick();
        QCOMPARE(p.boxes.messages, QStringList{"message: Seleccione el tipo de sistema"});
        QVERIFY(p.shell->TypeCentral()->isVisible());
        QCOMPARE(p.shell->TypeCentral()->ComboBox1->count(), 8);
        QCOMPARE(p.shell->TypeCentral()->ComboBox1->itemText(7), QString("MODEL DoltamGPRS"));
        QVERIFY(!p.shell->TypeCentral()->close()); // the close box does nothing
        QVERIFY(p.shell->TypeCentral()->isVisible());
        p.shell->TypeCentral()->CancelBtnClick(); // in an empty database: only "Nuevo"
        QVERIFY(!p.shell->TypeCentral()->isVisible());
        QCOMPARE(show(enabledOf(p.registry())), show(Enabled{true, false, false, false}));
        QVERIFY(p.registry().isEnabled());
        QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 0);
    }

    void closingAsksToLeaveOnlyWhenEmpty()
    {
        Program p;
        p.registry().show();
        // The queued no makes the window refuse to close: close() returns false and the program is
        // not ended.
        p.boxes.answers.enqueue(false);
        QVERIFY(!p.registry().close());
        QCOMPARE(p.boxes.messages, QStringList{"ask: Desea salir?"});
        QVERIFY(p.boxes.ended.isEmpty());
    }

    void closingWithInstallationsOpensTheEditor()
    {
        Program p(1);
        p.registry().show();
        QVERIFY(p.registry().close());
        QCOMPARE(p.boxes.messages, QStringList());
        QVERIFY(p.boxes.ended.isEmpty());
        QVERIFY(p.shell->Form6() && p.shell->Form6()->isVisible());
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(p.registry().Editor, static_cast<QWidget *>(p.shell->Form6()));
    }

    void importAGoodFileCopiesItBeside()
    {
        Program p(1);
        QTemporaryDir elsewhere;
        const QString other = elsewhere.filePath(QStringLiteral("otra.cds"));
        {
            // The file is made by a separate data module, which is gone before the import starts.
            // Its two installations differ in number from the one in the program, so the count
            // shows which database is loaded.
            TDM source;
            QVERIFY(source.AddDataSet(2).ok());
            QVERIFY(source.AddDataSet(5).ok());
            QVERIFY(source.SaveToFile(other));
        }
        // The path is copied because the import changes DatabasePath, and the old file is opened
        // again at the end.
        const QString before = DatabasePath;
        p.boxes.files.enqueue(other);
        p.registry().Action2ExecuteImport();
        QCOMPARE(p.boxes.messages, QStringList());
        QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 2);
        // The program goes on with a copy in its own folder under the same file name and not with
        // the file that was chosen. The settings must name that copy too, or the next start would
        // open the old database.
        QCOMPARE(DatabasePath, QDir(p.dir.path()).filePath(QStringLiteral("otra.cds")));
        QVERIFY(QFile::exists(DatabasePath));
        QCOMPARE(TIni(SettingsFilePath()).PathDatabase(), DatabasePath);
        // The database left behind was saved first.
        TDM old;
        QVERIFY(old.LoadFromFile(before));
        QCOMPARE(old.CDSet_Tremavo->recordCount(), 1);
    }

    // Import DB of a good file, then OK (both through the window's own menu and button):
    // the installation opened shows its own rows on every page, as after any other open.
    void anImportedInstallationOpensWithItsRows()
    {
        Program p(1);
        QTemporaryDir elsewhere;
        const QString other = elsewhere.filePath(QStringLiteral("importada.cds"));
        int users = 0, zones = 0, outputs = 0, partitions = 0;
        {
            TDM source;
            QVERIFY(source.AddDataSet(2).ok());
            QVERIFY(source.AddDataSet(5).ok());
            // The edits and counts below are made with the first installation current, the one
            // that the test expects to see in the editor. Its names are changed to a text that the
            // other installation does not carry.
            source.CDSet_Tremavo->first();
            for (ds::DataSet *t : {source.CDSet_Utenti, source.CDSet_Ingressi, source.CDSet_Uscite}) {
                t->first();
                t->edit();
                t->fieldByName(u"_Nome").setAsString(QStringLiteral("IMPORTADO"));
                t->post();
            }
            source.CDSet_ParVari->edit();
            // This 1 must come back at the end of the test as the second button of the code length
            // group, since button indexes start at 0.
            source.CDSet_ParVari->fieldByName(u"_Lunghezza_codici").setAsInteger(1);
            source.CDSet_ParVari->post();
            users = source.CDSet_Utenti->recordCount();
            zones = source.CDSet_Ingressi->recordCount();
            outputs = source.CDSet_Uscite->recordCount();
            partitions = source.CDSet_Parziali->recordCount();
            QVERIFY(source.SaveToFile(other));
        }
        // The editor is already showing when the database is replaced, so rows left over from the
        // previous installation would be noticed.
        p.shell->Form6()->show();
        p.registry().show();
        p.boxes.files.enqueue(other);
        // trigger() goes through the action's own connection, whereas the test above calls the
        // import handler directly.
        p.registry().Action2->trigger();
        QCOMPARE(p.boxes.messages, QStringList());
        QVERIFY(p.registry().Button_Ok->isEnabled());
        QTest::mouseClick(p.registry().Button_Ok, Qt::LeftButton);
        QVERIFY(p.shell->Form6()->isVisible());
        QVERIFY(!p.registry().isVisible());

        // The rows are counted in the grid's model and not in the data set, which could be right
        // while the grid still shows the old rows.
        const auto rowsOf = [&p](QStringView grid) {
            return p.shell->Form6()->Control<widgets::DataGrid>(grid)->tableModel()->rowCount();
        };
        // The column is found by its field name, so the test does not depend on the order of the
        // columns in each grid.
        const auto firstName = [&p](QStringView grid) {
            auto *g = p.shell->Form6()->Control<widgets::DataGrid>(grid);
            return g->tableModel()->index(0, g->columnOfField(u"_Nome")).data(Qt::EditRole).toString();
        };
        // Counts of zero would let empty grids pass the comparisons below.
        QVERIFY(users > 0 && zones > 0 && outputs > 0 && partitions > 0);
        QCOMPARE(rowsOf(ctl::UsersGrid), users);
        QCOMPARE(firstName(ctl::UsersGrid), QStringLiteral("IMPORTADO"));
        QCOMPARE(rowsOf(ctl::ZoneWordsGrid), zones);
        QCOMPARE(firstName(ctl::ZoneFunctionsGrid), QStringLiteral("IMPORTADO"));
        QCOMPARE(rowsOf(ctl::OutputWordsGrid), outputs);
        QCOMPARE(firstName(ctl::OutputFunctionsGrid), QStringLiteral("IMPORTADO"));
        QCOMPARE(rowsOf(ctl::PartitionsGrid), partitions);
        auto *codes = p.shell->Form6()->Control<widgets::DbRadioGroup>(ctl::CodeLengthRadio);
        // Both the group's index and the button itself are checked, as the index could be right
        // while another button looks chosen.
        QCOMPARE(codes->itemIndex(), 1);
        QVERIFY(codes->button(1)->isChecked());
    }

    // After Import DB or New Conf. the commands follow what the database now holds.
    void commandsFollowTheNewDatabase_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("imported"); // -1: New Conf. instead
        QTest::addColumn<bool>("any");
        QTest::newRow("Import DB of an empty file") << 2 << 0 << false;
        QTest::newRow("Import DB of installations, from none") << 0 << 2 << true;
        QTest::newRow("Import DB of installations over others") << 1 << 3 << true;
        QTest::newRow("New Conf.") << 2 << -1 << false;
    }
    void commandsFollowTheNewDatabase()
    {
        QFETCH(int, before);
        QFETCH(int, imported);
        QFETCH(bool, any);
        Program p(before);
        p.registry().hide(); // shown again over what the program now holds
        p.registry().show();
        // What is expected follows from the starting count: with 0 installations only "Nuevo" is
        // on, with 1 or 2 all commands are.
        QCOMPARE(show(enabledOf(p.registry())), show(Enabled{true, before > 0, before > 0, before > 0}));
        QTemporaryDir elsewhere;
        if (imported >= 0) {
            const QString other = elsewhere.filePath(QStringLiteral("otra.cds"));
            {
                TDM source;
                // With 0 installations the loop below adds nothing, so the table is opened here
                // for the empty file to be saved.
                source.CDSet_Tremavo->open();
                for (int i = 0; i < imported; ++i)
                    QVERIFY(source.AddDataSet(i + 1).ok());
                QVERIFY(source.SaveToFile(other));
            }
            p.boxes.files.enqueue(other);
            p.registry().Action2->trigger();
        } else {
            p.boxes.files.enqueue(elsewhere.filePath(QStringLiteral("archivo")));
            p.registry().Action3->trigger();
        }
        QCOMPARE(p.boxes.messages, QStringList());
        // New Conf. is marked by -1, which std::max turns into the 0 installations expected after
        // it.
        QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), std::max(imported, 0));
        QCOMPARE(show(enabledOf(p.registry())), show(Enabled{true, any, any, any}));
    }

    // The registry comes up centred on the main form, the start picture, every time it
    // is shown; without one, on the screen.
    void opensCentredOnTheMainForm()
    {
        Program p(1);
        TAboutBox about;
        // The picture is moved off its place so that its centre is not the centre of the screen;
        // otherwise the two cases could not be told apart.
        about.move(about.pos() + QPoint(-90, 40));
        p.registry().MainForm = &about;
        p.registry().hide(); // shown by the start of the program
        p.registry().show();
        QCOMPARE(p.registry().frameGeometry().center(), about.frameGeometry().center());
        p.registry().hide();
        // The registry is put in the corner while hidden, so it reaches the centre again only if
        // showing it computes the position anew.
        p.registry().move(0, 0);
        p.registry().show();
        QCOMPARE(p.registry().frameGeometry().center(), about.frameGeometry().center());
        // This sets up the case without a main form. It also clears the pointer before the picture
        // goes, which is destroyed ahead of the program because it was declared later.
        p.registry().MainForm = nullptr;
        p.registry().hide();
        p.registry().move(0, 0);
        p.registry().show();
        QCOMPARE(p.registry().frameGeometry().center(), p.registry().screen()->availableGeometry().center());
    }

    void importOfAnotherStructureKeepsTheDatabase()
    {
        Program p(3);
        const QString before = DatabasePath;
        p.boxes.files.enqueue(QStringLiteral(TREMAVO_TEST_DATA "/datapacket/example.cds"));
        p.registry().Action2ExecuteImport();
        QCOMPARE(p.boxes.messages, QStringList{"message: El catalogo no correspone a las tablas"});
        QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 3);
        QCOMPARE(DatabasePath, before);
        // A refused import must leave the running database as it was: the same path, all three
        // installations and the table still open for the registry to work on.
        QVERIFY(p.shell->DM()->CDSet_Tremavo->isActive());
    }

    void exportOverItselfDoesNothing()
    {
        Program p(1);
        const QByteArray before = bytesOf(DatabasePath);
        p.boxes.files.enqueue(DatabasePath);
        p.registry().Action4ExecuteExport();
        QCOMPARE(p.boxes.messages, QStringList());
        // An export that opened its own source for writing would have emptied the file, so the
        // file must still have content. The comparison further down needs this too, as two empty
        // results would be equal.
        QVERIFY(!bytesOf(DatabasePath).isEmpty());
        // An export elsewhere gets ".cds" and the saved database.
        const QString plain = QDir(p.dir.path()).filePath(QStringLiteral("copia"));
        p.boxes.files.enqueue(plain);
        p.registry().Action4ExecuteExport();
        QCOMPARE(bytesOf(plain + ".cds"), bytesOf(DatabasePath));
        Q_UNUSED(before);
    }

    // What the data module refuses is shown in its own words, and the registry goes on.
    void refusalsAreShownInTheirOwnWords()
    {
        // The hook makes a table refuse an operation with an error that carries a table, a field
        // and a reason. Made-up names are used so that the expected text can only come from this
        // error: "CDSet_X", "_Y" and "no" give "CDSet_X._Y: no".
        const auto refuse = [](ds::DataSet &) { throw ds::Error(QStringLiteral("CDSet_X"), QStringLiteral("_Y"), QStringLiteral("no")); };
        const QString shown = QStringLiteral("warning: CDSet_X._Y: no");
        {
            Program p(2);
            // The refusal comes from another table in the middle of creating the installation. The
            // count must be back at 2, so no half-made installation is left.
            p.shell->DM()->CDSet_Messaggi->beforePost = refuse;
            p.create(3);
            QCOMPARE(p.boxes.messages, QStringList{shown});
            QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 2);
            QVERIFY(p.registry().isEnabled());
        }
        {
            Program p(2);
            p.shell->DM()->CDSet_Tremavo->beforeDelete = refuse;
            p.boxes.answers.enqueue(true);
            p.registry().Button_EliminaClick();
            QCOMPARE(p.boxes.messages, (QStringList{"ask: Eliminar la configuración seleccionada?", shown}));
            QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 2);
        }
        {
            Program p(2);
            p.shell->DM()->CDSet_Tremavo->beforeDelete = refuse;
            p.boxes.files.enqueue(QDir(p.dir.path()).filePath(QStringLiteral("archivo.cds")));
            p.registry().Action3ExecuteNewConfig();
            QCOMPARE(p.boxes.messages, QStringList{shown});
            QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 2);
            // New Conf. must not leave the table's controls disabled when the error cuts it short,
            // or the grids would no longer follow the data.
            QVERIFY(!p.shell->DM()->CDSet_Tremavo->controlsDisabled());
        }
        {
            Program p(1);
            p.shell->DM()->CDSet_Tremavo->edit();
            p.shell->DM()->CDSet_Tremavo_NomeCliente->setAsString(QStringLiteral("Farmacia Soler"));
            p.shell->DM()->CDSet_Tremavo->beforePost = refuse;
            // OK has to save the pending edit first. As that is refused, the table must remain in
            // its edit state, so the name that was typed is not lost and can be corrected.
            p.registry().Button_OkClick();
            QVERIFY(p.boxes.messages.contains(shown));
            QCOMPARE(p.shell->DM()->CDSet_Tremavo->state(), ds::State::Edit);
        }
    }

    void newConfOntoTheFileInUseIsRefused()
    {
        Program p(2);
        p.boxes.files.enqueue(DatabasePath);
        p.registry().Action3ExecuteNewConfig();
        // One warning and nothing else, with both installations kept: the database is not emptied
        // when it has not been archived.
        QCOMPARE(p.boxes.messages.size(), 1);
        QVERIFY(p.boxes.messages.first().startsWith("warning: "));
        QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 2);
    }

    void newConfArchivesThenEmpties()
    {
        Program p(2);
        const QString inUse = DatabasePath;
        // The extension is compared with its letter case, so "archivo.CDS" is saved as
        // "archivo.CDS.cds".
        const QString archive = QDir(p.dir.path()).filePath(QStringLiteral("archivo.CDS"));
        p.boxes.files.enqueue(archive);
        p.registry().Action3ExecuteNewConfig();
        QCOMPARE(p.boxes.messages, QStringList());
        QCOMPARE(p.shell->DM()->CDSet_Tremavo->recordCount(), 0);
        // Only the archive gets the new name. The program stays on the path it was using, now with
        // no installations, and the path shown must say the same.
        QCOMPARE(DatabasePath, inUse);
        TDM archived;
        QVERIFY(archived.LoadFromFile(archive + ".cds")); // ".CDS" gets ".cds" added
        QCOMPARE(archived.CDSet_Tremavo->recordCount(), 2);
        QCOMPARE(p.shell->ShownDatabasePath(), inUse);
    }
};

TREMAVO_TEST(TstRegistry)
#include "tst_registry.moc"
