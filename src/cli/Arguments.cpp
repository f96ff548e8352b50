#include "cli/Arguments.h"

#include "cli/Commands.h"
#include "colourcode/ColourWords.h"
#include "text/Utf8.h"

namespace ohm::cli {
namespace {

using colourcode::said;

struct OptionRule {
    std::string_view name;
    std::optional<std::string_view> Request::*field; // null for --json
    std::string_view accepted;                       // what its value may be: a message's pattern
};

constexpr OptionRule optionRules[] = {
    {"--json", nullptr, ""},
    {"--lang", &Request::language, ""}, // what it takes: languageCodes()
    {"--bands", &Request::bands, colourcode::messageId("3, 4, 5 or 6")},
    {"--tolerance", &Request::tolerance, colourcode::messageId("a percentage such as 1%% or a colour such as brown")},
    {"--tempco", &Request::temperatureCoefficient, colourcode::messageId("ppm/K such as 50 or a colour such as red")},
    {"--series", &Request::series, colourcode::messageId("E3, E6, E12, E24, E48, E96 or E192")},
    {"--from", &Request::from,
     colourcode::messageId("a list of values separated by commas or blanks, such as 1k,2k2,4k7 (no decimal comma: 4.7 "
                           "or 4R7), or @FILE, a file of one value a line")},
    {"--parts", &Request::parts, colourcode::messageId("2, 3 or 4 (combine), 2 or 3 (divide)")},
    {"--count", &Request::count,
     colourcode::messageId("how many answers to list, 1 to 1000, or questions to ask, 1 to 100")},
    {"--ratio", &Request::ratio, colourcode::messageId("VOUT / VIN such as 0.2424 or 8:33")},
    {"--total", &Request::total, colourcode::messageId("a range of R1 + R2 such as 50k..200k")},
    {"--output", &Request::output, colourcode::messageId("a range of the output resistance R1 ‖ R2 such as 5k..20k")},
    {"--leds", &Request::leds, colourcode::messageId("how many LEDs in the string, 1 to 100")},
    {"--kind", &Request::kind, colourcode::messageId("read, code or mixed")},
    {"--seed", &Request::seed, colourcode::messageId("a whole number, 0 to 4294967295")},
    {"--decades", &Request::decades, colourcode::messageId("LOW..HIGH, powers of ten such as 1..1M")},
    {"--with", &Request::with, colourcode::messageId("tolerance, other-end and hints, comma-separated, or none")},
    {"--progress", &Request::progress, colourcode::messageId("the progress JSON of an earlier answer")},
    {"--answer", &Request::answer, colourcode::messageId("an answer, such as 4k7 or yellow violet red")},
};

// Characters that show nothing where they stand: format characters (the byte-order mark, zero
// widths, joiners, direction marks and overrides, invisible operators, tags), fillers and
// variation selectors; and the line and paragraph separators, which break a line.
constexpr bool invisible(char32_t point) {
    constexpr struct {
        char32_t first, last;
    } ranges[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
        {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const auto& range : ranges) {
        if (point >= range.first && point <= range.last) return true;
    }
    return false;
}

// The well-formed UTF-8 sequence at `at` of a character beyond ASCII and C1's controls (U+00A0
// and up), or nothing.
std::optional<text::Utf8Sequence> wideSequence(std::string_view text, std::size_t at) {
    const auto sequence = text::decodeUtf8At(text, at);
    if (!sequence || sequence->point < 0xA0) return std::nullopt;
    return sequence;
}

// "\ufeff", "\U000e0041".
std::string pointEscape(char32_t point) {
    static constexpr char hex[] = "0123456789abcdef";
    const int digits = point > 0xFFFF ? 8 : 4;
    std::string text = digits == 8 ? "\\U" : "\\u";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) text += hex[(point >> shift) & 15];
    return text;
}

bool looksLikeNumber(std::string_view word) {
    return word.size() >= 2 && word[0] == '-' &&
           ((word[1] >= '0' && word[1] <= '9') || word[1] == '.' || word[1] == ',');
}

// Words as a list of a message, "a, b or c" in the language of the message.
template <class Words>
colourcode::Message wordList(const Words& words, colourcode::ListEnd end = colourcode::ListEnd::withOr) {
    std::vector<colourcode::Message> items;
    items.reserve(std::size(words));
    for (const auto& word : words) items.push_back(colourcode::word(std::string(word)));
    return colourcode::listMessage(std::move(items), end);
}

// "en, de, fr, ... or zh_CN": the languages of the answers.
colourcode::Message languageCodes() {
    std::vector<std::string_view> codes;
    for (const colourcode::ColourLanguage& language : colourcode::colourLanguages()) codes.push_back(language.code);
    return wordList(codes);
}

bool isHelp(std::string_view word) { return word == "--help" || word == "-h"; }

// "decode, encode, series, --help or --version".
colourcode::Message commandList() {
    std::vector<std::string_view> names;
    for (const CommandEntry& entry : commandTable()) names.push_back(entry.name);
    names.push_back("--help");
    names.push_back("--version");
    return wordList(names);
}

// "--json, --lang, --bands, ... --help and --version".
colourcode::Message optionList() {
    std::vector<std::string_view> names;
    for (const OptionRule& rule : optionRules) names.push_back(rule.name);
    names.push_back("--help");
    names.push_back("--version");
    return wordList(names, colourcode::ListEnd::withAnd);
}

bool takes(const CommandEntry& entry, std::string_view option) {
    for (std::string_view taken : entry.options) {
        if (taken == option) return true;
    }
    return false;
}

// "--bands, --tolerance, --tempco and --json".
colourcode::Message optionsOf(const CommandEntry& entry) {
    std::vector<std::string_view> names(entry.options.begin(), entry.options.end());
    names.push_back("--json");
    return wordList(names, colourcode::ListEnd::withAnd);
}

// `text` with control characters and broken UTF-8 as \xNN and invisible characters as \uNNNN
// (so that a message shows what is there: a byte-order mark before 1k is no 1k), cut after
// `most` characters (an escaped byte counting as one) with an ellipsis.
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
        } else if (const auto sequence = wideSequence(text, i)) {
            shown += invisible(sequence->point) ? pointEscape(sequence->point)
                                                : std::string(text.substr(i, sequence->length));
            i += sequence->length;
        } else {
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 15];
            ++i;
        }
    }
    return shown;
}

const OptionRule* ruleNamed(std::string_view name) {
    for (const OptionRule& rule : optionRules) {
        if (rule.name == name) return &rule;
    }
    return nullptr;
}

// Whether a word is an option of the command line (`--json`, `--count=3`): such a word is never
// taken as the value of the option before it, so `--count --json` is short of its value.
bool namesOption(std::string_view word) { return ruleNamed(word.substr(0, word.find('='))) != nullptr; }

// The words of a command line read one by one into a Request, then checked as a whole.
class ArgumentReader final {
public:
    explicit ArgumentReader(std::span<const std::string_view> words) : words_(words) {
        for (std::string_view word : words) help_ = help_ || isHelp(word);
    }

    std::optional<UsageError> readWords() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const std::string_view word = words_[i];
            if (isHelp(word)) continue;
            if (word == "--version") {
                version_ = true;
                continue;
            }
            auto error = word.empty() || word[0] != '-' || looksLikeNumber(word) ? readOperand(word) : readOption(i);
            if (error) return error;
        }
        return std::nullopt;
    }

    std::variant<Request, UsageError> finish() {
        if (version_ && !help_ && besidesVersion_) {
            return UsageError{said("%s: --version takes no other words but --json", quoted(*besidesVersion_))};
        }
        if (auto error = optionsMisplaced()) return *std::move(error);
        if (request_.language && !colourcode::colourLanguage(*request_.language)) {
            return UsageError{said("--lang %s: give %s", quoted(*request_.language), languageCodes()), "--lang"};
        }
        if (help_) {
            request_.command = Command::help;
        } else if (version_) {
            request_.command = Command::version;
        } else if (!command_) {
            return UsageError{said("no command: give %s", commandList())};
        } else {
            request_.command = command_->command;
        }
        return request_;
    }

private:
    struct Given {
        std::string_view option;
        std::string_view word;
    };

    // The command's name, or one of its operands.
    std::optional<UsageError> readOperand(std::string_view word) {
        if (!command_) {
            command_ = commandNamed(word);
            if (!command_)
                return UsageError{said("unknown command %s: the commands are %s", quoted(word), commandList())};
        } else {
            request_.operands.push_back(word);
        }
        if (!besidesVersion_) besidesVersion_ = word;
        return std::nullopt;
    }

    // The option at words_[i], and its value (`--name=value`, or the next word, taken).
    std::optional<UsageError> readOption(std::size_t& i) {
        const std::string_view word = words_[i];
        const std::size_t equals = word.find('=');
        const OptionRule* rule = ruleNamed(word.substr(0, equals));
        if (!rule) return UsageError{said("unknown option %s: the options are %s", quoted(word), optionList())};
        for (const Given& earlier : given_) {
            if (earlier.option == rule->name)
                return UsageError{said("%s: %s is given twice", quoted(word), rule->name), rule->name};
        }
        given_.push_back({rule->name, word});
        if (!rule->field) {
            if (equals != std::string_view::npos)
                return UsageError{said("%s: --json takes no value", quoted(word)), rule->name};
            request_.json = true;
            return std::nullopt;
        }
        if (!besidesVersion_) besidesVersion_ = word;
        if (equals != std::string_view::npos) {
            request_.*(rule->field) = word.substr(equals + 1);
        } else if (i + 1 < words_.size() && !isHelp(words_[i + 1]) && !namesOption(words_[i + 1])) {
            request_.*(rule->field) = words_[++i];
        } else if (!help_) { // with the help asked for, an option short of its value is no matter
            if (rule->field == &Request::language)
                return UsageError{said("%s needs a value: %s", quoted(word), languageCodes()), rule->name};
            return UsageError{said("%s needs a value: %s", quoted(word), said(rule->accepted)), rule->name};
        }
        return std::nullopt;
    }

    // An option given without a command, or to a command that does not take it.
    std::optional<UsageError> optionsMisplaced() const {
        for (const Given& option : given_) {
            if (option.option == "--json" || option.option == "--lang") continue;
            if (!command_)
                return UsageError{said("%s: an option of a command; give the command first, as in: ohmchromatix encode "
                                       "4k7 --bands 5",
                                       quoted(option.word))};
            if (!takes(*command_, option.option)) {
                return UsageError{said("%s: %s takes %s", quoted(option.word), command_->name, optionsOf(*command_)),
                                  option.option};
            }
        }
        return std::nullopt;
    }

    std::span<const std::string_view> words_;
    Request request_;
    bool help_ = false;
    bool version_ = false;
    const CommandEntry* command_ = nullptr;
    std::vector<Given> given_;
    std::optional<std::string_view> besidesVersion_; // the first word beside --version but --json
};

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
    ArgumentReader reader(words);
    if (auto error = reader.readWords()) return *std::move(error);
    return reader.finish();
}

} // namespace ohm::cli
