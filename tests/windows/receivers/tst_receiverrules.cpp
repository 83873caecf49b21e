// What the phone book and receiver pages decide without a widget, and the phone-book
// flag click on the real phone-book table.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "support/TestRegistry.h"
#include "platform/dataset/DataSet.h"
#include "windows/editor/ReceiverRules.h"

#include <QTest>

// Checks three lookup functions against tables of inputs and expected results, then runs
// FlipPhoneFlag on the data set of an EditorWindow. Qt Test runs a slot once for each row of its
// _data partner, and QFETCH finds a column by name, so names and types must agree between the two.
// The lookup tests open no window; each flag row builds its own, so a flipped value doesn't carry
// over to the next row.
class TstReceiverRules : public QObject {
    Q_OBJECT
private slots:
    void codingRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("coded");
        for (int row = 1; row <= 8; ++row)
            QTest::addRow("receiver %d", row) << row << (row % 2 == 1);
        QTest::newRow("no row 0") << 0 << false;
        // 9 is odd, so a parity test alone would call it coded; this row pins the upper bound.
        QTest::newRow("no row 9") << 9 << false;
    }
    void codingRows()
    {
        QFETCH(int, row);
        QFETCH(bool, coded);
        QCOMPARE(receivers::ReceiverHasCoding(row), coded);
    }

    void codeEditors_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("editor");
        QTest::newRow("user arming") << "_FPT_Ins" << ctl::UserReportCodeEditor.toString();
        QTest::newRow("user disarming") << "_FPT_Dis" << ctl::UserReportCodeEditor.toString();
        QTest::newRow("zone alarm") << "_FPT_AllZona" << ctl::ZoneReportCodeEditor.toString();
        QTest::newRow("zone restore") << "_FPT_RipAllZona" << ctl::ZoneReportCodeEditor.toString();
        QTest::newRow("zone exclusion") << "_FPT_CodEscZona" << ctl::ZoneReportCodeEditor.toString();
        QTest::newRow("system report") << "_Code" << ctl::SystemReportCodeEditor.toString();
        // An empty name is the expected result for a field with no code editor.
        QTest::newRow("name") << "_Nome" << "";
        QTest::newRow("row number") << "_ID" << "";
    }
    void codeEditors()
    {
        QFETCH(QString, field);
        QFETCH(QString, editor);
        QCOMPARE(receivers::CodeEditorFor(field).toString(), editor);
    }

    void phoneColumns_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("phone");
        QTest::newRow("first") << "_Tel1" << 1;
        QTest::newRow("last") << "_Tel8" << 8;
        QTest::newRow("no ninth") << "_Tel9" << 0;
        QTest::newRow("no zeroth") << "_Tel0" << 0;
        QTest::newRow("the number itself") << "_Tel" << 0;
        // 0 means no phone column. "_Tel10" begins with "_Tel1", so matching the prefix and one
        // digit would wrongly give 1.
        QTest::newRow("two digits") << "_Tel10" << 0;
        QTest::newRow("name") << "_Nome" << 0;
    }
    void phoneColumns()
    {
        QFETCH(QString, field);
        QFETCH(int, phone);
        QCOMPARE(receivers::PhoneColumn(field), phone);
    }

    // The flag flips, the row takes its place as _ID and nothing stays pending.
    void phoneFlagFlipsAndPosts_data()
    {
        QTest::addColumn<QString>("field");
        for (const char *f : {"_ConfermaRisposta", "_AccessoDiretto", "_ResetAutomatico", "_TelProg"})
            QTest::newRow(f) << f;
    }
    void phoneFlagFlipsAndPosts()
    {
        QFETCH(QString, field);
        EditorWindow p(3);
        ds::DataSet &phone = *p.shell->DM()->CDSet_Phone;
        QCOMPARE(phone.recordCount(), 8);
        // The flip gets no row number and works on the current record, so the move must come
        // first.
        phone.setRecNo(3);
        const bool before = phone.fieldByName(field).asBoolean();
        receivers::FlipPhoneFlag(phone, field);
        QCOMPARE(phone.state(), ds::State::Browse);
        QCOMPARE(phone.recNo(), 3);
        QCOMPARE(phone.fieldByName(field).asBoolean(), !before);
        QCOMPARE(phone.fieldByName(u"_ID").asInteger(), 3);
        // Flipping back catches a function that only sets the flag: from false, the first call
        // would pass, but the second would leave true.
        receivers::FlipPhoneFlag(phone, field);
        QCOMPARE(phone.fieldByName(field).asBoolean(), before);
    }
};

TREMAVO_TEST(TstReceiverRules)
#include "tst_receiverrules.moc"
