// Counts the renderer's draws, the one clock its caches share: each marks what it hands out with
// the draw it was drawn in, and drops what has not been drawn for EVICT_AFTER_DRAWS draws, so a
// picture or text that left the screen gives its memory back soon while one that stays is kept.
#pragma once

namespace engine {

class SdlDrawClock final {
public:
    /// Draws after which what was not drawn is dropped.
    static constexpr int EVICT_AFTER_DRAWS = 120;

    /// The draw under way (1 in the first draw).
    int Now() const { return mNow; }
    /// A draw begins.
    void Tick() { ++mNow; }
    /// Last drawn at lastDraw and not in the EVICT_AFTER_DRAWS draws since.
    bool Stale(int lastDraw) const { return lastDraw < mNow - EVICT_AFTER_DRAWS; }

private:
    int mNow = 0;
};

}  // namespace engine
