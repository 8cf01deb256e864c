/*
 * Checks when an in-app browser view can be made, which addresses it accepts and how a user's
 * close reaches the game. A fake backend records each view it makes, so a refused address shows as
 * an unchanged list. Reports are delivered only by stepping the world, which lets the tests look
 * at the state before and after delivery.
 */
#include "engine/web/SafeBrowsing.h"

#include <gtest/gtest.h>

#include "engine/testing/FakeWebView.h"
#include "engine/testing/TestWorld.h"
#include "engine/web/WebViewBackend.h"

namespace Engine::Web {
namespace {

TEST(SafeBrowsing, IsUnsupportedWithoutABackendOrWhereTheBackendHasNone) {
    Testing::TestWorld world;
    EXPECT_FALSE(SafeBrowsing::IsSupported());
    EXPECT_EQ(SafeBrowsing::Create("https://example.invalid/"), nullptr);

    Testing::FakeWebView& fake = Testing::FakeWebView::Install();
    fake.safeBrowsingSupported = false;
    EXPECT_FALSE(SafeBrowsing::IsSupported());
    EXPECT_EQ(SafeBrowsing::Create("https://example.invalid/"), nullptr);
    EXPECT_TRUE(fake.subViews.empty());
}

TEST(SafeBrowsing, OpensOnlyWebAddresses) {
    Testing::TestWorld world;
    Testing::FakeWebView& fake = Testing::FakeWebView::Install();
    // Other schemes, the empty text and a text without a scheme must all be refused before the
    // backend is asked.
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "curova://message?data=x", "", "notes"}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(SafeBrowsing::Create(url), nullptr);
    }
    EXPECT_TRUE(fake.subViews.empty());
    EXPECT_NE(SafeBrowsing::Create("HTTP://example.invalid/a"), nullptr);
    EXPECT_NE(SafeBrowsing::Create("https://example.invalid/sign-in?x=1"), nullptr);
    EXPECT_EQ(fake.subViews.size(), 2u);
}

TEST(SafeBrowsing, AUserCloseArrivesInTheNextInputPhaseAndNotAfterTheViewWent) {
    Testing::TestWorld world;
    Testing::FakeWebView& fake = Testing::FakeWebView::Install();
    std::unique_ptr<SafeBrowsing> view = SafeBrowsing::Create("https://example.invalid/");
    int closes = 0;
    view->OnClosedByUser().Add(Listener<>::Of([&] { ++closes; }));
    view->Show();
    EXPECT_EQ(fake.subViews[0]->shows, 1);

    fake.CloseSubViewByUser();
    // The close is only queued at this point; the next step raises it.
    EXPECT_EQ(closes, 0);
    world.Step();
    EXPECT_EQ(closes, 1);

    view->Dismiss();
    EXPECT_EQ(fake.subViews[0]->dismissals, 1);
    // This close is queued while the view lives, but the view goes before the step, so the count
    // stays at 1.
    fake.CloseSubViewByUser();
    view.reset();
    EXPECT_TRUE(fake.subViews[0]->destroyed);
    world.Step();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Engine::Web
