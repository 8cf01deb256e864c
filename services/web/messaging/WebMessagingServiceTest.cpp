/*
 * Plays the placement page against the messaging service and checks which events come out, with
 * which arguments, and what reaches the log. The test class subscribes a recorder to the service's
 * events, and each one raised is appended to a shared list as text, such as
 * StorageSet('score','12'). Most tests send a message through the fake view, step one frame, then
 * compare that list and the captured log with what is expected. Both collect across messages, so
 * the table tests clear the list for each case, and the log too when they check it case by case.
 */
#include "services/web/messaging/WebMessagingService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "services/web/messaging/MessagingFixture.h"

namespace External::WV::Messaging {
namespace {

using Engine::LogLevel;

std::string Describe(const std::string& text) { return "'" + text + "'"; }
// Quotes around texts keep an empty text, shown as '', apart from a missing one, shown as absent.
std::string Describe(const std::optional<std::string>& text) { return text ? Describe(*text) : "absent"; }
std::string Describe(bool value) { return value ? "true" : "false"; }
std::string Describe(int value) { return std::to_string(value); }
// Must stay below the overloads for single values. Its call for each item finds only those
// declared before it when the item is an int or a standard type, since argument-dependent lookup
// does not search this namespace for them.
template <class T>
std::string Describe(const std::vector<T>& items) {
    std::string text = "[";
    // A length above 1 means that an item already follows the bracket, so a comma is due: 104 and
    // 105 give [104,105].
    for (const T& item : items) text += (text.size() > 1 ? "," : "") + Describe(item);
    return text + "]";
}

// Records every event of the service as "Name(arguments)".
class WebMessagingServiceTest : public Testing::MessagingFixture {
protected:
    // The base fixture has already built the service, so its events can be subscribed here. These
    // recorders come first in each event's list, ahead of subscribers that a test adds itself.
    WebMessagingServiceTest() {
        Record(service.CreateSubWebView(), "CreateSubWebView");
        Record(service.ApplyAJWT(), "ApplyAJWT");
        Record(service.RefreshAccountData(), "RefreshAccountData");
        Record(service.Close(), "Close");
        Record(service.StorageSet(), "StorageSet");
        Record(service.StorageGet(), "StorageGet");
        Record(service.OpenLink(), "OpenLink");
        Record(service.OpenStore(), "OpenStore");
        Record(service.MixpanelEvent(), "MixpanelEvent");
        Record(service.OpenBrowser(), "OpenBrowser");
        Record(service.CancelBrowser(), "CancelBrowser");
        Record(service.Ready(), "Ready");
        Record(service.GetData(), "GetData");
        Record(service.UrlSchemesToCheck(), "UrlSchemesToCheck");
        Record(service.PlaySound(), "PlaySound");
        Record(service.OpenMediatorAd(), "OpenMediatorAd");
        Record(service.EnableAllAds(), "EnableAllAds");
        Record(service.OpenNetworkAd(), "OpenNetworkAd");
        Record(service.ShareText(), "ShareText");
        Record(service.CloseSubView(), "CloseSubView");
        Record(service.RotateScreen(), "RotateScreen");
        Record(service.ChangeLanguage(), "ChangeLanguage");
        Record(service.OpenMyGames(), "OpenMyGames");
        Record(service.OpenStoreOverlay(), "OpenStoreOverlay");
        Record(service.CloseStoreOverlay(), "CloseStoreOverlay");
        Record(service.PromoGamesRequested(), "PromoGamesRequested");
        Record(service.GetLimitedTimer(), "GetLimitedTimer");
        Record(service.StartTimer(), "StartTimer");
        Record(service.HideBanner(), "HideBanner");
        Record(service.blockBanner(), "blockBanner");
    }

    template <class... Args>
    void Record(Engine::Delegate<Args...>& event, std::string name) {
        // The fold appends the arguments from left to right. A text still ending in the opening
        // bracket has no argument yet and gets no comma; an event without arguments becomes
        // Ready().
        event.Add(Engine::Listener<Args...>::Of([this, name](Args... args) {
            std::string text = name + "(";
            ((text += (text.back() == '(' ? "" : ",") + Describe(args)), ...);
            raised.push_back(text + ")");
        }));
    }

    // A page message of kind `eventName` with `payload` (JSON text) from the page's request "r1".
    void ReceiveKind(const std::string& eventName, const std::string& payload, const std::string& reqId = "r1") {
        // The parts are pasted in without escaping. The payload must be valid JSON by itself, so a
        // text needs its own quotes, and null stands for no payload.
        Receive(R"({"eventName":")" + eventName + R"(","instance":"page","reqId":")" + reqId + R"(","payload":)" +
                payload + "}");
    }

    std::vector<std::string> raised;
};

// One row for each kind, with the exact text that the recorder should produce. The member name
// inside a payload varies from row to row because only the first member's value is read.
TEST_F(WebMessagingServiceTest, EachKindRaisesItsEventWithItsArgument) {
    struct Case {
        const char* eventName;
        const char* payload;
        const char* raised;  // "" for none
    } cases[] = {
        {"getData", "null", "GetData()"},
        {"ready", "null", "Ready()"},
        {"openBrowser", "null", ""},  // no placement request: "r1" is not the current id
        {"cancelBrowser", "null", ""},
        {"storageGet", R"({"key":"score"})", "StorageGet('score')"},
        {"storageGet", "{}", "StorageGet('')"},
        {"storageSet", R"({"key":"score","value":"12"})", "StorageSet('score','12')"},
        {"storageSet", R"({"Key":"score"})", "StorageSet('score',absent)"},
        {"mixpanelEvent", R"({"value":"e30="})", "MixpanelEvent('e30=')"},
        {"applyAJWT", R"({"token":"eyJ.x.y"})", "ApplyAJWT('eyJ.x.y')"},
        {"refreshAccountData", "null", "RefreshAccountData()"},
        {"openLink", R"({"url":"https://example.org/"})", "OpenLink('https://example.org/')"},
        {"openStore", R"({"id":"com.curova.farm"})", "OpenStore('com.curova.farm')"},
        {"openMyGames", "null", "OpenMyGames()"},
        {"openStoreOverlay", R"({"key":"k","value":"v"})", "OpenStoreOverlay('k','v')"},
        {"closeStoreOverlay", "null", "CloseStoreOverlay()"},
        {"playSound", R"({"sound":"pop"})", "PlaySound('pop')"},
        {"shareText", R"({"codes":[104,105]})", "ShareText([104,105])"},
        {"rotateScreen", R"({"portrait":true})", "RotateScreen(true)"},
        {"changeLanguage", R"({"lang":"de"})", "ChangeLanguage('de')"},
        {"checkInstalledApps", R"({"apps":["com.a","com.b"]})", "UrlSchemesToCheck(['com.a','com.b'])"},
        {"providePromoGames", "null", "PromoGamesRequested()"},
        {"openSubView", R"({"url":"https://plaxi.curova.invalid/sub"})", "CreateSubWebView('https://plaxi.curova.invalid/sub')"},
        {"closeSubView", "null", "CloseSubView()"},
        {"getTimer", "null", "GetLimitedTimer()"},
        {"startTimer", R"({"seconds":30})", "StartTimer(30)"},
        {"openMediatorAd", R"({"type":"interstitial"})", "OpenMediatorAd('interstitial')"},
        {"openNetworkAd", R"({"type":"x"})", "OpenNetworkAd('x')"},
        {"enableAllAds", R"({"on":false})", "EnableAllAds(false)"},
        {"hideBanner", R"({"hide":true})", "HideBanner(true)"},
        {"blockBanner", R"({"block":"true"})", "blockBanner(true)"},
        {"somethingElse", R"({"a":1})", ""},
        {"GetData", "null", ""},  // kinds compare exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventName + std::string(" ") + c.payload);
        raised.clear();
        ReceiveKind(c.eventName, c.payload);
        // The comparison covers the whole list, so an extra event fails the case just as a missing
        // one does. An empty expected text, seen by its first character being the terminator,
        // stands for an empty list.
        EXPECT_EQ(raised, *c.raised ? std::vector<std::string>{c.raised} : std::vector<std::string>{});
    }
    // The log is not cleared between cases, so this covers the whole table: unknown kinds and
    // placement messages with a foreign id are ignored without an error.
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

// Pins how strictly values are read. A bool must be true or false in lower case, bare or in a
// string, and 1 is not accepted. An int must fit 32 bits and be written without fraction or
// exponent, so 2147483648, 12.5 and 1e3 are dropped. Text accepts any value: an object becomes its
// compact JSON, 7 becomes '7' and null becomes an empty text.
TEST_F(WebMessagingServiceTest, TypedValuesReadFromJsonOrFromAStringHoldingIt) {
    struct Case {
        const char* eventName;
        const char* payload;
        const char* raised;  // "" when dropped with an error line
    } cases[] = {
        {"hideBanner", R"({"v":true})", "HideBanner(true)"},
        {"hideBanner", R"({"v":"true"})", "HideBanner(true)"},
        {"hideBanner", R"({"v":"false","w":true})", "HideBanner(false)"},  // the first member counts
        {"hideBanner", "{}", ""},
        {"hideBanner", R"({"v":"True"})", ""},
        {"hideBanner", R"({"v":1})", ""},
        {"startTimer", R"({"v":12})", "StartTimer(12)"},
        {"startTimer", R"({"v":"12"})", "StartTimer(12)"},
        {"startTimer", R"({"v":-2147483648})", "StartTimer(-2147483648)"},
        {"startTimer", R"({"v":2147483648})", ""},
        {"startTimer", R"({"v":12.5})", ""},
        {"startTimer", R"({"v":1e3})", ""},
        {"checkInstalledApps", R"({"v":"[\"com.a\"]"})", "UrlSchemesToCheck(['com.a'])"},
        {"checkInstalledApps", R"({"v":[]})", "UrlSchemesToCheck([])"},
        {"checkInstalledApps", R"({"v":[1]})", ""},
        {"shareText", R"({"v":"[72,105]"})", "ShareText([72,105])"},
        {"shareText", R"({"v":[72,"i"]})", ""},
        {"openLink", R"({"v":{"a":[1,2]}})", R"(OpenLink('{"a":[1,2]}'))"},
        {"openLink", R"({"v":null})", "OpenLink('')"},
        {"openLink", R"({"v":7})", "OpenLink('7')"},
        {"openLink", R"({"v":"say \"hi\"\n"})", "OpenLink('say \"hi\"\n')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eventName + std::string(" ") + c.payload);
        raised.clear();
        // Needed for each case because the checks below count log lines, and the errors of earlier
        // rows would add up.
        log.Clear();
        ReceiveKind(c.eventName, c.payload);
        if (*c.raised) {
            EXPECT_EQ(raised, std::vector<std::string>{c.raised});
            EXPECT_EQ(log.failureCount(), 0) << log.Dump();
        } else {
            EXPECT_TRUE(raised.empty());
            // A dropped value must leave exactly one error that names the kind, so the loss can be
            // seen in the log.
            EXPECT_EQ(log.Count(LogLevel::Error, std::string("web view message value error: ") + c.eventName), 1) << log.Dump();
        }
    }
}

// The expected character counts are those of the Base64 piece, not of the JSON. The 13 characters
// of the cut-off JSON fill five groups of three bytes, the last one padded, and five groups of
// four characters make 20.
TEST_F(WebMessagingServiceTest, MalformedMessagesRaiseNothingAndLogOneLineWithoutTheirData) {
    // The closing exclamation mark is outside the Base64 alphabet and makes the piece unreadable.
    // It counts toward the logged length: 28 characters plus 1 give 29.
    const std::string notBase64 = "eyJldmVudE5hbWUiOiJyZWFkeSJ9!";
    struct Case {
        const char* name;
        std::string url;
        std::string line;  // "" for none
    } cases[] = {
        {"no data", "curova://message?token=secret", "message parse error"},
        {"bad Base64", "curova://message?data=" + notBase64, "web view message parse error (29 characters)"},
        {"not JSON", MessageUrl("{\"eventName\":"), "web view message parse error (20 characters)"},
        {"JSON null", MessageUrl("null"), ""},
        {"not an object", MessageUrl(R"(["ready"])"), "web view message parse error (12 characters)"},
        {"payload not an object", MessageUrl(R"({"eventName":"ready","payload":[1]})"),
         "web view message parse error (48 characters)"},
        {"eventName not a text", MessageUrl(R"({"eventName":5})"), "web view message parse error (20 characters)"},
        {"no eventName", MessageUrl(R"({"instance":"page"})"), ""},
        {"a value that does not read", MessageUrl(R"({"eventName":"rotateScreen","payload":{"v":"up"}})"),
         "web view message value error: rotateScreen"},
        {"no payload object", MessageUrl(R"({"eventName":"openLink","payload":null})"),
         "web view message value error: openLink"},
        {"no key", MessageUrl(R"({"eventName":"storageSet","payload":{"value":"v"}})"),
         "web view message value error: storageSet"},
        {"loaded", "curova://loaded?data=" + Engine::Crypto::Base64::Encode(R"({"eventName":"ready"})"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        log.Clear();
        ReceiveUrl(c.url);
        EXPECT_TRUE(raised.empty());
        if (c.line.empty()) {
            // Silence is required here, not just the absence of errors: a null message, one
            // without an eventName and the loaded path must not log at all.
            EXPECT_TRUE(log.entries().empty()) << log.Dump();
        } else {
            // An assertion that stops the test, because the next lines read the first entry and
            // there may be none.
            ASSERT_EQ(log.entries().size(), 1u) << log.Dump();
            EXPECT_EQ(log.entries()[0].message, c.line);
            EXPECT_EQ(log.entries()[0].level, LogLevel::Error);
        }
        // Checked for every case: neither the query text of the address nor the unreadable piece
        // may turn up in the log.
        EXPECT_FALSE(log.Contains("secret"));
        EXPECT_FALSE(log.Contains(notBase64));
    }
}

TEST_F(WebMessagingServiceTest, PercentEscapesAreNotDecodedAndOnlyTheFirstDataPieceCounts) {
    const std::string ready = Engine::Crypto::Base64::Encode(R"({"eventName":"ready"})");
    // Two pieces in one address: the first holds ready and the second close. Only Ready() may be
    // raised.
    ReceiveUrl("curova://message?data=" + ready + "?data=" + Engine::Crypto::Base64::Encode(R"({"eventName":"close"})"));
    EXPECT_EQ(raised, std::vector<std::string>{"Ready()"});
    raised.clear();
    // Replacing zero characters at position 0 inserts the escape in front of the encoded text. As
    // it is not decoded, the percent sign stays in the piece and the message is dropped.
    ReceiveUrl("curova://message?data=" + Engine::Crypto::Base64::Encode(R"({"eventName":"openLink","payload":{"u":"a"}})")
                                              .replace(0, 0, "%20"));
    EXPECT_TRUE(raised.empty());
}

TEST_F(WebMessagingServiceTest, CaseOfMemberNamesIsForgivenAndInvalidUtf8Replaced) {
    // The byte sits in an ordinary literal between two raw ones because raw strings do not process
    // escapes. E9 alone is not valid UTF-8, so the text must arrive with the three bytes EF BF BD,
    // the replacement character U+FFFD, in its place.
    Receive(R"({"EVENTNAME":"openLink","Payload":{"u":"caf)" "\xE9" R"("}})");
    EXPECT_EQ(raised, std::vector<std::string>{"OpenLink('caf\xEF\xBF\xBD')"});
}

TEST_F(WebMessagingServiceTest, CopyToClipboardPutsTheTextOnTheClipboard) {
    ReceiveKind("copyToClipboard", R"({"text":"abc"})");
    EXPECT_EQ(device.clipboard, "abc");
    // The clipboard is written by the service itself, so no subscriber hears of this kind.
    EXPECT_TRUE(raised.empty());
}

TEST_F(WebMessagingServiceTest, MessagesOfAnotherViewAreIgnored) {
    Engine::Web::WebView* other = Engine::GameObject::Create("Sub")->AddComponent<Engine::Web::WebView>();
    // The second view is wired to the same handler, so the message does reach the service and only
    // the comparison with its own view can drop it.
    other->OnMessageReceived().Add(&service, &WebMessagingService::WebViewOnMessageReceived);
    // The last argument picks the sending view by index; the one just created is the last in the
    // list.
    fake.SendMessage(MessageUrl(R"({"eventName":"ready"})"), kPage, true, static_cast<int>(fake.views.size()) - 1);
    world.Step();
    EXPECT_TRUE(raised.empty());
    // Not even a refusal warning is expected, although the sender's address is the right one,
    // because another view's messages are dropped before the origin is looked at.
    EXPECT_TRUE(log.entries().empty());
}

// Origins compare by scheme, host and port. Upper case and an explicit 443 still match, and path,
// query and fragment do not count. Another scheme or port, a parent or sub domain, and a host name
// that appears only as user info or in the path do not match. A frame inside the page is refused
// even with the right origin.
TEST_F(WebMessagingServiceTest, OnlyThePlacementPagesOwnMainFrameIsHeard) {
    struct Case {
        const char* sender;
        bool mainFrame;
        bool accepted;
    } cases[] = {
        {"https://plaxi.curova.invalid/placement/", true, true},
        {"HTTPS://PLAXI.Curova.Invalid/Other?x=1#y", true, true},
        {"https://plaxi.curova.invalid:443/", true, true},
        {"https://plaxi.curova.invalid/placement/", false, false},  // a same-origin iframe
        {"http://plaxi.curova.invalid/", true, false},
        {"https://plaxi.curova.invalid:8443/", true, false},
        {"https://other.invalid/", true, false},
        {"https://sub.plaxi.curova.invalid/", true, false},
        {"https://curova.invalid/", true, false},
        {"https://plaxi.curova.invalid.evil.example/", true, false},
        {"https://plaxi.curova.invalid@evil.example/", true, false},
        {"https://user:pw@evil.example/plaxi.curova.invalid", true, false},
        {"data:text/html,<script>1</script>", true, false},
        {"about:blank", true, false},
        {"file:///plaxi.curova.invalid/index.html", true, false},
        {"", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sender + std::string(c.mainFrame ? " main" : " frame"));
        raised.clear();
        log.Clear();
        Receive(R"({"eventName":"applyAJWT","payload":{"t":"eyJsecret"}})", c.sender, c.mainFrame);
        EXPECT_EQ(raised.size(), c.accepted ? 1u : 0u);
        // Each refusal must log one warning and each accepted message none, so a refused sender is
        // noticed without its content being shown.
        EXPECT_EQ(log.Count(LogLevel::Warning, "[WebMessagingService] Message refused"), c.accepted ? 0 : 1);
        // Base64 of a JSON text that starts with a brace and a quote begins with these same three
        // letters, so this check covers the encoded message as well as the token inside it.
        EXPECT_FALSE(log.Contains("eyJ")) << log.Dump();
        EXPECT_FALSE(log.Contains("curova://")) << log.Dump();
    }
}

TEST_F(WebMessagingServiceTest, AFailingSubscriberEndsThatMessagesDispatch) {
    service.GetData().Add(Engine::Listener<>::Of([] { throw std::runtime_error("subscriber failed"); }));
    // Added after the throwing subscriber, so its absence from the list shows that the exception
    // ended the event's remaining calls.
    Record(service.GetData(), "GetDataAfter");
    ReceiveKind("getData", "null");
    EXPECT_EQ(raised, std::vector<std::string>{"GetData()"});
    EXPECT_EQ(log.Count(LogLevel::Exception), 1);
    // The exception also leaves Dispatch before the flag is set, so waiting deep links stay held
    // back.
    EXPECT_FALSE(service.PlaxiFirstDataRequestDone());
    // The failure must stay limited to one message; the next one is handled as usual.
    ReceiveKind("ready", "null");
    EXPECT_EQ(raised.back(), "Ready()");
}

TEST_F(WebMessagingServiceTest, TheFirstGetDataIsDoneAfterItsSubscribersRan) {
    // Starts as true so that the test also fails if the subscriber does not run at all.
    bool doneDuringDispatch = true;
    service.GetData().Add(Engine::Listener<>::Of([&] { doneDuringDispatch = service.PlaxiFirstDataRequestDone(); }));
    EXPECT_FALSE(service.PlaxiFirstDataRequestDone());
    ReceiveKind("getData", "null");
    EXPECT_FALSE(doneDuringDispatch);
    EXPECT_TRUE(service.PlaxiFirstDataRequestDone());
}

TEST_F(WebMessagingServiceTest, SubViewRequestIdIsTheLastOpenSubViews) {
    EXPECT_EQ(service.LastOpenSubViewReqId(), "");
    ReceiveKind("openSubView", R"({"u":"a"})", "sv1");
    ReceiveKind("openSubView", R"({"u":"b"})", "sv2");
    EXPECT_EQ(service.LastOpenSubViewReqId(), "sv2");
    // An empty payload has no value to read, so no event is raised, yet the request still becomes
    // the last one and its id is reported.
    ReceiveKind("openSubView", "{}", "sv3");  // replaced before the value is read
    EXPECT_EQ(service.LastOpenSubViewReqId(), "sv3");
}

}  // namespace
}  // namespace External::WV::Messaging
