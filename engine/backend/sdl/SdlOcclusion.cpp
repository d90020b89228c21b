/*
 * Tells whether a draw command is a plain axis-aligned rectangle by checking its kind, its index
 * pattern and its corner positions.
 */
#include "engine/backend/sdl/SdlOcclusion.h"

#include <cmath>

namespace engine {

bool SdlOcclusion::IsUprightQuad(const DrawList& list, const DrawCommand& command) {
    constexpr float EPSILON = 0.01f;
    static constexpr std::uint32_t QUAD[6] = {0, 1, 2, 0, 2, 3};
    if (command.Type == DrawCommand::Kind::Text || command.VertexCount != 4 || command.IndexCount != 6) return false;
    // The sums are made in size_t so a large first index cannot wrap; the reads below rely on both
    // ranges fitting.
    if (std::size_t(command.FirstVertex) + 4 > list.Vertices.size() ||
        std::size_t(command.FirstIndex) + 6 > list.Indices.size()) {
        return false;
    }
    if (!std::equal(QUAD, QUAD + 6, list.Indices.begin() + command.FirstIndex)) return false;
    const DrawVertex* v = &list.Vertices[command.FirstVertex];
    // Opposite corners need no test of their own: each side's two ends must agree within 0.01.
    return std::fabs(v[1].Position.Y - v[0].Position.Y) <= EPSILON && std::fabs(v[3].Position.X - v[0].Position.X) <= EPSILON &&
           std::fabs(v[2].Position.X - v[1].Position.X) <= EPSILON && std::fabs(v[2].Position.Y - v[3].Position.Y) <= EPSILON;
}

}  // namespace engine
