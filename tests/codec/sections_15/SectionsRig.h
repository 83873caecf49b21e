#pragma once
// A new installation of one panel model wired to a simulated panel over a
// pseudo-terminal, and the helpers the section tests share: running every part
// of a section, the block a write sent, blocks written down compactly.
#include "codec/ComSetRig.h"

#include "codec/SectionTable.h"
#include "model/TDM.h"

#include "model/Lang.h"
#include "model/TIni.h"
#include "support/NewInstallation.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace sections {

using rig::Bytes;
using rig::show;

// What every test class here runs in: the program's folder in a temporary
// directory (no settings file: the built-in defaults).
struct Environment {
    QTemporaryDir dir;
    Environment()
    {
        SetProgramFolder(dir.path());
    }
    ~Environment() { SetProgramFolder(QString()); }
    bool ok() const { return dir.isValid(); }
};

struct Panel {
    TDM dm;
    testsupport::RecordingWindows windows;
    TComSet com;
    sim::PtyPanel pty;

    explicit Panel(int model)
    {
        rig::resetGlobals();
        testsupport::newInstallation(dm, model);
        com.SetDataModule(&dm);
        com.SetWindows(&windows);
        com.SetFirstByteDeadline(rig::TestDeadlineMs);
        com.SetLinkChoice(pty.devicePath());
        com.SetFast(true);
        com.ConnectClick();
    }
    ~Panel() { SerialPort.reset(); }
    Panel(const Panel &) = delete;
    Panel &operator=(const Panel &) = delete;

    bool ready() const { return pty.ok() && SerialPort && SerialPort->IsOpen(); }
    sim::SimPanel &sim() { return pty.sim(); }

    // The installation as one of no panel model.
    void dropModel()
    {
        dm.CDSet_Tremavo->edit();
        dm.CDSet_Tremavo_TipoCentrale->setAsString(QString());
        dm.CDSet_Tremavo->post();
    }

    TError write(int section, int part = 0) { return com.LogIn(section, std::uint8_t(part), true); }
    TError read(int section, int part = 0) { return com.LogIn(section, std::uint8_t(part), false); }
    // Every part in turn; the first result that is not LOGINADMIN.
    TError writeAll(int section) { return allParts(section, true); }
    TError readAll(int section) { return allParts(section, false); }

    // The block the last write sent.
    Bytes sent() const
    {
        const auto req = const_cast<Panel *>(this)->sim().requests();
        return req.empty() ? Bytes{} : req.back().data;
    }
    // Sets what the panel answers for every part of a section, from one image.
    void serve(int section, const Bytes &image)
    {
        const codec::SectionDef &def = *codec::FindSection(section);
        const std::size_t stride = std::size_t(def.imageStride > 0 ? def.imageStride : def.blockLength);
        for (int p = 0; p < def.parts; ++p) {
            Bytes block(std::size_t(def.blockLength), 0);
            for (std::size_t i = 0; i < block.size() && p * stride + i < image.size(); ++i)
                block[i] = image[p * stride + i];
            sim().setBlock(section, p, block);
        }
    }

private:
    TError allParts(int section, bool rw)
    {
        for (int p = 0; p < codec::FindSection(section)->parts; ++p)
            if (const TError e = com.LogIn(section, std::uint8_t(p), rw); e != LOGINADMIN)
                return e;
        return LOGINADMIN;
    }
};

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

// Bytes from a text, one per character, "." standing for the byte 0.
inline Bytes textBytes(const QString &s)
{
    Bytes b;
    for (QChar c : s)
        b.push_back(c == u'.' ? 0 : std::uint8_t(c.unicode()));
    return b;
}

inline QString textAt(ds::DataSet &t, int recNo, QStringView field)
{
    t.setRecNo(recNo);
    return t.fieldByName(field).asString();
}
inline int intAt(ds::DataSet &t, int recNo, QStringView field)
{
    t.setRecNo(recNo);
    return t.fieldByName(field).asInteger();
}
inline bool boolAt(ds::DataSet &t, int recNo, QStringView field)
{
    t.setRecNo(recNo);
    return t.fieldByName(field).asBoolean();
}
inline void setAt(ds::DataSet &t, int recNo, QStringView field, const QVariant &v)
{
    t.setRecNo(recNo);
    t.edit();
    t.fieldByName(field).setValue(v);
    t.post();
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

} // namespace sections

Q_DECLARE_METATYPE(TError)
