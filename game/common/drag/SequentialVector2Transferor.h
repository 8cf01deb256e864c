#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/utils_module/IValueTransferer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Runs its transferers in order, each on the value so far; an answer of OutOfBoundsValue is
// skipped (the value stays). An empty chain returns its input.
class SequentialVector2Transferor
    : public Engine::Behaviour,
      public Quen::CoreFramework::UtilsModule::Transferers::IValueTransferer<Engine::Vector2, Engine::Vector2> {
public:
    using Transferer = Quen::CoreFramework::UtilsModule::Transferers::IValueTransferer<Engine::Vector2, Engine::Vector2>;

    static void Reflect(Engine::TypeBuilder<SequentialVector2Transferor>& t);

    Engine::Vector2 Transfer(Engine::Vector2 value) override;

private:
    std::vector<Engine::Ref<Transferer>> _transferorsList;
};

}  // namespace Curova::Common
