#pragma once

#include <string>

struct ssl_ctx_st;  // OpenSSL's SSL_CTX

namespace Engine::Crypto {

// Sets up a TLS server context to serve `certificatePem` with `keyPem`. With a
// `clientAuthorityPem`, only clients presenting a certificate signed by that authority complete
// the handshake. False when a PEM cannot be read or does not match.
bool ConfigureTlsServer(ssl_ctx_st& context, const std::string& certificatePem, const std::string& keyPem,
                        const std::string& clientAuthorityPem = {});

}  // namespace Engine::Crypto
