#pragma once
// A new installation of one panel model on a simulated panel behind a
// pseudo-terminal, and golden tables of sections: with these field values the
// section's blocks hold these bytes, and these bytes read give these values.
#include "codec/ComSetRig.h"

#include "codec/SectionTable.h"
#include "model/Lang.h"
#include "model/SystemLimits.h"
#include "support/NewInstallation.h"

#include <QList>
#include <QTest>
#include <QVariant>

namespace s14 {

using rig::Bytes;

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

} // namespace s14

Q_DECLARE_METATYPE(s14::Assigns)
Q_DECLARE_METATYPE(s14::BytesAt)

namespace s14 {

inline ds::DataSet &tableNamed(TDM &dm, const char *name, int parentRec)
{
    ds::DataSet *t = dm.tableByName(QString::fromLatin1(name));
    if (!t)
        qFatal("no table %s", name);
    if (parentRec > 0 && t->parent())
        t->parent()->setRecNo(parentRec);
    return *t;
}

struct Installation : rig::Serial {
    int model;

    explicit Installation(int panelModel)
        : Serial(PanelModelNames[std::clamp(panelModel, 0, 7)])
        , model(panelModel)
    {
        // Without a panel model the rows follow the last model selected: make it one with every row.
        if (panelModel < 1 || panelModel > 7)
            dm.SelectSystem(3);
        testsupport::newInstallation(dm, panelModel);
    }

    const codec::SectionDef &def(int section) const { return *codec::FindSection(section); }
    int blockLength(int section) const { return def(section).blockLengthFor(model); }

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
    Bytes zeros(int section) const { return Bytes(std::size_t(blockLength(section) * def(section).parts), 0); }
};

enum Direction { Write = 1, Read = 2, Both = 3 };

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
    Installation r(model);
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
    Installation r(model);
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
class GoldenTest : public QObject {
    Q_OBJECT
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

} // namespace s14
