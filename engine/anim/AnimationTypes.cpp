/*
 * Makes the animation module known to the data layer. It registers the names that content uses for
 * enum values, the component and behaviour types under their full names, and loaders for
 * controller and clip assets. The JSON readers for these enums depend on the names, so this has to
 * run before such content is read.
 */
#include "engine/anim/AnimationTypes.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Detail/ContentReading.h"
#include "engine/anim/Gradient.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"

namespace Engine::Animation {

void RegisterAnimationTypes(TypeRegistry& registry) {
    // Three names read as Clamp, so "Once" and "ClampForever" behave exactly like "Clamp" in
    // Evaluate.
    registry.RegisterEnum<WrapMode>({{"Clamp", WrapMode::Clamp},
                                     {"Once", WrapMode::Clamp},
                                     {"ClampForever", WrapMode::Clamp},
                                     {"Loop", WrapMode::Loop},
                                     {"PingPong", WrapMode::PingPong}});
    registry.RegisterEnum<GradientMode>({{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});
    registry.RegisterEnum<AnimatorControllerParameterType>({{"Float", AnimatorControllerParameterType::Float},
                                                            {"Int", AnimatorControllerParameterType::Int},
                                                            {"Bool", AnimatorControllerParameterType::Bool},
                                                            {"Trigger", AnimatorControllerParameterType::Trigger}});
    registry.RegisterEnum<AnimatorConditionMode>({{"If", AnimatorConditionMode::If},
                                                  {"IfNot", AnimatorConditionMode::IfNot},
                                                  {"Greater", AnimatorConditionMode::Greater},
                                                  {"Less", AnimatorConditionMode::Less},
                                                  {"Equals", AnimatorConditionMode::Equals},
                                                  {"NotEqual", AnimatorConditionMode::NotEqual}});
    registry.Register<Animator>("Engine.Animation.Animator");
    registry.Register<StateMachineBehaviour>("Engine.Animation.StateMachineBehaviour");

    Assets::RegisterLoader(typeid(AnimatorController), [](const std::string& path, const std::filesystem::path& file) {
        return std::unique_ptr<Object>(AnimatorController::Load(path, file));
    });
    // The loader is looked up by asset type and returns the clip as its base Object.
    Assets::RegisterLoader(typeid(AnimationClip), [](const std::string& path, const std::filesystem::path& file) {
        const Json document = Detail::ReadJsonFile(path, file);
        ReadContext context(path);
        context.SetObject("clip");
        // The name drops both extensions, one per stem(): "anim/walk.clip.json" becomes
        // "walk.clip" and then "walk".
        std::unique_ptr<Object> clip = AnimationClip::Read(document, std::filesystem::path(path).stem().stem().string(), context);
        // AnimationClip::Read returns a clip even for bad content, so this check is what makes the
        // load fail. It comes after the whole read so that the error can cover all the problems
        // collected.
        context.ThrowIfProblems();
        return clip;
    });
}

}  // namespace Engine::Animation
