#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonTraits.h"

namespace Runtime::Network {

// The backend's answers about A/B tests and allowed analytics events; a missing member keeps its
// default (0, false, empty text, empty list).
class AbTestModel {
public:
    // One variant of a test; Data is the variant's name.
    struct Variant {
        std::string Data;

        static void DescribeJson(Engine::Text::JsonRecord<Variant>& r) { r.Member("Data", &Variant::Data); }
    };

    // One test of GET "abtest".
    struct AbTest {
        std::int32_t Id = 0;
        std::string Name;
        bool Enabled = false;
        std::vector<Variant> Variants;

        static void DescribeJson(Engine::Text::JsonRecord<AbTest>& r) {
            r.Member("Id", &AbTest::Id)
                .Member("Name", &AbTest::Name)
                .Member("Enabled", &AbTest::Enabled)
                .Member("Variants", &AbTest::Variants);
        }
    };

    // This user's answer for one test (GET "abtest/{id}"): Variant indexes Variants from zero.
    struct AbTestWithVariant {
        bool Enabled = false;
        std::int32_t Variant = 0;
        std::vector<AbTestModel::Variant> Variants;

        static void DescribeJson(Engine::Text::JsonRecord<AbTestWithVariant>& r) {
            r.Member("Enabled", &AbTestWithVariant::Enabled)
                .Member("Variant", &AbTestWithVariant::Variant)
                .Member("Variants", &AbTestWithVariant::Variants);
        }
    };

    // One analytics event switch of GET "events".
    struct Event {
        std::string Name;
        bool Enabled = false;

        static void DescribeJson(Engine::Text::JsonRecord<Event>& r) {
            r.Member("Name", &Event::Name).Member("Enabled", &Event::Enabled);
        }
    };
};

}  // namespace Runtime::Network
