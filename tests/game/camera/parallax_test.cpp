/*
 * Checks the scenery behind the run: clouds that drift and wrap, a tiled band of hills, a sky
 * gradient and sprites scattered at random. Cloud rules are first tried on one item stepped by
 * hand, where every move is exact, and then in the shipped LV0 with whole frames and real sprite
 * sizes. The hills are checked as tile positions and again as rendered pixels, where the same tile
 * function tells the test which rows to read. Drift comes from the camera's motion since the
 * previous step, so several tests settle with a step or some frames before they move anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/pro_camera_2d.hpp"
#include "engine/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/camera/auto_instant_bg.hpp"
#include "game/camera/camera_parallax.hpp"
#include "game/camera/parallax_layers.hpp"
#include "game/run/run_test_support.hpp"

namespace {

// --- the drifting sky items ----------------------------------------------------------------

// A camera object with a parallax child holding one item, stepped by hand.
class CameraParallaxTest : public ::testing::Test {
protected:
    CameraParallaxTest() : engine_(engine::EngineConfig{}) {
        engine::GameObject& camObj = engine_.createObject("Main Camera");
        camObj.setTag("MainCamera");
        cam_ = &camObj.addComponent<engine::Camera>();
        cam_->setOrthographicSize(10.0f);
        engine::GameObject& par = engine_.createObject("CameraParallax");
        par.transform().setParent(&camObj.transform(), false);
        engine::GameObject& holder = engine_.createObject("ParallaxItems");
        holder.transform().setParent(&par.transform(), false);
        engine::GameObject& item = engine_.createObject("Cloud");
        item.transform().setParent(&holder.transform(), false);
        item_ = &item.transform();
        holder_ = &holder.transform();
        par.setActive(false);  // wakes once its fields are set, as from scene data
        parallax_ = &par.addComponent<game::CameraParallax>();
        parallax_->itemsHolder = holder_;
        game::ParallaxItem it;
        it.root = item_;
        it.scrollFactor = 0.1f;
        it.clampBoxBounds = {4.0f, 4.0f};
        parallax_->items.push_back(it);
        // Waking the component doubles the item, records its box and takes the camera size of 10
        // as the default, so the holder and the item list have to be filled in before this call.
        par.setActive(true);
        camera().setPosition({0.0f, 0.0f, -10.0f});
    }
    engine::Transform& camera() { return cam_->transform(); }
    // One call stands for one frame of camera motion: the parallax sees exactly d, and no engine
    // frame runs in between.
    void moveCamera(engine::Vec2 d) {
        camera().setPosition(camera().position() + engine::Vec3{d.x, d.y, 0.0f});
        parallax_->step();
    }
    // The item hangs below the camera in the hierarchy, so its local position is measured from the
    // view's centre, in units of the holder's scale.
    void place(float x, float y, float factor) {
        item_->setLocalPosition({x, y, 0.0f});
        parallax_->items[0].scrollFactor = factor;
    }
    float screenX() { return item_->position().x - camera().position().x; }

    // The engine owns the objects; the pointers below only refer into it and must not be used
    // after it is gone.
    engine::Engine engine_;
    engine::Camera* cam_ = nullptr;
    game::CameraParallax* parallax_ = nullptr;
    engine::Transform* item_ = nullptr;
    engine::Transform* holder_ = nullptr;
};

// The item starts at scale 1 with a box of 4, so doubling gives scale 2 and a box of 8. The
// corners are half the view: 10 up and down, and 10 times the aspect to each side. The starting x
// may lie up to one box beyond either side, while y stays within 9 units of the centre.
TEST_F(CameraParallaxTest, CreationDoublesItemsAndPlacesThemAroundTheView) {
    EXPECT_FLOAT_EQ(parallax_->defaultCamOrthSize, 10.0f);
    EXPECT_FLOAT_EQ(item_->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(parallax_->items[0].clampBoxStartBounds.x, 8.0f);
    const float a = parallax_->aspect();
    EXPECT_FLOAT_EQ(parallax_->maxLocalCorner.x, 10.0f * a);
    EXPECT_FLOAT_EQ(parallax_->minLocalCorner.y, -10.0f);
    EXPECT_GE(item_->localPosition().x, -10.0f * a - 8.0f);
    EXPECT_LE(item_->localPosition().x, 10.0f * a + 8.0f);
    EXPECT_LE(std::abs(item_->localPosition().y), 0.5f * 18.0f);
}

// As a child of the camera, an item with factor 0 simply rides along. With factor 0.1 each step
// shifts it locally by the full camera move in the opposite direction, so a camera step of 1 to
// the right moves it 1 to the left in the view and its world position does not change.
TEST_F(CameraParallaxTest, FactorsSetHowFastItemsMoveAgainstTheWorld) {
    struct Case {
        float factor;
        bool fixedInWorld;
    };
    for (Case c : {Case{0.1f, true}, Case{0.0f, false}}) {
        place(0.0f, 0.0f, c.factor);
        parallax_->step();  // settle: no motion since the last step
        const float world = item_->position().x;
        const float screen = screenX();
        for (int i = 0; i < 5; ++i) {
            moveCamera({1.0f, 0.0f});
        }
        if (c.fixedInWorld) {
            EXPECT_NEAR(item_->position().x, world, 1e-4f) << "f=0.1 stays put in the world";
        } else {
            EXPECT_NEAR(screenX(), screen, 1e-4f) << "f=0 stays put on screen";
        }
    }
}

TEST_F(CameraParallaxTest, ACameraAtRestWrapsNothing) {
    const float right = parallax_->maxLocalCorner.x;
    // Fifty units past both edges is far beyond the wrap limit of a quarter box, so only the lack
    // of camera motion can keep the item where it is.
    place(right + 50.0f, parallax_->maxLocalCorner.y + 50.0f, 0.1f);
    parallax_->step();
    for (int i = 0; i < 10; ++i) {
        parallax_->step();
    }
    EXPECT_FLOAT_EQ(item_->localPosition().x, right + 50.0f);
    EXPECT_FLOAT_EQ(item_->localPosition().y, parallax_->maxLocalCorner.y + 50.0f);
}

TEST_F(CameraParallaxTest, AnItemWrapsOnlyAQuarterOfItsBoxPastTheEdge) {
    parallax_->step();
    const float right = parallax_->maxLocalCorner.x;
    const float left = parallax_->minLocalCorner.x;
    const float quarter = 0.25f * parallax_->items[0].clampBoxBounds.x;  // 2 at zoom 1
    // The camera moves left by 0.1, so a 0.1 factor drifts the item right by 0.1 a step.
    place(right + quarter - 0.15f, 0.0f, 0.1f);
    // The item starts 1.85 past the right edge. This move brings it to 1.95, still inside the
    // limit of 2; the next brings it to 2.05, and it is set down exactly 2 beyond the left edge,
    // without carrying over the extra 0.05.
    moveCamera({-0.1f, 0.0f});
    EXPECT_NEAR(item_->localPosition().x, right + quarter - 0.05f, 1e-4f) << "not past yet";
    moveCamera({-0.1f, 0.0f});
    EXPECT_FLOAT_EQ(item_->localPosition().x, left - quarter) << "wrapped to the left edge";
    // And the other way, moving up past the bottom.
    place(0.0f, parallax_->minLocalCorner.y - quarter + 0.05f, 0.1f);
    // The item starts 1.95 below the bottom edge; the camera's climb of 0.1 pushes it to 2.05, so
    // it reappears 2 above the top. The quarter taken from the box's width serves here as well
    // because the box is square.
    moveCamera({0.0f, 0.1f});
    EXPECT_FLOAT_EQ(item_->localPosition().y, parallax_->maxLocalCorner.y + quarter);
}

// Going from size 10 to 20 gives a factor of 2. The corners are in the holder's local units, so
// they stay put while the holder's scale stretches them to the wider view; scaling both would put
// the wrap edges twice too far out. The item's box is scaled from its starting 8 to 16.
TEST_F(CameraParallaxTest, ADoubledCameraSizeDoublesTheHolderButKeepsTheCorners) {
    parallax_->step();
    const engine::Vec3 corner = parallax_->maxLocalCorner;
    cam_->setOrthographicSize(20.0f);
    parallax_->step();
    EXPECT_FLOAT_EQ(parallax_->camSizeFactor, 2.0f);
    EXPECT_FLOAT_EQ(holder_->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(holder_->localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(parallax_->items[0].clampBoxBounds.x, 16.0f);
    EXPECT_FLOAT_EQ(parallax_->maxLocalCorner.x, corner.x);
    EXPECT_FLOAT_EQ(parallax_->maxLocalCorner.y, corner.y);
}

// --- the shipped sky: no cloud pops into or out of view at any zoom -------------------------

class ShippedParallaxTest : public run_test::RunTest {
protected:
    ShippedParallaxTest() {
        engine_.scenes().setBuildList({"MainGamePlay", "Loading", "SelectMap", "LV0"});
    }
};

struct ScreenBox {
    float x0, y0, x1, y1;
    // The comparisons are strict, so a cloud that only touches the edge of the view counts as out
    // of sight.
    bool overlaps(const ScreenBox& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
};

// The position is where the pivot sits, and the pivot is a fraction of the size: a sprite 4 wide
// with pivot 0.25 at x = 10 covers 9 to 13. Rotation is not considered.
ScreenBox worldBox(const engine::SpriteRenderer& r) {
    const engine::Vec2 size = r.worldSize();
    const engine::Vec2 pivot = r.sprite()->pivot();
    const engine::Vec3 p = r.transform().position();
    return {p.x - pivot.x * size.x, p.y - pivot.y * size.y, p.x + (1 - pivot.x) * size.x,
            p.y + (1 - pivot.y) * size.y};
}

TEST_F(ShippedParallaxTest, CloudsWrapOnlyOutOfSightAtEveryZoom) {
    engine_.scenes().switchNow("LV0");
    frames(2);
    auto* parallax = engine_.findObjectOfType<game::CameraParallax>();
    ASSERT_NE(parallax, nullptr);
    ASSERT_GE(parallax->items.size(), 6u);
    auto* pro = engine::ProCamera2D::instance(engine_);
    ASSERT_NE(pro, nullptr);
    // Without targets the camera has nothing to follow, so the stickman cannot pull it away from
    // the moves made below.
    pro->removeAllCameraTargets(0.0f);
    engine::Transform& cam = engine_.findWithTag("MainCamera")->transform();
    int wraps = 0;
    // The run's closest framing to the widest, and the moves of a flight in every direction.
    for (float size : {6.0f, 9.0f, 14.0f, 20.0f}) {
        pro->updateScreenSize(size, 0.0f);
        // Four hundred frames carry the camera 360 units right and then 280 back left, several
        // view widths even at size 20, so clouds get to wrap at both sides.
        for (engine::Vec2 step : {engine::Vec2{0.9f, 0.35f}, engine::Vec2{-0.7f, -0.4f}}) {
            for (int f = 0; f < 400; ++f) {
                std::vector<engine::Vec3> before;
                std::vector<ScreenBox> boxesBefore;
                // Positions and boxes are saved before the frame because a wrap happens inside it.
                // The old box is then held against the old view and the new box against the new
                // view: a cloud must be hidden both where it leaves and where it lands.
                for (const game::ParallaxItem& item : parallax->items) {
                    before.push_back(item.root->localPosition());
                    boxesBefore.push_back(
                        worldBox(*item.root->gameObject().getComponent<engine::SpriteRenderer>()));
                }
                // The camera size is half the view's height, so at 16:9 a size of 9 shows 16 units
                // to each side.
                const ScreenBox viewBefore{
                    cam.position().x - size * 16 / 9.0f, cam.position().y - size,
                    cam.position().x + size * 16 / 9.0f, cam.position().y + size};
                // The camera moves before the frame runs, so the parallax step in that frame sees
                // the motion.
                pro->moveCameraInstantlyToPosition(cam.position().xy() + step);
                engine_.frame();
                const engine::Vec3 c = cam.position();
                const ScreenBox view{c.x - size * 16 / 9.0f, c.y - size, c.x + size * 16 / 9.0f,
                                     c.y + size};
                for (size_t i = 0; i < parallax->items.size(); ++i) {
                    const game::ParallaxItem& item = parallax->items[i];
                    const engine::Vec3 now = item.root->localPosition();
                    // Drift is a fraction of a unit a frame; a jump is a wrap.
                    if (std::abs(now.x - before[i].x) < 3.0f &&
                        std::abs(now.y - before[i].y) < 3.0f) {
                        continue;
                    }
                    // A jump along either axis counts as a wrap; an item is skipped only when both
                    // changes are small.
                    ++wraps;
                    const ScreenBox after =
                        worldBox(*item.root->gameObject().getComponent<engine::SpriteRenderer>());
                    EXPECT_FALSE(boxesBefore[i].overlaps(viewBefore))
                        << "cloud " << i << " left the view while still in sight, size " << size;
                    EXPECT_FALSE(after.overlaps(view))
                        << "cloud " << i << " came back in sight, size " << size;
                }
            }
        }
    }
    // If nothing wrapped, the two visibility checks would never run and the test would pass
    // without proving anything.
    EXPECT_GT(wraps, 20) << "the clouds should cycle around the view";
}

// --- the hills: whole-pixel strips, no seam at any zoom ------------------------------------

TEST(BandTiles, CoverTheViewEdgeToEdgeWithoutGapsAtAnyPosition) {
    // A height of 500 gives a width of about 888.9 pixels, so a view that is not a whole number of
    // pixels wide is tried as well.
    for (float height : {720.0f, 1080.0f, 500.0f}) {
        engine::ViewTransform view{{0, 0}, 40.0f, height * 16 / 9.0f, height};
        // The feet include fractions, negative values, places at or just short of one tile width
        // of 1536, and one far off to the right, where rounding or a wrong remainder would show
        // up.
        for (float footX : {-5000.3f, -1536.0f, -0.5f, 0.0f, 0.7f, 1535.9f, 77777.2f}) {
            const auto tiles = game::bandTiles(view, {footX, height * 0.8f}, 1536, 256);
            ASSERT_FALSE(tiles.empty());
            EXPECT_LE(tiles.front().x, 0);
            EXPECT_GE(tiles.back().x + tiles.back().w, static_cast<int>(view.width));
            for (size_t i = 1; i < tiles.size(); ++i) {
                // Tile edges are whole pixels, so they can be compared exactly: each tile must
                // begin on the very pixel where the previous one ends.
                EXPECT_EQ(tiles[i].x, tiles[i - 1].x + tiles[i - 1].w) << "gap or overlap";
                EXPECT_EQ(tiles[i].y, tiles[0].y);
            }
        }
    }
}

// The band and the sky drawn by the software renderer, read back pixel by pixel.
class BackdropPixelsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{});
        const int h = GetParam();
        // Each height in use gives a whole 16:9 width: 720 gives 1280, 540 gives 960 and 1080
        // gives 1920.
        auto r = engine::Renderer::createHeadless(*engine_, h * 16 / 9, h);
        // The plain pointer is taken first because the next line hands the renderer over to the
        // engine and leaves r empty.
        renderer_ = r.get();
        engine_->addModule(std::move(r));
        engine::GameObject& camObj = engine_->createObject("Main Camera");
        camObj.setTag("MainCamera");
        cam_ = &camObj.addComponent<engine::Camera>();
        // Black makes gaps visible: a pixel that neither the white strip nor the land covers reads
        // 0 in red and in green.
        cam_->setBackgroundColor({0, 0, 0, 1});
        engine::GameObject& hills = engine_->createObject("Hills");
        band_ = &hills.addComponent<game::ParallaxBand>();
        // A flat white strip of a width the raster cache keeps as it is at 720 px, but not at
        // other view heights: both must join up.
        band_->sprite = engine::AssetRef<engine::Sprite>(engine::Sprite::fromSvg(
            "strip",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="1536" height="96" )"
            R"(viewBox="0 0 1536 96"><rect x="0" y="0" width="1536" height="96" )"
            R"(fill="#ffffff"/></svg>)",
            {0.0f, 0.0f}));
        band_->factor = {0.3f, 0.3f};
        band_->anchor = {0.0f, -2.0f};
        band_->cameraAnchor = {0.0f, 0.0f};
        // Pure green tells the land apart from the strip, which also has red, and from the black
        // background, which has no green.
        band_->fillBelow = {0.0f, 1.0f, 0.0f, 1.0f};
    }
    struct Px {
        int r, g, b;
    };
    // Reads four bytes a pixel with red, green and blue first. Rows are found through the pitch,
    // since a row may be longer than its visible pixels. There is no range check, so x and y must
    // lie inside the surface.
    Px at(const SDL_Surface& s, int x, int y) const {
        const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
    engine::Camera* cam_ = nullptr;
    game::ParallaxBand* band_ = nullptr;
};

TEST_P(BackdropPixelsTest, HillsJoinWithoutASeamAndTheLandBelowIsFilled) {
    int checked = 0;
    for (float size : {6.0f, 9.0f, 13.3f, 20.0f}) {
        // Mostly uneven camera positions put the joins between tiles at many different fractions
        // of a pixel.
        for (float camX : {-317.37f, 0.0f, 28.5f, 111.11f, 263.9f}) {
            cam_->setOrthographicSize(size);
            cam_->transform().setPosition({camX, 0.0f, -10.0f});
            engine_->frame();
            engine::SurfacePtr frame = renderer_->readPixels();
            ASSERT_TRUE(frame);
            const engine::ViewTransform view =
                cam_->view(static_cast<float>(frame->w), static_cast<float>(frame->h));
            const auto tiles = game::bandTiles(view, band_->footOnScreen(view), 1536, 96);
            ASSERT_FALSE(tiles.empty());
            // The strip may begin above the view, so the first row read is never negative.
            const int top = std::max(tiles[0].y, 0);
            const int bottom = tiles[0].y + tiles[0].h;
            // The last row of the frame is read below as land, which only works if the strip ends
            // above it.
            ASSERT_LT(bottom, frame->h) << "the strip should sit inside the view";
            // The rows keep clear of the strip's own edges, where scaling may blend in other
            // colours. With y = 300 and a height of 96 they are 301, 348 and 394.
            for (int y : {top + 1, (top + bottom) / 2, bottom - 2}) {
                for (int x = 0; x < frame->w; ++x) {
                    const Px p = at(*frame, x, y);
                    // The limit of 200 tolerates slight softening where tiles are scaled, while an
                    // uncovered column reads 0 and fails.
                    ASSERT_GT(p.r, 200) << "seam at x " << x << ", row " << y << ", size " << size
                                        << ", camera x " << camX;
                }
            }
            for (int x = 0; x < frame->w; x += 7) {
                const Px p = at(*frame, x, frame->h - 1);
                ASSERT_EQ(p.g, 255) << "land not filled at x " << x;
                ASSERT_EQ(p.r, 0);
            }
            ++checked;
        }
    }
    // Four sizes times five camera positions.
    EXPECT_EQ(checked, 20);
}

TEST_P(BackdropPixelsTest, SkyFillsEveryRowAndDeepensAsTheCameraClimbs) {
    // The hills are switched off so that only the sky is drawn over the black background.
    band_->gameObject().setActive(false);
    auto& sky = engine_->createObject("Sky").addComponent<game::ParallaxSky>();
    // Red falls from stop to stop, 0.9 to 0.43 to 0.2, which makes it a simple measure of how deep
    // the sky is.
    sky.stops = {{-300.0f, {0.9f, 0.96f, 1.0f, 1.0f}},
                 {400.0f, {0.43f, 0.76f, 0.94f, 1.0f}},
                 {1100.0f, {0.2f, 0.4f, 0.7f, 1.0f}}};
    sky.climb = 9.0f;
    sky.cameraHeight = 6.0f;
    // This carries the top row's red from one camera height to the next. It starts above the
    // largest byte value, 255, so the first height passes.
    int lastTopBlue = 1000;
    for (float camY : {6.0f, 30.0f, 60.0f}) {
        for (float size : {6.0f, 20.0f}) {
            cam_->setOrthographicSize(size);
            cam_->transform().setPosition({0.0f, camY, -10.0f});
            engine_->frame();
            engine::SurfacePtr frame = renderer_->readPixels();
            ASSERT_TRUE(frame);
            for (int y = 0; y < frame->h; ++y) {
                const Px p = at(*frame, frame->w / 2, y);
                // The lowest blue among the stops is 0.7, about 178 of 255, so a value of 100 or
                // less means that the row was not painted.
                ASSERT_GT(p.b, 100) << "row " << y << " not sky";
                // The left edge and the middle must match, as the gradient runs only from top to
                // bottom.
                ASSERT_EQ(at(*frame, 0, y).b, p.b) << "row " << y << " not flat";
            }
        }
        // The frame read here is the last one drawn, at size 20, so the three heights are compared
        // at the same zoom. The surface lives until the end of the statement, long enough for the
        // pixel to be copied out.
        const int topRed = at(*renderer_->readPixels(), 0, 0).r;
        EXPECT_LT(topRed, lastTopBlue) << "higher up the sky should be deeper";
        lastTopBlue = topRed;
    }
}

// --- the grey scatter of city backdrops ------------------------------------------------------

TEST_F(ShippedParallaxTest, ScatterFillsItsRectWithGreyCopiesAndLeavesTheRunsRandomAlone) {
    // A second engine that never scatters anything shows what the first draw of the run's random
    // stream should be.
    engine::Engine reference(test_support::assetConfig());
    const float runDraw = reference.random().value();

    auto pref = engine_.resources().load<engine::Prefab>("Prefabs/Arrow");
    engine::GameObject& holder = engine_.createObject("Scatter");
    // The holder stays inactive until the prefab and the rectangle are set, because the scatter
    // works from those fields once it wakes.
    holder.setActive(false);
    auto& scatter = holder.addComponent<game::AutoInstantBG>();
    scatter.pref = engine::AssetRef<engine::Prefab>(pref);
    scatter.Minx = -40;
    scatter.Maxx = 420;
    scatter.Miny = 0;
    scatter.Maxy = 40;
    const size_t before = engine_.objects().size();
    holder.setActive(true);
    engine_.frame();

    int copies = 0;
    for (const auto& o : engine_.objects()) {
        // Instances are recognised by their clone name; destroyed ones may still be in the list
        // and are skipped.
        if (o->name() != "Arrow(Clone)" || !o->alive()) {
            continue;
        }
        ++copies;
        const engine::Vec3 p = o->transform().position();
        EXPECT_GE(p.x, -40.0f);
        // A copy may lie up to 14 units past the upper bounds, but never below the lower ones.
        EXPECT_LT(p.x, 420.0f + 14.0f);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LT(p.y, 40.0f + 14.0f);
        const float s = o->transform().localScale().x;
        EXPECT_GE(s, 0.25f);
        EXPECT_LE(s, 5.0f);
        EXPECT_FLOAT_EQ(o->transform().localScale().y, s);
        auto* sr = o->getComponentInChildren<engine::SpriteRenderer>(true);
        ASSERT_NE(sr, nullptr);
        EXPECT_FLOAT_EQ(sr->color().r, sr->color().g) << "grey";
        EXPECT_FLOAT_EQ(sr->color().g, sr->color().b) << "grey";
        EXPECT_GE(sr->color().r, 0.5f);
        EXPECT_LE(sr->color().r, 0.75f);
    }
    // About 38 columns x 3 rows of cells, 4 in 10 filled.
    EXPECT_GT(copies, 25);
    // About 114 cells with 4 in 10 filled gives some 46 copies; the wide limits leave room for
    // chance.
    EXPECT_LT(copies, 80);
    EXPECT_GT(engine_.objects().size(), before);
    // This is the test's first draw from this engine, so it equals the reference value only if the
    // scatter took its numbers from elsewhere.
    EXPECT_FLOAT_EQ(engine_.random().value(), runDraw) << "the scatter drew from the run's stream";
}

// Running at several heights matters because the strip is rasterised differently at each, and the
// tiles must still meet.
INSTANTIATE_TEST_SUITE_P(ViewHeights, BackdropPixelsTest, ::testing::Values(720, 540, 1080));

}  // namespace
