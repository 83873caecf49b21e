#include "support/TestRegistry.h"
#include "model/Lang.h"
#include "model/Vocabulary.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <map>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

using Table = std::span<const QStringView>;

// Maps a table's identifier, spelled as a string, to a view of it, so that data rows can carry the
// name in a QString column. A table missing here cannot be used in a row, because tableNamed()
// stops the run.
const std::map<QString, Table> &fixedTables()
{
    // Built on the first call and kept for the whole run. The spans own nothing and point at the
    // tables themselves, so no text is copied.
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
    // qFatal() ends the whole process and does not return, so a misspelt name in a data row stops
    // the run instead of failing one row, and the end iterator is never dereferenced.
    if (it == fixedTables().end())
        qFatal("no table %s", qPrintable(name));
    return it->second;
}

const model::Vocabulary &vocabulary()
{
    return model::Vocabulary::Get();
}

const PickList *pickListNamed(const QString &name)
{
    for (const model::Vocabulary::NamedList &p : vocabulary().AllLists()) {
        if (name == QLatin1String(p.name))
            return p.list;
    }
    qFatal("no pick list %s", qPrintable(name));
}

} // namespace

class TstLang : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetSeparatorLocale(std::nullopt); }

    void fixedTableShape_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The table name doubles as the row tag, so a failure report says which table is wrong.
        // This works because each table has just one row here.
        auto row = [](const char *t, int n, const QString &f, const QString &l) {
            QTest::newRow(t) << QString::fromLatin1(t) << n << f << l;
        };
        row("RadioDeviceTypeNames", 10, u"----"_s, u"Unknown device"_s);
        // An expected QString() stands for an entry without text. QString equality treats null and
        // empty alike, so this row does not tell the two apart.
        row("RadioDeviceTypeNamesZirel", 12, QString(), u"Dassock-B"_s);
        row("SystemEventNames", 23, u"FALLA VAC"_s, u"SMS ECHO"_s);
        row("SystemEventNamesType7", 23, u"FALLA VAC"_s, u"SMS ECHO"_s);
        row("EventPhoneTitles", 9, u"EVENTO"_s, u"TELEFONO 8"_s);
        row("ContactIdEventNames", 28, u"SIRENA"_s, u"FALLA AL ARMAR"_s);
        row("WeekDayNames", 7, u"Domingo"_s, u"Sabado"_s);
        // Texts are compared character by character, so the expected spelling has to follow the
        // table, not the dictionary. This table and the next differ by a single H in their first
        // entry.
        row("EnableStateTexts", 3, u"DESHABILITADO"_s, u"NO ASIGNADO"_s);
        row("EnableStateTextsAlt", 3, u"DESABILITADO"_s, u"NO ASIGNADO"_s);
        row("CallTypeTexts", 4, u"No configurdo"_s, u"Call + SMS"_s);
        row("LineTerminationTexts", 2, u"Normalmente cerrado"_s, u"Con resistencia de fin de linea"_s);
        row("CommModeTexts", 4, u"Solo PSTN"_s, u"Solo GSM"_s);
        row("OutputConditionNames4", 8, u"Solo cuando el sistem este desarmado"_s, u"Partición. 4"_s);
        row("OutputConditionNames", 12, u"Solo cuando el sistem este desarmado"_s, u"Partición. 8"_s);
        row("OutputConditionCodes", 12, u"D"_s, u"8"_s);
        row("FptEventNames", 15, u"FALLA DE VAC"_s, u"RESTAURACION ALARMA DE PANICO"_s);
        row("DeviceInputNames1", 3, u"Reed"_s, u"Switch Alarm"_s);
        row("DeviceInputNames2", 2, u"Reed"_s, u"Contacto"_s);
        row("DeviceInputNames3", 1, u"PIR"_s, u"PIR"_s);
        row("DeviceInputNames4", 5, u"Tecla 2"_s, u"Armado Total"_s);
        row("DeviceInputNames5", 1, u"Detector de Humo"_s, u"Detector de Humo"_s);
        row("DeviceInputNames6", 2, u"Inertial/vibration"_s, u"Reed"_s);
        row("DeviceInputNames7", 5, u"Tecla 2"_s, u"Armado Total"_s);
        row("DeviceInputNames8", 1, u"PIR"_s, u"PIR"_s);
        row("DeviceInputNamesZirel5", 2, u"PIR"_s, u"Contacto"_s);
        row("DeviceInputNamesZirel7", 2, u"Inertial/vibration"_s, u"Contacto"_s);
        // The size counts the empty entry 0 as well: 130 entries are indices 0 to 129, with
        // "Recovery power:" at 129.
        row("EventLogTexts", 130, QString(), u"Recovery power:"_s);
        row("MessageWordsTypes1to3", 187, u"-"_s, u"0"_s);
        row("MessageWordsTypes4to7", 187, u"-"_s, u"0"_s);
        row("OutputFunctionNamesType1", 28, u"Salida deshabilitada"_s, u"Particion 4"_s);
        row("OutputFunctionNamesType2", 29, u"Salida deshabilitada"_s, u"Particion 4"_s);
        row("OutputFunctionNamesType3", 33, u"Salida deshabilitada"_s, u"Particion 8"_s);
        row("OutputFunctionNamesType4", 29, u"Salida deshabilitada"_s, u"Particion 4"_s);
        row("OutputFunctionNamesType5", 29, u"Salida deshabilitada"_s, u"Particion 4"_s);
        row("OutputFunctionNamesType6", 33, u"Salida deshabilitada"_s, u"Particion 8"_s);
        row("OutputFunctionNamesType7", 31, u"Salida deshabilitada"_s, u"Particion 8"_s);
        // The code tables repeat the sizes of the name tables above, type by type: 28, 29, 33, 29,
        // 29, 33 and 31. An entry added to one side only would break the pairing by index.
        row("OutputFunctionCodesType1", 28, u"-"_s, u"4"_s);
        row("OutputFunctionCodesType2", 29, u"-"_s, u"4"_s);
        row("OutputFunctionCodesType3", 33, u"-"_s, u"8"_s);
        row("OutputFunctionCodesType4", 29, u"-"_s, u"4"_s);
        row("OutputFunctionCodesType5", 29, u"-"_s, u"4"_s);
        row("OutputFunctionCodesType6", 33, u"-"_s, u"8"_s);
        row("OutputFunctionCodesType7", 31, u"-"_s, u"8"_s);
    }
    void fixedTableShape()
    {
        QFETCH(QString, table);
        QFETCH(int, size);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const Table t = tableNamed(table);
        // The size is compared first because QCOMPARE leaves the test on failure. An empty table
        // therefore never reaches front() or back(), which are undefined on an empty span.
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
        // Takes a separate tag, unlike the shape rows, because several rows read the same table
        // and its name would not identify the failing one.
        auto row = [](const char *name, const char *t, int i, const QString &s) {
            QTest::newRow(name) << QString::fromLatin1(t) << i << s;
        };
        // Index 4 of this table ends in a blank, while index 4 of SystemEventNames in the next row
        // does not. Trimming either table or merging the two texts would fail one of these rows.
        row("cid trailing blank", "ContactIdEventNames", 4, u"NO GSM "_s);
        row("system event no blank", "SystemEventNames", 4, u"NO GSM"_s);
        row("system event accents", "SystemEventNames", 12, u"BLOQUEO DEL SISTEMA POR CÓDIGO INVALIDO"_s);
        row("log double blank", "EventLogTexts", 29, u"Acceso por  SMS"_s);
        row("log joined text", "EventLogTexts", 90, u"Dejar armar con falla en las zonasFail arming nor ready zone"_s);
        row("log trailing blank", "EventLogTexts", 21, u"Programación de clave por "_s);
        row("log first", "EventLogTexts", 1, u"Armado"_s);
        row("log 128", "EventLogTexts", 128, u"Missing power:"_s);
        row("log 48 typo", "EventLogTexts", 48, u"Baja baterís dispositivo inalámbrico"_s);
        row("words 1-3 trailing blank", "MessageWordsTypes1to3", 182, u"COCINA ABIERTA "_s);
        // The last character is the digit zero, not the letter O.
        row("words 1-3 zero letter", "MessageWordsTypes1to3", 21, u"ACTIV0"_s);
        row("words 1-3 first word", "MessageWordsTypes1to3", 1, u"MASKING"_s);
        row("words 1-3 typo", "MessageWordsTypes1to3", 73, u"ILUMINIACIÓN"_s);
        row("words 4-7 first word", "MessageWordsTypes4to7", 31, u"MASKING"_s);
        row("words 4-7 trailing blank", "MessageWordsTypes4to7", 182, u"COCINA ABIERTA "_s);
        row("words 4-7 middle", "MessageWordsTypes4to7", 117, u"PARTICIÓN"_s);
        row("zirel device 5", "RadioDeviceTypeNamesZirel", 5, u"Tundel-BX"_s);
        row("condition period", "OutputConditionNames", 4, u"Partición. 1"_s);
        row("fpt accent", "FptEventNames", 3, u"RESTAURACIÓN BATERIA"_s);
        row("alt differs first", "EnableStateTextsAlt", 0, u"DESABILITADO"_s);
        row("output typo", "OutputFunctionNamesType1", 4, u"Perdia de VAC"_s);
        row("output typo 2", "OutputFunctionNamesType2", 13, u"Falla de supervición disp inalambrico"_s);
    }
    void trickyEntries()
    {
        QFETCH(QString, table);
        QFETCH(int, index);
        QFETCH(QString, text);
        // The span does not check its index, so a row must stay inside the table: the highest used
        // here is 182 in a table of 187 entries.
        QCOMPARE(tableNamed(table)[size_t(index)].toString(), text);
    }

    void typeSevenEventsAreTheSame()
    {
        // The bound comes from one table while both are indexed, which relies on their equal
        // length of 23, as fixedTableShape() requires.
        for (size_t i = 0; i < SystemEventNames.size(); ++i)
            QCOMPARE(SystemEventNamesType7[i], SystemEventNames[i]);
    }

    // Two names for one list of words are one table, so they cannot drift apart.
    void tablesWordForWordAlikeAreHeldOnce()
    {
        int shared = 0;
        for (auto a = fixedTables().begin(); a != fixedTables().end(); ++a) {
            for (auto b = std::next(a); b != fixedTables().end(); ++b) {
                if (!std::equal(a->second.begin(), a->second.end(), b->second.begin(), b->second.end()))
                    continue;
                QVERIFY2(a->second.data() == b->second.data(), qPrintable(a->first + " and " + b->first));
                ++shared;
            }
        }
        // Type 7's events; two device input lists; types 4 and 5 with 2, 6 with 3, names and codes.
        QCOMPARE(shared, 1 + 2 + 2 * (3 + 1));
    }

    void enableStatesDifferOnlyFirst()
    {
        QVERIFY(EnableStateTexts[0] != EnableStateTextsAlt[0]);
        QCOMPARE(EnableStateTexts[1], EnableStateTextsAlt[1]);
        QCOMPARE(EnableStateTexts[2], EnableStateTextsAlt[2]);
    }

    // Pins the layout of the 187 entries: a dash at 0, blanks at 1 to 30, and text from 31 to 186.
    // That is why "MASKING" sits at 31 here but at 1 in the table for types 1 to 3.
    void wordsOfLaterModelsStartBlank()
    {
        QCOMPARE(MessageWordsTypes4to7[0].toString(), u"-"_s);
        // The index is passed as the failure message, since a loop has no row tag to show which
        // entry failed.
        for (int i = 1; i <= 30; ++i)
            QVERIFY2(MessageWordsTypes4to7[size_t(i)].isEmpty(), qPrintable(QString::number(i)));
        for (size_t i = 31; i < MessageWordsTypes4to7.size(); ++i)
            QVERIFY2(!MessageWordsTypes4to7[i].isEmpty(), qPrintable(QString::number(i)));
        // The table for the earlier types has no blank slots at all; even entry 0 holds a dash.
        for (QStringView w : MessageWordsTypes1to3)
            QVERIFY(!w.isEmpty());
    }

    void eventLogOnlyFirstEmpty()
    {
        QVERIFY(EventLogTexts[0].isNull() || EventLogTexts[0].isEmpty());
        // Starts at 1 because entry 0 is the one slot allowed to have no text; a blank among 1 to
        // 129 would be a lost log text.
        for (size_t i = 1; i < EventLogTexts.size(); ++i)
            QVERIFY2(!EventLogTexts[i].isEmpty(), qPrintable(QString::number(i)));
    }

    void contactIdCodesInOrder()
    {
        // The order is the point here, since a code belongs to the name at the same index of
        // ContactIdEventNames. Comparing the whole array catches two swapped codes, which a
        // comparison of sizes or sums would miss.
        const std::array<qint32, 28> expected = {320, 137, 301, 309, 351, 401, 407, 403, 602, 344,
                                                 384, 381, 383, 341, 627, 305, 461, 570, 122, 120,
                                                 150, 621, 313, 352, 138, 143, 144, 453};
        QCOMPARE(ContactIdEventCodes, expected);
        QCOMPARE(ContactIdEventNames[0].toString(), u"SIRENA"_s);
        QCOMPARE(ContactIdEventCodes[0], 320);
        QCOMPARE(ContactIdEventNames[27].toString(), u"FALLA AL ARMAR"_s);
        QCOMPARE(ContactIdEventCodes[27], 453);
        // Samples the pairing in the middle as well as at both ends, so a shift inside the table
        // shows up. Code 122 is the nineteenth value above, hence index 18.
        QCOMPARE(ContactIdEventNames[18].toString(), u"COACCIÓN"_s);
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
        row("1 no internal siren", 1, u"Sirena interna"_s, u"X"_s, -1);
        row("1 wireless fault", 1, u"Falla de supervición disp inalambrico"_s, u"Y"_s, 12);
        row("1 line fault", 1, u"Falla linea telefonica"_s, u"N"_s, 21);
        row("2 internal siren", 2, u"Sirena interna"_s, u"X"_s, 12);
        row("2 no partition 5", 2, u"Particion 5"_s, u"5"_s, -1);
        row("3 partition 5", 3, u"Particion 5"_s, u"5"_s, 29);
        row("4 direct access", 4, u"Acceso directo"_s, u"Q"_s, 23);
        row("5 multifunction", 5, u"Multifunction"_s, u"W"_s, 24);
        row("6 partition 8", 6, u"Particion 8"_s, u"8"_s, 32);
        row("7 direct access", 7, u"Acceso directo"_s, u"Q"_s, 21);
        row("7 partition 8", 7, u"Particion 8"_s, u"8"_s, 30);
        row("7 no internal siren", 7, u"Sirena interna"_s, u"X"_s, -1);
        row("7 no line fault", 7, u"Falla linea telefonica"_s, u"N"_s, -1);
        row("7 panic", 7, u"Panico/Coacción"_s, u"H"_s, 20);
        row("7 pilot", 7, u"Pilot"_s, u"P"_s, 2);
    }
    void outputFunctionPositions()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(int, position);
        const PickList *names = vocabulary().OutputFunctionListOf(type);
        const PickList *codes = vocabulary().OutputFunctionCodeListOf(type);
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
            const PickList &names = *vocabulary().OutputFunctionListOf(type);
            const PickList &codes = *vocabulary().OutputFunctionCodeListOf(type);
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
        QVERIFY(!vocabulary().OutputFunctionListOf(0));
        QVERIFY(!vocabulary().OutputFunctionListOf(8));
        QVERIFY(!vocabulary().OutputFunctionCodeListOf(-1));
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
        row("InputFunctionList", 12, u"Silenciosa Coacción 24h"_s, u"Falla"_s);
        row("InputFunctionCodeList", 12, u"-"_s, u"F"_s);
        row("InputTypeList", 23, u"No configurada"_s, u"3Z-4.7K-2.2K-1K"_s);
        // Codes run from "0" to "22", so the last code is one less than the count of 23.
        row("InputTypeCodeList", 23, u"0"_s, u"22"_s);
        row("InputTypeList16", 16, u"No configurada"_s, u"3Resistencias-2.2K-1K-4.7K"_s);
        row("InputTypeList6", 6, u"No configurada"_s, u"2Resistencias-2.2K-1K"_s);
        row("InputTypeWirelessList", 2, u"No configurada"_s, u"Inalámbrica"_s);
        row("SirenModeList", 3, u"Interna"_s, u"Todo"_s);
        row("SirenModeCodeList", 3, u"I"_s, u"2"_s);
        row("Numbers1To100List", 100, u"1"_s, u"100"_s);
        row("Numbers0To10List", 11, u"0"_s, u"10"_s);
        row("Numbers0To240List", 241, u"0"_s, u"240"_s);
        row("OutputFunctionListType1", 28, u"Salida deshabilitada"_s, u"Particion 4"_s);
        row("OutputFunctionListType2", 29, u"Salida deshabilitada"_s, u"Particion 4"_s);
        row("OutputFunctionListType3", 33, u"Salida deshabilitada"_s, u"Particion 8"_s);
        row("OutputFunctionListType4", 29, u"Salida deshabilitada"_s, u"Particion 4"_s);
        row("OutputFunctionListType5", 29, u"Salida deshabilitada"_s, u"Particion 4"_s);
        row("OutputFunctionListType6", 33, u"Salida deshabilitada"_s, u"Particion 8"_s);
        row("OutputFunctionListType7", 31, u"Salida deshabilitada"_s, u"Particion 8"_s);
        row("OutputFunctionCodeListType1", 28, u"-"_s, u"4"_s);
        row("OutputFunctionCodeListType2", 29, u"-"_s, u"4"_s);
        row("OutputFunctionCodeListType3", 33, u"-"_s, u"8"_s);
        row("OutputFunctionCodeListType4", 29, u"-"_s, u"4"_s);
        row("OutputFunctionCodeListType5", 29, u"-"_s, u"4"_s);
        row("OutputFunctionCodeListType6", 33, u"-"_s, u"8"_s);
        row("OutputFunctionCodeListType7", 31, u"-"_s, u"8"_s);
        row("OutputConditionList4", 8, u"Solo cuando el sistem este desarmado"_s, u"Partición. 4"_s);
        row("OutputConditionList", 12, u"Solo cuando el sistem este desarmado"_s, u"Partición. 8"_s);
        row("OutputConditionCodeList", 12, u"D"_s, u"8"_s);
        row("PolarityList", 2, u"NORMAL"_s, u"INVERTIDO"_s);
        row("PolarityCodeList", 2, u"0"_s, u"1"_s);
        row("ContactTypeList", 2, u"N.C."_s, u"N.O."_s);
    }
    void pickListShape()
    {
        QFETCH(QString, list);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const PickList &l = *pickListNamed(list);
        // Guards the accesses below: if the list is shorter than expected, the test ends here and
        // l[count - 1] is not read.
        QCOMPARE(l.Count(), count);
        QCOMPARE(l[0], first);
        QCOMPARE(l[count - 1], last);
    }

    // The pick lists are the vocabulary's constant members: none can be emptied or
    // refilled, and every reader gets the one instance.
    void thirtyTwoConstantLists()
    {
        static_assert(std::is_same_v<decltype(model::Vocabulary::InputFunctionList), const PickList>);
        static_assert(std::is_same_v<decltype(model::Vocabulary::ContactTypeList), const PickList>);
        static_assert(!std::is_copy_constructible_v<model::Vocabulary>);
        QCOMPARE(int(vocabulary().AllLists().size()), 32);
        QSet<const PickList *> distinct;
        QSet<QString> names;
        for (const model::Vocabulary::NamedList &p : vocabulary().AllLists()) {
            distinct.insert(p.list);
            names.insert(QLatin1String(p.name));
            QVERIFY2(!p.list->IsEmpty(), p.name);
        }
        QCOMPARE(distinct.size(), 32);
        QCOMPARE(names.size(), 32);
        QVERIFY(!names.contains(u"MessageWordList"_s));
    }

    void builtOnce()
    {
        QCOMPARE(&model::Vocabulary::Get(), &vocabulary());
        QCOMPARE(&model::Vocabulary::Get().InputFunctionList, &vocabulary().InputFunctionList);
        QCOMPARE(vocabulary().InputFunctionList.Count(), 12);
        QCOMPARE(vocabulary().Numbers0To240List.Count(), 241);
        QCOMPARE(vocabulary().OutputFunctionCodeListType7.Count(), 31);
    }

    void numberListsCountUp()
    {
        for (int i = 0; i <= 22; ++i)
            QCOMPARE(vocabulary().InputTypeCodeList[i], QString::number(i));
        for (int i = 0; i < 100; ++i)
            QCOMPARE(vocabulary().Numbers1To100List[i], QString::number(i + 1));
        for (int i = 0; i <= 240; ++i)
            QCOMPARE(vocabulary().Numbers0To240List[i], QString::number(i));
        QCOMPARE(vocabulary().Numbers0To240List.IndexOf(u"199"), 199);
    }

    void subListsArePrefixesOfTheFullList()
    {
        for (int i = 0; i < vocabulary().InputTypeList16.Count(); ++i)
            QCOMPARE(vocabulary().InputTypeList16[i], vocabulary().InputTypeList[i]);
        for (const QString &t : vocabulary().InputTypeList6)
            QVERIFY2(vocabulary().InputTypeList.IndexOfExact(t) >= 0, qPrintable(t));
        for (int i = 0; i < vocabulary().OutputConditionList4.Count(); ++i)
            QCOMPARE(vocabulary().OutputConditionList4[i], vocabulary().OutputConditionList[i]);
    }

    void lookups_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ignoringCase");
        QTest::addColumn<int>("exact");
        // Taken from the constant table and not from a pick list, since no list is built yet when
        // the data function runs.
        const QStringList words = ToStringList(MessageWordsTypes1to3);
        QTest::newRow("same case") << words << u"APERTURA"_s << 14 << 14;
        QTest::newRow("lower case finds first") << words << u"apertura"_s << 14 << -1;
        // Finding "ignición" needs case folding that covers accented letters; folding plain ASCII
        // would leave the accented o unmatched.
        QTest::newRow("accented lower case") << words << u"ignición"_s << 2 << -1;
        QTest::newRow("duplicate masking") << words << u"MASKING"_s << 1 << 1;
        QTest::newRow("duplicate falla") << words << u"Falla"_s << 71 << -1;
        // Lookups do not trim. The entry at 182 ends in a blank, so the text without it is not
        // found even when case is ignored.
        QTest::newRow("trailing blank matters") << words << u"COCINA ABIERTA"_s << -1 << -1;
        QTest::newRow("with trailing blank") << words << u"cocina abierta "_s << 182 << -1;
        QTest::newRow("absent") << words << u"NADA"_s << -1 << -1;
        // Searching for an empty text is allowed and finds the first blank entry: index 0 holds a
        // dash, so the answer is 1.
        QTest::newRow("empty in list of blanks")
            << ToStringList(MessageWordsTypes4to7) << QString() << 1 << 1;
        QTest::newRow("empty list") << QStringList() << u"x"_s << -1 << -1;
        // Both items match when case is ignored, and the lower index wins.
        QTest::newRow("mixed case list") << QStringList{u"Robo"_s, u"ROBO"_s} << u"robo"_s << 0 << -1;
    }
    void lookups()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(int, ignoringCase);
        QFETCH(int, exact);
        // A local list keeps this test independent of the global ones.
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
        QTest::newRow("function") << u"InputFunction"_s << u"Robo"_s << u"R"_s;
        QTest::newRow("function any case") << u"InputFunction"_s << u"robo"_s << u"R"_s;
        QTest::newRow("function first") << u"InputFunction"_s << u"Silenciosa Coacción 24h"_s << u"-"_s;
        QTest::newRow("function absent") << u"InputFunction"_s << u"Robo 24h"_s << QString();
        QTest::newRow("type of 6-list last") << u"InputType"_s << u"2Resistencias-2.2K-1K"_s << u"13"_s;
        QTest::newRow("type of 6-list fifth") << u"InputType"_s << u"1Resistencia-1K"_s << u"4"_s;
        QTest::newRow("wireless type") << u"InputType"_s << u"Inalámbrica"_s << u"3"_s;
        QTest::newRow("siren all") << u"SirenMode"_s << u"Todo"_s << u"2"_s;
        QTest::newRow("condition") << u"OutputCondition"_s << u"Armado Total"_s << u"T"_s;
        QTest::newRow("condition 8") << u"OutputCondition"_s << u"Partición. 8"_s << u"8"_s;
        QTest::newRow("polarity") << u"Polarity"_s << u"INVERTIDO"_s << u"1"_s;
    }
    void textsToCodes()
    {
        QFETCH(QString, pair);
        QFETCH(QString, text);
        QFETCH(QString, code);
        const PickList &names = *pickListNamed(pair + u"List"_s);
        const PickList &codes = *pickListNamed(pair + u"CodeList"_s);
        if (pair == u"InputType"_s)
            QVERIFY(vocabulary().InputTypeList6.IndexOfExact(text) >= 0 || vocabulary().InputTypeWirelessList.IndexOfExact(text) >= 0);
        const QString got = PickCode(names, codes, text);
        QCOMPARE(got, code);
        QCOMPARE(got.isNull(), code.isNull());
        if (!code.isNull())
            QCOMPARE(PickName(names, codes, code).compare(text, Qt::CaseInsensitive), 0);
    }

    void codesToTexts()
    {
        QCOMPARE(PickName(vocabulary().InputFunctionList, vocabulary().InputFunctionCodeList, u"T"), u"Tecnica"_s);
        QCOMPARE(PickName(vocabulary().InputFunctionList, vocabulary().InputFunctionCodeList, u"t"), u"Tecnica"_s);
        QVERIFY(PickName(vocabulary().InputFunctionList, vocabulary().InputFunctionCodeList, u"Q").isNull());
        QCOMPARE(PickName(vocabulary().InputTypeList, vocabulary().InputTypeCodeList, u"13"), u"2Resistencias-2.2K-1K"_s);
        QCOMPARE(PickName(vocabulary().OutputFunctionListType7, vocabulary().OutputFunctionCodeListType7, u"Q"), u"Acceso directo"_s);
        QVERIFY(PickName(vocabulary().OutputFunctionListType7, vocabulary().OutputFunctionCodeListType7, u"X").isNull());
        QCOMPARE(PickName(vocabulary().OutputFunctionListType2, vocabulary().OutputFunctionCodeListType2, u"X"), u"Sirena interna"_s);
    }

    void itemOutsideListIsEmpty()
    {
        QCOMPARE(vocabulary().ContactTypeList.Item(1), u"N.O."_s);
        QVERIFY(vocabulary().ContactTypeList.Item(2).isEmpty());
        QVERIFY(vocabulary().ContactTypeList.Item(-1).isEmpty());
    }

    void separatorsOfLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        // Named locales make the expected values independent of the machine's own settings. fi_FI
        // is the row where the time separator is not a colon, so a hard-coded colon would fail
        // there.
        QTest::newRow("C") << u"C"_s << u":"_s << u"/"_s;
        QTest::newRow("en_US") << u"en_US"_s << u":"_s << u"/"_s;
        QTest::newRow("es_ES") << u"es_ES"_s << u":"_s << u"/"_s;
        QTest::newRow("de_DE") << u"de_DE"_s << u":"_s << u"."_s;
        QTest::newRow("nl_NL") << u"nl_NL"_s << u":"_s << u"-"_s;
        QTest::newRow("fi_FI") << u"fi_FI"_s << u"."_s << u"."_s;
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
        SetSeparatorLocale(QLocale(u"en_US"_s));
        QCOMPARE(GetDateSeparator(), u"/"_s);
        SetSeparatorLocale(QLocale(u"de_DE"_s));
        // A separator remembered from the first call would still be "/" at this point.
        QCOMPARE(GetDateSeparator(), u"."_s);
        // Without an override the getters follow the system locale. Its separators vary by
        // machine, so the expected values are computed from it and only their length of one
        // character is asserted outright.
        SetSeparatorLocale(std::nullopt);
        QCOMPARE(GetDateSeparator(), DateSeparatorOf(QLocale::system()));
        QCOMPARE(GetTimeSeparator(), TimeSeparatorOf(QLocale::system()));
        QCOMPARE(GetTimeSeparator().size(), 1);
        QCOMPARE(GetDateSeparator().size(), 1);
    }

    void versionOfOwnFileOnly()
    {
        QCOMPARE(ProgramVersionString(), u"V1.7.7 build 6"_s);
        // The path of the running executable gives the program's own version; the other paths
        // tried below give an empty string, whether the file exists or not.
        QCOMPARE(GetVersionString(QCoreApplication::applicationFilePath()), u"V1.7.7 build 6"_s);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString other = dir.filePath(u"other.exe"_s);
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Gives the file the two-byte mark that Windows executables start with, so that neither
        // its name nor its first bytes are enough to obtain a version.
        f.write("MZ");
        f.close();
        QCOMPARE(GetVersionString(other), QString());
        QCOMPARE(GetVersionString(dir.filePath(u"missing.exe"_s)), QString());
        QCOMPARE(GetVersionString(QString()), QString());
        // The same file reached through another spelling of its path.
        const QString viaDot = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath()
                               + u"/./"_s + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QCOMPARE(GetVersionString(viaDot), u"V1.7.7 build 6"_s);
    }
};

// The .moc file is included after the class because Q_OBJECT is used in a .cpp file: the generated
// code needs the complete class definition, and without it the meta-object would be undefined at
// link time.
TREMAVO_TEST(TstLang)
#include "tst_lang.moc"
