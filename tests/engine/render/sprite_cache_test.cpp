/*
 * Follows a sprite from its files to a raster and on to a saved picture. The library turns a name
 * into one shared Sprite, the cache keeps textures of it by rounded size, and the screenshot tests
 * write finished frames to PNG and load them again. Tests that need a drawn frame use the fixture;
 * loading and rounding are tested without an engine. Files are written under the system's
 * temporary directory and removed at the end.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <SDL_image.h>

#include "engine/assets/data_error.hpp"
#include "engine/assets/prefab.hpp"
#include "engine/assets/resources.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/timed_screenshot.hpp"
#include "render_test_support.hpp"

namespace {

using engine::Color;
using render_test::RenderFixture;

// Sizes go up to the next step, where the steps seen here are powers of two and one and a half
// times a power: 5 gives 6, 129 gives 192, 193 gives 256. Below 4, negatives included, the result
// is 4, and it stops at 2048. Rounding up means a raster is not stretched when drawn, except past
// that limit.
TEST(SpriteCacheTest, QuantisesSizesToFewSteps) {
    const std::pair<int, int> cases[] = {{-3, 4},    {1, 4},       {4, 4},        {5, 6},
                                         {7, 8},     {100, 128},   {128, 128},    {129, 192},
                                         {193, 256}, {2048, 2048}, {100000, 2048}};
    for (auto [in, out] : cases) {
        EXPECT_EQ(engine::SpriteCache::quantise(in), out) << in;
    }
}

TEST_F(RenderFixture, SpriteCacheReusesARasterPerSize) {
    engine::SpriteCache& cache = renderer_->spriteCache();
    auto& sr = addSquare({0, 0}, {1, 1, 1, 1});
    engine_->frame();
    uint64_t first = cache.rasterisations();
    EXPECT_EQ(first, 1u);
    // 36 to 44 pixels: one quantised size.
    for (float s : {1.05f, 1.1f, 1.2f}) {
        sr.transform().setLocalScale({s, s, 1});
        engine_->frame();
    }
    EXPECT_EQ(cache.rasterisations(), first);
    // 108 pixels, which rounds up to 128 and so needs a second raster.
    sr.transform().setLocalScale({3, 3, 1});
    engine_->frame();
    EXPECT_EQ(cache.rasterisations(), first + 1);
    // The small raster sat unused for a frame and must still be there: going back costs nothing.
    sr.transform().setLocalScale({1, 1, 1});
    engine_->frame();
    EXPECT_EQ(cache.rasterisations(), first + 1);
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(RenderFixture, SpriteCacheDropsRastersOfSpritesThatAreGone) {
    engine::SpriteCache& cache = renderer_->spriteCache();
    std::ifstream in(render_test::dataDir() / "Sprites" / "white_square.svg");
    std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Made directly, not through the library, so that no library keeps it and the reset below lets
    // go of the sprite.
    auto sprite = engine::Sprite::fromSvg("temp", svg);
    ASSERT_TRUE(sprite);
    ASSERT_NE(cache.texture(*sprite, 30, 30), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    sprite.reset();
    // No frame is run here, so the clean-up is called by hand. It can only work if the cache
    // itself does not keep the sprite alive.
    cache.endFrame();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(SpriteLoadTest, ReadsTheMetaFile) {
    engine::SpriteLibrary lib(render_test::dataDir());
    auto s = lib.get("two_tone");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->nativeWidth(), 200);
    EXPECT_EQ(s->nativeHeight(), 100);
    EXPECT_EQ(s->pivot(), (engine::Vec2{0, 0.5f}));
    // 200 native pixels over 2 units, that is 100 pixels to a unit.
    EXPECT_FLOAT_EQ(s->worldSize().x, 2.0f);
    EXPECT_EQ(lib.get("two_tone"), s);  // one name, one object
    engine::SurfacePtr raster = s->rasterise(50, 25);
    ASSERT_TRUE(raster);
    EXPECT_EQ(raster->w, 50);
    EXPECT_EQ(raster->h, 25);
}

TEST(SpriteLoadTest, BadFilesAreDataErrorsNamingTheField) {
    const std::pair<const char*, const char*> cases[] = {{"no_such_sprite", ""},
                                                         {"missing_svg", "/svg"},
                                                         {"bad_pivot", "/pivot"},
                                                         {"bad_ppu", "/pixelsPerUnit"},
                                                         {"not_svg", "/svg"}};
    for (auto [name, pointer] : cases) {
        // A fresh library per case, so nothing kept from one bad file can affect the next.
        engine::SpriteLibrary lib(render_test::dataDir());
        try {
            lib.get(name);
            // Reached only when get() did not throw. Another type of exception is not caught and
            // fails the test as well.
            ADD_FAILURE() << name << " loaded";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.file(), std::string("Sprites/") + name + ".json");
            EXPECT_EQ(e.pointer(), pointer) << name;
        }
    }
}

std::string readBytes(const std::filesystem::path& p) {
    // Binary mode, so that no byte is translated and the comparison is exact.
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ScreenshotTest : public RenderFixture {
protected:
    void drawScene() {
        addSquare({-0.5f, 0}, {1, 0, 0, 1});
        // Half transparent, turned by 30 degrees and overlapping the red square, so blending and
        // slanted edges have to repeat exactly too.
        auto& sr = addSquare({0.4f, 0.2f}, {0, 1, 0, 0.5f});
        sr.transform().setLocalEulerAngles({0, 0, 30});
        engine_->frame();
    }
};

TEST_F(ScreenshotTest, WritesTheFrameAsPngAndRepeatsExactly) {
    auto dir = std::filesystem::temp_directory_path() / "ragdrive_screenshot_test";
    // Starts without the directory: saveScreenshot() has to create both it and "nested" itself.
    std::filesystem::remove_all(dir);
    drawScene();
    auto first = dir / "nested" / "a.png";
    ASSERT_EQ(renderer_->saveScreenshot(first), "");
    engine::SurfacePtr loaded(IMG_Load(first.c_str()));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->w, kW);
    EXPECT_EQ(loaded->h, kH);

    // A second run of the same scene from scratch.
    TearDown();
    // Replaces engine_, and with it the renderer and the scene; renderer_ and camera_ point into
    // the new engine afterwards.
    SetUp();
    drawScene();
    auto second = dir / "b.png";
    ASSERT_EQ(renderer_->saveScreenshot(second), "");
    EXPECT_EQ(readBytes(first), readBytes(second));
    std::filesystem::remove_all(dir);
}

TEST_F(ScreenshotTest, UnwritablePathIsReported) {
    drawScene();
    EXPECT_NE(renderer_->saveScreenshot("/proc/no/such/dir/shot.png"), "");
}

}  // namespace

namespace {

TEST_F(RenderFixture, DataAndCodeShareOneSpriteObject) {
    auto fromData = engine_->resources().load<engine::Sprite>("two_tone");
    EXPECT_EQ(fromData, renderer_->sprites().get("two_tone"));
    EXPECT_EQ(fromData->path(), "two_tone");
    EXPECT_TRUE(engine_->resources().exists(engine::Sprite::staticType(), "white_square"));
    EXPECT_FALSE(engine_->resources().exists(engine::Sprite::staticType(), "no_such_sprite"));
}

TEST_F(RenderFixture, TimedScreenshotTakesTheFirstFrameAtItsTime) {
    auto file = std::filesystem::temp_directory_path() / "ragdrive_timed_shot_test.png";
    // A file left by an earlier run could otherwise be taken for this run's shot.
    std::filesystem::remove(file);
    // The time of the third frame at 60 frames a second.
    engine::TimedScreenshot shot(file, 3.0 / 60.0);
    auto& sr = addSquare({0, 0}, {1, 0, 0, 1});
    for (int frame = 1; frame <= 5; ++frame) {
        // The square turns green from the fourth frame: the shot must show red.
        sr.setColor(frame >= 4 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
        engine_->frame();
        ASSERT_EQ(shot.afterFrame(*renderer_, engine_->time().unscaledTimeExact()), "");
        // Taken at frame 3 and not again: a second shot at frame 4 or 5 would overwrite the file
        // with green.
        EXPECT_EQ(shot.taken(), frame >= 3) << frame;
    }
    engine::SurfacePtr png(IMG_Load(file.c_str()));
    ASSERT_TRUE(png);
    // A loaded PNG may have another pixel layout; RGBA32 puts the bytes in memory as r, g, b, a on
    // any machine.
    engine::SurfacePtr rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const Uint8* p =
        static_cast<const Uint8*>(rgba->pixels) + (kH / 2) * rgba->pitch + (kW / 2) * 4;
    EXPECT_EQ((render_test::Rgba{p[0], p[1], p[2], p[3]}), (render_test::Rgba{255, 0, 0, 255}));
    std::filesystem::remove(file);
}

}  // namespace

namespace {

TEST_F(RenderFixture, SpriteRendererLoadsFromTemplateData) {
    // The template names its components by type, so the render types have to be registered before
    // it is instantiated.
    engine::registerRenderTypes(engine_->types());
    engine::GameObject& o =
        engine_->resources().instantiate(*engine_->resources().load<engine::Prefab>("RedSquare"));
    auto* sr = o.getComponent<engine::SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    EXPECT_EQ(sr->sprite(), renderer_->sprites().get("white_square").get());
    // Kept as written in the data, unclamped. Its alpha is 1, so the half strength seen below does
    // not come from this colour.
    EXPECT_EQ(sr->color(), (Color{255, 0, 0, 1}));
    EXPECT_TRUE(sr->flipX());
    EXPECT_EQ(sr->sortingLayerName(), "Foreground");
    EXPECT_EQ(sr->sortingOrder(), -3);
    // Red at half strength over the black background.
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (render_test::Rgba{128, 0, 0, 255}));
}

}  // namespace
