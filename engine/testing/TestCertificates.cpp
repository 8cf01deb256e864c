/*
 * Makes certificate sets through the Crypto generator and can write the CA part to disk, throwing
 * when the write fails.
 */
#include "engine/testing/TestCertificates.h"

#include <stdexcept>

#include "engine/core/FileSystem.h"

namespace Engine::Testing {

TestCertificates TestCertificates::Generate(const std::string& authorityName) {
    using namespace std::chrono_literals;
    return TestCertificates{Crypto::CertificateSet::Generate(authorityName, 7 * 24h)};
}

const TestCertificates& TestCertificates::Shared() {
    // Made on the first call, with concurrent callers waiting; if Generate throws, the next call
    // tries again.
    static const TestCertificates shared = Generate();
    return shared;
}

void TestCertificates::WriteCaFile(const std::filesystem::path& file) const {
    if (!FileSystem::WriteAtomically(file, caPem)) throw std::runtime_error("[TestCertificates] cannot write the CA file");
}

}  // namespace Engine::Testing
