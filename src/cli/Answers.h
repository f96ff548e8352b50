#pragma once

// Each command's answer, for a program that answers some of the commands only (the page's
// companion modules): the answers it names are the ones it links, and with them the code of
// those commands alone.

#include "cli/Commands.h"
#include "cli/Facts.h"
#include "cli/Quiz.h"

#include <array>
#include <cstddef>

namespace ohm::cli {

template <typename Facts, colourcode::Result<Facts> (*find)(const Request&)>
colourcode::Result<std::string> answerWith(const Request& request) {
    const auto facts = find(request);
    if (!facts.ok()) return facts.refusal();
    return request.json ? jsonAnswer(facts.value()) : textAnswer(facts.value());
}

inline constexpr CommandAnswer answerTable[] = {
    {Command::decode, answerWith<DecodeFacts, decodeFacts>},
    {Command::encode, answerWith<EncodeFacts, encodeFacts>},
    {Command::series, answerWith<SeriesFacts, seriesFacts>},
    {Command::smd, answerWith<SmdFacts, smdFacts>},
    {Command::combine, answerWith<CombineFacts, combineFacts>},
    {Command::divide, answerWith<DivideFacts, divideFacts>},
    {Command::led, answerWith<LedFacts, ledFacts>},
    {Command::quiz, quizAnswer},
};

// The answers of `commands`, chosen at compile time, so that a program holding them links no
// other command's code.
template <std::size_t count>
constexpr std::array<CommandAnswer, count> answersOf(const Command (&commands)[count]) {
    std::array<CommandAnswer, count> chosen{};
    for (std::size_t i = 0; i < count; ++i) {
        for (const CommandAnswer& entry : answerTable) {
            if (entry.command == commands[i]) chosen[i] = entry;
        }
    }
    return chosen;
}

} // namespace ohm::cli
