/*
 * Ties each command to its word and the options it takes, and hands a parsed request to the
 * function that answers it. The table here holds only words and options; the answering functions
 * come in as a list that the caller passes to runRequest. Both are searched from the front.
 */
#include "cli/Commands.h"

#include "cli/Answers.h"

#include <array>

namespace ohm::cli {
namespace {

// A zero-length array, so that a command without options of its own still has a span to point at,
// an empty one.
constexpr std::array<std::string_view, 0> noOptions{};
constexpr std::array<std::string_view, 3> encodeOptions{"--bands", "--tolerance", "--tempco"};
constexpr std::array<std::string_view, 1> seriesOptions{"--series"};
constexpr std::array<std::string_view, 5> combineOptions{"--series", "--from", "--parts", "--tolerance", "--count"};
constexpr std::array<std::string_view, 8> divideOptions{"--ratio",  "--series", "--from",  "--total",
                                                        "--output", "--parts",  "--count", "--tolerance"};
constexpr std::array<std::string_view, 4> ledOptions{"--series", "--from", "--leds", "--count"};
constexpr std::array<std::string_view, 9> quizOptions{"--kind",  "--bands", "--series",   "--decades", "--with",
                                                      "--count", "--seed",  "--progress", "--answer"};

constexpr CommandEntry commands[] = {
    {Command::decode, "decode", noOptions},
    {Command::encode, "encode", encodeOptions},
    {Command::series, "series", seriesOptions},
    {Command::smd, "smd", noOptions},
    {Command::combine, "combine", combineOptions},
    {Command::divide, "divide", divideOptions},
    {Command::led, "led", ledOptions},
    {Command::quiz, "quiz", quizOptions},
};

} // namespace

std::span<const CommandEntry> commandTable() { return commands; }

// Compares the whole word, case included. Anything else gives null, so the caller must test the
// pointer before using it.
const CommandEntry* commandNamed(std::string_view name) {
    for (const CommandEntry& entry : commands) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const CommandEntry& commandEntry(Command command) {
    for (const CommandEntry& entry : commands) {
        if (entry.command == command) return entry;
    }
    // A reference has to be returned, so a Command without a row would get decode's.
    return commands[0];
}

std::span<const CommandAnswer> everyAnswer() { return answerTable; }

colourcode::Result<std::string> runRequest(const Request& request, std::span<const CommandAnswer> answers) {
    for (const CommandAnswer& entry : answers) {
        if (entry.command == request.command) return entry.answer(request);
    }
    // Reached when the caller's list has no entry for the command; the refusal takes its word from
    // the table above.
    return colourcode::Refusal{colourcode::said("%s: not answered here", commandEntry(request.command).name)};
}

} // namespace ohm::cli
