// The counter's numbers stay within 0 to 32767 and are not one number over and over.
#include "ui/RandomNumbers.h"

#include <gtest/gtest.h>

#include <set>

namespace vesmira {
namespace {

// Twenty thousand draws over 32768 values should give about 15000 distinct ones, so more than
// 10000 still leaves a wide margin, and the extremes should land within 100 of each end.
TEST(RandomNumbers, drawsFromZeroTo32767AndSpreadsOverTheRange) {
    RandomNumbers numbers(7);
    std::set<std::int32_t> seen;
    // Each extreme starts at the opposite end of the range, so the first draw sets both.
    std::int32_t lowest = 32767;
    std::int32_t highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t n = numbers.next();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 32767);
        seen.insert(n);
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
    }
    EXPECT_GT(seen.size(), 10000u);
    EXPECT_LT(lowest, 100);
    EXPECT_GT(highest, 32667);
}

TEST(RandomNumbers, givesAnotherSequenceForAnotherSeed) {
    RandomNumbers first(1);
    RandomNumbers second(2);
    int same = 0;
    // Two independent sequences agree at a given draw about once in 32768, so even five matches in
    // a hundred draws would be far beyond chance.
    for (int i = 0; i < 100; ++i) same += first.next() == second.next() ? 1 : 0;
    EXPECT_LT(same, 5);
}

}  // namespace
}  // namespace vesmira
