/*
 * Gates on one stored flag: IsPermitted reads it afresh on each call and SetCondition writes it,
 * both under the current _prefName.
 */
#include "game/common/prefs/PrefsFilter.h"

#include "engine/data/TypeBuilder.h"

namespace Curova::Prefs {

void PrefsFilter::Reflect(Engine::TypeBuilder<PrefsFilter>& t) {
    t.Field("_prefName", &PrefsFilter::_prefName)
        .Method("SetCondition", &PrefsFilter::SetCondition)
        .Method("CachePrefNameByString", &PrefsFilter::CachePrefNameByString);
}

bool PrefsFilter::IsPermitted() {
    auto* prefs = _autoPrefs.Get(*this);
    // A missing preferences component counts as not permitted, just like a flag never stored.
    return prefs != nullptr && prefs->GetPrefData<bool>(_prefName);
}

void PrefsFilter::SetCondition(bool condition) {
    // Without the component the condition is dropped.
    if (auto* prefs = _autoPrefs.Get(*this)) prefs->SavePrefData(_prefName, condition);
}

}  // namespace Curova::Prefs
