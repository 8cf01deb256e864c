/*
 * Loads a server certificate, its private key and, if given, a client authority from PEM text into
 * an OpenSSL context. FromPem parses each text into an owning pointer and ConfigureTlsServer
 * installs the results; the context takes its own references, so the local pointers may be
 * released on return.
 */
#include "engine/crypto/TlsServerContext.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <memory>

namespace Engine::Crypto {
namespace {

template <class T, T* (*Read)(BIO*, T**, pem_password_cb*, void*), void (*Free)(T*)>
std::unique_ptr<T, void (*)(T*)> FromPem(const std::string& pem) {
    // The BIO reads the text in place rather than copying it, so `pem` has to stay alive until
    // BIO_free.
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    T* value = bio != nullptr ? Read(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    return {value, Free};
}

}  // namespace

bool ConfigureTlsServer(SSL_CTX& context, const std::string& certificatePem, const std::string& keyPem,
                        const std::string& clientAuthorityPem) {
    const auto certificate = FromPem<X509, PEM_read_bio_X509, X509_free>(certificatePem);
    const auto key = FromPem<EVP_PKEY, PEM_read_bio_PrivateKey, EVP_PKEY_free>(keyPem);
    if (!certificate || !key || SSL_CTX_use_certificate(&context, certificate.get()) != 1 ||
        SSL_CTX_use_PrivateKey(&context, key.get()) != 1 || SSL_CTX_check_private_key(&context) != 1)
        return false;
    if (clientAuthorityPem.empty()) return true;
    const auto authority = FromPem<X509, PEM_read_bio_X509, X509_free>(clientAuthorityPem);
    if (!authority || X509_STORE_add_cert(SSL_CTX_get_cert_store(&context), authority.get()) != 1) return false;
    // SSL_VERIFY_PEER alone would let a client without any certificate finish the handshake; the
    // second flag refuses it.
    SSL_CTX_set_verify(&context, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    return true;
}

}  // namespace Engine::Crypto
