#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The finish screen's components and those of the end-of-run pop-ups.
void registerFinishScreenTypes(engine::TypeRegistry& registry);

}  // namespace game
