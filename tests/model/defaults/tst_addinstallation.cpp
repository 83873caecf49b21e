/*
 * Runs the built tremavo-tool with its add-installation subcommand and judges it by the exit code
 * and the file it leaves behind. One test creates a database, adds a second installation to it and
 * reads both back through TDM. The other passes unusable arguments or files and checks that
 * nothing was created or changed.
 */
#include "support/TestRegistry.h"
#include "support/ToolRunner.h"
#include "model/TDM.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString toolPath()
{
    return testsupport::builtProgram(QStringLiteral("tremavo-tool"));
}

int run(const QStringList &args)
{
    return testsupport::runBuiltProgram(QStringLiteral("tremavo-tool"), QStringList{QStringLiteral("add-installation")} + args)
        .exitCode;
}

QByteArray contents(const QString &path)
{
    // A file that cannot be opened reads as empty. The caller compares with non-empty bytes, so a
    // file that has vanished still fails the test.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstAddInstallationTool : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(QFile::exists(toolPath()), qPrintable(toolPath())); }

    void addsToANewThenAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clientes.cds"));
        QCOMPARE(run({QStringLiteral("--create"), path, QStringLiteral("6")}), 0);
        // Without --create the file has to exist already; the "missing file" case below expects
        // exit code 1 for it.
        QCOMPARE(run({path, QStringLiteral("1")}), 0);
        TDM dm;
        QVERIFY(dm.LoadFromFile(path));
        QCOMPARE(dm.CDSet_Tremavo->recordCount(), 2);
        dm.CDSet_Tremavo->setRecNo(1);
        QCOMPARE(dm.CDSet_Tremavo_TipoCentrale->asString(), QStringLiteral("MODEL Doltam"));
        QCOMPARE(dm.CDSet_Time_Day->recordCount(), 7);
        dm.CDSet_Tremavo->setRecNo(2);
        QCOMPARE(dm.CDSet_Tremavo_ID->asInteger(), 2);
        QCOMPARE(dm.CDSet_Tremavo_TipoCentrale->asString(), QStringLiteral("MODEL Tarsel"));
        // The users shown belong to the current installation: 32 for model 1, where model 6 has
        // 64.
        QCOMPARE(dm.CDSet_Utenti->recordCount(), 32);
    }

    void refusesAndLeavesTheFile_data()
    {
        QTest::addColumn<QByteArray>("before"); // empty: no file
        QTest::addColumn<QStringList>("args");  // after FILE
        QTest::addColumn<int>("exitCode");
        // Unusable arguments give 2; a file that is absent or not a database gives 1.
        QTest::newRow("model 0") << QByteArray() << QStringList{"0"} << 2;
        QTest::newRow("model 8") << QByteArray() << QStringList{"8"} << 2;
        QTest::newRow("model not a number") << QByteArray() << QStringList{"tres"} << 2;
        QTest::newRow("no model") << QByteArray() << QStringList{} << 2;
        QTest::newRow("not a database") << QByteArray("ni una base de datos\n") << QStringList{"3"} << 1;
        QTest::newRow("missing file") << QByteArray() << QStringList{"3"} << 1;
    }
    void refusesAndLeavesTheFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("otro.cds"));
        if (!before.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        QCOMPARE(run(QStringList{path} + args), exitCode);
        if (before.isEmpty())
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(contents(path), before);
    }
};

TREMAVO_TEST(TstAddInstallationTool)
#include "tst_addinstallation.moc"
