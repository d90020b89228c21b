#include "engine/backend/sdl/SdlSizeHistory.h"

#include "engine/backend/sdl/SdlFingerprint.h"
#include "engine/render/DrawList.h"

#include <cmath>
#include <utility>

namespace engine {

std::uint64_t SdlSizeHistory::SizeOf(std::uint64_t source, const DrawList& list, const DrawCommand& command) {
    const DrawVertex* v = &list.Vertices[command.FirstVertex];
    SdlFingerprint print;
    print.Add(source);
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

void SdlSizeHistory::Begin() {
    std::swap(mSizes, mLastSizes);
    mSizes.clear();
    std::swap(mSources, mLastSources);
    mSources.clear();
    std::swap(mPlaces, mLastPlaces);
    mPlaces.clear();
    std::swap(mMoving, mLastMoving);
    mMoving.clear();
}

void SdlSizeHistory::Note(std::uint64_t source, std::uint64_t size, std::uint64_t place) {
    if (mLastSizes.contains(size) && !mLastPlaces.contains(place)) mMoving.insert(size);
    ++mSizes[size];
    mSources.insert(source);
    mPlaces.insert(place);
}

bool SdlSizeHistory::Resizing(std::uint64_t source, std::uint64_t size) const {
    return mLastSources.contains(source) && !mLastSizes.contains(size);
}

bool SdlSizeHistory::Moved(std::uint64_t size, std::uint64_t place) const {
    return mLastSizes.contains(size) && (!mLastPlaces.contains(place) || mLastMoving.contains(size));
}

int SdlSizeHistory::Times(std::uint64_t size) const {
    const auto it = mSizes.find(size);
    return it != mSizes.end() ? it->second : 0;
}

}  // namespace engine
