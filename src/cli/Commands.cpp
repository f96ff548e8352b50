#include "cli/Commands.h"

#include "cli/Facts.h"
#include "cli/Quiz.h"

#include <array>

namespace ohm::cli {
namespace {

template <typename Facts, colourcode::Result<Facts> (*find)(const Request&)>
colourcode::Result<std::string> answer(const Request& request) {
    const auto facts = find(request);
    if (!facts.ok()) return facts.refusal();
    return request.json ? jsonAnswer(facts.value()) : textAnswer(facts.value());
}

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
    {Command::decode, "decode", noOptions, answer<DecodeFacts, decodeFacts>},
    {Command::encode, "encode", encodeOptions, answer<EncodeFacts, encodeFacts>},
    {Command::series, "series", seriesOptions, answer<SeriesFacts, seriesFacts>},
    {Command::smd, "smd", noOptions, answer<SmdFacts, smdFacts>},
    {Command::combine, "combine", combineOptions, answer<CombineFacts, combineFacts>},
    {Command::divide, "divide", divideOptions, answer<DivideFacts, divideFacts>},
    {Command::led, "led", ledOptions, answer<LedFacts, ledFacts>},
    {Command::quiz, "quiz", quizOptions, quizAnswer},
};

} // namespace

std::span<const CommandEntry> commandTable() { return commands; }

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
    return commands[0];
}

colourcode::Result<std::string> runRequest(const Request& request) {
    return commandEntry(request.command).answer(request);
}

} // namespace ohm::cli
