#pragma once

#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/render/renderer_component.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// A triangle mesh in the object's local space, usually rebuilt by game code every frame.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<Vec2> uv;        // optional, one per vertex
    std::vector<Color> colors;   // optional, one per vertex

    void clear() {
        vertices.clear();
        triangles.clear();
        uv.clear();
        colors.clear();
    }
    // Indices in range, whole triangles, optional lists as long as the vertices.
    bool valid() const;
};

class MeshFilter : public Component {
    RAGDRIVE_TYPE(MeshFilter, Component)

public:
    Mesh& mesh() { return mesh_; }
    const Mesh& mesh() const { return mesh_; }

private:
    Mesh mesh_;
};

// Draws the MeshFilter of its object, tinted by `color` and textured by `sprite` if set.
class MeshRenderer : public RendererComponent {
    RAGDRIVE_TYPE(MeshRenderer, RendererComponent)

public:
    static void reflect(TypeBuilder& b);

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    void setSprite(std::shared_ptr<const Sprite> s) { sprite_ = AssetRef<Sprite>(std::move(s)); }

    void draw(DrawContext& ctx) override;

private:
    AssetRef<Sprite> sprite_;
    Color color_{1, 1, 1, 1};
    bool warned_ = false;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace engine
