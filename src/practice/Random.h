#pragma once

#include <cstdint>

namespace ohm::practice {

// A small generator whose numbers are the same on every platform and with every standard
// library: SplitMix64, and its own reduction to a range (the standard distributions are free to
// differ between libstdc++ and libc++).
class Random final {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // The generator of question `index` of the round of `seed`, attempt `attempt`: independent
    // streams, so one question's draws never shift another's.
    static Random forQuestion(std::uint64_t seed, std::uint64_t index, std::uint64_t attempt = 0);

    std::uint64_t next();
    // Uniform in [0, bound), bound > 0: rejection of the top remainder, then modulo.
    std::uint64_t below(std::uint64_t bound);
    // Uniform in [low, high].
    int between(int low, int high);
    // True one time in `times`.
    bool oneIn(std::uint64_t times) { return below(times) == 0; }

private:
    std::uint64_t state_;
};

} // namespace ohm::practice
