#include "PacketFixtures.h"
#include "support/TestRegistry.h"
#include "support/ToolRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString toolPath()
{
    return testsupport::builtProgram(QStringLiteral("tremavo-tool"));
}

struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

Run tool(const QStringList &args)
{
    const testsupport::ProgramRun p = testsupport::runBuiltProgram(QStringLiteral("tremavo-tool"), args, 20000);
    return Run{p.exitCode, p.out, p.err};
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray get(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstTool : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(toolPath()))
            QFAIL(qPrintable(QStringLiteral("%1 is not built").arg(toolPath())));
    }

    void dumpShowsStructureThenRows()
    {
        QTemporaryDir dir;
        put(dir.filePath("ex.cds"), fixtures::hex(fixtures::kExampleHex));
        const Run r = tool({QStringLiteral("dump"), dir.filePath("ex.cds")});
        QCOMPARE(r.code, 0);
        QCOMPARE(QString::fromUtf8(r.out),
                 QStringLiteral("table (top): 2 fields\n"
                                "  field ID: integer, type word 0x00010004\n"
                                "  field Items: nested table, type word 0x050e0001\n"
                                "    table Items: 1 fields\n"
                                "      field Name: 8-bit text (10), type word 0x00490001, params WIDTH=10 (0x00020002)\n"
                                "      table params: -\n"
                                "  table params: -\n"
                                "rows: 1\n"
                                "row 1\n"
                                "  ID = 1\n"
                                "  Items: 2 rows\n"
                                "    row 1\n"
                                "      Name = \"abc\"\n"
                                "    row 2\n"
                                "      Name = \"x\"\n"));
    }

    void dumpShowsAttributesAndEveryValue()
    {
        QTemporaryDir dir;
        ds::Store s(fixtures::allTypesDef());
        fixtures::fillAllTypes(s, 3, 9);
        QByteArray bytes;
        QVERIFY(ds::DataPacket::writeStore(s, ds::PacketForm::Binary, bytes));
        bytes[24 + 1 + 2 + 4] = 0x05; // the first field: hidden and required
        put(dir.filePath("all.cds"), bytes);
        const Run r = tool({QStringLiteral("dump"), dir.filePath("all.cds")});
        QCOMPARE(r.code, 0);
        const QString out = QString::fromUtf8(r.out);
        QVERIFY2(out.contains(u"field i8: 8-bit integer, type word 0x00010001, attributes hidden required\n"), qPrintable(out));
        QVERIFY(out.contains(u"field blob: blob subtype Binary, type word 0x004b0004, params SUBTYPE=\"Binary\" (0x00490002)\n"));
        QVERIFY(out.contains(u"  u64 = 18446744073709551615\n") || out.contains(u"  u64 = null\n"));
        QCOMPARE(out.count(u"\nrow "), 3);
    }

    void convertPicksTheFormFromTheName()
    {
        QTemporaryDir dir;
        const QByteArray binary = fixtures::hex(fixtures::kExampleHex);
        put(dir.filePath("ex.cds"), binary);
        QCOMPARE(tool({QStringLiteral("convert"), dir.filePath("ex.cds"), dir.filePath("ex.XML")}).code, 0);
        const QByteArray xml = get(dir.filePath("ex.XML"));
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"));
        QCOMPARE(tool({QStringLiteral("convert"), dir.filePath("ex.XML"), dir.filePath("back.cds")}).code, 0);
        QCOMPARE(get(dir.filePath("back.cds")), binary);
    }

    void refusedFileGivesOneLineAndAnErrorCode_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("dump") << "dump";
        QTest::newRow("convert") << "convert";
    }
    void refusedFileGivesOneLineAndAnErrorCode()
    {
        QFETCH(QString, command);
        QTemporaryDir dir;
        put(dir.filePath("bad.cds"), fixtures::hex(fixtures::kExampleHex).left(60));
        QStringList args{command, dir.filePath("bad.cds")};
        if (command == u"convert")
            args << dir.filePath("out.xml");
        const Run r = tool(args);
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith("tremavo-tool: ") && r.err.count('\n') == 1, r.err.constData());
        QVERIFY(r.err.contains("damaged file"));
        QVERIFY(!QFile::exists(dir.filePath("out.xml")));
    }
};

TREMAVO_TEST(TstTool)
#include "tst_tool.moc"
