/*
 * Reads one preference through the lazily found preferences component and hands the same value to
 * the event's listeners and then to the caller.
 */
#include "game/common/prefs/BasePrefsGetter.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"

namespace Curova::Prefs {

template <class T>
void BasePrefsGetter<T>::Reflect(Engine::TypeBuilder<BasePrefsGetter>& t) {
    t.Field("_prefsKeySelector", &BasePrefsGetter::_prefsKeySelector)
        .Field("_gettedPrefsValue", &BasePrefsGetter::_gettedPrefsValue)
        .Method("GetPref", &BasePrefsGetter::GetPref);
}

template <class T>
T BasePrefsGetter<T>::GetValue() {
    auto* prefs = _autoPrefs.Get(*this);
    // Without the component the result is T{}, 0 for int, and the event below is still raised with
    // it.
    const T value = prefs != nullptr ? prefs->template GetPrefData<T>(_prefsKeySelector.SelectedKey()) : T{};
    _gettedPrefsValue.Invoke(value);
    return value;
}

template class BasePrefsGetter<int>;

}  // namespace Curova::Prefs
