// Sections 2 to 18 written from a changed installation and read back into a
// fresh one of the same model, for every model: every field of the tables
// they carry comes back, but for what the panel cannot hold whole (listed in
// lossyFields below).
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "model/Captions.h"
#include "model/Vocabulary.h"

#include <functional>

namespace {

const model::Vocabulary &words() { return model::Vocabulary::Get(); }

} // namespace

using namespace s14;

namespace {

// Both ends are included: the write loop and the read loop in everyModel run from FirstSection to
// LastSection with `<=`.
constexpr int FirstSection = 2;
constexpr int LastSection = 18;

// Booleans are spelled out here so that every snapshot uses the same two words; lossyFields relies
// on it when it expects the literal "false" for _Reinclusion.
QString textOf(ds::Field &f)
{
    return f.type() == ds::FieldType::Boolean ? QString::fromLatin1(f.asBoolean() ? "true" : "false") : f.asString();
}

// "table parent/record field" -> value, for every field of the tables these sections carry.
using Snapshot = QMap<QString, QString>;

// A key looks like "CDSet_Ingressi 0/60 _Msg1". everyModel splits it again at the spaces, so
// neither a table name nor a field name may hold one. The walk moves the table's own cursor and
// leaves it at the end.
void takeRows(Snapshot &s, ds::DataSet &t, int parentRec)
{
    for (t.first(); !t.eof(); t.next())
        for (int i = 0; i < t.fieldCount(); ++i) {
            // A nested field's value is a table, not a text; snapshot() walks those tables itself,
            // under the record number of their parent.
            ds::Field &f = t.field(i);
            if (f.type() != ds::FieldType::Nested)
                s.insert(QStringLiteral("%1 %2/%3 %4").arg(t.name()).arg(parentRec).arg(t.recNo()).arg(f.name()),
                         textOf(f));
        }
}

// Plain tables are taken with parent 0. For readers and outputs the nested rows are taken parent
// by parent first, and the parents' own fields in a walk of their own, because takeRows runs the
// cursor that the outer loop is using.
Snapshot snapshot(TDM &dm)
{
    Snapshot s;
    for (ds::DataSet *t : {dm.CDSet_ExpGSM, dm.CDSet_ExpIP, dm.CDSet_ExpIngressi, dm.CDSet_ExpUscite, dm.CDSet_ExpRadio,
                           dm.CDSet_Tastiere, dm.CDSet_Ingressi, dm.CDSet_Adattamento, dm.CDSet_Utenti})
        takeRows(s, *t, 0);
    for (dm.CDSet_Prese->first(); !dm.CDSet_Prese->eof(); dm.CDSet_Prese->next()) {
        const int reader = dm.CDSet_Prese->recNo();
        takeRows(s, *dm.CDSet_Leds, reader);
        // Puts the cursor back on this reader, so that next() goes on from it whatever the nested
        // walk did to the position.
        dm.CDSet_Prese->setRecNo(reader);
    }
    takeRows(s, *dm.CDSet_Prese, 0);
    for (dm.CDSet_Uscite->first(); !dm.CDSet_Uscite->eof(); dm.CDSet_Uscite->next()) {
        const int output = dm.CDSet_Uscite->recNo();
        takeRows(s, *dm.CDSet_InLink, output);
        takeRows(s, *dm.CDSet_UserLink, output);
        dm.CDSet_Uscite->setRecNo(output);
    }
    takeRows(s, *dm.CDSet_Uscite, 0);
    return s;
}

// What is returned for a text that IndexOf finds is the list's entry, not the text passed in, so a
// text written in another case is expected back as the list spells it. A text that is not found
// gives `otherwise`.
QString spelling(const PickList &list, const QString &text, const QString &otherwise)
{
    const int i = list.IndexOf(text);
    return i >= 0 ? list[i] : otherwise;
}

// Words are numbered from 0 and records from 1, hence n + 1. The record is selected on a clone,
// not through the cursor of CDSet_Messaggi. Callers pass only numbers below 187.
QString wordOf(TDM &dm, int n)
{
    const auto words = dm.CDSet_Messaggi->clone();
    words->setRecNo(n + 1);
    return words->field(u"_Messaggio").asString();
}

// Every carried field of every table changed from the new installation's
// value, with a few values the panel cannot carry whole.
void change(TDM &dm, int model)
{
    // Runs f once per row between edit() and post(), with the record number counted from 1. f must
    // leave the cursor of t where it is, since post() closes the edit of the current record.
    auto each = [](ds::DataSet &t, const std::function<void(int)> &f) {
        for (t.first(); !t.eof(); t.next()) {
            t.edit();
            f(t.recNo());
            t.post();
        }
    };
    // Needs the table in edit state, so it is called only from inside each().
    auto set = [](ds::DataSet &t, const char *field, const QVariant &v) { t.field(QLatin1String(field)).setValue(v); };
    // The expansions first: their rule resets zone types.
    each(*dm.CDSet_ExpIngressi, [&](int k) { set(*dm.CDSet_ExpIngressi, "_Enable", k % 2 == 1); });
    // Even records here and odd ones for the input expansions, so that both states of the flag
    // travel in both tables.
    each(*dm.CDSet_ExpUscite, [&](int k) { set(*dm.CDSet_ExpUscite, "_Enable", k % 2 == 0); });
    each(*dm.CDSet_ExpIP, [&](int) { set(*dm.CDSet_ExpIP, "_Enable", true); });
    each(*dm.CDSet_ExpRadio, [&](int k) { set(*dm.CDSet_ExpRadio, "_Enable", k == 1); });
    each(*dm.CDSet_ExpGSM, [&](int) { set(*dm.CDSet_ExpGSM, "_GSM_NetworkType", QStringLiteral("nolva3g")); });
    // Odd keypads get "Nada" in _M2, which names neither a zone nor an output: lossyFields expects
    // the fresh installation's text there, and the written text on even ones.
    each(*dm.CDSet_Tastiere, [&](int k) {
        ds::DataSet &t = *dm.CDSet_Tastiere;
        set(t, "_Enable", k % 2 == 0);
        // The pattern differs from row to row, so that swapped bits show: keypad 1 has only
        // _Sound2 set (1 + 2 = 3), keypad 2 has _Sound1 and _Sound4.
        for (int j = 1; j <= 4; ++j)
            set(t, QStringLiteral("_Sound%1").arg(j).toLatin1().constData(), (k + j) % 3 == 0);
        set(t, "_M1", QStringLiteral("ZONA %1").arg(k + 2));
        set(t, "_M2", k % 2 == 0 ? QStringLiteral("SALIDA 1") : QStringLiteral("Nada"));
    });
    // CDSet_Leds shows the rows of the current reader, so the readers are stepped through here and
    // each() changes the nested rows of one reader at a time.
    for (dm.CDSet_Prese->first(); !dm.CDSet_Prese->eof(); dm.CDSet_Prese->next()) {
        const int k = dm.CDSet_Prese->recNo();
        each(*dm.CDSet_Leds, [&](int m) {
            for (int j = 1; j <= 4; ++j)
                set(*dm.CDSet_Leds, QStringLiteral("_Led%1").arg(j).toLatin1().constData(), (k + m + j) % 3 == 0);
        });
        dm.CDSet_Prese->setRecNo(k);
    }
    // The readers' own fields need a second pass, because each() drives the cursor of CDSet_Prese
    // itself.
    each(*dm.CDSet_Prese, [&](int k) {
        set(*dm.CDSet_Prese, "_Enable", k % 3 == 0);
        for (int j = 1; j <= 3; ++j)
            set(*dm.CDSet_Prese, QStringLiteral("_Sound%1").arg(j).toLatin1().constData(), (k + j) % 2 == 0);
    });

    const int users = dm.CDSet_Utenti->recordCount();
    // Records 58 to 64 each carry one value that does not survive whole: 58 a time of 300, 59 an
    // unlisted siren mode, 60 a word number of 200, 61 a lower-case call type, 62 no user, 63 a
    // lower-case function, 64 an unlisted zone type. Changing one of them means checking its entry
    // in lossyFields.
    each(*dm.CDSet_Ingressi, [&](int n) {
        ds::DataSet &t = *dm.CDSet_Ingressi;
        set(t, "_TipoIngresso", n == 64 ? QStringLiteral("Inventada") : words().InputTypeList[n * 5 % 23]);
        set(t, "_FuncIngresso", n == 63 ? words().InputFunctionList[2].toLower() : words().InputFunctionList[n % 12]);
        // Eight successive numbers hold two multiples of 4, so each zone has exactly two of the
        // eight flags set, at places that shift with n.
        for (int j = 1; j <= 8; ++j)
            set(t, QStringLiteral("_Pz%1").arg(j).toLatin1().constData(), (n + j) % 4 == 0);
        // Gives 1 to `users`, never 0 but for record 62, where 0 stands for no user. The table of
        // users must not be empty, or the remainder divides by zero.
        const int user = n == 62 ? 0 : 1 + n % users;
        set(t, "_LinkUserID", user);
        set(t, "_LinkUser", QStringLiteral("USUARIO N°%1").arg(user));
        for (int tel = 1; tel <= 8; ++tel)
            set(t, QStringLiteral("_TipoChiamataTel%1").arg(tel).toLatin1().constData(),
                n == 61 && tel == 1 ? QStringLiteral("sms") : CallTypeTexts[(n + tel) % 4].toString());
        for (int k = 1; k <= 4; ++k) {
            // Wraps within the 187 words: record 30 with k = 1 gives 210 + 13 = 223, so word 36.
            // The 200 of record 60 has no word to look up, which is why its text is set by hand
            // below.
            const int word = n == 60 && k == 1 ? 200 : (n * 7 + k * 13) % 187;
            set(t, QStringLiteral("_IMsg%1").arg(k).toLatin1().constData(), word);
            set(t, QStringLiteral("_Msg%1").arg(k).toLatin1().constData(), word < 187 ? wordOf(dm, word) : QStringLiteral("LEJOS"));
        }
        set(t, "_AttSirIngresso", n == 59 ? QStringLiteral("Ninguna") : words().SirenModeList[n % 3]);
        set(t, "_TimeInIngresso", n == 58 ? 300 : n * 3);
        set(t, "_CicliEsclusione", n % 10);
        set(t, "_ImpulsiIngresso", n % 5);
        set(t, "_BloccoEx", n % 2 == 1);
        set(t, "_Test", n % 3 == 0);
        set(t, "_BuzzTast", n % 5 == 0);
        set(t, "_AutoEx", n % 7 == 0);
        set(t, "_Reinclusion", n % 4 == 1);
        set(t, "_TipoNc", n % 2 == 1 ? QStringLiteral("N.O.") : QStringLiteral("N.C."));
    });
    // Records 1 to 3 give -70, -40 and -10, so negative values are covered; the 255 of record 4 is
    // the one that is no multiple of ten.
    each(*dm.CDSet_Adattamento, [&](int r) { set(*dm.CDSet_Adattamento, "_Adattamento", r == 4 ? 255 : r * 30 - 100); });

    // OutputFunctionListOf gives null where the model has no list. The stand-by list then still
    // provides texts to write, although without a panel model they are not expected back.
    const PickList *functions = words().OutputFunctionListOf(model) ? words().OutputFunctionListOf(model) : &words().OutputFunctionListType2;
    each(*dm.CDSet_Uscite, [&](int n) {
        ds::DataSet &t = *dm.CDSet_Uscite;
        set(t, "_FunzioneUscita", n == 2 ? QStringLiteral("Inventada") : (*functions)[n * 3 % functions->Count()]);
        set(t, "_AutoReset", n % 2 == 1);
        // The times are composed with the separator in force, which initTestCase pins. They have
        // no entry in lossyFields and must come back character for character: output 1 has a
        // duration of 01, 07, 11 and a delay of 01, 13, 03.
        const QString sep = GetTimeSeparator();
        auto time = [&](int h, int m, int sec) {
            return QString::asprintf("%02d%s%02d%s%02d", h, qPrintable(sep), m, qPrintable(sep), sec);
        };
        set(t, "_PulseDuration", time(n % 18, n * 7 % 60, n * 11 % 60));
        set(t, "_PulseDelay", time(n % 5, n * 13 % 60, n * 3 % 60));
        set(t, "_Polarita", n == 5 ? QStringLiteral("invertido") : words().PolarityList[n % 2]);
        set(t, "_CondFunzionamento", n == 3 ? QStringLiteral("Nunca") : words().OutputConditionList[n % 12]);
        for (int tel = 1; tel <= 8; ++tel)
            set(t, QStringLiteral("_AssociaTel%1").arg(tel).toLatin1().constData(), (n + tel) % 3 == 0);
        for (int k = 1; k <= 4; ++k) {
            // Stays below 187 for every output, so the outputs' words need no entry in
            // lossyFields, unlike those of the zones.
            const int word = (n * 5 + k) % 187;
            set(t, QStringLiteral("_IMsg%1").arg(k).toLatin1().constData(), word);
            set(t, QStringLiteral("_Msg%1").arg(k).toLatin1().constData(), wordOf(dm, word));
        }
    });
    for (dm.CDSet_Uscite->first(); !dm.CDSet_Uscite->eof(); dm.CDSet_Uscite->next()) {
        const int n = dm.CDSet_Uscite->recNo();
        // The record number of a link row is part of its snapshot key, so the rows must be
        // appended in the order in which the read rebuilds them. They ascend as long as n + 10 is
        // below 64.
        for (int zone : {n, n + 10, 64}) {
            dm.CDSet_InLink->append();
            dm.CDSet_InLink_ID->setAsInteger(zone);
            dm.CDSet_InLink_Nome->setAsString(QStringLiteral("ZONA %1").arg(zone));
            dm.CDSet_InLink->post();
        }
        // Two different users in ascending order as long as n is below `users`.
        for (int user : {n, users}) {
            dm.CDSet_UserLink->append();
            dm.CDSet_UserLink_ID->setAsInteger(user);
            dm.CDSet_UserLink_Nome->setAsString(QStringLiteral("USUARIO N°%1").arg(user));
            dm.CDSet_UserLink->post();
        }
        // The nested appends are done; the cursor returns to this output before next().
        dm.CDSet_Uscite->setRecNo(n);
    }
}

// What comes back of a field the panel cannot carry whole: from the value
// written (`a`, the row's other written values through `row`) and the fresh
// installation's value before the read (`kept`).
struct Lossy {
    const char *table;
    QString field; // a prefix: "_Msg" stands for _Msg1 .. _Msg4
    // `row` takes a field name without its digit: asked for "_IMsg" while _Msg3 is being checked,
    // it gives the written _IMsg3.
    std::function<QString(const QString &a, const std::function<QString(const QString &)> &row, const QString &kept)> back;
};

// A field without an entry must come back exactly as written. everyModel uses the first entry that
// matches, so the order counts when two could apply to one field.
std::vector<Lossy> lossyFields(int model)
{
    const bool panel = model >= 1 && model <= 7;
    // 300 comes back as 300 & 0xFF = 44. The other times are n * 3, which is 192 at record 64, and
    // pass unchanged.
    auto lowByte = [](const QString &a, auto &, const QString &) { return QString::number(a.toInt() & 0xFF); };
    std::vector<Lossy> l = {
        // Integers carried as one byte.
        {"CDSet_Ingressi", QStringLiteral("_TimeInIngresso"), lowByte},
        {"CDSet_Ingressi", QStringLiteral("_CicliEsclusione"), lowByte},
        {"CDSet_Ingressi", QStringLiteral("_ImpulsiIngresso"), lowByte},
        // Texts not in their lists, or in another case.
        {"CDSet_Ingressi", QStringLiteral("_TipoIngresso"),
         [](const QString &a, auto &, const QString &) { return spelling(words().InputTypeList, a, words().InputTypeList[0]); }},
        {"CDSet_Ingressi", QStringLiteral("_FuncIngresso"),
         [](const QString &a, auto &, const QString &) { return spelling(words().InputFunctionList, a, words().InputFunctionList[0]); }},
        {"CDSet_Ingressi", QStringLiteral("_AttSirIngresso"),
         [](const QString &a, auto &, const QString &) { return spelling(words().SirenModeList, a, words().SirenModeList[2]); }},
        {"CDSet_Ingressi", QStringLiteral("_TipoChiamataTel"),
         [](const QString &a, auto &, const QString &) {
             // Compares exactly, case included, and so does not go through spelling(): a text that
             // differs only in case falls back to the first call type.
             return std::find(CallTypeTexts.begin(), CallTypeTexts.end(), a) != CallTypeTexts.end() ? a : CallTypeTexts[0].toString();
         }},
        {"CDSet_Uscite", QStringLiteral("_Polarita"),
         [](const QString &a, auto &, const QString &) { return spelling(words().PolarityList, a, words().PolarityList[0]); }},
        {"CDSet_Uscite", QStringLiteral("_CondFunzionamento"),
         [](const QString &a, auto &, const QString &) { return spelling(words().OutputConditionList, a, words().OutputConditionList[0]); }},
        // No user: the zone keeps its own.
        {"CDSet_Ingressi", QStringLiteral("_LinkUser"),
         [](const QString &a, auto &row, const QString &kept) { return row(QStringLiteral("_LinkUserID")) == u"0" ? kept : a; }},
        // A word number beyond the words keeps the text.
        {"CDSet_Ingressi", QStringLiteral("_Msg"),
         [](const QString &a, auto &row, const QString &kept) { return row(QStringLiteral("_IMsg")).toInt() >= 187 ? kept : a; }},
        // A key naming no zone and no output is kept.
        {"CDSet_Tastiere", QStringLiteral("_M"),
         [](const QString &a, auto &, const QString &kept) { return a.startsWith(u"ZONA ") || a.startsWith(u"SALIDA ") ? a : kept; }},
        {"CDSet_Ingressi", QStringLiteral("_LinkUserID"),
         [](const QString &a, auto &, const QString &kept) { return a == u"0" ? kept : a; }},
    };
    // Wraps a rule so that it applies only with a panel model; otherwise the fresh installation's
    // value is expected. The wrapped rule is not even called then, which lets it use things that
    // exist only for a real model.
    auto keptWithoutModel = [panel](auto back) {
        return [panel, back](const QString &a, auto &row, const QString &kept) { return panel ? back(a, row, kept) : kept; };
    };
    // Without a panel model: no contact type, re-inclusion, adaptation, GSM type or output function.
    l.push_back({"CDSet_Ingressi", QStringLiteral("_TipoNc"), keptWithoutModel([](const QString &a, auto &, const QString &) {
                     // Only entry 1 is recognised; entry 0 and a text not found both give entry 0.
                     return words().ContactTypeList.IndexOf(a) == 1 ? words().ContactTypeList[1] : words().ContactTypeList[0];
                 })});
    // Without a model the expected value is a fixed false, not the fresh installation's value, so
    // keptWithoutModel does not fit.
    l.push_back({"CDSet_Ingressi", QStringLiteral("_Reinclusion"),
                 [panel](const QString &a, auto &, const QString &) { return panel ? a : QStringLiteral("false"); }});
    // Adaptation in tens.
    l.push_back({"CDSet_Adattamento", QStringLiteral("_Adattamento"), [panel](const QString &a, auto &, const QString &) {
                     // The division drops the units: 255 / 10 = 25 gives 250, and -70 gives -7 and
                     // again -70. The cast to a signed byte keeps the sign and limits what can be
                     // carried to -128 to 127 tens.
                     return QString::number(panel ? int(std::int8_t(a.toInt() / 10)) * 10 : 0);
                 }});
    l.push_back({"CDSet_ExpGSM", QStringLiteral("_GSM_NetworkType"),
                 keptWithoutModel([](const QString &a, auto &, const QString &) {
                     return spelling(*EditorItemList(u"DBComboBox52"), a, QString());
                 })});
    l.push_back({"CDSet_Uscite", QStringLiteral("_FunzioneUscita"),
                 keptWithoutModel([model](const QString &a, auto &, const QString &) {
                     // Dereferencing the list is sound only because keptWithoutModel keeps this
                     // from running for model 0.
                     return spelling(*words().OutputFunctionListOf(model), a, (*words().OutputFunctionListOf(model))[0]);
                 })});
    // ... nor the telephone columns that follow the function.
    l.push_back({"CDSet_Uscite", QStringLiteral("_EnableAssociaTelx"),
                 keptWithoutModel([](const QString &a, auto &, const QString &) { return a; })});
    return l;
}

} // namespace

// One installation is changed and written to the simulated panel; a second data module is then
// read over the same connection, so the blocks it gets are those the write left there.
class TstRoundTrip : public QObject {
    Q_OBJECT
private slots:
    // The separators are a setting outside this object and would outlast the class, so
    // cleanupTestCase withdraws the locale again.
    void initTestCase() { SetSeparatorLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { SetSeparatorLocale(std::nullopt); }

    void everyModel_data()
    {
        QTest::addColumn<int>("model");
        for (int m = 0; m <= 7; ++m)
            QTest::newRow(m == 0 ? "no model" : qPrintable(PanelModelNames[m])) << m;
    }
    void everyModel()
    {
        QFETCH(int, model);
        Installation a(model);
        QVERIFY(a.ready());
        change(a.dm, model);
        // Taken before anything is sent, so that it holds what change() set.
        const Snapshot written = snapshot(a.dm);
        // The section number is part of both compared texts, so a failure tells which section it
        // was.
        for (int s = FirstSection; s <= LastSection; ++s) {
            Bytes sent;
            QCOMPARE(QStringLiteral("%1: %2").arg(s).arg(TErrorName(a.write(s, sent))),
                     QStringLiteral("%1: %2").arg(s).arg(TErrorName(LOGINADMIN)));
        }

        TDM fresh;
        // The same preparation as in Installation: without a model the rows follow the last one
        // selected, so this has to come before AddDataSet for both sides to have the same rows.
        if (model == 0)
            fresh.SelectSystem(3);
        QVERIFY(fresh.AddDataSet(model).ok());
        // Must be taken before the reads. It provides the `kept` values for lossyFields and the
        // comparison for the final count of changes.
        const Snapshot before = snapshot(fresh);
        // From here LogIn fills `fresh`. It is called directly below, not through a.read(), which
        // would first replace the panel's blocks.
        a.com.SetDataModule(&fresh);
        for (int s = FirstSection; s <= LastSection; ++s)
            for (int p = 0; p < a.def(s).parts; ++p)
                QCOMPARE(QStringLiteral("%1/%2: %3").arg(s).arg(p).arg(TErrorName(a.com.LogIn(s, std::uint8_t(p), false))),
                         QStringLiteral("%1/%2: %3").arg(s).arg(p).arg(TErrorName(LOGINADMIN)));
        // `fresh` is declared after `a` and so destroyed before it; the connection must not be
        // left pointing at it.
        a.com.SetDataModule(&a.dm);
        const Snapshot read = snapshot(fresh);
        // The same rows, the link rows rebuilt from the bits included.
        QCOMPARE(read.keys(), written.keys());

        const std::vector<Lossy> lossy = lossyFields(model);
        // Counts every mismatch but prints the first ten, so that one run shows several fields
        // without flooding the log.
        int differ = 0;
        for (auto it = written.begin(); it != written.end(); ++it) {
            const QStringList key = it.key().split(u' ');
            const QString table = key[0], field = key[2];
            QString expected = it.value();
            for (const Lossy &l : lossy) {
                if (table != QLatin1String(l.table) || !field.startsWith(l.field))
                    continue;
                // After the prefix only a numbered field counts. "_LinkUser" is also the start of
                // "_LinkUserID", but that ends in a letter, so the search goes on to its own
                // entry.
                if (field.size() > l.field.size() && !field.back().isDigit())
                    continue;
                // For _Msg1 of zone 60 the digit is "1", so row("_IMsg") looks up "CDSet_Ingressi
                // 0/60 _IMsg1", finds 200 and the fresh text is expected.
                const QString digit = field.size() > l.field.size() ? QString(field.back()) : QString();
                auto row = [&](const QString &f) { return written.value(key[0] + u' ' + key[1] + u' ' + f + digit); };
                expected = l.back(it.value(), row, before.value(it.key()));
                break;
            }
            if (read.value(it.key()) != expected && ++differ <= 10)
                qWarning().noquote() << it.key() << "written" << it.value() << "read" << read.value(it.key())
                                     << "expected" << expected;
        }
        QCOMPARE(differ, 0);
        // The changes reached every table: the fresh installation differs from them.
        int changed = 0;
        for (auto it = written.begin(); it != written.end(); ++it)
            changed += before.value(it.key()) != it.value();
        // Without this, a change() that altered nothing would let the comparison above pass on two
        // untouched installations. The count is a total over all tables.
        QVERIFY2(changed > 500, qPrintable(QString::number(changed)));
    }
};

TREMAVO_TEST(TstRoundTrip)
#include "tst_roundtrip.moc"

