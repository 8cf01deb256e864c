/*
 * Writes one value under several preference keys, fetching the preferences component once per call
 * and then saving key by key; without that component nothing is stored.
 */
#include "game/common/prefs/BaseMultiplePrefsSetter.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Prefs {

template <class T>
void BaseMultiplePrefsSetter<T>::Reflect(Engine::TypeBuilder<BaseMultiplePrefsSetter>& t) {
    t.Field("_prefsKeySelectors", &BaseMultiplePrefsSetter::_prefsKeySelectors)
        .Method("SetValue", &BaseMultiplePrefsSetter::SetValue);
}

template <class T>
void BaseMultiplePrefsSetter<T>::SetValue(T value) {
    auto* prefs = _autoPrefs.Get(*this);
    if (prefs == nullptr) return;
    for (const PrefsKeySelector& selector : _prefsKeySelectors)
        prefs->SavePrefData(selector.SelectedKey(), value);
}

// The members are defined here and not in the header, so a further value type links only once it
// is listed below.
template class BaseMultiplePrefsSetter<bool>;
template class BaseMultiplePrefsSetter<int>;
template class BaseMultiplePrefsSetter<float>;
template class BaseMultiplePrefsSetter<std::string>;

}  // namespace Curova::Prefs
