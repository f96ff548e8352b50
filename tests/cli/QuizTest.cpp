/*
 * Tests the quiz from the outside, through command words and the JSON they give, and from the
 * inside, through answerFrom and readJson. The command keeps no round between calls: a caller
 * hands the progress text in and takes the new one from the answer, and the step-by-step test
 * plays that caller. Most checks read the output with the same JSON reader that the last test
 * examines by itself, so a failure there can make the quiz tests fail too.
 */
#include "cli/Quiz.h"
#include "cli/CommandLine.h"
#include "cli/JsonReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::cli {
namespace {

using namespace ohm::practice;

// The parameter type lets a test write the words as a braced list. The words are views, so strings
// behind them must live until the call returns.
CommandOutcome run(std::vector<std::string_view> words) { return runCommand(words); }

// ASSERT macros need a function returning void, so a text that does not parse is recorded as a
// failure with the reader's reason, and an empty JsonValue is returned.
JsonValue parsed(const std::string& text) {
    std::string error;
    const auto value = readJson(text, &error);
    EXPECT_TRUE(value) << error << ": " << text;
    return value.value_or(JsonValue{});
}

// The listing of a seed's round, as the page's module gives it too: the suite built for node
// checks these prompts against the browser's compiler and library.
TEST(Quiz, TheListingOfASeedIsTheSameEverywhere) {
    const CommandOutcome outcome = run({"quiz", "--json", "--seed", "42", "--count", "3"});
    ASSERT_EQ(outcome.status, 0) << outcome.error;
    const JsonValue listing = parsed(outcome.output);
    // Stops the test unless there are three questions, before the loop gathers them.
    ASSERT_EQ(listing.member("questions")->elements.size(), 3u);
    std::vector<std::string> prompts, answers;
    for (const JsonValue& question : listing.member("questions")->elements) {
        prompts.push_back(question.member("prompt")->text);
        answers.push_back(question.member("answer")->text);
    }
    // The prompts are compared word for word, so a change to the random draw, the order of the
    // choices or the wording shows here. The first one can be worked by hand: brown 1, green 5,
    // gold times 0.1 gives 1.5 Ω, which is choice a. In the third, orange 3, white 9 and green
    // times 100000 give 3.9 MΩ, choice b.
    EXPECT_EQ(prompts, (std::vector<std::string>{
                           "read brown green gold silver: the value? (or choose a 1.5 Ω, b 2.5 Ω, c 1.4 Ω, d 1.6 Ω)",
                           "read yellow violet black brown: the value? (or choose a 47 Ω, b 37 Ω, c 46 Ω, d 57 Ω)",
                           "read orange white green red: the value? (or choose a 2.9 MΩ, b 3.9 MΩ, c 9.3 MΩ, d 4.9 MΩ)",
                       }));
    EXPECT_EQ(answers, (std::vector<std::string>{"1.5 Ω", "47 Ω", "3.9 MΩ"}));
    // A second call in the same process must give the same bytes, so nothing may carry over from
    // the first.
    EXPECT_EQ(outcome.output, run({"quiz", "--json", "--seed", "42", "--count", "3"}).output);
}

// A round kept by the caller, one answer at a time, as the page keeps it: the progress comes
// back with each verdict and gives the next question.
TEST(Quiz, ARoundStepByStepThroughItsProgress) {
    const JsonValue listing = parsed(run({"quiz", "--json", "--seed", "9", "--count", "4"}).output);
    // An empty Progress written as JSON is the starting point, so the first pass goes through
    // --progress like the later ones.
    std::string progress = progressJson(Progress{});
    int right = 0;
    for (int i = 0; i < 4; ++i) {
        // Built anew on each pass because it holds a view of progress, which is assigned a new
        // text at the end of the pass.
        std::vector<std::string_view> words{"quiz", "--json", "--seed", "9", "--count", "4", "--progress", progress};
        const JsonValue current = parsed(run(words).output);
        // Without --answer the command only shows the question that is due, and there is no
        // verdict yet.
        ASSERT_EQ(current.member("verdict")->type, JsonValue::Type::null);
        const JsonValue& question = *current.member("question");
        // Answered right, the round is the listing's.
        if (i == 0) {
            EXPECT_EQ(question.member("prompt")->text, listing.member("questions")->elements[0].member("prompt")->text);
        }
        // The second answer is wrong on purpose, so the round has a weak spot to report and the
        // final count is 3 of 4.
        const bool wrong = i == 1;
        const bool read = question.member("kind")->text == "read";
        // The wrong answer must still be readable as an answer of its kind, a value for read and
        // colours for code; otherwise the command would refuse it instead of judging it.
        const std::string answer = !wrong ? question.member("answer")->text : read ? "1G" : "white white white";
        words.insert(words.end(), {"--answer", answer});
        const CommandOutcome answered = run(words);
        ASSERT_EQ(answered.status, 0) << answered.error;
        const JsonValue step = parsed(answered.output);
        EXPECT_EQ(step.member("verdict")->member("right")->boolean, !wrong) << answer;
        right += step.member("verdict")->member("right")->boolean ? 1 : 0;
        // The reader keeps a number as the text it was written in, so the count is compared as a
        // string.
        EXPECT_EQ(step.member("score")->member("asked")->text, std::to_string(i + 1));
        EXPECT_EQ(step.member("round_over")->boolean, i == 3);
        // After the fourth answer the round is over and the next question is null; before that it
        // must be present.
        EXPECT_EQ(step.member("question")->type == JsonValue::Type::null, i == 3);
        if (wrong) {
            EXPECT_FALSE(step.member("weak")->elements.empty());
        }
        // The progress as written, read back and written again, is the same text.
        const std::size_t at = answered.output.find("\"progress\":") + 11;
        // Cuts the progress out as raw text, because the next call needs the document itself and
        // not a parsed value. The 11 is the length of "progress": with its quotes and colon. The 2
        // takes off the outer closing brace and the line end, so progress has to stay the last
        // member of the answer.
        progress = answered.output.substr(at, answered.output.size() - at - 2);
        const auto back = progressFrom(progress);
        ASSERT_TRUE(back.ok()) << back.refusal().reason;
        EXPECT_EQ(progressJson(back.value()), progress);
    }
    EXPECT_EQ(right, 3);
    // A fifth step starts the round of the seed again.
    const JsonValue again =
        parsed(run({"quiz", "--json", "--seed", "9", "--count", "4", "--progress", progress}).output);
    // The finished round's progress is accepted, but the score counts from 0 again.
    EXPECT_EQ(again.member("score")->member("asked")->text, "0");
}

TEST(Quiz, RefusesSettingsProgressAndAnswersThatAreNone) {
    // A review of 4.7 kΩ on three bands with a tolerance band: no code has that.
    constexpr std::string_view reviewOfNoCode =
        R"({"version":1,"answered":0,"boxes":{},"reviews":[{"due":1,"kind":"read","value":"4700","bands":3,)"
        R"("tolerance":"gold","temperature_coefficient":null}],"round":{}})";
    // Several cases sit just outside a limit: 4294967296 is one more than 32 bits hold, and 101 is
    // one more than the largest count. In the box case the number 2 is within 1 to 5, so it is the
    // fact, gold as a figure, that is refused.
    const struct {
        std::vector<std::string_view> words;
        std::string message;
    } cases[] = {
        {{"quiz", "--kind", "write"}, "quiz: --kind 'write': give read, code or mixed"},
        {{"quiz", "--bands", "4", "--series", "E96"}, "quiz: E96 values have 3 figures: they need 5 or 6 bands"},
        {{"quiz", "--series", "E48"}, "quiz: --series 'E48': give E6, E12, E24 or E96"},
        {{"quiz", "--decades", "1M..1"},
         "quiz: --decades '1M..1': give LOW..HIGH, powers of ten from 0R1 to 1G, the lower first, as in 1..1M"},
        {{"quiz", "--with", "hints,colours"},
         "quiz: --with 'hints,colours': give tolerance, other-end and hints, comma-separated, or none"},
        {{"quiz", "--seed", "4294967296"}, "quiz: --seed '4294967296': give a whole number from 0 to 4294967295"},
        {{"quiz", "--count", "101"}, "quiz: --count '101': give 1 to 100 questions"},
        {{"quiz", "--seed", "1", "--answer", "4k7"}, "quiz: --progress and --answer go with --json"},
        {{"quiz", "--json", "--seed", "1", "--progress", "{"},
         "quiz: --progress: not JSON: an object member without a name at byte 2"},
        {{"quiz", "--json", "--seed", "1", "--progress", "[]"},
         "quiz: --progress: not a progress document: not an object"},
        {{"quiz", "--json", "--seed", "1", "--progress",
          R"({"version":1,"answered":0,"boxes":{"figure:gold":2},"reviews":[],"round":{}})"},
         "quiz: --progress: not a progress document: a box is not a fact with a box of 1 to 5"},
        {{"quiz", "--json", "--seed", "1", "--progress", reviewOfNoCode},
         "quiz: --progress: not a progress document: a review's value and bands make no code"},
    };
    for (const auto& [words, message] : cases) {
        const CommandOutcome outcome = run(words);
        EXPECT_EQ(outcome.status, 2) << message;
        // Looks for the message within the error, so text around it does not matter; the status
        // must still be exactly 2.
        EXPECT_NE(outcome.error.find(message), std::string::npos) << outcome.error;
    }
}

TEST(Quiz, ReadsAnswersInTheNotationsOfTheCommandLine) {
    // A six-band question filled in by hand: 470 times 10 is 4.7 kΩ, with brown for 1 % and red
    // for 50 ppm/K. The value, tolerance and coefficient repeat what the bands say and must be
    // changed together with them.
    Question read;
    read.kind = Kind::read;
    read.bands = {colourcode::Colour::yellow, colourcode::Colour::violet, colourcode::Colour::black,
                  colourcode::Colour::brown,  colourcode::Colour::brown,  colourcode::Colour::red};
    read.value = colourcode::Resistance::of(47, 2);
    // In hundredths of a percent, so 100 is 1 % and the 5 % in the cases is 500.
    read.tolerance = colourcode::Tolerance{100};
    read.temperatureCoefficient = 50;
    // Two choices only: a is 470 Ω and b is 4.7 kΩ. The answer "B" therefore gives 4700, and "e"
    // names no choice and is refused below.
    read.choices = {colourcode::Resistance::of(47, 1), read.value};
    // An empty optional means that the answer did not mention that part, which must come back as
    // absent and not as a default. In "4k7 brown red" the colours stand for the tolerance and the
    // coefficient, 100 and 50.
    const struct {
        std::string_view text;
        std::optional<std::string> value;
        std::optional<std::uint32_t> tolerance;
        std::optional<int> coefficient;
    } cases[] = {
        {"4k7", "4700", {}, {}},        {"4.7 kΩ", "4700", {}, {}},        {"4K7F", "4700", 100, {}},
        {"4,7k ±1 %", "4700", 100, {}}, {"4k7 1% 50ppm", "4700", 100, 50}, {"4k7 brown red", "4700", 100, 50},
        {"B", "4700", {}, {}},          {"a 5%", "470", 500, {}},          {"4700 50 ppm/K", "4700", {}, 50},
    };
    for (const auto& [text, value, tolerance, coefficient] : cases) {
        const auto answer = answerFrom(text, read);
        ASSERT_TRUE(answer.ok()) << text << ": " << answer.refusal().reason;
        EXPECT_EQ(answer.value().value->decimalText(), value) << text;
        // Turns the optional tolerance into an optional number, so that absent and given can be
        // compared with the table in one step.
        EXPECT_EQ(answer.value().tolerance ? std::optional(answer.value().tolerance->hundredthsOfPercent)
                                           : std::nullopt,
                  tolerance)
            << text;
        EXPECT_EQ(answer.value().temperatureCoefficient, coefficient) << text;
    }
    for (std::string_view bad : {"", "4m7", "e", "4k7 7%", "4k7 1% 7ppm"})
        EXPECT_FALSE(answerFrom(bad, read).ok()) << bad;
    // The same resistor asked the other way round, so answers are now colours.
    Question code = read;
    code.kind = Kind::code;
    const auto colours = answerFrom("YE purple BK Brown", code);
    ASSERT_TRUE(colours.ok()) << colours.refusal().reason;
    // Short codes, another name for violet and mixed case all read as colours. Four are enough for
    // a six-band code: three figures and the multiplier, without tolerance or coefficient.
    EXPECT_EQ(colours.value().colours, (std::vector{colourcode::Colour::yellow, colourcode::Colour::violet,
                                                    colourcode::Colour::black, colourcode::Colour::brown}));
    EXPECT_EQ(answerFrom("yellow blu", code).refusal().reason, "'blu' is not a colour: give the colours, one a band");
    EXPECT_EQ(answerFrom("yellow violet black", code).refusal().reason,
              "give 4 colours: the 3 figures and the multiplier");
}

TEST(JsonReader, ReadsJsonAndSaysWhyNot) {
    const auto value = readJson(R"( {"a": [1, -2.5e3, true, null], "b": "x\u00e9\ud83d\ude00\n\"", "c": {}} )");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->member("a")->elements[1].text, "-2.5e3");
    EXPECT_TRUE(value->member("a")->elements[2].boolean);
    EXPECT_EQ(value->member("a")->elements[3].type, JsonValue::Type::null);
    EXPECT_EQ(value->member("b")->text, "xé😀\n\"");
    EXPECT_EQ(value->member("c")->type, JsonValue::Type::object);
    // A missing member is a null pointer, unlike a member whose value is JSON null, which has a
    // type.
    EXPECT_EQ(value->member("d"), nullptr);
    // Positions count bytes from 1, and an empty text ends early at byte 1. In {"a" 1} the colon
    // is missed at the 1, which is byte 6. For the control character, which is byte 3, the reader
    // names the byte after it.
    const struct {
        std::string text, error;
    } refused[] = {
        {"", "the text ends early at byte 1"},
        {"[1,]", "not JSON at byte 4"},
        {"{\"a\" 1}", "an object member without : at byte 6"},
        {"\"\\ud800\"", "half a surrogate pair at byte 8"},
        {"\"a\x01\"", "a control character in a string at byte 4"},
        {"01", "more after the JSON at byte 2"},
        {std::string(33, '['), "nested too deep at byte 33"},
    };
    for (const auto& [text, error] : refused) {
        std::string why;
        EXPECT_FALSE(readJson(text, &why)) << text;
        EXPECT_EQ(why, error) << text;
    }
    // The deepest nesting that is still read, one level less than the refused 33.
    EXPECT_TRUE(readJson(std::string(32, '[') + std::string(32, ']')));
}

} // namespace
} // namespace ohm::cli
