#pragma once

#include "colourcode/Colour.h"
#include "colourcode/PreferredSeries.h"
#include "colourcode/Resistance.h"
#include "colourcode/Result.h"
#include "practice/Random.h"
#include "practice/Wording.h"

#include <optional>
#include <string>
#include <vector>

namespace ohm::practice {

// A question: read a drawn code (the answer a value), or give the code of a value (the answer
// its bands).
enum class Kind : std::uint8_t { read, code };
enum class KindChoice : std::uint8_t { read, code, mixed };

// What a round asks.
struct Settings final {
    KindChoice kind = KindChoice::mixed;
    int bands = 4; // 3 to 6, or 0 for mixed (3 to 6; 5 and 6 for E96)
    colourcode::Series series = colourcode::Series::e24;
    // The decades the values are drawn from, by the power of ten of their first figure: 0 is
    // 1 Ω to 9.1 Ω, 6 is 1 MΩ to 9.1 MΩ; from -1 (0.1 Ω) to 9 (1 GΩ).
    int lowestDecade = 0;
    int highestDecade = 6;
    bool toleranceBands = false; // the tolerance and temperature bands are asked too
    bool otherEnd = false;       // a read code is shown from the other end now and then
    bool hints = false;          // the letter codes are shown beside the colours
};
inline constexpr int lowestDecadeAllowed = -1;
inline constexpr int highestDecadeAllowed = 9;

// Why settings make no round (E96 on 3 or 4 bands, a series other than E6, E12, E24 and E96,
// decades out of order or range), or nothing.
std::optional<colourcode::Refusal> settingsFault(const Settings& settings);

// What the learner meets: a colour as a figure, a multiplier, a tolerance or a temperature
// coefficient, and a whole value. Each has a Leitner box (Progress.h).
enum class FactKind : std::uint8_t { figure, multiplier, tolerance, temperatureCoefficient, value };
struct Fact final {
    FactKind kind = FactKind::value;
    colourcode::Colour colour = colourcode::Colour::black; // all but value
    colourcode::Resistance value;                          // value only
    bool operator==(const Fact&) const = default;
};
// "figure:red", "multiplier:gold", "tolerance:brown", "tempco:red", "value:4700": the key of
// progress.
std::string factKey(const Fact& fact);
std::optional<Fact> factFromKey(std::string_view key);
// "red as a figure (2)", "gold as a multiplier (×0.1)", "4.7 kΩ".
std::string factText(const Fact& fact, const Wording& words = english);

struct Question final {
    Kind kind = Kind::read;
    std::vector<colourcode::Colour> bands; // in reading order
    colourcode::Resistance value;
    colourcode::Tolerance tolerance;
    std::optional<int> temperatureCoefficient;   // 6 bands
    bool asksTolerance = false;                  // the tolerance (and coefficient) is part of the answer
    bool shownFromOtherEnd = false;              // read: drawn from the tolerance end
    std::vector<colourcode::Resistance> choices; // read: four values, the answer among them
};

// The bands as drawn: reversed when shown from the other end.
std::vector<colourcode::Colour> shownBands(const Question& question);
// How many bands the answer of a code question gives: the figures and the multiplier, and the
// rest when the tolerance is asked.
int answeredBandCount(const Question& question);
// The facts a question exercises, in band order, the value last.
std::vector<Fact> factsOf(const Question& question);

// A question drawn from the settings, or of the given kind (never refused: the settings are
// valid).
Question drawQuestion(Random& random, const Settings& settings);
// A question on a code met before (a review): the value on `bandCount` bands with those
// tolerance and coefficient bands, shown from the other end now and then where allowed.
// Nothing where that makes no code.
std::optional<Question> reviewQuestion(Random& random, const Settings& settings, Kind kind,
                                       const colourcode::Resistance& value, int bandCount,
                                       std::optional<colourcode::Colour> tolerance,
                                       std::optional<colourcode::Colour> temperatureCoefficient);

// An answer: a value with its tolerance and coefficient where given (read), or colours in
// reading order (code).
struct Answer final {
    std::optional<colourcode::Resistance> value;
    std::optional<colourcode::Tolerance> tolerance;
    std::optional<int> temperatureCoefficient;
    std::vector<colourcode::Colour> colours;
};

// Why an answer is not one to this question (colours to a read question, the wrong number of
// colours), or nothing.
std::optional<colourcode::Message> answerFault(const Question& question, const Answer& answer);

struct Verdict final {
    bool right = false;
    std::vector<int> misread; // band positions in reading order
    std::vector<Fact> missed; // the facts of those bands, and the value when wrong
    std::string feedback;     // "right: ..." or "wrong: ...", with the worked reading
};

// The verdict on an answer without fault.
Verdict check(const Question& question, const Answer& answer, const Wording& words = english);
// The verdict when no answer is given: wrong, every fact missed, and the worked reading.
Verdict unanswered(const Question& question, const Wording& words = english);

// "yellow 4, violet 7, red ×100: 4.7 kΩ; gold ±5 %", after "read from the other end: " when
// shown so.
std::string workedReading(const Question& question, const Wording& words = english);
// What a band says: "yellow 4", "red ×100", "gold ±5 %", "brown 100 ppm/K".
std::string bandMeaning(int bandCount, int position, colourcode::Colour colour, const Wording& words = english);
// "1st band", "2nd band", ... "6th band".
std::string ordinalBand(int number, const Wording& words = english);
// The question as a line: "read yellow violet red gold: the value? (or choose a 470 Ω, ...)",
// "code 4.7 kΩ on 4 bands: the 3 colours of the figures and multiplier?"; with `hints` each
// colour's letter code after it, and with `paint` what it gives before each colour word.
std::string promptText(const Question& question, bool hints, std::string (*paint)(colourcode::Colour) = nullptr,
                       const Wording& words = english);

} // namespace ohm::practice
