#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "framework/filters/IFilterBehaviour.h"
#include "gameplay/tap/ITapBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TapModule {

// A gate without a position: Tap raises _onTap when _filter permits. Without a filter it logs an
// error and raises nothing.
class SimpleTap : public Engine::Behaviour, public ITapBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<SimpleTap>& t);

    void Tap() override;

private:
    Engine::Ref<FiltersModule::IFilterBehaviour> _filter;
    Engine::Event<> _onTap;
};

}  // namespace CoreFramework::TapModule
