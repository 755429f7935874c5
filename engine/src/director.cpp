#include "engine/director.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/http.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/scheduler.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "png_writer.h"

namespace engine {

namespace {
std::vector<Ptr<Node>>& releasePool() {
    static std::vector<Ptr<Node>> pool;
    return pool;
}
}  // namespace

Director& Director::shared() {
    static Director d;
    return d;
}

void Director::deferRelease(Ptr<Node> n) { releasePool().push_back(std::move(n)); }

void Director::drainReleasePool() {
    // Releasing a node can release others; keep going until nothing is left.
    for (int round = 0; round < 16 && !releasePool().empty(); ++round) {
        std::vector<Ptr<Node>> batch;
        batch.swap(releasePool());
        batch.clear();
    }
}

bool Director::init(const AppOptions& opts) {
    if (m_inited) return true;
    m_headless = opts.headless;
    m_quit = false;
    m_exitStatus = 0;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The window's close comes as a window event of its own, which the game may answer with
    // its quit prompt; a quit event is then only an interrupt or a termination, and ends the run.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    Uint32 flags = SDL_INIT_TIMER;
    if (!m_headless) flags |= SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(flags) != 0) {
        log(std::string("SDL cannot start: ") + SDL_GetError());
        return false;
    }
    if (TTF_Init() != 0) log(std::string("fonts cannot start: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    int w = opts.windowWidth, h = opts.windowHeight;
    if (m_headless) {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        m_sdlRenderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    } else {
        Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (opts.fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        m_window = SDL_CreateWindow("京华", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, windowFlags);
        if (!m_window) {
            log(std::string("the window cannot open: ") + SDL_GetError());
            return false;
        }
        m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!m_sdlRenderer) m_sdlRenderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
        SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h);
        SDL_StartTextInput();
    }
    if (!m_sdlRenderer) {
        log(std::string("no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(m_sdlRenderer, SDL_BLENDMODE_BLEND);
    m_inited = true;
    // The design follows the size asked for; a window resized or made fullscreen later shows
    // the same design scaled to fit.
    chooseDesign(opts.windowWidth, opts.windowHeight);
    resize(w, h);
    m_needsRedraw = true;
    m_shownFrames = 0;
    m_wheelNotches = 0;
    AudioEngine::shared().init(m_headless);
    // Scripted checks run strict: the first error the top-level handler reports ends the run.
    if (opts.strict) setErrorReportHook([] { Director::shared().end(1); });
    // Network replies are delivered on this thread, between a frame's actions and its drawing.
    if (!m_networkPoll) m_networkPoll = [] { Http::shared().poll(); };
    return true;
}

void Director::chooseDesign(int w, int h) {
    w = std::max(1, w);
    h = std::max(1, h);
    float width = kDesignHeight * float(w) / float(h);
    if (width >= kMinDesignWidth)
        m_visible = {std::floor(width), kDesignHeight};
    else
        m_visible = {kMinDesignWidth, std::floor(kMinDesignWidth * float(h) / float(w))};
}

void Director::resize(int w, int h) {
    m_pixelW = std::max(1, w);
    m_pixelH = std::max(1, h);
    // The renderer puts the headless picture's pixels down itself, unless a frame of another
    // size goes into a picture of SDL's.
    m_renderer.attach(m_sdlRenderer, m_pixelW, m_pixelH, m_visible, m_frameTarget ? nullptr : m_surface);
    m_needsRedraw = true;
}

void Director::resizeWindow(int w, int h) {
    if (!m_inited) return;
    w = std::clamp(w, 1, AppOptions::kMaxSide);
    h = std::clamp(h, 1, AppOptions::kMaxSide);
    if (m_window) {
        SDL_SetWindowSize(m_window, w, h);
        return;
    }
    // Headless: the surface keeps its size, and a frame of another size is drawn into a
    // picture of its own (the renderer and every texture stay).
    if (m_frameTarget) {
        SDL_SetRenderTarget(m_sdlRenderer, nullptr);
        SDL_DestroyTexture(m_frameTarget);
        m_frameTarget = nullptr;
    }
    if (m_surface && (w != m_surface->w || h != m_surface->h)) {
        m_frameTarget = SDL_CreateTexture(m_sdlRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!m_frameTarget) {
            log(std::string("the headless picture cannot take that size: ") + SDL_GetError());
            return;
        }
        SDL_SetRenderTarget(m_sdlRenderer, m_frameTarget);
    }
    resize(w, h);
}

void Director::setFullscreen(bool on) {
    if (!m_window || on == isFullscreen()) return;
    if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log(std::string("fullscreen cannot be changed: ") + SDL_GetError());
    // The size event follows; the picture is drawn anew in any case.
    m_needsRedraw = true;
}

bool Director::isFullscreen() const {
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Director::requestClose(CloseRequest r) {
    bool taken = false;
    if (m_closeRequest) {
        auto answer = m_closeRequest;  // the answer may replace itself
        guard([&] { taken = answer(r); });
    }
    if (!taken && r == CloseRequest::Window) end();
}

void Director::shutdown() {
    if (!m_inited) return;
    if (m_running) {
        m_running->onExit();
        m_running->cleanup();
        m_running = nullptr;
    }
    m_transitionNext = nullptr;
    drainReleasePool();
    Http::shared().cancelAll();
    setErrorReportHook({});
    AudioEngine::shared().shutdown();
    Scheduler::shared().unscheduleAll();
    TouchDispatcher::shared().reset();
    SpriteFrameCache::shared().removeAll();
    TextureCache::shared().removeAll();
    FontCache::shared().clear();
    Texture::releaseAllHandles();
    if (m_frameTarget) SDL_DestroyTexture(m_frameTarget);
    m_frameTarget = nullptr;
    if (m_sdlRenderer) SDL_DestroyRenderer(m_sdlRenderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
    m_sdlRenderer = nullptr;
    m_surface = nullptr;
    m_window = nullptr;
    m_renderer.attach(nullptr, 1, 1, m_visible);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    m_inited = false;
}

void Director::switchTo(const Ptr<Scene>& s) {
    Ptr<Scene> old = m_running;
    m_running = s;
    if (old) {
        old->onExit();
        old->cleanup();
        deferRelease(old);
        releaseUnusedTextures();
    }
    if (s) s->onEnter();
}

void Director::replaceScene(const Ptr<Scene>& s) {
    if (!s) return;
    m_transitionNext = nullptr;
    TouchDispatcher::shared().setEnabled(true);
    switchTo(s);
}

void Director::replaceScene(const Ptr<Scene>& s, float fadeSeconds) {
    if (!s) return;
    if (fadeSeconds <= 0 || !m_running) {
        replaceScene(s);
        return;
    }
    m_transitionNext = s;
    m_transitionDuration = fadeSeconds;
    m_transitionElapsed = 0;
    m_transitionSwapped = false;
    TouchDispatcher::shared().setEnabled(false);
}

void Director::updateTransition(double dt) {
    if (!m_transitionNext) return;
    m_transitionElapsed += dt;
    double half = m_transitionDuration / 2;
    if (!m_transitionSwapped && m_transitionElapsed + 1e-4 >= half) {
        m_transitionSwapped = true;
        switchTo(m_transitionNext);
    }
    if (m_transitionElapsed + 1e-4 >= m_transitionDuration) {
        m_transitionNext = nullptr;
        TouchDispatcher::shared().setEnabled(true);
    }
}

void Director::runFrame(double dt) {
    ++m_frames;
    m_time += dt;
    float fdt = float(dt);
    if (m_frameHook) {
        auto hook = m_frameHook;  // the hook may replace itself
        guard(hook);
    }
    if (!m_headless) pollEvents();
    Scheduler::shared().update(fdt, m_frames);
    std::vector<Ptr<Node>> nodes;
    if (m_running) m_running->collectRunning(nodes);
    for (auto& n : nodes)
        if (n->isRunning()) n->updateTimers(fdt, m_frames);
    for (auto& n : nodes)
        if (n->isRunning()) n->updateActions(fdt, m_frames);
    nodes.clear();
    updateTransition(dt);
    if (m_networkPoll) {
        auto poll = m_networkPoll;
        guard(poll);
    }
    if (m_frameEndHook) {
        auto hook = m_frameEndHook;  // the hook may replace itself
        guard(hook);
    }
    // Headless frames draw only when a picture is asked for.
    if (!m_headless) showFrame();
    drainReleasePool();
    if (m_releaseTextures) {
        m_releaseTextures = false;
        // Frames first: a dropped frame lets go of its atlas picture.
        SpriteFrameCache::shared().removeUnusedSpriteFrames();
        TextureCache::shared().removeUnusedTextures();
    }
}

void Director::step(double seconds) {
    long n = std::lround(seconds / kFrame);
    for (long i = 0; i < n && !m_quit; ++i) runFrame(kFrame);
}

void Director::visitScene() {
    if (m_running) m_running->visit(m_renderer, Affine{}, 255, colors::White);
    if (m_transitionNext || (m_transitionDuration > 0 && m_transitionElapsed < m_transitionDuration && m_transitionSwapped)) {
        double half = m_transitionDuration / 2;
        double a = m_transitionElapsed < half ? m_transitionElapsed / half : 1 - (m_transitionElapsed - half) / half;
        a = std::clamp(a, 0.0, 1.0);
        if (m_transitionNext) m_renderer.fillRect(m_visible, Affine{}, {0, 0, 0, uint8_t(a * 255)});
    }
}

void Director::draw() {
    if (!m_sdlRenderer) return;
    m_renderer.resetDrawCalls();
    m_renderer.beginFrame();
    m_renderer.clear({0, 0, 0, 255});
    visitScene();
    m_renderer.endFrame();
}

void Director::drawFrame() { draw(); }

bool Director::showFrame() {
    if (!m_sdlRenderer) return false;
    // What the frame would draw, without drawing it: the same walk of the tree, each draw
    // folded into a fingerprint. The walk is cheap; the pixels are what costs.
    m_renderer.beginFingerprint();
    visitScene();
    uint64_t print = m_renderer.endFingerprint();
    if (!m_needsRedraw && print == m_shownPrint) return false;
    draw();
    if (m_window) SDL_RenderPresent(m_sdlRenderer);
    m_shownPrint = print;
    m_needsRedraw = false;
    ++m_shownFrames;
    return true;
}

bool Director::screenshot(const std::string& path) {
    if (!m_sdlRenderer) return false;
    draw();
    SDL_Surface* shot = nullptr;
    if (m_headless && !m_frameTarget) {
        shot = m_surface;
    } else {
        shot = SDL_CreateRGBSurfaceWithFormat(0, m_pixelW, m_pixelH, 32, SDL_PIXELFORMAT_RGBA32);
        if (!shot) return false;
        SDL_RenderReadPixels(m_sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    }
    std::string why;
    // The screen is opaque: its alpha would only cost time and bytes.
    bool ok = writePng(path, shot, PngAlpha::Drop, &why);
    if (shot != m_surface) SDL_FreeSurface(shot);
    if (!ok) log("screenshot cannot be written: " + path + ": " + why);
    return ok;
}

Vec2 Director::windowToDesign(Vec2 p) const {
    // A high-density window has more pixels than window points.
    float sx = 1, sy = 1;
    if (m_window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_window, &ww, &wh);
        sx = float(m_pixelW) / float(std::max(1, ww));
        sy = float(m_pixelH) / float(std::max(1, wh));
    }
    return m_renderer.toDesign({p.x * sx, p.y * sy});
}

void Director::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
}

void Director::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        // An interrupt or a termination: the run ends at once.
        case SDL_QUIT: end(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                requestClose(CloseRequest::Window);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                int w = e.window.data1, h = e.window.data2;
                if (m_window) SDL_GetRendererOutputSize(m_sdlRenderer, &w, &h);
                resize(w, h);
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED) {
                // Uncovered: what the window showed may be gone.
                m_needsRedraw = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEMOTION && !(e.motion.state & SDL_BUTTON_LMASK)) break;
            int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
            int y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
            Vec2 p = windowToDesign({float(x), float(y)});
            if (e.type == SDL_MOUSEBUTTONDOWN) TouchDispatcher::shared().touchBegan(0, p);
            else if (e.type == SDL_MOUSEBUTTONUP) TouchDispatcher::shared().touchEnded(0, p);
            else TouchDispatcher::shared().touchMoved(0, p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // Notches towards the player count positive; a smooth wheel's parts of a notch add
            // up, and whole notches go on as drags.
            float towards = e.wheel.preciseY != 0 ? -e.wheel.preciseY : e.wheel.preciseX;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) towards = -towards;
            m_wheelNotches += towards;
            float whole = std::trunc(m_wheelNotches);
            if (whole == 0) break;
            m_wheelNotches -= whole;
            Vec2 p = windowToDesign({float(e.wheel.mouseX), float(e.wheel.mouseY)});
            TouchDispatcher::shared().wheel(p, whole);
            break;
        }
        case SDL_KEYDOWN: {
            const SDL_Keycode key = e.key.keysym.sym;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                if (!e.key.repeat) toggleFullscreen();
            } else if (key == SDLK_AC_BACK) {
                TouchDispatcher::shared().key(Key::Back);
            } else if (key == SDLK_ESCAPE) {
                // Android's back key is Escape on the desktop; a platform without one asks the
                // game as the window's close does, but Escape never closes the window itself.
                if (Device::platform() == "android") TouchDispatcher::shared().key(Key::Back);
                else if (!e.key.repeat) requestClose(CloseRequest::Escape);
            } else if (key == SDLK_MENU || key == SDLK_F1) {
                TouchDispatcher::shared().key(Key::Menu);
            } else if (key == SDLK_BACKSPACE) {
                injectText("\b");
            } else if (key == SDLK_RETURN) {
                injectText("\n");
            }
            break;
        }
        case SDL_TEXTINPUT: injectText(e.text.text); break;
        default: break;
    }
}

void Director::runHeadlessFrame() {
    auto& http = Http::shared();
    if (http.pending() == 0) {
        m_pacing = false;
        runFrame(kFrame);
        return;
    }
    auto wallNow = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    if (!m_pacing) {
        m_pacing = true;
        m_paceWallStart = wallNow();
        m_paceFrameStart = m_frames;
    }
    // This frame's place on the wall clock; a frame that is behind runs at once, so game time
    // catches up with the wall rather than falling behind it. A reply that finishes sooner
    // ends the wait: its frame comes as soon as the reply is there.
    double due = m_paceWallStart + double(m_frames + 1 - m_paceFrameStart) * kFrame;
    double left = due - wallNow();
    if (left > 0) http.waitForReply(left);
    runFrame(kFrame);
}

int Director::mainLoop() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (!m_quit) {
        if (m_headless) {
            runHeadlessFrame();
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) / double(freq);
        last = now;
        runFrame(std::clamp(dt, 0.0, 0.1));
        Uint64 spent = SDL_GetPerformanceCounter() - now;
        double left = kFrame - double(spent) / double(freq);
        if (left > 0.001) SDL_Delay(Uint32(left * 1000));
    }
    return m_exitStatus;
}

}  // namespace engine
