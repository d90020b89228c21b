// Hit polygons traced from a picture's opaque pixels: the convex hull of every pixel whose alpha
// passes a threshold, thinned to a small number of corners. Removing a corner of a convex polygon
// keeps it convex and only trims a sliver, so a tap near the picture's edge still lands.
#pragma once

#include "tools/content/Image.h"

#include <vector>

namespace vellmoor::content {

/// The hull in the picture's local coordinates with the origin at its lower-left corner and y up,
/// counter-clockwise, at most maxPoints corners; empty when no pixel is opaque enough.
std::vector<Point> TraceHull(const Image& image, std::uint8_t alphaThreshold = 64, std::size_t maxPoints = 16);

/// Area of a simple polygon (positive when counter-clockwise).
float PolygonArea(const std::vector<Point>& polygon);

}  // namespace vellmoor::content
