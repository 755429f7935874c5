// The director: the running scene, scene changes, the frame loop and the clock.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace engine {

// Program options shared by the game's entry point and the tests.
struct AppOptions {
    static constexpr int kMinSide = 100, kMaxSide = 8000;  // --size limits, in pixels
    bool help = false;       // -h or --help: the usage, and nothing else
    bool headless = false;
    bool seeded = false;
    uint32_t seed = 0;
    std::string dataDir;     // writable directory
    std::string script;      // automation script; "-" reads it from standard input
    bool strict = false;     // the first error report ends the run with status 1
    double quitAfter = -1;   // seconds of game clock, < 0: never
    std::string platform;    // "", "android", "ios", "windows"
    int windowWidth = 1136, windowHeight = 640;  // the window, and the headless picture
    bool fullscreen = false;  // the window starts in desktop fullscreen
    std::string error;       // set when the arguments were not understood: names the option and what it takes
};
AppOptions parseAppOptions(int argc, char** argv);
// What --help prints: every option and what it takes.
std::string appUsage();
// Makes the data directory ready before the first screen: made when missing, then written to
// once. "" when it can be used, else why not ("the data directory DIR cannot be written: …").
std::string prepareDataDir(const std::string& dir);

// What the desktop asks of the game before the window goes: the window's close (its close
// button, the window manager, Alt+F4), and Escape on a platform without a back key.
enum class CloseRequest { Window, Escape };

class Director {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kDesignHeight = 640;
    static constexpr float kMinDesignWidth = 853;  // 640 x 4/3: the middle every screen is laid out on

    static Director& shared();

    // Opens the window (or the offscreen surface when headless), fonts, pictures and sound.
    bool init(const AppOptions& opts);
    void shutdown();
    bool isInitialized() const { return m_inited; }
    bool isHeadless() const { return m_headless; }

    // The design space in points, origin at the bottom left: 640 high, its width following the
    // window's aspect but never below 853; on a window narrower than 4:3 the width stays 853 and
    // the height grows, so the whole 853 x 640 middle stays visible.
    Size getVisibleSize() const { return m_visible; }
    Size getWinSize() const { return m_visible; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // A point of the window (pixels from its top-left corner, as the mouse gives them) in
    // design points; the letter-boxing bands map outside the design space.
    Vec2 windowToDesign(Vec2 windowPoint) const;

    // The window's new size in pixels. The design space stays the one chosen at start: it is
    // drawn whole, scaled to fit and centred, with black bands where it does not fill the
    // window. A window asks its window manager (the change comes back as the window's event);
    // a headless run draws its pictures at that size from then on.
    void resizeWindow(int pixelWidth, int pixelHeight);
    int getPixelWidth() const { return m_pixelW; }
    int getPixelHeight() const { return m_pixelH; }
    // Desktop fullscreen at the display's size, letter-boxed as any window; F11 and Alt+Enter
    // toggle it. A headless run has no window and stays as it is.
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }
    bool isFullscreen() const;

    // The game's answer to a close request: true when it took it (its quit prompt opened or
    // closed). A window close it does not take ends the run at once; an Escape it does not
    // take does nothing. Without an answer every window close ends the run.
    using CloseRequestHandler = std::function<bool(CloseRequest)>;
    void setCloseRequestHandler(CloseRequestHandler fn) { m_closeRequest = std::move(fn); }
    void requestClose(CloseRequest r = CloseRequest::Window);

    // One event of the window, as the frame loop hands each on: the close, size and exposure
    // of the window, the mouse as the finger, the wheel, the keys and text. Tests feed their own.
    void handleEvent(const SDL_Event& e);

    Ptr<Scene> getRunningScene() const { return m_running; }
    void runWithScene(const Ptr<Scene>& s) { replaceScene(s); }
    // Replaces the running scene at once.
    void replaceScene(const Ptr<Scene>& s);
    // Replaces it through a fade to black and back over the given seconds.
    void replaceScene(const Ptr<Scene>& s, float fadeSeconds);
    bool isInTransition() const { return m_transitionNext != nullptr; }

    // One frame: input, timers, actions, network replies, drawing.
    void runFrame(double dt);
    // Headless: advances the clock by whole frames of 1/60 s.
    void step(double seconds);
    // One headless frame as a headless run goes: at once, except while a network request is
    // in flight, when frames keep to the wall clock (a reply that takes 2 s lands 2 s of game
    // time later, a 5 s time-out after 5 s of game time).
    void runHeadlessFrame();
    // The main loop until quit (headless frames as fast as allowed, or the window's frames).
    // Returns the exit status.
    int mainLoop();
    // Asks the loop to stop after this frame; a non-zero status (the first one given) is
    // what mainLoop returns.
    void end(int exitStatus = 0) {
        m_quit = true;
        if (exitStatus != 0 && m_exitStatus == 0) m_exitStatus = exitStatus;
    }
    bool isQuitting() const { return m_quit; }
    int exitStatus() const { return m_exitStatus; }

    double getTotalTime() const { return m_time; }
    uint64_t getFrameCount() const { return m_frames; }
    Renderer& renderer() { return m_renderer; }
    const Renderer& renderer() const { return m_renderer; }

    // Draws the running scene now (headless frames draw only for screenshots).
    void drawFrame();
    // A window frame's picture: drawn and shown only when it would differ from what the
    // window shows (or the window asked for a new one: uncovered, resized), so an idle screen
    // costs its timers and actions alone. True when it drew. Window frames end with it;
    // headless runs never call it (tests do).
    bool showFrame();
    // The next showFrame draws whatever it finds.
    void setNeedsRedraw() { m_needsRedraw = true; }
    // How many pictures showFrame drew.
    uint64_t getShownFrames() const { return m_shownFrames; }
    // Writes the current frame as PNG.
    bool screenshot(const std::string& path);

    // Called once a frame after actions (the HTTP client registers itself here).
    void setNetworkPoll(std::function<void()> fn) { m_networkPoll = std::move(fn); }
    // Called once a frame before input.
    void setFrameHook(std::function<void()> fn) { m_frameHook = std::move(fn); }
    // Called once a frame after timers, actions and network replies, before drawing (the
    // automation script runner: a step sees the frame of its time as a player would).
    void setFrameEndHook(std::function<void()> fn) { m_frameEndHook = std::move(fn); }
    // Back key / text input from the window.
    using TextInputFn = std::function<void(const std::string&)>;
    void setTextInputHandler(TextInputFn fn) { m_textInput = std::move(fn); }
    void injectText(const std::string& text) { if (m_textInput) m_textInput(text); }

    // Frees everything removed from the tree during this frame (done at the frame's end).
    static void deferRelease(Ptr<Node> n);
    void drainReleasePool();
    // At this frame's end, once the nodes removed in it are freed, drops every texture and
    // atlas frame that no node holds any more (a scene change asks for it by itself), so a
    // screen that has closed leaves none of its pictures resident.
    void releaseUnusedTextures() { m_releaseTextures = true; }

private:
    bool m_inited = false, m_headless = false, m_quit = false;
    bool m_releaseTextures = false;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdlRenderer = nullptr;
    SDL_Surface* m_surface = nullptr;
    // Headless at a size other than its surface's: the frame is drawn into this picture.
    SDL_Texture* m_frameTarget = nullptr;
    Renderer m_renderer;
    Size m_visible{kMinDesignWidth, kDesignHeight};
    int m_pixelW = 1136, m_pixelH = 640;
    Ptr<Scene> m_running;
    Ptr<Scene> m_transitionNext;
    float m_transitionDuration = 0;
    double m_transitionElapsed = 0;
    bool m_transitionSwapped = false;
    double m_time = 0;
    uint64_t m_frames = 0;
    // Wall-clock pacing while requests are in flight: when it began, and the frame count then.
    bool m_pacing = false;
    double m_paceWallStart = 0;
    uint64_t m_paceFrameStart = 0;
    std::function<void()> m_networkPoll, m_frameHook, m_frameEndHook;
    int m_exitStatus = 0;
    TextInputFn m_textInput;
    CloseRequestHandler m_closeRequest;
    bool m_needsRedraw = true;
    uint64_t m_shownPrint = 0, m_shownFrames = 0;
    float m_wheelNotches = 0;  // a smooth wheel's movement short of a whole notch
    void pollEvents();
    void draw();
    void updateTransition(double dt);
    void resize(int w, int h);
    void chooseDesign(int w, int h);
    void visitScene();
    void switchTo(const Ptr<Scene>& s);
};

}  // namespace engine
