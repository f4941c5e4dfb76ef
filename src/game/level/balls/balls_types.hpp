/*
 * Declares the registration call for the ball components, needing only a forward declaration of
 * the registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {
void registerBallTypes(engine::TypeRegistry& types);
}
