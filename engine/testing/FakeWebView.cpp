/*
 * Stands in for the web view backend: it records what the engine asks of each view and lets a test
 * raise the events a real page would. Each created peer writes into a View or SubView record that
 * the fake owns, so the records can still be read after the peer is gone. Scripts are not run;
 * their evaluations queue up until Pump or FinishEvaluations answers them. DecodeSignal turns a
 * recorded signal script back into the text it carries.
 */
#include "engine/testing/FakeWebView.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "engine/web/WebViewBackend.h"

namespace Engine::Testing {
namespace {

constexpr std::string_view kSignalStart = "eventFn('signal','";
constexpr std::string_view kSignalEnd = "');";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("bad hexadecimal digit in a script string literal");
}

// 0xE9 becomes the bytes C3 A9, and 0x20AC becomes E2 82 AC. Three bytes are enough, as the
// callers pass at most four hexadecimal digits.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The text a single-quoted script string literal's body stands for. A raw quote, backslash at the
// end or raw line terminator would break the literal in a real page, so they are refused here.
std::string UnescapeLiteral(std::string_view body) {
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\'' || c == '\n' || c == '\r') throw std::invalid_argument("unescaped quote or line end in a script string literal");
        // Both separators take three bytes in UTF-8, so three are compared at once; near the end
        // substr returns fewer and nothing matches.
        if (body.substr(i, 3) == "\xE2\x80\xA8" || body.substr(i, 3) == "\xE2\x80\xA9") {
            throw std::invalid_argument("unescaped line or paragraph separator in a script string literal");
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == body.size()) throw std::invalid_argument("script string literal ends in a backslash");
        switch (body[i]) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case '0': out += '\0'; break;
            case 'x': {
                // `i` is on the x, and both digits must lie inside the body. For \x4 alone, i is 1
                // and the size 3, so 1 + 2 >= 3 refuses it.
                if (i + 2 >= body.size()) throw std::invalid_argument("short \\x escape");
                AppendUtf8(out, static_cast<unsigned>(HexDigit(body[i + 1]) * 16 + HexDigit(body[i + 2])));
                i += 2;
                break;
            }
            case 'u': {
                if (i + 4 >= body.size()) throw std::invalid_argument("short \\u escape");
                unsigned code = 0;
                for (int k = 1; k <= 4; ++k) code = code * 16 + static_cast<unsigned>(HexDigit(body[i + k]));
                AppendUtf8(out, code);
                // Stops on the last digit, since the loop's own increment moves past it.
                i += 4;
                break;
            }
            default: out += body[i];  // \\ \' \" and any other character stand for themselves
        }
    }
    return out;
}

}  // namespace

// Holds references to the fake and its record, so both must outlive the peer. Destruction only
// marks the record, which is how later events know to skip the view.
class FakeWebView::Peer final : public Web::IWebViewPeer {
public:
    Peer(FakeWebView& fake, View& view) : _fake(fake), _view(view) {}
    ~Peer() override { _view.destroyed = true; }

    void Load(const std::string& url) override { _view.loads.push_back(url); }
    void EvaluateJavaScript(const std::string& script, std::uint64_t evaluation) override {
        _view.scripts.push_back(script);
        // The address stays good while `views` grows, because each View is allocated on its own.
        _fake._pending.push_back({&_view, evaluation});
    }
    void Apply(const Web::WebViewAppearance& appearance) override { _view.appearances.push_back(appearance); }
    void CleanCache() override { ++_view.cacheCleans; }

private:
    FakeWebView& _fake;
    View& _view;
};

class FakeWebView::SubViewPeer final : public Web::ISafeBrowsingPeer {
public:
    explicit SubViewPeer(SubView& view) : _view(view) {}
    ~SubViewPeer() override { _view.destroyed = true; }

    void Show() override { ++_view.shows; }
    void Dismiss() override { ++_view.dismissals; }

private:
    SubView& _view;
};

const Web::WebViewAppearance& FakeWebView::View::appearance() const {
    assert(!appearances.empty() && "the view has applied no appearance yet: step a frame after creating it");
    return appearances.back();
}

std::vector<std::string> FakeWebView::View::Signals() const {
    std::vector<std::string> signals;
    // DecodeSignal throws on any other script, so one such script makes the whole call fail.
    for (const std::string& script : scripts) signals.push_back(DecodeSignal(script));
    return signals;
}

FakeWebView& FakeWebView::Install() {
    auto fake = std::make_unique<FakeWebView>();
    // Taken before the move; the object keeps its address when its ownership passes on.
    FakeWebView& installed = *fake;
    Web::WebViewBackend::Install(std::move(fake));
    return installed;
}

FakeWebView::View& FakeWebView::last() { return At(-1); }

FakeWebView::View& FakeWebView::At(int index) {
    assert(!views.empty() && "no web view was made: add a WebView component after Install()");
    // A negative index means the newest view: with three views, -1 gives 2.
    const std::size_t at = index < 0 ? views.size() - 1 : static_cast<std::size_t>(index);
    assert(at < views.size() && "no web view with that index");
    return *views[at];
}

std::unique_ptr<Web::IWebViewPeer> FakeWebView::CreateView(Web::WebViewPeerEvents events) {
    views.push_back(std::make_unique<View>());
    views.back()->events = std::move(events);
    return std::make_unique<Peer>(*this, *views.back());
}

std::unique_ptr<Web::ISafeBrowsingPeer> FakeWebView::CreateSafeBrowsing(const std::string& url,
                                                                       Web::SafeBrowsingPeerEvents events) {
    // A refused request leaves no record in `subViews`.
    if (!safeBrowsingSupported) return nullptr;
    subViews.push_back(std::make_unique<SubView>());
    subViews.back()->url = url;
    subViews.back()->events = std::move(events);
    return std::make_unique<SubViewPeer>(*subViews.back());
}

void FakeWebView::CloseSubViewByUser(int index) {
    assert(!subViews.empty() && "no in-app browser view was made");
    SubView& view = *subViews[index < 0 ? subViews.size() - 1 : static_cast<std::size_t>(index)];
    if (!view.destroyed) view.events.closedByUser();
}

void FakeWebView::Pump() {
    // While evaluations are held, they wait for the test to call FinishEvaluations itself.
    if (!holdEvaluations) FinishEvaluations(scriptResult);
}

void FakeWebView::FinishEvaluations(const Web::ScriptResult& result) {
    std::vector<Evaluation> pending;
    // Swapped out first, because a callback may evaluate another script; that one joins the empty
    // queue and waits for the next round.
    pending.swap(_pending);
    for (const Evaluation& evaluation : pending) {
        // Checked for each evaluation, as an earlier callback may have destroyed the view.
        if (!evaluation.view->destroyed) evaluation.view->events.scriptFinished(evaluation.id, result);
    }
}

void FakeWebView::SendMessage(const std::string& url, const std::string& senderUrl, bool mainFrame, int index) {
    View& view = At(index);
    if (!view.destroyed) view.events.messageReceived(url, senderUrl, mainFrame);
}

void FakeWebView::ChangeAddress(const std::string& url, int index) {
    View& view = At(index);
    if (!view.destroyed) view.events.addressChanged(url);
}

std::string FakeWebView::DecodeSignal(const std::string& script) {
    const std::string_view text(script);
    // The size check stops the two parts from sharing a quote: eventFn('signal','); has the right
    // start and end, but its 20 characters are fewer than 18 + 3.
    if (!text.starts_with(kSignalStart) || !text.ends_with(kSignalEnd) ||
        text.size() < kSignalStart.size() + kSignalEnd.size()) {
        throw std::invalid_argument("not an eventFn('signal', ...) statement: " + script);
    }
    return UnescapeLiteral(text.substr(kSignalStart.size(), text.size() - kSignalStart.size() - kSignalEnd.size()));
}

}  // namespace Engine::Testing
