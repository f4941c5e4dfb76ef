// Modules are found by type and the answer is kept: a module added later must still be found,
// and one torn down must not be handed to another module going after it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.hpp"

namespace {

using engine::Engine;
using engine::EngineModule;

struct Sound : EngineModule {};
struct LoudSound : Sound {};
struct Input : EngineModule {};

// Asks for Sound while it is destroyed, as a module saving its state might.
struct Saver : EngineModule {
    explicit Saver(Engine& e, bool& soundSeen) : engine(e), seen(soundSeen) {}
    ~Saver() override { seen = engine.module<Sound>() != nullptr; }
    Engine& engine;
    bool& seen;
};

TEST(ModuleLookup, AModuleAddedAfterAMissIsFoundAndTheFirstOfATypeWins) {
    Engine e;
    EXPECT_EQ(e.module<Sound>(), nullptr);
    auto loud = std::make_unique<LoudSound>();
    LoudSound* first = loud.get();
    e.addModule(std::move(loud));
    EXPECT_EQ(e.module<Sound>(), first) << "a derived module answers for its base";
    e.addModule(std::make_unique<Sound>());
    EXPECT_EQ(e.module<Sound>(), first);
    EXPECT_EQ(e.module<Input>(), nullptr);
    auto input = std::make_unique<Input>();
    Input* in = input.get();
    e.addModule(std::move(input));
    EXPECT_EQ(e.module<Input>(), in);
}

TEST(ModuleLookup, ModulesGoneAreNotHandedOutWhileTheEngineIsTornDown) {
    bool soundSeen = true;
    {
        Engine e;
        e.addModule(std::make_unique<Sound>());
        ASSERT_NE(e.module<Sound>(), nullptr);  // the answer is kept from here
        e.addModule(std::make_unique<Saver>(e, soundSeen));
    }
    EXPECT_FALSE(soundSeen) << "Sound went first, before Saver asked for it";
}

}  // namespace
