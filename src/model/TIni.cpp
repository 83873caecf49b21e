#include "model/TIni.h"

#include "model/TCryptingIni.h"
#include "platform/AppVersion.h"
#include "platform/crypto/Crypto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <utility>

namespace {

const QString kSect1 = QStringLiteral("SECT1");
const QString kSect2 = QStringLiteral("SECT2");
const QString kSect3 = QStringLiteral("SECT3");
const QString kSect4 = QStringLiteral("SECT4");
const QString kSect5 = QStringLiteral("SECT5");
const QString kSect6 = QStringLiteral("SECT6");
const QString kSect7 = QStringLiteral("SECT7");
const QString kSect8 = QStringLiteral("SECT8");
const QString kDefaults = QStringLiteral("DEFAULTS");

// What a new settings file holds: the login password (stored as its hash) and the
// codes a new installation starts with.
const char *const kBuiltInPassword = "qorvu";
const InstallationDefaults kBuiltInDefaults{
    QStringLiteral("405162"),   // remote-management code
    QStringLiteral("940273"),   // installer code
    QStringLiteral("472085"),   // reset code
    QStringLiteral("592730"),   // user 1's code
    QStringLiteral("qorvu"),    // network password
    QStringLiteral("quendrel"), // GPRS password
    QStringLiteral("5829"),     // four-digit installer code
};

// Ties a key in the DEFAULTS section to its struct member. Reading and creating the file both loop
// over the table below, so one new row there is enough to have a value stored and loaded.
struct DefaultKey {
    const char *ident;
    QString InstallationDefaults::*member;
};
const DefaultKey kDefaultKeys[] = {
    {"RemoteManagementCode", &InstallationDefaults::RemoteManagementCode},
    {"InstallerCode", &InstallationDefaults::InstallerCode},
    {"ResetCode", &InstallationDefaults::ResetCode},
    {"User1Code", &InstallationDefaults::User1Code},
    {"NetworkPassword", &InstallationDefaults::NetworkPassword},
    {"GprsPassword", &InstallationDefaults::GprsPassword},
    {"FourDigitInstallerCode", &InstallationDefaults::FourDigitInstallerCode},
};

const char *const kRecordScheme = "pbkdf2-sha256";
// Used for new records only. A stored record is checked with the count written in it, so this can
// change without invalidating existing logins, as long as it stays within the two bounds below.
constexpr int kIterations = 310000;
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 10000000; // a hand-edited record cannot stall the login
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray pbkdf2(const QString &password, const QByteArray &salt, int iterations)
{
    return crypto::pbkdf2Sha256(password.toUtf8(), salt, iterations, kHashBytes).valueOr(QByteArray());
}

QString g_programFolder;

// The built-in password's record derived ahead; taken once, so no two files share a salt.
QMutex g_preparedMutex;
QString g_preparedRecord;

QString takePreparedRecord()
{
    const QMutexLocker lock(&g_preparedMutex);
    return std::exchange(g_preparedRecord, QString());
}

} // namespace

const char *const TIni::UnreadableLoginMessage =
    "No se puede comprobar la contraseña: el archivo de configuración está dañado.";

QString SettingsFileName = MakeSettingsFileName();

QString MakeSettingsFileName()
{
    const auto v = platform::appVersion();
    return QString::asprintf("%d_%d_%d_%d_", v.major, v.minor, v.release, v.build) + QStringLiteral("ES")
        + QStringLiteral("_Ovr.ini");
}

// A folder set through SetProgramFolder wins; while it is empty, the executable's folder is used,
// which needs the QCoreApplication object to exist.
QString ProgramFolder()
{
    if (!g_programFolder.isEmpty())
        return g_programFolder;
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString &folder)
{
    g_programFolder = folder;
}

QString SettingsFilePath()
{
    return QDir(ProgramFolder()).filePath(SettingsFileName);
}

RelayConfig ReadRelayConfig()
{
    const QString path = SettingsFilePath();
    if (!QFileInfo::exists(path))
        return BuiltInRelayConfig();
    TIni ini(path);
    return ini.Relay();
}

QString MakePasswordRecord(const QString &password)
{
    const auto random = crypto::randomBytes(kSaltBytes);
    if (!random)
        return {};
    const QByteArray &salt = *random;
    const QByteArray hash = pbkdf2(password, salt, kIterations);
    if (hash.isEmpty())
        return {};
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kRecordScheme))
        .arg(kIterations)
        .arg(QLatin1String(salt.toHex()), QLatin1String(hash.toHex()));
}

void PrepareNewSettingsRecord()
{
    const QString record = MakePasswordRecord(QLatin1String(kBuiltInPassword));
    const QMutexLocker lock(&g_preparedMutex);
    g_preparedRecord = record;
}

bool PasswordMatchesRecord(const QString &password, const QString &record, bool *wellFormed)
{
    if (wellFormed)
        *wellFormed = false;
    const QStringList parts = record.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String(kRecordScheme))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < kMinIterations || iterations > kMaxIterations)
        return false;
    const auto isHex = [](const QString &s) {
        for (QChar c : s)
            if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
                return false;
        return !s.isEmpty() && s.size() % 2 == 0;
    };
    if (!isHex(parts[2]) || !isHex(parts[3]))
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
    if (salt.size() < 8 || expected.size() != kHashBytes)
        return false;
    if (wellFormed)
        *wellFormed = true;
    const QByteArray actual = pbkdf2(password, salt, iterations);
    return crypto::equalConstantTime(actual, expected);
}

TIni::TIni(const QString &filename)
{
    if (QFileInfo::exists(filename))
        readFileAt(filename);
    else
        createFileAt(filename);
    // WriteString and WriteInteger work on this path, so the setters depend on it; the two
    // functions called above take the name as an argument instead.
    IniFilePath = filename;
}

void TIni::readFileAt(const QString &filename)
{
    TCryptingIni ini(filename);
    ini.UseInternalVersion(SettingsCipher::Key);
    // Set before the readability check, so that a file that cannot be read still leaves usable
    // defaults and relay settings.
    m_defaults = kBuiltInDefaults;
    m_relay = BuiltInRelayConfig();
    if (!ini.fileReadable()) {
        m_error = ini.errorString();
        return;
    }
    DBIni.Version = ini.ReadString(kSect1, QStringLiteral("VER"), QString());
    DBIni.DatabasePathFile = ini.ReadString(kSect2, QStringLiteral("PATH"), QString());
    DBIni.Login = ini.ReadString(kSect3, QStringLiteral("VALUE"), QString());
    DBIni.Placement.top = ini.ReadInteger(kSect4, QStringLiteral("Top"), 0);
    DBIni.Placement.left = ini.ReadInteger(kSect5, QStringLiteral("left"), 0);
    DBIni.Placement.Widh = ini.ReadInteger(kSect6, QStringLiteral("Widh"), 0);
    DBIni.Placement.Height = ini.ReadInteger(kSect7, QStringLiteral("Height"), 0);
    DBIni.Timeout = ini.ReadInteger(kSect8, QStringLiteral("value"), 180);
    // A file without one of these keys, such as one written before the key was added, gets the
    // built-in value for it.
    for (const DefaultKey &k : kDefaultKeys)
        m_defaults.*k.member = ini.ReadString(kDefaults, QLatin1String(k.ident), kBuiltInDefaults.*k.member);
    m_relay = ReadRelaySection(ini);
    // Goes over every key present, not only those read above, and notes each malformed value as
    // section/key, for example "SECT3/VALUE".
    for (const QString &section : ini.Sections())
        for (const QString &key : ini.Keys(section))
            if (ini.ReadValue(section, key).code() == TCryptingIni::ReadError::Malformed)
                m_unreadable << section + QLatin1Char('/') + key;
}

void TIni::createFileAt(const QString &filename)
{
    TCryptingIni ini(filename);
    ini.UseInternalVersion(SettingsCipher::Key);
    DBIni.Version = FileVersion();
    DBIni.DatabasePathFile.clear();
    DBIni.Login = takePreparedRecord();
    if (DBIni.Login.isEmpty())
        DBIni.Login = MakePasswordRecord(QLatin1String(kBuiltInPassword));
    m_madeWithBuiltInPassword = !DBIni.Login.isEmpty();
    DBIni.Placement = {0, 0, 1078, 710};
    DBIni.Timeout = 180;
    m_defaults = kBuiltInDefaults;
    m_relay = BuiltInRelayConfig();
    if (DBIni.Login.isEmpty()) {
        m_error = QStringLiteral("no random numbers for the password record");
        return;
    }
    ini.BeginUpdate();
    const bool written = ini.WriteString(kSect1, QStringLiteral("VER"), DBIni.Version)
        && ini.WriteString(kSect2, QStringLiteral("PATH"), DBIni.DatabasePathFile)
        && ini.WriteString(kSect3, QStringLiteral("VALUE"), DBIni.Login)
        && ini.WriteInteger(kSect4, QStringLiteral("Top"), DBIni.Placement.top)
        && ini.WriteInteger(kSect5, QStringLiteral("Left"), DBIni.Placement.left)
        && ini.WriteInteger(kSect6, QStringLiteral("Widh"), DBIni.Placement.Widh)
        && ini.WriteInteger(kSect7, QStringLiteral("Height"), DBIni.Placement.Height)
        && ini.WriteInteger(kSect8, QStringLiteral("VALUE"), DBIni.Timeout);
    bool defaultsWritten = written;
    for (const DefaultKey &k : kDefaultKeys)
        defaultsWritten = defaultsWritten && ini.WriteString(kDefaults, QLatin1String(k.ident), m_defaults.*k.member);
    defaultsWritten = defaultsWritten && WriteRelaySection(ini, m_relay) && ini.EndUpdate();
    if (!defaultsWritten)
        m_error = ini.errorString();
}

TIni::LoginCheck TIni::checkLogin(const QString &password) const
{
    if (m_madeWithBuiltInPassword) {
        const bool same = crypto::equalConstantTime(password.toUtf8(), QByteArrayView(kBuiltInPassword));
        return same ? LoginCheck::Accepted : LoginCheck::Refused;
    }
    bool wellFormed = false;
    const bool match = PasswordMatchesRecord(password, DBIni.Login, &wellFormed);
    if (!wellFormed)
        return LoginCheck::Unreadable;
    return match ? LoginCheck::Accepted : LoginCheck::Refused;
}

bool TIni::setLogin(const QString &password)
{
    const QString record = MakePasswordRecord(password);
    if (record.isEmpty())
        return false;
    const bool written = WriteString(kSect3, QStringLiteral("VALUE"), record);
    DBIni.Login = record;
    m_madeWithBuiltInPassword = false;
    return written;
}

bool TIni::setPathDatabase(const QString &path)
{
    const bool written = WriteString(kSect2, QStringLiteral("PATH"), path);
    DBIni.DatabasePathFile = path;
    return written;
}

bool TIni::setPlacem(const t_Placement &placement)
{
    bool written = WriteInteger(kSect4, QStringLiteral("Top"), placement.top);
    // The call stands left of && so that each value is still attempted after an earlier one
    // failed.
    written = WriteInteger(kSect5, QStringLiteral("Left"), placement.left) && written;
    written = WriteInteger(kSect6, QStringLiteral("Widh"), placement.Widh) && written;
    written = WriteInteger(kSect7, QStringLiteral("Height"), placement.Height) && written;
    DBIni.Placement = placement;
    return written;
}

bool TIni::setTimeout(qint32 timeout)
{
    const bool written = WriteInteger(kSect8, QStringLiteral("VALUE"), timeout);
    DBIni.Timeout = timeout;
    return written;
}

bool TIni::WriteString(const QString &sec, const QString &ident, const QString &value)
{
    // A file that has disappeared is not recreated here, as it would hold this single value and
    // none of the others.
    if (!QFileInfo::exists(IniFilePath))
        return false;
    TCryptingIni ini(IniFilePath);
    ini.UseInternalVersion(SettingsCipher::Key);
    return ini.WriteString(sec, ident, value);
}

bool TIni::WriteInteger(const QString &sec, const QString &ident, qint32 value)
{
    if (!QFileInfo::exists(IniFilePath))
        return false;
    TCryptingIni ini(IniFilePath);
    ini.UseInternalVersion(SettingsCipher::Key);
    return ini.WriteInteger(sec, ident, value);
}

QString TIni::FileVersion()
{
    const auto v = platform::appVersion();
    return QString::asprintf("V%d.%d.%d build %d", v.major, v.minor, v.release, v.build);
}

const InstallationDefaults &TIni::BuiltInDefaults()
{
    return kBuiltInDefaults;
}
