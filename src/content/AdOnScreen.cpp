/*
 * Both calls reach one flag in the current World's static storage, which starts false, so a World
 * must be current.
 */
#include "src/content/AdOnScreen.h"

#include "engine/core/World.h"

namespace vellmoor::content {

namespace {

struct AdOnScreenState {
    bool showing = false;
};

AdOnScreenState& state() { return engine::World::Current().Static<AdOnScreenState>(); }

}  // namespace

bool AdOnScreen::Now() { return state().showing; }

void AdOnScreen::Set(bool showing) { state().showing = showing; }

}  // namespace vellmoor::content
