/*
 * Empties a frame's list for refilling and compares two lists by value, which together let the
 * builder recognise a still frame.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    ScreenWidth = 0;
    ScreenHeight = 0;
    Passes.clear();
    Commands.clear();
    Vertices.clear();
    Indices.clear();
    // Runs before Texts.clear(), which would destroy these strings.
    for (DrawText& text : Texts) mSpareTexts.push_back(std::move(text));
    Texts.clear();
}

bool DrawList::SameContent(const DrawList& other) const {
    return ScreenWidth == other.ScreenWidth && ScreenHeight == other.ScreenHeight && Passes == other.Passes &&
           Commands == other.Commands && Vertices == other.Vertices && Indices == other.Indices &&
           Texts == other.Texts;
}

}  // namespace engine
