#pragma once

#include "engine/core/Ref.h"
#include "framework/prefs/AutoPrefsProxy.h"

namespace Curova::Prefs::Detail {

// The preferences component of a component that reads or writes preferences: the run's single
// instance, looked up on first use and again whenever the one found is gone.
class LazyAutoPrefs {
public:
    // Null, with an error naming `context`, while the run has no preferences component.
    Quen::SimpleIoC::AutoPrefs::AutoPrefsProxy* Get(const Engine::Object& context);

private:
    Engine::Ref<Quen::SimpleIoC::AutoPrefs::AutoPrefsProxy> _autoPrefs;
};

}  // namespace Curova::Prefs::Detail
