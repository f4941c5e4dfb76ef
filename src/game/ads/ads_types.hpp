#pragma once

namespace engine {
class Engine;
}

namespace game {

// The ad service's and the channel bridge's report sections.
void registerAdsTypes(engine::Engine& engine);

}  // namespace game
