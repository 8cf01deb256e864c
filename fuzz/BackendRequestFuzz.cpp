#include <cstdint>
#include <string>
#include <string_view>

#include "tools/backend/ApiService.h"
#include "tools/backend/IngestService.h"

using namespace Backend;

// Serves outside bytes as the local backend does: the first line is the request target, the rest
// the body, tried with each method against the API and as an analytics batch. Any bytes must give
// an answer, never a crash or an escaping exception.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Database database(":memory:");
    static const Seed seed = Seed::Load(CUROVA_BACKEND_SEED);
    static ApiService api(database, seed, [] {
        BackendSettings settings;
        settings.passwordIterations = 1;
        return settings;
    }(), Jwt(std::vector<std::uint8_t>(32, 3)), [] { return std::int64_t{1'800'000'000}; });
    static IngestService ingest(database);

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string target(input.substr(0, newline));
    const std::string body(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1));
    for (const char* method : {"GET", "POST", "DELETE"}) api.Handle({method, target, "session=x", body});
    ingest.Handle("application/json; charset=utf-8", body, "2027-01-01T00:00:00Z");
    return 0;
}
