#pragma once

#include <string>

#include "engine/base/math.hpp"

namespace engine {

// What colour and sprite tracks of an animator write through, so that the animator does not
// depend on the renderer. A sprite renderer or an interface image implements it; every
// component of the target object that does receives the value.
class Tintable {
public:
    virtual ~Tintable() = default;
    // The colour as stored: unclamped.
    virtual void setAnimatedColor(Color color) = 0;
    // A sprite by its asset name; an unknown name is the implementer's to report.
    virtual void setAnimatedSprite(const std::string& spriteName) = 0;
};

}  // namespace engine
