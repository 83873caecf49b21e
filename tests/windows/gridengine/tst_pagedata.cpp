// What the page data's flags, enablings and editor kinds make the grid engine do, and
// the editors whose handling is their page's own, on the real editor window
// (offscreen): the flags sit on controls of their kind, a title click fits only the
// grids flagged so, the grids flagged without a hover cursor keep theirs, Enter posts
// in the flagged edits only, the flagged radio groups give up the focus, the GSM type
// box stays when the mouse leaves it and the receivers' coding box hides as the focus
// leaves it.
#include "windows/support/EditorWindow.h"
#include "support/TestRegistry.h"
#include "model/ControlNames.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbRadioGroup.h"
#include "platform/widgets/TableModel.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/PageBuilder.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/TremavoShell.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Gives the point in viewport coordinates, so the mouse events are sent to g->viewport(). The
// scroll must precede visualRect, whose answer depends on the scroll position.
QPoint cellCentre(widgets::DataGrid *g, int column, int row)
{
    g->scrollTo(g->tableModel()->index(row, column));
    return g->visualRect(g->tableModel()->index(row, column)).center();
}

// Lists the widths in column order, so two lists taken from the same grid differ as soon as one
// column's width does.
QList<int> widthsOf(const widgets::DataGrid *g)
{
    QList<int> out;
    for (int c = 0; c < g->columnCount(); ++c)
        out << g->gridColumn(c).width;
    return out;
}

} // namespace

// Most slots here come in pairs: Qt Test runs the one ending in _data first, then its partner once
// per row. The window is built inside the partner, so every row starts with a new one. A false row
// is the counterpart that shows the behaviour belongs to the flag or rule and not to all controls.
class TstPageData : public QObject {
    Q_OBJECT
private slots:
    // A flag read for one kind of control means nothing on another: each sits where it acts.
    void flagsSitOnControlsOfTheirKind()
    {
        using namespace editorpages;
        // Filled in the first loop and read in the second, which looks up names from the
        // enablings; the node loop has to finish first.
        QHash<QString, NodeKind> kinds;
        for (const PageNode &n : PageNodes()) {
            kinds.insert(n.name.toString(), n.kind);
            // Passes when the node lacks the flag or is of the right kind. With PostsOnEnter, an
            // edit passes, a grid without the flag passes, and a grid that has it fails.
            const auto on = [&n](unsigned short flag, NodeKind kind) {
                return !n.has(flag) || n.kind == kind;
            };
            QVERIFY2(on(NodeFlag::FitsOnTitleClick, NodeKind::Grid), qPrintable(n.name.toString()));
            QVERIFY2(on(NodeFlag::SortsOnTitleClick, NodeKind::Grid), qPrintable(n.name.toString()));
            QVERIFY2(on(NodeFlag::NoHoverCursor, NodeKind::Grid), qPrintable(n.name.toString()));
            QVERIFY2(on(NodeFlag::PostsOnEnter, NodeKind::Edit), qPrintable(n.name.toString()));
            QVERIFY2(on(NodeFlag::DropsFocus, NodeKind::RadioGroup), qPrintable(n.name.toString()));
            // A title click can do one thing for a grid, fit its columns or sort its rows, so a
            // node may carry one of these flags or neither, but not both.
            QVERIFY2(!(n.has(NodeFlag::FitsOnTitleClick) && n.has(NodeFlag::SortsOnTitleClick)),
                     qPrintable(n.name.toString()));
        }
        // An empty list would let the loop below pass without checking anything.
        QVERIFY(!Enablings().empty());
        for (const Enabling &en : Enablings()) {
            // A name that no node has comes back as Label, which is not CheckBox, so an unknown
            // box fails here just like one of the wrong kind.
            QCOMPARE(kinds.value(en.box.toString(), NodeKind::Label), NodeKind::CheckBox);
            for (QStringView c : en.controls)
                QVERIFY2(kinds.contains(c.toString()), qPrintable(c.toString()));
        }
        int words = 0, codes = 0;
        for (const InPlaceEditor &e : InPlaceEditors()) {
            // An editor may serve several fields, and each of them has to suit its kind.
            for (const char16_t *f : e.fields) {
                const QStringView field(f);
                // For example _Msg3 passes, while _IMsg3, which starts differently, fails.
                if (e.editorKind == EditorKind::MessageWord)
                    QVERIFY2(field.startsWith(u"_Msg"), qPrintable(e.name.toString()));
                // _FPT_ is matched as a prefix, so _FPT_Cod passes, but _Code has to match whole.
                if (e.editorKind == EditorKind::Code)
                    QVERIFY2(field.startsWith(u"_FPT_") || field == u"_Code", qPrintable(e.name.toString()));
            }
            // The comparison adds 1 or 0, counting editors and not the fields they serve.
            words += e.editorKind == EditorKind::MessageWord;
            codes += e.editorKind == EditorKind::Code;
        }
        // These totals also catch an editor whose kind was changed by mistake, since the field
        // checks above skip the other kinds. Adding an editor of either kind means raising its
        // number here.
        QCOMPARE(words, 4);
        QCOMPARE(codes, 3);
    }

    void titleClickFitsTheFlaggedGrids_data()
    {
        // The column names and types must match the QFETCH lines of the partner slot, as Qt Test
        // looks the values up by name.
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("fits");
        QTest::newRow("users") << ctl::UsersGrid.toString() << true;
        QTest::newRow("timers") << ctl::TimersGrid.toString() << true;
        QTest::newRow("output functions") << ctl::OutputFunctionsGrid.toString() << true;
        QTest::newRow("partitions keep their widths") << ctl::PartitionsGrid.toString() << false;
        QTest::newRow("phone book keeps its widths") << ctl::PhoneBookGrid.toString() << false;
    }
    void titleClickFitsTheFlaggedGrids()
    {
        QFETCH(QString, grid);
        QFETCH(bool, fits);
        EditorWindow w(3, EditorWindow::Shown);
        widgets::DataGrid *g = w.grid(grid);
        QVERIFY(g && g->isVisible());
        // The fitting a page does once it is shown has run.
        QTest::qWait(20);
        // Every column as wide as the grid, far more than it shows; then the click, before
        // anything else can fit the columns again.
        for (int c = 0; c < g->columnCount(); ++c) {
            // A copy is changed and then written back. In a grid 600 pixels wide with 4 columns
            // the total becomes 2400, so a fit has to alter the widths.
            widgets::GridColumn col = g->gridColumn(c);
            col.width = g->clientWidth();
            g->setGridColumn(c, col);
        }
        const QList<int> wide = widthsOf(g);
        QHeaderView *h = g->horizontalHeader();
        // The point lies 5 pixels into the first title, on the header's own viewport.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(0) + 5, 5));
        // One changed column is enough for a grid that fits; for the others the two lists must be
        // equal in every column.
        QCOMPARE(widthsOf(g) != wide, fits);
    }

    void hoverCursorOnTheGrids_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("shaped");
        QTest::newRow("output words") << ctl::OutputWordsGrid.toString() << true;
        QTest::newRow("users") << ctl::UsersGrid.toString() << true;
        QTest::newRow("outputs beside their links") << ctl::OutputLinkListGrid.toString() << false;
    }
    void hoverCursorOnTheGrids()
    {
        QFETCH(QString, grid);
        QFETCH(bool, shaped);
        EditorWindow w(3, EditorWindow::Shown);
        widgets::DataGrid *g = w.grid(grid);
        // More than one row is needed because the mouse goes to row 1.
        QVERIFY(g && g->isVisible() && g->tableModel()->rowCount() > 1);
        // A shape set by the test as a marker: if it is still there after the move, the engine has
        // left this grid's cursor alone.
        g->setCursor(Qt::IBeamCursor);
        QTest::mouseMove(g->viewport(), cellCentre(g, 0, 1));
        // Both signs must agree with the row's expectation: the engine notes the grid as the
        // sender of the move, and the shape changes. For an unflagged grid both happen, for a
        // flagged one neither.
        QCOMPARE(w.editor().Engine()->SenderMouseMove() == g, shaped);
        QCOMPARE(g->cursor().shape() != Qt::IBeamCursor, shaped);
    }

    void enterPostsInTheFlaggedEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("posts");
        QTest::newRow("installer code") << ctl::InstallerCodeEdit.toString() << true;
        QTest::newRow("call reset code") << ctl::ResetCodeEdit.toString() << true;
        QTest::newRow("system name keeps the row in edit") << ctl::SystemNameEdit.toString() << false;
    }
    void enterPostsInTheFlaggedEdits()
    {
        QFETCH(QString, edit);
        QFETCH(bool, posts);
        // A model whose telephone page has the call reset code.
        EditorWindow w(5, EditorWindow::Shown);
        // The cloud service's edits take text while it is on.
        if (auto *cloud = w.editor().Control<widgets::DbCheckBox>(ctl::CloudEnableCheck); cloud && !cloud->isChecked())
            cloud->click();
        // The click above may have left the row in edit. Posting it here makes Browse the common
        // start, so that leaving Browse later can be put down to the typing.
        if (w.shell->DM()->CDSet_Tremavo->editing())
            w.shell->DM()->CDSet_Tremavo->post();
        QCOMPARE(w.shell->DM()->CDSet_Tremavo->state(), ds::State::Browse);
        QWidget *box = w.editor().Control(edit);
        QVERIFY(box);
        w.bringForward(box);
        QApplication::processEvents();
        // An edit without a reveal control gives null here and needs nothing more.
        if (QWidget *reveal = w.editor().Control(PageBuilder::RevealName(edit)))
            reveal->setProperty("checked", true);
        QVERIFY(box->isVisible() && box->isEnabled());
        box->setFocus();
        QApplication::processEvents();
        // Replaces the last character and so keeps the length; the 7 at the end is what the field
        // is searched for afterwards.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QStringLiteral("7"));
        // Ensures that the typing has opened the row; otherwise an edit that should post would be
        // found in Browse without having posted.
        QVERIFY(w.shell->DM()->CDSet_Tremavo->state() != ds::State::Browse);
        QTest::keyClick(box, Qt::Key_Return);
        // The text must have reached the field in all cases, also where Enter doesn't post. The
        // last branch is the fallback, so a new data row for another edit needs a branch of its
        // own.
        QVERIFY(w.shell->DM()->CDSet_Tremavo->fieldByName(edit == ctl::SystemNameEdit ? u"_NomeSistema"
                                                   : edit == ctl::ResetCodeEdit ? u"_PswReset"
                                                                                : u"_PswInstallatore")
                    .asString()
                    .endsWith(u'7'));
        // Only the state tells the two behaviours apart: Browse where Enter posts, still in edit
        // for the system name.
        QCOMPARE(w.shell->DM()->CDSet_Tremavo->state() == ds::State::Browse, posts);
    }

    void radioGroupsGiveUpTheFocus_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("drops");
        QTest::newRow("code length") << ctl::CodeLengthRadio.toString() << true;
        QTest::newRow("battery charge") << ctl::BatteryChargeRadio.toString() << true;
        QTest::newRow("learning signal") << ctl::LearningSignalRadio.toString() << true;
        QTest::newRow("priority 1") << ctl::Priority1Radio.toString() << true;
        QTest::newRow("receiver encoding keeps it") << ctl::ReceiverEncodingRadio.toString() << false;
    }
    void radioGroupsGiveUpTheFocus()
    {
        QFETCH(QString, group);
        QFETCH(bool, drops);
        EditorWindow w(3, EditorWindow::Shown);
        auto *radio = w.editor().Control<widgets::DbRadioGroup>(group);
        QVERIFY(radio);
        w.bringForward(radio);
        QApplication::processEvents();
        QVERIFY(radio->isVisible());
        // Picks a button that isn't the current choice, so that the click changes it: 1 gives 0,
        // while 0, 3 or -1 (nothing chosen) give 1.
        const int other = radio->itemIndex() == 1 ? 0 : 1;
        QRadioButton *button = radio->button(other);
        QVERIFY(button && button->isEnabled());
        // As a hand does: the button takes the focus, then the choice.
        button->setFocus(Qt::MouseFocusReason);
        QVERIFY(button->hasFocus());
        button->click();
        QApplication::processEvents();
        QCOMPARE(radio->itemIndex(), other);
        const QWidget *focus = QApplication::focusWidget();
        // The focus counts as given up when no widget has it or when it sits outside the group. A
        // button inside the group still counts as the group keeping it, hence the ancestor test.
        QCOMPARE(!focus || (focus != radio && !radio->isAncestorOf(focus)), drops);
    }

    void editorsTheMouseLeaves_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("stays");
        // Both boxes are opened by the same click on row 0, so only the editor's own rule can make
        // the outcome differ.
        QTest::newRow("GSM type stays") << ctl::GsmModulesGrid.toString() << "_GSM_NetworkType"
                                        << ctl::GsmNetworkEditor.toString() << true;
        QTest::newRow("user type hides") << ctl::UsersGrid.toString() << "_TipolUtenti"
                                         << ctl::UserTypeEditor.toString() << false;
    }
    void editorsTheMouseLeaves()
    {
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, editor);
        QFETCH(bool, stays);
        EditorWindow w(3, EditorWindow::Shown, {1300, 900});
        widgets::DataGrid *g = w.grid(grid);
        QVERIFY(g && g->isVisible() && g->tableModel()->rowCount() > 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(g, g->columnOfField(field), 0));
        QApplication::processEvents();
        widgets::BoundComboBox *box = w.editor().Engine()->Editor(editor);
        QVERIFY(box && box->isVisible());
        // The event is sent straight to the box, as no real pointer leaves it here. sendEvent
        // delivers at once and doesn't take ownership, so an event on the stack will do.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box, &leave);
        QApplication::processEvents();
        QCOMPARE(box->isVisible(), stays);
    }

    // The receivers' coding box hides when the focus leaves it with its list closed; a
    // plain editor without a rule of its own stays where it is.
    void editorsTheFocusLeaves_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("stays");
        // The expectation for the user type differs from the mouse test above: there the box hides
        // when the mouse leaves, here it stays when the focus does.
        QTest::newRow("receiver coding hides") << ctl::ReceiversGrid.toString() << "_FPT_Cod"
                                               << ctl::ReceiverProtocolEditor.toString() << false;
        QTest::newRow("user type stays") << ctl::UsersGrid.toString() << "_TipolUtenti"
                                         << ctl::UserTypeEditor.toString() << true;
    }
    void editorsTheFocusLeaves()
    {
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, editor);
        QFETCH(bool, stays);
        EditorWindow w(3, EditorWindow::Shown);
        widgets::DataGrid *g = w.grid(grid);
        QVERIFY(g && g->isVisible() && g->tableModel()->rowCount() > 0);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(g, g->columnOfField(field), 0));
        QApplication::processEvents();
        widgets::BoundComboBox *box = w.editor().Engine()->Editor(editor);
        // The box must hold the focus at this point, or moving it elsewhere would send the box no
        // focus-out event.
        QVERIFY(box && box->isVisible() && box->hasFocus());
        // Away from the grid too, whose own repaint would hide its editors.
        w.editor().PageControl->setFocus();
        QApplication::processEvents();
        // Confirms that the focus really went away; without it, the row that expects the box to
        // stay could pass with nothing having happened.
        QVERIFY(!box->hasFocus());
        QCOMPARE(box->isVisible(), stays);
    }
};

// Comes after the class, as does the .moc include, which needs the complete class definition to
// compile.
TREMAVO_TEST(TstPageData)
#include "tst_pagedata.moc"
