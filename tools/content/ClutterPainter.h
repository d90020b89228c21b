// Paints the scene's objects that are not items: decorative clutter drawn as simple shapes in the
// room's muted colours (books, bottles, jars, boxes…), which keeps the coloured item pictures from
// being the only things that catch the eye, and the patches (a cloth, a leaf, a scrap of paper)
// that lie over part of an item.
//
// Each picture comes with what it looks like, as the catalogue's emoji of the same object, so
// that the template can tell a decoy that resembles an item from one that does not.
#pragma once

#include "engine/core/Random.h"
#include "tools/content/Image.h"

#include <set>
#include <string>

namespace vellmoor::content {

class ClutterPainter final {
public:
    struct Drawn {
        Image Picture;
        std::string Looks;
    };

    ClutterPainter() = delete;

    /// A piece of clutter of a kind that looks like none of targets (the scene's items' emoji),
    /// while another kind is left.
    static Drawn Clutter(engine::Random& rng, const std::set<std::string>& targets);
    /// A patch about size pixels across, turned at random.
    static Drawn Patch(engine::Random& rng, int size);
};

}  // namespace vellmoor::content
