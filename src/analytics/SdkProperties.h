// Conversion of event parameters into the property maps of the analytics clients: integers
// widen to 64 bits, floats, doubles and decimals become doubles, order is kept.
#pragma once

#include "sdk/analytics/Properties.h"
#include "src/analytics/EventParams.h"

namespace vellmoor::analytics {

sdk::PropertyValue ToPropertyValue(const EventValue& value);
sdk::Properties ToProperties(const EventParams& params);

}  // namespace vellmoor::analytics
