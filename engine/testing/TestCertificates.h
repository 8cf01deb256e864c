#pragma once

#include <filesystem>
#include <string>

#include "engine/crypto/CertificateSet.h"

namespace Engine::Testing {

// A certificate set for tests (see Crypto::CertificateSet), valid for a week. Nothing is
// committed: every process makes its own. Shared() makes one set per process.
struct TestCertificates : Crypto::CertificateSet {
    static TestCertificates Generate(const std::string& authorityName = "Curova Test CA");
    static const TestCertificates& Shared();

    // Writes the CA certificate to `file` (PEM), for clients that read a CA file.
    void WriteCaFile(const std::filesystem::path& file) const;
};

}  // namespace Engine::Testing
