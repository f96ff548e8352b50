#pragma once

#include "cli/Arguments.h"
#include "colourcode/Result.h"
#include "practice/Progress.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ohm::cli {

// What `quiz` asks: the settings of its options, the seed (given, or chosen) and the round's
// length.
struct QuizSetup final {
    practice::Settings settings;
    std::uint64_t seed = 0;
    bool seedChosen = false;
    int count = 20;
};
inline constexpr std::uint64_t maxSeed = 4294967295u;
inline constexpr int maxQuestions = 100;
colourcode::Result<QuizSetup> quizSetup(const Request& request);

// An answer as typed: read, a value in any notation with a tolerance and a temperature
// coefficient after it where given ("4k7", "4K7J", "4.7 kΩ ±5 %", "b" for the second choice);
// code, colour words, as many as the question asks. The refusal says what an answer looks like.
colourcode::Result<practice::Answer> answerFrom(std::string_view text, const practice::Question& question);

// The progress as the page keeps it (src/cli/README.md, quiz), and back.
std::string progressJson(const practice::Progress& progress);
colourcode::Result<practice::Progress> progressFrom(std::string_view json);

// The streams of a round asked line by line: the next line of input (nothing at its end), and
// a writer of output that says whether it could write. `paint` marks a colour word on a
// terminal that shows colours (nothing otherwise).
struct QuizStreams final {
    std::function<std::optional<std::string>()> readLine;
    std::function<bool(std::string_view)> write;
    bool colours = false;
};
// Asks the round: each question a line, each answer read from a line, the verdict a line, the
// score at the end (also when the input ends early). False when the output could not be
// written.
bool askRound(const QuizSetup& setup, QuizStreams& streams);

// The quiz command of the table: under --json the round's questions and answers, or with
// --progress (and --answer) a step of a round kept by the caller; without --json the round
// asked with no input, which ends at once.
colourcode::Result<std::string> quizAnswer(const Request& request);

// The round asked on standard input and output, when `words` are a quiz without --json that
// makes a round: the exit status (0, or 1 when the output could not be written or standard
// output was closed, `outputWasOpen` false); nothing for
// anything else, which runCommand answers or refuses.
std::optional<int> runTerminalQuiz(std::span<const std::string_view> words, bool outputWasOpen);

} // namespace ohm::cli
