#pragma once

namespace engine {

class Engine;
class TypeRegistry;

// Makes the interface components and records known to data files.
void registerUiTypes(TypeRegistry& types);

// Registers the types and installs the interface system on the engine. Call it at start-up,
// before modules run: a canvas enabled first would otherwise install the system itself, and
// it may be enabled while the engine walks its modules.
void installUi(Engine& engine);

}  // namespace engine
