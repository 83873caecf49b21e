/*
 * Pins the captions, hints, item lists, tab texts, grid columns and initial selections that
 * Captions.h gives for the editor window. Most tests take a fresh snapshot of the caption walk
 * through captions() and search it with find(), while others ask the lookups EditorItemList and
 * EditorCaption directly. Table-driven tests follow the QtTest pairing, where a slot named X_data
 * feeds its rows to slot X through QFETCH. Counting tests close the gap the tables leave, by
 * proving that no further item list or selection exists. The separator locale is the one piece of
 * global state touched here, and cleanup() puts it back.
 */
#include "support/TestRegistry.h"
#include "model/Captions.h"

#include <QSet>
#include <QTest>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Gathers the walk's entries in the order they are visited, which initialSelections() and tabs()
// depend on. Each call walks again, so a separator locale set beforehand shows in the result. Keep
// the returned vector in a local when using find(), because the pointer it gives leads into that
// vector.
std::vector<CaptionEntry> captions()
{
    std::vector<CaptionEntry> out;
    forEachCaption([&](const CaptionEntry &e) { out.push_back(e); });
    return out;
}

// The same snapshot for the design's own texts. Only the name check uses it; the duplicate and
// count checks cover captions() alone.
std::vector<CaptionEntry> designTexts()
{
    std::vector<CaptionEntry> out;
    forEachDesignText([&](const CaptionEntry &e) { out.push_back(e); });
    return out;
}

// Linear search for the first entry with this name and kind. A negative index matches whichever
// entry comes first, while 0 and above must match exactly, so column 0 is a real filter and not
// "don't care". The result is a pointer into `all`, valid only while that vector lives unchanged,
// or nullptr when nothing fits, which callers check with QVERIFY before reading it.
const CaptionEntry *find(const std::vector<CaptionEntry> &all, const QString &name, CaptionKind kind, int index = -1)
{
    for (const CaptionEntry &e : all) {
        if (e.objectName == name && e.kind == kind && (index < 0 || e.index == index))
            return &e;
    }
    return nullptr;
}

} // namespace

// Lets a CaptionKind travel through QVariant, as the "kind" column of texts_data() requires. The
// macro specialises a Qt template, so it has to stand at global scope, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(CaptionKind)

class TstCaptions : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each test function and after each data row, even when a QCOMPARE
    // returned early. The locale set by logDateColumnFollowsSeparator() therefore can't leak into
    // later tests.
    void cleanup() { SetSeparatorLocale(std::nullopt); }

    void everyNameIsAControlOfTheEditor()
    {
        // A set drops repeats, so equal sizes on the next line prove that the name list holds no
        // duplicates. The two iterators come from separate calls, so EditorObjectNames() has to
        // hand out the same list both times.
        const QSet<QString> known(EditorObjectNames().cbegin(), EditorObjectNames().cend());
        QCOMPARE(known.size(), EditorObjectNames().size());
        for (const auto &all : {captions(), designTexts()}) {
            for (const CaptionEntry &e : all)
                QVERIFY2(known.contains(e.objectName), qPrintable(e.objectName));
        }
        // Spot checks in the other direction: names of various sorts that must be known, whether
        // or not the walks mention them.
        for (const char *n : {"DBGrid45", "Pannello1151", "Splitter25", "TabSheet8", "StatusBar1",
                              "Action24_temp_recv", "Edit2", "ora", "Data", "DBLookupComboBox6"})
            QVERIFY2(known.contains(QLatin1String(n)), n);
        // Data sources and the data module are not controls, so their names must stay out of the
        // list.
        QVERIFY(!known.contains(u"DataSource_Utenti"_s));
        QVERIFY(!known.contains(u"TDM"_s));
    }

    void nothingSetTwice()
    {
        // Name, kind and index together identify a setting. DBGrid34 column 3, for instance, has
        // both a title and a width, which differ only in kind and so don't clash. A repeated key
        // would mean that a later entry silently replaces an earlier one when the walk is applied.
        QSet<QString> seen;
        for (const CaptionEntry &e : captions()) {
            const QString key = e.objectName + u'/' + QString::number(int(e.kind)) + u'/' + QString::number(e.index);
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);
        }
    }

    // Every item list the caption routine fills, and nothing more.
    void captionItemLists_data()
    {
        // The rows give only the length and both ends of each list. What lies between is covered
        // in captionItemLists() by comparing the walk's list with EditorItemList(), so a change
        // there that both share passes unless another test pins it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        auto row = [](const char *n, int c, const QString &f, const QString &l) {
            QTest::newRow(n) << QString::fromLatin1(n) << c << f << l;
        };
        // Texts are compared character by character, so case, accents, punctuation and spelling in
        // these rows must match the captions exactly.
        row("DBComboBox14", 8, u"No Configurado"_s, u"Código Festivo"_s);
        row("DBComboBox2", 4, u"No configurdo"_s, u"Call + SMS"_s);
        row("DBComboBox32", 12, u"Silenciosa Coacción 24h"_s, u"Falla"_s);
        row("DBRadioGroup4", 2, u"CUALQUIEN SEÑAL"_s, u"SOLO TECLA LEARN"_s);
        row("DBRadioGroup2", 2, u"LENTO"_s, u"RAPIDO"_s);
        row("DBComboBox18", 2, u"Normalmente cerrado"_s, u"Con resistencia de fin de linea"_s);
        // QString() here stands for an empty first item: QString's comparison treats null and
        // empty as equal, so the row passes for either.
        row("DBComboBoxWirelessZirel_Telecomandi", 2, QString(), u"Wibra-B"_s);
        row("DBComboBoxWirelessZirel_Sirene", 2, QString(), u"Qerrit-B"_s);
        row("DBComboBoxWirelessZirel_Device", 8, QString(), u"Okrin-B"_s);
        row("DBComboBoxWirelessZirel_Keyboard", 2, QString(), u"Vashti-B"_s);
        row("DBComboBoxWirelessZirel_Ripetitori", 2, QString(), u"Dassock-B"_s);
        row("DBRadioGroup16", 3, u"ALTA"_s, u"BAJA"_s);
        row("DBRadioGroup17", 3, u"ALTA"_s, u"BAJA"_s);
        row("DBRadioGroup8", 4, u"OFF"_s, u"--"_s);
        row("DBRadioGroup9", 4, u"OFF"_s, u"--"_s);
        row("DBRadioGroup13", 4, u"OFF"_s, u"--"_s);
        row("DBRadioGroup15", 4, u"OFF"_s, u"--"_s);
        row("DBRadioGroup10", 3, u"OFF"_s, u"ON/OFF"_s);
        row("DBRadioGroup11", 3, u"OFF"_s, u"ON/OFF"_s);
        row("DBRadioGroup12", 3, u"OFF"_s, u"ON/OFF"_s);
        row("DBRadioGroup14", 3, u"OFF"_s, u"ON/OFF"_s);
        row("DBComboBox38", 4, u"No configurdo"_s, u"Call + SMS"_s);
        row("DBComboBox13", 3, u"DESHABILITADO"_s, u"NO ASIGNADO"_s);
        row("DBComboBox60", 3, u"DESABILITADO"_s, u"NO ASIGNADO"_s);
        row("DBComboBox61", 3, u"DESABILITADO"_s, u"NO ASIGNADO"_s);
        row("DBComboBox4", 4, u"Solo PSTN"_s, u"Solo GSM"_s);
        row("DBComboBox8", 4, u"Solo PSTN"_s, u"Solo GSM"_s);
        row("ComboBox1", 130, QString(), u"Recovery power:"_s);
        row("DBRadioGroup3", 5, u"NINGUNO"_s, u"LAN"_s);
        row("DBRadioGroup5", 5, u"NINGUNO"_s, u"LAN"_s);
        row("DBRadioGroup6", 5, u"NINGUNO"_s, u"LAN"_s);
        row("DBRadioGroup7", 5, u"NINGUNO"_s, u"LAN"_s);
    }
    void captionItemLists()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // Must be a named local: `e` points into it and is read down to the end of the test.
        const auto all = captions();
        const CaptionEntry *e = find(all, name, CaptionKind::Items);
        QVERIFY(e);
        QCOMPARE(e->items.size(), count);
        QCOMPARE(e->items.first(), first);
        QCOMPARE(e->items.last(), last);
        // The list reached by control name has to equal the one in the walk item for item, so both
        // routes offer the same choices in the same order.
        const PickList *l = EditorItemList(name);
        QVERIFY(l);
        QCOMPARE(l->Items(), e->items);
    }
    void noOtherCaptionItemLists()
    {
        // Each comparison adds 0 or 1. The expected 32 is the number of rows in
        // captionItemLists_data(), so a new list needs both a row there and a higher number here.
        int lists = 0;
        for (const CaptionEntry &e : captions())
            lists += e.kind == CaptionKind::Items;
        QCOMPARE(lists, 32);
    }

    // Lists the window's design gives, which the codec maps by position or text.
    void designItemLists_data()
    {
        // `index` is the zero-based position at which `text` must stand, and `count` is the length
        // of the whole list. Every index is below its count.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        auto row = [](const char *tag, const char *n, int i, const QString &t, int c) {
            QTest::newRow(tag) << QString::fromLatin1(n) << i << t << c;
        };
        // Positions count tenths of a second, and the wording changes at 1 s: index 1 is "100
        // msec.", index 10 is "1 Sec." and index 11 is "1,1 Sec.", with a decimal comma. The rows
        // sit on both sides of that change.
        row("squawk first", "DBComboBox39", 0, u"0"_s, 21);
        row("squawk 100ms", "DBComboBox39", 1, u"100 msec."_s, 21);
        row("squawk 1s", "DBComboBox39", 10, u"1 Sec."_s, 21);
        row("squawk 1.1s", "DBComboBox39", 11, u"1,1 Sec."_s, 21);
        row("squawk last", "DBComboBox39", 20, u"2 Sec."_s, 21);
        row("ringback 4.5s", "DBComboBox25", 45, u"4,5 Sec."_s, 100);
        row("ringback 900ms", "DBComboBox25", 9, u"900 msec."_s, 100);
        row("ringback last", "DBComboBox25", 99, u"9,9 Sec."_s, 100);
        row("call delay", "DBComboBox41", 9, u"9 Sec."_s, 10);
        row("call delay 0", "DBComboBox41", 0, u"0"_s, 10);
        row("fpt coding", "DBComboBox43", 1, u"ADEMCO(4+2)"_s, 3);
        row("network mode", "DBComboBox40", 2, u"3G"_s, 3);
        row("gsm type", "DBComboBox52", 1, u"NolvaGPRS"_s, 3);
        // Runs downwards in steps of 10, so the text is 200 - 10 * index: index 20 gives 0 and
        // index 40 gives -200. The position is not the value here.
        row("adaptation first", "DBComboBox29", 0, u"200"_s, 41);
        row("adaptation zero", "DBComboBox29", 20, u"0"_s, 41);
        row("adaptation last", "DBComboBox29", 40, u"-200"_s, 41);
        // The last of 900 entries is 999, so position and code differ by 100.
        row("cid code", "DBComboBox45", 899, u"999"_s, 900);
        // The position is the byte value and the text its two upper-case hex digits: 171 = 10 * 16
        // + 11, hence "AB".
        row("hex", "DBComboBox9", 171, u"AB"_s, 256);
        row("hex zone", "DBComboBox10", 255, u"FF"_s, 256);
        row("hex fpt", "DBComboBox12", 0, u"00"_s, 256);
        row("exit time", "DBComboBox24", 240, u"240"_s, 241);
        row("siren time 199", "DBComboBox17", 199, u"199"_s, 241);
        row("siren cycles", "DBComboBox16", 32, u"32"_s, 33);
        row("call tries", "DBComboBox35", 9, u"9"_s, 10);
        // Starts at 20 rather than 0, so here too the position can't be taken for the value.
        row("session timeout", "DBComboBox33", 0, u"20"_s, 41);
        row("dtmf amplitude", "DBComboBox26", 1, u"1"_s, 2);
        row("code length", "DBRadioGroup1", 1, u"xxxx"_s, 2);
        row("ademco coding", "DBRadioGroup18", 2, u"DC 09 SIA"_s, 3);
        row("ip protocol", "DBRadioGroup20", 1, u"UDP"_s, 2);
    }
    void designItemLists()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(int, count);
        // Checks the mapping both ways, position to text and text to position. The count is
        // compared first, so a list that came out too short fails there instead of being indexed
        // past its end.
        const PickList *l = EditorItemList(name);
        QVERIFY(l);
        QCOMPARE(l->Count(), count);
        QCOMPARE((*l)[index], text);
        QCOMPARE(l->IndexOfExact(text), index);
    }

    void editorListLookups()
    {
        // A grid has no item list, and an unknown name is answered with null rather than an empty
        // list, so callers must test the pointer.
        QVERIFY(!EditorItemList(u"DBGrid6"));
        QVERIFY(!EditorItemList(u"NoSuchBox"));
        // Message-word editors are filled from the installation, not from here.
        QVERIFY(!EditorItemList(u"DBComboBox1"));
        // The same word is found at 3 by IndexOf but not at all by IndexOfExact, so the two
        // lookups are not interchangeable.
        QCOMPARE(EditorItemList(u"DBComboBox14")->IndexOf(u"master"), 3);
        QCOMPARE(EditorItemList(u"DBComboBox14")->IndexOfExact(u"master"), -1);
        // The two blanks before "SMS" are part of the text.
        QCOMPARE(EditorItemList(u"ComboBox1")->Item(29), u"Acceso por  SMS"_s);
        // Compares all 12 items, in order, where captionItemLists() pins only the ends of this
        // list.
        QCOMPARE(EditorItemList(u"DBComboBox32")->Items(), ToStringList(std::array{
            QStringView(u"Silenciosa Coacción 24h"), QStringView(u"Alarma Instantanea"), QStringView(u"Robo"),
            QStringView(u"Seguidor"), QStringView(u"Alarma 24h"), QStringView(u"Entrada/Salida"),
            QStringView(u"Coaccion / Armado del sistema"), QStringView(u"Armado/Desarmado"),
            QStringView(u"Solo Armar"), QStringView(u"Solo Desarmar"), QStringView(u"Tecnica"),
            QStringView(u"Falla")}));
    }

    void initialSelections_data()
    {
        // `selected` is a zero-based item position: DBRadioGroup16 has three items, so 1 is its
        // middle one.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("selected");
        const std::pair<const char *, int> rows[] = {
            {"DBRadioGroup4", 0}, {"DBRadioGroup2", 0}, {"DBRadioGroup16", 1}, {"DBRadioGroup17", 1},
            {"DBRadioGroup8", 1}, {"DBRadioGroup9", 1}, {"DBRadioGroup13", 1}, {"DBRadioGroup15", 1},
            {"DBRadioGroup10", 1}, {"DBRadioGroup11", 1}, {"DBRadioGroup12", 1}, {"DBRadioGroup14", 1},
            {"DBRadioGroup3", 1}, {"DBRadioGroup5", 0}, {"DBRadioGroup6", 0}, {"DBRadioGroup7", 0},
        };
        for (const auto &[n, s] : rows)
            QTest::newRow(n) << QString::fromLatin1(n) << s;
    }
    void initialSelections()
    {
        QFETCH(QString, name);
        QFETCH(int, selected);
        const auto all = captions();
        const CaptionEntry *e = find(all, name, CaptionKind::ItemIndex);
        QVERIFY(e);
        QCOMPARE(e->value, selected);
        // The selection follows the items in the walk, so applying in order works.
        const auto items = std::find_if(all.begin(), all.end(), [&](const CaptionEntry &c) {
            return c.objectName == name && c.kind == CaptionKind::Items;
        });
        QVERIFY(items != all.end());
        QVERIFY(items < all.begin() + (e - all.data()));
        // The selected position must exist in the list: 1 is valid for a group of two items, 2 is
        // not.
        QVERIFY(selected < items->items.size());
    }
    void onlyRadioGroupsHaveSelections()
    {
        // The 16 matches the rows of initialSelections_data(), so a selection added to the walk
        // can't go untested. Combo boxes must not get one.
        int n = 0;
        for (const CaptionEntry &e : captions()) {
            if (e.kind == CaptionKind::ItemIndex) {
                ++n;
                QVERIFY2(e.objectName.startsWith(u"DBRadioGroup"_s), qPrintable(e.objectName));
            }
        }
        QCOMPARE(n, 16);
    }

    void tamperLineFollowsItsField()
    {
        // DBComboBox18 has an item list but no fixed selection, as onlyRadioGroupsHaveSelections()
        // rules that out. Its entry names a field and a data source instead of a position, so
        // those two are what is checked.
        const auto all = captions();
        const CaptionEntry *e = find(all, u"DBComboBox18"_s, CaptionKind::SelectFieldValue);
        QVERIFY(e);
        QCOMPARE(e->field, u"_TipoTamperLinea"_s);
        QCOMPARE(e->dataSource, u"DataSource_ParVari"_s);
    }

    void texts_data()
    {
        // `kind` is part of the lookup, since one control may have a caption, a hint and a text of
        // its own.
        QTest::addColumn<QString>("name");
        QTest::addColumn<CaptionKind>("kind");
        QTest::addColumn<QString>("text");
        auto row = [](const char *n, CaptionKind k, const QString &t) {
            QTest::newRow(n) << QString::fromLatin1(n) << k << t;
        };
        const auto C = CaptionKind::Caption;
        row("Anagrafica1", C, u"DATOS"_s);
        row("GetAll", C, u"&Obtener todo"_s);
        // This caption is present but empty, which is not the same as absent; texts() relies on
        // the difference.
        row("Action2", C, QString(u""_s));
        row("Action13", C, u"Acualizar Eventos"_s);
        row("Action22", C, u"Guardar eventos en ur arhivo csv"_s);
        row("GroupBox76", C, u"TAMPER  AP"_s);
        row("GroupBox9", C, u"MANTENIMIENTO "_s);
        row("GroupBox142", C, u"SIRENa INALAMBRICA"_s);
        row("GroupBox127", C, u"Corvane LIFE TEST MONITOR"_s);
        row("GroupBox102", C, u"ARMADO BLOQUEADO POR INACTIVIDAD INALÁMBRICA"_s);
        row("DBCheckBox29", C, u"Partición.1"_s);
        row("DBCheckBox49", C, u"Partición.8"_s);
        row("DBCheckBox144", C, u"TAMPER"_s);
        row("DBCheckBox180", C, u"4"_s);
        row("DBRadioGroup30", C, u"RADIO REPEATERS"_s);
        row("DBRadioGroup1", C, u"LONGITUD DE CODIGO"_s);
        row("Label48", C, u"MINUTOS."_s);
        row("Label25", C, u"PUERTO:(Backup)"_s);
        row("Label5", C, u"CONTRASEÑA"_s);
        row("TabSheet28", C, u"EDICION DE TEXTO"_s);
        row("TabSheet45", C, u"MHz Zirel"_s);
        row("CheckBox1", C, u"Hora actual"_s);
        // From the window's design.
        row("DBCheckBox35", C, u"OFF"_s);
        // EditorCaption() answers for texts of the design as well as those of the caption routine,
        // so both sorts share one table.
        row("DBCheckBox20", C, u"OFF"_s);
        row("Label2", C, u"----------"_s);
        row("TabSheet44", C, u"433 Mhz"_s);
        row("GroupBox160", C, u"ID IMPIANTO"_s);
        row("DBCheckBox13", C, u"DHCP"_s);
        row("DBRadioGroup3", C, u"#1"_s);
        row("GroupBox110", C, u"CLOUD MANAGEMENT"_s);
        row("Action20", CaptionKind::Hint, u"Guardar"_s);
        row("Action4", CaptionKind::Hint, u"CONECTANDO"_s);
        row("Edit3", CaptionKind::Text, u"443"_s);
    }
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(CaptionKind, kind);
        QFETCH(QString, text);
        // The null check must come before the comparison. QCOMPARE takes a null string as equal to
        // an empty one, so without it a missing Action2 caption would pass.
        const QString got = EditorCaption(name, kind);
        QVERIFY2(!got.isNull(), qPrintable(name));
        QCOMPARE(got, text);
    }
    void absentCaptionIsNull()
    {
        // An unknown caption gives a null string. Action2 does have a caption, so the second check
        // shows that the lookup doesn't fall back to another kind.
        QVERIFY(EditorCaption(u"DBGrid6").isNull());
        QVERIFY(EditorCaption(u"Action2", CaptionKind::Hint).isNull());
    }

    void tabs_data()
    {
        // `indexes` lists every page that gets a text, in walk order, while `first` and `last` are
        // the texts of the two ends of that list.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Page 17 is left out on purpose of the check: the walk must give it no tab text, and the
        // last text belongs to page 18.
        QTest::newRow("main") << u"PageControl"_s
                              << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18}
                              << u"USUARIOS"_s << u"VECTORES DE PRIORIDAD"_s;
        QTest::newRow("zones") << u"PageControl_Ingressi"_s << QList<int>{0, 1, 2, 3, 4} << u"Mensajes"_s
                               << u"adaptación de impedancia"_s;
        QTest::newRow("outputs") << u"PageControl_Uscite"_s << QList<int>{0, 1, 2, 3} << u"Mensajes"_s
                                 << u"Asociacion"_s;
        QTest::newRow("peripherals") << u"PageControl_Periferiche"_s << QList<int>{0, 1} << u"Expansion"_s
                                     << u"Teclado/Tec RFID"_s;
        QTest::newRow("parameters") << u"PageControl_parametri_vari"_s << QList<int>{0, 1, 2, 3, 4, 5}
                                    << u"TAMPER"_s << u"FECHA/HORA"_s;
        QTest::newRow("receivers") << u"PageControl_FPT"_s << QList<int>{0, 1, 2, 3, 4}
                                   << u"PARÁMETROS LINEA TELEFONICA"_s << u"PARAMETROS DEL SISTEMA"_s;
    }
    void tabs()
    {
        QFETCH(QString, control);
        QFETCH(QList<int>, indexes);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QList<int> got;
        QStringList texts;
        // Indexes and texts are collected in step, so the first text belongs to the first index.
        // The indexes are compared before first() and last() are called; as no expected list is
        // empty, an unknown control fails there and never reaches first() on an empty list.
        for (const CaptionEntry &e : captions()) {
            if (e.kind == CaptionKind::TabText && e.objectName == control) {
                got.append(e.index);
                texts.append(e.text);
            }
        }
        QCOMPARE(got, indexes);
        QCOMPARE(texts.first(), first);
        QCOMPARE(texts.last(), last);
    }

    void columnTitles_data()
    {
        // `column` is the position in the grid and `field` the dataset field shown there. Checking
        // both catches a title that has moved to another column.
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        auto row = [](const char *tag, const char *g, int c, const char *f, const QString &t) {
            QTest::newRow(tag) << QString::fromLatin1(g) << c << QString::fromLatin1(f) << t;
        };
        row("users id", "DBGrid6", 0, "_ID", u"N°"_s);
        row("users type", "DBGrid6", 3, "_TipolUtenti", u"PRIVILEGIOS"_s);
        row("users last", "DBGrid6", 15, "_Grp4", u"Grupo 4"_s);
        row("zone cycle", "DBGrid15", 7, "_CicliEsclusione", u"EXSCLUSION CYCLE"_s);
        row("expansion typo", "DBGrid12", 2, "_Enable", u"HALIBITAR"_s);
        row("gsm column", "DBGrid41", 2, "_GSM_NetworkType", u"HALIBITAR"_s);
        row("leds first", "DBGrid28", 0, "_Nome", u"TEC RFID"_s);
        row("phone last", "DBGrid3", 8, "_TelProg", u"PROGRAMACIÓN TELEFONO."_s);
        // The blank at the end of "CODIGO CID " counts, as the comparison doesn't trim.
        row("cid trailing blank", "DBGrid31", 2, "_CodiceIDC", u"CODIGO CID "_s);
        row("events title", "DBGrid32", 1, "_Nome", u"EVENTO"_s);
        row("events phone 8", "DBGrid32", 9, "_Tel8", u"TELEFONO 8"_s);
        row("wireless battery", "DBGrid46", 4, "_Batt", u"BATERÍA."_s);
        row("wireless last", "DBGrid46", 11, "_Input5", u"ENLACE ZONAS"_s);
        row("scenary", "DBGrid49", 4, "_Scenary4", u"SCENARIO#4"_s);
        // These titles are a single blank, not an empty string. They belong to the narrow columns
        // that timerColumnsAreFourPixels() checks.
        row("timer blank", "DBGrid34", 3, "_DataEscusione1", u" "_s);
        row("timer blank last", "DBGrid34", 10, "_DataEscusione8", u" "_s);
        row("exclusion", "DBGrid35", 2, "_Data1", u"FECHA INICIO(DD/MM)"_s);
        row("log colour", "DBGrid1", 0, "_ColorEvent", u" "_s);
        row("log read", "DBGrid1", 6, "_Reading1", u"LEIDO"_s);
        row("words", "DBGrid43", 0, "_Messaggio", u"ETIQUETA"_s);
    }
    void columnTitles()
    {
        QFETCH(QString, grid);
        QFETCH(int, column);
        QFETCH(QString, field);
        QFETCH(QString, title);
        const auto all = captions();
        // Here the index matters: without it, find() would return the grid's first title whatever
        // the column.
        const CaptionEntry *e = find(all, grid, CaptionKind::ColumnTitle, column);
        QVERIFY(e);
        QCOMPARE(e->field, field);
        QCOMPARE(e->text, title);
        QVERIFY(e->dataSource.startsWith(u"DataSource_"_s));
    }

    void columnsCountFromZero()
    {
        // Groups the title indexes by grid in walk order. Requiring the value at position i to be
        // i catches gaps, repeats and swaps at once: {0, 2} fails at position 1.
        QMap<QString, QList<int>> columns;
        for (const CaptionEntry &e : captions()) {
            if (e.kind == CaptionKind::ColumnTitle)
                columns[e.objectName].append(e.index);
        }
        QCOMPARE(columns.size(), 49);
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            for (int i = 0; i < it.value().size(); ++i)
                QVERIFY2(it.value().at(i) == i, qPrintable(it.key()));
        }
        // The sizes agree with the last columns in columnTitles_data(): 16 columns end at index 15
        // and 12 at index 11.
        QCOMPARE(columns.value(u"DBGrid6"_s).size(), 16);
        QCOMPARE(columns.value(u"DBGrid46"_s).size(), 12);
        QCOMPARE(columns.value(u"DBGrid43"_s).size(), 1);
    }

    void logDateColumnFollowsSeparator_data()
    {
        // The three locales differ in the date separator, and the title has to carry that same
        // character between its two words.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("title");
        QTest::newRow("slash") << u"en_US"_s << u"FECHA/HORA"_s;
        QTest::newRow("dot") << u"de_DE"_s << u"FECHA.HORA"_s;
        QTest::newRow("dash") << u"nl_NL"_s << u"FECHA-HORA"_s;
    }
    void logDateColumnFollowsSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, title);
        // Has to come before captions(), because the title takes its separator when the walk runs.
        // A snapshot made earlier would keep the old one.
        SetSeparatorLocale(QLocale(locale));
        const auto all = captions();
        const CaptionEntry *e = find(all, u"DBGrid1"_s, CaptionKind::ColumnTitle, 5);
        QVERIFY(e);
        QCOMPARE(e->field, u"_DataOra1"_s);
        QCOMPARE(e->text, title);
    }

    void timerColumnsAreFourPixels()
    {
        // Every width entry in the walk must belong to DBGrid34 and be 4. The final comparison
        // then demands exactly columns 3 to 10, the eight that hold _DataEscusione1 to
        // _DataEscusione8 (3 + 8 - 1 = 10).
        QList<int> columns;
        for (const CaptionEntry &e : captions()) {
            if (e.kind == CaptionKind::ColumnWidth) {
                QCOMPARE(e.objectName, u"DBGrid34"_s);
                QCOMPARE(e.value, 4);
                columns.append(e.index);
            }
        }
        QCOMPARE(columns, (QList<int>{3, 4, 5, 6, 7, 8, 9, 10}));
    }

    void boundFields()
    {
        // An item list entry also tells which field and data source its control edits. Both
        // lookups read this one snapshot, so `e` can be reused.
        const auto all = captions();
        const CaptionEntry *e = find(all, u"DBComboBox14"_s, CaptionKind::Items);
        QVERIFY(e);
        QCOMPARE(e->field, u"_TipolUtenti"_s);
        QCOMPARE(e->dataSource, u"DataSource_Utenti"_s);
        e = find(all, u"DBRadioGroup3"_s, CaptionKind::Items);
        QVERIFY(e);
        QCOMPARE(e->field, u"_Net_Priority1"_s);
        QCOMPARE(e->dataSource, u"DataSource_Tremavo"_s);
    }

    void ruleBuiltLists()
    {
        // Both ends are included, and a range that ends before it starts gives an empty list.
        QCOMPARE(DecimalTexts(3, 5), (QStringList{u"3"_s, u"4"_s, u"5"_s}));
        QVERIFY(DecimalTexts(5, 4).isEmpty());
        // The argument is a number of entries: 12 gives positions 0 to 11, ending at "1,1 Sec.".
        // WholeSecondTexts() below takes the last value instead, so 2 gives three entries.
        QCOMPARE(TenthsOfSecondTexts(12),
                 (QStringList{u"0"_s, u"100 msec."_s, u"200 msec."_s, u"300 msec."_s, u"400 msec."_s,
                              u"500 msec."_s, u"600 msec."_s, u"700 msec."_s, u"800 msec."_s, u"900 msec."_s,
                              u"1 Sec."_s, u"1,1 Sec."_s}));
        // 90 tenths make a whole number of seconds, so the decimal part is dropped.
        QCOMPARE(TenthsOfSecondTexts(100).at(90), u"9 Sec."_s);
        QCOMPARE(WholeSecondTexts(2), (QStringList{u"0"_s, u"1 Sec."_s, u"2 Sec."_s}));
        // Values below 16 keep a leading zero, so each text has two digits.
        QCOMPARE(HexByteTexts().at(10), u"0A"_s);
        QCOMPARE(AdaptationTexts().at(1), u"190"_s);
    }
};

// The moc include after this must stay below the class: a Q_OBJECT class defined in a .cpp file
// needs its generated code compiled in the same file, where the class is already known.
TREMAVO_TEST(TstCaptions)
#include "tst_captions.moc"
