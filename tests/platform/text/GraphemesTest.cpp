/*
 * Checks how text is split into the units a reader sees as single characters. Each sample is
 * walked from the front and from the back, and both walks must give the same pieces, so moving
 * left and right over a text stops at the same places. A last test covers offsets inside a cluster
 * or outside the text.
 */
#include "platform/text/Graphemes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::text::ClusterBoundaryAtOrBefore;
using engine::text::NextClusterBoundary;
using engine::text::PreviousClusterBoundary;

std::vector<std::string> Clusters(const std::string& text) {
    std::vector<std::string> out;
    // Ends only if NextClusterBoundary moves forward each time, for broken bytes as well.
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = NextClusterBoundary(text, at);
        out.push_back(text.substr(at, next - at));
        at = next;
    }
    return out;
}

std::vector<std::string> ClustersBackwards(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = text.size(); at > 0;) {
        std::size_t previous = PreviousClusterBoundary(text, at);
        // Pieces are found last to first, so each goes to the front and the result compares
        // directly with that of Clusters.
        out.insert(out.begin(), text.substr(previous, at - previous));
        at = previous;
    }
    return out;
}

struct ClusterCase {
    const char* what;
    std::string text;
    std::vector<std::string> clusters;
};

class GraphemeClusters : public testing::TestWithParam<ClusterCase> {};

TEST_P(GraphemeClusters, SplitTheSameWayForwardsAndBackwards) {
    const ClusterCase& c = GetParam();
    EXPECT_EQ(Clusters(c.text), c.clusters) << c.what;
    EXPECT_EQ(ClustersBackwards(c.text), c.clusters) << c.what;
}

// The two flags are four regional indicators in a row that must pair up as 2 + 2, also when walked
// from the end. Each invalid byte forms a piece of its own, and a mark following one does not
// attach to it.
const ClusterCase ClusterCases[] = {
    { "Cyrillic letters", "да", { "д", "а" } },
    { "letters with the transcription's marks", "ба́х̊с̌", { "б", "а́", "х̊", "с̌" } },
    { "a letter with two marks", "а\u0301\u030a", { "а\u0301\u030a" } },
    { "an emoji with a skin tone", "👍🏽a", { "👍🏽", "a" } },
    { "a family joined by ZWJ", "👨‍👩‍👧", { "👨‍👩‍👧" } },
    { "two flags", "🇷🇺🇩🇪", { "🇷🇺", "🇩🇪" } },
    { "invalid bytes one by one", "a\xff\xfe", { "a", "\xff", "\xfe" } },
    { "a cut-off sequence", "д\xd0", { "д", "\xd0" } },
    { "a mark after a broken byte stays apart", "\xff\u0301", { "\xff", "\u0301" } },
    { "CR LF is one", "\r\n", { "\r\n" } },
};

INSTANTIATE_TEST_SUITE_P(Cases, GraphemeClusters, testing::ValuesIn(ClusterCases));

TEST(Graphemes, AnOffsetInsideAClusterFallsBackToItsStart) {
    std::string text = "ба́";
    // "б" takes bytes 0 to 2 and "а" with its accent 2 to 6, so offsets 3 and 5 both fall back to
    // 2. Offsets past the end count as the end, 6.
    EXPECT_EQ(ClusterBoundaryAtOrBefore(text, 3), 2U);
    EXPECT_EQ(ClusterBoundaryAtOrBefore(text, 5), 2U);
    EXPECT_EQ(ClusterBoundaryAtOrBefore(text, 6), 6U);
    EXPECT_EQ(ClusterBoundaryAtOrBefore(text, 99), 6U);
    EXPECT_EQ(NextClusterBoundary(text, 99), 6U);
    EXPECT_EQ(PreviousClusterBoundary(text, 0), 0U);
}

} // namespace
