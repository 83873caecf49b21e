// Every value of a new installation of each panel model 0..7, pinned against a dump
// kept in tests/data. Any change to what AddDataSet writes shows up here, field by field.
//
// The dump lists blocks: the rows one parent row holds in one nested table (or the
// root record). A block is written once and referred to by number wherever the same
// rows recur (the scheduler's copies, the scenarios of every wireless device). Rows
// stand in key order; the first row lists every field that has a value, each later
// row only the fields that differ from the row above it ("~" for no value).
//
// After a change meant to alter a new installation, the failing test leaves the new dump
// in the build folder: read its diff against the fixture, then copy it over.
#include "support/TestRegistry.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "support/NewInstallation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

namespace {

const char kFixture[] = TREMAVO_TEST_DATA "/model/new-installations.txt";

QString quoted(const QString &s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        if (c == u'"' || c == u'\\')
            out += u'\\', out += c;
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            out += c;
    }
    return out + u'"';
}

class Dumper {
public:
    // The number of the block holding `s`'s rows.
    int block(const ds::Store &s)
    {
        const ds::TableDef &def = s.def();
        std::vector<ds::RowId> rows;
        for (int i = 0; i < s.rowCount(); ++i)
            rows.push_back(s.rowAt(i));
        const int key = def.indexOf(def.indexFieldNames);
        if (key >= 0)
            std::stable_sort(rows.begin(), rows.end(), [&](ds::RowId a, ds::RowId b) {
                const bool na = s.isNull(a, key), nb = s.isNull(b, key);
                if (na || nb)
                    return na && !nb;
                return s.intValue(a, key) < s.intValue(b, key);
            });

        QString text = def.name + QStringLiteral(" (%1 rows)\n").arg(rows.size());
        std::vector<QString> previous(size_t(def.fieldCount()), QStringLiteral("~"));
        for (ds::RowId r : rows) {
            QStringList changed;
            for (int f = 0; f < def.fieldCount(); ++f) {
                const QString v = valueText(s, r, f);
                if (v == previous[size_t(f)])
                    continue;
                previous[size_t(f)] = v;
                changed << def.field(f).name + u'=' + v;
            }
            text += QStringLiteral("  ") + changed.join(u' ') + u'\n';
        }
        const auto [it, added] = m_ids.try_emplace(text, int(m_ids.size()) + 1);
        if (added)
            m_out += QStringLiteral("#%1 %2").arg(it->second).arg(text);
        return it->second;
    }

    void line(const QString &s) { m_out += s + u'\n'; }
    const QString &text() const { return m_out; }

private:
    QString valueText(const ds::Store &s, ds::RowId r, int f)
    {
        const ds::FieldDef &fd = s.def().field(f);
        if (fd.type == ds::FieldType::Nested) {
            const ds::Store *c = s.nestedIfAny(r, f);
            return c && c->rowCount() > 0 ? QStringLiteral("#%1").arg(block(*c)) : QStringLiteral("~");
        }
        if (s.isNull(r, f))
            return QStringLiteral("~");
        switch (fd.type) {
        case ds::FieldType::Integer: return QString::number(s.intValue(r, f));
        case ds::FieldType::Boolean: return s.intValue(r, f) ? QStringLiteral("true") : QStringLiteral("false");
        case ds::FieldType::WideString:
        case ds::FieldType::String:
        case ds::FieldType::Memo: return quoted(s.textValue(r, f));
        default: return QStringLiteral("d:") + s.value(r, f).toString();
        }
    }

    std::map<QString, int> m_ids;
    QString m_out;
};

// The installations of models 0..7, each made alone in a fresh data module with the
// limits as they stand before any selection, so model 0 (which selects none) is the same
// on every run.
QString dumpAllModels()
{
    Dumper d;
    for (int model = 0; model <= 7; ++model) {
        TDM dm;
        testsupport::newInstallation(dm, model);
        ds::Store &root = *dm.CDSet_Tremavo->store();
        if (root.rowCount() != 1)
            qFatal("model %d: %d installations", model, root.rowCount());
        d.line(QStringLiteral("model %1: #%2").arg(model).arg(d.block(root)));
    }
    return d.text();
}

} // namespace

class TstNewInstallationDump : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        SetProgramFolder(m_dir.path()); // no settings file there: the built-in codes and relay
        SetSeparatorLocale(QLocale(QLocale::Spanish, QLocale::Spain));
    }
    void cleanupTestCase()
    {
        SetProgramFolder(QString());
        SetSeparatorLocale(std::nullopt);
    }

    void everyModelValueForValue()
    {
        const QString actual = dumpAllModels();
        QFile f(QString::fromUtf8(kFixture));
        QVERIFY2(f.open(QIODevice::ReadOnly), kFixture);
        const QString expected = QString::fromUtf8(f.readAll());
        if (actual == expected)
            return;
        // Leave what was made beside the build for a diff against the fixture.
        const QString dir = qEnvironmentVariable("TREMAVO_BUILD_DIR", QDir::tempPath());
        const QString out = QDir(dir).filePath(QStringLiteral("new-installations.actual.txt"));
        QFile o(out);
        if (o.open(QIODevice::WriteOnly | QIODevice::Truncate))
            o.write(actual.toUtf8());
        const QStringList a = actual.split(u'\n'), e = expected.split(u'\n');
        qsizetype i = 0;
        while (i < a.size() && i < e.size() && a[i] == e[i])
            ++i;
        QFAIL(qPrintable(QStringLiteral("differs from line %1 (dump written to %2)\nexpected: %3\nactual:   %4")
                             .arg(i + 1)
                             .arg(out, i < e.size() ? e[i] : QStringLiteral("<end>"),
                                  i < a.size() ? a[i] : QStringLiteral("<end>"))));
    }

    // The dump itself must see a change of one value, or the test above proves nothing.
    void dumpSeesOneChangedValue()
    {
        TDM dm;
        QVERIFY(dm.AddDataSet(3).ok());
        Dumper before;
        before.block(*dm.CDSet_Tremavo->store());
        dm.CDSet_Time_Day->setRecNo(7);
        dm.CDSet_Time_Timers->setRecNo(8);
        dm.CDSet_Time_Utenti->setRecNo(64);
        dm.CDSet_Time_Utenti->edit();
        dm.CDSet_Time_Utenti_OnOff->setAsString(QStringLiteral("SI"));
        dm.CDSet_Time_Utenti->post();
        Dumper after;
        after.block(*dm.CDSet_Tremavo->store());
        QVERIFY(before.text() != after.text());
    }
};

TREMAVO_TEST(TstNewInstallationDump)
#include "tst_newinstallationdump.moc"
