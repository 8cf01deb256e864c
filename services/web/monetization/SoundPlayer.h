#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::Audio {
class AudioClip;
class AudioSource;
}  // namespace Engine::Audio
namespace Runtime::Plaxi {
class PlaxiService;
}

namespace Runtime::Monetization {

// Plays the parents-call voice in the current language, asked by the monetization helper or by
// the placement page ("playSound" "callParents"). A clip is the language's when its name holds
// "parents_" and the language code. A request while the voice plays is dropped.
class SoundPlayer : public Engine::Behaviour {
public:
    static constexpr const char* kCallParents = "callParents";

    static void Reflect(Engine::TypeBuilder<SoundPlayer>& t);

    // Listens to the placement page's sound requests (without a placement service: one warning).
    void Start() override;
    void OnDestroy() override;

    void PlayParentalSound();
    // Plays the voice for "callParents" and ignores every other text.
    void SoundCheck(const std::string& soundType);

private:
    Engine::Ref<Engine::Audio::AudioSource> _source;
    std::vector<Engine::Ref<Engine::Audio::AudioClip>> _clips;
    // The service it listens to, while it is the run's live one.
    Plaxi::PlaxiService* _listenedTo = nullptr;
};

}  // namespace Runtime::Monetization
