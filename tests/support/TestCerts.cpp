/*
 * Builds X.509 certificates with OpenSSL and hands them out as PEM text. The TestCa constructor
 * makes a self-signed CA and writes it to a temporary file; issue() then signs a fresh key's
 * certificate with that CA. Both go through newCert() for the common fields and addExt() for the
 * extensions, and both sign last, because the signature covers everything set before it.
 */
#include "TestCerts.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QFile>

#include <stdexcept>

namespace testsupport {
namespace {

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what);
}

QByteArray pemOf(X509 *cert)
{
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char *data = nullptr;
    // The pointer leads into the BIO's own buffer, so the bytes are copied before the BIO is
    // freed.
    const long n = BIO_get_mem_data(bio, &data);
    QByteArray out(data, int(n));
    BIO_free(bio);
    return out;
}

QByteArray pemOf(EVP_PKEY *key)
{
    BIO *bio = BIO_new(BIO_s_mem());
    // No cipher is given, so the key is written unencrypted and loads without a passphrase.
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char *data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    QByteArray out(data, int(n));
    BIO_free(bio);
    return out;
}

void addExt(X509 *cert, X509 *issuer, int nid, const QByteArray &value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The values "hash" and "keyid" are worked out from these two certificates, so the subject
    // needs its public key, and the issuer its key identifier, before this runs.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.constData());
    check(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one still has to be freed here.
    X509_EXTENSION_free(ext);
}

X509 *newCert(EVP_PKEY *key, const QString &commonName, int validDays)
{
    X509 *cert = X509_new();
    // Version numbers count from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // With the top bit cleared the serial stays below 2^127, so its DER form needs no leading zero
    // byte.
    serial[0] &= 0x7F;
    BIGNUM *bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert));
    BN_free(bn);
    if (validDays >= 0) {
        // Starting an hour back tolerates a small clock difference between the two sides.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), long(validDays) * 86400);
    } else {
        // For an expired certificate both ends lie in the past: -1 gives a span from ten days ago
        // to one day ago. validDays must stay above -10 for the end to follow the start.
        X509_gmtime_adj(X509_getm_notBefore(cert), -10L * 86400);
        X509_gmtime_adj(X509_getm_notAfter(cert), long(validDays) * 86400);
    }
    X509_set_pubkey(cert, key);
    const QByteArray cn = commonName.toUtf8();
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>(cn.constData()), -1, -1, 0);
    return cert;
}

} // namespace

struct TestCa::Key {
    EVP_PKEY *key = nullptr;
    X509 *cert = nullptr;
    ~Key()
    {
        // Both functions accept null, so a TestCa constructor that throws half-way still releases
        // what it had made.
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TestCa::TestCa(const QString &commonName) : m_key(std::make_unique<Key>())
{
    m_key->key = EVP_EC_gen("P-256");
    check(m_key->key != nullptr, "CA key");
    m_key->cert = newCert(m_key->key, commonName, 30);
    // Issuer and subject are the same name, which makes this a self-signed root.
    X509_set_issuer_name(m_key->cert, X509_get_subject_name(m_key->cert));
    addExt(m_key->cert, m_key->cert, NID_basic_constraints, "critical,CA:TRUE");
    addExt(m_key->cert, m_key->cert, NID_key_usage, "critical,keyCertSign,cRLSign");
    addExt(m_key->cert, m_key->cert, NID_subject_key_identifier, "hash");
    check(X509_sign(m_key->cert, m_key->key, EVP_sha256()) > 0, "CA signature");
    m_ca = {pemOf(m_key->cert), pemOf(m_key->key)};
    // The file lives in the temporary directory, so its path is good only while this TestCa
    // exists.
    m_file = m_dir.filePath(QStringLiteral("ca.pem"));
    QFile f(m_file);
    check(f.open(QIODevice::WriteOnly) && f.write(m_ca.certPem) == m_ca.certPem.size(), "CA file");
}

// Defined here because unique_ptr needs the complete Key type to delete it.
TestCa::~TestCa() = default;

CertAndKey TestCa::issue(const QStringList &dnsNames, const QStringList &ipAddresses, int validDays) const
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    check(key != nullptr, "server key");
    // The common name is the first DNS name, else the first address, else "server".
    const QString cn = dnsNames.isEmpty() ? (ipAddresses.isEmpty() ? QStringLiteral("server") : ipAddresses.front())
                                          : dnsNames.front();
    X509 *cert = newCert(key, cn, validDays);
    X509_set_issuer_name(cert, X509_get_subject_name(m_key->cert));
    addExt(cert, m_key->cert, NID_basic_constraints, "critical,CA:FALSE");
    addExt(cert, m_key->cert, NID_key_usage, "critical,digitalSignature,keyAgreement");
    addExt(cert, m_key->cert, NID_ext_key_usage, "serverAuth");
    addExt(cert, m_key->cert, NID_authority_key_identifier, "keyid");
    QStringList alt;
    for (const QString &d : dnsNames)
        alt << QStringLiteral("DNS:") + d;
    for (const QString &ip : ipAddresses)
        alt << QStringLiteral("IP:") + ip;
    if (!alt.isEmpty())
        addExt(cert, m_key->cert, NID_subject_alt_name, alt.join(',').toLatin1());
    check(X509_sign(cert, m_key->key, EVP_sha256()) > 0, "server signature");
    CertAndKey out{pemOf(cert), pemOf(key)};
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

} // namespace testsupport
