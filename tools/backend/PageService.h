#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace Backend {

struct PageAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

// The local placement page and what it talks to, over plain HTTP on 127.0.0.1:
// - GET "/" (or "/index.html"), "/page.js" and "/form.html": the page's files, read once from
//   the page folder at start (no other file of it is ever served);
// - POST "/form" (form-encoded, a member "req"): the test sign-in form of a sub view, which marks
//   that request id as signed in;
// - GET "/auth/{id}": the auth check, 200 once the form of request `id` was sent, 404 before.
// Thread-safe.
class PageService {
public:
    // Throws std::runtime_error when a file of `pageFolder` cannot be read.
    explicit PageService(const std::filesystem::path& pageFolder);

    PageAnswer Handle(const std::string& method, const std::string& path, const std::string& body);

    static constexpr const char* kAuthPath = "/auth/";

private:
    PageAnswer SendForm(const std::string& body);

    std::map<std::string, PageAnswer> _files;  // by path
    std::mutex _mutex;
    std::set<std::string> _signedIn;  // request ids whose form was sent
};

}  // namespace Backend
