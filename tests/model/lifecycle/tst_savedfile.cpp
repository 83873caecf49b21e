// The data module's save writes the database file byte for byte as the program wrote it
// when it built the whole file in memory first: a database of three installations
// (panel models 1, 4 and 7) written by that earlier writer, kept with the sources
// compressed (qCompress), loaded and saved again in each form.
#include "support/TestRegistry.h"
#include "model/TDM.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TstSavedFile : public QObject {
    Q_OBJECT
private slots:
    void aSavedDatabaseIsTheEarlierWritersFile_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("binary") << "cds";
        QTest::newRow("xml") << "xml";
    }
    void aSavedDatabaseIsTheEarlierWritersFile()
    {
        QFETCH(QString, suffix);
        const QByteArray expected =
            qUncompress(fileBytes(QStringLiteral(TREMAVO_TEST_DATA "/datapacket/three-installations.") + suffix + ".qz"));
        QVERIFY(expected.size() > 700 * 1024);
        QTemporaryDir dir;
        const QString original = dir.filePath(QStringLiteral("original.") + suffix);
        QVERIFY(writeBytes(original, expected));
        TDM dm;
        const TDMResult loaded = dm.LoadFromFile(original);
        QVERIFY2(loaded, qPrintable(loaded.message()));
        QCOMPARE(dm.CDSet_Tremavo->recordCount(), 3);
        const QString again = dir.filePath(QStringLiteral("again.") + suffix);
        const TDMResult saved = dm.SaveToFile(again);
        QVERIFY2(saved, qPrintable(saved.message()));
        const QByteArray written = fileBytes(again);
        QCOMPARE(written.size(), expected.size());
        QVERIFY(written == expected);
        // The exit save writes the same file over the one in use.
        DatabasePath = original;
        QVERIFY(dm.DataModuleDestroy());
        DatabasePath.clear();
        QVERIFY(fileBytes(original) == expected);
    }
};

TREMAVO_TEST(TstSavedFile)
#include "tst_savedfile.moc"
