// The time-program page in the real window: the timer position carried to another
// day, the exclusion crosses and their titles, typing only where it belongs, the
// action rows named as the installation names them now, the captions over the
// timers and actions, and pictures of the page.
#include "model/ControlNames.h"
#include "windows/support/ScreenSnap.h"
#include "windows/support/TypingCases.h"
#include "windows/timeprograms/TimePage.h"
#include "support/TestRegistry.h"
#include "model/Lang.h"
#include "platform/widgets/BoundComboBox.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

// Leaves a day with `count` timers (rows past it deleted); the day stays current.
void trimTimers(ds::DataSet &days, ds::DataSet &timers, int day, int count)
{
    // The timers table holds the timers of the current day, so the day must be set before anything
    // is deleted. Rows go from the end, which leaves the remaining timers at positions 1 to
    // `count`; a day that is already shorter is left alone.
    days.setRecNo(day);
    while (timers.recordCount() > count) {
        timers.last();
        timers.remove();
    }
}

} // namespace

// Each test function builds its own TimePage, so nothing edited in one data row reaches the next.
// Records count from 1 and grid rows from 0 throughout: a click on row 2 makes record 3 current.
class TstTimeProgramPage : public QObject {
    Q_OBJECT
private slots:
    void timerCarriedToAnotherDay_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("nextDayTimers"); // 0: as the model makes them
        QTest::addColumn<bool>("clickDay");     // false: the day moved by code, not in the days grid
        QTest::addColumn<int>("expected");
        QTest::newRow("model 3, timer 3 to a day of 8") << 3 << 3 << 0 << true << 3;
        QTest::newRow("model 3, timer 8 to a day of 8") << 3 << 8 << 0 << true << 8;
        QTest::newRow("model 1, timer 3 to a day of 4") << 1 << 3 << 0 << true << 3;
        QTest::newRow("model 1, timer 4 to a day of 4") << 1 << 4 << 0 << true << 4;
        QTest::newRow("timer 3 to a day of 3 timers") << 3 << 3 << 3 << true << 3;
        // A timer the new day lacks falls back to the first one, not to the last: timer 4 in a day
        // of 3 gives 1.
        QTest::newRow("timer 4 to a day of 3 timers stays put") << 3 << 4 << 3 << true << 1;
        QTest::newRow("day moved by code does not carry") << 3 << 3 << 0 << false << 1;
    }
    // Picks a timer on Monday, goes to Tuesday by click or by code, and compares the timer that is
    // current there with the expected one.
    void timerCarriedToAnotherDay()
    {
        QFETCH(int, model);
        QFETCH(int, timer);
        QFETCH(int, nextDayTimers);
        QFETCH(bool, clickDay);
        QFETCH(int, expected);
        TimePage p(model);
        if (nextDayTimers > 0)
            trimTimers(p.dayTable(), p.timerTable(), 3, nextDayTimers);
        // Starting from day 1 makes the click below a real change of day, also after trimTimers
        // has left day 3 current.
        p.dayTable().setRecNo(1);
        clickCell(p.days, u"_Nome", 1); // Monday
        QCOMPARE(p.dayTable().recNo(), 2);
        clickCell(p.timers, u"_Nome", timer - 1);
        QCOMPARE(p.timerTable().recNo(), timer);
        if (clickDay)
            clickCell(p.days, u"_Nome", 2); // Tuesday
        else
            p.dayTable().setRecNo(3);
        QCOMPARE(p.dayTable().recNo(), 3);
        QCOMPARE(p.timerTable().recNo(), expected);
        // Table and grid must agree on the timer: record 3 is row 2.
        QCOMPARE(p.timers->currentRowIndex(), expected - 1);
        QCOMPARE(p.title(ctl::DayTimersGroup), p.dayTable().fieldByName(u"_Nome").asString());
        QCOMPARE(p.title(ctl::TimerActionsGroup), p.timerTable().fieldByName(u"_Nome").asString());
    }

    // Carrying to a day too short for the timer forgets it: the timer shown there is remembered.
    void aShortDayResetsTheRememberedTimer()
    {
        TimePage p(3);
        trimTimers(p.dayTable(), p.timerTable(), 3, 2);
        clickCell(p.days, u"_Nome", 1);
        clickCell(p.timers, u"_Nome", 4);
        clickCell(p.days, u"_Nome", 2);
        QCOMPARE(p.timerTable().recNo(), 1);
        // Day 4 still has its full set, so timer 5, picked by the click on row 4, could be shown
        // again here. Getting 1 proves that the two-timer day made the page forget it.
        clickCell(p.days, u"_Nome", 3);
        QCOMPARE(p.timerTable().recNo(), 1);
        // Carrying goes on from the new choice: row 1 picks timer 2, and day 5 opens on timer 2.
        clickCell(p.timers, u"_Nome", 1);
        clickCell(p.days, u"_Nome", 4);
        QCOMPARE(p.timerTable().recNo(), 2);
    }

    void exclusionCrosses_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("before");
        QTest::newRow("model 3, period 4 set: a click clears it") << 3 << 4 << true;
        QTest::newRow("model 3, period 1 clear: a click sets it") << 3 << 1 << false;
        QTest::newRow("model 1, period 8 set: a click clears it") << 1 << 8 << true;
        QTest::newRow("model 1, period 2 clear: a click sets it") << 1 << 2 << false;
    }
    // Sets the exclusion to a known value, counts the dark pixels of its cell, clicks once, and
    // checks both the field and the picture for the opposite value.
    void exclusionCrosses()
    {
        QFETCH(int, model);
        QFETCH(int, period);
        QFETCH(bool, before);
        TimePage p(model);
        ds::DataSet &timers = p.timerTable();
        const QString field = QStringLiteral("_DataEscusione%1").arg(period);
        const int column = p.timers->columnOfField(field);
        // Column 0 is the row number, so an exclusion column that was found lies above 0.
        QVERIFY(column > 0);
        setField(timers, 2, field, before);
        // Record 1 is made current so that the cell on row 1, which is record 2, is pictured
        // without the look of a current row. The same is done before the second picture, so that
        // both are taken alike.
        timers.setRecNo(1);
        const int crossed = darkPixels(cellPicture(p.timers, column, 1));
        // Up to 4 dark pixels still count as an empty cell; a drawn cross has more.
        QCOMPARE(crossed > 4, before);

        // One click has to do both: make record 2 current and flip the value, with no second click
        // to open anything.
        clickCell(p.timers, column, 1);
        QCOMPARE(timers.recNo(), 2);
        // Flipped and posted at once.
        QCOMPARE(timers.state(), ds::State::Browse);
        QCOMPARE(timers.fieldByName(field).asBoolean(), !before);
        timers.setRecNo(1);
        QCOMPARE(darkPixels(cellPicture(p.timers, column, 1)) > 4, !before);
        // The neighbours are left alone.
        timers.setRecNo(2);
        // Rests on a new installation leaving the other seven exclusions of record 2 clear,
        // besides checking that the click touched none of them.
        for (int k = 1; k <= 8; ++k)
            if (k != period)
                QVERIFY(!timers.fieldByName(QStringLiteral("_DataEscusione%1").arg(k)).asBoolean());
    }

    void exclusionTitlesFromPeriodNames_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("typed"); // typed into the periods grid, else set by code
        QTest::newRow("period 2 typed") << 2 << "VERANO" << true;
        QTest::newRow("period 1 set") << 1 << "NAVIDAD" << false;
        QTest::newRow("period 8 set") << 8 << "PASCUA" << false;
    }
    // Checks the titles a new installation starts with, renames one period by typing or by code,
    // and expects the matching column title to follow while that of period 5 stays.
    void exclusionTitlesFromPeriodNames()
    {
        QFETCH(int, period);
        QFETCH(QString, name);
        QFETCH(bool, typed);
        TimePage p(3);
        ds::DataSet &periods = p.periodTable();
        // From the start every exclusion column carries its period's name.
        for (int k = 1; k <= 8; ++k) {
            periods.setRecNo(k);
            // The column is looked up by field name, so the test does not depend on where the
            // exclusion columns stand in the grid.
            const int c = p.timers->columnOfField(QStringLiteral("_DataEscusione%1").arg(k));
            QCOMPARE(p.timers->gridColumn(c).title, periods.fieldByName(u"_Nome").asString());
        }
        // Period 5 is the witness: none of the data rows renames it, so its title must come
        // through unchanged.
        const QString before = p.timers->gridColumn(p.timers->columnOfField(u"_DataEscusione5")).title;
        if (typed) {
            clickCell(p.periods, u"_Nome", period - 1);
            QVERIFY(p.periods->testOption(widgets::DataGrid::Editing));
            // The first letter goes to the grid and opens the cell's editor; the rest must go to
            // the editor itself. For VERANO, V opens it and ERANO follows.
            QTest::keyClicks(p.periods->viewport(), name.left(1));
            QApplication::processEvents();
            QWidget *editor = QApplication::focusWidget();
            // Were the focus still on the grid, the letters below would not be reaching an editor.
            QVERIFY(editor && editor != p.periods);
            QTest::keyClicks(editor, name.mid(1));
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
            periods.checkBrowseMode();
        } else {
            setField(periods, period, u"_Nome", name);
        }
        periods.setRecNo(period);
        QCOMPARE(periods.fieldByName(u"_Nome").asString(), name);
        QCOMPARE(p.timers->gridColumn(p.timers->columnOfField(QStringLiteral("_DataEscusione%1").arg(period))).title, name);
        if (period != 5)
            QCOMPARE(p.timers->gridColumn(p.timers->columnOfField(u"_DataEscusione5")).title, before);
    }

    // The exclusion columns take their widths from their periods' names: a window with
    // the room shows every name whole, and a long name gets a wider column than a short one.
    void exclusionTitlesFitTheirColumns_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("width");  // of the window
        QTest::addColumn<int>("period"); // 0: the names a new installation gives
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole"); // every title shown whole
        QTest::newRow("model 3, new names") << 3 << 1900 << 0 << "" << true;
        QTest::newRow("model 1, new names") << 1 << 1900 << 0 << "" << true;
        QTest::newRow("model 3, period 3 long") << 3 << 1900 << 3 << "VACACIONES MAYOR" << true;
        QTest::newRow("model 1, period 8 long") << 1 << 1900 << 8 << "WWWWWWWWWWWWWWWW" << true;
        // False in the last column asserts nothing about titles being cut. In a narrow window the
        // fit is simply not checked, while the rules on widths still are.
        QTest::newRow("narrow window, period 3 long") << 3 << 1400 << 3 << "VACACIONES MAYOR" << false;
        QTest::newRow("narrow window, period 1 short") << 3 << 1400 << 1 << "X" << false;
    }
    // Opens a window of the given width, renames a period if one is named, and measures the titles
    // with the header's own font and margin.
    void exclusionTitlesFitTheirColumns()
    {
        QFETCH(int, model);
        QFETCH(int, width);
        QFETCH(int, period);
        QFETCH(QString, name);
        QFETCH(bool, whole);
        TimePage p(model, QSize(width, 900));
        if (period > 0)
            setField(p.periodTable(), period, u"_Nome", name);
        // Lets pending layout finish before the section widths are read.
        QApplication::processEvents();
        const QHeaderView *header = p.timers->horizontalHeader();
        const QFontMetrics fm(header->font());
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // A period to compare with, never the renamed one: 5 when period 2 is renamed, otherwise
        // 2.
        const int other = period == 2 ? 5 : 2; // keeps its new name
        const auto column = [&](int k) { return p.timers->columnOfField(QStringLiteral("_DataEscusione%1").arg(k)); };
        for (int k = 1; k <= 8; ++k) {
            const widgets::GridColumn c = p.timers->gridColumn(column(k));
            QVERIFY(!c.title.trimmed().isEmpty());
            if (k == period)
                QCOMPARE(c.title, name);
            // The least width stays the 4 pixels the columns are made with.
            QCOMPARE(c.tag, 4);
            // The width kept in the column's description must be the one the header really uses,
            // or the measurements below would say nothing about the screen.
            QCOMPARE(header->sectionSize(column(k)), c.width);
            // elidedText returns its text unchanged only when it fits. The header keeps a margin
            // on both sides, so a column of 80 with a margin of 4 leaves 72 for the title.
            if (whole)
                QCOMPARE(fm.elidedText(c.title, Qt::ElideRight, c.width - 2 * margin), c.title);
        }
        if (period > 0) {
            const int mine = p.timers->gridColumn(column(period)).width;
            const int theirs = p.timers->gridColumn(column(other)).width;
            // Two comparisons that must agree: a name wider than the other one needs a wider
            // column, and a name that is not wider must not get one. The same line thus serves the
            // long names and the single X.
            QCOMPARE(mine > theirs, fm.horizontalAdvance(name) > fm.horizontalAdvance(p.timers->gridColumn(column(other)).title));
        }
        // The name and the time keep their own widths.
        for (const char16_t *field : {u"_Nome", u"_Ora"}) {
            const widgets::GridColumn c = p.timers->gridColumn(p.timers->columnOfField(field));
            // For these two columns the tag is again the least width, and it must be a real one.
            QVERIFY(c.width >= c.tag && c.tag > 0);
        }
    }

    void typingOnlyWhereAllowed_data()
    {
        typingcases::addColumns();
        QTest::newRow("timers: time") << ctl::TimersGrid.toString() << "_Ora" << true;
        QTest::newRow("timers: name") << ctl::TimersGrid.toString() << "_Nome" << false;
        // Refused for typing although the value can be changed: a click flips an exclusion, as
        // exclusionCrosses shows.
        QTest::newRow("timers: exclusion") << ctl::TimersGrid.toString() << "_DataEscusione3" << false;
        QTest::newRow("periods: name") << ctl::ExclusionPeriodsGrid.toString() << "_Nome" << true;
        QTest::newRow("periods: start") << ctl::ExclusionPeriodsGrid.toString() << "_Data1" << true;
        QTest::newRow("periods: end") << ctl::ExclusionPeriodsGrid.toString() << "_Data2" << true;
        QTest::newRow("days: name") << ctl::DaysGrid.toString() << "_Nome" << false;
        QTest::newRow("users: name") << ctl::TimerUsersGrid.toString() << "_Nome" << false;
        QTest::newRow("outputs: name") << ctl::TimerOutputsGrid.toString() << "_Nome" << false;
    }
    // The same page is built for every row, and the grid is found by the name the row gives.
    void typingOnlyWhereAllowed()
    {
        const typingcases::Case c = typingcases::fetch();
        TimePage p(3);
        auto *g = p.editor().Control<widgets::DataGrid>(c.grid);
        // The click must come first and on the same row: verify reads the grid's typing switch,
        // which follows the selected cell, and sends its key to that cell.
        clickCell(g, c.field, 1);
        typingcases::verify(g, c, 1);
    }

    // A time typed into a timer is posted on the move to another timer.
    void aTypedTimeIsPostedOnTheMove()
    {
        TimePage p(1);
        ds::DataSet &timers = p.timerTable();
        clickCell(p.timers, u"_Ora", 1);
        QVERIFY(p.timers->testOption(widgets::DataGrid::Editing));
        // Any digit would do to open the editor; the time itself is typed afterwards.
        QTest::keyClick(p.timers->viewport(), Qt::Key_1);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != p.timers);
        // Back to the first position, so that 1230 is entered from the start of the time and not
        // after the digit that opened the editor.
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClicks(editor, QStringLiteral("1230"));
        QTest::keyClick(editor, Qt::Key_Down);
        QApplication::processEvents();
        clickCell(p.timers, u"_Nome", 3);
        // Row 3 is record 4, so the table has left the edited timer, and Browse below means that
        // no edit is pending.
        QCOMPARE(timers.recNo(), 4);
        QCOMPARE(timers.state(), ds::State::Browse);
        timers.setRecNo(2);
        // The digits are typed without a separator; the stored text carries the one in force,
        // which is asked for so that the test does not depend on the locale.
        QCOMPARE(timers.fieldByName(u"_Ora").asString(), QStringLiteral("12") + GetTimeSeparator() + QStringLiteral("30"));
    }

    // Row R of an action grid shows the installation's row R as it is called now, not the copy's old name.
    void actionRowsShowTheCurrentNames_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::newRow("users, row 5") << ctl::TimerUsersGrid.toString() << 5;
        QTest::newRow("partitions, row 2") << ctl::TimerPartitionsGrid.toString() << 2;
        QTest::newRow("outputs, row 3") << ctl::TimerOutputsGrid.toString() << 3;
    }
    // Tells the two possible sources of a name apart by changing one at a time and comparing
    // pictures of the same cell.
    void actionRowsShowTheCurrentNames()
    {
        QFETCH(QString, grid);
        QFETCH(int, row);
        TimePage p(3);
        auto *g = p.editor().Control<widgets::DataGrid>(grid);
        // The grid's own table holds the copies. The names to be shown come from the
        // installation's table of users, partitions or outputs, picked below by the grid's name.
        ds::DataSet &copies = *g->dataSet();
        ds::DataSet &installation = grid == ctl::TimerUsersGrid ? *p.shell->DM()->CDSet_Utenti
                                    : grid == ctl::TimerPartitionsGrid ? *p.shell->DM()->CDSet_Parziali
                                                          : *p.shell->DM()->CDSet_Uscite;
        // Users keep their name in _Nome, partitions and outputs in _Msg1.
        const QString nameField = grid == ctl::TimerUsersGrid ? QStringLiteral("_Nome") : QStringLiteral("_Msg1");
        const int column = g->columnOfField(u"_Nome");
        QVERIFY(copies.recordCount() >= row && installation.recordCount() >= row);
        const int installationAt = installation.recNo();
        // Both tables start from the same name, so the first picture is the same whichever of them
        // is read.
        setField(copies, row, u"_Nome", u"OLD"_s);
        setField(installation, row, nameField, u"OLD"_s);
        const QImage old = cellPicture(g, column, row - 1);
        setField(installation, row, nameField, u"WWWWWWW"_s);
        // The change was made in a table other than the grid's own, so a repaint is asked for.
        g->viewport()->update();
        const QImage renamed = cellPicture(g, column, row - 1);
        QVERIFY(renamed != old);
        // Now the copy gets the new name too. An unchanged picture shows that the cell already had
        // the installation's name while the copy still said OLD.
        setField(copies, row, u"_Nome", u"WWWWWWW"_s);
        g->viewport()->update();
        QCOMPARE(cellPicture(g, column, row - 1), renamed);
        // The installation's table is read where it stands.
        QCOMPARE(installation.recNo(), installationAt);
    }

    // The action editors serve the current row only, however many rows were clicked with Ctrl.
    void anActionGoesToTheCurrentRowOnly_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("editor");
        QTest::newRow("users") << ctl::TimerUsersGrid.toString() << ctl::TimerUserActionEditor.toString();
        QTest::newRow("partitions") << ctl::TimerPartitionsGrid.toString()
                                    << ctl::TimerPartitionActionEditor.toString();
        QTest::newRow("outputs") << ctl::TimerOutputsGrid.toString() << ctl::TimerOutputActionEditor.toString();
    }
    // Clicks two rows, the second with Ctrl, picks an action in the editor's list and checks that
    // record 2 alone takes it.
    void anActionGoesToTheCurrentRowOnly()
    {
        QFETCH(QString, grid);
        QFETCH(QString, editor);
        TimePage p(3);
        auto *g = p.editor().Control<widgets::DataGrid>(grid);
        ds::DataSet &t = *g->dataSet();
        const int column = g->columnOfField(u"_OnOff");
        clickCell(g, column, 0);
        clickCell(g, column, 1, Qt::ControlModifier);

        // The click with Ctrl moves the current row to record 2 and selects no rows, so there is
        // no group an action could spread to.
        QCOMPARE(g->selectedRowCount(), 0);
        QCOMPARE(t.recNo(), 2);
        auto *box = qobject_cast<QComboBox *>(p.editor().Engine()->Editor(editor));
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->count(), 3);
        // Record 1 is visited just to keep its action for the comparison at the end; the table
        // must be back on record 2 before the pick.
        t.setRecNo(1);
        const QString first = t.fieldByName(u"_OnOff").asString();
        t.setRecNo(2);
        // Found by its text, so the order of the list does not matter; a missing entry gives -1.
        const int pick = box->findText(u"HABILITADO"_s);
        QVERIFY(pick >= 0);
        box->showPopup();
        QAbstractItemView *view = box->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(pick, 0)).center());
        QApplication::processEvents();
        QCOMPARE(t.recNo(), 2);
        QCOMPARE(t.fieldByName(u"_OnOff").asString(), u"HABILITADO"_s);
        t.setRecNo(1);
        QCOMPARE(t.fieldByName(u"_OnOff").asString(), first);
        // Had record 1 held the picked action from the start, the comparison above could not show
        // a stray write.
        QVERIFY(first != u"HABILITADO"_s);
    }

    // Follows the two captions through clicks, a move by code and a rename, then checks that a
    // change of day puts an open action editor away.
    void captionsFollowTheDayAndTheTimer()
    {
        TimePage p(3);
        // A click on a day names it at once.
        clickCell(p.days, u"_Nome", 4);
        QCOMPARE(p.dayTable().recNo(), 5);
        QCOMPARE(p.title(ctl::DayTimersGroup), p.dayTable().fieldByName(u"_Nome").asString());
        // A day set by code must rename the caption as well, though it does not carry the timer.
        p.dayTable().setRecNo(6);
        QCOMPARE(p.title(ctl::DayTimersGroup), p.dayTable().fieldByName(u"_Nome").asString());
        QVERIFY(!p.title(ctl::DayTimersGroup).isEmpty());
        clickCell(p.timers, u"_Nome", 2);
        QCOMPARE(p.title(ctl::TimerActionsGroup), p.timerTable().fieldByName(u"_Nome").asString());
        // The click on row 2 made record 3 current, so this renames the timer the caption is
        // showing, and the caption must change without another click.
        setField(p.timerTable(), 3, u"_Nome", u"RIEGO"_s);
        QCOMPARE(p.title(ctl::TimerActionsGroup), u"RIEGO"_s);
        // Choosing a day hides an action editor left open.
        auto *users = p.editor().Control<widgets::DataGrid>(ctl::TimerUsersGrid);
        // A click on an action cell is what brings its editor up, so that there is something to
        // hide.
        clickCell(users, u"_OnOff", 0);
        QWidget *box = p.editor().Engine()->Editor(ctl::TimerUserActionEditor);
        QVERIFY(box->isVisible());
        clickCell(p.days, u"_Nome", 1);
        QVERIFY(box->isHidden());
    }

    // Entering the number column of a row being edited gives the row its position and posts it.
    void rowNumberRuleOnEnteringTheNumber_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::newRow("periods, row 2") << ctl::ExclusionPeriodsGrid.toString() << 2;
        QTest::newRow("timers, row 3") << ctl::TimersGrid.toString() << 3;
        QTest::newRow("users' actions, row 4") << ctl::TimerUsersGrid.toString() << 4;
        QTest::newRow("days, row 6") << ctl::DaysGrid.toString() << 6;
    }
    // Leaves a row in edit with a wrong number, then enters its number column and expects the
    // right number, posted.
    void rowNumberRuleOnEnteringTheNumber()
    {
        QFETCH(QString, grid);
        QFETCH(int, row);
        TimePage p(3);
        auto *g = p.editor().Control<widgets::DataGrid>(grid);
        ds::DataSet &t = *g->dataSet();
        clickCell(g, u"_Nome", row - 1);
        QCOMPARE(t.recNo(), row);
        t.edit();
        // 99 is none of the positions tested, so finding `row` again proves that the number was
        // rewritten.
        t.fieldByName(u"_ID").setAsInteger(99);
        // The same row is clicked again, so the post comes from entering the number column and not
        // from a move to another record.
        clickCell(g, u"_ID", row - 1);
        QCOMPARE(t.state(), ds::State::Browse);
        QCOMPARE(t.fieldByName(u"_ID").asInteger(), row);
    }

    // The number column of every grid of the page is read-only, and looks it, on the current row too.
    void numbersAreReadOnly_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::newRow("days") << ctl::DaysGrid.toString();
        QTest::newRow("timers") << ctl::TimersGrid.toString();
        QTest::newRow("periods") << ctl::ExclusionPeriodsGrid.toString();
        QTest::newRow("users' actions") << ctl::TimerUsersGrid.toString();
        QTest::newRow("partitions' actions") << ctl::TimerPartitionsGrid.toString();
        QTest::newRow("outputs' actions") << ctl::TimerOutputsGrid.toString();
    }
    // Checks the rule three ways: the model's read-only mark, the painted colour, and a key that
    // must change nothing.
    void numbersAreReadOnly()
    {
        QFETCH(QString, grid);
        TimePage p(3);
        auto *g = p.editor().Control<widgets::DataGrid>(grid);
        const int column = g->columnOfField(u"_ID");
        QCOMPARE(column, 0);
        // The name is clicked first so that row 1 is already current when the number column is
        // entered.
        clickCell(g, u"_Nome", 1);
        clickCell(g, column, 1);
        QCOMPARE(g->selectedColumn(), column);
        QVERIFY(g->tableModel()->isColumnReadOnly(column));
        const QImage image = cellPicture(g, column, 1);
        // A pixel near the top right corner, 3 from the right edge and 2 down, stands for the
        // cell's background. Row 1 is the current row here, so its look must not replace the
        // read-only colour.
        QCOMPARE(QColor(image.pixel(image.width() - 3, 2)), gridutils::ReadOnlyCellColor);
        QTest::keyClick(g->viewport(), Qt::Key_7);
        QApplication::processEvents();
        QVERIFY(!g->isEditingCell());
        ds::DataSet &t = *g->dataSet();
        // Row 1 is record 2, so its number must still be 2 and not the 7 typed.
        QCOMPARE(t.valueAt(1, t.fieldIndex(u"_ID")).toInt(), 2);
    }

    void pictures_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("model 3") << 3;
        QTest::newRow("model 1") << 1;
    }
    // Prepares a page worth looking at, with a renamed period and two crosses, and saves it as one
    // picture for each model.
    void pictures()
    {
        QFETCH(int, model);
        TimePage p(model);
        setField(p.periodTable(), 2, u"_Nome", u"VERANO"_s);
        // The day is chosen before the crosses are set, because timerTable then holds the timers
        // of day 2, the one in the picture.
        clickCell(p.days, u"_Nome", 1);
        setField(p.timerTable(), 2, u"_DataEscusione2", true);
        setField(p.timerTable(), 2, u"_DataEscusione4", true);
        // Moves on to timer 3, so the crosses of timer 2 are pictured on a row that is not
        // current.
        clickCell(p.timers, u"_Nome", 2);
        screensnap::snap(p.editor(), QStringLiteral("time-programs-model%1").arg(model));
    }
};

TREMAVO_TEST(TstTimeProgramPage)
#include "tst_timeprogrampage.moc"
