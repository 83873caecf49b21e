#pragma once
// Certificates made at test time: a CA and server certificates it signs, for the
// names and addresses a test asks for. EC P-256 keys, so making them is instant.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

struct CertAndKey {
    QByteArray certPem;
    QByteArray keyPem;
};

class TestCa {
public:
    explicit TestCa(const QString &commonName = QStringLiteral("Tremavo Test CA"));
    ~TestCa();
    TestCa(const TestCa &) = delete;
    TestCa &operator=(const TestCa &) = delete;

    const QByteArray &certPem() const { return m_ca.certPem; }
    // The CA certificate as a PEM file, for a client's CA file setting.
    QString certFile() const { return m_file; }

    // A server certificate signed by this CA with these DNS names and IP addresses
    // as subject alternative names. validDays < 0 gives one that has expired.
    CertAndKey issue(const QStringList &dnsNames, const QStringList &ipAddresses, int validDays = 2) const;

private:
    struct Key;
    std::unique_ptr<Key> m_key;
    CertAndKey m_ca;
    QTemporaryDir m_dir;
    QString m_file;
};

} // namespace testsupport
