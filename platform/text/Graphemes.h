#pragma once

#include <cstddef>
#include <string_view>

namespace engine::text {

// Boundaries of grapheme clusters (Unicode's extended clusters: a letter with its marks, an
// emoji with its modifiers and joiners, a flag) as byte offsets into UTF-8. A malformed byte
// is a cluster of its own, so an edit never leaves half a sequence behind. Offsets are
// clamped to the text.
std::size_t NextClusterBoundary(std::string_view text, std::size_t offset);
std::size_t PreviousClusterBoundary(std::string_view text, std::size_t offset);
// The boundary at or before `offset`, for an offset that may fall inside a cluster.
std::size_t ClusterBoundaryAtOrBefore(std::string_view text, std::size_t offset);

} // namespace engine::text
