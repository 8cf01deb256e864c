#include <gtest/gtest.h>

#include "engine/text/ArabicShaping.h"

namespace Engine::Text {
namespace {

TEST(ArabicShaping, GivesPresentationFormsInDisplayOrder) {
    struct Case {
        const char* name;
        const char* logical;
        ArabicShaping::Options options;
        const char* display;
    } cases[] = {
        // marhaba: meem initial, reh final, hah initial, beh medial, alef final; reversed for display.
        {"one word", "\u0645\u0631\u062D\u0628\u0627", {}, "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        // "marhaba bik": the second word comes first on screen.
        {"two words", "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643", {}, "\uFEDA\uFE91 \uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        // salam: seen initial, lam-alef ligature (final form), meem isolated.
        {"lam-alef ligature", "\u0633\u0644\u0627\u0645", {}, "\uFEE1\uFEFC\uFEB3"},
        // Digits keep their left-to-right order; with hinduDigits they become Arabic-Indic.
        {"digits kept", "\u0628 12", {}, "12 \uFE8F"},
        {"hindi digits", "\u0628 12", {true, true}, "\u0661\u0662 \uFE8F"},
        // A fatha on beh takes its medial form with diacritics kept, and goes with them removed.
        {"diacritics kept", "\u0628\u064E\u0628", {}, "\uFE90\uFE77\uFE91"},
        {"diacritics removed", "\u0628\u064E\u0628", {false, false}, "\uFE90\uFE91"},
        {"lines keep their order", "\u0628\u0628\n\u0643", {}, "\uFE90\uFE91\n\uFED9"},
        {"latin unchanged", "Hello 42", {}, "Hello 42"},
        {"empty", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArabicShaping::Shape(c.logical, c.options), c.display);
    }
}

}  // namespace
}  // namespace Engine::Text
