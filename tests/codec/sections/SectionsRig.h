#pragma once
// What the tests of the section families share: a data module with a new
// installation of one panel model and a connection core with a fresh session,
// on a simulated panel over a pseudo-terminal or the in-process relay; the
// environment a test class runs in; blocks and bytes written down compactly;
// and golden tables (with these field values the section's blocks hold these
// bytes, and these bytes read give these values).
#include "codec/ComSetRig.h"

#include "codec/SectionTable.h"
#include "model/Lang.h"
#include "model/SystemLimits.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "support/InstallationRows.h"
#include "support/NewInstallation.h"

#include <QList>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <memory>
#include <optional>

namespace sections {

using rig::Bytes;
using rig::show;
using testsupport::intAt;
using testsupport::setAt;
using testsupport::textAt;

// ---- Blocks and bytes

// A block of `length` bytes, zero but the (offset, value) pairs given.
inline Bytes block(std::size_t length, std::initializer_list<std::pair<int, int>> at = {})
{
    Bytes b(length, 0);
    for (const auto &[offset, value] : at)
        b.at(std::size_t(offset)) = std::uint8_t(value);
    return b;
}

// A block of n bytes that begins with `head`, zeros after.
inline Bytes block(const QByteArray &head, int n = 64)
{
    Bytes b(std::size_t(n), 0);
    std::copy_n(head.begin(), std::min<qsizetype>(head.size(), n), b.begin());
    return b;
}

// A block of `length` bytes of `fill`, with the bytes "offset=hex" of `spec`
// ("0=03 15=80") set.
inline Bytes blockOf(int length, std::uint8_t fill, const QString &spec)
{
    Bytes b(std::size_t(length), fill);
    for (const QString &item : spec.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList kv = item.split(u'=');
        const int at = kv.value(0).toInt();
        if (at >= 0 && at < length)
            b[std::size_t(at)] = std::uint8_t(kv.value(1).toUInt(nullptr, 16));
    }
    return b;
}

// The bytes of a byte array as they are.
inline Bytes bytesOf(const QByteArray &b)
{
    return Bytes(b.begin(), b.end());
}

// Bytes from a text, one per character, "." standing for the byte 0.
inline Bytes textBytes(const QString &s)
{
    Bytes b;
    for (QChar c : s)
        b.push_back(c == u'.' ? 0 : std::uint8_t(c.unicode()));
    return b;
}

// ---- Rows

inline bool boolAt(ds::DataSet &t, int recNo, QStringView field)
{
    t.setRecNo(recNo);
    return t.fieldByName(field).asBoolean();
}

// Moves a table to record recNo.
inline ds::DataSet &at(ds::DataSet &t, int recNo)
{
    t.setRecNo(recNo);
    return t;
}

// The _ID of every row of a link list, joined by ",".
inline QString idsOf(ds::DataSet &links)
{
    QStringList ids;
    for (links.first(); !links.eof(); links.next())
        ids << QString::number(links.fieldByName(u"_ID").asInteger());
    return ids.join(u',');
}

// "1:1,2 2:64 3:" for every row of a parent, its list's ids after the colon.
inline QString listsOf(ds::DataSet &parent, ds::DataSet &links)
{
    QStringList out;
    for (int r = 1; r <= parent.recordCount(); ++r) {
        parent.setRecNo(r);
        out << QStringLiteral("%1:%2").arg(parent.fieldByName(u"_ID").asInteger()).arg(idsOf(links));
    }
    return out.join(u' ');
}

// Replaces the lists from "1:1,2 2:64" (parents by record number); the other
// parents' lists end empty. Names are the ids.
inline void setLists(ds::DataSet &parent, ds::DataSet &links, const QString &spec)
{
    for (int r = 1; r <= parent.recordCount(); ++r) {
        parent.setRecNo(r);
        while (!links.isEmpty()) {
            links.first();
            links.remove();
        }
    }
    for (const QString &item : spec.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList kv = item.split(u':');
        parent.setRecNo(kv.value(0).toInt());
        for (const QString &id : kv.value(1).split(u',', Qt::SkipEmptyParts)) {
            links.append();
            links.fieldByName(u"_ID").setAsInteger(id.toInt());
            links.fieldByName(u"_Nome").setAsString(id);
            links.post();
        }
    }
}

// One field of one row: `rec` of `table`, or of the table nested in record
// `parentRec` of its parent.
struct Assign {
    const char *table;
    int rec;
    const char *field;
    QVariant value;
    int parentRec = 0;
};
using Assigns = QList<Assign>;

// A byte of a section's blocks laid end to end (part p at p times its length).
struct ByteAt {
    int at;
    int byte;
};
using BytesAt = QList<ByteAt>;

inline ds::DataSet &tableNamed(TDM &dm, const char *name, int parentRec)
{
    ds::DataSet *t = dm.tableByName(QString::fromLatin1(name));
    if (!t)
        qFatal("no table %s", name);
    if (parentRec > 0 && t->parent())
        t->parent()->setRecNo(parentRec);
    return *t;
}

// ---- The panel

// The installations the panel below holds: the first only its root record and
// the remote-management code 123456, the second new and current.
inline void addInstallations(TDM &dm, int model)
{
    rig::addInstallation(dm, 1, PanelModelNames[std::clamp(model, 0, 7)], QStringLiteral("123456"));
    // Without a panel model the rows follow the model selected before: make it one with every row.
    if (!model::IsPanelModel(model))
        dm.SelectSystem(3);
    testsupport::newInstallation(dm, model);
}

enum class Over { Serial, Relay };

// A data module with the installations of one panel model above, and the
// connection core that transfers the current one, with a session of its own,
// wired to a simulated panel.
struct Panel {
    // The panels outlive the core, so the port and the relay link close first.
    std::unique_ptr<sim::PtyPanel> pty;
    std::unique_ptr<sim::SimPanel> relayPanel;
    testsupport::SimPanelRelayLink *link = nullptr;
    TDM dm;
    testsupport::RecordingWindows windows;
    TComSet com;
    int model;
    TError lastResult = LOGINADMIN;

    explicit Panel(int panelModel, Over over = Over::Serial)
        : model(panelModel)
    {
        rig::markReplyBuffers(com.Session());
        com.SetDataModule(&dm);
        com.SetWindows(&windows);
        com.SetFirstByteDeadline(rig::TestDeadlineMs);
        if (over == Over::Serial) {
            pty = std::make_unique<sim::PtyPanel>();
            com.SetLinkChoice(pty->devicePath());
            com.SetFast(true);
            com.ConnectClick();
        } else {
            relayPanel = std::make_unique<sim::SimPanel>();
            com.SetLinkChoice(RelayChoiceText());
            auto l = std::make_unique<testsupport::SimPanelRelayLink>(*relayPanel);
            link = l.get();
            com.SetCloudSocket(std::move(l));
            // What a connect to the relay leaves.
            session().RetryReload = RelayRetryReload;
            session().RetryCounter = RelayRetryReload;
        }
        addInstallations(dm, panelModel);
    }
    Panel(const Panel &) = delete;
    Panel &operator=(const Panel &) = delete;

    LinkSession &session() { return com.Session(); }
    bool ready() const
    {
        if (!pty)
            return true;
        const auto &port = com.Session().SerialPort;
        return pty->ok() && port && port->IsOpen();
    }
    sim::SimPanel &sim() { return pty ? pty->sim() : *relayPanel; }

    // A new installation of that model becomes the current one.
    void addInstallation(int panelModel)
    {
        testsupport::newInstallation(dm, panelModel);
        dm.SelectSystem(panelModel);
    }
    // The installation as one of no panel model.
    void dropModel()
    {
        dm.CDSet_Tremavo->edit();
        dm.CDSet_Tremavo_TipoCentrale->setAsString(QString());
        dm.CDSet_Tremavo->post();
    }

    const codec::SectionDef &def(int section) const { return *codec::FindSection(section); }
    int blockLength(int section) const { return def(section).blockLengthFor(model); }
    Bytes zeros(int section) const { return Bytes(std::size_t(blockLength(section) * def(section).parts), 0); }

    // Runs the ticks of the transfer until it ends; false when it does not end within maxTicks.
    bool runTransfer(int maxTicks = 2000)
    {
        for (int i = 0; i < maxTicks && com.TransferRunning(); ++i)
            com.Timer1Timer();
        return !com.TransferRunning();
    }

    // One part, as the transfer's tick runs it.
    TError write(int section, int part = 0) { return com.LogIn(section, std::uint8_t(part), true); }
    TError read(int section, int part = 0) { return com.LogIn(section, std::uint8_t(part), false); }
    // Every part in turn; the first result that is not LOGINADMIN.
    TError writeAll(int section) { return allParts(section, true); }
    TError readAll(int section) { return allParts(section, false); }

    // Every part of a section, as a transfer runs them; the first failure ends it.
    // A read the section ends early stops where the part counter says.
    TError run(int section, bool rw)
    {
        const codec::SectionDef &d = def(section);
        for (int p = 0; p < d.parts; ++p) {
            session().PartCounter = std::uint8_t(p);
            const TError e = com.LogIn(section, std::uint8_t(p), rw);
            if (e != LOGINADMIN)
                return e;
            if (session().PartCounter == d.parts - 1 && p < d.parts - 1)
                break;
        }
        return LOGINADMIN;
    }

    // Writes every part of the section; the blocks sent, one after another.
    TError write(int section, Bytes &sent)
    {
        const int before = sim().requestCount();
        TError e = LOGINADMIN;
        for (int p = 0; p < def(section).parts && e == LOGINADMIN; ++p)
            e = com.LogIn(section, std::uint8_t(p), true);
        const auto requests = sim().requests();
        sent.clear();
        for (std::size_t i = std::size_t(before); i < requests.size(); ++i)
            sent.insert(sent.end(), requests[i].data.begin(), requests[i].data.end());
        return e;
    }
    // Serves `blocks` (part p from p times the block length) and reads every part.
    TError read(int section, const Bytes &blocks)
    {
        const int len = blockLength(section);
        for (int p = 0; p < def(section).parts; ++p) {
            Bytes b(std::size_t(len), 0);
            for (int i = 0; i < len && std::size_t(p * len + i) < blocks.size(); ++i)
                b[std::size_t(i)] = blocks[std::size_t(p * len + i)];
            sim().setBlock(section, p, b);
        }
        TError e = LOGINADMIN;
        for (int p = 0; p < def(section).parts && e == LOGINADMIN; ++p)
            e = com.LogIn(section, std::uint8_t(p), false);
        return e;
    }

    // The data of the one request a write of (section, part) sends; empty when it sends none.
    Bytes sentBy(int section, int part, TError expected = LOGINADMIN)
    {
        const int before = sim().requestCount();
        const TError r = com.LogIn(section, std::uint8_t(part), true);
        if (r != expected)
            qWarning("write %d/%d: %s, expected %s", section, part, TErrorName(r), TErrorName(expected));
        lastResult = r;
        const auto req = sim().requests();
        if (int(req.size()) == before)
            return {};
        return req.back().data;
    }
    // Reads (section, part) from the given block.
    TError read(int section, int part, Bytes data)
    {
        sim().setBlock(section, part, std::move(data));
        return lastResult = com.LogIn(section, std::uint8_t(part), false);
    }

    // The block the last write sent.
    Bytes sent()
    {
        const auto req = sim().requests();
        return req.empty() ? Bytes{} : req.back().data;
    }
    // The block the last write of (section, part) left in the panel.
    Bytes sent(int section, int part) { return sim().block(section, part); }
    // Sets what the panel answers for every part of a section, from one image.
    void serve(int section, const Bytes &image)
    {
        const codec::SectionDef &d = def(section);
        const std::size_t stride = std::size_t(d.imageStride > 0 ? d.imageStride : d.blockLength);
        for (int p = 0; p < d.parts; ++p) {
            Bytes b(std::size_t(d.blockLength), 0);
            for (std::size_t i = 0; i < b.size() && p * stride + i < image.size(); ++i)
                b[i] = image[p * stride + i];
            sim().setBlock(section, p, b);
        }
    }

    void assign(const Assign &a)
    {
        ds::DataSet &t = tableNamed(dm, a.table, a.parentRec);
        t.setRecNo(a.rec);
        t.edit();
        t.field(QLatin1String(a.field)).setValue(a.value);
        t.post();
    }
    void assign(const Assigns &all)
    {
        for (const Assign &a : all)
            assign(a);
    }
    QVariant value(const Assign &a)
    {
        ds::DataSet &t = tableNamed(dm, a.table, a.parentRec);
        t.setRecNo(a.rec);
        return t.field(QLatin1String(a.field)).value();
    }

    // Sets fields of row recNo (1-based) of a table and posts.
    static void set(ds::DataSet &t, int recNo, std::initializer_list<std::pair<const char16_t *, QVariant>> values)
    {
        t.setRecNo(recNo);
        t.edit();
        for (const auto &[f, v] : values)
            t.field(f).setValue(v);
        t.post();
    }
    static QVariant at(ds::DataSet &t, int recNo, const char16_t *field)
    {
        t.setRecNo(recNo);
        const ds::Field &f = t.field(field);
        return f.isNull() ? QVariant() : f.asString();
    }
    void setRoot(std::initializer_list<std::pair<const char16_t *, QVariant>> values)
    {
        set(*dm.CDSet_Tremavo, dm.CDSet_Tremavo->recNo(), values);
    }
    QString root(const char16_t *field) { return dm.CDSet_Tremavo->field(field).asString(); }

private:
    TError allParts(int section, bool rw)
    {
        for (int p = 0; p < def(section).parts; ++p)
            if (const TError e = com.LogIn(section, std::uint8_t(p), rw); e != LOGINADMIN)
                return e;
        return LOGINADMIN;
    }
};

// ---- The environment

// What every test class here runs in: the program's folder in a temporary
// directory (no settings file: the built-in defaults) and the
// separators of a fixed locale where one is given.
class Environment {
public:
    explicit Environment(std::optional<QLocale> locale = std::nullopt)
        : m_locale(std::move(locale))
    {
        SetProgramFolder(m_dir.path());
        if (m_locale)
            SetSeparatorLocale(*m_locale);
    }
    ~Environment()
    {
        SetProgramFolder(QString());
        if (m_locale)
            SetSeparatorLocale(std::nullopt);
    }
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;
    bool ok() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    std::optional<QLocale> m_locale;
};

inline QLocale spanish() { return QLocale(QLocale::Spanish, QLocale::Spain); }
inline QLocale english() { return QLocale(QLocale::English, QLocale::UnitedStates); }

// A test class that runs under an Environment for all its functions.
class SectionsTestCase : public QObject {
    Q_OBJECT
public:
    explicit SectionsTestCase(std::optional<QLocale> locale = std::nullopt)
        : m_locale(std::move(locale))
    {
    }

private slots:
    void initTestCase()
    {
        m_env.emplace(m_locale);
        QVERIFY(m_env->ok());
    }
    void cleanupTestCase() { m_env.reset(); }

private:
    std::optional<QLocale> m_locale;
    std::optional<Environment> m_env;
};

// ---- Golden tables

enum Direction { Write = 1, Read = 2, Both = 3 };

} // namespace sections

Q_DECLARE_METATYPE(sections::Assigns)
Q_DECLARE_METATYPE(sections::BytesAt)
Q_DECLARE_METATYPE(TError)

namespace sections {

// Rows of a golden table for one direction.
class Golden {
public:
    explicit Golden(Direction d)
        : m_dir(d)
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("model");
        QTest::addColumn<Assigns>("fields");
        QTest::addColumn<BytesAt>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<Assigns>("before");
    }
    // `before`: what a read's fields hold before it, to show that it keeps them.
    void add(const char *name, int section, int model, const Assigns &fields, const BytesAt &bytes,
             Direction d = Both, TError result = LOGINADMIN, const Assigns &before = {})
    {
        if (d & m_dir)
            QTest::newRow(name) << section << model << fields << bytes << int(result) << before;
    }
    void keeps(const char *name, int section, int model, const Assigns &before, const BytesAt &bytes)
    {
        add(name, section, model, before, bytes, Read, LOGINADMIN, before);
    }

private:
    Direction m_dir;
};

// With the row's values, the section's blocks hold the row's bytes (others
// are not looked at); a failing write sends nothing.
inline void checkWrite()
{
    QFETCH(int, section);
    QFETCH(int, model);
    QFETCH(Assigns, fields);
    QFETCH(BytesAt, bytes);
    QFETCH(int, result);
    Panel r(model);
    QVERIFY(r.ready());
    r.assign(fields);
    Bytes sent;
    QCOMPARE(TErrorName(r.write(section, sent)), TErrorName(TError(result)));
    if (result != LOGINADMIN) {
        QCOMPARE(sent.size(), std::size_t(0));
        return;
    }
    QCOMPARE(int(sent.size()), r.blockLength(section) * r.def(section).parts);
    for (const ByteAt &b : bytes)
        QCOMPARE(QStringLiteral("byte %1: %2").arg(b.at).arg(sent.at(std::size_t(b.at)), 2, 16, QLatin1Char('0')),
                 QStringLiteral("byte %1: %2").arg(b.at).arg(b.byte, 2, 16, QLatin1Char('0')));
}

// Blocks of zeros but the row's bytes read give the row's values.
inline void checkRead()
{
    QFETCH(int, section);
    QFETCH(int, model);
    QFETCH(Assigns, fields);
    QFETCH(BytesAt, bytes);
    QFETCH(int, result);
    QFETCH(Assigns, before);
    Panel r(model);
    QVERIFY(r.ready());
    r.assign(before);
    Bytes blocks = r.zeros(section);
    for (const ByteAt &b : bytes)
        blocks.at(std::size_t(b.at)) = std::uint8_t(b.byte);
    QCOMPARE(TErrorName(r.read(section, blocks)), TErrorName(TError(result)));
    auto describe = [](const Assign &a, const QVariant &v) {
        return QStringLiteral("%1 %2 of %3: %4")
            .arg(QLatin1String(a.field), QString::number(a.rec), QLatin1String(a.table), v.toString());
    };
    for (const Assign &a : fields)
        QCOMPARE(describe(a, r.value(a)), describe(a, a.value));
}

// A test class of golden tables: every row of rows() written and read.
class GoldenTest : public SectionsTestCase {
    Q_OBJECT
public:
    using SectionsTestCase::SectionsTestCase;

protected:
    virtual void rows(Golden &g) const = 0;

private slots:
    void writes_data()
    {
        Golden g(Write);
        rows(g);
    }
    void writes() { checkWrite(); }
    void reads_data()
    {
        Golden g(Read);
        rows(g);
    }
    void reads() { checkRead(); }
};

} // namespace sections
