/*
 * Enters the preference components, the key list and the key selector in the type registry under
 * their "Curova.Prefs." names. The four multiple-value setters go through one helper, because each
 * needs its own instance of the base template registered as well.
 */
#include "game/common/prefs/PrefsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/common/prefs/BaseMultiplePrefsSetter.h"
#include "game/common/prefs/IntPrefsGetter.h"
#include "game/common/prefs/MultiInvokeAction.h"
#include "game/common/prefs/PrefsFilter.h"
#include "game/common/prefs/PrefsKeyData.h"
#include "game/common/prefs/PrefsKeySelector.h"
#include "game/common/prefs/PrefsKeySetter.h"

namespace Curova::Prefs {
namespace {

// Registers the base for T and then the setter, whose builder callback adds nothing but the link
// to that base. For bool this gives "Curova.Prefs.BaseMultiplePrefsSetter<bool>" and
// "Curova.Prefs.MultipleBoolPrefsSetter".
template <class Setter, class T>
void RegisterSetter(Engine::TypeRegistry& registry, const std::string& name, const std::string& valueName) {
    registry.Register<BaseMultiplePrefsSetter<T>>("Curova.Prefs.BaseMultiplePrefsSetter<" + valueName + ">");
    registry.Register<Setter>("Curova.Prefs." + name, [](Engine::TypeBuilder<Setter>& t) {
        // The word template is required because the type of t depends on Setter.
        t.template Base<BaseMultiplePrefsSetter<T>>();
    });
}

}  // namespace

void RegisterPrefsTypes(Engine::TypeRegistry& registry) {
    registry.Register<Data::PrefsKeyData>("Curova.Prefs.Data.PrefsKeyData");
    registry.Register<PrefsKeySelector>("Curova.Prefs.PrefsKeySelector");
    registry.Register<PrefsFilter>("Curova.Prefs.PrefsFilter");
    registry.Register<PrefsKeySetter>("Curova.Prefs.PrefsKeySetter");
    registry.Register<BasePrefsGetter<int>>("Curova.Prefs.BasePrefsGetter<int>");
    registry.Register<IntPrefsGetter>("Curova.Prefs.IntPrefsGetter");
    RegisterSetter<MultipleBoolPrefsSetter, bool>(registry, "MultipleBoolPrefsSetter", "bool");
    RegisterSetter<MultipleIntPrefsSetter, int>(registry, "MultipleIntPrefsSetter", "int");
    RegisterSetter<MultipleFloatPrefsSetter, float>(registry, "MultipleFloatPrefsSetter", "float");
    // The value name is passed as text, so the registered base name reads "<string>" and not the
    // C++ type's full name.
    RegisterSetter<MultipleStringPrefsSetter, std::string>(registry, "MultipleStringPrefsSetter", "string");
    registry.Register<MultiInvokeAction>("Curova.Prefs.MultiInvokeAction");
}

}  // namespace Curova::Prefs
