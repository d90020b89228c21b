/*
 * Checks the painted app icon against a preview of the same scene, and the error given when a
 * needed asset is absent. The first test paints from the shipped assets; the second builds tiny
 * packages in temporary folders.
 */
#include "tools/content/AppIcon.h"

#include "tests/support/TempDir.h"
#include "tools/content/ScenePreview.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vellmoor::content {
namespace {

namespace fs = std::filesystem;

Package open(const std::string& location) {
    std::string error;
    auto package = Package::Open(location, error);
    EXPECT_TRUE(package) << error;
    return *package;
}

// Compares all four channels over a half-open area: x1 and y1 are excluded, so an image's width
// and height can be passed directly.
bool samePixels(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgba p = a.At(x, y), q = b.At(x, y);
            if (p.R != q.R || p.G != q.G || p.B != q.B || p.A != q.A) return false;
        }
    }
    return true;
}

TEST(AppIconTest, IsTheSceneSeenSquareWithTheMagnifierOverItsLowerRight) {
    const Package package = open(std::string(VELLMOOR_SOURCE_DIR) + "/assets");
    std::string error;
    for (int size : {96, 192}) {
        auto icon = AppIcon::Paint(package, size, error);
        ASSERT_TRUE(icon) << error;
        ASSERT_EQ(icon->Width(), size);
        ASSERT_EQ(icon->Height(), size);
        PreviewOptions view;
        // The preview must use the icon's own zoom and size, or the pixels would not line up. For
        // size 96, the upper left 48 × 48 must match exactly and the lower right 48 × 48 must
        // differ somewhere.
        view.Zoom = AppIcon::ZOOM;
        view.Width = view.Height = size;
        auto scene = ScenePreview::Render(package, AppIcon::SCENE, view, error);
        ASSERT_TRUE(scene) << error;
        const int half = size / 2;
        EXPECT_TRUE(samePixels(*icon, *scene, 0, 0, half, half)) << size;
        EXPECT_FALSE(samePixels(*icon, *scene, half, half, size, size)) << size;
    }
}

TEST(AppIconTest, SaysWhatThePackageLacks) {
    const fs::path assets = fs::path(VELLMOOR_SOURCE_DIR) / "assets";
    struct Case {
        const char* Copied;
        const char* Missing;
    };
    // Each case copies one of the two files, so the error has to name the other.
    for (const Case& c : {Case{"bundles/crimescenes/kitchen", "ui/hint.png"}, Case{"ui/hint.png", "kitchen"}}) {
        engine::test::TempDir dir;
        fs::create_directories((dir / c.Copied).parent_path());
        fs::copy_file(assets / c.Copied, dir / c.Copied);
        std::string error;
        EXPECT_FALSE(AppIcon::Paint(open(dir.Path().string()), 64, error)) << c.Copied;
        EXPECT_NE(error.find(c.Missing), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vellmoor::content
