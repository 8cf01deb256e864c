/*
 * Plays the parents-call clip for the current language, on a direct call or when the placement
 * service reports a matching sound request. Start subscribes SoundCheck to that service and
 * OnDestroy removes it.
 */
#include "services/web/monetization/SoundPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/text/Localization.h"
#include "services/web/plaxi/PlaxiService.h"

namespace Runtime::Monetization {

void SoundPlayer::Reflect(Engine::TypeBuilder<SoundPlayer>& t) {
    t.Field("_source", &SoundPlayer::_source)
        .Field("_clips", &SoundPlayer::_clips)
        .Method("PlayParentalSound", &SoundPlayer::PlayParentalSound);
}

void SoundPlayer::Start() {
    Plaxi::PlaxiService* service = Plaxi::PlaxiService::Instance();
    if (service == nullptr) {
        Engine::Log::Warning("[SoundPlayer] No placement service: the page's sound requests go unheard", this);
        return;
    }
    service->PlaySound().Add(this, &SoundPlayer::SoundCheck);
    _listenedTo = service;
}

void SoundPlayer::OnDestroy() {
    // Compares addresses before any use, so a service that no longer lives is not touched.
    if (_listenedTo != nullptr && _listenedTo == Plaxi::PlaxiService::Instance()) {
        _listenedTo->PlaySound().Remove(this, &SoundPlayer::SoundCheck);
    }
    _listenedTo = nullptr;
}

void SoundPlayer::SoundCheck(const std::string& soundType) {
    if (soundType == kCallParents) PlayParentalSound();
}

void SoundPlayer::PlayParentalSound() {
    Engine::Audio::AudioSource* source = _source.Get();
    if (source == nullptr || source->isPlaying()) return;
    // For language "de" this is "parents_de": a clip named "parents_en" is passed over and
    // "parents_de" is played.
    const std::string wanted = "parents_" + Engine::Text::Localization::currentLanguageCode();
    for (const Engine::Ref<Engine::Audio::AudioClip>& clip : _clips) {
        // Empty references are skipped and the first match in list order wins; without a match
        // nothing plays and the source keeps its clip.
        if (clip && clip->name().find(wanted) != std::string::npos) {
            source->SetClip(clip);
            source->Play();
            return;
        }
    }
}

}  // namespace Runtime::Monetization
