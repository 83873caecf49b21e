// Files written as the packet is built come out byte for byte as the files this program
// wrote when it built the whole packet in memory first. The references are kept with the
// sources: a database of three installations (panel models 1, 4 and 7; 754 KB binary,
// 1.8 MB XML, so a save goes out in several pieces) written by that earlier writer, kept
// compressed (qCompress), and the small checked-in files of every field type.
#include "PacketFixtures.h"
#include "platform/dataset/DataSet.h"
#include "support/TestRegistry.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace ds;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The reference bytes of a checked-in file; ".qz" files are stored compressed.
QByteArray reference(const QString &name)
{
    const QByteArray stored = fileBytes(QStringLiteral(TREMAVO_TEST_DATA "/datapacket/") + name);
    return name.endsWith(QLatin1String(".qz")) ? qUncompress(stored) : stored;
}

QString formName(PacketForm form)
{
    return form == PacketForm::Xml ? QStringLiteral("xml") : QStringLiteral("cds");
}

// Where the first bytes differ, for the failure message.
QString firstDifference(const QByteArray &a, const QByteArray &b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return QStringLiteral("first difference at byte %1 of %2 and %3").arg(i).arg(a.size()).arg(b.size());
    return QStringLiteral("sizes %1 and %2").arg(a.size()).arg(b.size());
}

} // namespace

class TstStreamedSave : public QObject {
    Q_OBJECT
private slots:
    // Read from either form, written to a file in each form: the reference of that form.
    void filesAreThoseOfTheWholeBufferWriter_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("expectedBinary");
        QTest::addColumn<QString>("expectedXml");
        QTest::newRow("installations, from binary") << "three-installations.cds.qz" << "three-installations.cds.qz"
                                                    << "three-installations.xml.qz";
        QTest::newRow("installations, from XML") << "three-installations.xml.qz" << "three-installations.cds.qz"
                                                 << "three-installations.xml.qz";
        QTest::newRow("all types") << "all-types.cds" << "all-types.cds" << "all-types.xml";
        QTest::newRow("three levels") << "three-levels.xml" << "three-levels.cds" << "three-levels.xml";
        QTest::newRow("example") << "example.cds" << "example.cds" << "example.xml";
    }
    void filesAreThoseOfTheWholeBufferWriter()
    {
        QFETCH(QString, from);
        QFETCH(QString, expectedBinary);
        QFETCH(QString, expectedXml);
        QTemporaryDir dir;
        Packet p;
        const PacketResult read = DataPacket::read(reference(from), p);
        QVERIFY2(read, qPrintable(read.message()));
        for (const PacketForm form : {PacketForm::Binary, PacketForm::Xml}) {
            const QByteArray expected = reference(form == PacketForm::Xml ? expectedXml : expectedBinary);
            QVERIFY(!expected.isEmpty());
            // The packet with its own metadata (convert), and its rows alone (a table's save).
            const QString packetPath = dir.filePath(QStringLiteral("packet.") + formName(form));
            const QString storePath = dir.filePath(QStringLiteral("store.") + formName(form));
            const PacketResult w = DataPacket::writeFile(p, packetPath);
            QVERIFY2(w, qPrintable(w.message()));
            const PacketResult s = DataPacket::writeStore(*p.rows, storePath);
            QVERIFY2(s, qPrintable(s.message()));
            const QByteArray viaPacket = fileBytes(packetPath);
            const QByteArray viaStore = fileBytes(storePath);
            QVERIFY2(viaPacket == expected, qPrintable(firstDifference(viaPacket, expected)));
            QVERIFY2(viaStore == expected, qPrintable(firstDifference(viaStore, expected)));
            // The bytes in memory are the same writer's.
            QByteArray inMemory;
            QVERIFY(DataPacket::writeStore(*p.rows, form, inMemory));
            QVERIFY(inMemory == expected);
        }
        // Nothing is left beside the files.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"packet.cds", "packet.xml", "store.cds", "store.xml"}));
    }

    // A save that fails after its first pieces have gone to the temporary file: the old
    // file stays as it was and no temporary is left.
    void aSaveFailingMidwayKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fault");
        QTest::newRow("binary, the disk fills up") << "db.cds" << "full";
        QTest::newRow("xml, the disk fills up") << "db.xml" << "full";
        QTest::newRow("xml, a date it cannot write") << "db.xml" << "date";
    }
    void aSaveFailingMidwayKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        auto def = std::make_shared<TableDef>("T");
        def->integer("_ID");
        def->wideText("_Nome", 40);
        def->date("_Alta");
        Store rows(def);
        for (int i = 0; i < 30000; ++i) {
            const RowId r = rows.appendRow();
            rows.setInt(r, 0, i);
            rows.setText(r, 1, QStringLiteral("Instalaci\u00f3n n\u00famero %1").arg(i));
            rows.setInt(r, 2, QDate(2024, 3, 1).toJulianDay() + i % 365);
        }
        QVERIFY(DataPacket::writeStore(rows, path));
        const QByteArray old = fileBytes(path);
        QVERIFY(old.size() > 4 * 256 * 1024);
        rows.setText(rows.rowAt(0), 1, QStringLiteral("otra"));
        PacketResult r;
        if (fault == u"date") {
            // In the last row: only XML refuses it.
            rows.setInt(rows.rowAt(rows.rowCount() - 1), 2, QDate(10000, 1, 1).toJulianDay());
            r = DataPacket::writeStore(rows, path);
            QCOMPARE(r.code(), PacketError::Unsupported);
        } else {
            // A file-size limit of half the file stands in for a full disk.
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit half{rlim_t(old.size() / 2), saved.rlim_max};
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &half), 0);
            r = DataPacket::writeStore(rows, path);
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
            QCOMPARE(r.code(), PacketError::FileError);
            QVERIFY2(r.message().contains(path), qPrintable(r.message()));
        }
        QVERIFY(fileBytes(path) == old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
};

TREMAVO_TEST(TstStreamedSave)
#include "tst_streamedsave.moc"
