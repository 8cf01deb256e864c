#pragma once

#include <string>

#include "engine/json/JsonContext.h"
#include "engine/json/JsonRecord.h"

namespace Analytics {

// An event recorded before the event service could store it, kept until it is recorded again:
// stored as {"Item1": event name, "Item2": parameter object}.
struct PendingEvent {
    std::string Item1;
    Engine::Text::JsonNode Item2 = Engine::Text::JsonNode::object();

    static void DescribeJson(Engine::Text::JsonRecord<PendingEvent>& r) {
        r.Member("Item1", &PendingEvent::Item1).Member("Item2", &PendingEvent::Item2);
    }
};

}  // namespace Analytics
