/*
 * Answers the sign-in page's requests from memory, with a set of request ids as its one changing
 * state. The constructor loads the page files into a map that is only read afterwards, so Handle
 * looks pages up without a lock. SendForm adds a request id to the set and the auth path of Handle
 * looks for it; both take the mutex, because the two requests can come on different threads.
 */
#include "tools/backend/PageService.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/crypto/PercentEncoding.h"

namespace Backend {
namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr std::size_t kMaxRequestId = 200;

// The value of `name` in a form-encoded body; nullopt when absent or badly encoded.
std::optional<std::string> FormValue(std::string_view body, std::string_view name) {
    // Each pass cuts one pair off the front. With the name "req", "a=1&req=x%2By+z" skips "a" and
    // gives "x+y z".
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        std::string pair(body.substr(0, amp));
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        for (char& c : pair) {
            // Done before unescaping, so that a plus sent as %2B stays a plus.
            if (c == '+') c = ' ';
        }
        const std::size_t equals = pair.find('=');
        const std::optional<std::string> key = Engine::Crypto::PercentEncoding::Unescape(pair.substr(0, equals));
        // A pair with a broken key is passed over, while a broken value of the wanted key ends the
        // search with nullopt. Of duplicates, the first counts.
        if (!key || *key != name) continue;
        return Engine::Crypto::PercentEncoding::Unescape(equals == std::string::npos ? "" : pair.substr(equals + 1));
    }
    return std::nullopt;
}

}  // namespace

PageService::PageService(const std::filesystem::path& pageFolder) {
    const struct { const char* path; const char* file; const char* type; } files[] = {
        {"/", "index.html", kHtml},
        {"/index.html", "index.html", kHtml},
        {"/page.js", "page.js", "text/javascript; charset=utf-8"},
        {"/form.html", "form.html", kHtml},
    };
    for (const auto& file : files) {
        const std::optional<std::string> text = Engine::FileSystem::ReadText(pageFolder / file.file);
        if (!text) throw std::runtime_error("[Backend] cannot read the placement page's " + (pageFolder / file.file).string());
        _files[file.path] = {200, *text, file.type};
    }
}

PageAnswer PageService::Handle(const std::string& method, const std::string& path, const std::string& body) {
    if (path == "/form") return method == "POST" ? SendForm(body) : PageAnswer{405, "only POST\n"};
    if (method != "GET") return {405, "only GET\n"};
    // The id is unescaped as in the form, so "/auth/a%2Fb" asks for "a/b".
    if (path.starts_with(kAuthPath)) {
        const std::optional<std::string> id = Engine::Crypto::PercentEncoding::Unescape(path.substr(std::strlen(kAuthPath)));
        if (!id) return {400, "a broken percent escape\n"};
        std::lock_guard lock(_mutex);
        return _signedIn.contains(*id) ? PageAnswer{200, "OK\n"} : PageAnswer{404, "not signed in yet\n"};
    }
    const auto file = _files.find(path);
    return file != _files.end() ? file->second : PageAnswer{404, "no such page\n"};
}

PageAnswer PageService::SendForm(const std::string& body) {
    const std::optional<std::string> id = FormValue(body, "req");
    // The limit counts decoded bytes: 200 pass, 201 are refused before anything is stored.
    if (!id || id->empty() || id->size() > kMaxRequestId) return {400, "the form needs its request id\n"};
    {
        std::lock_guard lock(_mutex);
        _signedIn.insert(*id);
    }
    return {200, "<!doctype html><meta charset=utf-8><title>Signed in</title><p>Signed in. You may close this window.</p>\n", kHtml};
}

}  // namespace Backend
