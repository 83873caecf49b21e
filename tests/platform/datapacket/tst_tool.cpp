/*
 * Runs the built command-line tool as a separate process and checks its exit code, both output
 * streams and the files it leaves behind. Most tests write an input file into a temporary folder
 * with put(), call tool() and read the result back with get(). Exit code 0 is success, 1 means the
 * work was refused or failed, and 2 means the arguments were wrong. Conversions are checked by
 * going to XML and back and comparing bytes. Tests that need a working folder or a redirected
 * output start the process themselves.
 */
#include "PacketFixtures.h"
#include "support/TestRegistry.h"
#include "support/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>

namespace {

// For the tests that start the process on their own; it must name the same program as tool() does.
QString toolPath()
{
    return testsupport::builtProgram(QStringLiteral("tremavo-tool"));
}

// The exit code starts at -1, a value none of the tests expects, so a Run that was not filled in
// cannot pass for a success.
struct Run {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// Waits for the tool to end, with a limit of 20 seconds, so a hanging tool does not hold up the
// whole run.
Run tool(const QStringList &args)
{
    const testsupport::ProgramRun p = testsupport::runBuiltProgram(QStringLiteral("tremavo-tool"), args, 20000);
    return Run{p.exitCode, p.out, p.err};
}

// The file is closed when the function returns, so the bytes are on their way to the system before
// the tool opens it. A failed QVERIFY records the failure but leaves just this function; the
// calling test runs on.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives an empty array, so comparing with non-empty expected bytes
// fails without a separate check that it exists.
QByteArray get(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstTool : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the other tests and skips them if it fails, so a program that was
    // not built gives one clear message instead of a failure per test.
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
        // The whole output is compared, so the indentation counts too: it shows the nesting of
        // tables and rows. Type words are printed as one number, so the bytes 04 00 01 00 in the
        // file appear as 0x00010004.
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
        // Skips the 24-byte header, the name length, the two letters of "i8" and the four-byte
        // type word to reach the attributes at offset 31. The value 5 sets two bits, and the dump
        // must name both.
        bytes[24 + 1 + 2 + 4] = 0x05; // the first field: hidden and required
        put(dir.filePath("all.cds"), bytes);
        const Run r = tool({QStringLiteral("dump"), dir.filePath("all.cds")});
        QCOMPARE(r.code, 0);
        const QString out = QString::fromUtf8(r.out);
        // The line break belongs to the match: it makes "hidden required" the end of the list, so
        // an extra attribute would fail.
        QVERIFY2(out.contains(u"field i8: 8-bit integer, type word 0x00010001, attributes hidden required\n"), qPrintable(out));
        QVERIFY(out.contains(u"field blob: blob subtype Binary, type word 0x004b0004, params SUBTYPE=\"Binary\" (0x00490002)\n"));
        // The number is 2^64 - 1, which would come out as -1 if it were printed as signed. The
        // generated rows may hold null in its place.
        QVERIFY(out.contains(u"  u64 = 18446744073709551615\n") || out.contains(u"  u64 = null\n"));
        // Child rows are indented and the "rows:" line has no space after "row", so this counts
        // top rows alone.
        QCOMPARE(out.count(u"\nrow "), 3);
    }

    // The capital .XML shows that the extension is matched without regard to case. Coming back to
    // the same bytes shows that nothing was lost in either direction.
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

    // Every subcommand's argument handling: exit code, the stream the first line goes
    // to, and that line. Nothing is made in the folder the tool runs in.
    void argumentHandling_data()
    {
        // Most rows come from a loop over the subcommands, so a new subcommand gets the common
        // cases by one entry in the table. Cases that belong to a single command follow after the
        // loop.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("onStdout");
        QTest::addColumn<QString>("firstLine");
        struct Cmd {
            const char *name;
            QStringList enough; // arguments it takes, all given
        };
        const Cmd cmds[] = {{"new-db", {"a.cds"}},
                            {"dump", {"a.cds"}},
                            {"convert", {"a.cds", "b.xml"}},
                            {"add-installation", {"a.cds", "3"}},
                            {"transfer", {"100"}},
                            {"version", {}}};
        for (const Cmd &c : cmds) {
            const QString name = QString::fromLatin1(c.name);
            // This text is used both in the usage line and in the complaint about the number of
            // arguments, so the tool has to word the two alike. Commands not named here, new-db
            // and dump, take one FILE.
            const QString takes = c.enough.isEmpty() ? QStringLiteral("no arguments")
                                  : name == u"transfer" ? QStringLiteral("COMMAND")
                                  : name == u"convert"  ? QStringLiteral("IN OUT")
                                  : name == u"add-installation" ? QStringLiteral("FILE MODEL")
                                                                : QStringLiteral("FILE");
            const QString see = QStringLiteral("; see 'tremavo-tool %1 --help'").arg(name);
            QTest::addRow("%s --help", c.name) << QStringList{name, "--help"} << 0 << true
                                               << QStringLiteral("usage: tremavo-tool %1 [options]%2")
                                                      .arg(name, c.enough.isEmpty() ? QString() : u' ' + takes);
            QTest::addRow("%s -h", c.name) << QStringList{name, "-h"} << 0 << true
                                           << QStringLiteral("usage: tremavo-tool %1 [options]%2")
                                                  .arg(name, c.enough.isEmpty() ? QString() : u' ' + takes);
            // The right number of arguments is still given, so the unknown option is the one thing
            // wrong.
            QTest::addRow("%s with an unknown option", c.name)
                << (QStringList{name, "--frobnicate"} + c.enough) << 2 << false
                << QStringLiteral("tremavo-tool: %1: Unknown option 'frobnicate'%2").arg(name, see);
            // For convert this expects "convert takes IN OUT, 3 given" and the hint to its help.
            QTest::addRow("%s with too many arguments", c.name)
                << (QStringList{name} + c.enough + QStringList{"extra"}) << 2 << false
                << QStringLiteral("tremavo-tool: %1 takes %2, %3 given%4").arg(name, takes).arg(c.enough.size() + 1).arg(see);
            // With no arguments to miss, a bare call is correct use and has no error to test.
            if (c.enough.isEmpty())
                continue;
            QTest::addRow("%s with no arguments", c.name) << QStringList{name} << 2 << false
                                                          << QStringLiteral("tremavo-tool: %1 takes %2, 0 given%3").arg(name, takes, see);
        }
        // Both places of %2 are filled by the one argument, so for "-v" the hint reads ./-v.
        const QString optionAsFile = QStringLiteral(
            "tremavo-tool: %1 expected, not the option '%2' (a file whose name starts with '-' is given as ./%2)");
        // After "--" the parser takes what follows as plain arguments, so "--help" arrives as a
        // file name. The tool has to catch that itself, or a command that writes would make a file
        // of that name.
        QTest::newRow("new-db with an option after --") << QStringList{"new-db", "--", "--help"} << 2 << false
                                                        << optionAsFile.arg("FILE", "--help");
        QTest::newRow("dump with an option after --") << QStringList{"dump", "--", "-v"} << 2 << false
                                                      << optionAsFile.arg("FILE", "-v");
        QTest::newRow("convert with an option for OUT") << QStringList{"convert", "a.cds", "--", "--force"} << 2 << false
                                                        << optionAsFile.arg("OUT", "--force");
        QTest::newRow("add-installation with an option for FILE") << QStringList{"add-installation", "--", "-x", "3"} << 2
                                                                  << false << optionAsFile.arg("FILE", "-x");
        // Here no "--" is needed: --db takes the next word as its value, so a forgotten file name
        // would swallow --write.
        QTest::newRow("transfer with an option for --db")
            << QStringList{"transfer", "--port", "/dev/null", "--installation", "1", "100", "--db", "--write"} << 2 << false
            << optionAsFile.arg("--db FILE", "--write");
        // The same usage line is an error on stderr with code 2 when nothing was asked, and an
        // answer on stdout with code 0 for --help.
        QTest::newRow("the tool alone") << QStringList{} << 2 << false << "usage: tremavo-tool COMMAND [ARGS]";
        QTest::newRow("the tool's help") << QStringList{"--help"} << 0 << true << "usage: tremavo-tool COMMAND [ARGS]";
        QTest::newRow("an unknown command") << QStringList{"frob"} << 2 << false << "tremavo-tool: unknown command 'frob'";
    }
    void argumentHandling()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(bool, onStdout);
        QFETCH(QString, firstLine);
        QTemporaryDir dir;
        QProcess p;
        // The relative names such as a.cds in the rows resolve inside this empty folder, so any
        // file the tool makes by mistake is found by the last check.
        p.setWorkingDirectory(dir.path());
        p.start(toolPath(), args);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), code);
        const QByteArray out = p.readAllStandardOutput(), err = p.readAllStandardError();
        const QByteArray &shown = onStdout ? out : err;
        QCOMPARE(QString::fromUtf8(shown.left(shown.indexOf('\n'))), firstLine);
        // Help must leave stderr empty, so that it can be piped without stray text.
        if (onStdout)
            QVERIFY(err.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // The one-line summary of every subcommand, and the lists the help texts carry.
    void helpTextsListWhatTheArgumentsMayBe()
    {
        const Run all = tool({QStringLiteral("--help")});
        // Asks for the name at the start of a line, at least one space and then a lower-case word,
        // so the width of the column may change without breaking the test.
        for (const char *name : {"add-installation", "convert", "dump", "new-db", "transfer", "version"})
            QVERIFY2(QRegularExpression(QStringLiteral("\n  %1 +[a-z]").arg(QLatin1StringView(name))).match(QString::fromUtf8(all.out)).hasMatch(),
                     all.out.constData());
        const Run add = tool({QStringLiteral("add-installation"), QStringLiteral("--help")});
        QVERIFY2(add.out.contains("MODEL is the panel model, by number:\n  1  Tarsel\n  2  Vorden\n  3  Vordenplus\n"
                                  "  4  Quennet\n  5  Sarvel\n  6  Doltam\n  7  DoltamGPRS\n"),
                 add.out.constData());
        // The file x.cds is not made here; the model number is refused with code 2, as a wrong
        // argument, and the answer carries the same list as the help.
        const Run bad = tool({QStringLiteral("add-installation"), QStringLiteral("x.cds"), QStringLiteral("9")});
        QCOMPARE(bad.code, 2);
        QVERIFY(bad.err.startsWith("tremavo-tool: MODEL must be 1 to 7, not 9\nMODEL is the panel model, by number:\n  1  Tarsel\n"));
        const Run transfer = tool({QStringLiteral("transfer"), QStringLiteral("--help")});
        QVERIFY2(transfer.out.contains("\n  102  reads the event log\n"), transfer.out.constData());
        QVERIFY(transfer.out.contains("\n    7  an editor page: sections 0 1 22 23 52 (read; written with --write)\n"));
        QVERIFY(transfer.out.contains("--relay <HOST:PORT>"));
    }

    // A small file of many null values makes a long dump: it goes out as it is made,
    // so the tool never holds it (whole, it would take over 500 MB).
    void dumpWritesAsItGoes()
    {
        QTemporaryDir dir;
        // 200 fields of two null bits each make 50 bytes plus a status byte per row, about 3 MB
        // for 60000 rows, while the dump prints a line for each of the 12 million nulls.
        auto def = std::make_shared<ds::TableDef>("Nulls");
        for (int f = 0; f < 200; ++f)
            def->integer(QStringLiteral("F%1").arg(f));
        ds::Store s(def);
        for (int r = 0; r < 60000; ++r)
            s.appendRow();
        QByteArray bytes;
        QVERIFY(ds::DataPacket::writeStore(s, ds::PacketForm::Binary, bytes));
        put(dir.filePath("nulls.cds"), bytes);
        QProcess p;
        // The output goes straight to a file, so this process does not have to hold it either.
        p.setStandardOutputFile(dir.filePath("dump.txt"));
        p.start(toolPath(), {QStringLiteral("dump"), dir.filePath("nulls.cds")});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        // Under AddressSanitizer the allocator keeps what was freed: the peak says nothing.
#ifndef __SANITIZE_ADDRESS__
        rusage usage{};
        // Gives figures for child processes that have ended and been waited for, so it must come
        // after waitForFinished. The peak is that of the largest child so far, including those of
        // earlier tests.
        QCOMPARE(getrusage(RUSAGE_CHILDREN, &usage), 0);
        // Linux reports the peak in kilobytes.
        const long peakMb = usage.ru_maxrss / 1024;
        QVERIFY2(peakMb < 300, qPrintable(QStringLiteral("%1 MB").arg(peakMb)));
#endif
        QFile out(dir.filePath("dump.txt"));
        // A row's 200 lines take 10 x 12 + 90 x 13 + 100 x 14 = 2690 bytes, so 60000 rows give
        // about 161 MB. The bound is below that but far above what a cut output would reach.
        QVERIFY(out.size() > 150 * 1000 * 1000);
        QVERIFY(out.open(QIODevice::ReadOnly));
        // The last line, with its line break, is 14 bytes long. Reading just the end shows that
        // the dump ran to its last field without loading the file.
        QVERIFY(out.seek(out.size() - 14));
        QCOMPARE(out.readAll(), QByteArray("  F199 = null\n"));
    }

    // A file whose field names are not XML names goes to XML and back byte for byte.
    void convertCarriesNamesThatAreNotXmlNames()
    {
        QTemporaryDir dir;
        auto def = std::make_shared<ds::TableDef>("biolife");
        // The space here and the space and brackets in "Length (cm)" are not allowed in an XML
        // attribute name; Common_Name is, and passes unchanged.
        def->add(QStringLiteral("Species No"), ds::FieldType::Double);
        def->text("Common_Name", 30);
        def->add(QStringLiteral("Length (cm)"), ds::FieldType::Double);
        ds::Store s(def);
        const ds::RowId r = s.appendRow();
        s.setFloat(r, 0, 90020);
        s.setText(r, 1, u"Triggerfish");
        s.setFloat(r, 2, 50);
        QByteArray binary;
        QVERIFY(ds::DataPacket::writeStore(s, ds::PacketForm::Binary, binary));
        put(dir.filePath("fish.cds"), binary);
        QCOMPARE(tool({QStringLiteral("convert"), dir.filePath("fish.cds"), dir.filePath("fish.xml")}).code, 0);
        // Each character that is not allowed becomes one underscore, so " (" turns into two. The
        // step back to binary then has to restore the true names, which the underscores alone
        // could not tell.
        QVERIFY(get(dir.filePath("fish.xml")).contains("<ROW Species_No=\"90020\" Common_Name=\"Triggerfish\" Length__cm_=\"50\"/>"));
        QCOMPARE(tool({QStringLiteral("convert"), dir.filePath("fish.xml"), dir.filePath("back.cds")}).code, 0);
        QCOMPARE(get(dir.filePath("back.cds")), binary);
    }

    // A packet whose metadata the XML form cannot carry is not converted to XML: one line
    // names what it cannot carry, and nothing is written beside OUT either; the same
    // packet converts to binary as it is.
    void convertRefusesMetadataXmlCannotCarry()
    {
        QTemporaryDir dir;
        // Field F, integer, with attribute bit 0x0010; no rows.
        const QByteArray binary = fixtures::hex("96 19 e0 bd 01 00 00 00 18 00 00 00 01 00 00 00 00 00 03 00 00 00 24 00"
                                                "01 46 04 00 01 00 10 00 00 00 00 00");
        put(dir.filePath("in.cds"), binary);
        // The input is valid and readable; it is the chosen output form that cannot hold it, hence
        // code 1 and not 2.
        const Run r = tool({QStringLiteral("convert"), dir.filePath("in.cds"), dir.filePath("out.xml")});
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.isEmpty());
        QCOMPARE(QString::fromUtf8(r.err),
                 QStringLiteral("tremavo-tool: %1: field F cannot be written in XML: its attributes 0x0010 hold bits 0x0010, "
                                "which the XML form has no attribute for\n")
                     .arg(dir.filePath("out.xml")));
        // Hidden files are listed as well, so a temporary file left by the abandoned write would
        // show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"in.cds"});
        QCOMPARE(tool({QStringLiteral("convert"), dir.filePath("in.cds"), dir.filePath("out.cds")}).code, 0);
        QCOMPARE(get(dir.filePath("out.cds")), binary);
    }

    void convertKeepsAnExistingOutputUnlessForced()
    {
        QTemporaryDir dir;
        put(dir.filePath("ex.cds"), fixtures::hex(fixtures::kExampleHex));
        // The content is not a packet on purpose: it shows at once whether the file was touched.
        put(dir.filePath("out.xml"), "mine");
        const Run kept = tool({QStringLiteral("convert"), dir.filePath("ex.cds"), dir.filePath("out.xml")});
        QCOMPARE(kept.code, 1);
        QCOMPARE(kept.err, QStringLiteral("tremavo-tool: %1 exists; not overwritten (--force replaces it)\n")
                               .arg(dir.filePath("out.xml")).toUtf8());
        QCOMPARE(get(dir.filePath("out.xml")), QByteArray("mine"));
        // The same call with --force succeeds, so it was the existing file and nothing else that
        // stopped the first one.
        QCOMPARE(tool({QStringLiteral("convert"), QStringLiteral("--force"), dir.filePath("ex.cds"), dir.filePath("out.xml")}).code, 0);
        QVERIFY(get(dir.filePath("out.xml")).startsWith("<?xml"));
    }

    // A mistyped name never becomes a new database: a missing file is made only when asked.
    void addInstallationMakesAMissingFileOnlyWithCreate()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("new.cds");
        // The refusal must come before anything is written, which the empty folder below confirms.
        const Run refused = tool({QStringLiteral("add-installation"), path, QStringLiteral("2")});
        QCOMPARE(refused.code, 1);
        QCOMPARE(refused.err, QStringLiteral("tremavo-tool: %1 does not exist; nothing written (--create makes a new database)\n")
                                  .arg(path).toUtf8());
        QVERIFY(refused.out.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        const Run made = tool({QStringLiteral("add-installation"), path, QStringLiteral("2"), QStringLiteral("--create")});
        QCOMPARE(made.code, 0);
        QCOMPARE(made.err, QStringLiteral("tremavo-tool: %1 does not exist: a new database is made\n").arg(path).toUtf8());
        // Model 2 is printed by its name, and the count after it is the number of installations
        // now in the file.
        QCOMPARE(made.out, QStringLiteral("%1: installation 1, MODEL Vorden, 1 installations\n").arg(path).toUtf8());
        // On a file that exists --create changes nothing.
        const Run again = tool({QStringLiteral("add-installation"), QStringLiteral("--create"), path, QStringLiteral("2")});
        QCOMPARE(again.code, 0);
        QVERIFY(again.err.isEmpty());
        QCOMPARE(again.out, QStringLiteral("%1: installation 2, MODEL Vorden, 2 installations\n").arg(path).toUtf8());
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
        // Sixty bytes hold the header and the first descriptors, but the file ends before the
        // parameter count of the last one. The damage is therefore in the metadata, before any row
        // is reached.
        put(dir.filePath("bad.cds"), fixtures::hex(fixtures::kExampleHex).left(60));
        QStringList args{command, dir.filePath("bad.cds")};
        // Without an output name convert would stop with code 2 over its arguments and never look
        // at the file.
        if (command == u"convert")
            args << dir.filePath("out.xml");
        const Run r = tool(args);
        QCOMPARE(r.code, 1);
        QVERIFY(r.out.isEmpty());
        // Counting line breaks keeps the error to a single line that names the tool, which scripts
        // can show as it is.
        QVERIFY2(r.err.startsWith("tremavo-tool: ") && r.err.count('\n') == 1, r.err.constData());
        QVERIFY(r.err.contains("damaged file"));
        // For convert this shows that a refused input leaves no output file, not even an empty
        // one.
        QVERIFY(!QFile::exists(dir.filePath("out.xml")));
    }
};

TREMAVO_TEST(TstTool)
#include "tst_tool.moc"
