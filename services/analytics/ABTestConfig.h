#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "services/analytics/IAbTestVariantHandler.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Analytics {

// The settings of one A/B test, a content asset; the analytics settings list them.
class ABTestConfig final : public Engine::DataAsset {
public:
    ABTestConfig() = default;
    ABTestConfig(std::string name, std::int32_t id, std::unique_ptr<IAbTestVariantHandler> handler = {})
        : _name(std::move(name)), _id(id), _variantHandler(std::move(handler)) {}

    static void Reflect(Engine::TypeBuilder<ABTestConfig>& t);

    // The "test_name" of the test's "ab_test" event and the stem of its offline variant.
    const std::string& Name() const { return _name; }
    // The backend's id of the test.
    std::int32_t ID() const { return _id; }
    // Editor runs only: use SelectedVariantForTesting instead of asking the backend.
    bool EnableTesting() const { return _enableTesting; }
    const std::string& SelectedVariantForTesting() const { return _selectedVariantForTesting; }
    // The participation rule; none lets every user take part.
    IAbTestVariantHandler* VariantHandler() const { return _variantHandler.get(); }

    void SetTestingOverride(std::string variant) {
        _enableTesting = true;
        _selectedVariantForTesting = std::move(variant);
    }

private:
    std::string _name;
    std::int32_t _id = 0;
    bool _enableTesting = false;
    std::vector<std::string> _allVariants;  // authored with the settings, not read at run time
    std::string _selectedVariantForTesting;
    std::unique_ptr<IAbTestVariantHandler> _variantHandler;
};

}  // namespace Analytics
