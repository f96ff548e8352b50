#include "practice/Random.h"

namespace ohm::practice {
namespace {

std::uint64_t mixed(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9u;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebu;
    return value ^ (value >> 31);
}

} // namespace

Random Random::forQuestion(std::uint64_t seed, std::uint64_t index, std::uint64_t attempt) {
    return Random(mixed(mixed(mixed(seed) ^ index) ^ (attempt * 0x9e3779b97f4a7c15u)));
}

std::uint64_t Random::next() {
    state_ += 0x9e3779b97f4a7c15u;
    return mixed(state_);
}

std::uint64_t Random::below(std::uint64_t bound) {
    // The largest multiple of `bound` that fits: draws at or above it would favour small results.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t value = next();
    while (value >= limit) value = next();
    return value % bound;
}

int Random::between(int low, int high) {
    return low + static_cast<int>(below(static_cast<std::uint64_t>(high - low) + 1));
}

} // namespace ohm::practice
