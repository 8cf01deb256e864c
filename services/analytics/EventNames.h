#pragma once

namespace Analytics {

// Names of analytics events shared by several services.
struct EventNames {
    // Reports the variant of an A/B test.
    static constexpr const char* AbTest = "ab_test";
};

// Names of analytics properties shared by several services.
struct EventProperties {
    // The user property listing the A/B test variants.
    static constexpr const char* AbTestGroupNames = "ab_tests_group_names";
};

}  // namespace Analytics
