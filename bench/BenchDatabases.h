#pragma once
// Database files of n installations for the benchmarks, made once with the data module's
// own AddDataSet (panel models 1..7 in turn) and kept in the temporary folder, so every
// run and every build measures the same kind of file. A settings file of its own sits
// beside them (AddDataSet reads the new installations' codes from it).
#include "model/TDM.h"
#include "model/TIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <stdexcept>

namespace bench {

inline QString databaseFolder()
{
    static const QString dir = [] {
        const QString d = QDir::tempPath() + QStringLiteral("/tremavo-bench-installations");
        QDir().mkpath(d);
        return d;
    }();
    return dir;
}

// The file of n installations (n = 0: an empty database).
inline QString databaseOf(int installations)
{
    const QString path = databaseFolder() + QStringLiteral("/installations-%1.cds").arg(installations);
    if (QFileInfo::exists(path))
        return path;
    const QString folder = ProgramFolder();
    SetProgramFolder(databaseFolder());
    {
        TDM dm;
        dm.CDSet_Tremavo->open();
        for (int i = 0; i < installations; ++i)
            if (const TDMResult r = dm.AddDataSet(i % 7 + 1); !r)
                throw std::runtime_error(r.message().toStdString());
        const QString building = path + QStringLiteral(".new");
        if (const TDMResult r = dm.SaveToFile(building); !r)
            throw std::runtime_error(r.message().toStdString());
        QFile::rename(building, path);
    }
    SetProgramFolder(folder);
    return path;
}

// A copy of the file of n installations at `path`, replacing what is there.
inline void copyDatabase(int installations, const QString &path)
{
    const QString from = databaseOf(installations);
    QFile::remove(path);
    if (!QFile::copy(from, path))
        throw std::runtime_error("cannot copy the benchmark database");
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace bench
