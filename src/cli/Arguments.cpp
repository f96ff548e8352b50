#include "cli/Arguments.h"

namespace ohm::cli {
namespace {

constexpr std::string_view commandList = "decode, encode, series, --help or --version";
constexpr std::string_view optionList = "--json, --bands, --tolerance, --tempco, --series, --help and --version";

struct OptionRule {
    std::string_view name;
    std::optional<std::string_view> Request::*field; // null for --json
    std::string_view accepted;                        // what its value may be
};

constexpr OptionRule optionRules[] = {
    {"--json", nullptr, ""},
    {"--bands", &Request::bands, "3, 4, 5 or 6"},
    {"--tolerance", &Request::tolerance, "a percentage such as 1% or a colour such as brown"},
    {"--tempco", &Request::temperatureCoefficient, "ppm/K such as 50 or a colour such as red"},
    {"--series", &Request::series, "E3, E6, E12, E24, E48, E96 or E192"},
};

// The length of a valid UTF-8 sequence at `at` for a printable character (U+00A0 and up), or 0.
std::size_t printableSequence(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t point = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    if (point < 0xA0 || point == 0x2028 || point == 0x2029) return 0;
    return length;
}

bool looksLikeNumber(std::string_view word) {
    return word.size() >= 2 && word[0] == '-' && ((word[1] >= '0' && word[1] <= '9') || word[1] == '.' || word[1] == ',');
}

std::optional<Command> commandFromWord(std::string_view word) {
    if (word == "decode") return Command::decode;
    if (word == "encode") return Command::encode;
    if (word == "series") return Command::series;
    return std::nullopt;
}

std::string_view commandName(Command command) {
    switch (command) {
    case Command::decode: return "decode";
    case Command::encode: return "encode";
    case Command::series: return "series";
    default: return "";
    }
}

// The options each command takes besides --json.
bool takes(Command command, std::string_view option) {
    switch (command) {
    case Command::encode: return option == "--bands" || option == "--tolerance" || option == "--tempco";
    case Command::series: return option == "--series";
    default: return false;
    }
}

std::string_view optionsOf(Command command) {
    switch (command) {
    case Command::encode: return "--bands, --tolerance, --tempco and --json";
    case Command::series: return "--series and --json";
    default: return "--json";
    }
}

} // namespace

std::string quoted(std::string_view word) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text = "'";
    for (std::size_t i = 0; i < word.size();) {
        const auto byte = static_cast<unsigned char>(word[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            text += word[i];
            ++i;
        } else if (const std::size_t length = printableSequence(word, i)) {
            text += word.substr(i, length);
            i += length;
        } else {
            text += "\\x";
            text += hex[byte >> 4];
            text += hex[byte & 15];
            ++i;
        }
    }
    return text + "'";
}

std::variant<Request, UsageError> parseArguments(std::span<const std::string_view> words) {
    Request request;
    for (std::string_view word : words) {
        if (word == "--help" || word == "-h") return request;
    }
    for (std::string_view word : words) {
        if (word == "--version") {
            request.command = Command::version;
            return request;
        }
    }
    std::optional<Command> command;
    struct Given {
        std::string_view option;
        std::string_view word;
    };
    std::vector<Given> given;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word.empty() || word[0] != '-' || looksLikeNumber(word)) {
            if (!command) {
                command = commandFromWord(word);
                if (!command) return UsageError{"unknown command " + quoted(word) + ": the commands are " + std::string(commandList)};
            } else {
                request.operands.push_back(word);
            }
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        const OptionRule* rule = nullptr;
        for (const OptionRule& candidate : optionRules) {
            if (candidate.name == name) rule = &candidate;
        }
        if (!rule) return UsageError{"unknown option " + quoted(word) + ": the options are " + std::string(optionList)};
        for (const Given& earlier : given) {
            if (earlier.option == rule->name) return UsageError{quoted(word) + ": " + std::string(rule->name) + " is given twice"};
        }
        given.push_back({rule->name, word});
        if (!rule->field) {
            if (equals != std::string_view::npos) return UsageError{quoted(word) + ": --json takes no value"};
            request.json = true;
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            value = words[++i];
        } else {
            return UsageError{quoted(word) + " needs a value: " + std::string(rule->accepted)};
        }
        request.*(rule->field) = value;
    }
    if (!command) return UsageError{"no command: give " + std::string(commandList)};
    request.command = *command;
    for (const Given& option : given) {
        if (option.option != "--json" && !takes(*command, option.option)) {
            return UsageError{quoted(option.word) + ": " + std::string(commandName(*command)) + " takes " +
                              std::string(optionsOf(*command))};
        }
    }
    return request;
}

} // namespace ohm::cli
