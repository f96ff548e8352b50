#pragma once

#include "cli/Arguments.h"
#include "colourcode/BandCode.h"
#include "colourcode/Combine.h"
#include "colourcode/Divider.h"
#include "colourcode/Led.h"
#include "colourcode/Notation.h"
#include "colourcode/PreferredSeries.h"
#include "colourcode/Result.h"
#include "colourcode/Smd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What each command found out, as plain data: computed once from the request and the
// colourcode library, then written as text (TextAnswers.cpp) or as JSON (JsonAnswers.cpp).
// A new command brings a facts struct, the function that finds them, one renderer of each
// kind and a row in the command table (Commands.cpp).
namespace ohm::cli {

// One reading of a code: its bands in reading order and what they say.
struct ReadingFacts final {
    std::vector<colourcode::Colour> colours;
    colourcode::BandReading reading;
    colourcode::ToleranceRange range;
    colourcode::Series series; // the series its tolerance implies
    bool member = false;       // whether the value is in that series
};

struct DecodeFacts final {
    bool zeroOhmLink = false; // a single black band: only `reading.colours` and the value count
    bool readBackwards = false;
    ReadingFacts reading;
    std::optional<ReadingFacts> otherReading; // the same bands read from the other end
    colourcode::Likelier likelier = colourcode::Likelier::undecided;
    colourcode::LikelierBy likelierBy = colourcode::LikelierBy::series;
    // Where the bands as read start with a black figure: that no part does (and, where every
    // figure is black, that a zero-ohm link is one black band); else empty.
    std::string note;
};

struct BandFacts final {
    colourcode::Colour colour;
    std::string_view role;                 // "first figure", ..., "temperature coefficient"
    std::string meaning;                   // "first figure 4", "multiplier x100", "tolerance ±5 %"
    std::optional<int> multiplierExponent; // the multiplier band's power of ten
};

struct EncodeFacts final {
    colourcode::Resistance value;
    std::vector<BandFacts> bands;
    colourcode::Tolerance tolerance;
    colourcode::ToleranceRange range;
    std::optional<int> temperatureCoefficient; // ppm/K
    colourcode::Series series;                 // the series the tolerance implies
    bool member = false;
    std::optional<colourcode::Neighbours> neighbours; // when not a member
    std::vector<colourcode::SmdMarking> smd;          // the surface-mount codes of the value
};

// The colours of encode's bands, in order.
inline std::vector<colourcode::Colour> coloursOf(const EncodeFacts& facts) {
    std::vector<colourcode::Colour> colours;
    for (const BandFacts& band : facts.bands) colours.push_back(band.colour);
    return colours;
}

// A value against one series.
struct SeriesStanding final {
    colourcode::Series series;
    bool member = false;
    colourcode::Neighbours neighbours; // strictly below and above
    std::int64_t offsetFromBelow = 0;  // hundredths of a percent, relative to the neighbour
    std::int64_t offsetFromAbove = 0;
    colourcode::Nearer nearer = colourcode::Nearer::both;
};

struct SeriesFacts final {
    colourcode::Resistance value;
    std::optional<colourcode::Tolerance> tolerance; // from a letter after the value (4K7J)
    std::vector<SeriesStanding> standings;          // the series asked about, E3 first
};

struct SmdFacts final {
    std::string code; // as read, in capitals
    std::vector<colourcode::SmdReading> readings;
    bool valuesAgree = false; // two schemes read the code, as the same value (01R: 1 Ω)
};

// A part of a way: its value and its bands, where a colour code carries the value.
struct PartFacts final {
    colourcode::Resistance value;
    std::optional<std::vector<colourcode::Colour>> colours;
};

struct WayFacts final {
    colourcode::Way way;
    colourcode::Resistance value; // the value made, as rounded in `way.ohms`
    std::vector<PartFacts> parts; // a, b, c, d of the formula
    bool moreThanNeeded = false;  // a way of fewer parts lies within the parts' tolerance already
};

// What combine searched: a series across a range, a typed list or a file's list.
enum class PartSource { series, list, file };

// The parts searched by combine, divide and led.
struct StockFacts final {
    PartSource source = PartSource::series;
    std::optional<colourcode::Series> series;   // the series searched
    std::string fileName;                       // of --from @FILE
    std::vector<colourcode::Resistance> values; // distinct, ascending
    const colourcode::Resistance& lowest() const { return values.front(); }
    const colourcode::Resistance& highest() const { return values.back(); }
};

struct CombineFacts final {
    colourcode::Resistance target;
    std::optional<colourcode::Tolerance> tolerance; // --tolerance, or a letter after the target
    StockFacts searched;
    int maxParts = 3;
    colourcode::Tolerance partsTolerance; // for the ranges: the given one, the series' own, or ±5 % for a list
    std::vector<WayFacts> ways;
    std::optional<WayFacts> fewestWithin; // the best way of the fewest parts within that tolerance of the target,
                                          // where a listed way has more parts
};

// One leg of a divider and the bands of its parts.
struct LegFacts final {
    colourcode::Leg leg;
    std::vector<PartFacts> parts; // a, b of the formula
};

struct DividerFacts final {
    colourcode::Divider divider;
    LegFacts top, bottom; // R1, R2
};

struct DivideFacts final {
    std::optional<colourcode::Quantity> input, output; // VIN and VOUT, when given as volts
    std::string ratioWord;                             // --ratio as given, else empty
    colourcode::Ratio ratio;                           // VOUT / VIN, reduced
    colourcode::Tolerance tolerance;                   // of the parts
    bool toleranceGiven = false;                       // by --tolerance, else the series' own (or ±5 % for a list)
    StockFacts searched;
    int maxParts = 2;
    colourcode::DividerGoal goal = colourcode::DividerGoal::none;
    colourcode::ResistanceRange range; // of the goal, or of R1 + R2 without one
    std::vector<DividerFacts> dividers;
};

struct LedPartFacts final {
    colourcode::LedPart part;
    std::optional<std::vector<colourcode::Colour>> colours;
};

struct LedFacts final {
    colourcode::Quantity supply, forward, current;
    int leds = 1;
    StockFacts searched;
    colourcode::LedResistor resistor;
    std::optional<LedPartFacts> member;
    std::vector<LedPartFacts> below, above;
};

struct HelpFacts final {
    std::string_view text;
};

struct VersionFacts final {
    std::string_view version;
};

// The facts of each command, or the refusal of the word at fault (a one-line message without
// the program's name).
colourcode::Result<DecodeFacts> decodeFacts(const Request& request);
colourcode::Result<EncodeFacts> encodeFacts(const Request& request);
colourcode::Result<SeriesFacts> seriesFacts(const Request& request);
colourcode::Result<SmdFacts> smdFacts(const Request& request);
colourcode::Result<CombineFacts> combineFacts(const Request& request);
colourcode::Result<DivideFacts> divideFacts(const Request& request);
colourcode::Result<LedFacts> ledFacts(const Request& request);

// The facts of one reading, as decode and its other reading give them.
ReadingFacts readingFacts(std::vector<colourcode::Colour> colours, const colourcode::BandReading& reading);

// The value of encode, series and combine: one operand, read by the notation rules with a
// tolerance letter after it where there is one (4K7J), not zero.
colourcode::Result<colourcode::ValueReading> valueOperand(const Request& request, std::string_view command);

// The parts of --from (a list, or @FILE read by the request's reader), else of --series, else
// of `fallback`, a series across 1 Ω to 10 MΩ; never empty. `command` starts a refusal.
colourcode::Result<StockFacts> stockFacts(const Request& request, std::string_view command,
                                          colourcode::Series fallback);

// The series --series names for series and combine, nothing where it is not given.
colourcode::Result<std::optional<colourcode::Series>> seriesOption(const Request& request, std::string_view command);

// The bands encode gives a value when told no more than a tolerance (a band colour, or none for
// the 3-band code) or nothing: see Encode.cpp. Nothing where no code carries the value.
std::optional<std::vector<colourcode::Colour>> defaultBands(const colourcode::Resistance& value,
                                                            std::optional<std::optional<colourcode::Colour>> tolerance);

// The tolerance band of --tolerance and of a letter after the value, which must agree: the
// band (a colour, or none for ±20 %), nothing when neither is given, or the refusal naming
// both. `command` starts the message.
colourcode::Result<std::optional<std::optional<colourcode::Colour>>>
chosenTolerance(const Request& request, const colourcode::ValueReading& value, std::string_view command);

// The tolerance of a series' parts: ±20 % for E3 and E6, ±10 % E12, ±5 % E24, ±2 % E48, ±1 % E96,
// ±0.5 % E192.
colourcode::Tolerance seriesTolerance(colourcode::Series series);
// --count: 1 to maxWays, `fallback` when not given.
colourcode::Result<std::size_t> countOption(const Request& request, std::string_view command, std::size_t fallback);

// Hundredths as a decimal number: "2.13", "-5.88", "0".
std::string hundredthsText(std::int64_t hundredths);
// An error in per cent as people read it: "+2.08 %", "-0.0417 %", "0 %".
std::string errorText(const colourcode::RoundedDecimal& percent);

// The answers: the facts one a line for people, or one JSON object on one line. Both end in a
// line feed.
std::string textAnswer(const DecodeFacts& facts);
std::string textAnswer(const EncodeFacts& facts);
std::string textAnswer(const SeriesFacts& facts);
std::string textAnswer(const SmdFacts& facts);
std::string textAnswer(const CombineFacts& facts);
std::string textAnswer(const DivideFacts& facts);
std::string textAnswer(const LedFacts& facts);
std::string textAnswer(const HelpFacts& facts);
std::string textAnswer(const VersionFacts& facts);
std::string jsonAnswer(const DecodeFacts& facts);
std::string jsonAnswer(const EncodeFacts& facts);
std::string jsonAnswer(const SeriesFacts& facts);
std::string jsonAnswer(const SmdFacts& facts);
std::string jsonAnswer(const CombineFacts& facts);
std::string jsonAnswer(const DivideFacts& facts);
std::string jsonAnswer(const LedFacts& facts);
std::string jsonAnswer(const HelpFacts& facts);
std::string jsonAnswer(const VersionFacts& facts);

// A refusal under --json: {"command": NAME or null, "status": STATUS, "message": the English,
// "option": the option whose value or use is refused ("--from"), or null, "said": the message
// for a translation: {"id", "context" (if any), "plural" and "count" (if plural), "arguments"}}.
std::string jsonRefusal(std::optional<std::string_view> command, int status, const colourcode::Message& message,
                        std::string_view option = {});

} // namespace ohm::cli
