/*
 * Checks how a mesh built by hand in local units reaches the screen. The tests fill the mesh
 * through quad(), run a frame and read pixels at the view centre or half a unit to either side of
 * it, a unit being 36 pixels. The geometry lives in the filter, the colour and sprite in the
 * renderer component of the same object, and an edit to either shows in the next frame.
 */
#include "engine/render/mesh.hpp"
#include "render_test_support.hpp"

namespace {

using render_test::RenderFixture;
using render_test::Rgba;

class MeshTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::GameObject& o = engine_->createObject("Water");
        filter_ = &o.addComponent<engine::MeshFilter>();
        renderer = &o.addComponent<engine::MeshRenderer>();
        renderer->setColor({0, 0, 1, 1});
    }
    // A quad from (x0, y0) to (x1, y1) in local units.
    void quad(float x0, float y0, float x1, float y1) {
        engine::Mesh& m = filter_->mesh();
        m.clear();
        m.vertices = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        m.triangles = {0, 1, 2, 2, 3, 0};
    }
    engine::MeshFilter* filter_ = nullptr;
    // The mesh component; the inherited renderer_ is the engine's renderer, where the sprites come
    // from.
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(MeshTest, DrawsTrianglesAtTheObjectPose) {
    quad(0, -0.5f, 1, 0.5f);
    // Shifts the quad from columns 64..99 to 28..63, so a draw that ignored the position would
    // fail both checks.
    filter_->transform().setPosition({-1, 0, 0});
    engine_->frame();
    EXPECT_EQ(pixel(kW / 2 - 18, kH / 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixel(kW / 2 + 18, kH / 2), (Rgba{0, 0, 0, 255}));
}

TEST_F(MeshTest, RebuiltEachFrame) {
    quad(0, -0.5f, 1, 0.5f);
    engine_->frame();
    quad(-1, -0.5f, 0, 0.5f);
    engine_->frame();
    EXPECT_EQ(pixel(kW / 2 - 18, kH / 2), (Rgba{0, 0, 255, 255}));
    // Only the first quad covered this pixel: geometry kept from the earlier frame would show
    // here.
    EXPECT_EQ(pixel(kW / 2 + 18, kH / 2), (Rgba{0, 0, 0, 255}));
}

TEST_F(MeshTest, TexturedMeshWithUvsPastTheEdgesStillDraws) {
    // The water's uvs run past 1; SDL would refuse the whole mesh for them.
    quad(-1, -0.5f, 1, 0.5f);
    filter_->mesh().uv = {{-0.25f, 0}, {1.5f, 0}, {1.5f, 1}, {-0.25f, 1}};
    renderer->setSprite(renderer_->sprites().get("white_square"));
    EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{0, 0, 255, 255}));
}

TEST_F(MeshTest, BadMeshIsSkippedNotRead) {
    const char* names[] = {"IndexOutOfRange", "PartialTriangle", "NegativeIndex", "ShortUv"};
    for (const char* name : names) {
        // A good quad over the centre, broken in one way below, so black means the whole mesh was
        // skipped.
        quad(-1, -1, 1, 1);
        engine::Mesh& m = filter_->mesh();
        std::string n = name;
        if (n == "IndexOutOfRange") {
            m.triangles = {0, 1, 9};
        } else if (n == "PartialTriangle") {
            m.triangles = {0, 1, 2, 3};
        } else if (n == "NegativeIndex") {
            m.triangles = {0, -1, 2};
        } else {
            m.uv = {{0, 0}};
        }
        EXPECT_FALSE(m.valid()) << name;
        EXPECT_EQ(frameAndRead(kW / 2, kH / 2), (Rgba{0, 0, 0, 255})) << name;
    }
}

}  // namespace
