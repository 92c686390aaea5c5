// The numbers that the online counter shows: 0 to 32767, so that every one fits its 59-pixel
// label, and a fresh sequence on every run. Shared by the platforms so that both count alike.
#pragma once

#include <cstdint>
#include <random>

namespace vesmira {

class RandomNumbers {
public:
    explicit RandomNumbers(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}
    std::int32_t next() { return std::uniform_int_distribution<std::int32_t>(0, 32767)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace vesmira
