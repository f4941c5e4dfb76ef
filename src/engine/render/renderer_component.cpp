/*
 * Registers the sorting layer name, the order within that layer and the material colour with
 * reflection by name.
 */
#include "engine/render/renderer_component.hpp"

namespace engine {

void RendererComponent::reflect(TypeBuilder& b) {
    b.field("sortingLayerName", &RendererComponent::sortingLayerName_);
    b.field("sortingOrder", &RendererComponent::sortingOrder_);
    b.field("materialColor", &RendererComponent::materialColor_);
}

}  // namespace engine
