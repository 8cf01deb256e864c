/*
 * Turns the configured tests into a map from test id to variant, asking the backend for one
 * missing test after another. The constructor loads the stored map; a receive copies it, fills the
 * copy across its awaits, then publishes, saves and reports the result. Subscribers therefore see
 * no half-filled map, and pairs merged during the awaits are kept aside and laid over the copy
 * before it is published.
 */
#include "services/analytics/AbTestController.h"

#include <exception>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "services/analytics/ABTestConfig.h"
#include "services/analytics/IEventService.h"
#include "utils/extensions/ListExtensions.h"

namespace Analytics {
namespace {

constexpr const char* kSelectedAbTestKey = "selected_abtest";
constexpr const char* kOfflineSuffix = "_offline";

std::string TestLine(const std::string& name, const char* what) { return "[ABTestService] Abtest - " + name + what; }

}  // namespace

AbTestController::AbTestController(Settings settings, IEventService& eventService, VariantRequest requestVariant,
                                   std::function<bool()> isEditorRun)
    : _eventService(eventService),
      _requestVariant(std::move(requestVariant)),
      _abTestConfigs(std::move(settings.abTestConfigs)),
      _usePlaxiAbTest(settings.usePlaxiAbTest),
      _isEditorRun(std::move(isEditorRun)) {
    LoadData();
}

void AbTestController::LoadData() {
    if (!_playerStorage.IsExists(kSelectedAbTestKey)) return;
    try {
        // FromJson throws before Assign runs, so one bad entry leaves the whole map empty instead
        // of half read, and construction still succeeds.
        _activeAbTest.Assign(ActiveAbTests::FromJson(_playerStorage.Load<Engine::Text::JsonNode>(kSelectedAbTestKey)));
    } catch (const std::exception& error) {
        Engine::Log::Warning(error.what());
    }
}

Engine::Async::Task<> AbTestController::ReceiveVariants() {
    if (_abTestConfigs.empty()) {
        Engine::Log::Warning("[AbTestService] will not work");
        co_return;
    }
    _mergedWhileReceiving.emplace();
    ActiveAbTests received = co_await GetAbVariants();
    // Set lets a merged pair win over a fetched one: fetched 7 "blue" and merged 7 "page_override"
    // publish "page_override".
    for (const auto& [id, variant] : _mergedWhileReceiving->Pairs()) received.Set(id, variant);
    _mergedWhileReceiving.reset();

    // Publishing comes before saving, so when Save throws the new map is already in force, but the
    // group names below are not reported.
    _activeAbTest.Assign(std::move(received));
    _playerStorage.Save(kSelectedAbTestKey, _activeAbTest.Value().ToJson());

    std::vector<std::string> variants;
    for (const auto& [id, variant] : _activeAbTest.Value().Pairs()) variants.push_back(variant);
    const std::string groupNames = Utils::Extensions::ListExtensions::GetSingleStringFromList(
        variants, ", ", [](const std::string& variant) { return variant.find(kOfflineSuffix) == std::string::npos; });
    if (!_usePlaxiAbTest) SetProperty(groupNames);
    Engine::Log::Info("[ABTestService] User Abtest: " + groupNames);
}

Engine::Async::Task<ActiveAbTests> AbTestController::GetAbVariants() {
    ActiveAbTests tests = _activeAbTest.Value();
    for (const ABTestConfig* config : _abTestConfigs) {
        // Stored and merged tests are already in the copy, so they skip the override, the
        // participation rule and the request alike.
        if (tests.Contains(config->ID())) continue;
        std::string variant = co_await GetVariant(*config);
        // An empty variant is not kept, so a later run asks for this test again. Append is enough
        // because Contains has just ruled the id out.
        if (!variant.empty()) tests.Append(config->ID(), std::move(variant));
    }
    co_return tests;
}

Engine::Async::Task<std::string> AbTestController::GetVariant(const ABTestConfig& config) {
    if (_isEditorRun() && config.EnableTesting()) {
        Engine::Log::Warning(TestLine(config.Name(), " editor testing enabled"));
        co_return config.SelectedVariantForTesting();
    }
    if (IAbTestVariantHandler* handler = config.VariantHandler()) {
        if (!co_await handler->CanGet()) {
            Engine::Log::Warning(TestLine(config.Name(), " not allowed"));
            // This text is not empty, so it is stored like a fetched variant and later runs
            // consult neither the rule nor the backend for this test.
            co_return config.Name() + kOfflineSuffix;
        }
    }
    const auto answer = co_await GetAbtestVariant(config.ID());
    // An index outside the answer's list names no variant: the test counts as disabled.
    if (answer && answer->Enabled && answer->Variant >= 0 &&
        static_cast<std::size_t>(answer->Variant) < answer->Variants.size()) {
        std::string variant = answer->Variants[static_cast<std::size_t>(answer->Variant)].Data;
        // Sent only for a freshly fetched variant, so a stored one is not reported again in later
        // runs.
        if (!_usePlaxiAbTest) SendToAnalytics(config.Name(), variant);
        co_return variant;
    }
    Engine::Log::Warning(TestLine(config.Name(), " is disabled"));
    co_return std::string{};
}

Engine::Async::Task<std::optional<Runtime::Network::AbTestModel::AbTestWithVariant>> AbTestController::GetAbtestVariant(
    std::int32_t id) {
    try {
        VariantAnswer answer = co_await _requestVariant(id);
        co_return std::move(answer.Data);
    } catch (const Engine::Async::OperationCanceledException&) {
        throw;  // the controller may be gone: touch nothing of it
    } catch (const std::exception&) {
        // A failed request becomes an empty answer, which GetVariant treats like a disabled test,
        // so the remaining tests are still asked.
        Engine::Log::Warning("[ABTestService] Abtest - " + std::to_string(id) + " is not working");
    }
    co_return std::nullopt;
}

void AbTestController::SendToAnalytics(const std::string& testName, const std::string& variant) {
    Engine::Text::JsonNode parameters = Engine::Text::JsonNode::object();
    parameters["test_name"] = testName;
    parameters["group_name"] = variant;
    _eventService.SendEvent("ab_test", std::move(parameters));
}

void AbTestController::SetProperty(const std::string& groupNames) {
    _eventService.SetUserProperty("ab_tests_group_names", groupNames);
}

std::string AbTestController::GetAbTestVariant(std::int32_t id) const {
    const std::string* variant = _activeAbTest.Value().Find(id);
    return variant != nullptr ? *variant : std::string{};
}

void AbTestController::AddExternalActiveAbtests(const ActiveAbTests& tests) {
    for (const auto& [id, variant] : tests.Pairs()) {
        _activeAbTest.Mutable().Set(id, variant);
        // Assign will replace the held map when the running receive ends, so a pair written only
        // there would be lost. Outside a receive this record does not exist.
        if (_mergedWhileReceiving) _mergedWhileReceiving->Set(id, variant);
    }
}

}  // namespace Analytics
