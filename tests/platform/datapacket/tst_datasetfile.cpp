/*
 * Saves DataSet tables to files and memory through DataPacket and loads them back, checking the
 * form chosen from the file name, the matching of structures and what survives a failure. Tables
 * are filled through their store, written out and read into a second table, or into one that
 * already has rows to lose. Files go into a temporary folder that is removed when the test
 * function ends. One test lowers a limit of the whole process and has to put it back before its
 * checks.
 */
#include "PacketFixtures.h"
#include "platform/dataset/DataSet.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace ds;

namespace {

// A file that cannot be opened reads as empty, so callers must rule out the empty result before
// comparing two of these.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The generated structure with one change made by edit, at the table it names.
std::shared_ptr<const TableDef> changed(const std::function<void(TableDef &root, TableDef &kid, TableDef &grand)> &edit)
{
    // Copies of all three levels, so an edit does not reach the shared fixture. The children are
    // held as pointers to const tables and cannot be edited in place.
    TableDef root = *fixtures::ourTypesDef();
    TableDef kid = *root.field(root.indexOf(u"_Kids")).child;
    TableDef grand = *kid.field(kid.indexOf(u"_Grand")).child;
    edit(root, kid, grand);
    // The links are rebuilt from the bottom up: kid has to hold the edited grand before kid itself
    // is copied into root, or the change two levels down would be lost. The fields are looked up
    // after the edit, since it may have shifted, renamed or retyped them. A renamed field is not
    // found and keeps the child it was copied with.
    const int g = kid.indexOf(u"_Grand");
    if (g >= 0 && kid.fields[size_t(g)].type == FieldType::Nested)
        kid.fields[size_t(g)].child = std::make_shared<const TableDef>(grand);
    const int k = root.indexOf(u"_Kids");
    if (k >= 0 && root.fields[size_t(k)].type == FieldType::Nested)
        root.fields[size_t(k)].child = std::make_shared<const TableDef>(kid);
    return std::make_shared<const TableDef>(root);
}

// The name must be a field of the table, as the index found goes straight into the iterator.
void eraseField(TableDef &t, const char *name)
{
    t.fields.erase(t.fields.begin() + t.indexOf(QString::fromLatin1(name)));
}

// The member is built before the constructor body runs, so load finds the structure ready and puts
// 8 root rows into it.
struct Filled {
    DataSet table{fixtures::ourTypesDef()};
    Filled()
    {
        table.load([](Store &s) { fixtures::fillOurTypes(s, 8, 3, 21); });
    }
};

} // namespace

class TstDataSetFile : public QObject {
    Q_OBJECT
private slots:
    void savesAndLoadsThroughCursors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("xml");
        QTest::newRow("binary for .cds") << "base.cds" << false;
        QTest::newRow("XML for .xml") << "base.xml" << true;
        QTest::newRow("XML for .XML") << "BASE.XML" << true;
        QTest::newRow("binary for another ending") << "base.xml.bak" << false;
    }
    void savesAndLoadsThroughCursors()
    {
        QFETCH(QString, name);
        QFETCH(bool, xml);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        Filled source;
        PacketResult r = DataPacket::saveFile(source.table, path);
        QVERIFY2(r, qPrintable(r.message()));
        const QByteArray bytes = fileBytes(path);
        // The two checks together demand exactly one of the two beginnings, so an unreadable file,
        // which comes back empty, fails one of them.
        QCOMPARE(bytes.startsWith("<?xml"), xml);
        QCOMPARE(bytes.startsWith(fixtures::hex("96 19 e0 bd")), !xml);

        DataSet loaded(fixtures::ourTypesDef());
        r = DataPacket::loadFile(loaded, path);
        QVERIFY2(r, qPrintable(r.message()));
        QCOMPARE(fixtures::differences(*loaded.store(), *source.table.store()), QString());
        QCOMPARE(loaded.recordCount(), 8);
        // The nested cursors show the rows of the current parent.
        loaded.setRecNo(3);
        DataSet &kids = loaded.nested(u"_Kids");
        // The number goes with the rows that Filled generates; other arguments there can change
        // it.
        QCOMPARE(kids.recordCount(), 3);
        kids.first();
        // The cursor's count is checked against the store directly: column 1 of the root holds
        // _Kids and column 2 of that table holds _Grand.
        QCOMPARE(kids.nested(u"_Grand").recordCount(),
                 loaded.store()->nested(loaded.currentRowId(), 1).nested(kids.currentRowId(), 2).rowCount());
        // Saving must not leave a helper file beside the result.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() == 1);
    }

    void otherStructureIsRefused_data()
    {
        // The second column is the field name the message must contain. For a renamed field it is
        // the file's spelling: "_Tokn" is not part of "_Token", so a message naming only the
        // table's own field would not pass.
        QTest::addColumn<std::shared_ptr<const TableDef>>("fileDef");
        QTest::addColumn<QString>("named");
        QTest::newRow("a nested table missing") << changed([](TableDef &r, TableDef &, TableDef &) { eraseField(r, "_Empty"); }) << "_Empty";
        QTest::newRow("a field renamed") << changed([](TableDef &r, TableDef &, TableDef &) {
            r.fields[size_t(r.indexOf(u"_Token"))].name = QStringLiteral("_Tokn");
        }) << "_Tokn";
        QTest::newRow("a field of another type") << changed([](TableDef &r, TableDef &, TableDef &) {
            r.fields[size_t(r.indexOf(u"_Last"))].type = FieldType::Boolean;
        }) << "_Last";
        QTest::newRow("a text of another size") << changed([](TableDef &r, TableDef &, TableDef &) {
            r.fields[size_t(r.indexOf(u"_Token"))].size = 7;
        }) << "_Token";
        QTest::newRow("wide text instead of 8-bit") << changed([](TableDef &r, TableDef &, TableDef &) {
            r.fields[size_t(r.indexOf(u"_Token"))].type = FieldType::WideString;
        }) << "_Token";
        QTest::newRow("an extra field") << changed([](TableDef &r, TableDef &, TableDef &) { r.integer("_New"); }) << "_New";
        QTest::newRow("a field missing two levels down") << changed([](TableDef &, TableDef &, TableDef &g) { eraseField(g, "_On"); }) << "_On";
        QTest::newRow("a nested table renamed one level down") << changed([](TableDef &, TableDef &k, TableDef &) {
            k.fields[size_t(k.indexOf(u"_Grand"))].name = QStringLiteral("_Grandi");
        }) << "_Grandi";
        QTest::newRow("a nested table as an integer") << changed([](TableDef &r, TableDef &, TableDef &) {
            FieldDef &f = r.fields[size_t(r.indexOf(u"_Empty"))];
            f.type = FieldType::Integer;
            // A field that is no longer nested must not keep a child table.
            f.child.reset();
        }) << "_Empty";
    }
    void otherStructureIsRefused()
    {
        QFETCH(std::shared_ptr<const TableDef>, fileDef);
        QFETCH(QString, named);
        Filled target;
        QByteArray keptBytes;
        // Comparing a binary save from before with one after each load covers the rows at every
        // level. The same table takes both forms, so the second load also shows that the first
        // left it usable.
        QVERIFY(DataPacket::save(target.table, PacketForm::Binary, keptBytes));
        for (const PacketForm form : {PacketForm::Binary, PacketForm::Xml}) {
            Store s(fileDef);
            // Column 0 has to stay an integer in the changed structures for this row to be
            // written.
            s.setInt(s.appendRow(), 0, 5);
            QByteArray file;
            QVERIFY(DataPacket::writeStore(s, form, file));
            const PacketResult r = DataPacket::load(target.table, file);
            QCOMPARE(r.code(), PacketError::Mismatch);
            QVERIFY2(r.message().contains(named), qPrintable(r.message()));
            QByteArray now;
            QVERIFY(DataPacket::save(target.table, PacketForm::Binary, now));
            QVERIFY(now == keptBytes);
        }
    }

    void sameFieldsInAnotherOrderLoad()
    {
        TableDef xs("X");
        xs.integer("x");
        TableDef target("T");
        target.integer("A");
        target.wideText("B", 10);
        target.nested("C", xs);
        // The file lists the fields in reverse and in lower case, so the load has to match them by
        // name without regard to case: the 42 written to column 2 must arrive in A, which is
        // column 0 of the target.
        TableDef file("T");
        file.nested("c", xs);
        file.wideText("b", 10);
        file.integer("a");
        Store s(std::make_shared<TableDef>(file));
        const RowId r = s.appendRow();
        s.setInt(r, 2, 42);
        s.setText(r, 1, u"hola");
        Store &c = s.nested(r, 0);
        // Both calls of nested reach the same child store, so the row added through c is valid
        // here.
        s.nested(r, 0).setInt(c.appendRow(), 0, 7);
        QByteArray bytes;
        QVERIFY(DataPacket::writeStore(s, PacketForm::Binary, bytes));

        DataSet t(target);
        const PacketResult res = DataPacket::load(t, bytes);
        QVERIFY2(res, qPrintable(res.message()));
        QCOMPARE(t.field(u"A").asInteger(), 42);
        QCOMPARE(t.field(u"B").asString(), QStringLiteral("hola"));
        QCOMPARE(t.nested(u"C").field(u"x").asInteger(), 7);
    }

    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("base.cds");
        {
            DataSet small(fixtures::exampleDef());
            small.load([](Store &s) { s.setInt(s.appendRow(), 0, 1); });
            QVERIFY(DataPacket::saveFile(small, path));
        }
        const QByteArray old = fileBytes(path);
        // Without this, two unreadable files would compare as equal at the end.
        QVERIFY(!old.isEmpty());

        Filled big;
        DataSet &table = big.table;
        table.load([](Store &s) { fixtures::fillOurTypes(s, 400, 3, 5); });
        // A file-size limit stands in for a full disk.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default the signal for going past the limit ends the process. Ignored, it lets the
        // write fail with an error that saveFile can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to 4096 bytes. The hard limit stays, as a process without
        // privileges could not raise it again. The 400 rows must take more than 4096 bytes, or the
        // save would succeed.
        rlimit small{4096, saved.rlim_max};
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const PacketResult r = DataPacket::saveFile(table, path);
        // Limit and handler are restored before any result is checked, because a failing QCOMPARE
        // returns at once and later tests would run under the limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(r.code(), PacketError::FileError);
        QVERIFY2(r.message().contains(path), qPrintable(r.message()));
        QCOMPARE(fileBytes(path), old);
        // Hidden files are listed too, so a partly written temporary file with a leading dot would
        // be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("base.cds")});
    }

    void missingFilesAndFolders()
    {
        QTemporaryDir dir;
        DataSet t(fixtures::exampleDef());
        PacketResult r = DataPacket::loadFile(t, dir.filePath("none.cds"));
        QCOMPARE(r.code(), PacketError::FileError);
        r = DataPacket::saveFile(t, dir.filePath("no/such/folder/base.cds"));
        QCOMPARE(r.code(), PacketError::FileError);
        QVERIFY(r.message().contains(u"no/such/folder"));
    }

    void onlyATopTableGoesToAFile()
    {
        DataSet root(fixtures::exampleDef());
        root.load([](Store &s) { s.setInt(s.appendRow(), 0, 1); });
        DataSet &items = root.nested(u"Items");
        QByteArray out;
        QCOMPARE(DataPacket::save(items, PacketForm::Binary, out).code(), PacketError::Unsupported);
        // The bytes are a good packet, and the expected code is Unsupported rather than Mismatch:
        // being a nested table is what counts, not the fields.
        QCOMPARE(DataPacket::load(items, fixtures::hex(fixtures::kExampleHex)).code(), PacketError::Unsupported);
    }
};

TREMAVO_TEST(TstDataSetFile)
#include "tst_datasetfile.moc"
