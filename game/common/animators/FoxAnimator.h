#pragma once

#include <string>

#include "game/common/animators/HeroAnimator.h"

namespace Curova::AnimatorBehaviours {

// The fox: its mouth has a layer of its own. While active it closes its mouth whenever a tool is
// back in the tray (ReturnedToTray) and turns the mouth layer off when the closed-mouth state
// reports (ClosedMouthSignal).
class FoxAnimator : public HeroAnimator {
public:
    static void Reflect(Engine::TypeBuilder<FoxAnimator>& t);

    void OnEnable() override;
    void OnDisable() override;

    // The mouth layer to weight 1, the close trigger reset, the open trigger set.
    void PlayOpenMouth();
    // The mouth layer to weight 1, the close trigger set.
    void PlayCloseMouth();
    void DisableCloseMouthTrigger() { ResetTrigger(_closeMouthTrigger); }
    void DisableIsOpenMouth() { SetBool(_isOpenMouthBool, false); }
    void PlayDrinksMedicine() { SetTrigger(_drinksMedicineTrigger); }
    void PlayThermometerInMouth() { SetTrigger(_thermometerInMouth); }
    void PlayThermometerFromMouth() { SetTrigger(_thermometerFromMouth); }
    void PlayAppearanceSnot() { SetTrigger(_snotTrigger); }
    void PlaySneeze() { SetTrigger(_sneezesTrigger); }
    void PlayCough() { SetTrigger(_coughTrigger); }
    void PlayFadeRedness() { SetTrigger(_fadeRednessTrigger); }
    void DisableMouthLayer() { SwitchLayer(_mouthLayerName, false); }

private:
    std::string _openMouthTrigger = "OpenMouth";
    std::string _closeMouthTrigger = "CloseMouth";
    std::string _isOpenMouthBool = "IsOpenMouth";
    std::string _drinksMedicineTrigger = "DrinkMedicine";
    std::string _thermometerInMouth = "ThermometerInMouth";
    std::string _thermometerFromMouth = "ThermometerFromMouth";
    std::string _snotTrigger = "Snot";
    std::string _sneezesTrigger = "Sneeze";
    std::string _coughTrigger = "Cough";
    std::string _fadeRednessTrigger = "FadeRedness";
    std::string _mouthLayerName = "Mouth";
};

}  // namespace Curova::AnimatorBehaviours
