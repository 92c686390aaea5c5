// The Windows pause's arithmetic on the performance counter: no pause ends before its time, and
// no wait towards its end stops short of it or spins, whatever the counter's frequency.
#include "win32/PauseDeadline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace vesmira::win32 {
namespace {

struct Counter {
    const char* name;
    std::int64_t frequency;
    friend void PrintTo(const Counter& counter, std::ostream* out) { *out << counter.name; }
};

class PauseOnCounter : public testing::TestWithParam<Counter> {};

// The first count at which `milliseconds` have gone by since `start`: the smallest whole number
// of ticks whose time is not less than the pause's.
std::int64_t firstCountAfter(std::int64_t start, std::int32_t milliseconds, std::int64_t frequency) {
    std::int64_t ticks = milliseconds * frequency / 1000;
    while (ticks * 1000 < milliseconds * frequency) ++ticks;
    return start + ticks;
}

TEST_P(PauseOnCounter, EndsAtTheFirstCountThatHasReachedItsTime) {
    const std::int64_t frequency = GetParam().frequency;
    for (const std::int64_t start : {std::int64_t{0}, std::int64_t{987'654'321'987}}) {
        for (const std::int32_t milliseconds : {1, 15, 16, 200}) {
            SCOPED_TRACE(testing::Message() << milliseconds << " ms from " << start);
            const PauseDeadline deadline(start, milliseconds, frequency);
            const std::int64_t end = firstCountAfter(start, milliseconds, frequency);
            EXPECT_FALSE(deadline.over(start));
            EXPECT_FALSE(deadline.over(end - 1)) << "a tick early";
            EXPECT_TRUE(deadline.over(end));
        }
    }
}

TEST_P(PauseOnCounter, EachWaitReachesTheEndWithoutOvershootingByAMillisecond) {
    const std::int64_t frequency = GetParam().frequency;
    const std::int64_t start = 5'000'000;
    const std::int32_t milliseconds = 200;
    const PauseDeadline deadline(start, milliseconds, frequency);
    const std::int64_t end = firstCountAfter(start, milliseconds, frequency);
    for (const std::int64_t now : {start, start + 1, start + (end - start) / 3, end - frequency / 1000, end - 1}) {
        SCOPED_TRACE(testing::Message() << "ticks left: " << end - now);
        const std::int64_t wait = deadline.millisecondsLeft(now);
        EXPECT_GE(wait, 1) << "a wait of 0 spins";
        EXPECT_GE(wait * frequency, (end - now) * 1000) << "the wait ends before the pause";
        EXPECT_LT((wait - 1) * frequency, (end - now) * 1000) << "the wait lasts a millisecond longer than needed";
    }
}

// Windows 10's counter, the ACPI power management timer's (not a multiple of 1,000), and a
// processor's time stamp counter as older systems report it.
INSTANTIATE_TEST_SUITE_P(Frequencies, PauseOnCounter,
                         testing::Values(Counter{"tenMegahertz", 10'000'000},
                                         Counter{"acpiPowerManagementTimer", 3'579'545},
                                         Counter{"timeStampCounter", 2'893'437'000}),
                         [](const testing::TestParamInfo<Counter>& info) { return std::string(info.param.name); });

TEST(PauseOfNoTime, IsOverAtOnce) {
    for (const std::int32_t milliseconds : {0, -5}) {
        EXPECT_TRUE(PauseDeadline(1000, milliseconds, 10'000'000).over(1000)) << milliseconds;
    }
}

}  // namespace
}  // namespace vesmira::win32
