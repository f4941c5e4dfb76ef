/*
 * Checks triangle meshes and draws them through SDL's geometry call. Each draw takes the mesh from
 * the MeshFilter on the same object, turns its vertices into tinted screen vertices and passes its
 * index list on unchanged, which is why the mesh is validated first.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

bool Mesh::valid() const {
    if (triangles.size() % 3 != 0 || (!uv.empty() && uv.size() != vertices.size()) ||
        (!colors.empty() && colors.size() != vertices.size())) {
        return false;
    }
    for (int i : triangles) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            return false;
        }
    }
    return true;
}

void MeshRenderer::reflect(TypeBuilder& b) {
    b.field("sprite", &MeshRenderer::sprite_);
    b.field("color", &MeshRenderer::color_);
}

void MeshRenderer::draw(DrawContext& ctx) {
    MeshFilter* filter = gameObject().getComponent<MeshFilter>();
    if (!filter || filter->mesh().triangles.empty()) {
        return;
    }
    const Mesh& m = filter->mesh();
    if (!m.valid()) {
        // The mesh may stay bad for many frames, so each renderer warns once.
        if (!warned_) {
            log::warn("mesh of '" + gameObject().name() +
                      "' has bad triangles or lists; not drawn");
            warned_ = true;
        }
        return;
    }
    SDL_Texture* tex = nullptr;
    if (const Sprite* s = sprite_.get()) {
        tex = ctx.sprites->texture(*s, s->nativeWidth(), s->nativeHeight());
    }
    const Transform& t = transform();
    Color tint = combineTints(color_, materialColor_);
    // Kept between draws, so a mesh of steady size allocates nothing new each frame.
    scratch_.resize(m.vertices.size());
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        Vec2 p = ctx.view.toScreen(t.transformPoint(m.vertices[i]).xy());
        // Tints are combined unclamped; toSdlColor clamps the result.
        Color c = m.colors.empty() ? tint : combineTints(tint, m.colors[i]);
        // SDL cannot repeat a texture and refuses uvs outside 0..1: they are clamped.
        Vec2 uv = m.uv.empty() ? Vec2{} : m.uv[i];
        // Mesh v runs upwards and SDL's downwards, so v 0.25 becomes 0.75.
        SDL_FPoint t{std::clamp(uv.x, 0.0f, 1.0f), std::clamp(1.0f - uv.y, 0.0f, 1.0f)};
        scratch_[i] = SDL_Vertex{{p.x, p.y}, toSdlColor(c), t};
    }
    SDL_RenderGeometry(ctx.sdl, tex, scratch_.data(), static_cast<int>(scratch_.size()),
                       m.triangles.data(), static_cast<int>(m.triangles.size()));
}

}  // namespace engine
