/*
 * Pairs a template with the identifiers its spawned copy stands for, as one entry of a task's
 * visual data. Reflect binds both fields to content, and the class offers no setters.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/IdentifiersData.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// One object to spawn for a task and the identifiers it carries.
class VisualIdentifierData {
public:
    static void Reflect(Engine::TypeBuilder<VisualIdentifierData>& t) {
        t.Field("_identifier", &VisualIdentifierData::_identifier)
            .Field("_template", &VisualIdentifierData::_template);
    }

    // Both accessors return references into this entry, so they must not outlive it.
    const IdentifiersData& Identifier() const { return _identifier; }
    const Engine::Template<Engine::GameObject>& Template() const { return _template; }

private:
    IdentifiersData _identifier;
    Engine::Template<Engine::GameObject> _template;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
