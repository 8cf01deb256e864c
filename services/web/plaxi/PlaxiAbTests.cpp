/*
 * Runs the start sequence that settles which A/B variants this install has. Stored variants are
 * read first, then the code waits for a connection, asks for the list and for each variant not yet
 * stored, and applies the old-system rule to the new answers alone. The merged map then goes to
 * subscribers, analytics, preferences and the A/B controller, in that order. Every wait takes the
 * caller's token, and nothing is published before the last of them is over.
 */
#include "services/web/plaxi/PlaxiAbTests.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/WithCancellation.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "services/analytics/AbTestController.h"
#include "services/analytics/EventDataService.h"
#include "services/analytics/IEventService.h"
#include "services/network/NetworkRequests.h"
#include "utils/extensions/ListExtensions.h"

namespace Runtime::Plaxi {

using Analytics::ActiveAbTests;
using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Engine::Async::WithCancellation;

namespace {

constexpr const char* kSelectedAbTestKey = "selected_abtest";
// Appended to the variant text, not to the test id: "carousel_fast" is marked under
// "carousel_fast_isSend_key".
constexpr const char* kSentMarkSuffix = "_isSend_key";
constexpr const char* kOfflineMark = "_offline";

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

// The variant without its last underscore and what follows it; whole when it has no underscore
// or ends in one.
std::string TestNameOf(const std::string& variant) {
    // For "carousel_fast" the underscore is at index 8, which leaves "carousel"; "plainvariant"
    // has none and comes back whole.
    const std::size_t underscore = variant.rfind('_');
    if (underscore == std::string::npos || underscore + 1 == variant.size()) return variant;
    return variant.substr(0, underscore);
}

// Neighbouring spaces give an empty piece between them, and an empty text gives one empty piece,
// so the result is never empty.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    while (true) {
        const std::size_t space = text.find(' ', begin);
        // On the last piece `space` is npos; the huge count that results is cut by substr to the
        // end of the text.
        pieces.push_back(text.substr(begin, space - begin));
        if (space == std::string::npos) return pieces;
        begin = space + 1;
    }
}

}  // namespace

PlaxiAbTests::Platform PlaxiAbTests::Platform::Current() {
    return {Engine::Application::platform() == Engine::RuntimePlatform::Android, Engine::SystemInfo::operatingSystem()};
}

PlaxiAbTests::PlaxiAbTests(Network::NetworkRequests& networkRequests, Analytics::EventDataService& eventDataService,
                           Analytics::IEventService& eventService, Analytics::AbTestController& abTestService,
                           std::string probeUrl, Platform platform)
    : _networkRequests(networkRequests),
      _eventDataService(eventDataService),
      _eventService(eventService),
      _abTestService(abTestService),
      _activeAbTest(ActiveAbTests{}),
      _internetChecker(std::move(probeUrl)),
      _platform(std::move(platform)) {}

Task<> PlaxiAbTests::StartAsync(CancellationToken token) {
    // A copy: the sequence may end after this service is gone.
    Engine::Async::TaskCompletionSource<> ended = _startEnded;
    Task<> sequence = RunStartSequence(std::move(token));
    try {
        co_await sequence;
    } catch (...) {
        // The end is signalled before rethrowing, so waiters on WhenStartEnded() are released
        // after a failure or a cancellation too.
        ended.TrySetResult();
        throw;
    }
    ended.TrySetResult();
}

Task<> PlaxiAbTests::RunStartSequence(CancellationToken token) {
    // Has to come before GetAbVariants, which skips the ids found in the loaded map. Both calls
    // run ahead of the first wait, so IsOldUser() is settled even while offline.
    LoadData();
    CheckNewUser();

    Task<> connected = WithCancellation(_internetChecker.AwaitConnectionAsync(), token);
    co_await connected;
    Task<Network::Response<std::vector<Network::AbTestModel::AbTest>>> listed =
        WithCancellation(_networkRequests.GetAbTests(), token);
    Network::Response<std::vector<Network::AbTestModel::AbTest>> tests = co_await listed;
    Task<ActiveAbTests> fetched = GetAbVariants(std::move(*tests.Data), token);
    const ActiveAbTests newVariants = co_await fetched;
    // Sees the newly fetched variants only, so a stored variant of test 1 is not replaced on an
    // old system.
    const ActiveAbTests variants = ReplaceAbTestForOldOS(newVariants);

    // Adds the new variants to the stored ones; from here on the merged map is what gets used.
    for (const auto& [id, variant] : variants.Pairs()) _loadedAbtests.Set(id, variant);
    // Set before Assign, whose subscribers may read AbTestsSyncronized() from inside their
    // callback.
    _abTestsSyncronized = true;
    _activeAbTest.Assign(_loadedAbtests);
    OnAbTestReception(_loadedAbtests);
    _playerStorage.Save(kSelectedAbTestKey, _loadedAbtests.ToJson());
    _abTestService.AddExternalActiveAbtests(_loadedAbtests);
}

void PlaxiAbTests::LoadData() {
    if (!_playerStorage.IsExists(kSelectedAbTestKey)) return;
    try {
        _loadedAbtests = ActiveAbTests::FromJson(_playerStorage.Load<Engine::Text::JsonNode>(kSelectedAbTestKey));
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[PlaxiAbTests] The stored tests cannot be read: ") + error.what());
        // Starting from an empty map means every listed test is fetched again and the unreadable
        // entry is overwritten once the sequence gets to saving.
        _loadedAbtests = {};
    }
}

void PlaxiAbTests::CheckNewUser() {
    // One recorded version, such as {"1.0.0"}, is a new user; {"1.0.0", "1.1.0"} is an old one.
    _isOldUser = _eventDataService.Data().AppAllVersion().size() > 1;
    Engine::Log::Info(std::string("is old ") + TrueOrFalse(_isOldUser));
}

Task<ActiveAbTests> PlaxiAbTests::GetAbVariants(std::vector<Network::AbTestModel::AbTest> tests, CancellationToken token) {
    ActiveAbTests result = _activeAbTest.Value();
    for (const Network::AbTestModel::AbTest& test : tests) {
        // A stored variant stays; an id the list names twice counts once, the first time.
        if (_loadedAbtests.Contains(test.Id) || result.Contains(test.Id)) continue;
        std::optional<Network::AbTestModel::AbTestWithVariant> answer;
        try {
            Task<Network::Response<Network::AbTestModel::AbTestWithVariant>> asked =
                WithCancellation(_networkRequests.GetAbTestVariant(test.Id), token);
            Network::Response<Network::AbTestModel::AbTestWithVariant> response = co_await asked;
            answer = std::move(response.Data);
        } catch (const Engine::Async::OperationCanceledException&) {
            // Caught ahead of std::exception so that cancelling ends the whole sequence instead of
            // counting as one test that failed.
            throw;
        } catch (const std::exception&) {
            // The loop goes on, so one failing test does not cost the others. `answer` stays
            // empty, so the "is disabled" warning below follows for the same test.
            Engine::Log::Warning("[ABTestService] Abtest - " + std::to_string(test.Id) + " is not working");
        }
        // An index outside the answer's list names no variant: the test counts as disabled.
        if (answer && answer->Enabled && answer->Variant >= 0 &&
            static_cast<std::size_t>(answer->Variant) < answer->Variants.size()) {
            // A test that gets no variant is left out of the result and so is not stored: the next
            // run asks for it again.
            result.Append(test.Id, answer->Variants[static_cast<std::size_t>(answer->Variant)].Data);
        } else {
            Engine::Log::Warning("[ABTestService] Abtest - " + test.Name + " is disabled");
        }
    }
    co_return result;
}

ActiveAbTests PlaxiAbTests::ReplaceAbTestForOldOS(const ActiveAbTests& tests) const {
    if (!_platform.isAndroid) return tests;
    const std::vector<std::string> pieces = SplitAtSpaces(_platform.operatingSystem);
    if (pieces.size() < 3) return tests;
    // "Android OS 10 / API-29" splits into "Android", "OS", "10" and so on, so index 2 is the
    // version. It is compared as whole text: "10" is in the list, "8.1.0" does not equal "8" and
    // keeps its variants.
    const std::string& version = pieces[2];
    Engine::Log::Info("os " + version);
    if (std::find(_oldOsVersions.begin(), _oldOsVersions.end(), version) == _oldOsVersions.end()) return tests;

    ActiveAbTests replaced;
    for (const auto& [id, variant] : tests.Pairs()) {
        Engine::Log::Info(std::string("os for abtest ") + OldOsForcesVariant);
        // Replaces the variant of a test that is present; if test 1 is not among the pairs, it is
        // not added.
        replaced.Append(id, id == OldOsAbTestReplacement ? std::string(OldOsForcesVariant) : variant);
    }
    return replaced;
}

void PlaxiAbTests::OnAbTestReception(const ActiveAbTests& tests) {
    // With no variants the user property is left untouched and no event is sent.
    if (tests.Pairs().empty()) return;
    std::vector<std::string> variants;
    for (const auto& [id, variant] : tests.Pairs()) variants.push_back(variant);
    // Variants containing "_offline" fail the filter for the group names; the events below are
    // sent for them all the same.
    const std::string groupNames = Utils::Extensions::ListExtensions::GetSingleStringFromList(
        variants, ", ", [](const std::string& variant) { return variant.find(kOfflineMark) == std::string::npos; });
    _eventService.SetUserProperty("ab_tests_group_names", groupNames);
    Engine::Log::Info("[InAppAbTest] Selected variants: '" + groupNames + "'");
    SendAllAbTestEvents(tests).Forget();
}

// Takes the map by value because the caller forgets the task, so the coroutine needs its own copy.
Task<> PlaxiAbTests::SendAllAbTestEvents(ActiveAbTests tests) {
    for (const auto& [id, variant] : tests.Pairs()) {
        const std::string sentMark = variant + kSentMarkSuffix;
        // Two tests with the same variant text share one mark, so the second is skipped within the
        // same loop.
        if (_playerStorage.IsExists(sentMark)) continue;
        Engine::Text::JsonNode properties = Engine::Text::JsonNode::object();
        properties["test_name"] = TestNameOf(variant);
        properties["group_name"] = variant;
        _eventService.SendEvent(AbTest, std::move(properties));
        // Marked only after SendEvent has returned; if that throws, the variant is still unsent
        // for the next run.
        _playerStorage.Save(sentMark, true);
    }
    co_return;
}

}  // namespace Runtime::Plaxi
