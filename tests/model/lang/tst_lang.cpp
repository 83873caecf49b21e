#include "support/TestRegistry.h"
#include "model/Lang.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

using Table = std::span<const QStringView>;

const std::map<QString, Table> &fixedTables()
{
    static const std::map<QString, Table> tables = {
        {"RadioDeviceTypeNames", RadioDeviceTypeNames},
        {"RadioDeviceTypeNamesZirel", RadioDeviceTypeNamesZirel},
        {"SystemEventNames", SystemEventNames},
        {"SystemEventNamesType7", SystemEventNamesType7},
        {"EventPhoneTitles", EventPhoneTitles},
        {"ContactIdEventNames", ContactIdEventNames},
        {"WeekDayNames", WeekDayNames},
        {"EnableStateTexts", EnableStateTexts},
        {"EnableStateTextsAlt", EnableStateTextsAlt},
        {"CallTypeTexts", CallTypeTexts},
        {"LineTerminationTexts", LineTerminationTexts},
        {"CommModeTexts", CommModeTexts},
        {"OutputConditionNames4", OutputConditionNames4},
        {"OutputConditionNames", OutputConditionNames},
        {"OutputConditionCodes", OutputConditionCodes},
        {"FptEventNames", FptEventNames},
        {"DeviceInputNames1", DeviceInputNames1},
        {"DeviceInputNames2", DeviceInputNames2},
        {"DeviceInputNames3", DeviceInputNames3},
        {"DeviceInputNames4", DeviceInputNames4},
        {"DeviceInputNames5", DeviceInputNames5},
        {"DeviceInputNames6", DeviceInputNames6},
        {"DeviceInputNames7", DeviceInputNames7},
        {"DeviceInputNames8", DeviceInputNames8},
        {"DeviceInputNamesZirel5", DeviceInputNamesZirel5},
        {"DeviceInputNamesZirel7", DeviceInputNamesZirel7},
        {"EventLogTexts", EventLogTexts},
        {"MessageWordsTypes1to3", MessageWordsTypes1to3},
        {"MessageWordsTypes4to7", MessageWordsTypes4to7},
        {"OutputFunctionNamesType1", OutputFunctionNamesType1},
        {"OutputFunctionNamesType2", OutputFunctionNamesType2},
        {"OutputFunctionNamesType3", OutputFunctionNamesType3},
        {"OutputFunctionNamesType4", OutputFunctionNamesType4},
        {"OutputFunctionNamesType5", OutputFunctionNamesType5},
        {"OutputFunctionNamesType6", OutputFunctionNamesType6},
        {"OutputFunctionNamesType7", OutputFunctionNamesType7},
        {"OutputFunctionCodesType1", OutputFunctionCodesType1},
        {"OutputFunctionCodesType2", OutputFunctionCodesType2},
        {"OutputFunctionCodesType3", OutputFunctionCodesType3},
        {"OutputFunctionCodesType4", OutputFunctionCodesType4},
        {"OutputFunctionCodesType5", OutputFunctionCodesType5},
        {"OutputFunctionCodesType6", OutputFunctionCodesType6},
        {"OutputFunctionCodesType7", OutputFunctionCodesType7},
    };
    return tables;
}

Table tableNamed(const QString &name)
{
    const auto it = fixedTables().find(name);
    if (it == fixedTables().end())
        qFatal("no table %s", qPrintable(name));
    return it->second;
}

PickList *pickListNamed(const QString &name)
{
    for (const NamedPickList &p : AllPickLists()) {
        if (name == QLatin1String(p.name))
            return p.list;
    }
    qFatal("no pick list %s", qPrintable(name));
}

} // namespace

class TstLang : public QObject {
    Q_OBJECT
private slots:
    void init() { BuildPickLists(); }
    void cleanup()
    {
        FreePickLists();
        SetSeparatorLocale(std::nullopt);
    }

    void fixedTableShape_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        auto row = [](const char *t, int n, const QString &f, const QString &l) {
            QTest::newRow(t) << QString::fromLatin1(t) << n << f << l;
        };
        row("RadioDeviceTypeNames", 10, u"----"_qs, u"Unknown device"_qs);
        row("RadioDeviceTypeNamesZirel", 12, QString(), u"Dassock-B"_qs);
        row("SystemEventNames", 23, u"FALLA VAC"_qs, u"SMS ECHO"_qs);
        row("SystemEventNamesType7", 23, u"FALLA VAC"_qs, u"SMS ECHO"_qs);
        row("EventPhoneTitles", 9, u"EVENTO"_qs, u"TELEFONO 8"_qs);
        row("ContactIdEventNames", 28, u"SIRENA"_qs, u"FALLA AL ARMAR"_qs);
        row("WeekDayNames", 7, u"Domingo"_qs, u"Sabado"_qs);
        row("EnableStateTexts", 3, u"DESHABILITADO"_qs, u"NO ASIGNADO"_qs);
        row("EnableStateTextsAlt", 3, u"DESABILITADO"_qs, u"NO ASIGNADO"_qs);
        row("CallTypeTexts", 4, u"No configurdo"_qs, u"Call + SMS"_qs);
        row("LineTerminationTexts", 2, u"Normalmente cerrado"_qs, u"Con resistencia de fin de linea"_qs);
        row("CommModeTexts", 4, u"Solo PSTN"_qs, u"Solo GSM"_qs);
        row("OutputConditionNames4", 8, u"Solo cuando el sistem este desarmado"_qs, u"Partición. 4"_qs);
        row("OutputConditionNames", 12, u"Solo cuando el sistem este desarmado"_qs, u"Partición. 8"_qs);
        row("OutputConditionCodes", 12, u"D"_qs, u"8"_qs);
        row("FptEventNames", 15, u"FALLA DE VAC"_qs, u"RESTAURACION ALARMA DE PANICO"_qs);
        row("DeviceInputNames1", 3, u"Reed"_qs, u"Switch Alarm"_qs);
        row("DeviceInputNames2", 2, u"Reed"_qs, u"Contacto"_qs);
        row("DeviceInputNames3", 1, u"PIR"_qs, u"PIR"_qs);
        row("DeviceInputNames4", 5, u"Tecla 2"_qs, u"Armado Total"_qs);
        row("DeviceInputNames5", 1, u"Detector de Humo"_qs, u"Detector de Humo"_qs);
        row("DeviceInputNames6", 2, u"Inertial/vibration"_qs, u"Reed"_qs);
        row("DeviceInputNames7", 5, u"Tecla 2"_qs, u"Armado Total"_qs);
        row("DeviceInputNames8", 1, u"PIR"_qs, u"PIR"_qs);
        row("DeviceInputNamesZirel5", 2, u"PIR"_qs, u"Contacto"_qs);
        row("DeviceInputNamesZirel7", 2, u"Inertial/vibration"_qs, u"Contacto"_qs);
        row("EventLogTexts", 130, QString(), u"Recovery power:"_qs);
        row("MessageWordsTypes1to3", 187, u"-"_qs, u"0"_qs);
        row("MessageWordsTypes4to7", 187, u"-"_qs, u"0"_qs);
        row("OutputFunctionNamesType1", 28, u"Salida deshabilitada"_qs, u"Particion 4"_qs);
        row("OutputFunctionNamesType2", 29, u"Salida deshabilitada"_qs, u"Particion 4"_qs);
        row("OutputFunctionNamesType3", 33, u"Salida deshabilitada"_qs, u"Particion 8"_qs);
        row("OutputFunctionNamesType4", 29, u"Salida deshabilitada"_qs, u"Particion 4"_qs);
        row("OutputFunctionNamesType5", 29, u"Salida deshabilitada"_qs, u"Particion 4"_qs);
        row("OutputFunctionNamesType6", 33, u"Salida deshabilitada"_qs, u"Particion 8"_qs);
        row("OutputFunctionNamesType7", 31, u"Salida deshabilitada"_qs, u"Particion 8"_qs);
        row("OutputFunctionCodesType1", 28, u"-"_qs, u"4"_qs);
        row("OutputFunctionCodesType2", 29, u"-"_qs, u"4"_qs);
        row("OutputFunctionCodesType3", 33, u"-"_qs, u"8"_qs);
        row("OutputFunctionCodesType4", 29, u"-"_qs, u"4"_qs);
        row("OutputFunctionCodesType5", 29, u"-"_qs, u"4"_qs);
        row("OutputFunctionCodesType6", 33, u"-"_qs, u"8"_qs);
        row("OutputFunctionCodesType7", 31, u"-"_qs, u"8"_qs);
    }
    void fixedTableShape()
    {
        QFETCH(QString, table);
        QFETCH(int, size);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const Table t = tableNamed(table);
        QCOMPARE(int(t.size()), size);
        QCOMPARE(t.front().toString(), first);
        QCOMPARE(t.back().toString(), last);
    }

    // Texts whose blanks and typos are easy to lose in a copy.
    void trickyEntries_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, const char *t, int i, const QString &s) {
            QTest::newRow(name) << QString::fromLatin1(t) << i << s;
        };
        row("cid trailing blank", "ContactIdEventNames", 4, u"NO GSM "_qs);
        row("system event no blank", "SystemEventNames", 4, u"NO GSM"_qs);
        row("system event accents", "SystemEventNames", 12, u"BLOQUEO DEL SISTEMA POR CÓDIGO INVALIDO"_qs);
        row("log double blank", "EventLogTexts", 29, u"Acceso por  SMS"_qs);
        row("log joined text", "EventLogTexts", 90, u"Dejar armar con falla en las zonasFail arming nor ready zone"_qs);
        row("log trailing blank", "EventLogTexts", 21, u"Programación de clave por "_qs);
        row("log first", "EventLogTexts", 1, u"Armado"_qs);
        row("log 128", "EventLogTexts", 128, u"Missing power:"_qs);
        row("log 48 typo", "EventLogTexts", 48, u"Baja baterís dispositivo inalámbrico"_qs);
        row("words 1-3 trailing blank", "MessageWordsTypes1to3", 182, u"COCINA ABIERTA "_qs);
        row("words 1-3 zero letter", "MessageWordsTypes1to3", 21, u"ACTIV0"_qs);
        row("words 1-3 first word", "MessageWordsTypes1to3", 1, u"MASKING"_qs);
        row("words 1-3 typo", "MessageWordsTypes1to3", 73, u"ILUMINIACIÓN"_qs);
        row("words 4-7 first word", "MessageWordsTypes4to7", 31, u"MASKING"_qs);
        row("words 4-7 trailing blank", "MessageWordsTypes4to7", 182, u"COCINA ABIERTA "_qs);
        row("words 4-7 middle", "MessageWordsTypes4to7", 117, u"PARTICIÓN"_qs);
        row("zirel device 5", "RadioDeviceTypeNamesZirel", 5, u"Tundel-BX"_qs);
        row("condition period", "OutputConditionNames", 4, u"Partición. 1"_qs);
        row("fpt accent", "FptEventNames", 3, u"RESTAURACIÓN BATERIA"_qs);
        row("alt differs first", "EnableStateTextsAlt", 0, u"DESABILITADO"_qs);
        row("output typo", "OutputFunctionNamesType1", 4, u"Perdia de VAC"_qs);
        row("output typo 2", "OutputFunctionNamesType2", 13, u"Falla de supervición disp inalambrico"_qs);
    }
    void trickyEntries()
    {
        QFETCH(QString, table);
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(tableNamed(table)[size_t(index)].toString(), text);
    }

    void typeSevenEventsAreTheSame()
    {
        for (size_t i = 0; i < SystemEventNames.size(); ++i)
            QCOMPARE(SystemEventNamesType7[i], SystemEventNames[i]);
    }

    void enableStatesDifferOnlyFirst()
    {
        QVERIFY(EnableStateTexts[0] != EnableStateTextsAlt[0]);
        QCOMPARE(EnableStateTexts[1], EnableStateTextsAlt[1]);
        QCOMPARE(EnableStateTexts[2], EnableStateTextsAlt[2]);
    }

    void wordsOfLaterModelsStartBlank()
    {
        QCOMPARE(MessageWordsTypes4to7[0].toString(), u"-"_qs);
        for (int i = 1; i <= 30; ++i)
            QVERIFY2(MessageWordsTypes4to7[size_t(i)].isEmpty(), qPrintable(QString::number(i)));
        for (size_t i = 31; i < MessageWordsTypes4to7.size(); ++i)
            QVERIFY2(!MessageWordsTypes4to7[i].isEmpty(), qPrintable(QString::number(i)));
        for (QStringView w : MessageWordsTypes1to3)
            QVERIFY(!w.isEmpty());
    }

    void eventLogOnlyFirstEmpty()
    {
        QVERIFY(EventLogTexts[0].isNull() || EventLogTexts[0].isEmpty());
        for (size_t i = 1; i < EventLogTexts.size(); ++i)
            QVERIFY2(!EventLogTexts[i].isEmpty(), qPrintable(QString::number(i)));
    }

    void contactIdCodesInOrder()
    {
        const std::array<qint32, 28> expected = {320, 137, 301, 309, 351, 401, 407, 403, 602, 344,
                                                 384, 381, 383, 341, 627, 305, 461, 570, 122, 120,
                                                 150, 621, 313, 352, 138, 143, 144, 453};
        QCOMPARE(ContactIdEventCodes, expected);
        QCOMPARE(ContactIdEventNames[0].toString(), u"SIRENA"_qs);
        QCOMPARE(ContactIdEventCodes[0], 320);
        QCOMPARE(ContactIdEventNames[27].toString(), u"FALLA AL ARMAR"_qs);
        QCOMPARE(ContactIdEventCodes[27], 453);
        QCOMPARE(ContactIdEventNames[18].toString(), u"COACCIÓN"_qs);
        QCOMPARE(ContactIdEventCodes[18], 122);
    }

    // Where a row sits in each model's output function list; -1 = absent.
    void outputFunctionPositions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("position");
        auto row = [](const char *tag, int t, const QString &n, const QString &c, int p) {
            QTest::newRow(tag) << t << n << c << p;
        };
        row("1 no internal siren", 1, u"Sirena interna"_qs, u"X"_qs, -1);
        row("1 wireless fault", 1, u"Falla de supervición disp inalambrico"_qs, u"Y"_qs, 12);
        row("1 line fault", 1, u"Falla linea telefonica"_qs, u"N"_qs, 21);
        row("2 internal siren", 2, u"Sirena interna"_qs, u"X"_qs, 12);
        row("2 no partition 5", 2, u"Particion 5"_qs, u"5"_qs, -1);
        row("3 partition 5", 3, u"Particion 5"_qs, u"5"_qs, 29);
        row("4 direct access", 4, u"Acceso directo"_qs, u"Q"_qs, 23);
        row("5 multifunction", 5, u"Multifunction"_qs, u"W"_qs, 24);
        row("6 partition 8", 6, u"Particion 8"_qs, u"8"_qs, 32);
        row("7 direct access", 7, u"Acceso directo"_qs, u"Q"_qs, 21);
        row("7 partition 8", 7, u"Particion 8"_qs, u"8"_qs, 30);
        row("7 no internal siren", 7, u"Sirena interna"_qs, u"X"_qs, -1);
        row("7 no line fault", 7, u"Falla linea telefonica"_qs, u"N"_qs, -1);
        row("7 panic", 7, u"Panico/Coacción"_qs, u"H"_qs, 20);
        row("7 pilot", 7, u"Pilot"_qs, u"P"_qs, 2);
    }
    void outputFunctionPositions()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(int, position);
        const PickList *names = OutputFunctionListOf(type);
        const PickList *codes = OutputFunctionCodeListOf(type);
        QVERIFY(names && codes);
        QCOMPARE(names->IndexOfExact(name), position);
        QCOMPARE(codes->IndexOfExact(code), position);
        if (position >= 0)
            QCOMPARE(PickCode(*names, *codes, name), code);
    }

    // A code always carries the same name, whatever the model.
    void outputCodesKeepTheirNames()
    {
        QMap<QString, QString> seen;
        for (int type = 1; type <= 7; ++type) {
            const PickList &names = *OutputFunctionListOf(type);
            const PickList &codes = *OutputFunctionCodeListOf(type);
            QCOMPARE(names.Count(), codes.Count());
            QSet<QString> inType;
            for (int i = 0; i < codes.Count(); ++i) {
                QCOMPARE(codes[i].size(), 1);
                QVERIFY2(!inType.contains(codes[i]), qPrintable(codes[i]));
                inType.insert(codes[i]);
                if (seen.contains(codes[i]))
                    QCOMPARE(names[i], seen.value(codes[i]));
                seen.insert(codes[i], names[i]);
            }
        }
        QCOMPARE(seen.size(), 33);
        QVERIFY(!OutputFunctionListOf(0));
        QVERIFY(!OutputFunctionListOf(8));
        QVERIFY(!OutputFunctionCodeListOf(-1));
    }

    void pickListShape_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        auto row = [](const char *l, int n, const QString &f, const QString &s) {
            QTest::newRow(l) << QString::fromLatin1(l) << n << f << s;
        };
        row("InputFunctionList", 12, u"Silenciosa Coacción 24h"_qs, u"Falla"_qs);
        row("InputFunctionCodeList", 12, u"-"_qs, u"F"_qs);
        row("InputTypeList", 23, u"No configurada"_qs, u"3Z-4.7K-2.2K-1K"_qs);
        row("InputTypeCodeList", 23, u"0"_qs, u"22"_qs);
        row("InputTypeList16", 16, u"No configurada"_qs, u"3Resistencias-2.2K-1K-4.7K"_qs);
        row("InputTypeList6", 6, u"No configurada"_qs, u"2Resistencias-2.2K-1K"_qs);
        row("InputTypeWirelessList", 2, u"No configurada"_qs, u"Inalámbrica"_qs);
        row("SirenModeList", 3, u"Interna"_qs, u"Todo"_qs);
        row("SirenModeCodeList", 3, u"I"_qs, u"2"_qs);
        row("Numbers1To100List", 100, u"1"_qs, u"100"_qs);
        row("Numbers0To10List", 11, u"0"_qs, u"10"_qs);
        row("Numbers0To240List", 241, u"0"_qs, u"240"_qs);
        row("OutputFunctionListType1", 28, u"Salida deshabilitada"_qs, u"Particion 4"_qs);
        row("OutputFunctionListType2", 29, u"Salida deshabilitada"_qs, u"Particion 4"_qs);
        row("OutputFunctionListType3", 33, u"Salida deshabilitada"_qs, u"Particion 8"_qs);
        row("OutputFunctionListType4", 29, u"Salida deshabilitada"_qs, u"Particion 4"_qs);
        row("OutputFunctionListType5", 29, u"Salida deshabilitada"_qs, u"Particion 4"_qs);
        row("OutputFunctionListType6", 33, u"Salida deshabilitada"_qs, u"Particion 8"_qs);
        row("OutputFunctionListType7", 31, u"Salida deshabilitada"_qs, u"Particion 8"_qs);
        row("OutputFunctionCodeListType1", 28, u"-"_qs, u"4"_qs);
        row("OutputFunctionCodeListType2", 29, u"-"_qs, u"4"_qs);
        row("OutputFunctionCodeListType3", 33, u"-"_qs, u"8"_qs);
        row("OutputFunctionCodeListType4", 29, u"-"_qs, u"4"_qs);
        row("OutputFunctionCodeListType5", 29, u"-"_qs, u"4"_qs);
        row("OutputFunctionCodeListType6", 33, u"-"_qs, u"8"_qs);
        row("OutputFunctionCodeListType7", 31, u"-"_qs, u"8"_qs);
        row("OutputConditionList4", 8, u"Solo cuando el sistem este desarmado"_qs, u"Partición. 4"_qs);
        row("OutputConditionList", 12, u"Solo cuando el sistem este desarmado"_qs, u"Partición. 8"_qs);
        row("OutputConditionCodeList", 12, u"D"_qs, u"8"_qs);
        row("PolarityList", 2, u"NORMAL"_qs, u"INVERTIDO"_qs);
        row("PolarityCodeList", 2, u"0"_qs, u"1"_qs);
        row("ContactTypeList", 2, u"N.C."_qs, u"N.O."_qs);
    }
    void pickListShape()
    {
        QFETCH(QString, list);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const PickList &l = *pickListNamed(list);
        QCOMPARE(l.Count(), count);
        QCOMPARE(l[0], first);
        QCOMPARE(l[count - 1], last);
    }

    void thirtyThreeListsAllFreed()
    {
        QCOMPARE(int(AllPickLists().size()), 33);
        QSet<const PickList *> distinct;
        QSet<QString> names;
        for (const NamedPickList &p : AllPickLists()) {
            distinct.insert(p.list);
            names.insert(QLatin1String(p.name));
        }
        QCOMPARE(distinct.size(), 33);
        QCOMPARE(names.size(), 33);
        MessageWordList.Assign(QStringList{u"A"_qs, u"B"_qs});
        FreePickLists();
        for (const NamedPickList &p : AllPickLists())
            QVERIFY2(p.list->IsEmpty(), p.name);
    }

    void rebuildDoesNotDuplicate()
    {
        BuildPickLists();
        QCOMPARE(InputFunctionList.Count(), 12);
        QCOMPARE(Numbers0To240List.Count(), 241);
        QCOMPARE(OutputFunctionCodeListType7.Count(), 31);
    }

    void numberListsCountUp()
    {
        for (int i = 0; i <= 22; ++i)
            QCOMPARE(InputTypeCodeList[i], QString::number(i));
        for (int i = 0; i < 100; ++i)
            QCOMPARE(Numbers1To100List[i], QString::number(i + 1));
        for (int i = 0; i <= 240; ++i)
            QCOMPARE(Numbers0To240List[i], QString::number(i));
        QCOMPARE(Numbers0To240List.IndexOf(u"199"), 199);
    }

    void subListsArePrefixesOfTheFullList()
    {
        for (int i = 0; i < InputTypeList16.Count(); ++i)
            QCOMPARE(InputTypeList16[i], InputTypeList[i]);
        for (const QString &t : InputTypeList6)
            QVERIFY2(InputTypeList.IndexOfExact(t) >= 0, qPrintable(t));
        for (int i = 0; i < OutputConditionList4.Count(); ++i)
            QCOMPARE(OutputConditionList4[i], OutputConditionList[i]);
    }

    void lookups_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ignoringCase");
        QTest::addColumn<int>("exact");
        const QStringList words = ToStringList(MessageWordsTypes1to3);
        QTest::newRow("same case") << words << u"APERTURA"_qs << 14 << 14;
        QTest::newRow("lower case finds first") << words << u"apertura"_qs << 14 << -1;
        QTest::newRow("accented lower case") << words << u"ignición"_qs << 2 << -1;
        QTest::newRow("duplicate masking") << words << u"MASKING"_qs << 1 << 1;
        QTest::newRow("duplicate falla") << words << u"Falla"_qs << 71 << -1;
        QTest::newRow("trailing blank matters") << words << u"COCINA ABIERTA"_qs << -1 << -1;
        QTest::newRow("with trailing blank") << words << u"cocina abierta "_qs << 182 << -1;
        QTest::newRow("absent") << words << u"NADA"_qs << -1 << -1;
        QTest::newRow("empty in list of blanks")
            << ToStringList(MessageWordsTypes4to7) << QString() << 1 << 1;
        QTest::newRow("empty list") << QStringList() << u"x"_qs << -1 << -1;
        QTest::newRow("mixed case list") << QStringList{u"Robo"_qs, u"ROBO"_qs} << u"robo"_qs << 0 << -1;
    }
    void lookups()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(int, ignoringCase);
        QFETCH(int, exact);
        PickList l;
        l.Assign(items);
        QCOMPARE(l.IndexOf(text), ignoringCase);
        QCOMPARE(l.IndexOfExact(text), exact);
    }

    void textsToCodes_data()
    {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("function") << u"InputFunction"_qs << u"Robo"_qs << u"R"_qs;
        QTest::newRow("function any case") << u"InputFunction"_qs << u"robo"_qs << u"R"_qs;
        QTest::newRow("function first") << u"InputFunction"_qs << u"Silenciosa Coacción 24h"_qs << u"-"_qs;
        QTest::newRow("function absent") << u"InputFunction"_qs << u"Robo 24h"_qs << QString();
        QTest::newRow("type of 6-list last") << u"InputType"_qs << u"2Resistencias-2.2K-1K"_qs << u"13"_qs;
        QTest::newRow("type of 6-list fifth") << u"InputType"_qs << u"1Resistencia-1K"_qs << u"4"_qs;
        QTest::newRow("wireless type") << u"InputType"_qs << u"Inalámbrica"_qs << u"3"_qs;
        QTest::newRow("siren all") << u"SirenMode"_qs << u"Todo"_qs << u"2"_qs;
        QTest::newRow("condition") << u"OutputCondition"_qs << u"Armado Total"_qs << u"T"_qs;
        QTest::newRow("condition 8") << u"OutputCondition"_qs << u"Partición. 8"_qs << u"8"_qs;
        QTest::newRow("polarity") << u"Polarity"_qs << u"INVERTIDO"_qs << u"1"_qs;
    }
    void textsToCodes()
    {
        QFETCH(QString, pair);
        QFETCH(QString, text);
        QFETCH(QString, code);
        const PickList &names = *pickListNamed(pair + u"List"_qs);
        const PickList &codes = *pickListNamed(pair + u"CodeList"_qs);
        if (pair == u"InputType"_qs)
            QVERIFY(InputTypeList6.IndexOfExact(text) >= 0 || InputTypeWirelessList.IndexOfExact(text) >= 0);
        const QString got = PickCode(names, codes, text);
        QCOMPARE(got, code);
        QCOMPARE(got.isNull(), code.isNull());
        if (!code.isNull())
            QCOMPARE(PickName(names, codes, code).compare(text, Qt::CaseInsensitive), 0);
    }

    void codesToTexts()
    {
        QCOMPARE(PickName(InputFunctionList, InputFunctionCodeList, u"T"), u"Tecnica"_qs);
        QCOMPARE(PickName(InputFunctionList, InputFunctionCodeList, u"t"), u"Tecnica"_qs);
        QVERIFY(PickName(InputFunctionList, InputFunctionCodeList, u"Q").isNull());
        QCOMPARE(PickName(InputTypeList, InputTypeCodeList, u"13"), u"2Resistencias-2.2K-1K"_qs);
        QCOMPARE(PickName(OutputFunctionListType7, OutputFunctionCodeListType7, u"Q"), u"Acceso directo"_qs);
        QVERIFY(PickName(OutputFunctionListType7, OutputFunctionCodeListType7, u"X").isNull());
        QCOMPARE(PickName(OutputFunctionListType2, OutputFunctionCodeListType2, u"X"), u"Sirena interna"_qs);
    }

    void itemOutsideListIsEmpty()
    {
        QCOMPARE(ContactTypeList.Item(1), u"N.O."_qs);
        QVERIFY(ContactTypeList.Item(2).isEmpty());
        QVERIFY(ContactTypeList.Item(-1).isEmpty());
    }

    void separatorsOfLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        QTest::newRow("C") << u"C"_qs << u":"_qs << u"/"_qs;
        QTest::newRow("en_US") << u"en_US"_qs << u":"_qs << u"/"_qs;
        QTest::newRow("es_ES") << u"es_ES"_qs << u":"_qs << u"/"_qs;
        QTest::newRow("de_DE") << u"de_DE"_qs << u":"_qs << u"."_qs;
        QTest::newRow("nl_NL") << u"nl_NL"_qs << u":"_qs << u"-"_qs;
        QTest::newRow("fi_FI") << u"fi_FI"_qs << u"."_qs << u"."_qs;
    }
    void separatorsOfLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, time);
        QFETCH(QString, date);
        SetSeparatorLocale(QLocale(locale));
        QCOMPARE(GetTimeSeparator(), time);
        QCOMPARE(GetDateSeparator(), date);
    }

    void separatorsReadOnEveryCall()
    {
        SetSeparatorLocale(QLocale(u"en_US"_qs));
        QCOMPARE(GetDateSeparator(), u"/"_qs);
        SetSeparatorLocale(QLocale(u"de_DE"_qs));
        QCOMPARE(GetDateSeparator(), u"."_qs);
        SetSeparatorLocale(std::nullopt);
        QCOMPARE(GetDateSeparator(), DateSeparatorOf(QLocale::system()));
        QCOMPARE(GetTimeSeparator(), TimeSeparatorOf(QLocale::system()));
        QCOMPARE(GetTimeSeparator().size(), 1);
        QCOMPARE(GetDateSeparator().size(), 1);
    }

    void versionOfOwnFileOnly()
    {
        QCOMPARE(ProgramVersionString(), u"V1.7.7 build 6"_qs);
        QCOMPARE(GetVersionString(QCoreApplication::applicationFilePath()), u"V1.7.7 build 6"_qs);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString other = dir.filePath(u"other.exe"_qs);
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("MZ");
        f.close();
        QCOMPARE(GetVersionString(other), QString());
        QCOMPARE(GetVersionString(dir.filePath(u"missing.exe"_qs)), QString());
        QCOMPARE(GetVersionString(QString()), QString());
        // The same file reached through another spelling of its path.
        const QString viaDot = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath()
                               + u"/./"_qs + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QCOMPARE(GetVersionString(viaDot), u"V1.7.7 build 6"_qs);
    }
};

TREMAVO_TEST(TstLang)
#include "tst_lang.moc"
