#pragma once

#include "framework/behaviours/IResettableBehaviour.h"
#include "framework/behaviours/IValueSetter.h"

namespace CoreFramework::SpawnerModule {

// An object that is told what delivered it (SetValue) and can go back there (ResetToDefault).
template <class T>
class ISpawnableObject : public CommonBehaviourModule::ValueSetters::IValueSetter<T>,
                         public CommonBehaviourModule::Resettables::IResettableBehaviour {};

}  // namespace CoreFramework::SpawnerModule
