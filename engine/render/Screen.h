// The screen the World draws to: its size in pixels and its density. Class-wide state of the
// World (World::Current().Static<Screen>()); the backend sets it at start and when the window
// changes, tests and the harness set it directly.
#pragma once

namespace engine {

class Screen final {
public:
    static constexpr int DEFAULT_WIDTH = 1280;
    static constexpr int DEFAULT_HEIGHT = 720;
    static constexpr float DEFAULT_DPI = 160.0f;

    /// The current World's screen.
    static Screen& Current();

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    float Dpi() const { return mDpi; }
    /// Sizes below one pixel are raised to one; a non-positive density keeps the previous one.
    void Set(int width, int height, float dpi = 0.0f);

private:
    int mWidth = DEFAULT_WIDTH;
    int mHeight = DEFAULT_HEIGHT;
    float mDpi = DEFAULT_DPI;
};

}  // namespace engine
