/*
 * Hands the selector's key to a preference filter when the bound method SetPrefsNameByKey is
 * called.
 */
#include "game/common/prefs/PrefsKeySetter.h"

#include "engine/data/TypeBuilder.h"
#include "game/common/prefs/PrefsFilter.h"

namespace Curova::Prefs {

void PrefsKeySetter::Reflect(Engine::TypeBuilder<PrefsKeySetter>& t) {
    t.Field("_prefsKeySelector", &PrefsKeySetter::_prefsKeySelector)
        .Field("_prefsFilter", &PrefsKeySetter::_prefsFilter)
        .Method("SetPrefsNameByKey", &PrefsKeySetter::SetPrefsNameByKey);
}

void PrefsKeySetter::SetPrefsNameByKey() {
    // The filter keeps its own copy of the key, so a later change of selection reaches it only
    // through another call. Without a filter nothing happens.
    if (_prefsFilter) _prefsFilter->CachePrefNameByString(_prefsKeySelector.SelectedKey());
}

}  // namespace Curova::Prefs
