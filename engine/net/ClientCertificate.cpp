#include "engine/net/ClientCertificate.h"

namespace Engine::Net {

ClientCertificate ClientCertificate::FromPem(std::string_view certificatePem, std::string_view keyPem, std::string password) {
    ClientCertificate result;
    result.format = Format::Pem;
    result.certificate.assign(certificatePem.begin(), certificatePem.end());
    result.key.assign(keyPem.begin(), keyPem.end());
    result.password = std::move(password);
    return result;
}

ClientCertificate ClientCertificate::FromPkcs12(std::vector<std::uint8_t> bundle, std::string password) {
    ClientCertificate result;
    result.format = Format::Pkcs12;
    result.certificate = std::move(bundle);
    result.password = std::move(password);
    return result;
}

}  // namespace Engine::Net
