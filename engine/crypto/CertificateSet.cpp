/*
 * Builds an authority and two leaf certificates in memory with OpenSSL and hands them out as PEM
 * text. The authority comes first, because its key signs the leaves and its name becomes their
 * issuer. Keys, certificates and BIOs are held by unique_ptr aliases, and checked steps throw
 * CryptoError through one helper. The PKCS#12 export parses the stored PEM strings again, so it
 * needs nothing but the client's certificate and key.
 */
#include "engine/crypto/CertificateSet.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

#include "engine/crypto/CryptoError.h"

namespace Engine::Crypto {
namespace {

// The free function is a template argument, so the deleter has no state and one template serves
// all three OpenSSL types.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;

// Turns OpenSSL's return codes into exceptions; `what` is added to the message prefix.
void Check(bool ok, const char* what) {
    if (!ok) throw CryptoError(std::string("[CertificateSet] ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation failed");
    return key;
}

// The context gives OpenSSL the certificates that some values are computed from: "hash" is taken
// from the public key, which must therefore be set already. X509_add_ext stores a copy, so the
// local extension is freed here.
void AddExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    Check(extension != nullptr && X509_add_ext(certificate, extension, -1) == 1, "extension failed");
    X509_EXTENSION_free(extension);
}

// Generate fills this by position, so the order of the fields matters.
struct Subject {
    std::string commonName;
    long serial = 0;
    bool authority = false;
    const char* subjectAltName = nullptr;  // a server certificate's names; null for a client's
};

// Signed by `issuerKey` (self-signed when `issuer` is null).
Certificate Make(EVP_PKEY* key, const Subject& subject, X509* issuer, EVP_PKEY* issuerKey, std::chrono::hours validity) {
    Certificate certificate(X509_new());
    // The version field counts from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), subject.serial);
    // Starting an hour back lets a peer whose clock runs slightly slow accept the certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    // Counted in seconds from now, not from the start date: 24 hours give 86400.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), static_cast<long>(validity.count()) * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(subject.commonName.c_str()),
                               -1, -1, 0);
    // A self-signed certificate takes its own subject as issuer, so the subject name has to be
    // filled in before this.
    X509* signer = issuer != nullptr ? issuer : certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
    if (subject.authority) {
        AddExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        AddExtension(certificate.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(certificate.get(), signer, NID_key_usage, "critical,digitalSignature");
        // The presence of alternative names decides the role: server with them, client without.
        AddExtension(certificate.get(), signer, NID_ext_key_usage,
                     subject.subjectAltName != nullptr ? "serverAuth" : "clientAuth");
        if (subject.subjectAltName != nullptr)
            AddExtension(certificate.get(), signer, NID_subject_alt_name, subject.subjectAltName);
    }
    // Signing comes last because the signature covers every field set above. X509_sign returns the
    // signature's size, hence the test for more than zero.
    Check(X509_sign(certificate.get(), issuerKey, EVP_sha256()) > 0, "signing failed");
    return certificate;
}

// The BIO still owns the bytes, so they are copied before the caller releases it.
std::string MemoryText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string ToPem(X509* certificate) {
    Bio bio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_X509(bio.get(), certificate) == 1, "PEM writing failed");
    return MemoryText(bio.get());
}

// With no cipher and no password given, the key is written unencrypted.
std::string ToPem(EVP_PKEY* key) {
    Bio bio(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1, "PEM writing failed");
    return MemoryText(bio.get());
}

// The reader is a template argument, so one body parses both certificates and keys. The caller
// owns the returned pointer.
template <class T, T* (*Read)(BIO*, T**, pem_password_cb*, void*)>
T* FromPem(const std::string& pem) {
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    T* value = Read(bio.get(), nullptr, nullptr, nullptr);
    Check(value != nullptr, "PEM reading failed");
    return value;
}

}  // namespace

CertificateSet CertificateSet::Generate(const std::string& authorityName, std::chrono::hours validity) {
    Key caKey = NewKey();
    // The null issuer makes this one self-signed. Serials 1, 2 and 3 keep the certificates
    // distinct under one issuer.
    Certificate ca = Make(caKey.get(), {authorityName, 1, true}, nullptr, caKey.get(), validity);
    Key serverKey = NewKey();
    Certificate server =
        Make(serverKey.get(), {"localhost", 2, false, "IP:127.0.0.1,DNS:localhost"}, ca.get(), caKey.get(), validity);
    Key clientKey = NewKey();
    Certificate client = Make(clientKey.get(), {authorityName + " Client", 3, false}, ca.get(), caKey.get(), validity);
    return CertificateSet{ToPem(ca.get()),     ToPem(caKey.get()),  ToPem(server.get()),
                          ToPem(serverKey.get()), ToPem(client.get()), ToPem(clientKey.get())};
}

std::vector<std::uint8_t> CertificateSet::ClientPkcs12(const std::string& password) const {
    Certificate certificate(FromPem<X509, PEM_read_bio_X509>(clientCertificatePem));
    Key key(FromPem<EVP_PKEY, PEM_read_bio_PrivateKey>(clientKeyPem));
    // The null argument leaves the authority's certificate out of the bundle, and the zeros select
    // OpenSSL's default algorithms and iteration counts.
    PKCS12* bundle = PKCS12_create(password.c_str(), "client", key.get(), certificate.get(), nullptr, 0, 0, 0, 0, 0);
    Check(bundle != nullptr, "PKCS#12 creation failed");
    unsigned char* der = nullptr;
    // Because `der` starts as null, OpenSSL allocates the buffer itself, and OPENSSL_free must
    // release it.
    const int size = i2d_PKCS12(bundle, &der);
    PKCS12_free(bundle);
    Check(size > 0, "PKCS#12 encoding failed");
    std::vector<std::uint8_t> bytes(der, der + size);
    OPENSSL_free(der);
    return bytes;
}

}  // namespace Engine::Crypto
