#pragma once

#include "engine/render/painter.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Where and how strongly one interface object is drawn this pass.
struct UiDrawState {
    ScreenRect rect;          // screen pixels
    float alpha = 1.0f;       // product of the canvas groups above
    float pixelsPerUnit = 1;  // screen pixels per local unit (canvas scale times local scales)
    // Sum of the z rotations up the tree, anticlockwise; turns the drawing about its centre
    // (layout and hit tests stay upright).
    float rotationDegrees = 0;
};

// Something an interface object draws: an image or a text. With `raycastTarget` it also catches
// the pointer over its rectangle, for the widget it belongs to and against the world.
class UIGraphic : public Component {
    RAGDRIVE_TYPE(UIGraphic, Component)
public:
    static void reflect(TypeBuilder& t);

    Color color{1, 1, 1, 1};  // unclamped, as stored by game code; clamped when drawn
    bool raycastTarget = true;
    // The renderer's own alpha, set by panel fades: multiplies into the drawn colour so that the
    // designed colour (a half-transparent dim, say) survives a fade. Runtime state, not saved.
    float rendererAlpha = 1.0f;

    virtual void draw(Painter& painter, const UiDrawState& state) = 0;

protected:
    // The colour as it reaches the screen: clamped first, then faded by the groups and the
    // renderer's own alpha, so an accumulated alpha above 1 still fades with its panel.
    Color drawColor(float groupAlpha) const;
};

}  // namespace engine
