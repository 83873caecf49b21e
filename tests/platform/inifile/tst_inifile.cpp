/*
 * Parses and changes INI text in memory and on disk, then checks the values and bytes that come
 * back. Input may have LF or CRLF line ends, while the output expected here has CRLF throughout.
 * parse, load and setValue fill an object that serialize and save write out again, and lookups by
 * section and key ignore case. The slots share no state: each builds its own IniFile and, where it
 * needs files, its own temporary folder.
 */
#include "support/TestRegistry.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::IniFile;

class TstIniFile : public QObject {
    Q_OBJECT
private slots:
    void readsBothLineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("crlf") << QByteArray("[A]\r\nk=1\r\n[B]\r\nx = two words \r\n");
        QTest::newRow("lf") << QByteArray("[A]\nk=1\n[B]\nx = two words \n");
        QTest::newRow("mixed, no final newline") << QByteArray("[A]\r\nk=1\n[B]\r\nx = two words ");
        QTest::newRow("utf-8 mark") << QByteArray("\xEF\xBB\xBF[A]\nk=1\n[B]\nx = two words \n");
    }
    void readsBothLineEnds()
    {
        QFETCH(QByteArray, bytes);
        IniFile ini;
        ini.parse(bytes);
        QCOMPARE(ini.sections(), QStringList({"A", "B"}));
        QCOMPARE(ini.value(u"A", u"k"), std::optional<QString>("1"));
        // Blanks around the key and the value are dropped, so "x = two words " gives "two words"
        // under x.
        QCOMPARE(ini.value(u"B", u"x"), std::optional<QString>("two words"));
        QVERIFY(!ini.value(u"A", u"x").has_value());
        QVERIFY(!ini.value(u"C", u"k").has_value());
    }

    void namesIgnoreCase()
    {
        IniFile ini;
        ini.parse("[SECT5]\r\nLeft=3\r\n");
        QCOMPARE(ini.value(u"sect5", u"left", QString()), QString("3"));
        ini.setValue("Sect5", "LEFT", "4");
        // the existing spelling stays, no second key
        QCOMPARE(ini.serialize(), QByteArray("[SECT5]\r\nLeft=4\r\n"));
    }

    void keepsOrderAndForeignLines()
    {
        IniFile ini;
        ini.parse("; kept\n[B]\nb1=1\n\n[A]\na1=1\nnot a key\n");
        // A new key goes after the last line of its section that is not blank: b2 lands before the
        // empty line that parts [B] from [A], and a0 lands after "not a key". A section that does
        // not exist yet, like C, is added at the end.
        ini.setValue("B", "b2", "2");
        ini.setValue("A", "a0", "0");
        ini.setValue("C", "c", "");
        QCOMPARE(ini.serialize(),
                 QByteArray("; kept\r\n[B]\r\nb1=1\r\nb2=2\r\n\r\n[A]\r\na1=1\r\nnot a key\r\na0=0\r\n[C]\r\nc=\r\n"));
        QCOMPARE(ini.keys(u"a"), QStringList({"a1", "a0"}));
        // A key with an empty value exists, unlike a missing one. This check also guards the
        // dereference below, since QVERIFY leaves the slot on failure.
        QVERIFY(ini.hasKey(u"C", u"c"));
        QCOMPARE(*ini.value(u"C", u"c"), QString());
        QVERIFY(ini.removeKey(u"b", u"B1"));
        QCOMPARE(ini.keys(u"B"), QStringList({"b2"}));
    }

    void saveAndLoad()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.ini");
        IniFile ini;
        ini.setValue("S", "path", QString::fromUtf8("C:\\año\\ñ.cds"));
        const IniFile::FileResult saved = ini.save(path);
        QVERIFY2(saved, qPrintable(saved.message()));
        IniFile back;
        QVERIFY(back.load(path));
        QCOMPARE(back.value(u"s", u"PATH", QString()), QString::fromUtf8("C:\\año\\ñ.cds"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().endsWith("\r\n"));
        // nothing left beside the file
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"s.ini"}));
    }

    // A U+FEFF that belongs to a key or a value is not the file's byte order mark.
    void leadingByteOrderMarkCharacterIsKept_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // In UTF-8 this character has the same three bytes as the file's mark, so only its
        // position tells the two apart.
        const QString bom(QChar(0xFEFF));
        QTest::newRow("value") << "S" << "k" << bom + "v";
        QTest::newRow("value that is only the mark") << "S" << "k" << bom;
        QTest::newRow("key") << "S" << bom + "k" << "v";
        QTest::newRow("section") << bom + "S" << "k" << "v";
    }
    void leadingByteOrderMarkCharacterIsKept()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath("s.ini");
        IniFile ini;
        ini.setValue(section, key, value);
        QVERIFY(ini.save(path));
        // The first round reads a file made with setValue, the second a file saved by an object
        // that was itself loaded, so a mark lost in either step shows up.
        for (int round = 0; round < 2; ++round) {
            IniFile back;
            QVERIFY(back.load(path));
            QCOMPARE(back.value(section, key), std::optional<QString>(value));
            QVERIFY(back.save(path));
        }
        IniFile once, twice;
        QVERIFY(once.load(path));
        twice.parse(once.serialize());
        QCOMPARE(twice.serialize(), once.serialize());
    }

    void failuresAreReported()
    {
        QTemporaryDir dir;
        IniFile ini;
        const IniFile::FileResult loaded = ini.load(dir.filePath("missing.ini"));
        QVERIFY(!loaded);
        QCOMPARE(loaded.code(), QFileDevice::OpenError);
        QVERIFY(!loaded.message().isEmpty());
        ini.setValue("S", "k", "v");
        // The parent folders do not exist, and save has to fail rather than create them. Which
        // error code it gives is left open.
        const IniFile::FileResult saved = ini.save(dir.filePath("no/such/folder/s.ini"));
        QVERIFY(!saved);
        QVERIFY(saved.code() != QFileDevice::NoError);
        QVERIFY(!saved.message().isEmpty());
    }
};

TREMAVO_TEST(TstIniFile)
#include "tst_inifile.moc"
