// Any bytes as an installation database file, opened as the program opens one
// (TDM::LoadFromFile into the installation tables): refused with the tables left as they
// were, or loaded; what is loaded is saved in both forms, each saved file opens again,
// and saving what it opened gives the same bytes: binary to binary, XML to XML, and the
// XML file's rows saved as binary give the binary file.
//
// Seeds: TREMAVO_FUZZ_SEEDS=folder writes databases the program makes (none, one of
// each panel model, several) in both forms there and ends.
#include "FuzzCheck.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct World {
    // Saves sync the file: a memory file system keeps that cheap.
    QTemporaryDir folder{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/tremavo-fuzz-XXXXXX")
                                                                     : QDir::tempPath() + QStringLiteral("/tremavo-fuzz-XXXXXX")};
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }
};

World *world = nullptr;

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
}

// The database held before a file is opened: one installation with a customer name.
void holdOne(TDM &dm)
{
    dm.CDSet_Tremavo->append();
    dm.CDSet_Tremavo_ID->setAsInteger(77);
    dm.CDSet_Tremavo_NomeCliente->setAsString(QStringLiteral("Antes"));
    dm.CDSet_Tremavo->post();
}

bool holdsOne(TDM &dm)
{
    dm.CDSet_Tremavo->first();
    return dm.CDSet_Tremavo->recordCount() == 1 && dm.CDSet_Tremavo_ID->asInteger() == 77
           && dm.CDSet_Tremavo_NomeCliente->asString() == QStringLiteral("Antes") && dm.CDSet_Ingressi->isEmpty();
}

void writeSeeds(const QString &folder)
{
    const QDir to(folder);
    auto save = [&](TDM &dm, const QString &name) {
        FUZZ_CHECK(dm.SaveToFile(to.filePath(name + QStringLiteral(".cds"))));
        FUZZ_CHECK(dm.SaveToFile(to.filePath(name + QStringLiteral(".xml"))));
    };
    {
        TDM dm;
        save(dm, QStringLiteral("no-installation"));
    }
    for (int model = 1; model <= 7; ++model) {
        TDM dm;
        FUZZ_CHECK(dm.AddDataSet(model));
        save(dm, QStringLiteral("model-%1").arg(model));
    }
    TDM dm;
    for (int model : {1, 2})
        FUZZ_CHECK(dm.AddDataSet(model));
    save(dm, QStringLiteral("two-installations"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    world = new World;
    SetProgramFolder(world->folder.path());
    if (const QString folder = qEnvironmentVariable("TREMAVO_FUZZ_SEEDS"); !folder.isEmpty()) {
        writeSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString in = world->path("in.cds");
    put(in, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    TDM first;
    holdOne(first);
    if (!first.LoadFromFile(in)) {
        FUZZ_CHECK(holdsOne(first));
        return 0;
    }
    const QString binary = world->path("saved.cds");
    const QString xml = world->path("saved.xml");
    FUZZ_CHECK(first.SaveToFile(binary));
    const bool xmlSaved = bool(first.SaveToFile(xml)); // not every value has an XML form (a date before year 1)
    const QByteArray savedBinary = bytesOf(binary);

    TDM fromBinary;
    FUZZ_CHECK(fromBinary.LoadFromFile(binary));
    const QString again = world->path("again.cds");
    FUZZ_CHECK(fromBinary.SaveToFile(again));
    FUZZ_CHECK(bytesOf(again) == savedBinary);
    if (!xmlSaved)
        return 0;

    const QByteArray savedXml = bytesOf(xml);
    TDM fromXml;
    FUZZ_CHECK(fromXml.LoadFromFile(xml));
    FUZZ_CHECK(fromXml.SaveToFile(again));
    FUZZ_CHECK(bytesOf(again) == savedBinary);
    const QString againXml = world->path("again.xml");
    FUZZ_CHECK(fromXml.SaveToFile(againXml));
    FUZZ_CHECK(bytesOf(againXml) == savedXml);
    return 0;
}
