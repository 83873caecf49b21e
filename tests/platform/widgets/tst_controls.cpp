/*
 * Drives the data-bound widgets with synthetic keys and clicks and checks both directions: what is
 * entered must reach the field of the current row, and what changes in the cursor must show in the
 * widget. Form supplies the filled table tree, a DataSource over its root and a window for the
 * widgets. A first entry puts the cursor into Edit state, and post() or cancel() ends it. Moving
 * the root also switches the nested zones and users to that installation's rows. Tests that depend
 * on focus call show() first, since focus moves only in an active window.
 */
#include "support/TestRegistry.h"
#include "WidgetFixtures.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbLabel.h"
#include "platform/widgets/DbLookupComboBox.h"
#include "platform/widgets/DbMemo.h"
#include "platform/widgets/DbRadioGroup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace widgets;

namespace {

// The member order matters: members are destroyed in reverse, so window deletes its child widgets
// while the source and the data set they are bound to still exist. The layout is a plain pointer
// because window owns it.
struct Form {
    ds::DataSet root{wfix::treeDef()};
    DataSource source{QStringLiteral("DataSource_Tremavo"), &root};
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);

    // fill leaves root on installation 1, which gives the tests their starting values: "Cliente
    // 1", _Net_DHCP false, _Net_Priority1 1, three zones and two users. Fields that fill does not
    // set, such as _PSTN_CallDelay and _PswInstallatore, are null.
    Form()
    {
        wfix::fill(root, 3);
        window.resize(400, 300);
    }
    // Adding to the layout makes window the parent, so w must come from new and must not be
    // deleted by the caller. The concrete type is returned for further setup.
    template <typename W> W *add(W *w)
    {
        layout->addWidget(w);
        return w;
    }
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Focus moves (and so focus-out stores) need the window active.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Reads the root's current row, so the same call gives another installation's value after
    // next(). Nested tables are reached through their own DataSet.
    ds::Field &f(const char16_t *name) { return root.field(name); }
};

} // namespace

// Each test that needs data builds its own Form, so an edit left unposted at the end of one test
// does not reach the next.
class TstControls : public QObject {
    Q_OBJECT
private slots:
    void editTypesThroughTheFieldMask_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // The mask refuses the letter, so 1, 2 and 4 fill the first three of six places. The
        // blanks are shown but not stored.
        QTest::newRow("six digit code") << "_PswInstallatore" << "12a4" << "124___" << "124";
        // A typed dot moves on to the next group, and short groups are padded to three places.
        // Unlike the blanks in the row above, this padding and the dots are part of the stored
        // text.
        QTest::newRow("address") << "_Net_LocalIPAddress" << "192.168.1.1" << "192.168.  1.  1" << "192.168.  1.  1";
        QTest::newRow("system name upper-cased") << "_NomeSistema" << "portal" << "PORTAL__________" << "PORTAL";
        QTest::newRow("no mask") << "_NomeCliente" << "Perez & Hijos" << "Perez & Hijos" << "Perez & Hijos";
    }
    void editTypesThroughTheFieldMask()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        Form form;
        auto *edit = form.add(new DbEdit(QStringLiteral("DBEdit13"), &form.source, field));
        form.show();
        edit->setFocus();
        // The field may already hold text, as _NomeCliente does with "Cliente 1"; selecting it
        // makes the typed keys replace it.
        edit->selectAll();
        QTest::keyClicks(edit, keys);
        QVERIFY(edit->isModified());
        // Typing alone opens the row for editing, before anything has been stored in the field.
        QCOMPARE(form.root.state(), ds::State::Edit);
        QTest::keyClick(edit, Qt::Key_Return);
        QTEST(edit->text(), "shown");
        // Hidden input switches to password display and revealing lifts that again. The stored
        // value is compared afterwards, so the switching must not touch it.
        edit->setHiddenInput(true);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        edit->setRevealed(true);
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
        QTEST(form.root.field(field).asString(), "stored");
        QVERIFY(!edit->isModified());
    }

    void editRefusesWhatTheMaskOrTheFieldRefuses()
    {
        Form form;
        // In this mask 9 is an optional digit and 0 a required one, the 1 keeps the colon in the
        // stored text, and the underscore shows a blank.
        form.f(u"_PSTN_CallDelay").setEditMask(QStringLiteral("!90:00;1;_"));
        auto *edit = form.add(new DbEdit(QStringLiteral("DBEdit20"), &form.source, QStringLiteral("_PSTN_CallDelay")));
        form.show();
        QCOMPARE(edit->text(), QStringLiteral("__:__"));
        QSignalSpy invalid(edit, &DbEdit::invalidInput);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("5"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(invalid.size(), 1);
        // The lone 5 fills the optional place 0, giving "5_:__". The reported position, counted
        // from 0, is 1: the first required digit still open.
        QCOMPARE(invalid.at(0).at(0).toInt(), 1);
        QVERIFY(edit->isModified());
        QVERIFY(form.f(u"_PSTN_CallDelay").isNull());
        // Escape drops the typed text.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!edit->isModified());
        QCOMPARE(edit->text(), QStringLiteral("__:__"));
        // Puts the cursor back at the first place so that 0730 fills the mask from the left and is
        // stored as "07:30".
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, QStringLiteral("0730"));
        QVERIFY(edit->commit());
        QCOMPARE(form.f(u"_PSTN_CallDelay").asString(), QStringLiteral("07:30"));

        // The cursor's refusal keeps the text for another try.
        ds::DataSet &zones = form.root.nested(u"_Ingressi");
        DataSource zoneSource(&zones);
        auto *delay = form.add(new DbEdit(QStringLiteral("DBEdit21"), &zoneSource, QStringLiteral("_Ritardo")));
        QSignalSpy errors(delay, &DbEdit::errorRaised);
        delay->setFocus();
        QTest::keyClicks(delay, QStringLiteral("300"));
        QTest::keyClick(delay, Qt::Key_Return);
        // 300 passes the edit but not the field, so the complaint comes through errorRaised and
        // not invalidInput. The field stays null and the edit stays modified.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(delay->text(), QStringLiteral("300"));
        QVERIFY(delay->isModified());
        QVERIFY(zones.field(u"_Ritardo").isNull());
        // The refused 300 is still in the edit; without selecting it the new digits would be added
        // to it.
        delay->selectAll();
        QTest::keyClicks(delay, QStringLiteral("30"));
        QVERIFY(delay->commit());
        QCOMPARE(zones.field(u"_Ritardo").asInteger(), 30);
    }

    void editStoresOnFocusLossAndOnRequest()
    {
        Form form;
        auto *edit = form.add(new DbEdit(QStringLiteral("DBEdit14"), &form.source, QStringLiteral("_PswInstallatore")));
        auto *other = form.add(new DbEdit(QStringLiteral("DBEdit15"), &form.source, QStringLiteral("_NomeCliente")));
        form.show();
        // Enter has stored the text when the window's key handler runs, so it may post.
        QStringList seen;
        // The handler reads the field and posts inside the signal, which works only if the edit
        // has stored its text before emitting keyPressed.
        connect(edit, &DbEdit::keyPressed, edit, [&](int key) {
            if (key == Qt::Key_Return) {
                seen << form.f(u"_PswInstallatore").asString();
                form.root.post();
            }
        });
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("4321"));
        QTest::keyClick(edit, Qt::Key_Return);
        // A single entry shows that Return was announced once and that the field already held the
        // text. Browse state shows that the post inside the handler went through.
        QCOMPARE(seen, QStringList{QStringLiteral("4321")});
        QCOMPARE(form.root.state(), ds::State::Browse);

        // Typing goes on behind the stored 4321 and opens a new edit. Here no Return follows, so
        // it is the focus change that must store 43219.
        QTest::keyClicks(edit, QStringLiteral("9"));
        other->setFocus();
        QVERIFY(!edit->hasFocus());
        QCOMPARE(form.f(u"_PswInstallatore").asString(), QStringLiteral("43219"));

        QTest::keyClicks(other, QStringLiteral("X"));
        // The focus stays in the second edit, so the X gets into the field only because
        // updateRecord makes the source collect the pending text.
        form.source.updateRecord();
        QCOMPARE(form.f(u"_NomeCliente").asString(), QStringLiteral("Cliente 1X"));
        form.root.post();

        // Another row: both follow.
        form.root.next();
        // Installation 2 has no code, so only the blanks of the mask are left. The second edit has
        // no mask, and its limit of 30 is not set anywhere in this test: it follows from the
        // field.
        QCOMPARE(edit->text(), QStringLiteral("______"));
        QCOMPARE(other->text(), QStringLiteral("Cliente 2"));
        QCOMPARE(other->maxLength(), 30);
        QVERIFY(!other->isReadOnly());
        // A cursor without rows leaves the edit empty and closed.
        ds::DataSet &zones = form.root.nested(u"_Ingressi");
        // A new installation starts without zones, which leaves the nested cursor empty. An edit
        // bound to it shows just its mask and must not accept typing, as there is no row to take
        // the text.
        form.root.append();
        form.root.field(u"_ID").setAsInteger(8);
        form.root.post();
        DataSource zs(&zones);
        DbEdit name(QStringLiteral("DBEdit40"), &zs, QStringLiteral("_Nome"));
        QVERIFY(name.isReadOnly());
        QCOMPARE(name.text(), QStringLiteral("________________"));
    }

    void comboStoresTheItemText()
    {
        Form form;
        QStringList delays{QStringLiteral("0")};
        // Builds the list so that item i reads "i Sec.", with plain "0" at the front; the stored
        // "3 Sec." is therefore item 3.
        for (int i = 1; i <= 9; ++i)
            delays << QStringLiteral("%1 Sec.").arg(i);
        form.root.edit();
        form.f(u"_PSTN_CallDelay").setAsString(QStringLiteral("3 Sec."));
        form.root.post();
        auto *box = form.add(new DbComboBox(QStringLiteral("DBComboBox41"), &form.source,
                                            QStringLiteral("_PSTN_CallDelay"), delays));
        auto *amp = form.add(new DbComboBox(QStringLiteral("DBComboBox26"), &form.source,
                                            QStringLiteral("_PSTN_AmpDTMF"), {QStringLiteral("0"), QStringLiteral("1")}));
        form.show();
        QCOMPARE(box->currentIndex(), 3);
        QCOMPARE(amp->currentIndex(), -1);
        // A value that is not an item shows nothing chosen and stays in the field.
        form.root.edit();
        form.f(u"_PSTN_CallDelay").setAsString(QStringLiteral("25 Sec."));
        // The box follows the field before anything is posted. cancel() then brings back "3 Sec."
        // and item 3 with it.
        QCOMPARE(box->currentIndex(), -1);
        form.root.cancel();
        QCOMPARE(box->currentIndex(), 3);

        QSignalSpy changed(box, &DbComboBox::changed);
        box->setFocus();
        // One step down from item 3 must store "4 Sec." right away, without waiting for Return or
        // a focus change.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(form.f(u"_PSTN_CallDelay").asString(), QStringLiteral("4 Sec."));
        QCOMPARE(form.root.state(), ds::State::Edit);

        // A choice in the open list is announced once, with the list closed.
        QList<bool> openWhenChanged;
        // Notes at each signal whether the list was open, so the single false expected below
        // proves both that there was one signal and that it came after closing.
        connect(box, &DbComboBox::changed, box, [&] { openWhenChanged << box->isListOpen(); });
        box->showPopup();
        QVERIFY(box->isListOpen());
        QAbstractItemView *list = box->view();
        // Setting the view's current index only highlights the row; the Return key is what chooses
        // it.
        list->setCurrentIndex(list->model()->index(6, 0));
        QTest::keyClick(list, Qt::Key_Return);
        // Retried because the popup may close only after further events have been handled.
        QTRY_VERIFY(!box->isListOpen());
        QCOMPARE(openWhenChanged, QList<bool>{false});
        QCOMPARE(form.f(u"_PSTN_CallDelay").asString(), QStringLiteral("6 Sec."));

        // An integer field receives the number.
        amp->setFocus();
        // The box starts with nothing chosen, so the first press reaches item 0 and the second
        // item 1, whose text "1" is stored as the integer 1.
        QTest::keyClick(amp, Qt::Key_Down);
        QTest::keyClick(amp, Qt::Key_Down);
        QCOMPARE(form.f(u"_PSTN_AmpDTMF").asInteger(), 1);
        form.root.post();
        form.root.next();
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(amp->currentIndex(), -1);
    }

    // An item longer than the text field is kept cut to the field's size; the cut text
    // shows that item, the first of those that begin alike. A shorter text shows none.
    void comboShowsAnItemCutToTheFieldsSize_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        const QString thirty = QStringLiteral("Con resistencia de fin de line"); // the field's 30
        QTest::newRow("an item that fits") << QStringLiteral("Sin resistencia") << 0;
        // Items 1 and 2 both begin with these 30 characters, and the first of them is shown.
        QTest::newRow("the cut item") << thirty << 1;
        QTest::newRow("an item of the field's size") << QStringLiteral("Doble resistencia de fin de li") << 3;
        // With 29 characters the text cannot be the result of cutting at 30, so it must not be
        // taken for the long item.
        QTest::newRow("shorter than the field") << thirty.left(29) << -1;
        // It has the full 30 characters but differs from the cut item in the last one, so no item
        // begins with it.
        QTest::newRow("another text of the size") << QStringLiteral("Con resistencia de fin de lina") << -1;
    }
    void comboShowsAnItemCutToTheFieldsSize()
    {
        QFETCH(QString, stored);
        QFETCH(int, shown);
        Form form;
        ds::DataSet &zones = form.root.nested(u"_Ingressi");
        DataSource zoneSource(&zones);
        const QStringList items{QStringLiteral("Sin resistencia"), QStringLiteral("Con resistencia de fin de linea"),
                                QStringLiteral("Con resistencia de fin de linea doble"),
                                QStringLiteral("Doble resistencia de fin de li")};
        auto *box = form.add(new DbComboBox(QStringLiteral("DBComboBox18"), &zoneSource,
                                            QStringLiteral("_FuncIngresso"), items));
        form.show();
        // The value goes straight into the row, bypassing the box, so the index below depends only
        // on how the box reads the field.
        zones.edit();
        zones.field(u"_FuncIngresso").setAsString(stored);
        zones.post();
        QCOMPARE(box->currentIndex(), shown);
        // Chosen in the list, the long item is stored cut and stays shown.
        box->showPopup();
        QAbstractItemView *list = box->view();
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!box->isListOpen());
        // The item has 31 characters; the field keeps 30 and loses the final "a".
        QCOMPARE(zones.field(u"_FuncIngresso").asString(), items[1].left(30));
        zones.post();
        // Leaving the row and coming back makes the box find its item again from the cut text, so
        // the check does not merely see the choice still standing from before.
        zones.next();
        zones.prior();
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(box->currentText(), items[1]);
    }

    void lookupStoresTheKeyAndShowsTheName()
    {
        Form form;
        ds::DataSet &zones = form.root.nested(u"_Ingressi");
        ds::DataSet &users = form.root.nested(u"_Utenti");
        DataSource zs(QStringLiteral("DataSource_Ingressi"), &zones);
        DataSource us(QStringLiteral("DataSource_Utenti"), &users);
        auto *box = form.add(new DbLookupComboBox);
        box->setObjectName(QStringLiteral("DBLookupComboBox6"));
        // Two sources work together: the list source supplies keys and names from the users, and
        // the data source holds the chosen key in the current zone.
        box->setListSource(&us);
        box->setKeyField(QStringLiteral("_ID"));
        box->setListField(QStringLiteral("_Nome"));
        box->setDataSource(&zs);
        box->setDataField(QStringLiteral("_LinkUser"));
        form.show();
        QCOMPARE(box->count(), 2);
        // Zone 1 links to user 1 % 2 + 1 = 2, and user 2 of installation 1 is named with 2 + 10 *
        // 1 = 12.
        QCOMPARE(box->currentText(), QStringLiteral("USUARIO12"));
        QSignalSpy changed(box, &DbLookupComboBox::changed);
        box->setFocus();
        // Up moves from item 1 to item 0 and stores that user's _ID, 1, not the name on display.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(zones.field(u"_LinkUser").asInteger(), 1);
        zones.post();
        // The names follow the list table.
        users.first();
        users.edit();
        users.field(u"_Nome").setAsString(QStringLiteral("PORTERO"));
        users.post();
        QCOMPARE(box->itemText(0), QStringLiteral("PORTERO"));
        QCOMPARE(box->currentText(), QStringLiteral("PORTERO"));
        // Another installation: other users, other zones.
        form.root.next();
        // Installation 2 names its users 21 and 22, and its zone 1 again links to user 2. Moving
        // the root must refresh the list and the selection together.
        QCOMPARE(box->itemText(0), QStringLiteral("USUARIO21"));
        QCOMPARE(box->currentText(), QStringLiteral("USUARIO22"));
        zones.edit();
        // No user has the key 5, so nothing is chosen. Keys and positions differ: key 2 sits at
        // index 1.
        zones.field(u"_LinkUser").setAsInteger(5);
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->indexOfKey(2), 1);
    }

    void checkBoxFollowsTheField()
    {
        Form form;
        auto *dhcp = form.add(new DbCheckBox(QStringLiteral("DBCheckBox13"), &form.source, QStringLiteral("_Net_DHCP"),
                                             QStringLiteral("DHCP")));
        auto *onoff = form.add(new DbCheckBox(QStringLiteral("DBCheckBox4"), &form.source,
                                              QStringLiteral("_PSTN_CallDelay"), QStringLiteral("OFF")));
        // A text field needs its own pair of values: a click writes one of them, and the
        // comparison decides whether the box is checked.
        onoff->setCheckedValue(QStringLiteral("ON"));
        onoff->setUncheckedValue(QStringLiteral("OFF"));
        form.show();
        QSignalSpy states(dhcp, &QCheckBox::stateChanged);
        QSignalSpy clicks(dhcp, &DbCheckBox::valueChanged);
        QVERIFY(!dhcp->isChecked());
        // Only even installations have DHCP set, so this move flips the box. Qt's stateChanged
        // fires for it, while valueChanged must stay silent because no user clicked.
        form.root.next();
        QVERIFY(dhcp->isChecked());
        QCOMPARE(states.size(), 1);
        QCOMPARE(clicks.size(), 0);
        // Clicks near the left edge, on the indicator. The layout may stretch the box far beyond
        // its text, and a click on the empty part does not toggle it.
        QTest::mouseClick(dhcp, Qt::LeftButton, {}, QPoint(4, dhcp->height() / 2));
        QVERIFY(!dhcp->isChecked());
        QCOMPARE(form.f(u"_Net_DHCP").asBoolean(), false);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(states.size(), 2);

        // A text field: compared without regard to case; the click writes the values.
        form.f(u"_PSTN_CallDelay").setAsString(QStringLiteral("on"));
        QVERIFY(onoff->isChecked());
        QTest::mouseClick(onoff, Qt::LeftButton, {}, QPoint(4, onoff->height() / 2));
        QCOMPARE(form.f(u"_PSTN_CallDelay").asString(), QStringLiteral("OFF"));
        QTest::mouseClick(onoff, Qt::LeftButton, {}, QPoint(4, onoff->height() / 2));
        QCOMPARE(form.f(u"_PSTN_CallDelay").asString(), QStringLiteral("ON"));
        // A text equal to neither value counts as unchecked, and the field keeps it.
        form.f(u"_PSTN_CallDelay").setAsString(QStringLiteral("maybe"));
        QVERIFY(!onoff->isChecked());
        // Nothing stored, nothing flipped, when the cursor cannot edit.
        form.root.cancel();
        form.root.close();
        QTest::mouseClick(dhcp, Qt::LeftButton, {}, QPoint(4, dhcp->height() / 2));
        QVERIFY(!dhcp->isChecked());
    }

    void radioGroupStoresTheItemValue_data()
    {
        // Item and stored value are equal because this group is given no values of its own and so
        // stores the item's index.
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("stored");
        for (int i = 0; i < 5; ++i)
            QTest::addRow("item %d", i) << i << i;
    }
    void radioGroupStoresTheItemValue()
    {
        QFETCH(int, item);
        Form form;
        const QStringList items{QStringLiteral("NINGUNO"), QStringLiteral("PSTN"), QStringLiteral("GSM"),
                                QStringLiteral("2G/3G"), QStringLiteral("LAN")};
        auto *group = form.add(new DbRadioGroup(QStringLiteral("DBRadioGroup3"), &form.source,
                                                QStringLiteral("_Net_Priority1"), QStringLiteral("#1"), items));
        form.show();
        // Installation 1 has the priority 1 % 5 = 1, so the second button starts out checked.
        QCOMPARE(group->itemIndex(), 1);
        QSignalSpy changed(group, &DbRadioGroup::changed);
        QRadioButton *b = group->button(item);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
        // Clicking the button that is already checked changes nothing and must not be announced,
        // so item 1 expects no signal and the others expect one.
        QCOMPARE(changed.size(), item == 1 ? 0 : 1);
        QTEST(form.f(u"_Net_Priority1").asInteger(), "stored");
        QCOMPARE(group->itemIndex(), item);
    }

    void radioGroupShowsNoneForAnUnknownValue()
    {
        Form form;
        auto *group = form.add(new DbRadioGroup(QStringLiteral("DBRadioGroup18"), &form.source,
                                                QStringLiteral("_PSTN_CallDelay"), QStringLiteral("CODIFICA"),
                                                {QStringLiteral("IT GPRS RX"), QStringLiteral("DC 09 CID")}));
        // With values set, the field holds "A" or "B" instead of an index. The field is still null
        // here, so no item is chosen.
        group->setValues({QStringLiteral("A"), QStringLiteral("B")});
        QCOMPARE(group->itemIndex(), -1);
        form.root.edit();
        form.f(u"_PSTN_CallDelay").setAsString(QStringLiteral("B"));
        QCOMPARE(group->itemIndex(), 1);
        // The move from "B" to "C" is the harder case: Qt ignores setChecked(false) on the checked
        // button of an exclusive group, so clearing it takes more than that call. The loop below
        // checks the buttons themselves and not just itemIndex().
        form.f(u"_PSTN_CallDelay").setAsString(QStringLiteral("C"));
        QCOMPARE(group->itemIndex(), -1);
        for (int i = 0; i < 2; ++i)
            QVERIFY(!group->button(i)->isChecked());
    }

    void memoKeepsWindowsLineEnds()
    {
        Form form;
        form.root.edit();
        form.f(u"_Nota").setAsString(QStringLiteral("linea 1\r\nlinea 2"));
        form.root.post();
        auto *memo = form.add(new DbMemo(QStringLiteral("DBMemo1"), &form.source, QStringLiteral("_Nota")));
        auto *other = form.add(new DbEdit(QStringLiteral("DBEdit2"), &form.source, QStringLiteral("_NomeCliente")));
        form.show();
        // The editor works with bare line feeds, while the field holds carriage return and line
        // feed pairs; the conversion must hold in both directions.
        QCOMPARE(memo->toPlainText(), QStringLiteral("linea 1\nlinea 2"));
        memo->setFocus();
        // Moves to the end so that the new line follows the old text. In the memo, Return starts a
        // line and does not store as it does in DbEdit.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("linea 3"));
        QVERIFY(memo->isModified());
        // Losing the focus stores the text. The old line end and the typed one must both come out
        // as pairs, without doubling the one that was there.
        other->setFocus();
        QCOMPARE(form.f(u"_Nota").asString(), QStringLiteral("linea 1\r\nlinea 2\r\nlinea 3"));
    }

    void labelShowsTheMaskedText()
    {
        Form form;
        form.root.edit();
        form.f(u"_Net_LocalIPAddress").setAsString(QStringLiteral("10.0.0.1"));
        // The label is created while the row is still being edited and shows the unposted value.
        // Each group is right-aligned in three places, so 10 becomes " 10" and 0 becomes "  0".
        DbLabel label(QStringLiteral("DBText1"), &form.source, QStringLiteral("_Net_LocalIPAddress"));
        QCOMPARE(label.text(), QStringLiteral(" 10.  0.  0.  1"));
        DbLabel name(QStringLiteral("DBText2"), &form.source, QStringLiteral("_NomeCliente"));
        QCOMPARE(name.text(), QStringLiteral("Cliente 1"));
        form.root.post();
        form.root.next();
        QCOMPARE(name.text(), QStringLiteral("Cliente 2"));
    }

    void colourFromBgr()
    {
        // The lowest byte is red: 0x0FDFFD splits into blue 0x0F = 15, green 0xDF = 223 and red
        // 0xFD = 253.
        QCOMPARE(Colors::fromBgr(0x0FDFFD), QColor(253, 223, 15));
        QCOMPARE(Colors::fromText(u"$0FDFFD"), QColor(253, 223, 15));
        // A value with its top byte set, as here with 0xFF, is not a plain colour and must give an
        // invalid QColor instead of losing that byte unnoticed.
        QVERIFY(!Colors::fromBgr(0xFF00000F).isValid());
        QCOMPARE(Colors::toBgr(QColor(253, 223, 15)), 0x0FDFFDu);
    }
};

TREMAVO_TEST(TstControls)
#include "tst_controls.moc"
