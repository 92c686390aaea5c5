// The end of a pause on the performance counter, and the waits towards it. The tick count moves
// in steps of about 15.6 ms, so a pause measured on it could end a step early; the counter is
// finer, and both the end and each wait round up, so that no pause ends before its time. A wait
// that ends early for a message costs only one more round of the loop. Standard C++ only, so that
// the host's tests check the arithmetic.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vesmira::win32 {

class PauseDeadline {
public:
    // `frequency`: the counter's ticks a second.
    PauseDeadline(std::int64_t start, std::int32_t milliseconds, std::int64_t frequency)
        : end_(start + divideRoundingUp(std::int64_t{std::max(0, milliseconds)} * frequency, 1000)),
          frequency_(frequency) {}

    bool over(std::int64_t now) const { return now >= end_; }
    // Whole milliseconds, rounded up so that a wait of that length reaches the end: never 0
    // before it, so the loop does not spin through its last millisecond.
    std::uint32_t millisecondsLeft(std::int64_t now) const {
        return static_cast<std::uint32_t>(divideRoundingUp((end_ - now) * 1000, frequency_));
    }

private:
    static std::int64_t divideRoundingUp(std::int64_t value, std::int64_t divisor) {
        return (value + divisor - 1) / divisor;
    }

    std::int64_t end_;
    std::int64_t frequency_;
};

}  // namespace vesmira::win32
