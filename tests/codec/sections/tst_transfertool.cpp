// tremavo-tool transfer against the built panel-sim: a read saves the database
// only when it succeeded, and the full write and read of every model bring an
// installation back field by field.
#include "Carried.h"
#include "codec/MissingSections.h"
#include "SectionsRig.h"
#include "support/TestRegistry.h"
#include "support/ToolRunner.h"

#include "link/TransferTexts.h"
#include "transfer/TransferLists.h"
#include "support/NewInstallation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace sections;
using testsupport::PanelSimProcess;

namespace {

// A database file in dir holding what fill makes.
QString writeDatabase(const QTemporaryDir &dir, const std::function<void(TDM &)> &fill)
{
    SetProgramFolder(dir.path());
    TDM dm;
    fill(dm);
    const QString path = dir.filePath(QStringLiteral("db.cds"));
    const TDMResult r = dm.SaveToFile(path);
    SetProgramFolder(QString());
    return r ? path : QString();
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct ToolRun {
    int exitCode = -1;
    QStringList lines;
    QString errors;
    QString all() const { return errors + lines.join(u'\n'); }
};

// With --accept-other-model unless the panel plays the installation's model.
ToolRun transfer(const QString &db, int installation, const QString &device, const QStringList &more,
                 bool acceptOtherModel = true)
{
    QStringList args = QStringList{QStringLiteral("transfer"), QStringLiteral("--db"), db,
                                   QStringLiteral("--installation"), QString::number(installation),
                                   QStringLiteral("--port"), device, QStringLiteral("--fast"),
                                   QStringLiteral("--tick"), QStringLiteral("1")};
    if (acceptOtherModel)
        args << QStringLiteral("--accept-other-model");
    args += more;
    const testsupport::ProgramRun p = testsupport::runBuiltProgram(QStringLiteral("tremavo-tool"), args, 300000);
    return {p.exitCode, QString::fromUtf8(p.out).split(u'\n', Qt::SkipEmptyParts), QString::fromUtf8(p.err)};
}

// The current installation becomes the one with that _ID.
bool moveToInstallation(TDM &dm, int id)
{
    ds::DataSet &root = *dm.CDSet_Tremavo;
    for (root.first(); !root.eof(); root.next())
        if (root.field(u"_ID").asInteger() == id)
            return true;
    return false;
}

QString blockArg(int section, int part, std::span<const std::uint8_t> bytes)
{
    return QStringLiteral("%1:%2:%3")
        .arg(section)
        .arg(part)
        .arg(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())).toHex()));
}

} // namespace

class TstSectionsThroughTheTool : public QObject {
    Q_OBJECT
private slots:
    void aGoodReadSavesTheDatabase_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QByteArray page = QByteArray::fromHex("01000A1E0503132D81") + QByteArray(55, '\0');
        QTest::newRow("message words") << QStringLiteral("17")
                                       << QStringList{QStringLiteral("--block"),
                                                      QStringLiteral("52:0:") + QString::fromLatin1(QByteArray("PUERTA").toHex())}
                                       << QStringLiteral("CDSet_Messaggi") << 1 << QStringLiteral("_Messaggio")
                                       << MessageWordsTypes1to3[0].toString() << QStringLiteral("PUERTA");
        QTest::newRow("event log") << QStringLiteral("102")
                                   << QStringList{QStringLiteral("--block"),
                                                  QStringLiteral("50:0:") + QString::fromLatin1(page.toHex())}
                                   << QStringLiteral("CDSet_Log") << 1 << QStringLiteral("_Categoria1") << QString()
                                   << QStringLiteral("ARMDO / DESARMADO");
    }
    void aGoodReadSavesTheDatabase()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, simArgs);
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTemporaryDir dir;
        const QString db = writeDatabase(dir, [](TDM &dm) { testsupport::newInstallation(dm, 3); });
        QVERIFY(!db.isEmpty());
        auto valueIn = [&](const QString &path) {
            TDM dm;
            if (!dm.LoadFromFile(path) || !moveToInstallation(dm, 1))
                return QStringLiteral("<no installation>");
            ds::DataSet &t = *dm.tableByName(table);
            if (t.recordCount() < row)
                return QString();
            t.setRecNo(row);
            return t.field(field).asString();
        };
        QCOMPARE(valueIn(db), before);
        PanelSimProcess sim;
        QVERIFY(sim.start(simArgs));
        const ToolRun r = transfer(db, 1, sim.device(), {command});
        QVERIFY2(r.exitCode == 0, qPrintable(r.all()));
        QCOMPARE(r.lines.last(), QStringLiteral("Operación exitosa"));
        QCOMPARE(valueIn(db), after);
        // Written beside and renamed over: nothing else is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("db.cds")});
    }

    void aFailedReadLeavesTheFileAlone_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("decoded"); // a progress line shown before the failure
        // Section 51 is read whole into the tables, then 53 brings a network mode beyond its list.
        QTest::newRow("a section fails after another was read")
            << QStringList{QStringLiteral("--block"), QStringLiteral("53:0:0105")} << QStringLiteral("16")
            << QStringLiteral("Configuración: Parametros de red  part:  7  ........Ok");
        QTest::newRow("the login is refused") << QStringList{QStringLiteral("--login-status"), QStringLiteral("82")}
                                              << QStringLiteral("16") << QString();
    }
    void aFailedReadLeavesTheFileAlone()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(QString, command);
        QFETCH(QString, decoded);
        QTemporaryDir dir;
        const QString db = writeDatabase(dir, [](TDM &dm) {
            testsupport::newInstallation(dm, 3);
            setRootValues(dm, {{u"_Net_UserName", QStringLiteral("KEPT")}});
        });
        QVERIFY(!db.isEmpty());
        const QByteArray before = contents(db);
        const QDateTime modified = QFileInfo(db).lastModified();
        PanelSimProcess sim;
        QVERIFY(sim.start(simArgs));
        const ToolRun r = transfer(db, 1, sim.device(), {command});
        QCOMPARE(r.exitCode, 1);
        if (!decoded.isEmpty())
            QVERIFY2(r.lines.contains(decoded), qPrintable(r.all()));
        QVERIFY(!r.lines.contains(QStringLiteral("Operación exitosa")));
        QVERIFY(contents(db) == before);
        QCOMPARE(QFileInfo(db).lastModified(), modified);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("db.cds")});
    }

    void aTickOutsideItsRangeIsRefused_data()
    {
        QTest::addColumn<QString>("tick");
        QTest::newRow("0") << QStringLiteral("0");
        QTest::newRow("above the panel's 50 ms") << QStringLiteral("51");
    }
    void aTickOutsideItsRangeIsRefused()
    {
        QFETCH(QString, tick);
        const testsupport::ProgramRun p = testsupport::runBuiltProgram(
            QStringLiteral("tremavo-tool"),
            {QStringLiteral("transfer"), QStringLiteral("--db"), QStringLiteral("x.cds"), QStringLiteral("--installation"),
             QStringLiteral("1"), QStringLiteral("--port"), QStringLiteral("/dev/null"), QStringLiteral("--tick"), tick,
             QStringLiteral("17")});
        QCOMPARE(p.exitCode, 2);
        QVERIFY(QString::fromUtf8(p.err).contains(QStringLiteral("--tick takes 1..50 ms")));
    }

    // The network and message-word pages written from installation 1 and read
    // into installation 2 through their own commands.
    void pagesWriteThenReadEveryModel_data() { fullWriteThenReadEveryModel_data(); }
    void pagesWriteThenReadEveryModel()
    {
        QFETCH(int, model);
        QTemporaryDir dir;
        const QString db = writeDatabase(dir, [&](TDM &dm) {
            testsupport::newInstallation(dm, model);
            changeCarriedValues(dm, model);
            testsupport::newInstallation(dm, model);
        });
        QVERIFY(!db.isEmpty());
        PanelSimProcess sim;
        QVERIFY(sim.start());
        const QStringList pages = {QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19")};
        for (const QString &page : pages) {
            const ToolRun w = transfer(db, 1, sim.device(), {QStringLiteral("--write"), page});
            QVERIFY2(w.exitCode == 0, qPrintable(page + u'\n' + w.all()));
        }
        for (const QString &page : pages) {
            const ToolRun rd = transfer(db, 2, sim.device(), {page});
            QVERIFY2(rd.exitCode == 0, qPrintable(page + u'\n' + rd.all()));
        }
        TDM dm;
        QVERIFY(dm.LoadFromFile(db));
        QVERIFY(moveToInstallation(dm, 1));
        Snapshot sent = carriedSnapshot(dm);
        QVERIFY(moveToInstallation(dm, 2));
        Snapshot back = carriedSnapshot(dm);
        // These pages carry no 868 MHz device.
        for (Snapshot *s : {&sent, &back})
            s->removeIf([](const auto &kv) { return kv.key().startsWith(u"CDSet_DeviceRadioZirel"); });
        QVERIFY(sent.size() > 187 * 4);
        const QStringList wrong = differences(sent, back);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(u'\n')));
    }

    // Installation 1 written whole to a panel of its model (panel-sim --model), read
    // whole into installation 2 of the same model, both compared field by field from
    // the saved file. The panel is the installation's model: no question is asked,
    // and none is answered for the tool.
    void fullWriteThenReadEveryModel_data()
    {
        QTest::addColumn<int>("model");
        for (int m = 1; m <= 7; ++m)
            QTest::newRow(qPrintable(PanelModelNames[m])) << m;
    }
    void fullWriteThenReadEveryModel()
    {
        QFETCH(int, model);
        if (const QString missing = testsupport::MissingFullTransferSections(); !missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("sections without a body: ") + missing));
        QTemporaryDir dir;
        std::vector<std::uint8_t> types;
        const QString db = writeDatabase(dir, [&](TDM &dm) {
            testsupport::newInstallation(dm, model);
            changeCarriedValues(dm, model);
            changeFlags(*dm.CDSet_Tremavo, model);
            changeListTexts(dm);
            types = deviceTypes(dm);
            testsupport::newInstallation(dm, model);
        });
        QVERIFY(!db.isEmpty());
        PanelSimProcess sim;
        // The panel has the devices of the installation written.
        QVERIFY(sim.start({QStringLiteral("--model"), QString::number(model), QStringLiteral("--block"),
                           blockArg(58, 0, std::span(types).first(64)), QStringLiteral("--block"),
                           blockArg(58, 1, std::span(types).subspan(64))}));
        const QString question = DifferentModelQuestion().section(QStringLiteral("\r\n"), 0, 0);
        for (const auto &[id, command] : {std::pair{1, TabWriteAll}, std::pair{2, TabReadAll}}) {
            const ToolRun r = transfer(db, id, sim.device(), {QString::number(command)}, false);
            QVERIFY2(r.exitCode == 0, qPrintable(r.all()));
            QVERIFY2(r.lines.contains(QStringLiteral("ID:%1").arg(model)), qPrintable(r.all()));
            QVERIFY2(!r.lines.contains(question), qPrintable(r.all()));
            QCOMPARE(r.lines.last(), QStringLiteral("Operación exitosa"));
        }

        TDM dm;
        QVERIFY(dm.LoadFromFile(db));
        QVERIFY(moveToInstallation(dm, 1));
        const Snapshot sent = installationSnapshot(dm);
        QVERIFY(moveToInstallation(dm, 2));
        const QStringList wrong = differences(sent, installationSnapshot(dm));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 differences:\n").arg(wrong.size()) +
                                             wrong.mid(0, 40).join(u'\n')));
    }
};

TREMAVO_TEST(TstSectionsThroughTheTool)
#include "tst_transfertool.moc"
