// A whole send and a whole receive with the frame trace shown, for every model: no
// password, code or token of the installation shows in it, whichever block carries it.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "link/TraceView.h"
#include "model/SystemLimits.h"
#include "transfer/TransferLists.h"

namespace {

using namespace sections;

struct RecordingTrace : TraceView {
    QStringList lines;
    bool TraceShown() const override { return true; }
    void AddLine(const QString &line) override { lines << line; }
};

// The DATA bytes the trace shows, frame by frame; a hidden byte ends a run, so a
// secret split by hidden bytes does not count as shown.
QList<QByteArray> shownRuns(const QStringList &lines)
{
    QList<QByteArray> runs{QByteArray()};
    for (const QString &l : lines) {
        const bool header = l.contains(u"---- TX ----") || l.contains(u"---- RX ----");
        const bool hidden = l.startsWith(u"DATA:") && l.contains(u"Hex:  **");
        if (header || hidden) {
            if (!runs.last().isEmpty())
                runs << QByteArray();
            continue;
        }
        if (!l.startsWith(u"DATA:"))
            continue;
        const qsizetype at = l.indexOf(u"Hex:  ");
        bool ok = false;
        runs.last() += char(l.mid(at + 6, 2).toInt(&ok, 16));
        if (!ok)
            return {};
    }
    return runs;
}

int hiddenLines(const QStringList &lines)
{
    int n = 0;
    for (const QString &l : lines)
        n += l.startsWith(u"DATA:") && l.contains(u"Hex:  **") ? 1 : 0;
    return n;
}

// Each secret field and a value of its own, found nowhere else in an installation.
const QList<QPair<const char16_t *, QString>> &rootSecrets()
{
    static const QList<QPair<const char16_t *, QString>> s = {
        {u"_PswTeleGestione", QStringLiteral("739146")}, {u"_PswInstallatore", QStringLiteral("815937")},
        {u"_PswReset", QStringLiteral("264851")},        {u"_Net_PSW", QStringLiteral("ZQ8WK3XV")},
        {u"_Net_Token", QStringLiteral("T0K3NQ")},       {u"_Net_GPRS_PSW", QStringLiteral("GPRSPW7Q")},
    };
    return s;
}
const QStringList &userCodes()
{
    static const QStringList c = {QStringLiteral("907531"), QStringLiteral("318642")};
    return c;
}

} // namespace

class TstTraceSecrets : public SectionsTestCase {
    Q_OBJECT
private slots:
    void wholeTransfersShowNoSecret_data()
    {
        QTest::addColumn<int>("model");
        for (int m = 1; m <= 7; ++m)
            QTest::newRow(qPrintable(PanelModelNames[m])) << m;
    }
    void wholeTransfersShowNoSecret()
    {
        QFETCH(int, model);
        Panel r(model, Over::Relay);
        Bytes image = r.sim().statusImage();
        image[60] = std::uint8_t(model);
        r.sim().setStatusImage(image);
        for (const auto &[field, value] : rootSecrets())
            r.setRoot({{field, value}});
        for (int u = 0; u < userCodes().size(); ++u)
            Panel::set(*r.dm.CDSet_Utenti, u + 1, {{u"_Codice", userCodes()[u]}});
        RecordingTrace trace;
        r.com.SetTraceWindow(&trace);
        for (const auto &[tab, rw] : {std::pair{TabWriteAll, true}, std::pair{TabReadAll, false}}) {
            QVERIFY(r.com.RecicleCommand(tab, rw));
            QVERIFY(r.runTransfer());
            QCOMPARE(r.windows.messages.value(r.windows.messages.size() - 1), QStringLiteral("Operación exitosa"));
        }
        r.com.SetTraceWindow(nullptr);

        // Every block that carries a secret went both ways.
        QSet<QString> exchanged;
        for (const auto &q : r.sim().requests())
            exchanged << QStringLiteral("%1/%2 %3").arg(q.command).arg(q.part).arg(q.write ? "w" : "r");
        for (const char *b : {"0/0 r", "28/0 w", "28/10 w", "28/0 r", "28/10 r", "51/0 w", "51/0 r", "51/6 w", "51/6 r",
                              "53/2 w", "53/2 r"})
            QVERIFY2(exchanged.contains(QLatin1String(b)), b);
        // And they came back as they went.
        for (const auto &[field, value] : rootSecrets())
            QCOMPARE(r.root(field), value);

        const QList<QByteArray> runs = shownRuns(trace.lines);
        QVERIFY(runs.size() > 1000);
        QVERIFY(hiddenLines(trace.lines) > 0);
        QStringList secrets = userCodes();
        for (const auto &[field, value] : rootSecrets())
            secrets << value;
        for (const QString &secret : secrets)
            for (const QByteArray &run : runs)
                QVERIFY2(!run.contains(secret.toLatin1()), qPrintable(secret));
    }
};

TREMAVO_TEST(TstTraceSecrets)
#include "tst_tracesecrets.moc"
