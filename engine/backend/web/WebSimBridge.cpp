/*
 * Runs the page's harness commands against one bridge object, which Start creates and Run uses
 * without a null check, so Start must have succeeded first. A command first delivers the waiting
 * input, then runs in the harness and, if it gets a reply, draws the running World. A screenshot
 * travels through Shot, from the callback set in Start to the reply built in Run.
 */
#include "engine/backend/web/WebSimBridge.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/web/WebCanvas.h"
#include "engine/core/World.h"
#include "engine/render/DrawListBuilder.h"

#include <SDL.h>
#include <emscripten.h>
#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

struct Bridge final {
    std::unique_ptr<WebCanvas> Canvas;
    std::unique_ptr<SdlRenderer> Drawer;
    DrawListBuilder Builder;
    std::unique_ptr<SimHarness> Harness;
    int Line = 0;
    int Status = 0;
    std::string Shot;
};

Bridge* bridge = nullptr;

void draw(World& world) {
    bridge->Drawer->Draw(bridge->Builder.Build(world));
    SDL_RenderPresent(bridge->Canvas->Renderer());
}

void takeInput() {
    WebCanvas& canvas = *bridge->Canvas;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(canvas.Window(), &ww, &wh);
    canvas.Mapper().SetSizes(ww, wh, canvas.PixelWidth(), canvas.PixelHeight());
    const double now = emscripten_get_now() / 1000.0;
    // The queue is drained even when no World runs, so old events aren't left in it for a World
    // started later.
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) canvas.Mapper().Handle(event, now);
    if (bridge->Harness->IsRunning()) {
        canvas.Mapper().DeliverFrame(bridge->Harness->GetWorld().GetInput(), now);
    } else {
        canvas.Mapper().Reset();
    }
}

}  // namespace

bool WebSimBridge::Start(SimRegistry& registry, SimOptions options) {
    auto canvas = WebCanvas::Open();
    if (!canvas) return false;
    bridge = new Bridge();
    bridge->Canvas = std::move(canvas);
    bridge->Drawer = std::make_unique<SdlRenderer>(bridge->Canvas->Renderer(), SDL_GetWindowPixelFormat(bridge->Canvas->Window()));
    // The path is ignored: the picture goes to Shot, and Run moves it into the reply.
    registry.SetScreenshotter([](World& world, const std::filesystem::path&) {
        // Read back within the frame that drew it, before the browser may clear the buffer.
        draw(world);
        // stringToNewUTF8 allocates with malloc, so the text is copied into Shot and then freed.
        char* url = reinterpret_cast<char*>(EM_ASM_INT({ return stringToNewUTF8(Module.canvas.toDataURL('image/png')); }));
        bridge->Shot = url != nullptr ? url : "";
        std::free(url);
    });
    bridge->Harness = std::make_unique<SimHarness>(registry, std::move(options));
    const WebCanvas& c = *bridge->Canvas;
    // Goes through Run like a page command, so it needs the harness in place and takes line number
    // 1; the page's first command is 2.
    Run(fmt::format("screen {} {} {}", c.PixelWidth(), c.PixelHeight(), static_cast<int>(c.Dpi())));
    return true;
}

std::string WebSimBridge::Run(const std::string& line) {
    takeInput();
    // Keeps an earlier command's picture out of this reply.
    bridge->Shot.clear();
    auto reply = bridge->Harness->Reply(++bridge->Line, line, bridge->Status);
    if (!reply) return {};
    // A reply without "ok" counts as failed and gets no picture.
    if (!bridge->Shot.empty() && reply->value("ok", false)) (*reply)["png"] = std::move(bridge->Shot);
    if (bridge->Harness->IsRunning()) draw(bridge->Harness->GetWorld());
    return reply->dump();
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE const char* vellmoor_sim_line(const char* line) {
    // Static so that the returned pointer outlives the call; the next call overwrites the text, so
    // the caller must copy it before then.
    static std::string reply;
    reply = engine::WebSimBridge::Run(line);
    return reply.c_str();
}
