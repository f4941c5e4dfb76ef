/*
 * Gives render tests a headless engine whose frames can be read back as numbers. SetUp() builds
 * the engine, hands it the renderer and adds the camera; a test then adds objects, runs a frame
 * and compares pixels. pixel() reads what was drawn last, so a change to the scene shows only
 * after another frame.
 */
#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace render_test {

inline std::filesystem::path dataDir() {
    return std::filesystem::path(RAGDRIVE_SOURCE_DIR) / "tests/engine/render/data";
}

struct Rgba {
    // Ints, not bytes, so that they print as numbers and can hold the -1 of a failed read.
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// A headless engine and a small offscreen renderer over the test data, with a camera at the
// origin showing two world units of height (a unit is height / 2 pixels).
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kW = 128;
    static constexpr int kH = 72;

    void SetUp() override {
        engine::EngineConfig cfg;
        cfg.assetRoot = dataDir();
        engine_ = std::make_unique<engine::Engine>(cfg);
        auto r = engine::Renderer::createHeadless(*engine_, kW, kH);
        // Taken before the move below gives the renderer to the engine; the pointer is good only
        // as long as engine_ keeps it.
        renderer_ = r.get();
        engine_->addModule(std::move(r));
        engine::GameObject& cam = engine_->createObject("Main Camera");
        cam.setTag("MainCamera");
        camera_ = &cam.addComponent<engine::Camera>();
        camera_->setOrthographicSize(1.0f);
        camera_->setBackgroundColor({0, 0, 0, 1});
    }

    engine::SpriteRenderer& addSquare(engine::Vec2 at, engine::Color color,
                                      const std::string& layer = "Default", int order = 0) {
        engine::GameObject& o = engine_->createObject("Square");
        o.transform().setPosition({at.x, at.y, 0});
        auto& sr = o.addComponent<engine::SpriteRenderer>();
        sr.setSprite(renderer_->sprites().get("white_square"));
        sr.setColor(color);
        sr.setSortingLayerName(layer);
        sr.setSortingOrder(order);
        return sr;
    }

    // Draws one frame and returns the pixel at view pixel (x, y).
    Rgba frameAndRead(int x, int y) {
        engine_->frame();
        return pixel(x, y);
    }
    Rgba pixel(int x, int y) {
        engine::SurfacePtr s = renderer_->readPixels();
        EXPECT_TRUE(s);
        if (!s) {
            // No drawn pixel has negative channels, so a failed read cannot match an expected
            // colour.
            return {-1, -1, -1, -1};
        }
        // Rows run down from the top and may be padded, so they are stepped by pitch, in bytes. x
        // and y are not range checked.
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
    engine::Camera* camera_ = nullptr;
};

}  // namespace render_test
