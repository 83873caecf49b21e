// The single-value controls of the parameter pages on a new model-3 installation:
// each bound to its field, the number and time lists, the radio groups' stored
// values, the ON/OFF captions, the states at creation and the masked secrets.
#include "model/ControlNames.h"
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

// Reads the texts by position, so the result keeps the order of the list. That order matters
// because the tests compare both a text and the place where it stands.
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
            const QString name = n.name.toString();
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
        auto row = [](const char *tag, QStringView name, int count, int index, const char *item, const char *last) {
            QTest::newRow(tag) << name.toString() << count << index << QString::fromUtf8(item)
                               << QString::fromUtf8(last);
        };
        row("call interval 0..240, 199 included", ctl::CallRetryTimeBox, 241, 199, "199", "240");
        row("call attempts 0..9", ctl::CallAttemptsBox, 10, 0, "0", "9");
        row("message repeats 0..9", ctl::MessageRepeatsBox, 10, 9, "9", "9");
        row("answer wait 0..60", ctl::AnswerWaitBox, 61, 60, "60", "60");
        row("siren time 0..240", ctl::SirenTimeBox, 241, 199, "199", "240");
        row("siren cycles 0..32", ctl::SirenCyclesBox, 33, 32, "32", "32");
        row("siren pause 0..240", ctl::SirenPauseBox, 241, 100, "100", "240");
        row("squawk delay 100 ms steps", ctl::SquawkTimeBox, 21, 1, "100 msec.", "2 Sec.");
        row("squawk delay 1 s", ctl::SquawkTimeBox, 21, 10, "1 Sec.", "2 Sec.");
        row("squawk delay 1,1 s", ctl::SquawkTimeBox, 21, 11, "1,1 Sec.", "2 Sec.");
        row("self-exclusion cycles 0..10", ctl::AutoExclusionCyclesBox, 11, 10, "10", "10");
        row("mains failure 0..240", ctl::MainsFailureDelayBox, 241, 199, "199", "240");
        row("self-test hour 0..23", ctl::LifeTestStartHourBox, 24, 23, "23", "23");
        row("self-test minute 0..59", ctl::LifeTestStartMinuteBox, 60, 59, "59", "59");
        row("self-test days 0..10", ctl::LifeTestDaysBox, 11, 0, "0", "10");
        row("self-test interval hours", ctl::LifeTestHoursBox, 24, 12, "12", "23");
        row("self-test interval minutes", ctl::LifeTestMinutesBox, 60, 30, "30", "59");
        row("rings 0..10", ctl::AnswerRingsBox, 11, 5, "5", "10");
        row("event delay 0..240", ctl::EventDelayBox, 241, 240, "240", "240");
        row("session time-out 20..60", ctl::GprsSessionTimeoutBox, 41, 0, "20", "60");
        row("monitor time-out 0..240", ctl::GprsMonitorTimeoutBox, 241, 199, "199", "240");
        row("DTMF amplitude GSM 0..3", ctl::ContactIdPulseBox, 4, 3, "3", "3");
        row("attempts 0..10", ctl::ContactIdAttemptsBox, 11, 10, "10", "10");
        row("call delay whole seconds", ctl::CallDelayBox, 10, 1, "1 Sec.", "9 Sec.");
        row("answering machine skip 0..10", ctl::AnsweringMachineSkipBox, 11, 10, "10", "10");
        row("DTMF amplitude PSTN 0..1", ctl::DtmfLevelBox, 2, 1, "1", "1");
        row("ringback pause of a new installation", ctl::RingbackPauseBox, 100, 45, "4,5 Sec.", "9,9 Sec.");
        row("ringback pause 900 ms", ctl::RingbackPauseBox, 100, 9, "900 msec.", "9,9 Sec.");
        row("Contact ID codes 100..999", ctl::ContactIdCodeEditor, 900, 0, "100", "999");
        row("GPRS network", ctl::GprsNetworkBox, 3, 1, "2G", "3G");
        row("line tamper", ctl::LineTamperTypeBox, 2, 0, "Normalmente cerrado", "Con resistencia de fin de linea");
        row("voice priority", ctl::VoicePriorityBox, 4, 1, "PSTN con Backup GSM", "Solo GSM");
        row("Contact ID priority", ctl::ContactIdPriorityBox, 4, 0, "Solo PSTN", "Solo GSM");
        row("receiver coding", ctl::ReceiverProtocolEditor, 3, 1, "ADEMCO(4+2)", "SIA FSK");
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
        auto *siren = p.editor().Control<widgets::DbComboBox>(ctl::SirenTimeBox);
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
        QCOMPARE(p.editor().Control<QComboBox>(ctl::RingbackPauseBox)->currentIndex(), 45);
    }

    void radioGroupsStoreThePosition_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("items");
        const QStringList priority{"NINGUNO", "PSTN", "GSM", "2G/3G", "LAN"};
        QTest::newRow("priority 1") << ctl::Priority1Radio.toString() << "_Net_Priority1" << priority;
        QTest::newRow("priority 2") << ctl::Priority2Radio.toString() << "_Net_Priority2" << priority;
        QTest::newRow("priority 3") << ctl::Priority3Radio.toString() << "_Net_Priority3" << priority;
        QTest::newRow("priority 4") << ctl::Priority4Radio.toString() << "_Net_Priority4" << priority;
        QTest::newRow("code length") << ctl::CodeLengthRadio.toString() << "_Lunghezza_codici"
                                     << QStringList{"xxxxxx", "xxxx"};
        QTest::newRow("battery charge") << ctl::BatteryChargeRadio.toString() << "_RicaricaBatteria"
                                        << QStringList{"LENTO", "RAPIDO"};
        QTest::newRow("learning signal") << ctl::LearningSignalRadio.toString() << "_TipoApprendimento"
                                         << QStringList{"CUALQUIEN SEÑAL", "SOLO TECLA LEARN"};
        QTest::newRow("receiver protocol") << ctl::ReceiverEncodingRadio.toString() << "_Net_ADEMCO_Codifica"
                                           << QStringList{"IT GPRS RX", "DC 09 CID", "DC 09 SIA"};
        QTest::newRow("IP 1 protocol") << ctl::GprsIp1ProtocolRadio.toString() << "_Net_GPRS_IP1Proto"
                                       << QStringList{"TCP", "UDP"};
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
            auto *box = p.editor().Control<widgets::DbCheckBox>(n.name.toString());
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
        for (QStringView name : {ctl::NetUserNameEdit, ctl::NetPasswordEdit, ctl::SystemNameEdit, ctl::CloudTokenEdit,
                                 ctl::CloudNameEdit, ctl::CloudUrl1Edit, ctl::CloudUrl2Edit, ctl::CloudUrl3Edit,
                                 ctl::NotifyArmingCheck, ctl::NotifyUsersCheck, ctl::NotifyAlarmsCheck,
                                 ctl::GprsApnEdit, ctl::GprsPasswordEdit, ctl::GprsUserNameEdit, ctl::GprsNetworkBox})
            QVERIFY2(!p.editor().Control(name)->isEnabled(), qPrintable(name.toString()));
        for (QStringView name : {ctl::DhcpCheck, ctl::CloudEnableCheck, ctl::GprsEnableCheck,
                                 ctl::GprsMonitorAddressEdit})
            QVERIFY2(p.editor().Control(name)->isEnabled(), qPrintable(name.toString()));
        // The address edits follow the DHCP box from the start: a new installation takes its address from DHCP.
        QVERIFY(p.shell->DM()->CDSet_Tremavo_Net_DHCP->asBoolean());
        QVERIFY(!p.editor().Control(ctl::LocalIpEdit)->isEnabled());
        for (QStringView name : {ctl::AlarmMemorySoundCheck, ctl::RelayHostGroup})
            QVERIFY2(p.editor().Control(name)->isHidden(), qPrintable(name.toString()));
        QVERIFY(p.editor().Control(ctl::CloudUrl2Edit)->parentWidget()->isHidden()
                || p.editor().Control(ctl::CloudUrl2Edit)->isHidden());
        // The hidden URL edits leave no caption behind.
        for (QStringView name : {ctl::CloudUrl2Label, ctl::CloudUrl3Label})
            QVERIFY2(p.editor().Control(name)->isHidden(), qPrintable(name.toString()));
        QCOMPARE(p.editor().Control<QLineEdit>(ctl::RelayPortEdit)->text(), QStringLiteral("443"));
        QVERIFY(!p.editor().Control<QLineEdit>(ctl::RelayHostEdit)->text().isEmpty());
    }

    void secretsAreMaskedWithARevealToggle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::newRow("installer code") << ctl::InstallerCodeEdit.toString() << "_PswInstallatore";
        QTest::newRow("call reset code") << ctl::ResetCodeEdit.toString() << "_PswReset";
        QTest::newRow("GPRS password") << ctl::GprsPasswordEdit.toString() << "_Net_GPRS_PSW";
        QTest::newRow("network password") << ctl::NetPasswordEdit.toString() << "_Net_PSW";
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
        auto *tamper = e.Control<widgets::DbComboBox>(ctl::LineTamperTypeBox);
        for (QWidget *page : {e.Control(ctl::ParametersSheet), e.Control(ctl::TamperSheet)})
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
        e.PageControl->setCurrentWidget(e.Control(ctl::ParametersSheet));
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
        QCOMPARE(p.editor().Control<QComboBox>(ctl::LineTamperTypeBox)->currentIndex(), -1);
        p.shell->DM()->CDSet_ParVari->edit();
        p.shell->DM()->CDSet_ParVari->field(u"_TipoTamperLinea").setAsString(QStringLiteral("Normalmente cerrado"));
        p.shell->DM()->CDSet_ParVari->post();
        QCOMPARE(p.editor().Control<QComboBox>(ctl::LineTamperTypeBox)->currentIndex(), 0);
    }
};

TREMAVO_TEST(TstParameterPages)
#include "tst_parameterpages.moc"
