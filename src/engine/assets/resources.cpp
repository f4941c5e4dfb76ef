#include "engine/assets/resources.hpp"

namespace engine {

Resources::Resources(Engine& engine, std::filesystem::path root)
    : engine_(engine), root_(std::move(root)) {}
Resources::~Resources() = default;

}  // namespace engine
