/*
 * Draws colour code questions, marks the answers and words both for the learner. New draws and
 * reviews meet in questionOn, which encodes the value into bands and, for a read question, adds
 * the choices. An answer has to pass answerFault before check, because check dereferences the
 * value and indexes bands by the colours given. check gathers what went wrong in a Findings, from
 * which the missed facts and the feedback are made. Bands are kept in reading order throughout,
 * and factsOf puts the value's fact last, which missedFacts counts on. Nothing is kept between
 * calls; chance comes from the Random passed in.
 */
#include "practice/Question.h"

#include "colourcode/BandCode.h"

#include <algorithm>
#include <array>

namespace ohm::practice {

using namespace ohm::colourcode;

namespace {

constexpr std::array<Colour, 4> fourBandTolerances{Colour::brown, Colour::red, Colour::gold, Colour::silver};
// Grey is in the list and orange is not: both mark ±0.05 %, so that tolerance is drawn as one
// colour.
constexpr std::array<Colour, 8> fineTolerances{Colour::brown,  Colour::red,  Colour::green, Colour::blue,
                                               Colour::violet, Colour::grey, Colour::gold,  Colour::silver};
constexpr std::array<Colour, 9> coefficients{Colour::black,  Colour::brown,  Colour::red,
                                             Colour::orange, Colour::yellow, Colour::green,
                                             Colour::blue,   Colour::violet, Colour::grey};

// The result is also the index of the multiplier band, and one more is the index of the tolerance
// band where there is one: 2 and 3 on four bands, 3 and 4 on five or six.
int figuresOf(int bandCount) { return bandCount <= 4 ? 2 : 3; }

template <typename List>
auto pick(Random& random, const List& list) {
    // The list must not be empty, as there would be no index to draw.
    return list[random.below(list.size())];
}

// "×0.01", "×100", "×1 k", "×10 M".
std::string multiplierSign(int exponent) {
    static constexpr std::string_view prefixes[] = {"", " k", " M", " G"};
    // Negative exponents leave first, because % and / would give a negative remainder and index
    // below. An exponent of 4 gives 4 % 3 = 1 and 4 / 3 = 1, so "×10 k"; the table ends at
    // exponent 11.
    if (exponent < 0) return "×" + decimalText(1, exponent);
    return "×" + decimalText(1, exponent % 3) + std::string(prefixes[exponent / 3]);
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

std::optional<Colour> toleranceBandOf(const Question& question) {
    // Three bands carry no tolerance, and an index of 3 would be past their end.
    if (question.bands.size() < 4) return std::nullopt;
    return question.bands[static_cast<std::size_t>(figuresOf(static_cast<int>(question.bands.size())) + 1)];
}

std::optional<Colour> coefficientBandOf(const Question& question) {
    if (question.bands.size() < 6) return std::nullopt;
    return question.bands[5];
}

// Shown from the other end only where that end reads one way alone, tolerance band first.
bool readsOnlyBackwards(const std::vector<Colour>& bands) {
    // Reversed just as shownBands does it, so the test reads what the learner will see. A code
    // that also made sense from the shown end would have a second fair answer, while the question
    // holds one value.
    const std::vector<Colour> reversed(bands.rbegin(), bands.rend());
    const auto decoded = decodeBands(reversed);
    return decoded.ok() && decoded.value().readBackwards && !decoded.value().otherReading;
}

// Three values a learner may take for `value` (a multiplier band off by one, figures swapped or
// off by one) and the value itself, in an order drawn.
std::vector<Resistance> choicesFor(Random& random, const Question& question) {
    const int count = static_cast<int>(question.bands.size());
    const int figures = figuresOf(count);
    std::vector<int> digits;
    digits.reserve(static_cast<std::size_t>(figures));
    // The figures come from the bands and not from the value, so they include padding: 4.7 kΩ on
    // five bands gives 4, 7, 0. Both dereferences rely on bands that encodeBands made.
    for (int i = 0; i < figures; ++i) digits.push_back(*figureOf(question.bands[static_cast<std::size_t>(i)]));
    const int exponent = *multiplierExponentOf(question.bands[static_cast<std::size_t>(figures)]);
    const auto valueOf = [&](const std::vector<int>& figuresGiven, int power) {
        std::uint64_t significand = 0;
        for (int digit : figuresGiven) significand = significand * 10 + static_cast<std::uint64_t>(digit);
        return Resistance::of(significand, power);
    };
    // For yellow, violet, red the digits are 4 and 7 and the exponent 2. The multiplier slips give
    // 47 kΩ and 470 Ω, the figure slips 3.7, 5.7, 4.6 and 4.8 kΩ, and the swap 7.4 kΩ.
    std::vector<Resistance> candidates{valueOf(digits, exponent + 1), valueOf(digits, exponent - 1)};
    for (int i = 0; i < figures; ++i) {
        for (int step : {-1, 1}) {
            std::vector<int> changed = digits;
            changed[static_cast<std::size_t>(i)] += step;
            // The first figure stays in 1 to 9 and the others in 0 to 9. Each figure can move at
            // least one way, so with the two multiplier slips there are four or more candidates:
            // 10 Ω still has 100, 1, 20 and 11 Ω.
            if (changed[static_cast<std::size_t>(i)] < (i == 0 ? 1 : 0) || changed[static_cast<std::size_t>(i)] > 9)
                continue;
            candidates.push_back(valueOf(changed, exponent));
        }
    }
    // A 0 in second place would become the leading figure, and two equal figures would swap into
    // the value itself.
    if (digits[1] != 0 && digits[1] != digits[0]) {
        std::vector<int> swapped = digits;
        std::swap(swapped[0], swapped[1]);
        candidates.push_back(valueOf(swapped, exponent));
    }
    std::vector<Resistance> distinct;
    for (const Resistance& candidate : candidates) {
        // The question's own value is kept out here, or the list could hold the right answer
        // twice.
        if (candidate != question.value && std::find(distinct.begin(), distinct.end(), candidate) == distinct.end())
            distinct.push_back(candidate);
    }
    // A shuffle from the end, so that the three kept below are a random pick and not simply the
    // first slips tried.
    for (std::size_t i = distinct.size(); i > 1; --i) std::swap(distinct[i - 1], distinct[random.below(i)]);
    // This only cuts: the candidates above leave more than three distinct values, so no empty
    // entry is added.
    distinct.resize(3);
    // The place drawn is 0 to 3, where 3 puts the right value after the other three.
    distinct.insert(distinct.begin() + static_cast<std::ptrdiff_t>(random.below(4)), question.value);
    return distinct;
}

std::optional<Question> questionOn(Random& random, const Settings& settings, Kind kind, const Resistance& value,
                                   int bandCount, std::optional<Colour> tolerance, std::optional<Colour> coefficient) {
    // A value the bands cannot carry ends here with no question, before anything is drawn from
    // `random`.
    const auto bands = encodeBands(value, Marking{bandCount, tolerance, coefficient});
    if (!bands.ok()) return std::nullopt;
    Question question;
    question.kind = kind;
    question.bands = bands.value();
    question.value = value;
    // A tolerance colour passed in must stand for a tolerance. Without one the question takes the
    // tolerance that a missing band means, so the field has a meaning on three bands too.
    question.tolerance = tolerance ? *toleranceOf(*tolerance) : noBandTolerance;
    if (coefficient) question.temperatureCoefficient = temperatureCoefficientOf(*coefficient);
    question.asksTolerance = settings.toleranceBands;
    if (kind == Kind::read) {
        // The order of the tests fixes how many draws are used: none with the setting off, and one
        // with it on, whether or not the bands then qualify. The choices are drawn afterwards, so
        // reordering this would change them for the same seed.
        question.shownFromOtherEnd = settings.otherEnd && random.oneIn(4) && readsOnlyBackwards(question.bands);
        question.choices = choicesFor(random, question);
    }
    return question;
}

} // namespace

// Gives the first fault met, or nothing when the settings can be used. drawQuestion does not test
// its settings and repeats until a code comes out, so they should pass here first.
std::optional<Refusal> settingsFault(const Settings& settings) {
    using enum Series;
    if (settings.series != e6 && settings.series != e12 && settings.series != e24 && settings.series != e96)
        return Refusal{said("the values come from E6, E12, E24 or E96")};
    // A band count of 0 leaves the choice to drawQuestion, value by value.
    if (settings.bands != 0 && (settings.bands < 3 || settings.bands > 6))
        return Refusal{said("a code has 3 to 6 bands")};
    if (settings.series == e96 && settings.bands != 0 && settings.bands < 5)
        return Refusal{said("E96 values have 3 figures: they need 5 or 6 bands")};
    if (settings.lowestDecade < lowestDecadeAllowed || settings.highestDecade > highestDecadeAllowed ||
        settings.lowestDecade > settings.highestDecade)
        return Refusal{said("the decades run from 0.1 Ω to 1 GΩ, the lower first")};
    return std::nullopt;
}

// The key uses the fixed colour name and not the learner's wording, so it stays the same in every
// language. Progress files boxes under these keys: a changed spelling would make known facts look
// new.
std::string factKey(const Fact& fact) {
    switch (fact.kind) {
    case FactKind::figure: return "figure:" + std::string(colourName(fact.colour));
    case FactKind::multiplier: return "multiplier:" + std::string(colourName(fact.colour));
    case FactKind::tolerance: return "tolerance:" + std::string(colourName(fact.colour));
    case FactKind::temperatureCoefficient: return "tempco:" + std::string(colourName(fact.colour));
    case FactKind::value: return "value:" + fact.value.decimalText();
    }
    return {};
}

namespace {

// The value of a key "value:4700": plain decimal ohms, as factKey writes them.
std::optional<Fact> valueFact(std::string_view rest) {
    std::uint64_t significand = 0;
    int exponent = 0, figures = 0;
    bool point = false;
    for (char c : rest) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && figures < Resistance::maxFigures) {
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
            if (significand != 0) ++figures;
            if (point) --exponent;
        } else {
            return std::nullopt;
        }
    }
    // An empty text, a lone point and any spelling of zero name no value.
    if (rest.empty() || significand == 0) return std::nullopt;
    return Fact{FactKind::value, Colour::black, Resistance::of(significand, exponent)};
}

} // namespace

// Reads back what factKey writes and gives nothing for any other text, so a stored key can be
// tested with it.
std::optional<Fact> factFromKey(std::string_view key) {
    const std::size_t colon = key.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view kind = key.substr(0, colon), rest = key.substr(colon + 1);
    if (kind == "value") return valueFact(rest);
    const auto colour = colourFromWord(rest);
    // Another word that colourFromWord may accept for the colour is refused, which leaves one key
    // to a fact.
    if (!colour || colourName(*colour) != rest) return std::nullopt;
    // The colour must have a meaning in the role named. factText dereferences that meaning, so a
    // key without one may not become a fact.
    if (kind == "figure" && figureOf(*colour)) return Fact{FactKind::figure, *colour, {}};
    if (kind == "multiplier" && multiplierExponentOf(*colour)) return Fact{FactKind::multiplier, *colour, {}};
    if (kind == "tolerance" && toleranceOf(*colour)) return Fact{FactKind::tolerance, *colour, {}};
    if (kind == "tempco" && temperatureCoefficientOf(*colour))
        return Fact{FactKind::temperatureCoefficient, *colour, {}};
    return std::nullopt;
}

std::string factText(const Fact& fact, const Wording& words) {
    // A value fact carries black only as a filler; the name looked up here is then left unused.
    const std::string_view name = nameOf(words, fact.colour);
    switch (fact.kind) {
    case FactKind::figure: return say(words, "%s as a figure (%s)", {name, std::to_string(*figureOf(fact.colour))});
    case FactKind::multiplier:
        return say(words, "%s as a multiplier (%s)", {name, multiplierSign(*multiplierExponentOf(fact.colour))});
    case FactKind::tolerance:
        return say(words, "%s as a tolerance (%s)", {name, toleranceText(*toleranceOf(fact.colour))});
    case FactKind::temperatureCoefficient:
        return say(words, "%s as a temperature coefficient (%s ppm/K)",
                   {name, std::to_string(*temperatureCoefficientOf(fact.colour))});
    case FactKind::value: return fact.value.siText();
    }
    return {};
}

std::vector<Colour> shownBands(const Question& question) {
    if (!question.shownFromOtherEnd) return question.bands;
    // The braces build a new vector from the two reverse iterators; the question's own bands keep
    // their reading order.
    return {question.bands.rbegin(), question.bands.rend()};
}

int answeredBandCount(const Question& question) {
    const int count = static_cast<int>(question.bands.size());
    // Without the tolerance bands the figures and the multiplier are wanted: 3 colours for a code
    // of four bands, 4 for one of five or six.
    return question.asksTolerance ? count : figuresOf(count) + 1;
}

// Yellow, violet, red, gold with the tolerance asked gives yellow and violet as figures, red as
// multiplier, gold as tolerance, then the value 4700. Bands that were not asked for give no fact,
// so their boxes do not move.
std::vector<Fact> factsOf(const Question& question) {
    const int count = static_cast<int>(question.bands.size());
    const int figures = figuresOf(count);
    std::vector<Fact> facts;
    for (int i = 0; i < count; ++i) {
        const Colour colour = question.bands[static_cast<std::size_t>(i)];
        if (i < figures) {
            facts.push_back({FactKind::figure, colour, {}});
        } else if (i == figures) {
            facts.push_back({FactKind::multiplier, colour, {}});
        } else if (question.asksTolerance) {
            facts.push_back({i == figures + 1 ? FactKind::tolerance : FactKind::temperatureCoefficient, colour, {}});
        }
    }
    facts.push_back({FactKind::value, Colour::black, question.value});
    return facts;
}

Question drawQuestion(Random& random, const Settings& settings) {
    // A draw is spent on the kind only when it is mixed; a fixed kind leaves the whole sequence
    // for what follows.
    const Kind kind = settings.kind == KindChoice::mixed  ? (random.oneIn(2) ? Kind::read : Kind::code)
                      : settings.kind == KindChoice::read ? Kind::read
                                                          : Kind::code;
    while (true) {
        const auto members = seriesMembers(settings.series);
        const int decade = random.between(settings.lowestDecade, settings.highestDecade);
        // The exponent is two below the decade, which suits members of three figures: 470 in
        // decade 3 is 470 × 10, or 4.7 kΩ.
        const Resistance value = Resistance::of(pick(random, members), decade - 2);
        // A fixed count wins. Otherwise a value of three figures needs five or six bands, while a
        // shorter one fits on any count and is padded with a zero on five or six.
        const int bandCount = settings.bands != 0       ? settings.bands
                              : value.figureCount() > 2 ? random.between(5, 6)
                                                        : random.between(3, 6);
        // Stays empty on three bands, which is how questionOn learns that there is no tolerance
        // band.
        std::optional<Colour> tolerance;
        if (bandCount == 4) tolerance = pick(random, fourBandTolerances);
        if (bandCount >= 5) tolerance = pick(random, fineTolerances);
        std::optional<Colour> coefficient;
        if (bandCount == 6) coefficient = pick(random, coefficients);
        // Valid settings always give a code; the loop is for safety's sake only.
        if (auto question = questionOn(random, settings, kind, value, bandCount, tolerance, coefficient))
            return *question;
    }
}

// Puts a given code again instead of drawing one. Choices, the end it is shown from and whether
// the tolerance is asked follow the present settings and draws, not the earlier question. The
// caller must be ready for no question when the bands cannot carry the value.
std::optional<Question> reviewQuestion(Random& random, const Settings& settings, Kind kind, const Resistance& value,
                                       int bandCount, std::optional<Colour> tolerance,
                                       std::optional<Colour> temperatureCoefficient) {
    return questionOn(random, settings, kind, value, bandCount, tolerance, temperatureCoefficient);
}

// Separates an answer that cannot be marked from one that is wrong. A read answer needs just its
// value: a tolerance left out passes here and is counted as a missing band by check. A code answer
// needs the exact number of colours, because checkColours pairs them with the bands by index.
std::optional<Message> answerFault(const Question& question, const Answer& answer) {
    if (question.kind == Kind::read) {
        if (!answer.value) return said("give a value, such as 4k7 or 4.7 kΩ");
        return std::nullopt;
    }
    const int wanted = answeredBandCount(question);
    if (static_cast<int>(answer.colours.size()) == wanted) return std::nullopt;
    const int count = static_cast<int>(question.bands.size());
    const auto colours = static_cast<std::uint64_t>(wanted);
    // The plural goes by the colours wanted, not by the bands: five bands without tolerance ask
    // for 4 colours, 3 figures and the multiplier.
    if (question.asksTolerance)
        return saidCount("give %s colour, one a band", "give %s colours, one a band", colours, wanted);
    return saidCount("give %s colour: the %s figures and the multiplier",
                     "give %s colours: the %s figures and the multiplier", colours, wanted, figuresOf(count));
}

// Counts from 1, while band positions elsewhere count from 0; a number outside 1 to 5 gives the
// sixth.
std::string ordinalBand(int number, const Wording& words) {
    switch (number) {
    case 1: return say(words, "1st band", {});
    case 2: return say(words, "2nd band", {});
    case 3: return say(words, "3rd band", {});
    case 4: return say(words, "4th band", {});
    case 5: return say(words, "5th band", {});
    default: break;
    }
    return say(words, "6th band", {});
}

std::string bandMeaning(int bandCount, int position, Colour colour, const Wording& words) {
    const std::string name(nameOf(words, colour));
    // The role texts must match those of bandRole letter for letter, as any other role is taken
    // for a figure. The colour must have a meaning in its role, or the dereference has nothing to
    // read; meaningGiven tests that for a learner's colours.
    const std::string_view role = bandRole(bandCount, position);
    if (role == "multiplier") return name + " " + multiplierSign(*multiplierExponentOf(colour));
    if (role == "tolerance") return name + " " + toleranceText(*toleranceOf(colour));
    if (role == "temperature coefficient")
        return name + " " + std::to_string(*temperatureCoefficientOf(colour)) + " ppm/K";
    return name + " " + std::to_string(*figureOf(colour));
}

std::string workedReading(const Question& question, const Wording& words) {
    const int count = static_cast<int>(question.bands.size());
    const int figures = figuresOf(count);
    std::vector<std::string> value;
    // The bound includes the multiplier, which stands right after the figures.
    for (int i = 0; i <= figures; ++i)
        value.push_back(bandMeaning(count, i, question.bands[static_cast<std::size_t>(i)], words));
    // TRANSLATORS: the figure and multiplier bands read ("yellow 4, violet 7, red ×100"), then
    // the value they make ("4.7 kΩ").
    std::string text =
        sayIn(words, "worked reading", "%s: %s", {joined(value, words.separator), question.value.siText()});
    if (count == 3) text = say(words, "%s; no tolerance band: %s", {text, toleranceText(noBandTolerance)});
    // Wraps the text once for each band after the multiplier, asked for or not. Four bands end as
    // "yellow 4, violet 7, red ×100: 4.7 kΩ; gold ±5 %".
    for (int i = figures + 1; i < count; ++i)
        text = sayIn(words, "worked reading", "%s; %s",
                     {text, bandMeaning(count, i, question.bands[static_cast<std::size_t>(i)], words)});
    return question.shownFromOtherEnd ? say(words, "read from the other end: %s", {text}) : text;
}

namespace {

// What checking one answer finds: the bands misread, with their texts, and the other faults.
struct Findings {
    // Both references must outlive this object, so it suits a local in check and should not be
    // stored. `figures` is initialised from `count`, which therefore has to be declared before it.
    const Question& question;
    const Wording& words;
    int count;
    int figures;
    Verdict verdict;
    std::vector<std::string> misreadTexts;
    std::vector<std::string> otherFaults;
    std::string gave;
    // Kept apart from the misread bands because a wrong tolerance or coefficient leaves the value
    // right, and its fact is then not missed.
    bool valueRight = true;

    Findings(const Question& asked, const Wording& wording)
        : question(asked), words(wording), count(static_cast<int>(asked.bands.size())), figures(figuresOf(count)) {}

    // A band misread, with what the answer made of it where it says.
    void misread(int position, std::optional<std::string> given) {
        // The position counts from 0 in reading order; missedFacts uses it to index the question's
        // bands.
        verdict.misread.push_back(position);
        // TRANSLATORS: "2nd band (violet 7, not blue 6)": the band, what it says, what the answer made of it.
        misreadTexts.push_back(
            given ? sayIn(words, "misread band", "%s (%s, not %s)", {band(position), meaning(position), *given})
                  : sayIn(words, "misread band", "%s (%s)", {band(position), meaning(position)}));
    }

    // A band the question asked for and the answer left out.
    void missing(int position) {
        // Goes in the same list as a misread band, so leaving a band out costs its fact too.
        verdict.misread.push_back(position);
        // TRANSLATORS: "4th band (gold ±5 %, none given)": the band and what it says; the answer gave nothing for it.
        misreadTexts.push_back(
            sayIn(words, "misread band", "%s (%s, none given)", {band(position), meaning(position)}));
    }

private:
    std::string band(int position) const { return ordinalBand(position + 1, words); }
    std::string meaning(int position) const {
        return bandMeaning(count, position, question.bands[static_cast<std::size_t>(position)], words);
    }
};

// Whether `given` says what `right` does at `position`: orange and grey both mark ±0.05 %.
bool sameMeaning(int count, int position, Colour given, Colour right) {
    // Orange given for a grey tolerance band passes. Testing that `given` has a tolerance keeps
    // two empty results from comparing equal.
    return given == right ||
           (bandRole(count, position) == "tolerance" && toleranceOf(given) && toleranceOf(given) == toleranceOf(right));
}

// What `given` means at `position`, or that it cannot be that band.
std::string meaningGiven(int count, int position, Colour given, const Wording& words) {
    const std::string_view role = bandRole(count, position);
    // Tested before bandMeaning is called, since that dereferences the meaning. Gold given as a
    // first figure has none and is reported as a colour that cannot be that band.
    const bool means = role == "multiplier"                ? multiplierExponentOf(given).has_value()
                       : role == "tolerance"               ? toleranceOf(given).has_value()
                       : role == "temperature coefficient" ? temperatureCoefficientOf(given).has_value()
                                                           : figureOf(given).has_value();
    return means ? bandMeaning(count, position, given, words)
                 : say(words, "%s, which cannot be that band", {nameOf(words, given)});
}

// A code answer: each colour against the question's band.
void checkColours(Findings& found, const Answer& answer) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < answer.colours.size(); ++i) {
        const Colour given = answer.colours[i];
        // Names are gathered before the comparison, so the feedback repeats the whole answer and
        // not only its wrong colours.
        names.emplace_back(nameOf(found.words, given));
        const int position = static_cast<int>(i);
        if (sameMeaning(found.count, position, given, found.question.bands[i])) continue;
        // Positions up to and including `figures` make the value; a slip after them leaves it
        // right.
        if (position <= found.figures) found.valueRight = false;
        found.misread(position, meaningGiven(found.count, position, given, found.words));
    }
    found.gave = joined(names, " ");
}

// A read answer's value: the bands it stands for, with the question's other bands.
void checkValue(Findings& found, const Resistance& given) {
    const Question& question = found.question;
    found.gave = given.siText();
    found.valueRight = given == question.value;
    if (found.valueRight) return;
    // The value given is turned into the bands it would have had, with the question's own
    // tolerance and coefficient, to find which bands were misread. Answering 47 kΩ to yellow,
    // violet, red, gold gives orange for red, so only the multiplier is reported.
    const auto bands = encodeBands(given, Marking{found.count, toleranceBandOf(question), coefficientBandOf(question)});
    for (int i = 0; i <= found.figures; ++i) {
        const Colour right = question.bands[static_cast<std::size_t>(i)];
        // A value that does not fit, such as 4.75 kΩ on four bands, has no bands to compare. All
        // figures and the multiplier then count as misread, and the fault below says why.
        if (!bands.ok()) {
            found.misread(i, std::nullopt);
        } else if (const Colour read = bands.value()[static_cast<std::size_t>(i)]; read != right) {
            found.misread(i, bandMeaning(found.count, i, read, found.words));
        }
    }
    if (!bands.ok()) {
        found.otherFaults.push_back(sayPlural(found.words, "%s band cannot carry %s", "%s bands cannot carry %s",
                                              static_cast<unsigned long>(found.count),
                                              {std::to_string(found.count), found.gave}));
    }
}

// A read answer's tolerance and temperature coefficient, where given or asked.
void checkToleranceAndCoefficient(Findings& found, const Answer& answer) {
    const Question& question = found.question;
    const int count = found.count;
    // Built by appending: g++ 12 with _FORTIFY_SOURCE sees a false overlap in " " + std::string.
    if (answer.tolerance) (found.gave += ' ') += toleranceText(*answer.tolerance);
    if (answer.temperatureCoefficient)
        ((found.gave += ' ') += std::to_string(*answer.temperatureCoefficient)) += " ppm/K";
    const bool askedHere = question.asksTolerance;
    // An empty answer compares unequal to the tolerance, so it reaches this branch when the
    // tolerance was asked and is then missing. One given without being asked is still checked;
    // neither asked nor given passes.
    if (count >= 4 && (answer.tolerance || askedHere) && answer.tolerance != question.tolerance) {
        if (answer.tolerance)
            found.misread(found.figures + 1, toleranceText(*answer.tolerance));
        else
            found.missing(found.figures + 1);
    } else if (count == 3 && answer.tolerance && *answer.tolerance != noBandTolerance) {
        // No band was misread here, because there is none; giving the tolerance that a missing
        // band means raises no fault.
        found.otherFaults.push_back(
            say(found.words, "without a tolerance band the tolerance is %s", {toleranceText(noBandTolerance)}));
    }
    // Same rule as for the tolerance: a wrong coefficient counts even when not asked for, a
    // missing one only when it was.
    if (count == 6 && (answer.temperatureCoefficient || askedHere) &&
        answer.temperatureCoefficient != question.temperatureCoefficient) {
        if (answer.temperatureCoefficient)
            found.misread(5, std::to_string(*answer.temperatureCoefficient) + " ppm/K");
        else
            found.missing(5);
    } else if (count < 6 && answer.temperatureCoefficient) {
        found.otherFaults.push_back(say(found.words, "only 6 bands have a temperature coefficient", {}));
    }
}

// Whether `fact` is what the band of `colour` at `position` stands for.
bool factOfBand(const Fact& fact, Colour colour, int position, int figures) {
    // The colour alone does not settle it, as red can be a figure and the multiplier in one code.
    // Value facts are ruled out first because of their filler colour.
    return fact.kind != FactKind::value && fact.colour == colour &&
           (position < figures        ? fact.kind == FactKind::figure
            : position == figures     ? fact.kind == FactKind::multiplier
            : position == figures + 1 ? fact.kind == FactKind::tolerance
                                      : fact.kind == FactKind::temperatureCoefficient);
}

// The facts of the bands misread, each once, and the value's where the value is wrong.
std::vector<Fact> missedFacts(const Findings& found) {
    const std::vector<Fact> facts = factsOf(found.question);
    std::vector<Fact> missed;
    for (int position : found.verdict.misread) {
        const Colour colour = found.question.bands[static_cast<std::size_t>(position)];
        // Two misread bands of the same colour and role, such as red and red as figures, give one
        // missed fact. An unasked tolerance that was given wrong matches no fact here, so it makes
        // the answer wrong without a miss.
        for (const Fact& fact : facts) {
            if (factOfBand(fact, colour, position, found.figures) &&
                std::find(missed.begin(), missed.end(), fact) == missed.end())
                missed.push_back(fact);
        }
    }
    // Relies on factsOf putting the value last.
    if (!found.valueRight) missed.push_back(facts.back());
    return missed;
}

} // namespace

Verdict check(const Question& question, const Answer& answer, const Wording& words) {
    Findings found(question, words);
    if (question.kind == Kind::code) {
        checkColours(found, answer);
    } else {
        // Has to come before the tolerance check: this one sets the text of what was given, the
        // other appends to it.
        checkValue(found, *answer.value);
        checkToleranceAndCoefficient(found, answer);
    }
    Verdict& verdict = found.verdict;
    // Other faults count as well: ±5 % given for a code of three bands misreads no band but is
    // wrong. `missed` can then be empty in a wrong verdict.
    verdict.right = verdict.misread.empty() && found.otherFaults.empty();
    verdict.missed = missedFacts(found);
    if (verdict.right) {
        verdict.feedback = say(words, "right: %s", {workedReading(question, words)});
        return verdict;
    }
    std::string text = say(words, "wrong: you gave %s", {found.gave});
    if (!found.misreadTexts.empty())
        text = say(words, "%s; misread: %s", {text, joined(found.misreadTexts, words.separator)});
    for (const std::string& fault : found.otherFaults) text = sayIn(words, "worked reading", "%s; %s", {text, fault});
    verdict.feedback = say(words, "%s; the reading: %s", {text, workedReading(question, words)});
    return verdict;
}

// Every fact of the question counts as missed, so record sends them all back to box 1, yet no band
// is listed as misread.
Verdict unanswered(const Question& question, const Wording& words) {
    return Verdict{
        false, {}, factsOf(question), say(words, "not answered; the reading: %s", {workedReading(question, words)})};
}

std::string promptText(const Question& question, bool hints, std::string (*paint)(Colour), const Wording& words) {
    const int count = static_cast<int>(question.bands.size());
    if (question.kind == Kind::read) {
        std::vector<std::string> shown;
        // Goes through shownBands, so a code turned round is also printed that way. `paint` may be
        // null; otherwise its text goes directly before the colour's name.
        for (const Colour colour : shownBands(question)) {
            shown.push_back((paint ? paint(colour) : std::string()) + std::string(nameOf(words, colour)) +
                            (hints ? " (" + std::string(colourAbbreviation(colour)) + ")" : ""));
        }
        const std::string bands = joined(shown, " ");
        // Three bands ask for the value alone even with tolerance bands switched on, as there is
        // no such band to read.
        std::string text = !question.asksTolerance || count < 4 ? say(words, "read %s: the value", {bands})
                           : count == 6
                               ? say(words, "read %s: the value, tolerance and temperature coefficient", {bands})
                               : say(words, "read %s: the value and tolerance", {bands});
        std::vector<std::string> choices;
        // The letter is the index in `choices`, "a" for the first, so that order must stay as
        // drawn for a letter to find its value.
        for (std::size_t i = 0; i < question.choices.size(); ++i)
            choices.push_back(std::string(1, static_cast<char>('a' + i)) + " " + question.choices[i].siText());
        if (!choices.empty()) text = say(words, "%s? (or choose %s)", {text, joined(choices, words.separator)});
        return text;
    }
    std::string value = question.value.siText();
    // The value line names only what the learner has to code: a tolerance on four bands or more, a
    // coefficient where the question has one, and neither when they are not asked.
    if (question.asksTolerance && count >= 4) value += " " + toleranceText(question.tolerance);
    if (question.asksTolerance && question.temperatureCoefficient)
        value += " " + std::to_string(*question.temperatureCoefficient) + " ppm/K";
    const auto bands = static_cast<unsigned long>(count);
    if (question.asksTolerance) {
        return sayPlural(words, "code %s on %s bands: the %s colour?", "code %s on %s bands: the %s colours?", bands,
                         {value, std::to_string(count), std::to_string(count)});
    }
    // The sentence still names the full band count, since that decides how many figures to give:
    // 4.7 kΩ takes 3 colours on four bands and 4 on five.
    const int answered = answeredBandCount(question);
    return sayPlural(words, "code %s on %s bands: the %s colour of the figures and multiplier?",
                     "code %s on %s bands: the %s colours of the figures and multiplier?",
                     static_cast<unsigned long>(answered), {value, std::to_string(count), std::to_string(answered)});
}

} // namespace ohm::practice
