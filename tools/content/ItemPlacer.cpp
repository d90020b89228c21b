/*
 * Places objects by trial: FindSpot draws random positions on the rest areas and returns the first
 * that passes its tests. It records nothing itself. The caller must report a placed hidden item
 * through AddHidden and a picture in front of one through Cover, or later searches will not take
 * them into account. Boxes and sampled shapes share one index per hidden item.
 */
#include "tools/content/ItemPlacer.h"

#include "tools/content/SceneRules.h"

#include <cmath>
#include <utility>

namespace vellmoor::content {

namespace {

// Scene units under the top edge of the scene that no object's top reaches into.
constexpr int TOP_MARGIN = 70;
// Space kept free around a hidden item, so that no two touch.
constexpr float HIDDEN_GAP = 10;

}  // namespace

ItemPlacer::ItemPlacer(const SceneSource& source, std::vector<RestArea> areas,
                       engine::Random& random)
    : mTopLimit(static_cast<float>(source.Height - TOP_MARGIN)),
      mAreas(std::move(areas)),
      mRandom(random) {
    // Bands of every aspect class go into one list, so a spot has to be clear on all of them.
    for (const AspectClass& aspect : InterfaceBands::Classes()) {
        for (const SceneBox& b : InterfaceBands(aspect, source.Width, source.Height).Swept())
            mInterface.push_back(b);
    }
    for (const RestArea& a : mAreas) mTotalWeight += a.Weight;
}

const RestArea& ItemPlacer::pickArea() {
    float r = mRandom.Range(0.0f, mTotalWeight);
    for (const RestArea& a : mAreas) {
        // With weights 2, 1 and 3, a draw of 2.5 falls to 0.5 and then to -0.5, which picks the
        // second area.
        if ((r -= a.Weight) <= 0) return a;
    }
    // Reached when rounding leaves r just above zero. It needs at least one area.
    return mAreas.back();
}

bool ItemPlacer::underInterface(const Box& b) const {
    const SceneBox box{b.X0, b.Y0, b.X1, b.Y1};
    return std::any_of(mInterface.begin(), mInterface.end(),
                       [&](const SceneBox& band) { return band.Overlaps(box); });
}

int ItemPlacer::newlyCovered(std::size_t i, const Image& picture, float x, float y) const {
    const Sampled& shape = mShapes[i];
    int count = 0;
    for (std::size_t k = 0; k < shape.Points.size(); ++k) {
        // Points already covered are skipped, so overlapping clutter is not charged twice for the
        // same point.
        if (!shape.Covered[k] && SceneRules::HiddenShare({shape.Points[k]}, {{&picture, x, y}}) > 0)
            ++count;
    }
    return count;
}

void ItemPlacer::Cover(std::size_t i, const Image& picture, float x, float y) {
    Sampled& shape = mShapes[i];
    for (std::size_t k = 0; k < shape.Points.size(); ++k) {
        if (!shape.Covered[k] &&
            SceneRules::HiddenShare({shape.Points[k]}, {{&picture, x, y}}) > 0) {
            shape.Covered[k] = 1;
            ++shape.Count;
        }
    }
}

void ItemPlacer::AddHidden(const Box& box, std::vector<Point> points, float cap) {
    mHiddenBoxes.push_back(box);
    // The size is read before points is moved from.
    const std::size_t n = points.size();
    mShapes.push_back({std::move(points), std::vector<char>(n, 0), 0, cap});
}

bool ItemPlacer::FindSpot(const Image& picture, bool hidden, const Box* near, float& outX,
                          float& outY) {
    const float w = static_cast<float>(picture.Width()), h = static_cast<float>(picture.Height());
    for (int attempt = 0; attempt < (hidden ? 800 : 160); ++attempt) {
        // Drawn even when near is set; removing this draw would shift the later random numbers of
        // a seed.
        const RestArea* area = &pickArea();
        float x = 0, y = 0;
        if (near) {
            // For a box from 100 to 150 and a picture 40 wide, x falls between 52 and 158.
            x = near->X0 + mRandom.Range(-1.2f * w, near->X1 - near->X0 + 0.2f * w);
            y = near->Y0 + mRandom.Range(-20.0f, 12.0f);
            area = nullptr;
            for (const RestArea& a : mAreas) {
                if (x >= a.X0 && x + w <= a.X1 && y >= a.Y0 - 8 && y <= a.Y1 + 2) area = &a;
            }
            if (!area) continue;
        } else {
            if (area->X1 - area->X0 < w) continue;
            x = mRandom.Range(area->X0, area->X1 - w);
            y = mRandom.Range(area->Y0, area->Y1);
            y -= mRandom.Range(0.0f, 4.0f);
        }
        x = std::round(x);
        y = std::round(y);
        if (y + h > mTopLimit) continue;
        const Box b{x, y, x + w, y + h};
        if (hidden && underInterface(b)) continue;
        bool ok = true;
        for (std::size_t i = 0; i < mHiddenBoxes.size() && ok; ++i) {
            const Box& other = mHiddenBoxes[i];
            const Box grown{other.X0 - HIDDEN_GAP, other.Y0 - HIDDEN_GAP, other.X1 + HIDDEN_GAP,
                            other.Y1 + HIDDEN_GAP};
            if (hidden) {
                // Boxes that merely touch overlap by zero, so a gap of exactly HIDDEN_GAP passes.
                ok = b.Overlap(grown) <= 0;
            } else if (y <= other.Y0 && b.Overlap(other) > 0) {
                // Clutter whose lower edge is at or below the item's counts as standing in front.
                // Clutter standing higher is not held to the cap.
                const Sampled& shape = mShapes[i];
                // With 100 points, a cap of 0.25 and 20 already covered, 5 new points pass and 6
                // do not.
                ok = shape.Count + newlyCovered(i, picture, x, y) <=
                     shape.Cap * static_cast<float>(shape.Points.size());
            }
        }
        if (!ok) continue;
        outX = x;
        outY = y;
        return true;
    }
    return false;
}

}  // namespace vellmoor::content
