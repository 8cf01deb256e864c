/*
 * Registers the rendering module's components and data assets with a type registry, under the
 * dotted names that scene and asset files give in "type" and "$type". One function fills the
 * registry it is handed, group by group, mostly with a shared name prefix for each group. The
 * classes come from two C++ namespaces, and each name follows the namespace of its class.
 * Registration has to come before loading a file that uses the names, so the test fixtures call
 * this in their constructors before they load a scene.
 */
#include "gameplay/rendering/RenderingTypes.h"

#include "engine/data/TypeRegistry.h"
#include "gameplay/rendering/CanvasAlphaChannelProxy.h"
#include "gameplay/rendering/CanvasRendererSortingSetterProxy.h"
#include "gameplay/rendering/ColorChanger.h"
#include "gameplay/rendering/ColorData.h"
#include "gameplay/rendering/ColorsChanger.h"
#include "gameplay/rendering/DurationData.h"
#include "gameplay/rendering/FadeData.h"
#include "gameplay/rendering/ImageColorProxy.h"
#include "gameplay/rendering/ImageShapeBounds.h"
#include "gameplay/rendering/MaterialAlphaChannelProxy.h"
#include "gameplay/rendering/MaterialColorArrayData.h"
#include "gameplay/rendering/MaterialColorArraySetter.h"
#include "gameplay/rendering/MaterialColorProxy.h"
#include "gameplay/rendering/MaterialColorSmoothChanger.h"
#include "gameplay/rendering/ParticleColorProxy.h"
#include "gameplay/rendering/RandomizerColorData.h"
#include "gameplay/rendering/RendererSmoothFader.h"
#include "gameplay/rendering/RendererSortingChanger.h"
#include "gameplay/rendering/SmoothColorChanger.h"
#include "gameplay/rendering/SortingGroupSetterProxy.h"
#include "gameplay/rendering/SortingLayerData.h"
#include "gameplay/rendering/SpriteChanger.h"
#include "gameplay/rendering/SpriteColorProxy.h"
#include "gameplay/rendering/SpriteProvider.h"
#include "gameplay/rendering/SpriteRendererSortingSetterProxy.h"
#include "gameplay/rendering/SpritesShapeBounds.h"

namespace CoreFramework::RenderingModule {

// The names are plain strings that the compiler does not check against the classes. Content files
// hold them, so a C++ class can be renamed while its string stays, but a changed string means
// changing the files that use it.
void RegisterRenderingTypes(Engine::TypeRegistry& registry) {
    namespace Plain = ::RenderingModule;
    // Plain is the top-level RenderingModule. Its leading :: is needed, because from inside this
    // namespace the bare name would find CoreFramework::RenderingModule.
    registry.Register<Plain::Faders::RendererSmoothFader>("RenderingModule.Faders.RendererSmoothFader");
    registry.Register<Plain::Faders::ScriptableObjects::FadeData>(
        "RenderingModule.Faders.ScriptableObjects.FadeData");
    registry.Register<Plain::Faders::Proxies::CanvasAlphaChannelProxy>(
        "RenderingModule.Faders.Proxies.CanvasAlphaChannelProxy");
    // Without Plain, Faders means CoreFramework::RenderingModule::Faders, so this name begins with
    // CoreFramework while the canvas proxy's does not.
    registry.Register<Faders::Proxies::MaterialAlphaChannelProxy>(
        "CoreFramework.RenderingModule.Faders.Proxies.MaterialAlphaChannelProxy");

    // The prefix ends in a dot so that the class name can be joined straight on: the last of this
    // group becomes "RenderingModule.ColorChangers.Proxies.ParticleColorProxy".
    const std::string proxies = "RenderingModule.ColorChangers.Proxies.";
    registry.Register<Plain::ColorChangers::Proxies::ImageColorProxy>(proxies + "ImageColorProxy");
    registry.Register<Plain::ColorChangers::Proxies::MaterialColorProxy>(proxies + "MaterialColorProxy");
    registry.Register<Plain::ColorChangers::Proxies::SpriteColorProxy>(proxies + "SpriteColorProxy");
    registry.Register<Plain::ColorChangers::Proxies::ParticleColorProxy>(proxies + "ParticleColorProxy");

    const std::string changers = "CoreFramework.RenderingModule.ColorChangers.";
    registry.Register<ColorChangers::ColorChanger>(changers + "ColorChanger");
    registry.Register<ColorChangers::ColorsChanger>(changers + "ColorsChanger");
    registry.Register<ColorChangers::MaterialColorArraySetter>(changers + "MaterialColorArraySetter");
    registry.Register<ColorChangers::MaterialColorSmoothChanger>(changers + "MaterialColorSmoothChanger");
    registry.Register<ColorChangers::SmoothColorChanger>(changers + "SmoothColorChanger");
    // Data assets live in the nested Datas namespace, so "Datas." is added to the prefix:
    // "CoreFramework.RenderingModule.ColorChangers.Datas.ColorData".
    registry.Register<ColorChangers::Datas::ColorData>(changers + "Datas.ColorData");
    registry.Register<ColorChangers::Datas::RandomizerColorData>(changers + "Datas.RandomizerColorData");
    registry.Register<ColorChangers::Datas::DurationData>(changers + "Datas.DurationData");
    registry.Register<ColorChangers::Datas::MaterialColorArrayData>(changers +
                                                                    "Datas.MaterialColorArrayData");

    // The sorting changer's test builds its scene with the same prefix, so the two must agree
    // letter for letter.
    const std::string layers = "CoreFramework.RenderingModule.Layers.";
    registry.Register<Layers::CanvasRendererSortingSetterProxy>(layers + "CanvasRendererSortingSetterProxy");
    registry.Register<Layers::SortingGroupSetterProxy>(layers + "SortingGroupSetterProxy");
    registry.Register<Layers::SpriteRendererSortingSetterProxy>(layers + "SpriteRendererSortingSetterProxy");
    registry.Register<Layers::RendererSortingChanger>(layers + "RendererSortingChanger");
    registry.Register<Layers::Datas::SortingLayerData>(layers + "Datas.SortingLayerData");

    // These four are spread over the Shapes, Sprites and Providers namespaces, so their names are
    // written out in full.
    registry.Register<Shapes::ImageShapeBounds>("CoreFramework.RenderingModule.Shapes.ImageShapeBounds");
    registry.Register<Shapes::SpritesShapeBounds>("CoreFramework.RenderingModule.Shapes.SpritesShapeBounds");
    registry.Register<Sprites::SpriteChanger>("CoreFramework.RenderingModule.Sprites.SpriteChanger");
    registry.Register<Providers::SpriteProvider>("CoreFramework.RenderingModule.Providers.SpriteProvider");
}

}  // namespace CoreFramework::RenderingModule
