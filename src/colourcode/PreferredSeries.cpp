/*
 * Answers questions about standard resistor steps: whether a value is one, which lie on either
 * side of it, how far off it is and which fall within a range. The coarser tables are thinned at
 * compile time out of E192 and E24, and a three-figure member becomes a resistance only when it is
 * placed in a decade. Searching and listing rely on the ordering of Resistance, while distances
 * first bring their values to common integer units, so no floating point enters.
 */
#include "colourcode/PreferredSeries.h"

#include "text/Ascii.h"

#include <algorithm>

namespace ohm::colourcode {
namespace {

// E192 as published: 10^(i/192) to three figures, except 9.20 where that gives 9.19.
constexpr std::array<std::uint16_t, 192> e192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123, 124, 126, 127, 129,
    130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167,
    169, 172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218,
    221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284,
    287, 291, 294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370,
    374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597, 604, 612, 619, 626,
    634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

// Kept as its own table because it cannot be thinned out of E192, which has no 270, 300 or 330.
constexpr std::array<std::uint16_t, 24> e24{100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                            330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};

// Every step-th member of a published list, from its first.
template <std::size_t count, std::size_t size>
constexpr std::array<std::uint16_t, count> everyStep(const std::array<std::uint16_t, size>& list) {
    // The step is a whole-number division, so count must divide size. E3 takes every eighth entry
    // of E24: 100, 220, 470.
    std::array<std::uint16_t, count> members{};
    for (std::size_t i = 0; i < count; ++i) members[i] = list[i * (size / count)];
    return members;
}

constexpr auto e96 = everyStep<96>(e192);
constexpr auto e48 = everyStep<48>(e192);
constexpr auto e12 = everyStep<12>(e24);
constexpr auto e6 = everyStep<6>(e24);
constexpr auto e3 = everyStep<3>(e24);

// Wide enough for the product of two aligned values below 10^18 (and for any significand
// times 10^23, the widest alignment tried).
__extension__ typedef unsigned __int128 Wide;
constexpr int widestGap = 23;
constexpr std::uint64_t largestUnits = 1'000'000'000'000'000'000u;

Wide powerOfTen(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

// The values as integers in units of the smallest exponent among them, or nothing when their
// scales lie too far apart for the products to stay exact.
template <std::size_t count>
std::optional<std::array<Wide, count>> aligned(const std::array<const Resistance*, count>& values) {
    int lowest = values[0]->exponent();
    int highest = lowest;
    for (const Resistance* value : values) {
        lowest = std::min(lowest, value->exponent());
        highest = std::max(highest, value->exponent());
    }
    if (highest - lowest > widestGap) return std::nullopt;
    std::array<Wide, count> units{};
    for (std::size_t i = 0; i < count; ++i) {
        // 4.75 kΩ and 5.1 kΩ are held as 475 × 10^1 and 51 × 10^2; in units of 10^1 they become
        // 475 and 510.
        units[i] = values[i]->significand() * powerOfTen(values[i]->exponent() - lowest);
        if (units[i] >= largestUnits) return std::nullopt;
    }
    return units;
}

// A member in the decade whose leading figure has power `magnitude`.
Resistance memberValue(std::uint16_t member, int magnitude) { return Resistance::of(member, magnitude - 2); }

} // namespace

std::string_view seriesName(Series series) {
    // Indexed by the enumerator's number, so the order must follow that of Series.
    static constexpr std::string_view names[] = {"E3", "E6", "E12", "E24", "E48", "E96", "E192"};
    return names[static_cast<std::size_t>(series)];
}

std::optional<Series> seriesFromName(std::string_view name) {
    if (name.size() < 2 || text::asciiUpper(name[0]) != 'E') return std::nullopt;
    for (Series series : allSeries) {
        if (name.substr(1) == seriesName(series).substr(1)) return series;
    }
    return std::nullopt;
}

std::span<const std::uint16_t> seriesMembers(Series series) {
    switch (series) {
    case Series::e3: return e3;
    case Series::e6: return e6;
    case Series::e12: return e12;
    case Series::e24: return e24;
    case Series::e48: return e48;
    case Series::e96: return e96;
    case Series::e192: return e192;
    }
    return {};
}

// Tested from the loosest down, so a tolerance between two steps takes the series of the next
// tighter one: 3 % is 300 and gives E48. E3 is never chosen.
Series seriesForTolerance(Tolerance tolerance) {
    const std::uint32_t t = tolerance.hundredthsOfPercent;
    if (t >= 2000) return Series::e6;
    if (t >= 1000) return Series::e12;
    if (t >= 500) return Series::e24;
    if (t >= 200) return Series::e48;
    if (t >= 100) return Series::e96;
    return Series::e192;
}

bool inSeries(Series series, const Resistance& value) {
    if (value.isZero() || value.figureCount() > 3) return false;
    const int magnitude = value.magnitude();
    for (std::uint16_t member : seriesMembers(series)) {
        // 470 placed in decade 3 normalises to 47 × 10^2, the form in which 4.7 kΩ is held.
        if (memberValue(member, magnitude) == value) return true;
    }
    return false;
}

std::optional<Neighbours> seriesNeighbours(Series series, const Resistance& value) {
    if (value.isZero()) return std::nullopt;
    const auto members = seriesMembers(series);
    const int magnitude = value.magnitude();
    // Start from the last member of the decade below and the first of the decade above, for values
    // at a decade's edge: in E24, 1 kΩ keeps 910 Ω below it and 9.5 kΩ keeps 10 kΩ above.
    Neighbours neighbours{memberValue(members.back(), magnitude - 1), memberValue(members.front(), magnitude + 1)};
    for (std::uint16_t member : members) {
        const Resistance candidate = memberValue(member, magnitude);
        // Ascending, so the last one kept is the largest below the value; the descending loop that
        // follows ends on the smallest above.
        if (candidate < value) neighbours.below = candidate;
    }
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        const Resistance candidate = memberValue(*it, magnitude);
        if (candidate > value) neighbours.above = candidate;
    }
    return neighbours;
}

std::int64_t offsetFrom(const Resistance& value, const Resistance& member) {
    if (member.isZero()) return 0;
    const auto units = aligned<2>({&value, &member});
    if (!units) return 0;
    const auto [v, m] = *units;
    // Wide is unsigned, so the smaller is taken from the larger and the sign is put back on
    // return.
    const Wide difference = v > m ? v - m : m - v;
    // 4.8 kΩ against 4.7 kΩ gives (1 × 20000 + 47) / 94, which is 213 in whole numbers.
    const Wide hundredths = (difference * 10000 * 2 + m) / (2 * m); // rounded half up
    const auto magnitude = static_cast<std::int64_t>(std::min<Wide>(hundredths, Wide{1} << 62));
    return v >= m ? magnitude : -magnitude;
}

Nearer nearerNeighbour(const Resistance& value, const Neighbours& neighbours) {
    const auto units = aligned<3>({&value, &neighbours.below, &neighbours.above});
    if (!units) return Nearer::both;
    const auto [v, a, b] = *units;
    // The subtractions below are unsigned and would wrap if the value lay outside its neighbours.
    if (v < a || b < v) return Nearer::both;
    // (v - a) / a against (b - v) / b, multiplied out.
    const Wide fromBelow = (v - a) * b;
    // For 4.9 kΩ between 4.7 kΩ and 5.1 kΩ this compares 2 × 51 = 102 with 2 × 47 = 94, so the one
    // above is nearer.
    const Wide toAbove = (b - v) * a;
    if (fromBelow < toAbove) return Nearer::below;
    if (toAbove < fromBelow) return Nearer::above;
    return Nearer::both;
}

std::vector<Resistance> seriesValues(Series series, const Resistance& low, const Resistance& high) {
    std::vector<Resistance> values;
    // Zero has no leading figure, so there is no decade to start from.
    if (low.isZero() || high < low) return values;
    for (int magnitude = low.magnitude(); magnitude <= high.magnitude(); ++magnitude) {
        for (std::uint16_t member : seriesMembers(series)) {
            const Resistance value = memberValue(member, magnitude);
            // Whole decades are walked and the ends trimmed here: E6 from 2 kΩ to 12 kΩ drops 1
            // kΩ, 1.5 kΩ and 15 kΩ.
            if (!(value < low) && !(high < value)) values.push_back(value);
        }
    }
    return values;
}

} // namespace ohm::colourcode
