#pragma once

namespace engine {

class TypeRegistry;

// Every component type of the engine layer that data files may name.
void registerEngineTypes(TypeRegistry& types);

}  // namespace engine
