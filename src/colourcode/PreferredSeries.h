#pragma once

#include "colourcode/Colour.h"
#include "colourcode/Resistance.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ohm::colourcode {

// The preferred numbers E3 ... E192. Members are held in hundredths of the decade, 100 ... 988
// (E24's 4.7 is 470).
enum class Series : std::uint8_t { e3, e6, e12, e24, e48, e96, e192 };

inline constexpr std::array<Series, 7> allSeries{Series::e3,  Series::e6,  Series::e12, Series::e24,
                                                 Series::e48, Series::e96, Series::e192};

std::string_view seriesName(Series series); // "E24"
// "E24", case-insensitive ("e24").
std::optional<Series> seriesFromName(std::string_view name);
std::span<const std::uint16_t> seriesMembers(Series series);

// The series whose steps match a tolerance: ±20 % E6, ±10 % E12, ±5 % E24, ±2 % E48, ±1 % E96,
// tighter E192.
Series seriesForTolerance(Tolerance tolerance);

// Whether the value is a member in any decade. Zero is in no series.
bool inSeries(Series series, const Resistance& value);

// The nearest members strictly below and strictly above the value (a member's own neighbours
// when it is one). Zero has none.
struct Neighbours final {
    Resistance below;
    Resistance above;
};
std::optional<Neighbours> seriesNeighbours(Series series, const Resistance& value);

// How far a value lies from a member, relative to the member, in hundredths of a percent,
// rounded half away from zero: +213 for 4.8 kΩ against 4.7 kΩ (2.13 % above it), -588 against
// 5.1 kΩ. Meant for neighbours: values too far apart in scale to compare exactly
// (whose figures, aligned, need 18 digits or more) give zero, and so does a zero member.
std::int64_t offsetFrom(const Resistance& value, const Resistance& member);

// Which neighbour lies nearer the value by those offsets, compared exactly (not as rounded):
// 4.9 kΩ is 4.26 % above 4.7 kΩ and 3.92 % below 5.1 kΩ, so the one above is nearer.
enum class Nearer : std::uint8_t { below, above, both };
// Also `both` where the values are too far apart in scale to compare exactly.
Nearer nearerNeighbour(const Resistance& value, const Neighbours& neighbours);

// A series' members from `low` to `high` inclusive, ascending (E24 across 1 Ω to 10 MΩ: 169).
std::vector<Resistance> seriesValues(Series series, const Resistance& low = Resistance::of(1, 0),
                                     const Resistance& high = Resistance::of(1, 7));

} // namespace ohm::colourcode
