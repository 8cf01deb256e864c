/*
 * Drives the fox's mouth on a layer that is switched on only around its movements. Opening and
 * closing both turn the layer on and set a trigger. Closing is also started by ReturnedToTray, and
 * the layer goes off again when ClosedMouthSignal arrives, which ClosedMouthSignalDispatcher sends
 * from an animator state. Both signals are listened to only between OnEnable and OnDisable.
 */
#include "game/common/animators/FoxAnimator.h"

#include "engine/data/TypeBuilder.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/DragAndDropChannel.h"
#include "game/common/channels/HeroFoxChannel.h"

namespace Curova::AnimatorBehaviours {
namespace {

using Quen::SimpleIoC::Modules::Signals::Bus;
using DragAndDrop::DragAndDropChannel;
using FoxChannel = AnimatorModule::Heroes::Fox::HeroFoxChannel;

}  // namespace

// The names on the left are what content uses, so a renamed member can keep its old string. A
// field left out of the content keeps the default from the header.
void FoxAnimator::Reflect(Engine::TypeBuilder<FoxAnimator>& t) {
    t.Base<HeroAnimator>()
        .Field("_openMouthTrigger", &FoxAnimator::_openMouthTrigger)
        .Field("_closeMouthTrigger", &FoxAnimator::_closeMouthTrigger)
        .Field("_isOpenMouthBool", &FoxAnimator::_isOpenMouthBool)
        .Field("_drinksMedicineTrigger", &FoxAnimator::_drinksMedicineTrigger)
        .Field("_thermometerInMouth", &FoxAnimator::_thermometerInMouth)
        .Field("_thermometerFromMouth", &FoxAnimator::_thermometerFromMouth)
        .Field("_snotTrigger", &FoxAnimator::_snotTrigger)
        .Field("_sneezesTrigger", &FoxAnimator::_sneezesTrigger)
        .Field("_coughTrigger", &FoxAnimator::_coughTrigger)
        .Field("_fadeRednessTrigger", &FoxAnimator::_fadeRednessTrigger)
        .Field("_mouthLayerName", &FoxAnimator::_mouthLayerName)
        .Method("PlayOpenMouth", &FoxAnimator::PlayOpenMouth)
        .Method("PlayCloseMouth", &FoxAnimator::PlayCloseMouth)
        .Method("DisableCloseMouthTrigger", &FoxAnimator::DisableCloseMouthTrigger)
        .Method("DisableIsOpenMouth", &FoxAnimator::DisableIsOpenMouth)
        .Method("PlayDrinksMedicine", &FoxAnimator::PlayDrinksMedicine)
        .Method("PlayThermometerInMouth", &FoxAnimator::PlayThermometerInMouth)
        .Method("PlayThermometerFromMouth", &FoxAnimator::PlayThermometerFromMouth)
        .Method("PlayAppearanceSnot", &FoxAnimator::PlayAppearanceSnot)
        .Method("PlaySneeze", &FoxAnimator::PlaySneeze)
        .Method("PlayCough", &FoxAnimator::PlayCough)
        .Method("PlayFadeRedness", &FoxAnimator::PlayFadeRedness)
        .Method("DisableMouthLayer", &FoxAnimator::DisableMouthLayer);
}

// Each listener added here has its matching removal in OnDisable; a new one must be added to both,
// or it would outlast the active time or pile up when the component is enabled again.
void FoxAnimator::OnEnable() {
    Bus::GetChannel<DragAndDropChannel>().GetSignal<DragAndDropChannel::ReturnedToTray>().AddListener(this, &FoxAnimator::PlayCloseMouth);
    // The end of the closing path: PlayCloseMouth sets the trigger, the state reports the closed
    // mouth, and the layer's weight goes to 0.
    Bus::GetChannel<FoxChannel>().GetSignal<FoxChannel::ClosedMouthSignal>().AddListener(this, &FoxAnimator::DisableMouthLayer);
}

void FoxAnimator::OnDisable() {
    Bus::GetChannel<DragAndDropChannel>().GetSignal<DragAndDropChannel::ReturnedToTray>().RemoveListener(this, &FoxAnimator::PlayCloseMouth);
    Bus::GetChannel<FoxChannel>().GetSignal<FoxChannel::ClosedMouthSignal>().RemoveListener(this, &FoxAnimator::DisableMouthLayer);
}

void FoxAnimator::PlayOpenMouth() {
    SwitchLayer(_mouthLayerName, true);
    // Drops a close request that is still waiting, for instance from a tool just returned to the
    // tray, so that it cannot shut the mouth again once it opens.
    ResetTrigger(_closeMouthTrigger);
    SetTrigger(_openMouthTrigger);
}

void FoxAnimator::PlayCloseMouth() {
    // The layer may be off by now, and a closing movement at weight 0 would not show.
    SwitchLayer(_mouthLayerName, true);
    SetTrigger(_closeMouthTrigger);
}

}  // namespace Curova::AnimatorBehaviours
