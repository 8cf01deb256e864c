#pragma once

// For the placement tests (header only, not part of the library).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/json/JsonContext.h"
#include "services/analytics/IEventService.h"

namespace Runtime::Plaxi::Testing {

// Records what is reported: events with their properties, user properties, forced uploads.
class RecordingEventService final : public Analytics::IEventService {
public:
    using Record = std::pair<std::string, Engine::Text::JsonNode>;

    bool IsAccountId() const override { return _isAccountId; }
    void SetIsAccountId(bool value) override { _isAccountId = value; }
    bool IsAbTestPropertySet() const override { return false; }
    bool IsUserIdSet() const override { return false; }
    bool IsAbTestGroupNameSet() const override { return false; }
    std::optional<bool> FromInviteFriend() const override { return std::nullopt; }
    void SetFromInviteFriend(std::optional<bool>) override {}
    void SendEvent(const std::string& eventName) override { events.emplace_back(eventName, nullptr); }
    void SendEvent(const std::string& eventName, Engine::Text::JsonNode eventParams) override {
        events.emplace_back(eventName, std::move(eventParams));
    }
    void SetUserProperty(const Engine::Text::JsonNode& properties) override {
        for (const auto& [key, value] : properties.items()) _userProperties.emplace_back(key, value);
    }
    void SetUserProperty(const std::string& key, Engine::Text::JsonNode property) override {
        _userProperties.emplace_back(key, std::move(property));
    }
    void AddExternalProperty(const std::string&, Engine::Text::JsonNode) override {}
    void UpdateExternalProperty(const std::string&, Engine::Text::JsonNode) override {}
    Engine::Async::Task<> SendEventsForced() override {
        ++forcedUploads;
        return {};
    }

    // The names of the recorded events, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, properties] : events) names.push_back(name);
        return names;
    }
    const std::vector<Record>& userProperties() const { return _userProperties; }

    std::vector<Record> events;
    int forcedUploads = 0;

private:
    std::vector<Record> _userProperties;
    bool _isAccountId = false;
};

}  // namespace Runtime::Plaxi::Testing
