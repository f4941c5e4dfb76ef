#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "engine/render/draw_context.hpp"
#include "engine/render/font_cache.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/sdl_handles.hpp"
#include "engine/render/sdl_painter.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/text_textures.hpp"

namespace engine {

class Camera;
class Sprite;

// Draws the world through the main camera, then every screen layer, once per frame. A window
// uses a hardware SDL renderer; headless, the same drawing goes through SDL's software renderer
// onto an offscreen surface, so screenshots are the same pixels run after run.
//
// The game view keeps a 16:9 aspect: a window of another shape shows bars around it, and
// screen layers and pointers work in view pixels (origin at the view's top-left).
class Renderer final : public EngineModule {
public:
    static constexpr int kReferenceWidth = 1280;
    static constexpr int kReferenceHeight = 720;

    // Offscreen software rendering of `width` x `height` pixels. Throws std::runtime_error when
    // SDL cannot make the surface.
    static std::unique_ptr<Renderer> createHeadless(Engine& engine, int width = kReferenceWidth,
                                                    int height = kReferenceHeight);
    // A resizable window. Throws std::runtime_error when no window can be opened.
    static std::unique_ptr<Renderer> createWindowed(Engine& engine, const std::string& title,
                                                    int width = kReferenceWidth,
                                                    int height = kReferenceHeight);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Screen layers (the interface canvas) are drawn after the world, lowest order first. The
    // renderer does not own them; a layer removes itself before it goes.
    void addScreenLayer(ScreenLayer* layer);
    void removeScreenLayer(ScreenLayer* layer);

    Painter& painter() { return *painter_; }
    SpriteLibrary& sprites() { return sprites_; }
    FontCache& fonts() { return *fonts_; }
    SortingLayers& sortingLayers() { return layers_; }
    void setSortingLayers(SortingLayers layers) { layers_ = std::move(layers); }
    SpriteCache& spriteCache() { return *spriteCache_; }

    // The camera tagged "MainCamera", else the first active camera; null when there is none.
    Camera* mainCamera() const;
    // The view of the last frame drawn.
    const ViewTransform& view() const { return view_; }
    int viewWidth() const { return viewport_.w; }
    int viewHeight() const { return viewport_.h; }

    // Window pixels (as SDL events give them) to view pixels.
    Vec2 windowToView(Vec2 windowPixel) const;

    void render() override;
    // Headless runs that keep no picture of a frame may skip drawing it: nothing reads those
    // pixels, and drawing is most of a headless frame's cost. The camera's view size is still
    // kept current. On by default.
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }
    // Windowed: shows the drawn frame. Take screenshots before this.
    void present();

    // The frame last drawn, RGBA, view pixels only; null on failure.
    SurfacePtr readPixels() const;
    // Writes the frame last drawn as a PNG, creating folders. Returns an error, empty on success.
    std::string saveScreenshot(const std::filesystem::path& file) const;

    bool headless() const { return window_ == nullptr; }
    SDL_Window* window() const { return window_.get(); }
    void toggleFullscreen();
    // Desktop fullscreen on or off; nothing headless.
    void setFullscreen(bool on);
    bool fullscreen() const;
    // Recomputes the letterboxed view after a window size change.
    void updateViewport();

private:
    Renderer(Engine& engine, WindowPtr window, SurfacePtr target, RendererPtr sdl);
    void drawWorld();
    // The sprite a particle batch names (null, once warned, when it cannot load).
    const Sprite* particleSprite(std::string_view name);
    void drawScreenLayers();

    Engine& engine_;
    WindowPtr window_;
    SurfacePtr target_;  // headless only
    RendererPtr sdl_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<SpriteCache> spriteCache_;
    std::unique_ptr<TextTextures> texts_;
    std::unique_ptr<SdlPainter> painter_;
    SpriteLibrary sprites_;
    SortingLayers layers_;
    std::vector<ScreenLayer*> screenLayers_;
    std::shared_ptr<const Sprite> dot_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> particleSprites_;
    SDL_Rect viewport_{0, 0, kReferenceWidth, kReferenceHeight};
    ViewTransform view_;
    bool videoStarted_ = false;
    bool drawing_ = true;
};

// Component types the renderer draws, for scene and template data.
void registerRenderTypes(TypeRegistry& types);

}  // namespace engine
