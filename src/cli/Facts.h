#pragma once

#include "cli/Arguments.h"
#include "colourcode/BandCode.h"
#include "colourcode/PreferredSeries.h"
#include "colourcode/Result.h"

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
};

struct BandFacts final {
    colourcode::Colour colour;
    std::string_view role; // "first figure", ..., "temperature coefficient"
    std::string meaning;   // "first figure 4", "multiplier x100", "tolerance ±5 %"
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
};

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
    std::vector<SeriesStanding> standings; // the series asked about, E3 first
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

// The facts of one reading, as decode and its other reading give them.
ReadingFacts readingFacts(std::vector<colourcode::Colour> colours, const colourcode::BandReading& reading);

// The value of encode and series: one operand, read by the notation rules, not zero.
colourcode::Result<colourcode::Resistance> valueOperand(const Request& request, std::string_view command);

// Hundredths as a decimal number: "2.13", "-5.88", "0".
std::string hundredthsText(std::int64_t hundredths);

// The answers: the facts one a line for people, or one JSON object on one line. Both end in a
// line feed.
std::string textAnswer(const DecodeFacts& facts);
std::string textAnswer(const EncodeFacts& facts);
std::string textAnswer(const SeriesFacts& facts);
std::string textAnswer(const HelpFacts& facts);
std::string textAnswer(const VersionFacts& facts);
std::string jsonAnswer(const DecodeFacts& facts);
std::string jsonAnswer(const EncodeFacts& facts);
std::string jsonAnswer(const SeriesFacts& facts);
std::string jsonAnswer(const HelpFacts& facts);
std::string jsonAnswer(const VersionFacts& facts);

// A refusal under --json: {"command": NAME or null, "status": STATUS, "message": MESSAGE}.
std::string jsonRefusal(std::optional<std::string_view> command, int status, std::string_view message);

} // namespace ohm::cli
