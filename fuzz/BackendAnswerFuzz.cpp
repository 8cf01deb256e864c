#include <cstdint>
#include <string_view>
#include <vector>

#include "services/network/AbTestModel.h"
#include "services/network/CustomDataResponse.h"
#include "services/network/Detail/AnswerReading.h"
#include "services/network/Detail/LogMasking.h"
#include "services/network/UserModel.h"

using namespace Runtime::Network;

// Reads a backend answer as the client does, as envelopes of several shapes, and masks it for
// the log: any bytes must give an envelope or none, never a crash or an exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const auto firstLine = Detail::ReadFirstLine(body);
    Detail::ReadEnvelope<Runtime::User::UserModel>(firstLine);
    Detail::ReadEnvelope<std::vector<AbTestModel::AbTest>>(firstLine);
    Detail::ReadEnvelope<CustomDataResponse<Engine::Text::JsonNode>>(firstLine);
    Detail::MaskSecrets(body.substr(0, body.find('\n')));
    return 0;
}
