/*
 * Drives one World at a time by hand: Start builds it and runs a first frame, Frame advances the
 * clock and steps it, and Kill or Quit destroys it. The clock, the tick remainder and the
 * composition belong to the backend, so they carry over to the next Start.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include <stdexcept>

namespace engine {
namespace {

// The World owns its clock; this one lends it the backend's, which outlives every World.
class BorrowedClock final : public IClock {
public:
    explicit BorrowedClock(const IClock& clock) : mClock(clock) {}
    DateTime UtcNow() const override { return mClock.UtcNow(); }
    TimeSpan LocalOffset() const override { return mClock.LocalOffset(); }

private:
    const IClock& mClock;
};

}  // namespace

HeadlessBackend::HeadlessBackend(int fps, std::uint64_t seed) : mSeed(seed), mFps(fps) {
    if (fps <= 0) throw std::invalid_argument("[HeadlessBackend] fps must be positive");
}

HeadlessBackend::~HeadlessBackend() = default;

World& HeadlessBackend::GetWorld() const {
    if (!mWorld) throw std::logic_error("[HeadlessBackend] the application is not running");
    return *mWorld;
}

// Taken by value, so Restart passes a copy of mComposition and the move below never moves the
// member onto itself.
void HeadlessBackend::Start(Composition composition) {
    if (mWorld) throw std::logic_error("[HeadlessBackend] the application is already running");
    mComposition = std::move(composition);
    mWorld = std::make_unique<World>(std::make_unique<BorrowedClock>(mClock), mSeed);
    try {
        if (mComposition) mComposition(*mWorld);
        Frame();
    } catch (...) {
        mWorld.reset();  // a half-built application does not run
        throw;
    }
}

void HeadlessBackend::Restart() { Start(mComposition); }

void HeadlessBackend::Frame() {
    World& world = GetWorld();
    // The division's remainder is carried to the next frame. With 10 ticks a second at 3 fps,
    // frames would advance 3, 3 and 4 ticks.
    mTickRemainder += TimeSpan::TICKS_PER_SECOND;
    const std::int64_t ticks = mTickRemainder / mFps;
    mTickRemainder -= ticks * mFps;
    mClock.Advance(TimeSpan(ticks));
    world.Step(FrameSeconds());
}

void HeadlessBackend::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void HeadlessBackend::SetFocus(bool hasFocus) { GetWorld().SetApplicationFocus(hasFocus); }

void HeadlessBackend::Kill() {
    // Called only for its error when nothing is running.
    GetWorld();
    mWorld.reset();
}

void HeadlessBackend::Quit() {
    GetWorld().SetApplicationFocus(false);
    mWorld.reset();
}

}  // namespace engine
