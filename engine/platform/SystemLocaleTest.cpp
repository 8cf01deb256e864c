/*
 * Checks the two steps of finding a region separately: first the parsing of locale names with
 * plain strings, then the choice among the environment variables. The second test sets the
 * variables itself, so the result does not depend on the machine's own locale.
 */
#include "engine/platform/SystemLocale.h"

#include <gtest/gtest.h>

#include "engine/testing/ScopedEnvironment.h"

namespace Engine {
namespace {

TEST(SystemLocale, TheRegionIsTheTerritoryOfTheLocaleName) {
    struct Case {
        const char* locale;
        std::optional<std::string> region;
    } cases[] = {{"de_DE.UTF-8", "DE"}, {"en_us", "US"}, {"pt_BR@euro", "BR"}, {"C.UTF-8", std::nullopt},
                 {"POSIX", std::nullopt}, {"en", std::nullopt}, {"es_419.UTF-8", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SystemLocale::RegionOf(c.locale), c.region);
    }
}

TEST(SystemLocale, TheFirstLocaleVariableThatIsSetCounts) {
    Testing::ScopedEnvironment lang("LANG", "fr_FR.UTF-8");
    // Unset explicitly, since a value from the machine would come before LANG.
    Testing::ScopedEnvironment messages("LC_MESSAGES", std::nullopt);
    {
        Testing::ScopedEnvironment all("LC_ALL", "de_AT.UTF-8");
        EXPECT_EQ(SystemLocale::Region(), "AT");
    }
    {
        Testing::ScopedEnvironment all("LC_ALL", "C");
        EXPECT_EQ(SystemLocale::Region(), std::nullopt) << "C names no region; LANG is not asked";
    }
    // Set but empty counts as not set, so the search moves on past LC_MESSAGES to LANG and finds
    // "FR".
    Testing::ScopedEnvironment all("LC_ALL", "");
    EXPECT_EQ(SystemLocale::Region(), "FR");
    Testing::ScopedEnvironment noLang("LANG", std::nullopt);
    EXPECT_EQ(SystemLocale::Region(), std::nullopt);
}

}  // namespace
}  // namespace Engine
