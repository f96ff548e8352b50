#include "cli/Arguments.h"

#include "cli/Commands.h"
#include "text/Utf8.h"

namespace ohm::cli {
namespace {

constexpr std::string_view optionList =
    "--json, --bands, --tolerance, --tempco, --series, --from, --parts, --count, --help and --version";

struct OptionRule {
    std::string_view name;
    std::optional<std::string_view> Request::*field; // null for --json
    std::string_view accepted;                       // what its value may be
};

constexpr OptionRule optionRules[] = {
    {"--json", nullptr, ""},
    {"--bands", &Request::bands, "3, 4, 5 or 6"},
    {"--tolerance", &Request::tolerance, "a percentage such as 1% or a colour such as brown"},
    {"--tempco", &Request::temperatureCoefficient, "ppm/K such as 50 or a colour such as red"},
    {"--series", &Request::series, "E3, E6, E12, E24, E48, E96 or E192"},
    {"--from", &Request::from, "a list of values such as 1k,2k2,4k7 or @FILE, a file of one value a line"},
    {"--parts", &Request::parts, "2 or 3"},
    {"--count", &Request::count, "how many ways to list, 1 to 1000"},
};

// The length of a well-formed UTF-8 sequence at `at` for a printable character beyond ASCII
// (U+00A0 and up, but not the line and paragraph separators), or 0.
std::size_t printableSequence(std::string_view text, std::size_t at) {
    const auto sequence = text::decodeUtf8At(text, at);
    if (!sequence || sequence->point < 0xA0 || sequence->point == 0x2028 || sequence->point == 0x2029) return 0;
    return sequence->length;
}

bool looksLikeNumber(std::string_view word) {
    return word.size() >= 2 && word[0] == '-' &&
           ((word[1] >= '0' && word[1] <= '9') || word[1] == '.' || word[1] == ',');
}

bool isHelp(std::string_view word) { return word == "--help" || word == "-h"; }

// "decode, encode, series, --help or --version".
std::string commandList() {
    std::string list;
    for (const CommandEntry& entry : commandTable()) list += std::string(entry.name) + ", ";
    return list + "--help or --version";
}

bool takes(const CommandEntry& entry, std::string_view option) {
    for (std::string_view taken : entry.options) {
        if (taken == option) return true;
    }
    return false;
}

// "--bands, --tolerance, --tempco and --json".
std::string optionsOf(const CommandEntry& entry) {
    std::string list;
    for (std::string_view option : entry.options) list += std::string(option) + ", ";
    if (!list.empty()) list.replace(list.size() - 2, 2, " and ");
    return list + "--json";
}

// `text` with control characters and broken UTF-8 as \xNN, cut after `most` characters (an
// escaped byte counting as one) with an ellipsis.
std::string escaped(std::string_view text, std::size_t most) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        if (count == most) return shown + "…";
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            shown += text[i];
            ++i;
        } else if (const std::size_t length = printableSequence(text, i)) {
            shown += text.substr(i, length);
            i += length;
        } else {
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 15];
            ++i;
        }
    }
    return shown;
}

} // namespace

// Built by appending: g++ 12 with _FORTIFY_SOURCE sees a false overlap in "'" + std::string.
std::string quoted(std::string_view word) {
    std::string shown = "'";
    shown += escaped(word, quotedCharacters);
    shown += '\'';
    return shown;
}

std::string printable(std::string_view text) { return escaped(text, std::string_view::npos); }

std::variant<Request, UsageError> parseArguments(std::span<const std::string_view> words) {
    Request request;
    bool help = false;
    for (std::string_view word : words) help = help || isHelp(word);
    bool version = false;
    const CommandEntry* command = nullptr;
    struct Given {
        std::string_view option;
        std::string_view word;
    };
    std::vector<Given> given;
    std::optional<std::string_view> besidesVersion; // the first word beside --version but --json
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (isHelp(word)) continue;
        if (word == "--version") {
            version = true;
            continue;
        }
        if (word.empty() || word[0] != '-' || looksLikeNumber(word)) {
            if (!command) {
                command = commandNamed(word);
                if (!command)
                    return UsageError{"unknown command " + quoted(word) + ": the commands are " + commandList()};
            } else {
                request.operands.push_back(word);
            }
            if (!besidesVersion) besidesVersion = word;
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
            if (earlier.option == rule->name)
                return UsageError{quoted(word) + ": " + std::string(rule->name) + " is given twice", rule->name};
        }
        given.push_back({rule->name, word});
        if (!rule->field) {
            if (equals != std::string_view::npos)
                return UsageError{quoted(word) + ": --json takes no value", rule->name};
            request.json = true;
            continue;
        }
        if (!besidesVersion) besidesVersion = word;
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = word.substr(equals + 1);
        } else if (i + 1 < words.size() && !isHelp(words[i + 1])) {
            value = words[++i];
        } else if (help) {
            continue; // the help is asked for: an option short of its value is no matter
        } else {
            return UsageError{quoted(word) + " needs a value: " + std::string(rule->accepted), rule->name};
        }
        request.*(rule->field) = value;
    }
    if (version && !help && besidesVersion) {
        return UsageError{quoted(*besidesVersion) + ": --version takes no other words but --json"};
    }
    for (const Given& option : given) {
        if (option.option == "--json") continue;
        if (!command)
            return UsageError{
                quoted(option.word) +
                ": an option of a command; give the command first, as in: ohmchromatix encode 4k7 --bands 5"};
        if (!takes(*command, option.option)) {
            return UsageError{quoted(option.word) + ": " + std::string(command->name) + " takes " + optionsOf(*command),
                              option.option};
        }
    }
    if (help) {
        request.command = Command::help;
    } else if (version) {
        request.command = Command::version;
    } else if (!command) {
        return UsageError{"no command: give " + commandList()};
    } else {
        request.command = command->command;
    }
    return request;
}

} // namespace ohm::cli
