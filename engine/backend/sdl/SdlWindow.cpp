#include "engine/backend/sdl/SdlWindow.h"

#include "engine/backend/sdl/SdlInputMapper.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/World.h"
#include "engine/device/DesktopDevice.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr int FALLBACK_REFRESH_RATE = 60;

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

struct SdlSession final {
    SDL_Window* Window = nullptr;
    SDL_Renderer* Renderer = nullptr;
    ~SdlSession() {
        if (Renderer != nullptr) SDL_DestroyRenderer(Renderer);
        if (Window != nullptr) SDL_DestroyWindow(Window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

int refreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return FALLBACK_REFRESH_RATE;
}

void feed(Input& input, const std::vector<SdlInputMapper::TouchEvent>& touches) {
    for (const auto& touch : touches) {
        switch (touch.Phase) {
            case TouchPhase::Began: input.TouchDown(touch.FingerId, touch.Position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: input.TouchMove(touch.FingerId, touch.Position); break;
            case TouchPhase::Ended: input.TouchUp(touch.FingerId, touch.Position); break;
            case TouchPhase::Canceled: input.TouchCancel(touch.FingerId); break;
        }
    }
}

}  // namespace

int SdlWindow::Run(const Options& options, const Builder& build) {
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
    session.Renderer = SDL_CreateRenderer(session.Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (session.Renderer == nullptr) {
        Log::Warning("[SdlWindow] no accelerated renderer ({}); drawing in software", SDL_GetError());
        session.Renderer = SDL_CreateRenderer(session.Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (session.Renderer == nullptr) {
        Log::Error("[SdlWindow] no renderer: {}", SDL_GetError());
        return 1;
    }

    SDL_RendererInfo info;
    bool software = false;
    if (SDL_GetRendererInfo(session.Renderer, &info) == 0) {
        Log::Info("[SdlWindow] renderer: {}", info.name);
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    SdlInputMapper mapper;
    auto updateSizes = [&](World& world) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(session.Window, &ww, &wh);
        SDL_GetRendererOutputSize(session.Renderer, &pw, &ph);
        mapper.SetSizes(ww, wh, pw, ph);
        float dpi = 0.0f;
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
        SdlRenderer drawer(session.Renderer, SDL_GetWindowPixelFormat(session.Window));
        DrawListBuilder builder;
        World world;
        updateSizes(world);
        build(world);
        updateSizes(world);  // the device the build provided learns the screen too

        bool running = true;
        bool redraw = true;
        std::uint64_t drawnRevision = 0;
        std::vector<SDL_Rect> rects;
        double last = secondsNow();
        while (running) {
            const double frameStart = secondsNow();
            SDL_Event event;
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
            feed(world.GetInput(), mapper.TakeFrame(frameStart));
            world.Step(static_cast<float>(frameStart - last));
            last = frameStart;

            const DrawList& list = builder.Build(world);
            if (redraw || list.Revision() != drawnRevision) {
                const auto& changed = drawer.Draw(list);
                if (!software) {
                    SDL_RenderPresent(session.Renderer);
                } else if (!changed.empty()) {
                    // SDL's software renderer of a window draws into the window's surface and
                    // presents it whole; sending only the changed rectangles is the same present
                    // for a fraction of the pixels.
                    SDL_RenderFlush(session.Renderer);
                    rects.clear();
                    for (const auto& r : changed) rects.push_back({r.X, r.Y, r.Width, r.Height});
                    SDL_UpdateWindowSurfaceRects(session.Window, rects.data(), static_cast<int>(rects.size()));
                }
                drawnRevision = list.Revision();
                redraw = false;
            }
            if (options.QuitWhen && options.QuitWhen(world)) break;
            const int target = world.GetTime().TargetFrameRate();
            const double period = 1.0 / (target > 0 ? target : refreshRate(session.Window));
            const double left = frameStart + period - secondsNow();
            if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
        world.SetApplicationFocus(false);
    }
    return 0;
}

}  // namespace engine
