/*
 * Exercises the dataset engine through its public calls: typed field values, cursor movement,
 * editing states, event handlers, nested tables and copying of stored rows. Tests share no state:
 * each builds its definitions and datasets locally, and Qt Test runs a function ending in _data
 * first to fill the rows for the test of the same name. A nested dataset shows only the rows held
 * by its parent's current row, so tests add or select the parent before they touch the child. The
 * helpers column(), texts() and dump() move the cursor and leave it on the first row, so a
 * position has to be checked before they are called or set again afterwards.
 */
#include "Fixtures.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace fixtures;
// Lets the field type travel through the test data table, which stores its cells by metatype.
Q_DECLARE_METATYPE(ds::FieldType)

class TstDataSetCore : public QObject {
    Q_OBJECT
private slots:
    // "input" is what gets assigned, "stored" what value() must give back and "text" what
    // asString() must give. An invalid QVariant in "stored" means the field must be null.
    void valuesKeepTheirType_data()
    {
        QTest::addColumn<ds::FieldType>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        using T = ds::FieldType;
        QTest::newRow("integer") << T::Integer << 0 << QVariant(-42) << QVariant(-42) << "-42";
        // Spaces around a number are ignored when text is converted, so " 17 " is stored as the
        // integer 17.
        QTest::newRow("integer from text") << T::Integer << 0 << QVariant(" 17 ") << QVariant(17) << "17";
        QTest::newRow("boolean") << T::Boolean << 0 << QVariant(true) << QVariant(true) << "True";
        QTest::newRow("boolean from text") << T::Boolean << 0 << QVariant("false") << QVariant(false) << "False";
        QTest::newRow("wide text") << T::WideString << 16 << QVariant("ZONA Ñ 5") << QVariant("ZONA Ñ 5") << "ZONA Ñ 5";
        QTest::newRow("wide text beyond latin-1") << T::WideString << 16 << QVariant("Ωmega") << QVariant("Ωmega") << "Ωmega";
        // Text that is too long is cut without an error: seven letters in a field of size 4 keep
        // the first four.
        QTest::newRow("wide text cut to size") << T::WideString << 4 << QVariant("ABCDEFG") << QVariant("ABCD") << "ABCD";
        QTest::newRow("8-bit text cut to size") << T::String << 6 << QVariant("1234567890123456") << QVariant("123456") << "123456";
        // Null and empty text are one state in storage; asString() gives an empty string for it.
        QTest::newRow("empty text is null") << T::WideString << 8 << QVariant("") << QVariant() << "";
        // A memo is declared with size 0 and is not cut, so all 300 characters must come back.
        QTest::newRow("memo") << T::Memo << 0 << QVariant(QString(300, QLatin1Char('x'))) << QVariant(QString(300, QLatin1Char('x'))) << QString(300, QLatin1Char('x'));
        // Dates are written day first. 2024 is a leap year, so 29 February is a real date.
        QTest::newRow("date") << T::Date << 0 << QVariant(QDate(2024, 2, 29)) << QVariant(QDate(2024, 2, 29)) << "29/02/2024";
        QTest::newRow("date from text") << T::Date << 0 << QVariant("01/12/2023") << QVariant(QDate(2023, 12, 1)) << "01/12/2023";
        QTest::newRow("time") << T::Time << 0 << QVariant(QTime(23, 5, 9)) << QVariant(QTime(23, 5, 9)) << "23:05:09";
        // UTC keeps the expected value independent of the time zone of the machine that runs the
        // test.
        QTest::newRow("date-time") << T::DateTime << 0 << QVariant(QDateTime(QDate(2021, 7, 4), QTime(0, 0, 1), Qt::UTC))
                                   << QVariant(QDateTime(QDate(2021, 7, 4), QTime(0, 0, 1), Qt::UTC)) << "04/07/2021 00:00:01";
        // A time of exactly 00:00:00 is left out of the text, while one second past midnight, as
        // in the row above, is shown.
        QTest::newRow("date-time at midnight shows the date") << T::DateTime << 0 << QVariant(QDateTime(QDate(2021, 7, 4), QTime(0, 0), Qt::UTC))
                                                            << QVariant(QDateTime(QDate(2021, 7, 4), QTime(0, 0), Qt::UTC)) << "04/07/2021";
        // The cast comes before the shift because 2 to the power 40 does not fit in a 32-bit int.
        QTest::newRow("int64") << T::Int64 << 0 << QVariant(qlonglong(1) << 40) << QVariant(qlonglong(1) << 40) << "1099511627776";
        // The largest unsigned 64-bit value; a detour through a signed 64-bit type would turn it
        // into -1.
        QTest::newRow("uint64 top") << T::UInt64 << 0 << QVariant(qulonglong(18446744073709551615ull))
                                    << QVariant(qulonglong(18446744073709551615ull)) << "18446744073709551615";
        QTest::newRow("double") << T::Double << 0 << QVariant(2.5) << QVariant(2.5) << "2.5";
        // The length is given explicitly because the first byte is zero and would end a plain C
        // string. As text, each byte becomes the Latin-1 character of the same code.
        QTest::newRow("blob") << T::Blob << 0 << QVariant(QByteArray("\x00\x01\xff", 3)) << QVariant(QByteArray("\x00\x01\xff", 3)) << QString::fromLatin1("\x00\x01\xff", 3);
        QTest::newRow("null") << T::Integer << 0 << QVariant() << QVariant() << "";
    }
    // Assigns the value, posts it, moves away and returns, then compares the field and the cell
    // access by row and column. This catches a value that is right only in the edit buffer.
    void valuesKeepTheirType()
    {
        QFETCH(ds::FieldType, type);
        QFETCH(int, size);
        QFETCH(QVariant, input);
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        ds::TableDef def("T");
        def.add(QStringLiteral("_X"), type, size);
        def.integer("_Other");
        ds::DataSet d(def);
        d.append();
        d.field(0).setValue(input);
        d.field(1).setAsInteger(1);
        d.post();
        d.append(); // a second row, so the first is read back from storage
        d.field(1).setAsInteger(2);
        d.post();
        d.first();
        // For the null and empty text rows "stored" is invalid, so isNull() must be true there and
        // false in the others.
        QCOMPARE(d.field(0).isNull(), !stored.isValid());
        QCOMPARE(d.field(0).value(), stored);
        QCOMPARE(d.field(0).asString(), text);
        // textAt() and valueAt() take a zero-based row and column, so 0, 0 is the cell just read
        // through the field at the cursor.
        QCOMPARE(d.textAt(0, 0), text);
        QCOMPARE(d.valueAt(0, 0), stored);
    }

    // Both ends of the range 1 to 8 belong to it, so 1 and 8 pass while their neighbours 0 and 9
    // are refused.
    void integerRangeRefusesAndKeepsOldValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("low edge") << 1 << true;
        QTest::newRow("high edge") << 8 << true;
        QTest::newRow("below") << 0 << false;
        QTest::newRow("above") << 9 << false;
        QTest::newRow("far above") << 100000 << false;
    }
    // A refused value must leave no trace. With 9, the assignment throws, the change handler does
    // not run, the field still reads 5, the dataset stays in Edit, and post() then saves the 5.
    void integerRangeRefusesAndKeepsOldValue()
    {
        QFETCH(int, value);
        QFETCH(bool, accepted);
        ds::TableDef def("CDSet_Phone");
        def.integer("_ID").range(1, 8);
        ds::DataSet d(def);
        int changes = 0;
        d.field(0).setOnChange([&](ds::Field &) { ++changes; });
        d.append();
        d.field(0).setAsInteger(5);
        d.post();
        d.edit();
        // The assignment of 5 above already ran the handler, so the count starts again from zero
        // here.
        changes = 0;
        bool threw = false;
        try {
            d.field(0).setAsInteger(value);
        } catch (const ds::Error &e) {
            threw = true;
            // The message has to name table and field, the refused value and the permitted range,
            // so that a user can correct the entry from the message alone.
            QVERIFY2(e.message().contains(QLatin1String("CDSet_Phone._ID")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QString::number(value)), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QLatin1String("1 to 8")), qPrintable(e.message()));
        }
        QCOMPARE(threw, !accepted);
        QCOMPARE(changes, accepted ? 1 : 0);
        QCOMPARE(d.field(0).asInteger(), accepted ? value : 5);
        QCOMPARE(d.state(), ds::State::Edit);
        d.post();
        QCOMPARE(d.field(0).asInteger(), accepted ? value : 5);
    }

    void badConversionsRaiseClearErrors_data()
    {
        QTest::addColumn<ds::FieldType>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << ds::FieldType::Integer << "12a";
        // 4294967296 is 2 to the power 32; cutting it to 32 bits would store 0 instead of raising
        // an error.
        QTest::newRow("integer overflow") << ds::FieldType::Integer << "4294967296";
        // A signed 8-bit integer ends at 127, so this is the first value that does not fit.
        QTest::newRow("8-bit integer overflow") << ds::FieldType::Int8 << "128";
        QTest::newRow("boolean") << ds::FieldType::Boolean << "maybe";
        // The text has the right form but names a day that does not exist, so checking the pattern
        // alone is not enough.
        QTest::newRow("date") << ds::FieldType::Date << "31/02/2023";
        QTest::newRow("time") << ds::FieldType::Time << "25:00:00";
    }
    void badConversionsRaiseClearErrors()
    {
        QFETCH(ds::FieldType, type);
        QFETCH(QString, text);
        ds::TableDef def("T");
        def.add(QStringLiteral("_X"), type);
        ds::DataSet d(def);
        d.append();
        try {
            d.field(0).setAsString(text);
            // QFAIL leaves the test function at once, so the null check at the end is reached only
            // after an error was caught.
            QFAIL("no error");
        } catch (const ds::Error &e) {
            QVERIFY2(e.message().startsWith(QLatin1String("T._X: ")), qPrintable(e.message()));
        }
        // The failed conversion assigned nothing: the field is still null, as append() left it.
        QVERIFY(d.field(0).isNull());
    }

    void fieldsFoundWithoutRegardToCase()
    {
        ds::TableDef def("CDSet_Tremavo");
        def.boolean("_PSTN_DialtoneControl");
        ds::DataSet d(def);
        // The field reports its name as spelled in the definition, not as spelled in the lookup.
        QCOMPARE(d.fieldByName(u"_PSTN_dialtoneControl").name(), QStringLiteral("_PSTN_DialtoneControl"));
        QCOMPARE(d.findField(u"_pstn_DIALTONECONTROL"), &d.field(0));
        // A missing name gives a null pointer here, and the beginning of a longer name counts as
        // missing. fieldByName() raises an error in the same case, so its result needs no null
        // check.
        QCOMPARE(d.findField(u"_PSTN_Dialtone"), nullptr);
        QCOMPARE(d.fieldIndex("_pstn_dialtonecontrol"), 0);
        QCOMPARE(&d.field(QStringLiteral("_PSTN_DIALTONECONTROL")), &d.field(0));
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.fieldByName(u"_Missing"));
    }

    void fieldPropertiesComeFromTheDefinition()
    {
        ds::TableDef def("T");
        // The chained calls after wideText() describe the field just added, not the whole table.
        def.wideText("_PswReset", 6).mask("!999999;1;_").width(12).label("Reset").readOnlyField();
        def.integer("_PausaSirena").defaults(45).range(0, 255);
        ds::DataSet d(def);
        QCOMPARE(d.field(0).editMask(), QStringLiteral("!999999;1;_"));
        QCOMPARE(d.field(0).displayWidth(), 12);
        QCOMPARE(d.field(0).displayLabel(), QStringLiteral("Reset"));
        // Without a label in the definition the field name itself is displayed.
        QCOMPARE(d.field(1).displayLabel(), QStringLiteral("_PausaSirena"));
        QVERIFY(d.field(0).isReadOnly());
        d.append();
        QCOMPARE(d.field(1).asInteger(), 45);
        QVERIFY(d.field(0).isNull());
        // Read-only applies even to a row being inserted. The flag can be lifted on the field at
        // run time, after which the same assignment goes through.
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.field(0).setAsString("123456"));
        d.field(0).setReadOnly(false);
        d.field(0).setAsString("123456");
        d.post();
        QCOMPARE(d.field(0).asString(), QStringLiteral("123456"));
    }

    // append() fills in the definition's defaults first and then calls onNewRecord, so the handler
    // reads 7 in _ID and may build on it or replace it.
    void onNewRecordSetsDefaultsAfterTheDefinition()
    {
        ds::TableDef def("T");
        def.integer("_ID").defaults(7);
        def.wideText("_Nome", 8);
        ds::DataSet d(def);
        int seenId = -1;
        d.onNewRecord = [&](ds::DataSet &t) {
            seenId = t.field(0).asInteger();
            t.field(1).setAsString("nuevo");
        };
        d.append();
        QCOMPARE(seenId, 7);
        QCOMPARE(d.field(1).asString(), QStringLiteral("nuevo"));
        // Defaults alone do not make the row modified: leaving it drops it, as a grid does.
        QVERIFY(!d.isModified());
        // The text set inside onNewRecord does not count as a change either, so the row is dropped
        // here. The explicit post() further down stores an equally untouched row.
        d.checkBrowseMode();
        QCOMPARE(d.recordCount(), 0);
        d.append();
        d.post();
        QCOMPARE(d.recordCount(), 1);
        QCOMPARE(d.field(1).asString(), QStringLiteral("nuevo"));
    }

    void cursorWalksInOrder()
    {
        ds::DataSet d(flatDef());
        QVERIFY(d.isEmpty());
        // With no rows the cursor is at both ends at once and the record number is 0, since real
        // rows count from 1.
        QVERIFY(d.eof() && d.bof());
        QCOMPARE(d.recNo(), 0);
        // The rows go in as 3, 1, 2 and are read back as 1, 2, 3, because flatDef() names _ID as
        // its index field.
        for (int id : {3, 1, 2})
            addRow(d, id);
        QCOMPARE(d.recordCount(), 3);
        QCOMPARE(column(d), (QList<int>{1, 2, 3}));
        d.first();
        QVERIFY(d.bof());
        QVERIFY(!d.eof());
        QCOMPARE(d.recNo(), 1);
        d.next();
        d.next();
        QCOMPARE(d.recNo(), 3);
        QVERIFY(!d.eof());
        // Stepping past the last row raises eof but leaves the cursor on row 3. This is why a loop
        // has to test eof() and not the record number.
        d.next();
        QVERIFY(d.eof());
        QCOMPARE(d.recNo(), 3);
        // prior() goes from row 3 to row 2: the failed step past the end does not count as a
        // position of its own.
        d.prior();
        QCOMPARE(d.recNo(), 2);
        // last() raises eof at once, unlike arriving on the same row with next().
        d.last();
        QVERIFY(d.eof());
        QCOMPARE(d.field(u"_ID").asInteger(), 3);
        d.setRecNo(2);
        QCOMPARE(d.field(u"_ID").asInteger(), 2);
        // Numbers outside 1 to 3 raise an error and the cursor stays on row 2.
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.setRecNo(4));
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.setRecNo(0));
        QCOMPARE(d.recNo(), 2);
        // moveBy() returns the rows really moved: from row 2 of 3 only one step is possible, so
        // asking for 5 gives 1 and raises eof.
        QCOMPARE(d.moveBy(5), 1);
        QVERIFY(d.eof());
    }

    void settingRecNoPostsThePendingChange()
    {
        ds::DataSet d(flatDef());
        for (int id : {1, 2, 3})
            addRow(d, id);
        d.setRecNo(1);
        d.edit();
        d.field(u"_Nome").setAsString("uno");
        // The jump itself must save the edit of row 1; no post() is called in this test after the
        // change.
        d.setRecNo(3);
        QCOMPARE(d.state(), ds::State::Browse);
        // The names never set are null and read as empty strings.
        QCOMPARE(texts(d, u"_Nome"), (QStringList{"uno", "", ""}));
    }

    void statesFollowTheEditingCalls()
    {
        ds::DataSet d(flatDef());
        QCOMPARE(d.state(), ds::State::Browse);
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.field(u"_ID").setAsInteger(1)); // not editing
        d.append();
        QCOMPARE(d.state(), ds::State::Insert);
        // recordCount() leaves out the row being inserted, while rowCount() includes it. A view
        // that draws the new row needs the second.
        QCOMPARE(d.recordCount(), 0);
        QCOMPARE(d.rowCount(), 1);
        QCOMPARE(d.recNo(), 1);
        d.field(u"_ID").setAsInteger(1);
        d.post();
        QCOMPARE(d.state(), ds::State::Browse);
        d.edit();
        QCOMPARE(d.state(), ds::State::Edit);
        d.field(u"_Nome").setAsString("x");
        // Cell access by row and column already sees the unposted text, so a view can show what is
        // being typed.
        QCOMPARE(d.textAt(0, 2), QStringLiteral("x"));
        d.cancel();
        QCOMPARE(d.state(), ds::State::Browse);
        // The name was null before the edit, and cancel() brings back null rather than an empty
        // string.
        QVERIFY(d.field(u"_Nome").isNull());
        // Closing hides the rows without discarding them: the count is 0 while inactive and 1
        // again after open().
        d.close();
        QCOMPARE(d.state(), ds::State::Inactive);
        QCOMPARE(d.recordCount(), 0);
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.first());
        d.open();
        QCOMPARE(d.state(), ds::State::Browse);
        QCOMPARE(d.recordCount(), 1);
        int seenOpening = 0;
        // The callback writes straight into the store, without append() or post(). The state is
        // Opening while it runs, and the loaded row takes the place of the old one, so only 9 is
        // left.
        d.load([&](ds::Store &s) {
            // Adds 1 for each call made in the Opening state, so the expected 1 also proves that
            // the callback ran just once.
            seenOpening += d.state() == ds::State::Opening;
            const ds::RowId r = s.appendRow();
            s.setValue(r, 0, 9);
        });
        QCOMPARE(seenOpening, 1);
        QCOMPARE(d.state(), ds::State::Browse);
        QCOMPARE(column(d), QList<int>{9});
    }

    void insertGoesBeforeTheCurrentRow()
    {
        ds::TableDef def = flatDef();
        // With the _ID index in place, the row numbered 9 would sort to the end and its insert
        // position could not be seen.
        def.indexFieldNames.clear(); // insertion order
        ds::DataSet d(def);
        for (int id : {1, 2, 3})
            addRow(d, id);
        d.setRecNo(2);
        d.insert();
        QCOMPARE(d.recNo(), 2);
        // The new row takes index 1, so the old second row has moved down to index 2 although
        // nothing is posted yet.
        QCOMPARE(d.valueAt(2, 0), QVariant(2));
        d.field(u"_ID").setAsInteger(9);
        d.post();
        QCOMPARE(d.recNo(), 2);
        QCOMPARE(column(d), (QList<int>{1, 9, 2, 3}));
    }

    // The edit rows change the first of two records and the insert rows append a third. An edited
    // row keeps its place, which gives 5, 2 and not 2, 5, because the test clears the index.
    void checkBrowseMode_data()
    {
        QTest::addColumn<bool>("inserting");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("edit with a change is posted") << false << true << QList<int>{5, 2};
        QTest::newRow("edit without a change is cancelled") << false << false << QList<int>{1, 2};
        QTest::newRow("insert with a change is posted") << true << true << QList<int>{1, 2, 5};
        QTest::newRow("insert without a change is dropped") << true << false << QList<int>{1, 2};
    }
    void checkBrowseMode()
    {
        QFETCH(bool, inserting);
        QFETCH(bool, change);
        QFETCH(QList<int>, rows);
        ds::TableDef def = flatDef();
        def.indexFieldNames.clear();
        ds::DataSet d(def);
        addRow(d, 1);
        addRow(d, 2);
        d.first();
        int posts = 0, cancels = 0;
        // The counters are attached after the two rows are added, so those posts are not counted.
        d.afterPost = [&](ds::DataSet &) { ++posts; };
        d.afterCancel = [&](ds::DataSet &) { ++cancels; };
        if (inserting)
            d.append();
        else
            d.edit();
        if (change)
            d.field(u"_ID").setAsInteger(5);
        // Ends the pending edit or insert one way or the other: exactly one of afterPost and
        // afterCancel must run, depending on whether a field was assigned.
        d.checkBrowseMode();
        QCOMPARE(d.state(), ds::State::Browse);
        QCOMPARE(posts, change ? 1 : 0);
        QCOMPARE(cancels, change ? 0 : 1);
        QCOMPARE(column(d), rows);
    }

    void changeEventRunsOncePerAssignment_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("setValue") << "setValue";
        QTest::newRow("setAsString") << "setAsString";
        QTest::newRow("setAsInteger") << "setAsInteger";
        QTest::newRow("same value again") << "same";
        QTest::newRow("clear") << "clear";
        QTest::newRow("while inserting") << "insert";
        QTest::newRow("through a clone") << "clone";
    }
    void changeEventRunsOncePerAssignment()
    {
        QFETCH(QString, how);
        ds::DataSet d(flatDef());
        addRow(d, 1, 4);
        QList<int> seen;
        d.field(u"_In1").setOnChange([&](ds::Field &f) { seen << f.asInteger(); });
        // A clone shares the handlers: the one set on the first dataset's field also hears an
        // assignment made through the clone.
        if (how == QLatin1String("clone")) {
            auto c = d.clone();
            c->edit();
            c->field(u"_In1").setAsInteger(6);
            c->post();
            QCOMPARE(seen, QList<int>{6});
            return;
        }
        if (how == QLatin1String("insert"))
            d.append();
        else
            d.edit();
        ds::Field &f = d.field(u"_In1");
        if (how == QLatin1String("setValue"))
            f.setValue(6);
        else if (how == QLatin1String("setAsString"))
            f.setAsString("6");
        else if (how == QLatin1String("setAsInteger") || how == QLatin1String("insert"))
            f.setAsInteger(6);
        else if (how == QLatin1String("same")) {
            // The field already holds 4. Assigning an equal value still runs the handler, so rules
            // that hang on it must cope with being run again.
            f.setAsInteger(4);
            f.setAsInteger(4);
            QCOMPARE(seen, (QList<int>{4, 4}));
            return;
        } else if (how == QLatin1String("clear")) {
            // Clearing counts as an assignment. The handler records 0 because a null integer reads
            // as 0, and only isNull() tells the two apart.
            f.clear();
            QCOMPARE(seen, QList<int>{0});
            QVERIFY(f.isNull());
            return;
        }
        QCOMPARE(seen, QList<int>{6});
        d.post();
        QCOMPARE(seen, QList<int>{6}); // posting assigns nothing
    }

    void changeHandlerErrorsReachTheAssigner()
    {
        ds::DataSet d(flatDef());
        addRow(d, 1);
        // An error built from table, field and text joins them as "table.field: text", which is
        // the message expected below.
        d.field(u"_Nome").setOnChange([](ds::Field &f) {
            if (f.asString() == QLatin1String("bad"))
                throw ds::Error(f.dataSet().name(), f.name(), QStringLiteral("refused by rule"));
        });
        d.edit();
        try {
            d.field(u"_Nome").setAsString("bad");
            QFAIL("no error");
        } catch (const ds::Error &e) {
            QCOMPARE(e.message(), QStringLiteral("CDSet_Flat._Nome: refused by rule"));
        }
        // The assignment happened, the engine is still editing and usable.
        QCOMPARE(d.state(), ds::State::Edit);
        QCOMPARE(d.field(u"_Nome").asString(), QStringLiteral("bad"));
        d.field(u"_Nome").setAsString("good");
        d.post();
        QCOMPARE(texts(d, u"_Nome"), QStringList{"good"});
    }

    void beforePostRefusalKeepsTheEdit()
    {
        ds::DataSet d(flatDef());
        addRow(d, 1);
        // Set after the first row is added. An error thrown here stops post() before anything is
        // stored, and the edit stays open for correction.
        d.beforePost = [](ds::DataSet &t) {
            if (t.field(u"_In1").asInteger() < 0)
                throw ds::Error(QStringLiteral("negative"));
        };
        d.edit();
        d.field(u"_In1").setAsInteger(-1);
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.post());
        QCOMPARE(d.state(), ds::State::Edit);
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.next()); // a move posts first, and is refused too
        // Once the value satisfies the rule, the same edit can be posted; it need not be cancelled
        // and started again.
        d.field(u"_In1").setAsInteger(3);
        d.post();
        QCOMPARE(column(d, u"_In1"), QList<int>{3});
    }

    // The limit rule is asked in every case, but its refusal counts only if the caller declared
    // the insert refusable.
    void insertRefusedOnlyWhenRefusable_data()
    {
        QTest::addColumn<bool>("refusable");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<int>("rows");
        QTest::newRow("grid insert under the limit") << true << true << 3;
        QTest::newRow("grid insert at the limit is refused") << true << false << 2;
        QTest::newRow("code insert at the limit goes on") << false << false << 3;
        QTest::newRow("code insert under the limit") << false << true << 3;
    }
    void insertRefusedOnlyWhenRefusable()
    {
        QFETCH(bool, refusable);
        QFETCH(bool, allow);
        QFETCH(int, rows);
        ds::DataSet d(flatDef());
        addRow(d, 1);
        addRow(d, 2);
        int checks = 0;
        int countSeen = -1;
        d.beforeInsert = [&](ds::DataSet &t) {
            ++checks;
            // The count is taken before the new row exists, so a limit check compares against the
            // 2 rows already there.
            countSeen = t.recordCount();
            return allow;
        };
        d.append(refusable ? ds::Refusable::Yes : ds::Refusable::No);
        QCOMPARE(checks, 1);
        QCOMPARE(countSeen, 2);
        QCOMPARE(d.lastInsertRefused(), refusable && !allow);
        // A refused append() does not throw. It leaves the dataset in Browse, so the caller has to
        // look at lastInsertRefused() or the state before assigning fields.
        QCOMPARE(d.state(), d.lastInsertRefused() ? ds::State::Browse : ds::State::Insert);
        if (d.state() == ds::State::Insert) {
            d.field(u"_ID").setAsInteger(3);
            d.post();
        }
        QCOMPARE(d.recordCount(), rows);
    }

    void threeLevelsShowTheirParentsRows()
    {
        ds::DataSet root(installationDef());
        ds::DataSet &days = root.nested(u"_TimeDay");
        ds::DataSet &timers = days.nested(u"_TTimers");
        ds::DataSet &outs = timers.nested(u"_TUscite");
        // Installations 1 and 2, each with days 1..2, each with timers 1..2, each with outputs.
        for (int inst = 1; inst <= 2; ++inst) {
            // addRow() leaves the cursor on the row just posted, so the days added next belong to
            // this installation, and likewise further down.
            addRow(root, inst);
            for (int day = 1; day <= 2; ++day) {
                addRow(days, day);
                for (int t = 1; t <= 2; ++t) {
                    addRow(timers, t);
                    // The number of outputs differs with the path and the ID spells the path out.
                    // Installation 1, day 1, timer 2 has 1 + 1 + 2 = 4 outputs, 1121 to 1124, so a
                    // child showing the wrong parent's rows is noticed at once.
                    for (int o = 1; o <= inst + day + t; ++o)
                        addRow(outs, inst * 1000 + day * 100 + t * 10 + o);
                }
            }
        }
        root.first();
        QCOMPARE(days.recordCount(), 2);
        QCOMPARE(column(outs), (QList<int>{1111, 1112, 1113}));
        timers.last();
        QCOMPARE(column(outs), (QList<int>{1121, 1122, 1123, 1124}));
        days.last();
        QCOMPARE(timers.recNo(), 1); // a parent move puts the child on its first row
        QCOMPARE(column(outs), (QList<int>{1211, 1212, 1213, 1214}));
        // The days were on row 2. Moving the root puts days and timers back on their first rows,
        // so the outputs shown are those of path 2-1-1.
        root.next();
        QCOMPARE(column(days), (QList<int>{1, 2}));
        QCOMPARE(column(outs), (QList<int>{2111, 2112, 2113, 2114}));
        days.setRecNo(2);
        timers.setRecNo(2);
        // Path 2-2-2 holds 2 + 2 + 2 = 6 outputs.
        QCOMPARE(outs.recordCount(), 6);
        QCOMPARE(outs.field(u"_ID").asInteger(), 2221);
        root.first();
        QCOMPARE(outs.recordCount(), 3);
        QCOMPARE(outs.field(u"_ID").asInteger(), 1111);
    }

    // Every level of installationDef as text, in view order: what a copy must show.
    static QString dump(ds::DataSet &root)
    {
        // These references follow the root's cursor, so each inner loop below must run while its
        // parent stands on the row being written out.
        ds::DataSet &days = root.nested(u"_TimeDay");
        ds::DataSet &timers = days.nested(u"_TTimers");
        ds::DataSet &outs = timers.nested(u"_TUscite");
        ds::DataSet &outputs = root.nested(u"_Uscite");
        auto cell = [](ds::DataSet &t, const char16_t *name) {
            ds::Field &f = t.field(name);
            // Null is written as a word of its own, so a copy that turned null into empty text or
            // False would not compare equal.
            return f.isNull() ? QStringLiteral("null") : f.asString();
        };
        QStringList out;
        for (root.first(); !root.eof(); root.next()) {
            out << QStringLiteral("%1 %2").arg(cell(root, u"_ID"), cell(root, u"_NomeCliente"));
            for (outputs.first(); !outputs.eof(); outputs.next())
                out << QStringLiteral(" output %1 %2").arg(cell(outputs, u"_ID"), cell(outputs, u"_Nome"));
            for (days.first(); !days.eof(); days.next()) {
                out << QStringLiteral(" day %1").arg(cell(days, u"_ID"));
                for (timers.first(); !timers.eof(); timers.next()) {
                    out << QStringLiteral("  timer %1 %2").arg(cell(timers, u"_ID"), cell(timers, u"_Nome"));
                    for (outs.first(); !outs.eof(); outs.next())
                        out << QStringLiteral("   %1 %2").arg(cell(outs, u"_ID"), cell(outs, u"_OnOff"));
                }
            }
        }
        // Moving the root also sends the nested levels to their first rows. Callers have to choose
        // their positions again after a dump.
        root.first();
        return out.join(u'\n');
    }

    void copiedRowsAreEqualAndIndependent()
    {
        ds::DataSet root(installationDef());
        ds::DataSet &days = root.nested(u"_TimeDay");
        ds::DataSet &timers = days.nested(u"_TTimers");
        ds::DataSet &outs = timers.nested(u"_TUscite");
        ds::DataSet &outputs = root.nested(u"_Uscite");
        for (int inst = 1; inst <= 3; ++inst) {
            addRow(root, inst);
            root.edit();
            // The second name has letters outside Latin-1, but that installation is removed before
            // the copy is taken.
            root.field(u"_NomeCliente").setAsString(inst == 2 ? QStringLiteral("Łukasz €") : QStringLiteral("Ana"));
            root.post();
            for (int o = 1; o <= inst; ++o)
                addRow(outputs, o, 0, QStringLiteral("SALIDA %1").arg(o));
            for (int day = 1; day <= 2; ++day) {
                addRow(days, day);
                for (int t = 1; t <= 2; ++t) {
                    // addRow() does not assign an empty name, so the second timer of each day
                    // keeps a null one.
                    addRow(timers, t, 0, t == 2 ? QString() : QStringLiteral("T%1").arg(t));
                    for (int o = 1; o <= inst + t; ++o) {
                        addRow(outs, o);
                        // Gives all three boolean states: output 1 is False, 3 is True, and the
                        // even ones stay null.
                        if (o % 2) {
                            outs.edit();
                            outs.field(u"_OnOff").setAsBoolean(o % 3 == 0);
                            outs.post();
                        }
                    }
                }
            }
        }
        // A removed row leaves a free slot; an inserted one changes the order of the slots.
        root.setRecNo(1);
        outputs.first();
        outputs.insert();
        outputs.field(u"_ID").setAsInteger(9);
        outputs.post();
        root.setRecNo(2);
        root.remove();
        // Taken after the insert and the removal, so the reference holds installations 1 and 3
        // with their rows in view order.
        const QString original = dump(root);

        ds::DataSet copy(installationDef());
        // Copying inside load() lets the dataset rebuild its view afterwards, so it is back in
        // Browse with its cursors on the new rows.
        copy.load([&](ds::Store &s) { s.copyRows(*root.store()); });
        QCOMPARE(copy.state(), ds::State::Browse);
        QCOMPARE(dump(copy), original);

        // Changes on either side stay there, at every depth; free slots are reused.
        ds::DataSet &copyDays = copy.nested(u"_TimeDay");
        ds::DataSet &copyOuts = copyDays.nested(u"_TTimers").nested(u"_TUscite");
        // Goes down to the deepest level, installation 3, day 2, timer 1, since nested rows shared
        // between the two stores would show up there.
        copy.last();
        copyDays.last();
        copyOuts.first();
        copyOuts.edit();
        copyOuts.field(u"_ID").setAsInteger(77);
        copyOuts.post();
        addRow(copy, 4);
        addRow(copy.nested(u"_Uscite"), 1, 0, QStringLiteral("NUEVA"));
        QCOMPARE(dump(root), original);
        QVERIFY(dump(copy) != original);
        const QString changedCopy = dump(copy);
        // Now the other direction: removing rows from the source, nested ones included, must not
        // reach the copy.
        root.first();
        outputs.first();
        outputs.remove();
        root.remove();
        QCOMPARE(dump(copy), changedCopy);
    }

    void rowsOfAnotherStructureAreNotCopied()
    {
        ds::DataSet flat(flatDef());
        addRow(flat, 1, 2, QStringLiteral("UNO"));
        ds::DataSet other(flatDef());
        addRow(other, 5);
        ds::DataSet root(installationDef());
        addRow(root, 1);
        // The structures are compared before any row is touched, as the unchanged row 1 shows.
        QVERIFY_THROWS_EXCEPTION(ds::Error, root.store()->copyRows(*flat.store()));
        QCOMPARE(column(root), QList<int>{1});
        // Same field count, other kinds.
        ds::TableDef kinds("CDSet_Flat", "_ID");
        kinds.integer("_ID");
        kinds.wideText("_In1", 4);
        kinds.wideText("_Nome", 16);
        kinds.wideText("_Arg1", 40);
        ds::DataSet mismatched(kinds);
        // The source is empty, yet the call is refused: the field kinds decide, not the rows.
        QVERIFY_THROWS_EXCEPTION(ds::Error, other.store()->copyRows(*mismatched.store()));
        QCOMPARE(column(other), QList<int>{5});
        // With equal definitions the copy is accepted and replaces what was there, so row 5 is
        // gone and only UNO remains.
        other.load([&](ds::Store &s) { s.copyRows(*flat.store()); });
        QCOMPARE(texts(other, u"_Nome"), QStringList{QStringLiteral("UNO")});
    }

    void appendingToAChildNeedsAParentRow()
    {
        ds::DataSet root(installationDef());
        ds::DataSet &outputs = root.nested(u"_Uscite");
        QVERIFY(outputs.isEmpty());
        // With no installation to own it, an output has nowhere to be stored.
        QVERIFY_THROWS_EXCEPTION(ds::Error, outputs.append());
        // A parent being inserted is posted first.
        root.append();
        root.field(u"_ID").setAsInteger(1);
        addRow(outputs, 1);
        QCOMPARE(root.state(), ds::State::Browse);
        QCOMPARE(root.recordCount(), 1);
        QCOMPARE(outputs.recordCount(), 1);
    }

    void deletingAParentDeletesWhatItHolds()
    {
        ds::DataSet root(installationDef());
        ds::DataSet &days = root.nested(u"_TimeDay");
        ds::DataSet &timers = days.nested(u"_TTimers");
        for (int inst = 1; inst <= 3; ++inst) {
            addRow(root, inst);
            // The IDs show the owner: installation 2 holds day 20 and timer 200.
            addRow(days, inst * 10);
            addRow(timers, inst * 100);
        }
        int deletes = 0, afterDeletes = 0;
        int deletedId = 0;
        root.beforeDelete = [&](ds::DataSet &t) {
            ++deletes;
            // beforeDelete runs while the doomed row is still current, so its fields can be read
            // here.
            deletedId = t.field(u"_ID").asInteger();
        };
        root.afterDelete = [&](ds::DataSet &) { ++afterDeletes; };
        root.setRecNo(2);
        QCOMPARE(column(timers), QList<int>{200});
        root.remove();
        QCOMPARE(deletes, 1);
        QCOMPARE(deletedId, 2);
        QCOMPARE(afterDeletes, 1);
        QCOMPARE(column(root), (QList<int>{1, 3}));
        // column() has just moved the cursor to the first row, so this is not the position
        // remove() left behind.
        QCOMPARE(root.recNo(), 1);
        root.setRecNo(2);
        QCOMPARE(column(days), QList<int>{30});
        QCOMPARE(column(timers), QList<int>{300});
        root.first();
        QCOMPARE(column(timers), QList<int>{100});
        // The deleted installation's rows are gone from storage too.
        int total = 0;
        // Counts days directly in the store, because the cursors could hide leftovers. Column 2 of
        // the root is _TimeDay, and nestedIfAny() may return null for a row without a nested
        // table. One day each for installations 1 and 3 makes 2.
        const ds::Store &s = *root.store();
        for (int i = 0; i < s.rowCount(); ++i)
            total += s.nestedIfAny(s.rowAt(i), 2) ? s.nestedIfAny(s.rowAt(i), 2)->rowCount() : 0;
        QCOMPARE(total, 2);
    }

    void deleteMovesToTheNextRow()
    {
        ds::DataSet d(flatDef());
        for (int id : {1, 2, 3})
            addRow(d, id);
        d.setRecNo(2);
        d.remove();
        QCOMPARE(d.field(u"_ID").asInteger(), 3);
        QVERIFY(!d.eof());
        // Row 3 is the last one, so there is no next row: the cursor falls back to row 1 and eof
        // is raised.
        d.remove();
        QCOMPARE(d.field(u"_ID").asInteger(), 1);
        QVERIFY(d.eof()); // the last row went: a "delete or next" loop ends
        d.remove();
        QVERIFY(d.isEmpty());
        // Removing from an empty dataset is an error, so callers check isEmpty() first.
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.remove());
    }

    void deleteOrNextVisitsEveryRow_data()
    {
        QTest::addColumn<int>("modulo");
        QTest::addColumn<QList<int>>("left");
        QTest::newRow("every second row") << 2 << QList<int>{1, 3, 5, 7};
        QTest::newRow("every row") << 1 << QList<int>{};
        QTest::newRow("last rows") << 4 << QList<int>{1, 2, 3, 5, 6, 7};
    }
    void deleteOrNextVisitsEveryRow()
    {
        QFETCH(int, modulo);
        QFETCH(QList<int>, left);
        ds::DataSet d(flatDef());
        for (int id = 1; id <= 8; ++id)
            addRow(d, id);
        int visited = 0;
        // There is no step in the loop header because remove() already lands on the following row;
        // a next() after it would skip one. With modulo 4, removing 8 leaves the cursor on 7 with
        // eof raised, so 7 is not visited a second time.
        for (d.first(); !d.eof();) {
            ++visited;
            if (d.field(u"_ID").asInteger() % modulo == 0)
                d.remove();
            else
                d.next();
        }
        QCOMPARE(visited, 8);
        QCOMPARE(column(d), left);
    }

    void takeFirstUntilEmpty()
    {
        ds::DataSet d(flatDef());
        for (int id = 1; id <= 5; ++id)
            addRow(d, id);
        int n = 0;
        // Each pass must remove a row or the loop would not end. first() makes it always the
        // lowest ID, whatever position remove() chose.
        while (!d.isEmpty()) {
            d.first();
            d.remove();
            ++n;
        }
        QCOMPARE(n, 5);
    }
};

// The moc file has to be included below because the class with Q_OBJECT is declared in this source
// file and not in a header.
TREMAVO_TEST(TstDataSetCore)
#include "tst_core.moc"
