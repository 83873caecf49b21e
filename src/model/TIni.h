#pragma once
// The settings object on the settings file beside the executable: every user makes
// its own, reads or writes a value or a few, and frees it. Nothing is cached between
// instances. Reads come from DBIni (filled at creation); each write goes to the file
// first (when it still exists), then to DBIni.
#include "model/RelayConfig.h"

#include <QString>
#include <QStringList>

struct t_Placement {
    qint32 left = 0;
    qint32 top = 0;
    qint32 Widh = 0;
    qint32 Height = 0;
};

struct t_Ini {
    QString Version;
    QString DatabasePathFile;
    QString Login; // the stored password record (salted hash), never the password
    t_Placement Placement;
    qint32 Timeout = 180;
};

// Codes and passwords a new installation starts with. They live in the settings file,
// written there with the built-in values when the file is made.
struct InstallationDefaults {
    QString RemoteManagementCode; // _PswTeleGestione
    QString InstallerCode;        // _PswInstallatore
    QString ResetCode;            // _PswReset
    QString User1Code;            // _Codice of user 1
    QString NetworkPassword;      // _Net_PSW
    QString GprsPassword;         // _Net_GPRS_PSW
    QString FourDigitInstallerCode; // sent as _PswInstallatore in four-digit mode when the stored one does not fit
};

class TIni {
public:
    enum class LoginCheck {
        Accepted,
        Refused,    // wrong password
        Unreadable, // no usable password record in the file: refused as well
    };

    // Reads the file, or creates it with the defaults when it does not exist.
    explicit TIni(const QString &filename);

    t_Ini DBIni;
    QString IniFilePath;

    // False when the file could not be read or created; errorString() says why.
    bool ok() const { return m_error.isEmpty(); }
    QString errorString() const { return m_error; }

    QString PathDatabase() const { return DBIni.DatabasePathFile; }
    bool setPathDatabase(const QString &path);

    // Compares in constant time with the salted hash in the file. The file this object
    // has just made holds the built-in password's record: that is compared with the
    // built-in password itself, in constant time, with no second derivation.
    LoginCheck checkLogin(const QString &password) const;
    // Stores a new salted hash of the password.
    bool setLogin(const QString &password);

    t_Placement Placem() const { return DBIni.Placement; }
    bool setPlacem(const t_Placement &placement);

    qint32 Timeout() const { return DBIni.Timeout; }
    bool setTimeout(qint32 timeout);

    // The values the file holds but that could not be deciphered ("SECTION/KEY"):
    // each reads as if it were missing.
    const QStringList &UnreadableSettings() const { return m_unreadable; }

    const InstallationDefaults &Defaults() const { return m_defaults; }
    const RelayConfig &Relay() const { return m_relay; }

    // Write one value when the file exists; false (and nothing written) otherwise.
    bool WriteString(const QString &sec, const QString &ident, const QString &value);
    bool WriteInteger(const QString &sec, const QString &ident, qint32 value);

    // "V%d.%d.%d build %d" of the running program.
    static QString FileVersion();
    static const InstallationDefaults &BuiltInDefaults();

    // Shown by the login when checkLogin() gives Unreadable.
    static const char *const UnreadableLoginMessage;

private:
    void readFileAt(const QString &filename);
    void createFileAt(const QString &filename);

    InstallationDefaults m_defaults;
    RelayConfig m_relay;
    QString m_error;
    bool m_madeWithBuiltInPassword = false;
    QStringList m_unreadable;
};

// "%d_%d_%d_%d_" + "ES" + "_Ovr.ini" from the program's version.
QString MakeSettingsFileName();
// Built once at start-up; the settings file's name in the program's folder.
extern QString SettingsFileName;

// The executable's folder, where the settings file and new databases go. Tests and
// tools point it elsewhere; an empty text restores the executable's folder.
QString ProgramFolder();
void SetProgramFolder(const QString &folder);
// ProgramFolder() joined with SettingsFileName.
QString SettingsFilePath();

// The relay section of the settings file in the program's folder; the built-in values
// when there is none (no file is made).
RelayConfig ReadRelayConfig();

// Salted PBKDF2-SHA256 record of a password ("pbkdf2-sha256$iterations$salt$hash",
// hex) and its constant-time check. Empty text when the system offers no randomness.
QString MakePasswordRecord(const QString &password);
// Derives the built-in password's record ahead (any thread), for the next settings file
// made in this run to take instead of deriving its own while the user waits.
void PrepareNewSettingsRecord();
bool PasswordMatchesRecord(const QString &password, const QString &record, bool *wellFormed = nullptr);
