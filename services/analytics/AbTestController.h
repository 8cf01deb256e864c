#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/platform/Application.h"
#include "services/analytics/ActiveAbTests.h"
#include "services/analytics/IAbTestController.h"
#include "services/analytics/ObservableValue.h"
#include "services/network/AbTestModel.h"
#include "services/network/Response.h"
#include "utils/storage/PrefsStorage.h"

namespace Analytics {

class ABTestConfig;
class IEventService;

// Fills the active A/B tests for the configured tests once per run: asks each test's
// participation rule, fetches this user's variant from the backend, publishes and stores the
// map (preferences "ABTest.selected_abtest") and reports the assignment. A test that has a
// variant keeps it in every later run. Main thread.
class AbTestController final : public IAbTestController {
public:
    using VariantAnswer = Runtime::Network::Response<Runtime::Network::AbTestModel::AbTestWithVariant>;
    // GET "abtest/{id}" of the backend requests; a failure is raised.
    using VariantRequest = std::function<Engine::Async::Task<VariantAnswer>(std::int32_t id)>;

    struct Settings {
        std::vector<const ABTestConfig*> abTestConfigs;  // in the order of the analytics settings
        bool usePlaxiAbTest = false;                     // true: the placement tests report instead
    };

    // Loads the stored map. `isEditorRun` tells a development run in the editor, where a test's
    // testing override applies; the game's own runs are never one.
    AbTestController(Settings settings, IEventService& eventService, VariantRequest requestVariant,
                     std::function<bool()> isEditorRun = &Engine::Application::isEditor);

    IReadOnlyObservableValue<ActiveAbTests>& ActiveAbTest() override { return _activeAbTest; }

    // Assigns, stores and reports the variants of all configured tests. A storage failure is
    // raised after the new map has been published.
    Engine::Async::Task<> ReceiveVariants();
    // The variant of `id` in the current map, or the empty text.
    std::string GetAbTestVariant(std::int32_t id) const;
    // Replaces or appends each pair in the held map, in order, without notifying or storing.
    void AddExternalActiveAbtests(const ActiveAbTests& tests);

private:
    void LoadData();
    Engine::Async::Task<ActiveAbTests> GetAbVariants();
    Engine::Async::Task<std::string> GetVariant(const ABTestConfig& config);
    Engine::Async::Task<std::optional<Runtime::Network::AbTestModel::AbTestWithVariant>> GetAbtestVariant(std::int32_t id);
    void SendToAnalytics(const std::string& testName, const std::string& variant);
    void SetProperty(const std::string& groupNames);

    IEventService& _eventService;
    VariantRequest _requestVariant;
    std::vector<const ABTestConfig*> _abTestConfigs;
    ObservableValue<ActiveAbTests> _activeAbTest;
    bool _usePlaxiAbTest;
    Utils::Storage::PrefsStorage _playerStorage{"ABTest"};
    std::function<bool()> _isEditorRun;
    // Pairs merged while a receive runs, applied again over the map it publishes.
    std::optional<ActiveAbTests> _mergedWhileReceiving;
};

}  // namespace Analytics
