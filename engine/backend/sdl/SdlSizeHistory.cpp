/*
 * Reduces a quad's picture, size and place to 64-bit keys, PlaceOf building on the key SizeOf
 * gives. Note appends a quad's keys to this draw's unsorted lists, while Resizing and Moved search
 * the sorted lists of the draw before. Begin turns the former into the latter, so it must run once
 * before a draw's first Note.
 */
#include "engine/backend/sdl/SdlSizeHistory.h"

#include "engine/backend/sdl/SdlFingerprint.h"
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

std::uint64_t SdlSizeHistory::SizeOf(std::uint64_t source, const DrawList& list, const DrawCommand& command) {
    const DrawVertex* v = &list.Vertices[command.FirstVertex];
    SdlFingerprint print;
    print.Add(source);
    // Two edges from the same corner are measured, so a quad that only turns keeps its key; 99.6
    // and 100.3 pixels both count as 100.
    print.Add(static_cast<int>(std::lround((v[1].Position - v[0].Position).Length())));
    print.Add(static_cast<int>(std::lround((v[3].Position - v[0].Position).Length())));
    return print.Value();
}

std::uint64_t SdlSizeHistory::PlaceOf(std::uint64_t size, const DrawCommand& command) {
    SdlFingerprint print;
    print.Add(size);
    print.Add(static_cast<int>(std::lround(command.Bounds.X)));
    print.Add(static_cast<int>(std::lround(command.Bounds.Y)));
    return print.Value();
}

namespace {

bool holds(const std::vector<std::uint64_t>& sorted, std::uint64_t value) {
    return std::binary_search(sorted.begin(), sorted.end(), value);
}

// Swapping and clearing reuses the storage of both vectors; the sort is what makes the binary
// search in holds valid.
void keep(std::vector<std::uint64_t>& now, std::vector<std::uint64_t>& last) {
    std::swap(now, last);
    now.clear();
    std::sort(last.begin(), last.end());
}

}  // namespace

void SdlSizeHistory::Begin() {
    keep(mSizes, mLastSizes);
    keep(mSources, mLastSources);
    keep(mPlaces, mLastPlaces);
    keep(mMoving, mLastMoving);
}

void SdlSizeHistory::Note(std::uint64_t source, std::uint64_t size, std::uint64_t place) {
    if (holds(mLastSizes, size) && !holds(mLastPlaces, place)) mMoving.push_back(size);
    mSizes.push_back(size);
    mSources.push_back(source);
    mPlaces.push_back(place);
}

bool SdlSizeHistory::Resizing(std::uint64_t source, std::uint64_t size) const {
    return holds(mLastSources, source) && !holds(mLastSizes, size);
}

bool SdlSizeHistory::Moved(std::uint64_t size, std::uint64_t place) const {
    // Moved from x 10 to 14, then left there: the second draw finds a new place, the third finds
    // the size in mLastMoving, and the fourth answers false.
    return holds(mLastSizes, size) && (!holds(mLastPlaces, place) || holds(mLastMoving, size));
}

int SdlSizeHistory::Times(std::uint64_t size) const {
    return static_cast<int>(std::count(mSizes.begin(), mSizes.end(), size));
}

}  // namespace engine
