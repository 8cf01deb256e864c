#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Net {

// A client certificate with its private key, held in memory (never written to a file).
struct ClientCertificate {
    enum class Format { Pem, Pkcs12 };

    Format format = Format::Pem;
    // PEM: the certificate; PKCS#12: the whole bundle (certificate and key).
    std::vector<std::uint8_t> certificate;
    // PEM only: the private key.
    std::vector<std::uint8_t> key;
    // Pass phrase of an encrypted key or bundle; empty when there is none.
    std::string password;

    static ClientCertificate FromPem(std::string_view certificatePem, std::string_view keyPem, std::string password = {});
    static ClientCertificate FromPkcs12(std::vector<std::uint8_t> bundle, std::string password);
};

}  // namespace Engine::Net
