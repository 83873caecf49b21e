#pragma once
// A connection window on the in-process relay link to a simulated panel, with
// a data module holding a whole new installation of one model: the sections
// run one call at a time, as the transfer's ticks would run them.
#include "codec/ComSetRig.h"

#include "codec/SectionTable.h"
#include "model/TIni.h"
#include "support/NewInstallation.h"

#include <QTemporaryDir>
#include <QTest>

namespace sections17 {

using rig::Bytes;
using rig::show;

inline Bytes bytesOf(const QByteArray &b)
{
    return Bytes(b.begin(), b.end());
}

// A block of n bytes that begins with `head`, zeros after.
inline Bytes block(const QByteArray &head, int n = 64)
{
    Bytes b(std::size_t(n), 0);
    std::copy_n(head.begin(), std::min<qsizetype>(head.size(), n), b.begin());
    return b;
}

struct Rig : rig::Relay {
    QTemporaryDir dir;

    explicit Rig(int model = 3)
    {
        SetProgramFolder(dir.path());
        addInstallation(model);
    }
    ~Rig() { SetProgramFolder(QString()); }

    // A new installation of that model becomes the current one.
    void addInstallation(int model)
    {
        testsupport::newInstallation(dm, model);
        dm.SelectSystem(model);
    }

    TError read(int section, int part) { return com.LogIn(section, std::uint8_t(part), false); }
    TError write(int section, int part) { return com.LogIn(section, std::uint8_t(part), true); }

    // Every part of a section, as a transfer runs them; the first failure ends it.
    // A read the section ends early stops where the part counter says.
    TError run(int section, bool rw)
    {
        const codec::SectionDef *def = codec::FindSection(section);
        for (int p = 0; p < def->parts; ++p) {
            PartCounter = std::uint8_t(p);
            const TError e = com.LogIn(section, std::uint8_t(p), rw);
            if (e != LOGINADMIN)
                return e;
            if (PartCounter == def->parts - 1 && p < def->parts - 1)
                break;
        }
        return LOGINADMIN;
    }

    // The block the last write of (section, part) left in the panel.
    Bytes sent(int section, int part) { return sim().block(section, part); }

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
};

} // namespace sections17
