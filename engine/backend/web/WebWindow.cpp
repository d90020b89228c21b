#include "engine/backend/web/WebWindow.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/web/WebCanvas.h"
#include "engine/backend/web/WebStorage.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/DrawListBuilder.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace engine {
namespace {

double secondsNow() { return emscripten_get_now() / 1000.0; }

// Everything the page's frames use; it lives as long as the page.
struct Session final {
    std::unique_ptr<WebCanvas> Canvas;
    std::unique_ptr<SdlRenderer> Drawer;
    DrawListBuilder Builder;
    World TheWorld;
    bool Redraw = true;
    bool Hidden = false;
    std::uint64_t DrawnRevision = 0;
    double Last = 0.0;
};

Session* session = nullptr;

void setHidden(Session& s, bool hidden) {
    if (hidden == s.Hidden) return;
    s.Hidden = hidden;
    if (hidden) {
        s.Canvas->Mapper().Reset();
        s.TheWorld.SetApplicationFocus(false);
        s.TheWorld.SetApplicationPause(true);
        WebStorage::Persist();
    } else {
        s.TheWorld.SetApplicationPause(false);
        s.TheWorld.SetApplicationFocus(true);
        // The time away is no frame: the game reads the wall clock for what passed meanwhile.
        s.Last = secondsNow();
        s.Redraw = true;
    }
}

// The browser stops the frames of a hidden page, so its visibility is heard here, at once,
// rather than from SDL's event queue at the next frame.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (session != nullptr) setHidden(*session, event->hidden != 0);
    return EM_FALSE;
}

void frame(void*) {
    Session& s = *session;
    const double now = secondsNow();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    s.Canvas->UpdateSizes(s.TheWorld);
                    s.Drawer->Invalidate();
                    s.Redraw = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED: s.Redraw = true; break;
                default: break;
            }
        }
        s.Canvas->Mapper().Handle(event, now);
    }
    s.Canvas->Mapper().DeliverFrame(s.TheWorld.GetInput(), now);
    s.TheWorld.Step(static_cast<float>(now - s.Last));
    s.Last = now;
    const DrawList& list = s.Builder.Build(s.TheWorld);
    if (s.Redraw || list.Revision() != s.DrawnRevision) {
        s.Drawer->Draw(list);
        SDL_RenderPresent(s.Canvas->Renderer());
        s.DrawnRevision = list.Revision();
        s.Redraw = false;
    }
}

}  // namespace

int WebWindow::Run(const Builder& build) {
    auto canvas = WebCanvas::Open();
    if (!canvas) return 1;
    session = new Session();
    session->Canvas = std::move(canvas);
    session->Drawer = std::make_unique<SdlRenderer>(session->Canvas->Renderer(), SDL_GetWindowPixelFormat(session->Canvas->Window()));
    session->Canvas->UpdateSizes(session->TheWorld);
    build(session->TheWorld);
    session->Canvas->UpdateSizes(session->TheWorld);  // the device the build provided learns the screen too
    session->Last = secondsNow();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_set_main_loop_arg(frame, nullptr, 0, EM_FALSE);
    return 0;
}

}  // namespace engine
