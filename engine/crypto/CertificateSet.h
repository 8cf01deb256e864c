#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Crypto {

// A certificate authority made at run time, with a server certificate for 127.0.0.1 and
// localhost and a client certificate, both signed by it; EC P-256 keys, SHA-256 signatures,
// everything PEM. The keys are secrets: keep them in memory or in owner-only files.
struct CertificateSet {
    std::string caPem;
    std::string caKeyPem;
    std::string serverCertificatePem;
    std::string serverKeyPem;
    std::string clientCertificatePem;
    std::string clientKeyPem;

    // A new authority named `authorityName` and its two certificates, valid from an hour ago
    // for `validity`. Throws CryptoError when OpenSSL fails.
    static CertificateSet Generate(const std::string& authorityName, std::chrono::hours validity);

    // The client certificate and key as a PKCS#12 bundle protected by `password`.
    std::vector<std::uint8_t> ClientPkcs12(const std::string& password) const;
};

}  // namespace Engine::Crypto
