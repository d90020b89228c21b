/*
 * Runs the application from opening its window to closing it. Run creates the window, lets the
 * builder fill a fresh World and only then chooses a renderer, because the choice reads settings
 * that the build provides. A pass of the loop drains SDL's events into the mapper and the World,
 * delivers the input, steps the World by the time since the last pass, draws if the picture may
 * have changed, and waits out the rest of the period. The session outlives the World and the
 * drawing objects, which use its window and renderer.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include "engine/backend/sdl/SdlInputMapper.h"
#include "engine/backend/sdl/SdlPresenter.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlRendererChoice.h"
#include "engine/core/World.h"
#include "engine/device/DesktopDevice.h"
#include "engine/device/Settings.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int FALLBACK_REFRESH_RATE = 60;
#ifdef __GLIBC__
// glibc's own initial threshold: blocks of this size and more are mapped on their own.
constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
#endif

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Owns the window and renderer, so that an early return from Run releases whatever was made by
// then. The renderer goes before the window it draws to, and the subsystems go last. Construct it
// only after SDL_InitSubSystem has succeeded, as the destructor undoes that call.
struct SdlSession final {
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    ~SdlSession() {
        if (Renderer != nullptr) SDL_DestroyRenderer(Renderer);
        if (Window != nullptr) SDL_DestroyWindow(Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

constexpr unsigned GL_RENDERER_STRING = 0x1F01;  // GL_RENDERER, without OpenGL's headers

// The OpenGL renderer string of an OpenGL renderer's context; empty for other renderers.
std::string glRendererString(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The search is pinned to position 0, which makes it a prefix test: "opengl" and "opengles2"
    // pass, "software" does not.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so nothing here links against OpenGL. The result is null when the
    // function cannot be found, and the name then stays empty.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_STRING) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* softwareRenderer(SDL_Window* window) { return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE); }

// Decides by precedence: the environment's driver, then the setting, then what the machine offers.
// Auto is tested twice, before creation for a GPU device and afterwards by the name OpenGL
// reports; an explicit gl skips both tests and becomes software only when creation fails. The
// result may be null, which Run logs with SDL's error.
SDL_Renderer* createRenderer(SDL_Window* window, const World& world) {
    if (const char* driver = SDL_getenv("SDL_RENDER_DRIVER"); driver != nullptr && *driver != '\0') {
        Log::Info("[SdlWindow] SDL_RENDER_DRIVER={}", driver);
        // A driver forced by the environment has no software fallback: if it cannot be created,
        // the null goes straight back to Run.
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    const std::string value = world.HasService<Settings>() ? world.Service<Settings>().Get(Settings::RENDERER) : "auto";
    auto setting = SdlRendererChoice::Parse(value);
    if (!setting) {
        Log::Warning("[SdlWindow] RENDERER '{}' is none of auto, gl, software: auto", value);
        setting = SdlRendererChoice::Setting::Auto;
    }
    if (*setting == SdlRendererChoice::Setting::Software) return softwareRenderer(window);
    if (*setting == SdlRendererChoice::Setting::Auto && !SdlRendererChoice::HasGpuDevice()) {
        Log::Info("[SdlWindow] no GPU device: OpenGL would draw on the CPU, drawing in software");
        return softwareRenderer(window);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        Log::Warning("[SdlWindow] no accelerated renderer ({}); drawing in software", SDL_GetError());
        return softwareRenderer(window);
    }
    const std::string gl = glRendererString(renderer);
    if (*setting == SdlRendererChoice::Setting::Auto && SdlRendererChoice::IsCpuRasteriser(gl)) {
        Log::Info("[SdlWindow] OpenGL draws on the CPU ({}): drawing in software", gl);
        // SDL allows one renderer per window, so this one must go before the software renderer can
        // be created.
        SDL_DestroyRenderer(renderer);
        return softwareRenderer(window);
    }
    return renderer;
}

int refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    // SDL gives a rate of 0 when the display does not specify one; passed on, it would make Run's
    // frame period infinite.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return FALLBACK_REFRESH_RATE;
}

}  // namespace

int SdlWindow::Run(const Options& options, const Builder& build) {
    // Whatever renderer draws, SDL's own batching of its calls is sound: every state this
    // backend changes goes through SDL. The software renderer presents through the window's
    // surface, which SDL would otherwise upload to an OpenGL renderer of its own every frame.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Hints must be in place before the renderer and the window's surface are created, since that
    // is when SDL consults them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#ifdef __GLIBC__
    // Pictures and their scaled copies come and go as the player moves between screens and
    // zooms. glibc raises its threshold for mapping a block of its own to the size of each such
    // block freed, so later ones would come from the heap, whose freed middle is never given back:
    // a fixed threshold keeps every large block mapped, returned to the system when freed.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("[SdlWindow] no video: {}", SDL_GetError());
        return 1;
    }
    SdlSession session;
    session.Window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Width,
                                      options.Height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (session.Window == nullptr) {
        Log::Error("[SdlWindow] no window: {}", SDL_GetError());
        return 1;
    }
    SdlInputMapper mapper;
    // Window units and pixels differ on a high-density display: a 1280 × 720 window at scale 2 has
    // 2560 × 1440 pixels. The mapper is given both sizes, the Screen and the device only the
    // pixels.
    auto updateSizes = [&](World& world) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(session.Window, &ww, &wh);
        if (session.Renderer != nullptr) {
            SDL_GetRendererOutputSize(session.Renderer, &pw, &ph);
        } else {
            SDL_GetWindowSizeInPixels(session.Window, &pw, &ph);
        }
        mapper.SetSizes(ww, wh, pw, ph);
        float dpi = 0.0f;
        // A density that cannot be read is passed on as 0.
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(session.Window), &dpi, nullptr, nullptr) != 0) dpi = 0.0f;
        world.Static<Screen>().Set(pw, ph, dpi);
        if (world.HasService<IDevice>()) {
            if (auto* desktop = dynamic_cast<DesktopDevice*>(&world.Service<IDevice>())) {
                const Screen& screen = world.Static<Screen>();
                desktop->SetScreen({screen.Width(), screen.Height(), screen.Dpi()});
            }
        }
    };

    {
        // This inner scope ends before the session does, so the World, the drawer and the
        // presenter are gone by the time the renderer and window are destroyed.
        World world;
        // A first call before the build, so that code filling the World already finds a screen
        // size. No renderer exists yet, hence the branch that asks the window for its pixels.
        updateSizes(world);
        build(world);
        // The renderer follows the build, whose settings choose it.
        session.Renderer = createRenderer(session.Window, world);
        if (session.Renderer == nullptr) {
            Log::Error("[SdlWindow] no renderer: {}", SDL_GetError());
            return 1;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(session.Renderer, &info) == 0) Log::Info("[SdlWindow] renderer: {}", info.name);
        updateSizes(world);  // the device the build provided learns the screen too
        SdlRenderer drawer(session.Renderer, SDL_GetWindowPixelFormat(session.Window));
        SdlPresenter presenter(session.Window, session.Renderer);
        DrawListBuilder builder;
        bool presented = false;

        bool running = true;
        // Starts true so that the first list is drawn even if its revision equals the initial
        // drawnRevision of 0.
        bool redraw = true;
        std::uint64_t drawnRevision = 0;
        double last = secondsNow();
        while (running) {
            const double frameStart = secondsNow();
            SDL_Event event;
            // Empties the whole queue before the World steps. A quit does not interrupt the
            // draining, but the loop then ends without another step or draw.
            while (SDL_PollEvent(&event) != 0) {
                if (event.type == SDL_QUIT) running = false;
                if (event.type == SDL_WINDOWEVENT) {
                    switch (event.window.event) {
                        case SDL_WINDOWEVENT_FOCUS_GAINED: world.SetApplicationFocus(true); break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                            // The mapper forgets its held buttons; the World cancels the fingers.
                            mapper.Reset();
                            world.SetApplicationFocus(false);
                            break;
                        case SDL_WINDOWEVENT_MINIMIZED: world.SetApplicationPause(true); break;
                        case SDL_WINDOWEVENT_RESTORED: world.SetApplicationPause(false); break;
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                            updateSizes(world);
                            // A resized window needs a new picture even when the list is
                            // unchanged, so redraw bypasses the revision test below.
                            drawer.Invalidate();
                            redraw = true;
                            break;
                        case SDL_WINDOWEVENT_EXPOSED:
                            drawer.Invalidate();
                            redraw = true;
                            break;
                        default: break;
                    }
                }
                mapper.Handle(event, frameStart);
            }
            if (!running) break;
            // Input goes in before the step, so a press polled in this pass reaches the World in
            // the same pass and not a frame later.
            mapper.DeliverFrame(world.GetInput(), frameStart);
            // Measured from one frame start to the next, the step includes the previous frame's
            // drawing and waiting: starts at 10.000 s and 10.016 s give 0.016.
            world.Step(static_cast<float>(frameStart - last));
            last = frameStart;

            const DrawList& list = builder.Build(world);
            if (redraw || list.Revision() != drawnRevision) {
                presenter.Present(drawer.Draw(list));
                drawnRevision = list.Revision();
                redraw = false;
                if (!presented && options.FirstFramePresented) options.FirstFramePresented();
                presented = true;
            }
            // Tested before the wait, so quitting is not held up by it, and also after frames that
            // drew nothing.
            if (options.QuitWhen && options.QuitWhen(world)) break;
            const int target = world.GetTime().TargetFrameRate();
            const double period = 1.0 / (target > 0 ? target : refreshRate(session.Window));
            // With no target rate, a 60 Hz display gives a period of about 16.7 ms. If the pass
            // took 5 ms so far, 11.7 ms are left, and the cast cuts that to a delay of 11 ms. Time
            // spent waiting for the vertical sync counts as used, so often little is left. The
            // test for a positive remainder also keeps negative values out of the unsigned cast.
            const double left = frameStart + period - secondsNow();
            if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
        // Both ways out of the loop lead here while the World is still alive, so it learns of the
        // lost focus before it is destroyed.
        world.SetApplicationFocus(false);
    }
    return 0;
}

}  // namespace engine
