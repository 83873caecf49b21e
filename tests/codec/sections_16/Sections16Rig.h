#pragma once
// A whole new installation of one panel model wired to a simulated panel, with
// helpers to write a part and see the bytes the panel got, or to read a part
// from a given block.
#include "codec/ComSetRig.h"

#include "model/Lang.h"
#include "model/SystemLimits.h"
#include "model/TIni.h"
#include "support/InstallationRows.h"
#include "support/NewInstallation.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace s16 {

using rig::Bytes;
using rig::show;

// Bytes from a list, the rest of the block zero.
inline Bytes block(std::size_t length, std::initializer_list<std::pair<int, int>> at = {})
{
    Bytes b(length, 0);
    for (const auto &[offset, value] : at)
        b.at(std::size_t(offset)) = std::uint8_t(value);
    return b;
}

inline Bytes textBytes(const QByteArray &a)
{
    return Bytes(a.begin(), a.end());
}

template <class Link>
struct Installation : Link {
    explicit Installation(int model)
        : Link(PanelModelNames[model])
    {
        testsupport::newInstallation(this->dm, model);
    }

    // The data of the one request a write of (section, part) sends; empty when it sends none.
    Bytes write(int section, int part, TError expected = LOGINADMIN)
    {
        const int before = this->sim().requestCount();
        const TError r = this->com.LogIn(section, std::uint8_t(part), true);
        if (r != expected)
            qWarning("write %d/%d: %s, expected %s", section, part, TErrorName(r), TErrorName(expected));
        lastResult = r;
        const auto req = this->sim().requests();
        if (int(req.size()) == before)
            return {};
        return req.back().data;
    }
    // Reads (section, part) from the given block.
    TError read(int section, int part, Bytes data)
    {
        this->sim().setBlock(section, part, std::move(data));
        return lastResult = this->com.LogIn(section, std::uint8_t(part), false);
    }
    TError lastResult = LOGINADMIN;
};

using Relay = Installation<rig::Relay>;
using Serial = Installation<rig::Serial>;

inline ds::DataSet &at(ds::DataSet &t, int recNo)
{
    t.setRecNo(recNo);
    return t;
}

using testsupport::intAt;
using testsupport::setAt;
using testsupport::textAt;

// What every test class here runs under: a program folder without a settings
// file (the built-in codes), the pick lists built, the separators of a fixed locale.
class Environment {
public:
    explicit Environment(const QLocale &locale = QLocale(QLocale::Spanish, QLocale::Spain))
    {
        SetProgramFolder(m_dir.path());
        SetSeparatorLocale(locale);
    }
    ~Environment()
    {
        SetProgramFolder(QString());
        SetSeparatorLocale(std::nullopt);
    }
    bool ok() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};

// The test classes here: each runs under an Environment of its locale.
class SectionsTestCase : public QObject {
    Q_OBJECT
public:
    explicit SectionsTestCase(const QLocale &locale = QLocale(QLocale::Spanish, QLocale::Spain))
        : m_locale(locale)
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
    QLocale m_locale;
    std::optional<Environment> m_env;
};

} // namespace s16
