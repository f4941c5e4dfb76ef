#pragma once

#include <string>

#include "engine/render/draw_context.hpp"
#include "engine/render/world_sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Base of everything drawn in the world. Draw order: sorting layer, order in layer, then
// creation order.
class RendererComponent : public Component {
    RAGDRIVE_TYPE(RendererComponent, Component)

public:
    static void reflect(TypeBuilder& b);

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void setSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // The material's colour, multiplied with the renderer's own colour when drawn (fades and
    // tints that game code sets on the material rather than the renderer).
    Color materialColor() const { return materialColor_; }
    void setMaterialColor(Color c) { materialColor_ = c; }

    virtual void draw(DrawContext& ctx) = 0;

protected:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    Color materialColor_{1, 1, 1, 1};
};

}  // namespace engine
