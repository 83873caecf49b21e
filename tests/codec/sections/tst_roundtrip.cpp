// Each family's sections written from a changed new installation to the
// simulated panel and read back into a fresh one, for every panel model: what
// the sections carry comes back field by field, but for what the panel cannot
// hold whole. One block per range of sections, each in a namespace of its own.
#include "Carried.h"
#include "SectionsRig.h"
#include "model/ControlNames.h"
#include "support/TestRegistry.h"

#include "codec/CodecCommon.h"
#include "codec/SectionTable.h"
#include "codec/SectionsParameters.h"
#include "model/Captions.h"
#include "model/Lang.h"
#include "model/SystemLimits.h"
#include "model/TIni.h"
#include "model/Vocabulary.h"
#include "transfer/TransferLists.h"

#include <QRegularExpression>

#include <functional>

// Sections 2 to 18 written from a changed installation and read back into a
// fresh one of the same model, for every model: every field of the tables
// they carry comes back, but for what the panel cannot hold whole (listed in
// lossyFields below).
namespace sections2To18 {

using namespace sections;

namespace {

const model::Vocabulary &words() { return model::Vocabulary::Get(); }

} // namespace

namespace {

constexpr int FirstSection = 2;
constexpr int LastSection = 18;

// A flag is spelled true or false here, the same spelling that lossyFields returns for a flag; a
// change to one needs the other changed too.
QString textOf(ds::Field &f)
{
    return f.type() == ds::FieldType::Boolean ? QString::fromLatin1(f.asBoolean() ? "true" : "false") : f.asString();
}

// "table parent/record field" -> value, for every field of the tables these sections carry.
using Snapshot = QMap<QString, QString>;

// Adds one entry per field of the rows now visible in the table; for a detail table those are the
// rows of the current parent, whose number goes into the key. The key is split at spaces later, so
// table and field names must contain none. The walk leaves the table at its end.
void takeRows(Snapshot &s, ds::DataSet &t, int parentRec)
{
    for (t.first(); !t.eof(); t.next())
        for (int i = 0; i < t.fieldCount(); ++i) {
            ds::Field &f = t.field(i);
            if (f.type() != ds::FieldType::Nested)
                s.insert(QStringLiteral("%1 %2/%3 %4").arg(t.name()).arg(parentRec).arg(t.recNo()).arg(f.name()),
                         textOf(f));
        }
}

Snapshot snapshot(TDM &dm)
{
    Snapshot s;
    for (ds::DataSet *t : {dm.CDSet_ExpGSM, dm.CDSet_ExpIP, dm.CDSet_ExpIngressi, dm.CDSet_ExpUscite, dm.CDSet_ExpRadio,
                           dm.CDSet_Tastiere, dm.CDSet_Ingressi, dm.CDSet_Adattamento, dm.CDSet_Utenti})
        takeRows(s, *t, 0);
    // The LED rows follow the current reader, so they are taken reader by reader. Walking them
    // must not disturb the outer loop, hence the reader's number is noted and set again before
    // next(). The readers' own fields are taken after the loop, because takeRows moves that
    // table's position.
    for (dm.CDSet_Prese->first(); !dm.CDSet_Prese->eof(); dm.CDSet_Prese->next()) {
        const int reader = dm.CDSet_Prese->recNo();
        takeRows(s, *dm.CDSet_Leds, reader);
        dm.CDSet_Prese->setRecNo(reader);
    }
    takeRows(s, *dm.CDSet_Prese, 0);
    // The same pattern for the zone and user links of an output. Links exist as rows, so a link
    // lost or added on the way shows as a missing or extra key.
    for (dm.CDSet_Uscite->first(); !dm.CDSet_Uscite->eof(); dm.CDSet_Uscite->next()) {
        const int output = dm.CDSet_Uscite->recNo();
        takeRows(s, *dm.CDSet_InLink, output);
        takeRows(s, *dm.CDSet_UserLink, output);
        dm.CDSet_Uscite->setRecNo(output);
    }
    takeRows(s, *dm.CDSet_Uscite, 0);
    return s;
}

// Gives the list's own spelling of a text, since a panel stores a position and not the text:
// nolva3g is expected back as Nolva3G. A text the list does not have gives the value passed as
// otherwise.
QString spelling(const PickList &list, const QString &text, const QString &otherwise)
{
    const int i = list.IndexOf(text);
    return i >= 0 ? list[i] : otherwise;
}

// Words are numbered from 0 and records from 1, hence n + 1. The lookup positions a clone and not
// the message table itself.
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
    auto each = [](ds::DataSet &t, const std::function<void(int)> &f) {
        for (t.first(); !t.eof(); t.next()) {
            t.edit();
            f(t.recNo());
            t.post();
        }
    };
    auto set = [](ds::DataSet &t, const char *field, const QVariant &v) { t.field(QLatin1String(field)).setValue(v); };
    // The expansions first: their rule resets zone types.
    each(*dm.CDSet_ExpIngressi, [&](int k) { set(*dm.CDSet_ExpIngressi, "_Enable", k % 2 == 1); });
    each(*dm.CDSet_ExpUscite, [&](int k) { set(*dm.CDSet_ExpUscite, "_Enable", k % 2 == 0); });
    each(*dm.CDSet_ExpIP, [&](int) { set(*dm.CDSet_ExpIP, "_Enable", true); });
    each(*dm.CDSet_ExpRadio, [&](int k) { set(*dm.CDSet_ExpRadio, "_Enable", k == 1); });
    // In small letters, so what comes back must be the list's spelling.
    each(*dm.CDSet_ExpGSM, [&](int) { set(*dm.CDSet_ExpGSM, "_GSM_NetworkType", QStringLiteral("nolva3g")); });
    // Sounds follow (k + j) % 3, so neighbouring keypads and sounds differ and a swapped bit shows
    // up. For keypad 1, sound 2 alone is on. Odd keypads get a second key that names nothing,
    // which the reading side is expected to keep as it was.
    each(*dm.CDSet_Tastiere, [&](int k) {
        ds::DataSet &t = *dm.CDSet_Tastiere;
        set(t, "_Enable", k % 2 == 0);
        for (int j = 1; j <= 4; ++j)
            set(t, QStringLiteral("_Sound%1").arg(j).toLatin1().constData(), (k + j) % 3 == 0);
        set(t, "_M1", QStringLiteral("ZONA %1").arg(k + 2));
        set(t, "_M2", k % 2 == 0 ? QStringLiteral("SALIDA 1") : QStringLiteral("Nada"));
    });
    // The LED rows belong to the current reader, so the reader is set again before moving on. For
    // reader 1, row 1 the test (k + m + j) % 3 sets LEDs 1 and 4.
    for (dm.CDSet_Prese->first(); !dm.CDSet_Prese->eof(); dm.CDSet_Prese->next()) {
        const int k = dm.CDSet_Prese->recNo();
        each(*dm.CDSet_Leds, [&](int m) {
            for (int j = 1; j <= 4; ++j)
                set(*dm.CDSet_Leds, QStringLiteral("_Led%1").arg(j).toLatin1().constData(), (k + m + j) % 3 == 0);
        });
        dm.CDSet_Prese->setRecNo(k);
    }
    each(*dm.CDSet_Prese, [&](int k) {
        set(*dm.CDSet_Prese, "_Enable", k % 3 == 0);
        for (int j = 1; j <= 3; ++j)
            set(*dm.CDSet_Prese, QStringLiteral("_Sound%1").arg(j).toLatin1().constData(), (k + j) % 2 == 0);
    });

    const int users = dm.CDSet_Utenti->recordCount();
    each(*dm.CDSet_Ingressi, [&](int n) {
        // Zones 58 to 64 each carry one value that cannot come back as written: 300 in a one-byte
        // time, an unknown siren text, word 200, a call type in small letters, no user, a function
        // in small letters and an unknown type. The rules for them are in lossyFields; a new odd
        // value here needs a rule there.
        ds::DataSet &t = *dm.CDSet_Ingressi;
        set(t, "_TipoIngresso", n == 64 ? QStringLiteral("Inventada") : words().InputTypeList[n * 5 % 23]);
        set(t, "_FuncIngresso", n == 63 ? words().InputFunctionList[2].toLower() : words().InputFunctionList[n % 12]);
        for (int j = 1; j <= 8; ++j)
            set(t, QStringLiteral("_Pz%1").arg(j).toLatin1().constData(), (n + j) % 4 == 0);
        // 1 + n % users stays within 1 to the number of users, whatever the model; 0 stands for no
        // user.
        const int user = n == 62 ? 0 : 1 + n % users;
        set(t, "_LinkUserID", user);
        set(t, "_LinkUser", QStringLiteral("USUARIO N°%1").arg(user));
        for (int tel = 1; tel <= 8; ++tel)
            set(t, QStringLiteral("_TipoChiamataTel%1").arg(tel).toLatin1().constData(),
                n == 61 && tel == 1 ? QStringLiteral("sms") : CallTypeTexts[(n + tel) % 4].toString());
        // The number and its text are set together, as a read sets both. (n * 7 + k * 13) % 187
        // stays within word numbers 0 to 186; 200 lies outside and gets a text of its own, as
        // wordOf has no record for it.
        for (int k = 1; k <= 4; ++k) {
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
    // Row 1 gives -70 and row 4 gives 255, which is not a multiple of ten and so loses its last
    // digit on the way.
    each(*dm.CDSet_Adattamento, [&](int r) { set(*dm.CDSet_Adattamento, "_Adattamento", r == 4 ? 255 : r * 30 - 100); });

    // Without a panel model there is no function list, so another list supplies the texts; the
    // output function is then expected not to come back at all.
    const PickList *functions = words().OutputFunctionListOf(model) ? words().OutputFunctionListOf(model) : &words().OutputFunctionListType2;
    // Outputs 2, 3 and 5 carry texts outside their lists; with a panel model the first item of the
    // list is expected back for these.
    each(*dm.CDSet_Uscite, [&](int n) {
        ds::DataSet &t = *dm.CDSet_Uscite;
        set(t, "_FunzioneUscita", n == 2 ? QStringLiteral("Inventada") : (*functions)[n * 3 % functions->Count()]);
        set(t, "_AutoReset", n % 2 == 1);
        // Times are texts, so they are built with the separator in use; a fixed one could fail to
        // match the text a read builds. Hours stay at 17 or less for the duration and 4 or less
        // for the delay.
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
        // (n * 5 + k) % 187 stays inside the word numbers, so the outputs need no rule for words.
        for (int k = 1; k <= 4; ++k) {
            const int word = (n * 5 + k) % 187;
            set(t, QStringLiteral("_IMsg%1").arg(k).toLatin1().constData(), word);
            set(t, QStringLiteral("_Msg%1").arg(k).toLatin1().constData(), wordOf(dm, word));
        }
    });
    // Adds three zones and two users to each output: output 3 gets zones 3, 13 and 64, user 3 and
    // the last user. Snapshot keys hold the record number, and the read rebuilds these rows from
    // bits, so the order of appending has to match the order in which the rows are rebuilt.
    for (dm.CDSet_Uscite->first(); !dm.CDSet_Uscite->eof(); dm.CDSet_Uscite->next()) {
        const int n = dm.CDSet_Uscite->recNo();
        for (int zone : {n, n + 10, 64}) {
            dm.CDSet_InLink->append();
            dm.CDSet_InLink_ID->setAsInteger(zone);
            dm.CDSet_InLink_Nome->setAsString(QStringLiteral("ZONA %1").arg(zone));
            dm.CDSet_InLink->post();
        }
        for (int user : {n, users}) {
            dm.CDSet_UserLink->append();
            dm.CDSet_UserLink_ID->setAsInteger(user);
            dm.CDSet_UserLink_Nome->setAsString(QStringLiteral("USUARIO N°%1").arg(user));
            dm.CDSet_UserLink->post();
        }
        dm.CDSet_Uscite->setRecNo(n);
    }
}

// What comes back of a field the panel cannot carry whole: from the value
// written (`a`, the row's other written values through `row`) and the fresh
// installation's value before the read (`kept`).
struct Lossy {
    const char *table;
    QString field; // a prefix: "_Msg" stands for _Msg1 .. _Msg4
    // The second argument looks up another written value of the same row, with the same trailing
    // digit: for _Msg3, asking for _IMsg gives _IMsg3.
    std::function<QString(const QString &a, const std::function<QString(const QString &)> &row, const QString &kept)> back;
};

// The rules are tried in order and the first that fits a field is used; a field without a rule
// must come back exactly as written.
std::vector<Lossy> lossyFields(int model)
{
    const bool panel = model >= 1 && model <= 7;
    // 300 & 255 gives 44, the value expected back for zone 58's time.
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
             // The comparison is exact, so sms in small letters counts as outside the list and
             // falls back to the first call type.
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
    // Wraps a rule so that without a panel model the fresh installation's value is expected, which
    // is what a read that skips the field leaves behind.
    auto keptWithoutModel = [panel](auto back) {
        return [panel, back](const QString &a, auto &row, const QString &kept) { return panel ? back(a, row, kept) : kept; };
    };
    // Without a panel model: no contact type, re-inclusion, adaptation, GSM type or output function.
    l.push_back({"CDSet_Ingressi", QStringLiteral("_TipoNc"), keptWithoutModel([](const QString &a, auto &, const QString &) {
                     return words().ContactTypeList.IndexOf(a) == 1 ? words().ContactTypeList[1] : words().ContactTypeList[0];
                 })});
    // Unlike the contact type, this field is not kept without a model: it reads as off.
    l.push_back({"CDSet_Ingressi", QStringLiteral("_Reinclusion"),
                 [panel](const QString &a, auto &, const QString &) { return panel ? a : QStringLiteral("false"); }});
    // Adaptation in tens.
    l.push_back({"CDSet_Adattamento", QStringLiteral("_Adattamento"), [panel](const QString &a, auto &, const QString &) {
                     // The value travels as a signed byte of tens: 255 / 10 is 25 and returns as
                     // 250, and -70 goes as -7 and returns whole. Without a model the result is 0.
                     return QString::number(panel ? int(std::int8_t(a.toInt() / 10)) * 10 : 0);
                 }});
    l.push_back({"CDSet_ExpGSM", QStringLiteral("_GSM_NetworkType"),
                 keptWithoutModel([](const QString &a, auto &, const QString &) {
                     return spelling(*EditorItemList(ctl::GsmNetworkEditor), a, QString());
                 })});
    l.push_back({"CDSet_Uscite", QStringLiteral("_FunzioneUscita"),
                 keptWithoutModel([model](const QString &a, auto &, const QString &) {
                     // The list pointer can be null for a model without functions; the wrapper
                     // calls this only with a panel model, so the pointer is not followed
                     // otherwise.
                     return spelling(*words().OutputFunctionListOf(model), a, (*words().OutputFunctionListOf(model))[0]);
                 })});
    // ... nor the telephone columns that follow the function.
    l.push_back({"CDSet_Uscite", QStringLiteral("_EnableAssociaTelx"),
                 keptWithoutModel([](const QString &a, auto &, const QString &) { return a; })});
    return l;
}

} // namespace

class TstRoundTrip2To18 : public SectionsTestCase {
    Q_OBJECT
public:
    TstRoundTrip2To18()
        : SectionsTestCase(english())
    {
    }

private slots:
    void everyModel_data()
    {
        QTest::addColumn<int>("model");
        for (int m = 0; m <= 7; ++m)
            QTest::newRow(m == 0 ? "no model" : qPrintable(PanelModelNames[m])) << m;
    }
    void everyModel()
    {
        QFETCH(int, model);
        Panel a(model);
        QVERIFY(a.ready());
        change(a.dm, model);
        // Taken before the first write, so the comparison is with the values as they were set,
        // whatever the sections do to the tables while sending.
        const Snapshot written = snapshot(a.dm);
        // The section number is put on both sides of the comparison, so that a mismatch names the
        // section in the test output.
        for (int s = FirstSection; s <= LastSection; ++s) {
            Bytes sent;
            QCOMPARE(QStringLiteral("%1: %2").arg(s).arg(TErrorName(a.write(s, sent))),
                     QStringLiteral("%1: %2").arg(s).arg(TErrorName(LOGINADMIN)));
        }

        TDM fresh;
        if (model == 0)
            fresh.SelectSystem(3);
        QVERIFY(fresh.AddDataSet(model).ok());
        // The state before the read: it is the kept value for fields a read leaves alone, and the
        // measure at the end of whether the changes were real.
        const Snapshot before = snapshot(fresh);
        // The same connection and simulated panel are used, but the decoded values now go to the
        // fresh installation.
        a.com.SetDataModule(&fresh);
        for (int s = FirstSection; s <= LastSection; ++s)
            for (int p = 0; p < a.def(s).parts; ++p)
                QCOMPARE(QStringLiteral("%1/%2: %3").arg(s).arg(p).arg(TErrorName(a.com.LogIn(s, std::uint8_t(p), false))),
                         QStringLiteral("%1/%2: %3").arg(s).arg(p).arg(TErrorName(LOGINADMIN)));
        // Locals are destroyed in reverse order, so fresh goes before the rig; the connection must
        // point at the rig's own data again by then.
        a.com.SetDataModule(&a.dm);
        const Snapshot read = snapshot(fresh);
        // The same rows, the link rows rebuilt from the bits included.
        QCOMPARE(read.keys(), written.keys());

        const std::vector<Lossy> lossy = lossyFields(model);
        int differ = 0;
        for (auto it = written.begin(); it != written.end(); ++it) {
            // The key gives table, then parent and record, then field; the middle part is reused
            // by row() to find other values of that same record.
            const QStringList key = it.key().split(u' ');
            const QString table = key[0], field = key[2];
            QString expected = it.value();
            for (const Lossy &l : lossy) {
                if (table != QLatin1String(l.table) || !field.startsWith(l.field))
                    continue;
                // A field longer than the rule's prefix fits only if it ends in a digit. This
                // keeps the _LinkUser rule from taking _LinkUserID, which has a rule of its own.
                if (field.size() > l.field.size() && !field.back().isDigit())
                    continue;
                const QString digit = field.size() > l.field.size() ? QString(field.back()) : QString();
                auto row = [&](const QString &f) { return written.value(key[0] + u' ' + key[1] + u' ' + f + digit); };
                expected = l.back(it.value(), row, before.value(it.key()));
                break;
            }
            // The count goes on past ten but the output stops there; the counter is raised only on
            // a mismatch, as && skips its right side otherwise.
            if (read.value(it.key()) != expected && ++differ <= 10)
                qWarning().noquote() << it.key() << "written" << it.value() << "read" << read.value(it.key())
                                     << "expected" << expected;
        }
        QCOMPARE(differ, 0);
        // The changes reached every table: the fresh installation differs from them.
        int changed = 0;
        // Guards against a pass in which nothing was changed: with an unchanged installation the
        // comparisons above could succeed even if no section did its work.
        for (auto it = written.begin(); it != written.end(); ++it)
            changed += before.value(it.key()) != it.value();
        QVERIFY2(changed > 500, qPrintable(QString::number(changed)));
    }
};

} // namespace sections2To18

using sections2To18::TstRoundTrip2To18;
TREMAVO_TEST(TstRoundTrip2To18)

// Sections 19 to 36 written from a changed new installation to the simulated
// panel and read back into a fresh one, for every panel model: what the
// sections carry comes back field by field.
namespace sections19To36 {

using namespace sections;
using model::TableId;

namespace {

// Both ends are included: the stem _Pz with 1 and 8 gives _Pz1 to _Pz8.
QStringList numbered(const QString &stem, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << stem + QString::number(i);
    return out;
}

// One table and the fields to change and compare in it. change() and the comparison use the same
// list, so a field added to it is both set and checked.
struct Carried {
    TableId table;
    QStringList fields;
};

// Every field the sections carry. Not compared, as the sections cannot bring
// them back: the _Nome of the partitions' zone rows (rebuilt from the reading
// installation's zone and its words) and of the groups' partition rows (taken
// from the reading installation's partition), and, in four-digit mode, the
// installer and reset codes (a four-digit reply leaves them as they were).
std::vector<Carried> carried(bool fourDigits)
{
    QStringList parameters{
        "_PausaSirena", "_TempoSirena", "_CicliSirena", "_TampeCentrale", "_TamperLinea", "_TipoTamperLinea",
        "_TestInVita", "_TimeNo220", "_SquilliRisposta", "_DelayEventi", "_AccettaChiamate", "_SquilloPassante",
        "_CicliAutoesc", "_VivaVoce", "_InserimentoRapido", "_TamperPeriferiche", "_EN50131", "_SaturazioneRadio",
        "_TipoApprendimento", "_VisualizzaStatoImp", "_BLKNO220", "_BLKbatteria", "_BLKTamper", "_BLKTamperLinea",
        "_BLKTamperPeriferica", "_BLKGSM", "_Manutenzione", "_DisturboRadio", "_BLKPSTN", "_VisualizzaZone",
        "_BLKGuastoInterconnessione", "_SirenaInTastiera", "_RicaricaBatteria", "_Sqk_Time", "_LifeTestHourStart",
        "_LifeTestMinStart", "_LifeTestDay", "_LifeTestHour", "_LifeTesMin", "_Ora_legale", "_BLKNORadioActiv",
        "_InsVisivo", "_InsSonoro", "_MemVisiva", "_MemSonora",
        // call options, Contact ID options, code length
        "_NumTentativiChiamate", "_TempoTentativiChiamate", "_RipetizioneMessaggio", "_AttesaRisposta",
        "_IDC_NumTentativi", "_IDC_Attesa_Risposta", "_IDC_AmpImpulso", "_IDC_RipristinoZone",
        "_IDC_RitardoRipristino", "_Lunghezza_codici"};
    parameters << numbered("_Sqk_Local_Pz", 1, 8) << numbered("_Sqk_Remote_Pz", 1, 8);
    QStringList installation = numbered("_ContactID_IDImp", 1, 8);
    if (!fourDigits)
        installation << "_PswInstallatore" << "_PswReset";
    return {
        {TableId::Parziali, {"_TempoUscita", "_IMsg1", "_Msg1"}},
        {TableId::Group, {"_IMsg1", "_Msg1"}},
        {TableId::Utenti, QStringList{"_Nome", "_TipolUtenti", "_Codice"} + numbered("_Pz", 1, 8) + numbered("_Grp", 1, 4)},
        {TableId::Tremavo, installation},
        {TableId::ParVari, parameters},
        {TableId::Phone, {"_Tel", "_PrefixPSTN", "_PrefixGSM", "_ConfermaRisposta", "_AccessoDiretto", "_ResetAutomatico",
                          "_TelProg"}},
        {TableId::Eventi_Sistema, numbered("_Tel", 1, 8)},
        {TableId::ContactID, {"_Tel", "_PrefixPSTN", "_PrefixGSM"}},
        {TableId::ContactID_Eventi, QStringList{"_CodiceIDC"} + numbered("_Tel", 1, 8)},
    };
}

// A value unlike the new installation's for every carried field, row r, field f.
void change(TDM &dm, int model, bool fourDigits)
{
    const PickList &userTypes = *EditorItemList(ctl::UserTypeEditor);
    const PickList &squawk = *EditorItemList(ctl::SquawkTimeBox);
    // The seed grows with the fields visited, so the same field in neighbouring rows gets
    // different values. A flag is set when the count divides by 3, and asking for it raises the
    // seed a second time.
    int seed = 0;
    const auto flag = [&seed] { return (++seed % 3) == 0; };
    for (const Carried &c : carried(fourDigits)) {
        ds::DataSet &t = *dm.table(c.table);
        // The root also holds the rig's first installation, which no section
        // carries: there only the current installation changes.
        const bool root = c.table == TableId::Tremavo;
        const int current = t.recNo();
        for (int r = 1; r <= (root ? 1 : t.recordCount()); ++r) {
            t.setRecNo(root ? current : r);
            t.edit();
            // The code length and the codes have to agree: with four digits the length field is 1
            // and user 1's code is 1037 followed by two dashes; otherwise the length is 0 and the
            // code is 101237.
            for (const QString &name : c.fields) {
                // The order of the tests matters: _IMsg1 and _Lunghezza_codici take values of
                // their own, so they are tested before the general integer case. _Msg1 is passed
                // over further down, because the _IMsg1 step has already set it.
                ds::Field &f = t.fieldByName(name);
                // v runs from 1 to 200, so an integer is not 0 and fits in one byte.
                const int v = (r * 7 + int(name.size()) * 13 + seed++) % 200 + 1;
                if (f.type() == ds::FieldType::Boolean)
                    f.setAsBoolean(flag());
                else if (name == u"_IMsg1") {
                    // As the word editor sets them: the number and its text.
                    f.setAsInteger(10 + r * 3);
                    // Word number 10 + r * 3 is record 11 + r * 3 of the messages, as records
                    // count from 1. Row 1 gets word 13 with the text of record 14.
                    t.fieldByName(u"_Msg1").setAsString(textAt(*dm.CDSet_Messaggi, 11 + r * 3, u"_Messaggio"));
                }
                else if (name == u"_Lunghezza_codici")
                    f.setAsInteger(fourDigits ? 1 : 0);
                else if (f.type() == ds::FieldType::Integer)
                    f.setAsInteger(v);
                else if (name == u"_Msg1")
                    continue; // follows _IMsg1
                else if (c.table == TableId::Utenti && name == u"_Nome")
                    f.setAsString(QStringLiteral("NOMBRE %1").arg(r));
                else if (name == u"_TipolUtenti")
                    f.setAsString(userTypes[r % userTypes.Count()]);
                else if (name == u"_Codice")
                    f.setAsString(fourDigits ? QString::number(1000 + r * 37) + QStringLiteral("--") : QString::number(100000 + r * 1237));
                else if (name == u"_PswInstallatore")
                    f.setAsString(QStringLiteral("314159"));
                else if (name == u"_PswReset")
                    f.setAsString(QStringLiteral("271828"));
                else if (name.startsWith(u"_ContactID_IDImp"))
                    f.setAsString(QStringList{"1A2B", "99", "", "F+0", "7"}[v % 5]);
                else if (name == u"_TipoTamperLinea")
                    f.setAsString(LineTerminationTexts[1].toString());
                else if (name == u"_Sqk_Time")
                    f.setAsString(squawk[13]);
                else if (name == u"_Tel" && c.table != TableId::Eventi_Sistema)
                    f.setAsString(QStringLiteral("+3491%1").arg(v * 1013));
                else if (name == u"_PrefixPSTN")
                    f.setAsString(QString::number(r % 10));
                else if (name == u"_PrefixGSM")
                    f.setAsString(QString::number(10 + r));
                else if (c.table == TableId::Eventi_Sistema)
                    f.setAsString(CallTypeTexts[std::size_t((r + v) % 4)].toString());
                else if (name == u"_CodiceIDC")
                    f.setAsString(QString::number(r * 11 % 1000));
            }
            t.post();
        }
    }
    // Zone lists of the partitions, partition lists of the groups.
    const int partitions = dm.CDSet_Parziali->recordCount();
    QStringList zones;
    // Partition 1 gets zones 1, 9 and 64 and partition 2 zones 2, 10 and 63, so the lists of
    // neighbouring partitions differ and reach both ends of the 64 zones.
    for (int p = 1; p <= partitions; ++p)
        zones << QStringLiteral("%1:%1,%2,%3").arg(p).arg(p + 8).arg(65 - p);
    setLists(*dm.CDSet_Parziali, *dm.CDSet_Zone, zones.join(u' '));
    // The groups of models 1, 2, 4 and 5 are given four partitions to choose from here, the others
    // eight. The smaller of that and the partition count sets the top: with 4, group 1 gets
    // partitions 1 and 4.
    const int perGroup = model == 1 || model == 2 || model == 4 || model == 5 ? 4 : 8;
    QStringList groups;
    for (int g = 1; g <= dm.CDSet_Group->recordCount(); ++g)
        groups << QStringLiteral("%1:%2,%3").arg(g).arg(g).arg(std::min(partitions, perGroup) + 1 - g);
    setLists(*dm.CDSet_Group, *dm.CDSet_Partial, groups.join(u' '));
}

} // namespace

class TstRoundTrip19To36 : public QObject {
    Q_OBJECT
    Environment m_env;

private slots:
    void initTestCase()
    {
        QVERIFY(m_env.ok());
        // A fixed clock makes what the codec takes from the panel clock the same on every run.
        // cleanupTestCase sets an empty function again, so the fixed time does not reach tests
        // that run later in the same program.
        codec::SetPanelClock([] { return QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)); });
    }
    void cleanupTestCase() { codec::SetPanelClock({}); }

    void everyModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("fourDigits");
        for (int m = 1; m <= 7; ++m)
            QTest::addRow("model %d", m) << m << false;
        QTest::newRow("model 3, four-digit codes") << 3 << true;
        QTest::newRow("model 5, four-digit codes") << 5 << true;
    }
    void everyModel()
    {
        QFETCH(int, model);
        QFETCH(bool, fourDigits);
        Panel p(model);
        QVERIFY(p.ready());
        change(p.dm, model, fourDigits);
        // The whole range is written before any read, so sections that share a record are read
        // back from a panel that holds the final values.
        for (int section = 19; section <= 36; ++section)
            QVERIFY2(p.writeAll(section) == LOGINADMIN, qPrintable(QStringLiteral("write of section %1").arg(section)));

        TDM fresh;
        // The fresh module must hold as many root records as the rig, since record counts are
        // compared and the root fields are then read by record number on both sides.
        addInstallations(fresh, model);
        p.com.SetDataModule(&fresh);
        for (int section = 19; section <= 36; ++section)
            QVERIFY2(p.readAll(section) == LOGINADMIN, qPrintable(QStringLiteral("read of section %1").arg(section)));

        for (const Carried &c : carried(fourDigits)) {
            ds::DataSet &sent = *p.dm.table(c.table);
            ds::DataSet &back = *fresh.table(c.table);
            QCOMPARE(back.recordCount(), sent.recordCount());
            for (int r = 1; r <= sent.recordCount(); ++r)
                for (const QString &field : c.fields) {
                    const QString where = QStringLiteral("%1 row %2 %3").arg(sent.name()).arg(r).arg(field);
                    QVERIFY2(textAt(back, r, field) == textAt(sent, r, field),
                             qPrintable(where + ": " + textAt(back, r, field) + " <> " + textAt(sent, r, field)));
                }
        }
        // The zone and partition rows are nested, so they are not among the carried fields and
        // their lists are compared apart.
        QCOMPARE(listsOf(*fresh.CDSet_Parziali, *fresh.CDSet_Zone), listsOf(*p.dm.CDSet_Parziali, *p.dm.CDSet_Zone));
        QCOMPARE(listsOf(*fresh.CDSet_Group, *fresh.CDSet_Partial), listsOf(*p.dm.CDSet_Group, *p.dm.CDSet_Partial));
        p.com.SetDataModule(&p.dm);
        // The values did change: the fresh installation is not simply still new.
        TDM untouched;
        QVERIFY(untouched.AddDataSet(model).ok());
        QVERIFY(textAt(*untouched.CDSet_Utenti, 2, u"_Codice") != textAt(*fresh.CDSet_Utenti, 2, u"_Codice"));
        QVERIFY(listsOf(*untouched.CDSet_Parziali, *untouched.CDSet_Zone) != listsOf(*fresh.CDSet_Parziali, *fresh.CDSet_Zone));
    }
};

} // namespace sections19To36

using sections19To36::TstRoundTrip19To36;
TREMAVO_TEST(TstRoundTrip19To36)

// Sections 37 to 49 written from a changed installation to the simulated panel
// over a pseudo-terminal and read back into a new one, for every panel model:
// what comes back is what went out, but for what the panel does not carry.
namespace sections37To49 {

using namespace sections;

namespace {

// What the panel does not give back as it went out, as paths of the
// installation tree ("Table[row]/Child[row].field"). Fields that only a panel
// fills (types, levels, supervision) are seeded there and compared too.
struct Loss {
    // Matched anywhere in the path, not from its start, so the patterns can leave out the parents;
    // the $ ties them to the end, the field name.
    QRegularExpression path;
    // Null: any value may come back; else what may come back for a value.
    QString (*backAs)(const QString &);
};

QString upper(const QString &t)
{
    return t.toUpper();
}

const QList<Loss> &losses()
{
    static const QList<Loss> l = {
        // Sections 44 and 45 carry timers 1..4 only.
        {QRegularExpression(QStringLiteral(R"(CDSet_Time_Timers\[[5-8]\]/CDSet_Time_(Utenti|Uscite)\[\d+\]\._OnOff$)")),
         nullptr},
        // Hexadecimal codes come back in upper case.
        {QRegularExpression(QStringLiteral(R"(\._FPT_(Ins|Dis|AllZona|RipAllZona|CodEscZona)$|CDSet_FPT\[\d+\]\._Code$)")),
         upper},
    };
    // Also implied, and outside what these installations hold: a character
    // outside Windows-1252, an integer above 255 (its low byte comes back), a
    // 433 MHz type above 9 (reads as 0), a timer-output row keyed above 17
    // (neither sent nor read), a list text that is none of its items (comes
    // back as the list's default).
    return l;
}

// The first rule that matches decides. A code sent as f9 passes as F9 and as nothing else, while a
// rule without a function lets any value through.
bool isLoss(const QString &path, const QString &sent, const QString &back)
{
    for (const Loss &loss : losses())
        if (loss.path.match(path).hasMatch())
            return !loss.backAs || loss.backAs(sent) == back;
    return false;
}

void compareRow(ds::DataSet &a, ds::DataSet &b, const QString &path, QStringList &diffs, int &compared);

// Rows are paired by number, so with different counts the table is reported once and not compared
// further. Both tables move together, because the nested tables below show the rows of the current
// record.
void compareTable(ds::DataSet &a, ds::DataSet &b, const QString &path, QStringList &diffs, int &compared)
{
    if (a.recordCount() != b.recordCount()) {
        diffs << QStringLiteral("%1: %2 rows, read back %3").arg(path).arg(a.recordCount()).arg(b.recordCount());
        return;
    }
    for (int rec = 1; rec <= a.recordCount(); ++rec) {
        a.setRecNo(rec);
        b.setRecNo(rec);
        compareRow(a, b, QStringLiteral("%1%2[%3]").arg(path, a.name()).arg(rec), diffs, compared);
    }
}

// Fields are paired by index, as both sides have the same tables. Nested tables go back to
// compareTable, so the two functions walk the tree between them and build paths like those in
// losses().
void compareRow(ds::DataSet &a, ds::DataSet &b, const QString &path, QStringList &diffs, int &compared)
{
    for (int f = 0; f < a.fieldCount(); ++f) {
        ds::Field &fa = a.field(f);
        if (fa.type() == ds::FieldType::Nested) {
            compareTable(a.nested(fa.name()), b.nested(fa.name()), path + u'/', diffs, compared);
            continue;
        }
        ++compared;
        const QString where = path + u'.' + fa.name();
        const ds::Field &fb = b.field(f);
        // Null and empty text count as different, although they may give the same string.
        if (fa.isNull() == fb.isNull() && fa.asString() == fb.asString())
            continue;
        if (!isLoss(where, fa.asString(), fb.asString()))
            diffs << QStringLiteral("%1: '%2', read back '%3'").arg(where, fa.asString(), fb.asString());
    }
}

// Keeps the low byte and fills to two digits: 5 gives 05, and 256, from zone 64's z * 4, gives 00.
QString hex2(int v)
{
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QChar(u'0')).toUpper();
}

QString wireless() { return QStringLiteral(u"Inal\u00e1mbrica"); }

constexpr int WirelessZones[] = {3, 12, 20};

void makeZonesWireless(TDM &dm)
{
    for (int z : WirelessZones)
        setAt(*dm.CDSet_Ingressi, z, u"_TipoIngresso", wireless());
}

// What the panel alone fills in: a learned type, levels and supervision per device.
int typeByte(int d) { return d % 13 == 0 ? 0 : d % 10; }
// The two halves of this byte are the two levels of a device: for device 1, 37 is 25 hex, so
// _Segnale is 2 and _Batt is 5. The sending side sets its fields from these functions and the
// panel is filled from them too, which is what makes the two comparable.
int levelByte(int d) { return (d * 37) & 0xFF; }
int supervisionByte(int d) { return (d * 5 + 1) & 0xFF; }

// Every field the sections carry gets a value other than its default, one
// area at a time.
void changeRadio433(TDM &dm, int model)
{
    makeZonesWireless(dm);

    ds::DataSet &dev = *dm.CDSet_DeviceRadio;
    for (int d = 1; d <= dev.recordCount(); ++d) {
        at(dev, d);
        dev.edit();
        // A name of exactly 16 characters, an empty one, and names with a letter outside ASCII.
        // The name of device 64 has 15 characters and so fits the 16-byte slot.
        dev.field(u"_Nome").setAsString(d == 1   ? QStringLiteral("ABCDEFGHIJKLMNOP")
                                        : d == 2 ? QString()
                                                 : QStringLiteral(u"Dispositivo \u00d1%1").arg(d));
        const int type = typeByte(d);
        dev.field(u"_Tipo").setAsInteger(type);
        dev.field(u"_NomeDevice").setAsString(RadioDeviceTypeNames[std::size_t(type)].toString());
        dev.field(u"_Segnale").setAsInteger(levelByte(d) >> 4);
        dev.field(u"_Batt").setAsInteger(levelByte(d) & 15);
        dev.field(u"_Supervisione").setAsInteger(supervisionByte(d));
        for (int k = 1; k <= 5; ++k) {
            // For device 1, input 1 and model 2 this gives 12, one of the wireless zones, so a
            // caption is built; for model 1 it gives 11 and the caption stays null.
            const int zone = (d * 7 + k * 3 + model) % 70; // some beyond the 64 zones
            dev.field(QStringLiteral("_In%1").arg(k)).setAsInteger(zone);
            // The caption a read builds: only links to a wireless zone get one.
            QString caption;
            if (std::find(std::begin(WirelessZones), std::end(WirelessZones), zone) != std::end(WirelessZones))
                caption = QStringLiteral("ZONA %1 (%2)").arg(zone).arg(GetNameAssociateInput(type, k - 1));
            dev.field(QStringLiteral("_Input%1").arg(k)).setAsString(caption);
        }
        dev.post();
    }
}

void changeTimePrograms(TDM &dm)
{
    const QStringList times = {QStringLiteral("00"), QStringLiteral("07"), QStringLiteral("13"), QStringLiteral("23")};
    ds::DataSet &day = *dm.CDSet_Time_Day;
    for (int d = 1; d <= day.recordCount(); ++d) {
        at(day, d);
        // The timers shown are those of the current day, and the three tables below those of the
        // current timer, so the day must be chosen first and the timer next.
        ds::DataSet &tim = *dm.CDSet_Time_Timers;
        for (int t = 1; t <= tim.recordCount(); ++t) {
            at(tim, t);
            tim.edit();
            // Day 1, timer 1 takes hour times[2], 13, and minute 18; the hours are ready two-digit
            // texts and the minute is filled to two digits.
            dm.CDSet_Time_Timers_Ora->setAsString(QStringLiteral("%1%2%3")
                                                      .arg(times[(d + t) % 4], GetTimeSeparator())
                                                      .arg((d * 7 + t * 11) % 60, 2, 10, QChar(u'0')));
            for (int k = 1; k <= 8; ++k)
                tim.field(QStringLiteral("_DataEscusione%1").arg(k)).setAsBoolean((d + t + k) % 3 == 0);
            tim.post();
            // The users' items come from another array than those of the other two tables. A text
            // from the wrong array might not be found in its list and would then come back as the
            // default.
            const std::pair<ds::DataSet *, const std::array<QStringView, 3> *> copies[] = {
                {dm.CDSet_Time_Parziali, &EnableStateTextsAlt},
                {dm.CDSet_Time_Utenti, &EnableStateTexts},
                {dm.CDSet_Time_Uscite, &EnableStateTextsAlt},
            };
            for (const auto &[c, items] : copies)
                for (int q = 1; q <= c->recordCount(); ++q)
                    setAt(*c, q, u"_OnOff", (*items)[std::size_t((d + t + q) % 3)].toString());
        }
    }

    ds::DataSet &per = *dm.CDSet_Time_Esclusione_Data;
    const QString ds_ = GetDateSeparator();
    for (int p = 1; p <= per.recordCount(); ++p) {
        // Both numbers change with the period: period 1 gets 03 and 01 in _Data1, 03 and 12 in
        // _Data2.
        setAt(per, p, u"_Data1", QStringLiteral("%1%2%3").arg(p + 2, 2, 10, QChar(u'0')).arg(ds_).arg(p, 2, 10, QChar(u'0')));
        setAt(per, p, u"_Data2", QStringLiteral("%1%2%3").arg(p * 3, 2, 10, QChar(u'0')).arg(ds_).arg(13 - p, 2, 10, QChar(u'0')));
    }

    ds::DataSet &root = *dm.CDSet_Tremavo;
    root.edit();
    dm.CDSet_Tremavo_Timer_TempoPreavviso->setAsInteger(45);
    root.post();
}

void changePstn(TDM &dm, int model)
{
    ds::DataSet &root = *dm.CDSet_Tremavo;
    root.edit();
    dm.CDSet_Tremavo_PSTN_Notify->setAsBoolean(false);
    dm.CDSet_Tremavo_PSTN_VoicePriority->setAsString(CommModeTexts[2].toString());
    dm.CDSet_Tremavo_PSTN_ContactIdPriority->setAsString(CommModeTexts[3].toString());
    dm.CDSet_Tremavo_PSTN_DialtoneControl->setAsBoolean(false);
    dm.CDSet_Tremavo_PSTN_CtrlRingB->setAsBoolean(false);
    dm.CDSet_Tremavo_PSTN_PauseRingB->setAsString(QStringLiteral("9,9 Sec."));
    dm.CDSet_Tremavo_PSTN_LineControl->setAsBoolean(false);
    dm.CDSet_Tremavo_PSTN_SkypSegretery->setAsInteger(3);
    dm.CDSet_Tremavo_PSTN_AmpDTMF->setAsInteger(80 + model);
    dm.CDSet_Tremavo_PSTN_CallDelay->setAsString(QStringLiteral("6 Sec."));
    root.post();
}

void changeFpt(TDM &dm, int model)
{

    for (ds::DataSet *u : {dm.CDSet_Utenti})
        for (int q = 1; q <= u->recordCount(); ++q) {
            setAt(*u, q, u"_FPT_Ins", hex2(q * 3 + model));
            // Small letters put the upper-case rule in losses() to work: user 1 sends f9 and reads
            // back F9.
            setAt(*u, q, u"_FPT_Dis", hex2(250 - q).toLower());
        }
    ds::DataSet &zones = *dm.CDSet_Ingressi;
    for (int z = 1; z <= zones.recordCount(); ++z) {
        setAt(zones, z, u"_FPT_AllZona", hex2(z));
        setAt(zones, z, u"_FPT_RipAllZona", hex2(z + 100));
        setAt(zones, z, u"_FPT_CodEscZona", hex2(z * 4));
    }
    for (int i = 1; i <= dm.CDSet_FPT->recordCount(); ++i)
        setAt(*dm.CDSet_FPT, i, u"_Code", hex2(0xF0 - i));
    const QStringList formats = {QStringLiteral("CONTACT ID"), QStringLiteral("ADEMCO(4+2)"), QStringLiteral("SIA FSK")};
    for (int i = 1; i <= dm.CDSet_ContactID->recordCount(); ++i) {
        setAt(*dm.CDSet_ContactID, i, u"_FPT_Enable", i % 3 != 1);
        setAt(*dm.CDSet_ContactID, i, u"_FPT_Cod", formats[i % 3]);
    }
    setAt(*dm.CDSet_ParVari, 1, u"_IDC_RitardoRipristino", true);
}

void changeValues(TDM &dm, int model)
{
    changeRadio433(dm, model);
    changeTimePrograms(dm);
    changePstn(dm, model);
    changeFpt(dm, model);
}

// Everything in the installation tree that differs and is not a loss.
QStringList differences(TDM &sent, TDM &back, int &compared)
{
    QStringList diffs;
    compared = 0;
    // Starts from the current root record of each side and reaches the other tables as nested
    // ones, so both modules must stand on the installation under test.
    compareRow(*sent.CDSet_Tremavo, *back.CDSet_Tremavo, QStringLiteral("CDSet_Tremavo"), diffs, compared);
    if (!diffs.isEmpty())
        qWarning().noquote() << diffs.mid(0, 40).join(u'\n');
    return diffs;
}

const QString Success = QStringLiteral("Operación exitosa");

constexpr int FirstSection = 37;
constexpr int LastSection = 49;

} // namespace

class TstRoundTrip37To49 : public SectionsTestCase {
    Q_OBJECT
public:
    TstRoundTrip37To49()
        : SectionsTestCase(spanish())
    {
    }

private slots:
    void everyModel_data()
    {
        QTest::addColumn<int>("model");
        for (int m = 1; m <= 7; ++m)
            QTest::newRow(qPrintable(PanelModelNames[m])) << m;
    }
    void everyModel()
    {
        QFETCH(int, model);
        Panel r(model);
        QVERIFY(r.ready());
        changeValues(r.dm, model);

        for (int c = FirstSection; c <= LastSection; ++c)
            for (int p = 0; p < codec::FindSection(c)->parts; ++p)
                QVERIFY2(r.com.LogIn(c, std::uint8_t(p), true) == LOGINADMIN, qPrintable(QStringLiteral("write %1/%2").arg(c).arg(p)));
        // The simulated panel must have finished with the last write before its blocks are
        // replaced below.
        QVERIFY(r.pty->waitIdle(2000));
        // What only the panel fills in.
        Bytes types(64), levels(64), supervision(64);
        for (int d = 1; d <= 64; ++d) {
            types[std::size_t(d - 1)] = std::uint8_t(typeByte(d));
            levels[std::size_t(d - 1)] = std::uint8_t(levelByte(d));
            supervision[std::size_t(d - 1)] = std::uint8_t(supervisionByte(d));
        }
        // Set after the writes and not before: sections 39 and 41 send 64 zero bytes when written,
        // which would replace these blocks.
        r.sim().setBlock(38, 0, types);
        r.sim().setBlock(39, 0, levels);
        r.sim().setBlock(41, 0, supervision);

        TDM fresh;
        addInstallations(fresh, model);
        makeZonesWireless(fresh); // as the zone sections, read first, leave it
        r.com.SetDataModule(&fresh);
        for (int c = FirstSection; c <= LastSection; ++c)
            for (int p = 0; p < codec::FindSection(c)->parts; ++p)
                QVERIFY2(r.com.LogIn(c, std::uint8_t(p), false) == LOGINADMIN, qPrintable(QStringLiteral("read %1/%2").arg(c).arg(p)));

        int compared = 0;
        QCOMPARE(differences(r.dm, fresh, compared).size(), 0);
        // A walk that found no fields would report no difference, so the number compared is
        // checked as well.
        QVERIFY(compared > 1000);

        // The losses happen where the list says, and only there: timers 5..8
        // of the models that have them.
        at(*fresh.CDSet_Time_Day, 1);
        // The limits array starts at 0 and models at 1. User 1 of day 1, timer 5 was given item (1
        // + 5 + 1) % 3 = 1, while the fresh installation still holds item 2, as timer 5 is not
        // carried.
        if (ModelSystemLimits[model - 1].TimersPerDay > 4) {
            at(*fresh.CDSet_Time_Timers, 5);
            at(*r.dm.CDSet_Time_Day, 1);
            at(*r.dm.CDSet_Time_Timers, 5);
            QCOMPARE(textAt(*fresh.CDSet_Time_Utenti, 1, u"_OnOff"), EnableStateTexts[2].toString());
            QVERIFY(textAt(*r.dm.CDSet_Time_Utenti, 1, u"_OnOff") != EnableStateTexts[2].toString());
        }
        r.com.SetDataModule(&r.dm);
    }

    // Without a panel model the transfer passes over 48 and 49 without an exchange.
    void pstnAndFptOnlyWithAPanelModel_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("rw");
        QTest::addColumn<int>("requests"); // login included
        for (bool rw : {false, true}) {
            const char *way = rw ? "write" : "read";
            // Section 48 has one part and section 49 seven, so with the login the counts are 2 and
            // 8. Without a model the login is the only request.
            QTest::addRow("48 %s, no model", way) << 48 << 0 << rw << 1;
            QTest::addRow("49 %s, no model", way) << 49 << 0 << rw << 1;
            QTest::addRow("48 %s, Tarsel", way) << 48 << 1 << rw << 2;
            QTest::addRow("49 %s, DoltamGPRS", way) << 49 << 7 << rw << 8;
        }
    }
    void pstnAndFptOnlyWithAPanelModel()
    {
        QFETCH(int, section);
        QFETCH(int, model);
        QFETCH(bool, rw);
        QFETCH(int, requests);
        Panel r(model);
        QVERIFY(r.ready());
        std::array<std::uint8_t, 3> &list = rw ? r.session().ServiceWriteSequence : r.session().ServiceReadSequence;
        // The section takes the middle place of the service sequence, so the ordinary transfer
        // code runs it.
        list[1] = std::uint8_t(section);
        const bool started = r.com.RecicleCommand(rw ? TabServiceWrite : TabServiceRead, rw);
        QVERIFY(started && r.runTransfer());
        QCOMPARE(r.windows.messages, QStringList{Success});
        QCOMPARE(r.sim().requestCount(), requests);
        for (const sim::SimRequest &q : r.sim().requests())
            QVERIFY(q.command == 0 || q.command == section);
    }

    // The editor's page commands run these sections through the transfer
    // state machine, both ways.
    void pageTransfers_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("requests"); // of each transfer, login and status included
        // 0, 1 (7 parts), 42 (2), 43 (7), 44 (56), 45 (56), 46, 47.
        QTest::newRow("time programs, Vordenplus") << 11 << 3 << 1 + 7 + 2 + 7 + 56 + 56 + 1 + 1;
        QTest::newRow("time programs, Sarvel") << 11 << 5 << 1 + 7 + 2 + 7 + 56 + 56 + 1 + 1;
        QTest::newRow("telephone line, Quennet") << 14 << 4 << 1 + 7 + 1;
    }
    void pageTransfers()
    {
        QFETCH(int, tab);
        QFETCH(int, model);
        QFETCH(int, requests);
        Panel r(model);
        QVERIFY(r.ready());
        r.windows.answer = true; // the simulated panel may show another model
        if (tab == 11)
            changeTimePrograms(r.dm);
        else
            changePstn(r.dm, model);
        QVERIFY(r.com.RecicleCommand(tab, true));
        QVERIFY(r.runTransfer());
        QCOMPARE(r.windows.messages, QStringList{Success});
        QCOMPARE(r.sim().requestCount(), requests);

        TDM fresh;
        addInstallations(fresh, model);
        r.com.SetDataModule(&fresh);
        QVERIFY(r.com.RecicleCommand(tab, false));
        QVERIFY(r.runTransfer());
        QCOMPARE(r.windows.messages, (QStringList{Success, Success}));
        // The count runs on over both transfers, and so does the list of messages, hence twice the
        // requests and two entries.
        QCOMPARE(r.sim().requestCount(), 2 * requests);
        int compared = 0;
        // The whole tree is compared although one page was transferred; this holds because the
        // test changed that page's fields alone.
        QCOMPARE(differences(r.dm, fresh, compared).size(), 0);
        r.com.SetDataModule(&r.dm);
    }
};

} // namespace sections37To49

using sections37To49::TstRoundTrip37To49;
TREMAVO_TEST(TstRoundTrip37To49)

// Every model: sections 51..62 written from a new installation with changed
// values into the simulated panel, read back into a fresh installation, and
// the two compared field by field.
namespace sections51To62 {

using namespace sections;

class TstRoundTrip51To62 : public SectionsTestCase {
    Q_OBJECT
private slots:
    void everyModel_data()
    {
        QTest::addColumn<int>("model");
        for (int m = 1; m <= 7; ++m)
            QTest::newRow(qPrintable(PanelModelNames[m])) << m;
    }
    void everyModel()
    {
        QFETCH(int, model);
        Panel r(model, Over::Relay);
        changeCarriedValues(r.dm, model);
        const int written = r.dm.CDSet_Tremavo->recNo();
        for (int s = 51; s <= 62; ++s)
            QVERIFY2(r.run(s, true) == LOGINADMIN, qPrintable(QStringLiteral("write of section %1").arg(s)));
        // The device types come from the panel, so they are placed there after the write, 64 in
        // part 0 and the rest in part 1; the vector needs at least 64 entries.
        const std::vector<std::uint8_t> types = deviceTypes(r.dm);
        r.sim().setBlock(58, 0, Bytes(types.begin(), types.begin() + 64));
        r.sim().setBlock(58, 1, Bytes(types.begin() + 64, types.end()));
        // Must be taken while the written installation is the current one; addInstallation below
        // moves to another.
        const Snapshot sent = carriedSnapshot(r.dm);

        r.addInstallation(model);
        // If the new installation were not the current record, the reads would land on the written
        // one and agree with it by themselves.
        QVERIFY(r.dm.CDSet_Tremavo->recNo() != written);
        // The fresh installation differs from the one written in nearly every value carried.
        const Snapshot fresh = carriedSnapshot(r.dm);
        int differing = 0;
        for (auto it = sent.cbegin(); it != sent.cend(); ++it)
            differing += fresh.value(it.key()) != it.value() ? 1 : 0;
        QVERIFY2(differing > 4000, qPrintable(QString::number(differing)));

        for (int s = 51; s <= 62; ++s)
            QVERIFY2(r.run(s, false) == LOGINADMIN, qPrintable(QStringLiteral("read of section %1").arg(s)));
        const QStringList wrong = differences(sent, carriedSnapshot(r.dm));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(u'\n')));
    }
};

} // namespace sections51To62

using sections51To62::TstRoundTrip51To62;
TREMAVO_TEST(TstRoundTrip51To62)

#include "tst_roundtrip.moc"
