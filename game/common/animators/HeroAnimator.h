#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Engine::Animation {
class Animator;
}

namespace Curova::AnimatorBehaviours {

class AnimatorLayerSwitcher;

// A patient's animator as the cabinets' scenes drive it: named triggers, the sickness flag and
// the menu and cabinet layers. Every name is configurable; the defaults are the parameter and
// layer names of the patients' controllers.
class HeroAnimator : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<HeroAnimator>& t);

    void PlayComplains() { SetTrigger(_complainsTrigger); }
    void PlayHappy() { SetTrigger(_happyTrigger); }
    void PlayAddition() { SetTrigger(_additionTrigger); }
    void PlayLooksAtObject() { SetTrigger(_looksAtObjectTrigger); }
    void SetIsSick(bool isSick) { SetBool(_isSickBool, isSick); }
    // The menu layer to weight 1 and the cabinet layer to 0, or the other way round.
    void SwitchLayerToMenu();
    void SwitchLayerToCabinet();

protected:
    // Each logs an error and does nothing without an animator (or layer switcher).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SwitchLayer(const std::string& layerName, bool enable);

private:
    Engine::Animation::Animator* Target();

    Engine::Ref<Engine::Animation::Animator> _animatorController;
    Engine::Ref<AnimatorLayerSwitcher> _layerSwitcher;
    std::string _complainsTrigger = "Complains";
    std::string _happyTrigger = "Happy";
    std::string _additionTrigger = "Addition";
    std::string _looksAtObjectTrigger = "LooksAtObject";
    std::string _isSickBool = "IsSick";
    std::string _menuLayerName = "Menu";
    std::string _cabinetLayerName = "Cabinet";
};

}  // namespace Curova::AnimatorBehaviours
