/*
 * Reduces an ad outcome to a yes or no; NotReady, for one, earns nothing.
 */
#include "src/ui/AdAwait.h"

namespace vellmoor::ui {

bool AdAwait::Rewarded(ads::AdShowResTypes result) {
    return result == ads::AdShowResTypes::Watched || result == ads::AdShowResTypes::Clicked;
}

}  // namespace vellmoor::ui
