#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/json/JsonContext.h"

namespace Analytics {

// The one sink of analytics events. Parameters and properties are JSON values; objects keep
// their key order in storage and in the upload. Main thread.
class IEventService {
public:
    virtual ~IEventService() = default;

    // Set by the account service once it has set "account_id"; nothing here reads it.
    virtual bool IsAccountId() const = 0;
    virtual void SetIsAccountId(bool value) = 0;
    // Always false: nothing sets it.
    virtual bool IsAbTestPropertySet() const = 0;
    // True once the user property "account_id" was set in this run.
    virtual bool IsUserIdSet() const = 0;
    // True once the user property "ab_tests_group_names" was set in this run.
    virtual bool IsAbTestGroupNameSet() const = 0;
    virtual std::optional<bool> FromInviteFriend() const = 0;
    virtual void SetFromInviteFriend(std::optional<bool> value) = 0;

    virtual void SendEvent(const std::string& eventName) = 0;
    // Records the event (an object of parameters); returns at its first wait, the rest runs on
    // the frame loop.
    virtual void SendEvent(const std::string& eventName, Engine::Text::JsonNode eventParams) = 0;
    // Sets each member of the object in order, as the single form does.
    virtual void SetUserProperty(const Engine::Text::JsonNode& properties) = 0;
    // Stored, and added to every later record.
    virtual void SetUserProperty(const std::string& key, Engine::Text::JsonNode property) = 0;
    // Added to every later record for this run; throws DuplicateKeyError when the key is there.
    virtual void AddExternalProperty(const std::string& key, Engine::Text::JsonNode property) = 0;
    // Replaces or adds the external property.
    virtual void UpdateExternalProperty(const std::string& key, Engine::Text::JsonNode property) = 0;
    // Waits for a connection, then runs one upload attempt.
    virtual Engine::Async::Task<> SendEventsForced() = 0;
};

}  // namespace Analytics
