#include "engine/net/Origin.h"

#include <gtest/gtest.h>

namespace Engine::Net {
namespace {

TEST(Origin, SerialisesSchemeHostAndNonDefaultPort) {
    struct Case {
        const char* url;
        const char* origin;
    } cases[] = {
        {"http://127.0.0.1:8080/page?x=1#top", "http://127.0.0.1:8080"},
        {"HTTPS://Plaxi.Example.ORG/a/b", "https://plaxi.example.org"},
        {"http://example.org:80/", "http://example.org"},
        {"https://example.org:443", "https://example.org"},
        {"https://example.org:80/", "https://example.org:80"},
        {"http://example.org:0080/", "http://example.org"},
        {"wss://example.org:443/socket", "wss://example.org"},
        {"http://user:secret@example.org/", "http://example.org"},
        {"http://127.0.0.1:8080@evil.example/", "http://evil.example"},
        {"http://[::1]:9000/", "http://[::1]:9000"},
        {"http://sub.example.org/", "http://sub.example.org"},
        {"data:text/html,<p>hi</p>", "null"},
        {"file:///etc/passwd", "null"},
        {"about:blank", "null"},
        {"javascript:alert(1)", "null"},
        {"curova://message?data=e30=", "null"},
        {"", "null"},
        {"not a url", "null"},
        {"http://", "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Origin::Of(c.url), c.origin);
    }
}

TEST(Origin, OpaqueOriginsAreNeverTheSame) {
    EXPECT_TRUE(Origin::IsSame("http://EXAMPLE.org:80/a", "http://example.org/b"));
    EXPECT_FALSE(Origin::IsSame("http://example.org/", "https://example.org/"));
    EXPECT_FALSE(Origin::IsSame("http://example.org/", "http://example.org:81/"));
    EXPECT_FALSE(Origin::IsSame("data:text/plain,a", "data:text/plain,a"));
    EXPECT_FALSE(Origin::IsSame("about:blank", "about:blank"));
}

}  // namespace
}  // namespace Engine::Net
