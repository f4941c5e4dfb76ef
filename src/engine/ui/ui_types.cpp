/*
 * Registers the interface's component and record types with the engine's type registry, then sets
 * up the interface system; installUi does both, registerUiTypes just the first.
 */
#include "engine/ui/ui_types.hpp"

#include "engine/engine.hpp"
#include "engine/scene/type_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_binding.hpp"
#include "engine/ui/ui_button.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_layout_group.hpp"
#include "engine/ui/ui_rect.hpp"
#include "engine/ui/ui_scroll_rect.hpp"
#include "engine/ui/ui_slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_text.hpp"
#include "engine/ui/ui_toggle.hpp"

namespace engine {

void registerUiTypes(TypeRegistry& types) {
    // A new interface type needs its own line here before data files can name it.
    types.add<Canvas>();
    types.add<CanvasGroup>();
    types.add<UIRect>();
    types.add<UIGraphic>();
    types.add<UIImage>();
    types.add<UIText>();
    types.add<UISelectable>();
    types.add<UIButton>();
    types.add<UIToggle>();
    types.add<UISlider>();
    types.add<UILayoutGroup>();
    types.add<UIScrollRect>();
    types.add<UIRectMask>();
    types.add<UIBinding>();
}

}  // namespace engine

namespace engine {

void installUi(Engine& engine) {
    registerUiTypes(engine.types());
    // The returned system is not used; the call is made to have it installed.
    UiSystem::of(engine);
}

}  // namespace engine
