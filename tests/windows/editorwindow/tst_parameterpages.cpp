// The single-value controls of the parameter pages on a new model-3 installation:
// each bound to its field, the number and time lists, the radio groups' stored
// values, the ON/OFF captions, the states at creation and the masked secrets.
#include "windows/support/EditorWindow.h"
#include "support/TestRegistry.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/text/EditMask.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/PageBuilder.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TremavoShell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QStringList itemsOf(const QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

class TstParameterPages : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsBoundToItsField()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        int bound = 0;
        for (const editorpages::PageNode &n : editorpages::PageNodes()) {
            if (!n.field)
                continue;
            const QString name = QString::fromUtf16(n.name);
            QWidget *w = p.editor().Control(name);
            QVERIFY2(w, qPrintable(name));
            const widgets::FieldBinding *b = dynamic_cast<const widgets::FieldBinding *>(w);
            QVERIFY2(b, qPrintable(name));
            QVERIFY2(b->dataSource(), qPrintable(name));
            QCOMPARE(b->dataSource()->objectName(), QString::fromUtf16(n.dataSource));
            QCOMPARE(b->dataField(), QString::fromUtf16(n.field));
            QVERIFY2(b->field(), qPrintable(name + QStringLiteral(" has no field ") + b->dataField()));
            ++bound;
        }
        QVERIFY2(bound > 120, qPrintable(QString::number(bound)));
    }

    void numberAndTimeLists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("last");
        auto row = [](const char *tag, const char *name, int count, int index, const char *item, const char *last) {
            QTest::newRow(tag) << QString::fromLatin1(name) << count << index << QString::fromUtf8(item)
                               << QString::fromUtf8(last);
        };
        row("call interval 0..240, 199 included", "DBComboBox34", 241, 199, "199", "240");
        row("call attempts 0..9", "DBComboBox35", 10, 0, "0", "9");
        row("message repeats 0..9", "DBComboBox36", 10, 9, "9", "9");
        row("answer wait 0..60", "DBComboBox37", 61, 60, "60", "60");
        row("siren time 0..240", "DBComboBox17", 241, 199, "199", "240");
        row("siren cycles 0..32", "DBComboBox16", 33, 32, "32", "32");
        row("siren pause 0..240", "DBComboBox15", 241, 100, "100", "240");
        row("squawk delay 100 ms steps", "DBComboBox39", 21, 1, "100 msec.", "2 Sec.");
        row("squawk delay 1 s", "DBComboBox39", 21, 10, "1 Sec.", "2 Sec.");
        row("squawk delay 1,1 s", "DBComboBox39", 21, 11, "1,1 Sec.", "2 Sec.");
        row("self-exclusion cycles 0..10", "DBComboBox23", 11, 10, "10", "10");
        row("mains failure 0..240", "DBComboBox22", 241, 199, "199", "240");
        row("self-test hour 0..23", "DBComboBox19", 24, 23, "23", "23");
        row("self-test minute 0..59", "DBComboBox51", 60, 59, "59", "59");
        row("self-test days 0..10", "DBComboBox48", 11, 0, "0", "10");
        row("self-test interval hours", "DBComboBox49", 24, 12, "12", "23");
        row("self-test interval minutes", "DBComboBox50", 60, 30, "30", "59");
        row("rings 0..10", "DBComboBox20", 11, 5, "5", "10");
        row("event delay 0..240", "DBComboBox21", 241, 240, "240", "240");
        row("session time-out 20..60", "DBComboBox33", 41, 0, "20", "60");
        row("monitor time-out 0..240", "DBComboBox31", 241, 199, "199", "240");
        row("DTMF amplitude GSM 0..3", "DBComboBox46", 4, 3, "3", "3");
        row("attempts 0..10", "DBComboBox6", 11, 10, "10", "10");
        row("call delay whole seconds", "DBComboBox41", 10, 1, "1 Sec.", "9 Sec.");
        row("answering machine skip 0..10", "DBComboBox27", 11, 10, "10", "10");
        row("DTMF amplitude PSTN 0..1", "DBComboBox26", 2, 1, "1", "1");
        row("ringback pause of a new installation", "DBComboBox25", 100, 45, "4,5 Sec.", "9,9 Sec.");
        row("ringback pause 900 ms", "DBComboBox25", 100, 9, "900 msec.", "9,9 Sec.");
        row("Contact ID codes 100..999", "DBComboBox45", 900, 0, "100", "999");
        row("GPRS network", "DBComboBox40", 3, 1, "2G", "3G");
        row("line tamper", "DBComboBox18", 2, 0, "Normalmente cerrado", "Con resistencia de fin de linea");
        row("voice priority", "DBComboBox4", 4, 1, "PSTN con Backup GSM", "Solo GSM");
        row("Contact ID priority", "DBComboBox8", 4, 0, "Solo PSTN", "Solo GSM");
        row("receiver coding", "DBComboBox43", 3, 1, "ADEMCO(4+2)", "SIA FSK");
    }
    void numberAndTimeLists()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, item);
        QFETCH(QString, last);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        auto *c = p.editor().Control<QComboBox>(name);
        QVERIFY(c);
        const QStringList items = itemsOf(c);
        QCOMPARE(items.size(), count);
        QCOMPARE(items[index], item);
        QCOMPARE(items.last(), last);
    }

    void aValueOutsideTheListShowsNoSelection()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        auto *siren = p.editor().Control<widgets::DbComboBox>(u"DBComboBox17");
        p.shell->DM()->CDSet_ParVari->edit();
        p.shell->DM()->CDSet_ParVari->field(u"_TempoSirena").setAsInteger(30);
        p.shell->DM()->CDSet_ParVari->post();
        QCOMPARE(siren->currentText(), QStringLiteral("30"));
        p.shell->DM()->CDSet_ParVari->edit();
        p.shell->DM()->CDSet_ParVari->field(u"_TempoSirena").setAsInteger(250);
        p.shell->DM()->CDSet_ParVari->post();
        QCOMPARE(siren->currentIndex(), -1);
        QCOMPARE(p.shell->DM()->CDSet_ParVari->field(u"_TempoSirena").asInteger(), 250);
        // A new installation's ringback pause is item 45.
        QCOMPARE(p.editor().Control<QComboBox>(u"DBComboBox25")->currentIndex(), 45);
    }

    void radioGroupsStoreThePosition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("items");
        const QStringList priority{"NINGUNO", "PSTN", "GSM", "2G/3G", "LAN"};
        QTest::newRow("priority 1") << "DBRadioGroup3" << "_Net_Priority1" << priority;
        QTest::newRow("priority 2") << "DBRadioGroup5" << "_Net_Priority2" << priority;
        QTest::newRow("priority 3") << "DBRadioGroup6" << "_Net_Priority3" << priority;
        QTest::newRow("priority 4") << "DBRadioGroup7" << "_Net_Priority4" << priority;
        QTest::newRow("code length") << "DBRadioGroup1" << "_Lunghezza_codici" << QStringList{"xxxxxx", "xxxx"};
        QTest::newRow("battery charge") << "DBRadioGroup2" << "_RicaricaBatteria" << QStringList{"LENTO", "RAPIDO"};
        QTest::newRow("learning signal") << "DBRadioGroup4" << "_TipoApprendimento"
                                         << QStringList{"CUALQUIEN SEÑAL", "SOLO TECLA LEARN"};
        QTest::newRow("receiver protocol") << "DBRadioGroup18" << "_Net_ADEMCO_Codifica"
                                           << QStringList{"IT GPRS RX", "DC 09 CID", "DC 09 SIA"};
        QTest::newRow("IP 1 protocol") << "DBRadioGroup19" << "_Net_GPRS_IP1Proto" << QStringList{"TCP", "UDP"};
    }
    void radioGroupsStoreThePosition()
    {
        QFETCH(QString, name);
        QFETCH(QString, field);
        QFETCH(QStringList, items);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        auto *g = p.editor().Control<widgets::DbRadioGroup>(name);
        QVERIFY(g);
        QCOMPARE(g->items(), items);
        for (int i = items.size() - 1; i >= 0; --i) {
            g->button(i)->click();
            QCOMPARE(g->field()->asString(), QString::number(i));
            QCOMPARE(g->dataField(), field);
        }
    }

    void onOffCaptionsFollowTheTick()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        for (const editorpages::PageNode &n : editorpages::PageNodes()) {
            if (!n.has(editorpages::NodeFlag::OnOff))
                continue;
            auto *box = p.editor().Control<widgets::DbCheckBox>(QString::fromUtf16(n.name));
            QVERIFY(box);
            // Some boxes are off for the model; the caption rule is the same for them.
            box->setEnabled(true);
            box->setChecked(false);
            QCOMPARE(box->text(), QStringLiteral("OFF"));
            QVERIFY(!box->font().bold());
            box->click();
            QVERIFY(box->isChecked());
            QCOMPARE(box->text(), QStringLiteral("ON"));
            QVERIFY(box->font().bold());
            QVERIFY(box->field()->asBoolean());
        }
    }

    void statesAtCreation()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        for (const char16_t *name : {u"DBEdit1", u"DBEdit2", u"DBEdit33", u"DBEdit34", u"DBEdit8", u"DBEdit9",
                                     u"DBEdit10", u"DBEdit11", u"DBCheckBox14", u"DBCheckBox15", u"DBCheckBox18",
                                     u"DBEdit12", u"DBEdit16", u"DBEdit15", u"DBComboBox40"})
            QVERIFY2(!p.editor().Control(name)->isEnabled(), qPrintable(QString::fromUtf16(name)));
        for (const char16_t *name : {u"DBCheckBox13", u"DBCheckBox50", u"DBCheckBox20", u"DBEdit19"})
            QVERIFY2(p.editor().Control(name)->isEnabled(), qPrintable(QString::fromUtf16(name)));
        // The address edits follow the DHCP box from the start: a new installation takes its address from DHCP.
        QVERIFY(p.shell->DM()->CDSet_Tremavo_Net_DHCP->asBoolean());
        QVERIFY(!p.editor().Control(u"DBEdit3")->isEnabled());
        for (const char16_t *name : {u"DBCheckBox117", u"GroupBox110"})
            QVERIFY2(p.editor().Control(name)->isHidden(), qPrintable(QString::fromUtf16(name)));
        QVERIFY(p.editor().Control(u"DBEdit10")->parentWidget()->isHidden() || p.editor().Control(u"DBEdit10")->isHidden());
        // The hidden URL edits leave no caption behind.
        for (const char16_t *name : {u"Label16", u"Label17"})
            QVERIFY2(p.editor().Control(name)->isHidden(), qPrintable(QString::fromUtf16(name)));
        QCOMPARE(p.editor().Control<QLineEdit>(u"Edit3")->text(), QStringLiteral("443"));
        QVERIFY(!p.editor().Control<QLineEdit>(u"Edit2")->text().isEmpty());
    }

    void secretsAreMaskedWithARevealToggle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::newRow("installer code") << "DBEdit13" << "_PswInstallatore";
        QTest::newRow("call reset code") << "DBEdit14" << "_PswReset";
        QTest::newRow("GPRS password") << "DBEdit16" << "_Net_GPRS_PSW";
        QTest::newRow("network password") << "DBEdit2" << "_Net_PSW";
    }
    void secretsAreMaskedWithARevealToggle()
    {
        QFETCH(QString, name);
        QFETCH(QString, field);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        auto *edit = p.editor().Control<widgets::DbEdit>(name);
        QVERIFY(edit);
        QCOMPARE(edit->dataField(), field);
        QVERIFY(edit->isHiddenInput());
        QVERIFY(!edit->isRevealed());
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        auto *reveal = p.editor().findChild<QCheckBox *>(PageBuilder::RevealName(name));
        QVERIFY(reveal);
        reveal->setEnabled(true);
        reveal->click();
        QVERIFY(edit->isRevealed());
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        reveal->click();
        QVERIFY(!edit->isRevealed());
    }

    void theDateMaskKeepsTheYear()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        const text::EditMask mask(p.shell->DM()->CDSet_ParVari_Data->editMask());
        const QString stored = QStringLiteral("26 DIC 2026");
        QCOMPARE(mask.storedText(mask.cellsFromStored(stored)), stored);
        QCOMPARE(mask.firstInvalid(mask.cellsFromStored(stored)), -1);
        // The year is four digits to type, none of them fixed.
        for (int pos = 7; pos < 11; ++pos)
            QVERIFY(mask.isSlot(pos));
    }

    // The line termination with the end-of-line resistor is one character longer than
    // its field: chosen with the mouse, it is kept cut and still shown as chosen when
    // the page comes back, and after the installation is opened again.
    void aLineTerminationCutToItsFieldStaysChosen()
    {
        EditorWindow w(3, EditorWindow::Shown);
        TForm6 &e = w.editor();
        auto *tamper = e.Control<widgets::DbComboBox>(u"DBComboBox18");
        for (QWidget *page : {e.Control(u"TabSheet6"), e.Control(u"TabSheet37")})
            qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget())->setCurrentWidget(page);
        QTRY_VERIFY(tamper->isVisible());
        const QString item = tamper->itemText(1);
        const int size = w.shell->DM()->CDSet_ParVari->field(u"_TipoTamperLinea").size();
        QCOMPARE(item, QStringLiteral("Con resistencia de fin de linea"));
        QVERIFY(item.size() > size);

        QTest::mouseClick(tamper, Qt::LeftButton);
        QVERIFY(tamper->isListOpen());
        // A release too soon after the list opened is the opening click's own.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QAbstractItemView *list = tamper->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
        QTRY_VERIFY(!tamper->isListOpen());
        e.Action20Execute();
        QCOMPARE(w.shell->DM()->CDSet_ParVari->field(u"_TipoTamperLinea").asString(), item.left(size));
        QCOMPARE(tamper->currentIndex(), 1);

        e.PageControl->setCurrentIndex(0);
        e.PageControl->setCurrentWidget(e.Control(u"TabSheet6"));
        QCOMPARE(tamper->currentIndex(), 1);
        QCOMPARE(tamper->currentText(), item);
        w.shell->Form_Anagrafica()->Button_OkClick();
        QCOMPARE(tamper->currentIndex(), 1);
    }

    void noSelectionForAnUnknownLineTermination()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        p.shell->DM()->CDSet_ParVari->edit();
        p.shell->DM()->CDSet_ParVari->field(u"_TipoTamperLinea").setAsString(QStringLiteral("Otra"));
        p.shell->DM()->CDSet_ParVari->post();
        QCOMPARE(p.editor().Control<QComboBox>(u"DBComboBox18")->currentIndex(), -1);
        p.shell->DM()->CDSet_ParVari->edit();
        p.shell->DM()->CDSet_ParVari->field(u"_TipoTamperLinea").setAsString(QStringLiteral("Normalmente cerrado"));
        p.shell->DM()->CDSet_ParVari->post();
        QCOMPARE(p.editor().Control<QComboBox>(u"DBComboBox18")->currentIndex(), 0);
    }
};

TREMAVO_TEST(TstParameterPages)
#include "tst_parameterpages.moc"
