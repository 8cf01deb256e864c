#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine::Testing {

// A certificate authority made at run time with a server certificate for 127.0.0.1 and
// localhost and a client certificate, all signed by it (EC P-256 keys). Nothing is committed:
// every process makes its own. Shared() makes one set per process.
struct TestCertificates {
    std::string caPem;
    std::string serverCertificatePem;
    std::string serverKeyPem;
    std::string clientCertificatePem;
    std::string clientKeyPem;

    static TestCertificates Generate(const std::string& authorityName = "Curova Test CA");
    static const TestCertificates& Shared();

    // The client certificate and key as a PKCS#12 bundle protected by `password`.
    std::vector<std::uint8_t> ClientPkcs12(const std::string& password) const;
    // Writes the CA certificate to `file` (PEM), for clients that read a CA file.
    void WriteCaFile(const std::filesystem::path& file) const;
};

}  // namespace Engine::Testing
