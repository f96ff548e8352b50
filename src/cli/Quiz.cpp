/*
 * Runs the quiz command in three forms: a listing of a whole round as JSON, a single JSON step
 * that takes and returns the learner's progress, and a round asked line by line over streams.
 * quizSetup checks the options for all three. Each then joins the round, draws a question from the
 * progress and settings, and records the verdict, which moves the progress on to the next
 * question. Questions are not stored between steps but drawn again, so a caller has to repeat the
 * seed and settings and hand back the progress it was given. progressJson and progressFrom are the
 * two sides of that exchange and must keep the same format.
 */
#include "cli/Quiz.h"

#include "cli/Facts.h"
#include "cli/Json.h"
#include "cli/JsonReader.h"
#include "cli/OptionValues.h"
#include "cli/Translation.h"
#include "colourcode/Notation.h"
#include "text/Ascii.h"

#include <random>

namespace ohm::cli {

using namespace ohm::colourcode;
using namespace ohm::practice;

namespace {

// `option` names the option at fault in the refusal, so it must outlive it: a literal.
Refusal refuse(std::string_view option, std::string_view word, const Message& accepted) {
    return Refusal{said("quiz: %s %s: give %s", option, quoted(word), accepted), option};
}

std::optional<std::uint64_t> wholeNumber(std::string_view word, std::uint64_t most) {
    // Nineteen nines are still below 2^64, so the sum can't wrap before it is compared with
    // `most`.
    if (word.empty() || word.size() > 19) return std::nullopt;
    std::uint64_t number = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (number > most) return std::nullopt;
    return number;
}

// A power of ten from 0.1 Ω to 1 GΩ, as its exponent.
std::optional<int> decadeFrom(std::string_view word) {
    const auto value = parseResistance(word);
    // Relies on a power of ten being held with significand 1: "1k" is 1 with exponent 3 and
    // passes, "4k7" has another significand and is refused.
    if (!value.ok() || value.value().significand() != 1) return std::nullopt;
    const int exponent = value.value().exponent();
    if (exponent < lowestDecadeAllowed || exponent > highestDecadeAllowed) return std::nullopt;
    return exponent;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    // Empty parts are kept: "a,,b" gives three parts and an empty text gives one. The parts are
    // views into `text`, which must outlive them.
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Blank-separated words.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    // Runs of blanks and tabs leave empty parts, which are dropped, so an empty or blank line
    // gives no words. The words still point into `text`.
    for (std::string_view part : split(text, ' ')) {
        for (std::string_view word : split(part, '\t')) {
            if (!word.empty()) words.push_back(word);
        }
    }
    return words;
}

// Puts exactly one blank between words, so a value typed with several blanks or a tab inside
// reaches the parsers in one form.
std::string joinedWords(std::span<const std::string_view> words) {
    std::string text;
    for (std::string_view word : words) {
        if (!text.empty()) text += ' ';
        text += word;
    }
    return text;
}

std::string_view kindName(KindChoice kind) {
    return kind == KindChoice::read ? "read" : kind == KindChoice::code ? "code" : "mixed";
}

// reviewFrom reads these two words back from a progress document, so a change here must be made
// there too.
std::string_view kindName(Kind kind) { return kind == Kind::read ? "read" : "code"; }

void writeValue(JsonWriter& json, const Resistance& value) {
    // The number is written from its decimal text, so it doesn't pass through floating point.
    json.beginObject().key("ohms").number(value.decimalText()).key("text").string(value.siText()).endObject();
}

void writeColourList(JsonWriter& json, std::string_view key, const std::vector<Colour>& colours, bool codes = false) {
    json.key(key).beginArray();
    for (Colour colour : colours) json.string(codes ? colourAbbreviation(colour) : colourName(colour));
    json.endArray();
}

void writeSettings(JsonWriter& json, const QuizSetup& setup) {
    // Must be called inside an open object: it adds "settings" and, after closing that, "count"
    // beside it.
    const Settings& settings = setup.settings;
    json.key("settings").beginObject().key("kind").string(kindName(settings.kind)).key("bands");
    // Zero stands for mixed band counts, as readBands sets it.
    if (settings.bands == 0)
        json.string("mixed");
    else
        json.number(std::to_string(settings.bands));
    json.key("series").string(seriesName(settings.series)).key("decades").beginObject().key("lowest");
    // The decades are kept as exponents of ten, so 3 is written as 1 kΩ.
    writeValue(json, Resistance::of(1, settings.lowestDecade));
    json.key("highest");
    writeValue(json, Resistance::of(1, settings.highestDecade));
    json.endObject()
        .key("tolerance")
        .boolean(settings.toleranceBands)
        .key("other_end")
        .boolean(settings.otherEnd)
        .key("hints")
        .boolean(settings.hints)
        .endObject();
    json.key("count").number(std::to_string(setup.count));
}

// The answer as a person writes it: "4.7 kΩ ±5 %", "yellow violet red gold".
std::string answerText(const Question& question) {
    if (question.kind == Kind::code) {
        // Takes only the leading bands that the question wants answered, which can be fewer than
        // it has.
        const int count = answeredBandCount(question);
        std::vector<std::string_view> names;
        names.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) names.push_back(colourName(question.bands[static_cast<std::size_t>(i)]));
        return joinedWords(names);
    }
    // Built by appending: g++ 12 with _FORTIFY_SOURCE sees a false overlap in " " + std::string.
    std::string text = question.value.siText();
    // A 3-band code has no tolerance band, so no tolerance is given as part of its answer.
    if (question.asksTolerance && question.bands.size() >= 4) {
        text += ' ';
        text += toleranceText(question.tolerance);
    }
    if (question.asksTolerance && question.temperatureCoefficient) {
        text += ' ';
        text += coefficientText(*question.temperatureCoefficient);
    }
    return text;
}

void writeQuestion(JsonWriter& json, const Question& question, int number, bool hints) {
    json.beginObject().key("number").number(std::to_string(number)).key("kind").string(kindName(question.kind));
    json.key("band_count").number(std::to_string(question.bands.size()));
    // "colours" holds the bands in the question's own order. "shown" and "codes" hold them as the
    // learner sees them, which can be from the other end.
    writeColourList(json, "colours", question.bands);
    writeColourList(json, "shown", shownBands(question));
    writeColourList(json, "codes", shownBands(question), true);
    json.key("shown_from_other_end").boolean(question.shownFromOtherEnd);
    json.key("asks_tolerance").boolean(question.asksTolerance);
    json.key("value");
    writeValue(json, question.value);
    json.key("tolerance")
        .beginObject()
        .key("percent")
        .number(decimalText(question.tolerance.hundredthsOfPercent, -2))
        .key("text")
        .string(toleranceText(question.tolerance))
        .endObject();
    json.key("temperature_coefficient");
    if (question.temperatureCoefficient) {
        json.beginObject()
            .key("ppm_per_kelvin")
            .number(std::to_string(*question.temperatureCoefficient))
            .key("text")
            .string(coefficientText(*question.temperatureCoefficient))
            .endObject();
    } else {
        json.null();
    }
    json.key("answer_bands").number(std::to_string(answeredBandCount(question)));
    json.key("choices").beginArray();
    for (const Resistance& choice : question.choices) writeValue(json, choice);
    json.endArray();
    json.key("prompt").string(promptText(question, hints));
    json.key("answer").string(answerText(question));
    json.key("worked").string(workedReading(question));
    // Only the keys are listed here; writeFacts gives the text with each of them.
    json.key("facts").beginArray();
    for (const Fact& fact : factsOf(question)) json.string(factKey(fact));
    json.endArray().endObject();
}

void writeFacts(JsonWriter& json, std::string_view key, const std::vector<Fact>& facts) {
    json.key(key).beginArray();
    for (const Fact& fact : facts)
        json.beginObject().key("fact").string(factKey(fact)).key("text").string(factText(fact)).endObject();
    json.endArray();
}

std::optional<Colour> namedColour(const JsonValue* value) {
    if (!value || value->type != JsonValue::Type::string) return std::nullopt;
    const auto colour = colourFromWord(value->text);
    // colourFromWord may accept other spellings, but only the name that progressJson writes counts
    // here. A missing member, a JSON null and an unknown word all give nothing.
    if (!colour || colourName(*colour) != value->text) return std::nullopt;
    return colour;
}

std::optional<std::uint64_t> numberMember(const JsonValue& object, std::string_view name, std::uint64_t most) {
    const JsonValue* value = object.member(name);
    if (!value || value->type != JsonValue::Type::number) return std::nullopt;
    // A JSON number is kept as its text, so "1.0", "-1" and "1e3" are refused although they are
    // valid JSON.
    return wholeNumber(value->text, most);
}

// A question of the round, with the progress it was asked at.
struct Step final {
    Progress progress;
    Question question;
};

Step stepOf(Progress progress, const QuizSetup& setup) {
    // The round has to be joined before the draw, which reads it from the progress. The progress
    // is taken by value, so the caller's copy stays as it was.
    joinRound(progress, setup.seed, setup.count);
    Question question = nextQuestion(progress, setup.settings);
    return {std::move(progress), std::move(question)};
}

std::string roundListing(const QuizSetup& setup) {
    JsonWriter json;
    json.beginObject().key("command").string("quiz").key("seed").number(std::to_string(setup.seed));
    writeSettings(json, setup);
    json.key("questions").beginArray();
    // The round as a learner starting afresh meets it who answers every question right.
    Progress progress;
    for (int i = 0; i < setup.count; ++i) {
        // stepOf joins the round again on each pass, so the listing relies on joinRound carrying
        // on with a round of the same seed that is already under way.
        Step step = stepOf(progress, setup);
        writeQuestion(json, step.question, i + 1, setup.settings.hints);
        progress = std::move(step.progress);
        // Records a right answer with nothing misread or missed. Without this the round wouldn't
        // advance and the next pass would draw from the same progress.
        record(progress, step.question, Verdict{true, {}, {}, {}});
    }
    json.endArray().endObject();
    return json.text() + "\n";
}

Result<std::string> roundStep(const QuizSetup& setup, const Request& request) {
    // Without --progress the learner starts afresh, so the step is the first question of the
    // round.
    Progress progress;
    if (request.progress) {
        auto read = progressFrom(*request.progress);
        if (!read.ok()) return Refusal{said("quiz: --progress: %s", read.refusal().said), "--progress"};
        progress = read.value();
    }
    Step step = stepOf(std::move(progress), setup);
    JsonWriter json;
    json.beginObject().key("command").string("quiz").key("seed").number(std::to_string(setup.seed));
    writeSettings(json, setup);
    json.key("verdict");
    if (request.answer) {
        // The answer is read against the question just drawn from the progress. The caller sends
        // no question, so a different seed or other settings can have it judged against another
        // one.
        const auto answer = answerFrom(*request.answer, step.question);
        if (!answer.ok())
            return Refusal{said("quiz: --answer %s: %s", quoted(*request.answer), answer.refusal().said), "--answer"};
        const Verdict verdict = check(step.question, answer.value());
        // record has not run yet, so `asked` still leaves this question out and its number is one
        // more.
        json.beginObject().key("number").number(std::to_string(step.progress.round.asked + 1));
        json.key("right").boolean(verdict.right).key("misread").beginArray();
        // Band positions count from 0 in the verdict and from 1 in the output.
        for (int position : verdict.misread) json.number(std::to_string(position + 1));
        json.endArray();
        writeFacts(json, "missed", verdict.missed);
        json.key("feedback").string(verdict.feedback).key("worked").string(workedReading(step.question)).endObject();
        // Comes after the verdict is written and before the next draw, the score and the weak
        // facts, all of which need the updated progress.
        record(step.progress, step.question, verdict);
        // After the last question nothing more is drawn. The answered question stays in `step`,
        // and the same test below writes null in its place.
        if (step.progress.round.asked < setup.count) step.question = nextQuestion(step.progress, setup.settings);
    } else {
        // Without an answer nothing is recorded: the step shows the question that is due, and
        // asking again with the same progress changes nothing.
        json.null();
    }
    const Round& round = step.progress.round;
    json.key("question");
    if (round.asked < setup.count)
        writeQuestion(json, step.question, round.asked + 1, setup.settings.hints);
    else
        json.null();
    json.key("score")
        .beginObject()
        .key("asked")
        .number(std::to_string(round.asked))
        .key("right")
        .number(std::to_string(round.right))
        .endObject();
    json.key("round_over").boolean(round.asked >= setup.count);
    writeFacts(json, "weak", weakFacts(step.progress));
    json.key("progress");
    // The progress is a finished JSON text, so it is appended by hand, together with the brace
    // that closes the outer object. "progress" must therefore stay the last member, and `json`
    // must not close the object itself.
    std::string text = json.text() + progressJson(step.progress) + "}\n";
    return text;
}

std::string paintColour(Colour colour) {
    // 256-colour indices near each colour, as a swatch before its word.
    static constexpr int palette[] = {16, 94, 160, 208, 226, 28, 21, 93, 244, 231, 178, 250, 218};
    // Two blanks on the coloured background, then a reset, so the word after the swatch keeps the
    // terminal's own colours.
    return "\x1b[48;5;" + std::to_string(palette[static_cast<int>(colour)]) + "m  \x1b[0m ";
}

} // namespace

namespace {

// Each option of the settings into `settings`, or its refusal; nothing where it is not given.
std::optional<Refusal> readKind(const Request& request, Settings& settings) {
    if (!request.kind) return std::nullopt;
    const std::string_view word = *request.kind;
    if (word == "read")
        settings.kind = KindChoice::read;
    else if (word == "code")
        settings.kind = KindChoice::code;
    else if (word == "mixed")
        settings.kind = KindChoice::mixed;
    else
        return refuse("--kind", word, said("read, code or mixed"));
    return std::nullopt;
}

std::optional<Refusal> readBands(const Request& request, Settings& settings) {
    if (!request.bands) return std::nullopt;
    if (*request.bands == "mixed") {
        // Zero is the mark for mixed, which writeSettings turns back into the word.
        settings.bands = 0;
    } else if (const auto count = bandCountFrom(*request.bands)) {
        settings.bands = *count;
    } else {
        return refuse("--bands", *request.bands, said("3, 4, 5, 6 or mixed"));
    }
    return std::nullopt;
}

std::optional<Refusal> readSeries(const Request& request, Settings& settings) {
    if (!request.series) return std::nullopt;
    const auto series = seriesFromName(*request.series);
    using enum Series;
    // seriesFromName can know more series than the quiz offers, so a known one outside these four
    // is refused as well.
    if (!series || (*series != e6 && *series != e12 && *series != e24 && *series != e96))
        return refuse("--series", *request.series, said("E6, E12, E24 or E96"));
    settings.series = *series;
    return std::nullopt;
}

std::optional<Refusal> readDecades(const Request& request, Settings& settings) {
    if (!request.decades) return std::nullopt;
    const std::string_view word = *request.decades;
    const std::size_t dots = word.find("..");
    // Without ".." both ends stay empty, which leads to the same refusal as a bad end. "1..1M"
    // gives the exponents 0 and 6.
    const auto low = dots == std::string_view::npos ? std::nullopt : decadeFrom(word.substr(0, dots));
    const auto high = dots == std::string_view::npos ? std::nullopt : decadeFrom(word.substr(dots + 2));
    // Equal ends are allowed and leave a single decade.
    if (!low || !high || *low > *high)
        return refuse("--decades", word, said("LOW..HIGH, powers of ten from 0R1 to 1G, the lower first, as in 1..1M"));
    settings.lowestDecade = *low;
    settings.highestDecade = *high;
    return std::nullopt;
}

std::optional<Refusal> readWith(const Request& request, Settings& settings) {
    if (!request.with) return std::nullopt;
    // Words only switch settings on. "none" has to stand alone: in "none,hints" the whole value is
    // longer than four characters, so it is refused. An empty part, as after a trailing comma, is
    // refused too.
    for (std::string_view part : split(*request.with, ',')) {
        if (part == "tolerance")
            settings.toleranceBands = true;
        else if (part == "other-end")
            settings.otherEnd = true;
        else if (part == "hints")
            settings.hints = true;
        else if (part != "none" || request.with->size() != 4)
            return refuse("--with", *request.with, said("tolerance, other-end and hints, comma-separated, or none"));
    }
    return std::nullopt;
}

} // namespace

Result<QuizSetup> quizSetup(const Request& request) {
    QuizSetup setup;
    Settings& settings = setup.settings;
    // The readers run in this order and the first refusal is returned, so with several bad options
    // only one is reported. An option that isn't given leaves its default in place.
    for (const auto reader : {readKind, readBands, readSeries, readDecades, readWith}) {
        if (const auto refusal = reader(request, settings)) return *refusal;
    }
    // Checked once all the settings are read, because it judges them together. The refusal names
    // no option, as the fault need not lie in a single one.
    if (const auto fault = settingsFault(settings)) return Refusal{said("quiz: %s", fault->said)};
    if (request.count) {
        const auto count = wholeNumberFrom(*request.count, 1, maxQuestions);
        if (!count) return refuse("--count", *request.count, said("1 to %s questions", maxQuestions));
        setup.count = *count;
    }
    if (request.seed) {
        const auto seed = wholeNumber(*request.seed, maxSeed);
        if (!seed) return refuse("--seed", *request.seed, said("a whole number from 0 to 4294967295"));
        setup.seed = *seed;
    } else {
        // Short enough to read out to a class.
        setup.seed = 1 + std::random_device{}() % 999999;
        // askRound then tells the learner how to ask the same round again, which a seed given by
        // the user doesn't need.
        setup.seedChosen = true;
    }
    return setup;
}

Result<Answer> answerFrom(std::string_view text, const Question& question) {
    const std::vector<std::string_view> words = wordsOf(text);
    Answer answer;
    if (question.kind == Kind::code) {
        // Each word must be a colour of its own. Whether the colours suit the question as a whole
        // is left to answerFault.
        for (std::string_view word : words) {
            const auto colour = colourFromWord(word);
            if (!colour) return Refusal{said("%s is not a colour: give the colours, one a band", quoted(word))};
            answer.colours.push_back(*colour);
        }
        if (const auto fault = answerFault(question, answer)) return Refusal{*fault};
        return answer;
    }
    if (words.empty()) return Refusal{said("give a value, such as 4k7 or 4.7 kΩ")};
    std::size_t used = 0;
    // A single character is a choice only where the question offers some. With four choices "a" to
    // "d" select one, while "5" is outside that range and goes on to be read as a value.
    if (words[0].size() == 1 && !question.choices.empty()) {
        const char letter = text::asciiLower(words[0][0]);
        if (letter >= 'a' && letter < static_cast<char>('a' + question.choices.size())) {
            answer.value = question.choices[static_cast<std::size_t>(letter - 'a')];
            // The words after the letter are still read, so a tolerance can follow a choice just
            // as it follows a value.
            used = 1;
        }
    }
    // The longest run of words from the start that is a value ("4.7 kΩ" is two).
    for (std::size_t count = words.size(); !answer.value && count > 0; --count) {
        const auto value = parseValue(joinedWords(std::span(words).first(count)));
        if (!value.ok()) continue;
        answer.value = value.value().value;
        // parseValue can find a tolerance too. If it does, the search for one below is skipped.
        answer.tolerance = value.value().tolerance;
        used = count;
    }
    // Reached when no run of words from the start was a value, so the refusal quotes the first
    // word.
    if (!answer.value) {
        if (question.choices.empty())
            return Refusal{said("%s is not a value: write it as 4K7, 0R47, 4700, 4.7k or 4.7 kΩ", quoted(words[0]))};
        return Refusal{
            said("%s is not a value: write it as 4K7, 0R47, 4700, 4.7k or 4.7 kΩ, or choose a to d", quoted(words[0]))};
    }
    std::span<const std::string_view> rest = std::span(words).subspan(used);
    // Then a tolerance, a coefficient or both: the longest run that is a tolerance first.
    for (std::size_t count = rest.size(); !answer.tolerance && count > 0; --count) {
        // For "5% 50ppm" both words together are no tolerance, then "5%" is, and "50ppm" is left
        // for the coefficient. A lone "10" counts as a tolerance, while a lone "50", which no
        // tolerance band marks, goes on to be a coefficient.
        const auto band = toleranceFrom(joinedWords(rest.first(count)));
        if (const auto* colour = std::get_if<std::optional<Colour>>(&band)) {
            // Turns the band back into its tolerance, so "none" is answered as ±20 %.
            answer.tolerance = toleranceOfBand(*colour);
            // Shortening `rest` here doesn't disturb the loop: the tolerance is now set, which
            // ends it before `count` is used again.
            rest = rest.subspan(count);
        }
    }
    if (!rest.empty()) {
        // All the words left must form one coefficient together; an extra word makes the whole
        // rest refused.
        const auto coefficient = coefficientFrom(joinedWords(rest));
        if (const auto* colour = std::get_if<Colour>(&coefficient)) {
            // coefficientFrom returns the colour even for a figure, so it is turned back into
            // ppm/K for the comparison with the question.
            answer.temperatureCoefficient = temperatureCoefficientOf(*colour);
        } else {
            return Refusal{said("%s is not a tolerance or temperature coefficient: give them after the value, as in "
                                "4k7 5%% or 4k75 1%% 50ppm",
                                quoted(joinedWords(rest)))};
        }
    }
    return answer;
}

std::string progressJson(const Progress& progress) {
    JsonWriter json;
    // progressFrom accepts this version alone, so a change to the format needs both functions
    // changed together.
    json.beginObject().key("version").number("1").key("answered").number(std::to_string(progress.answered));
    json.key("boxes").beginObject();
    for (const auto& [key, box] : progress.boxes) json.key(key).number(std::to_string(box));
    json.endObject().key("reviews").beginArray();
    for (const Review& review : progress.reviews) {
        json.beginObject().key("due").number(std::to_string(review.due)).key("kind").string(kindName(review.kind));
        // The value is written as a string because reviewFrom puts "value:" before it to look it
        // up as a fact.
        json.key("value").string(review.value.decimalText()).key("bands").number(std::to_string(review.bandCount));
        json.key("tolerance");
        if (review.tolerance)
            json.string(colourName(*review.tolerance));
        else
            json.null();
        json.key("temperature_coefficient");
        if (review.temperatureCoefficient)
            json.string(colourName(*review.temperatureCoefficient));
        else
            json.null();
        json.endObject();
    }
    const Round& round = progress.round;
    json.endArray().key("round").beginObject().key("seed").number(std::to_string(round.seed));
    json.key("asked").number(std::to_string(round.asked)).key("right").number(std::to_string(round.right));
    json.key("missed").beginArray();
    for (const Fact& fact : round.missed) json.string(factKey(fact));
    json.endArray().endObject().endObject();
    return json.text();
}

namespace {

// One entry of the progress's "reviews", or what is wrong with it.
Result<Review> reviewFrom(const JsonValue& entry, std::uint64_t most) {
    Review review;
    const auto due = numberMember(entry, "due", most);
    // The upper limit is checked here, the lower one of 3 below with the other members.
    const auto bands = numberMember(entry, "bands", 6);
    const JsonValue* kind = entry.member("kind");
    const JsonValue* value = entry.member("value");
    // The value is read by way of its fact key, so a review can hold only a value that is also a
    // fact.
    const auto fact =
        value && value->type == JsonValue::Type::string ? factFromKey("value:" + value->text) : std::nullopt;
    if (!due || !bands || *bands < 3 || !kind || (kind->text != "read" && kind->text != "code") || !fact)
        return Refusal{said("a review lacks its due count, kind, value or bands")};
    review.due = *due;
    review.kind = kind->text == "read" ? Kind::read : Kind::code;
    review.value = fact->value;
    review.bandCount = static_cast<int>(*bands);
    review.tolerance = namedColour(entry.member("tolerance"));
    review.temperatureCoefficient = namedColour(entry.member("temperature_coefficient"));
    // The parts can each be well formed and still make no code together. They are encoded as a
    // trial, so such a review is refused before a question is built from it.
    if (!encodeBands(review.value, Marking{review.bandCount, review.tolerance, review.temperatureCoefficient}).ok())
        return Refusal{said("a review's value and bands make no code")};
    return review;
}

// How the wait for an answer ended. The round goes on after the first, closes with its score after
// the second and stops without it after the third.
enum class Asked { answered, inputEnded, writeFailed };

// Reads lines until one is an answer to `question` (an empty one: not answered), and records it.
Asked askQuestion(const Question& question, Progress& progress, QuizStreams& streams) {
    while (true) {
        const auto line = streams.readLine();
        // A question left open when the input ends is not recorded, so it counts neither as asked
        // nor as wrong.
        if (!line) return Asked::inputEnded;
        std::string_view text = *line;
        while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
        std::optional<Verdict> verdict;
        // A blank line gives the question up: it is judged as unanswered and recorded, unlike a
        // line that can't be read.
        if (wordsOf(text).empty()) {
            verdict = unanswered(question, wording());
        } else {
            const auto answer = answerFrom(text, question);
            // An unreadable answer costs nothing: the reason is shown and another line is read for
            // the same question.
            if (!answer.ok()) {
                if (!streams.write(
                        formatted(_("not an answer: %s; try again"), {translatedText(answer.refusal().said)}) + "\n"))
                    return Asked::writeFailed;
                continue;
            }
            verdict = check(question, answer.value(), wording());
        }
        // The feedback is written before the answer is recorded, so a failed write leaves the
        // progress as it was.
        if (!streams.write(withDecimalSeparator(verdict->feedback) + "\n")) return Asked::writeFailed;
        record(progress, question, *verdict);
        return Asked::answered;
    }
}

// The round's last lines: where the input ended, the score and the facts still weak.
std::string roundEnd(const Progress& progress, int count, bool ended) {
    const Round& round = progress.round;
    std::string end;
    if (ended) {
        // The plural follows the length of the round, not the number answered, because the noun
        // stands beside that figure.
        end += formatted(plural("input ended after %s of %s question", "input ended after %s of %s questions",
                                static_cast<unsigned long>(count)),
                         {std::to_string(round.asked), std::to_string(count)}) +
               "\n";
    }
    // The score is out of the questions asked. If the input ends after 3 of 10 with 2 right, it is
    // 2 of 3.
    end += formatted(_("score: %s of %s"), {std::to_string(round.right), std::to_string(round.asked)}) + "\n";
    std::vector<std::string> weak;
    for (const Fact& fact : weakFacts(progress)) weak.push_back(factText(fact, wording()));
    if (!weak.empty()) end += formatted(_("still weak: %s"), {listed(weak)}) + "\n";
    // Applied once to the finished text, so the facts in it get the same decimal separator as the
    // rest.
    return withDecimalSeparator(end);
}

} // namespace

// Checks the document member by member and returns the progress only when all of it holds, so a
// caller never gets a half-read one. The first fault decides the message.
Result<Progress> progressFrom(std::string_view text) {
    std::string error;
    const auto document = readJson(text, &error);
    if (!document) return Refusal{said("not JSON: %s", error)};
    const auto bad = [](const Message& what) { return Refusal{said("not a progress document: %s", what)}; };
    if (document->type != JsonValue::Type::object) return bad(said("not an object"));
    const JsonValue* version = document->member("version");
    // Compares the text as written, so 1.0 is not accepted.
    if (!version || version->text != "1") return bad(said("\"version\" is not 1"));
    Progress progress;
    // An upper bound for running counts, far below what 64 bits hold.
    constexpr std::uint64_t most = 1'000'000'000'000;
    const auto answered = numberMember(*document, "answered", most);
    if (!answered) return bad(said("\"answered\" is not a count"));
    progress.answered = *answered;
    const JsonValue* boxes = document->member("boxes");
    if (!boxes || boxes->type != JsonValue::Type::object) return bad(said("\"boxes\" is not an object"));
    for (const auto& [key, box] : boxes->members) {
        // A box that is no number, or above the last one, becomes 0. That is below the first box,
        // so the one test that follows catches these cases as well.
        const std::uint64_t number =
            box.type == JsonValue::Type::number ? wholeNumber(box.text, lastBox).value_or(0) : 0;
        if (!factFromKey(key) || number < firstBox) return bad(said("a box is not a fact with a box of 1 to 5"));
        // If a key occurs twice, the later box replaces the earlier one.
        progress.boxes[key] = static_cast<int>(number);
    }
    const JsonValue* reviews = document->member("reviews");
    if (!reviews || reviews->type != JsonValue::Type::array) return bad(said("\"reviews\" is not an array"));
    for (const JsonValue& entry : reviews->elements) {
        const auto review = reviewFrom(entry, most);
        if (!review.ok()) return bad(review.refusal().said);
        progress.reviews.push_back(review.value());
    }
    const JsonValue* round = document->member("round");
    if (!round || round->type != JsonValue::Type::object) return bad(said("\"round\" is not an object"));
    const auto seed = numberMember(*round, "seed", maxSeed);
    const auto asked = numberMember(*round, "asked", maxQuestions);
    const auto right = numberMember(*round, "right", maxQuestions);
    const JsonValue* missed = round->member("missed");
    // The presence tests come first, since `right` and `asked` are compared through their
    // optionals. More right answers than questions asked is refused.
    if (!seed || !asked || !right || *right > *asked || !missed || missed->type != JsonValue::Type::array)
        return bad(said("the round lacks its seed, asked, right or missed"));
    // The missed facts start empty and are added below, each checked by its key.
    progress.round = Round{*seed, static_cast<int>(*asked), static_cast<int>(*right), {}};
    for (const JsonValue& key : missed->elements) {
        const auto fact = key.type == JsonValue::Type::string ? factFromKey(key.text) : std::nullopt;
        if (!fact) return bad(said("a missed fact is not a fact"));
        progress.round.missed.push_back(*fact);
    }
    return progress;
}

// Asks the whole round and returns false as soon as something can't be written. Input that ends
// early is no failure: the closing lines are still written.
bool askRound(const QuizSetup& setup, QuizStreams& streams) {
    const std::string seed = std::to_string(setup.seed);
    std::string start = formatted(plural("round of %s question, seed %s", "round of %s questions, seed %s",
                                         static_cast<unsigned long>(setup.count)),
                                  {std::to_string(setup.count), seed});
    if (setup.seedChosen) start = formatted(_("%s (--seed %s asks it again)"), {start, seed});
    if (!streams.write(start + "\n")) return false;
    Progress progress;
    // One join is enough here, as the same progress is kept for the whole loop.
    joinRound(progress, setup.seed, setup.count);
    bool ended = false;
    // `asked` grows where askQuestion records the answer. The loop counts on that to come to an
    // end.
    while (progress.round.asked < setup.count && !ended) {
        const Question question = nextQuestion(progress, setup.settings);
        const std::string number = std::to_string(progress.round.asked + 1) + "/" + std::to_string(setup.count) + " ";
        // The counter stays outside withDecimalSeparator, which is applied to the prompt alone.
        if (!streams.write(number +
                           withDecimalSeparator(promptText(question, setup.settings.hints,
                                                           streams.colours ? paintColour : nullptr, wording())) +
                           "\n"))
            return false;
        const Asked asked = askQuestion(question, progress, streams);
        if (asked == Asked::writeFailed) return false;
        ended = asked == Asked::inputEnded;
    }
    return streams.write(roundEnd(progress, setup.count, ended));
}

Result<std::string> quizAnswer(const Request& request) {
    const auto setup = quizSetup(request);
    if (!setup.ok()) return setup.refusal();
    if (!request.json) {
        // Both options belong to the single JSON step. A plain text round has no use for them, so
        // they are refused rather than ignored.
        if (request.progress || request.answer) return Refusal{said("quiz: --progress and --answer go with --json")};
        // Asked without input, the round ends before its first answer.
        std::string output;
        // The reader reports the end of input at once, so the text holds the opening line, the
        // first question and the closing lines with a score of 0 of 0.
        QuizStreams streams{[] { return std::optional<std::string>{}; },
                            [&](std::string_view text) {
                                output += text;
                                return true;
                            },
                            false};
        // The result can be ignored, as this writer returns true for every piece of text.
        askRound(setup.value(), streams);
        return output;
    }
    // Either option selects the single step. With --answer alone, the answer is judged against the
    // first question of a fresh round.
    if (request.progress || request.answer) return roundStep(setup.value(), request);
    return roundListing(setup.value());
}

} // namespace ohm::cli
