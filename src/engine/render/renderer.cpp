/*
 * Draws a frame through SDL, either into a window or into a surface in memory, and reads it back
 * for screenshots. A frame takes the view from the main camera, fills the background, draws
 * sprites, meshes, texts and particles in one sorted list, and then draws the screen layers on
 * top. Both passes share the sprite and text caches, whose frame ends only after the second. The
 * viewport ties it together: drawing, reading back and mapping window points all work relative to
 * its top left. Showing a window's frame is a separate step, present().
 */
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <SDL_image.h>

#include "engine/assets/data_error.hpp"
#include "engine/base/log.hpp"
#include "engine/particles/particle.hpp"
#include "engine/particles/particle_module.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer_component.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/scene/type_registry.hpp"

namespace engine {
namespace {

// The largest 16:9 rect inside w x h, centred.
SDL_Rect letterbox(int w, int h) {
    const int rw = Renderer::kReferenceWidth;
    const int rh = Renderer::kReferenceHeight;
    SDL_Rect r{0, 0, w, h};
    // Cross-multiplying compares the aspects without rounding, in 64 bits so that large sizes
    // cannot overflow. At 16:9, 2000x900 is too wide and gives 1600x900 at x 200; 1600x1200 is too
    // tall and gives 1600x900 at y 150.
    if (static_cast<long long>(w) * rh > static_cast<long long>(h) * rw) {
        r.w = static_cast<int>(static_cast<long long>(h) * rw / rh);
        r.x = (w - r.w) / 2;
    } else {
        r.h = static_cast<int>(static_cast<long long>(w) * rh / rw);
        r.y = (h - r.h) / 2;
    }
    return r;
}

std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

}  // namespace

std::unique_ptr<Renderer> Renderer::createHeadless(Engine& engine, int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("bad offscreen size");
    }
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        throw std::runtime_error(sdlError("cannot make the offscreen surface"));
    }
    // The software renderer draws into the surface without owning it, so the surface must outlive
    // it; both move into the Renderer together.
    RendererPtr sdl(SDL_CreateSoftwareRenderer(target.get()));
    if (!sdl) {
        throw std::runtime_error(sdlError("cannot make the software renderer"));
    }
    return std::unique_ptr<Renderer>(
        new Renderer(engine, nullptr, std::move(target), std::move(sdl)));
}

std::unique_ptr<Renderer> Renderer::createWindowed(Engine& engine, const std::string& title,
                                                   int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(sdlError("cannot start video"));
    }
    WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, SDL_WINDOW_RESIZABLE));
    if (!window) {
        // The message is taken before the cleanup, whose SDL calls could replace the last error.
        std::string err = sdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(err);
    }
    RendererPtr sdl(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Without an accelerated renderer, SDL's software one still gives a working window, though
    // vsync is not asked for then.
    if (!sdl) {
        sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!sdl) {
        std::string err = sdlError("cannot make a renderer for the window");
        // The window has to go before the video subsystem that it belongs to.
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(err);
    }
    auto r =
        std::unique_ptr<Renderer>(new Renderer(engine, std::move(window), nullptr, std::move(sdl)));
    // Tells the destructor to pair the SDL_InitSubSystem above with a quit; a headless renderer
    // starts no video and leaves this unset.
    r->videoStarted_ = true;
    return r;
}

Renderer::Renderer(Engine& engine, WindowPtr window, SurfacePtr target, RendererPtr sdl)
    : engine_(engine),
      window_(std::move(window)),
      target_(std::move(target)),
      sdl_(std::move(sdl)),
      fonts_(std::make_unique<FontCache>()),
      sprites_(engine.resources()) {
    // The painter borrows both caches and the text cache borrows the fonts, so they are made in
    // this order and freed from the painter backwards.
    spriteCache_ = std::make_unique<SpriteCache>(sdl_.get());
    texts_ = std::make_unique<TextTextures>(sdl_.get(), *fonts_);
    painter_ = std::make_unique<SdlPainter>(sdl_.get(), *spriteCache_, *texts_);
    const auto& root = engine.config().assetRoot;
    if (!root.empty()) {
        layers_ = SortingLayers::load(root);
        fonts_->loadTable(root);
    }
    // Gives the viewport its size before the first frame, so points can be mapped and sizes read
    // straight away.
    updateViewport();
}

Renderer::~Renderer() {
    // Textures belong to the SDL renderer: free them first.
    painter_.reset();
    texts_.reset();
    spriteCache_.reset();
    sdl_.reset();
    window_.reset();
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Layers are borrowed, not owned: one must be removed before it is destroyed. Null and repeated
// layers are ignored, so a layer draws once per frame.
void Renderer::addScreenLayer(ScreenLayer* layer) {
    if (layer &&
        std::find(screenLayers_.begin(), screenLayers_.end(), layer) == screenLayers_.end()) {
        screenLayers_.push_back(layer);
    }
}

void Renderer::removeScreenLayer(ScreenLayer* layer) {
    std::erase(screenLayers_, layer);
}

Camera* Renderer::mainCamera() const {
    // Objects marked as main camera come first; if none of them has an active camera, the first
    // active camera found anywhere is used. Null means that there is none.
    for (GameObject* o : engine_.mainCameraObjects()) {
        if (Camera* c = o->getComponent<Camera>(); c && c->isActiveAndEnabled()) {
            return c;
        }
    }
    for (Camera* c : engine_.findObjectsOfType<Camera>()) {
        if (c->isActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}

void Renderer::updateViewport() {
    int w = 0, h = 0;
    // When the size cannot be read or is zero, the last usable viewport stays.
    if (SDL_GetRendererOutputSize(sdl_.get(), &w, &h) != 0 || w <= 0 || h <= 0) {
        return;
    }
    // Headless surfaces are used at the size asked for; windows keep the reference aspect.
    viewport_ = window_ ? letterbox(w, h) : SDL_Rect{0, 0, w, h};
}

Vec2 Renderer::windowToView(Vec2 p) const {
    if (window_) {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window_.get(), &ww, &wh);
        SDL_GetRendererOutputSize(sdl_.get(), &ow, &oh);
        if (ww > 0 && wh > 0) {
            // Window coordinates and output pixels differ on high-density displays. With a
            // 1280x720 window and a 2560x1440 output, (100, 50) becomes (200, 100) before the
            // viewport's offset is taken off. Points in the black bars end up outside the view,
            // for example with a negative x.
            p = {p.x * ow / ww, p.y * oh / wh};
        }
    }
    return {p.x - viewport_.x, p.y - viewport_.y};
}

void Renderer::render() {
    SDL_Renderer* r = sdl_.get();
    if (window_) {
        updateViewport();
    }
    // With drawing off, the camera and view_ still follow the viewport size, so conversions
    // between screen and world stay current.
    if (!drawing_) {
        if (Camera* cam = mainCamera()) {
            cam->setViewSize(static_cast<float>(viewport_.w), static_cast<float>(viewport_.h));
            view_ = cam->view(static_cast<float>(viewport_.w), static_cast<float>(viewport_.h));
        }
        return;
    }
    Camera* cam = mainCamera();
    // The bars around a letterboxed view are black; a camera's background covers the rest, so
    // a view that fills the output (headless, or a window of the game's aspect) skips a clear.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r, &outW, &outH);
    const bool fillsOutput =
        viewport_.x == 0 && viewport_.y == 0 && viewport_.w == outW && viewport_.h == outH;
    SDL_RenderSetViewport(r, nullptr);
    if (!cam || !fillsOutput) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    // From here on coordinates count from the viewport's top left, so the background starts at (0,
    // 0) even in a letterboxed window.
    SDL_RenderSetViewport(r, &viewport_);

    float w = static_cast<float>(viewport_.w);
    float h = static_cast<float>(viewport_.h);
    if (cam) {
        cam->setViewSize(w, h);
        view_ = cam->view(w, h);
        SDL_Color bg = toSdlColor(cam->backgroundColor());
        // The background replaces the last frame's pixels instead of blending with them.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
        SDL_Rect all{0, 0, viewport_.w, viewport_.h};
        SDL_RenderFillRect(r, &all);
    } else {
        // With no camera the view is ten units high around the world's origin: 720 pixels give 72
        // pixels per unit.
        view_ = ViewTransform{{0, 0}, h / 10.0f, w, h};
    }
    // Only a headless renderer has its target in memory, where pictures can be blended without
    // going through SDL's renderer.
    if (target_) {
        spriteCache_->setDirectTarget(target_.get(), viewport_);
        texts_->setDirect(true);
    }
    drawWorld();
    drawScreenLayers();
    spriteCache_->endFrame();
    texts_->endFrame();
    // SDL may queue draw calls. Flushing carries them out now, which matters for a headless
    // target, as present() does nothing there.
    SDL_RenderFlush(r);
}

namespace {

// A particle batch kept past the call that handed it over: batches point into storage that
// is only theirs for the call, and they are drawn later, sorted with the other renderers.
struct KeptBatch {
    std::string sprite;
    std::string sortingLayer;
    int sortingOrder = 0;
    uint64_t creationOrder = 0;
    std::vector<ParticleQuad> quads;
};

class BatchCollector final : public ParticleDrawer {
public:
    explicit BatchCollector(std::vector<KeptBatch>& out) : out_(out) {}
    void drawParticles(const ParticleDrawBatch& b) override {
        // The names and quads are copied here because the batch's own storage may be reused once
        // this call returns.
        out_.push_back({std::string(b.sprite), std::string(b.sortingLayer), b.sortingOrder,
                        b.creationOrder,
                        std::vector<ParticleQuad>(b.quads.begin(), b.quads.end())});
    }

private:
    std::vector<KeptBatch>& out_;
};

// A soft white dot for particle systems without a sprite.
constexpr const char* kDotSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<defs><radialGradient id="g" cx="32" cy="32" r="32" gradientUnits="userSpaceOnUse">
<stop offset="0" stop-color="#ffffff" stop-opacity="1"/>
<stop offset="0.6" stop-color="#ffffff" stop-opacity="0.6"/>
<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>
<circle cx="32" cy="32" r="32" fill="url(#g)"/></svg>)svg";

}  // namespace

const Sprite* Renderer::particleSprite(std::string_view name) {
    if (name.empty()) {
        // The dot is built on first use and kept for later systems without a sprite.
        if (!dot_) {
            dot_ = Sprite::fromSvg("particle_dot", kDotSvg);
        }
        return dot_.get();
    }
    auto it = particleSprites_.find(name);
    if (it == particleSprites_.end()) {
        std::shared_ptr<const Sprite> s;
        try {
            s = sprites_.get(name);
        } catch (const DataError& e) {
            // Once per name: a missing sprite must not flood the log every frame.
            log::warn("particle sprite '" + std::string(name) + "': " + e.message());
        }
        // A failed load is kept as null, so the name is not tried again and its batches are
        // skipped. The map holds the sprite, which keeps the returned pointer valid.
        it = particleSprites_.emplace(std::string(name), std::move(s)).first;
    }
    return it->second.get();
}

void Renderer::drawWorld() {
    struct Item {
        int rank;
        int order;
        uint64_t serial;
        RendererComponent* c;
        const KeptBatch* batch;
    };
    std::vector<Item> items;
    for (const auto& o : engine_.objects()) {
        // An inactive object hides all its renderers, whatever their own enabled flags say.
        if (!o->alive() || !o->activeInHierarchy()) {
            continue;
        }
        for (const auto& comp : o->components()) {
            if (!comp->alive() || !comp->enabled()) {
                continue;
            }
            if (auto* rc = dynamic_cast<RendererComponent*>(comp.get())) {
                items.push_back({layers_.rank(rc->sortingLayerName()), rc->sortingOrder(),
                                 rc->serial(), rc, nullptr});
            }
        }
    }
    std::vector<KeptBatch> batches;
    if (ParticleModule* particles = engine_.module<ParticleModule>()) {
        BatchCollector collect(batches);
        particles->drawAll(collect);
    }
    // Items point into `batches`, so this starts only after collecting is done: a growing vector
    // would move its elements. The vector must also outlive the drawing loop.
    for (const KeptBatch& b : batches) {
        items.push_back(
            {layers_.rank(b.sortingLayer), b.sortingOrder, b.creationOrder, nullptr, &b});
    }
    // Sorting layer first, then order, then age. (rank 0, order 5, serial 20) draws before (1, 0,
    // 9), which draws before (1, 0, 12). The serial also settles ties that std::sort, not being
    // stable, could swap from frame to frame.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.serial < b.serial;
    });
    DrawContext ctx{sdl_.get(), spriteCache_.get(), texts_.get(), view_};
    for (const Item& it : items) {
        if (it.c) {
            it.c->draw(ctx);
            continue;
        }
        const Sprite* sprite = particleSprite(it.batch->sprite);
        if (!sprite) {
            continue;
        }
        Vec2 native = sprite->worldSize();
        float longest = std::max(native.x, native.y);
        for (const ParticleQuad& q : it.batch->quads) {
            // Scales the sprite evenly so that its longer side measures q.size. A 2x1 sprite at
            // size 0.5 gets k 0.25 and is drawn 0.5x0.25.
            float k = q.size / longest;
            drawWorldSprite(ctx, *sprite, screenAxes(q.position, q.rotation, {k, k}, view_),
                            q.color);
        }
    }
}

void Renderer::drawScreenLayers() {
    painter_->setSize(viewport_.w, viewport_.h);
    // A layer may add or remove layers while drawing; draw the ones present at the start.
    std::vector<ScreenLayer*> layers = screenLayers_;
    // Stable, so layers of equal order draw in the order they were added.
    std::stable_sort(layers.begin(), layers.end(), [](ScreenLayer* a, ScreenLayer* b) {
        return a->screenOrder() < b->screenOrder();
    });
    for (ScreenLayer* l : layers) {
        // An earlier layer may have removed this one, and its object may be gone; the pointer is
        // looked up in the live list before it is used. Layers added meanwhile wait for the next
        // frame.
        if (std::find(screenLayers_.begin(), screenLayers_.end(), l) != screenLayers_.end()) {
            l->drawScreen(*painter_);
        }
    }
}

void Renderer::present() {
    if (window_) {
        SDL_RenderPresent(sdl_.get());
    }
}

SurfacePtr Renderer::readPixels() const {
    SurfacePtr out(
        SDL_CreateRGBSurfaceWithFormat(0, viewport_.w, viewport_.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!out) {
        return nullptr;
    }
    // With a null rectangle SDL reads the current viewport, so it is set again to leave out the
    // black bars. For a window, read before present(), after which the back buffer's content is
    // undefined.
    SDL_RenderSetViewport(sdl_.get(), &viewport_);
    if (SDL_RenderReadPixels(sdl_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels,
                             out->pitch) != 0) {
        return nullptr;
    }
    return out;
}

// Returns an empty string on success and a message otherwise. Missing parent folders are created,
// and the error_code keeps a failure there from throwing.
std::string Renderer::saveScreenshot(const std::filesystem::path& file) const {
    SurfacePtr pixels = readPixels();
    if (!pixels) {
        return sdlError("cannot read the frame");
    }
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            return "cannot create " + file.parent_path().string() + ": " + ec.message();
        }
    }
    if (IMG_SavePNG(pixels.get(), file.c_str()) != 0) {
        return "cannot write " + file.string() + ": " + IMG_GetError();
    }
    return {};
}

void Renderer::toggleFullscreen() {
    setFullscreen(!fullscreen());
}

bool Renderer::fullscreen() const {
    // The desktop flag includes SDL's plain fullscreen bit, so either kind of fullscreen counts.
    // Headless is always false.
    return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Renderer::setFullscreen(bool on) {
    if (!window_ || on == fullscreen()) {
        return;
    }
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The new size applies at once, so points mapped before the next frame already use it.
    updateViewport();
}

void registerRenderTypes(TypeRegistry& types) {
    types.add<Camera>();
    types.add<SpriteRenderer>();
    types.add<MeshFilter>();
    types.add<MeshRenderer>();
    types.add<WorldText>();
}

}  // namespace engine
