/*
 * Runs a command line from its words to an exit status. runCommandLine() offers the words to the
 * terminal quiz first; otherwise runCommand() parses them, answers help and version itself and
 * passes other commands to runRequest(). runCommand() writes nothing: it returns a status, the
 * text for standard output and the text for standard error, and runCommandLine() writes them at
 * the end. The status is 0 when done, 2 for a refusal and 1 when the output could not be written.
 * Files and streams go through POSIX descriptors, so interrupted calls and partial writes are
 * dealt with here.
 */
#include "cli/CommandLine.h"

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Facts.h"
#include "cli/Quiz.h"
#include "cli/Translation.h"
#include "cli/Version.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace ohm::cli {
namespace {

// The help, a message a section (translated where shown): the commands, options, values and
// examples stay as typed in every language.
constexpr const char* helpSections[] = {
    N_("Usage: ohmchromatix [COMMAND [ARGUMENT...] [OPTION...]]\n"
       "The resistor colour code: with no command, the point-and-click guide to four bands opens.\n"
       "\n"
       "Commands:\n"),
    N_("  decode COLOUR...   the value, tolerance and range of a code of 3 to 6 bands, and its\n"
       "                     reading from the other end where that makes a code too; one black\n"
       "                     band is a zero-ohm link\n"
       "                       ohmchromatix decode yellow violet red gold\n"
       "                       ohmchromatix decode BN BK BK BN BN RD\n"),
    N_("  encode VALUE       the bands of a value, whether it is in the series its tolerance fits,\n"
       "                     and its SMD codes; a letter after the value is its tolerance (4K7J)\n"
       "        [--bands 3|4|5|6] [--tolerance 1%|F|brown|none|...] [--tempco 50|red|...]\n"
       "                       ohmchromatix encode 4k7\n"
       "                       ohmchromatix encode 4k75 --bands 6 --tolerance 0.1% --tempco 25\n"),
    N_("  series VALUE       the preferred series (E3 to E192) holding a value; in each, the\n"
       "                     neighbours, how far the value lies from them and the nearer one;\n"
       "                     after a tolerance letter (4K7J) only the series it implies\n"
       "        [--series E3|E6|E12|E24|E48|E96|E192]\n"
       "                       ohmchromatix series 4k8 --series E24\n"),
    N_("  smd CODE           the value of a surface-mount code: 3 digits (472), 4 digits (4702),\n"
       "                     R for the point (4R7, R47) or EIA-96 (01C); both readings where two\n"
       "                     schemes read a code (10R)\n"
       "                       ohmchromatix smd 01C\n"),
    N_("  combine VALUE      the best ways to make a value from 1 to 4 parts, in series and in\n"
       "                     parallel, ranked by error, then fewer parts; from E24 across 1 Ω\n"
       "                     to 10 MΩ, another series, or the parts at hand (a list, or @FILE\n"
       "                     with one value a line); --tolerance (or a letter after the value)\n"
       "                     gives the parts' bands and, without --series or --from, the series;\n"
       "                     each way's range at the parts' tolerance, and a note where fewer\n"
       "                     parts lie within it already. The target and the parts span at most\n"
       "                     12 figures (4 parts: 10, among at most 1400 values), from the largest\n"
       "                     value down to the smallest figure written: 1.2345 with E24, not 1.23456\n"
       "        [--series E3|...|E192 | --from 1k,2k2,4k7|@FILE] [--parts 2|3|4]\n"
       "        [--tolerance 1%|F|...] [--count N (5)]\n"
       "                       ohmchromatix combine 4k8 --series E12 --parts 2\n"
       "                       ohmchromatix combine 3k3 --from 1k,2k2,4k7,10k\n"),
    N_("  divide VIN VOUT    a voltage divider: the top part R1 (VIN to the output) and the\n"
       "  divide --ratio R   bottom part R2 (output to ground) from E24 or --series/--from, ranked\n"
       "                     by the output's error, then fewer parts, then R1 + R2 (--total) or\n"
       "                     R1 ‖ R2 (--output) nearest the middle of its range, else the lowest\n"
       "                     current with R1 + R2 within 1 kΩ to 1 MΩ; each with the output, its\n"
       "                     worst case at the parts' tolerance, the current and the powers\n"
       "        [--series ...|--from ...] [--total 50k..200k | --output 5k..20k] [--parts 2|3]\n"
       "        [--tolerance 1%|...] [--count N (5)]\n"
       "                       ohmchromatix divide 12 3.3\n"
       "                       ohmchromatix divide --ratio 8:33 --series E96 --parts 3\n"),
    N_("  led VSUPPLY VF CURRENT\n"
       "                     the resistor for an LED, or a string of --leds N: the exact value,\n"
       "                     the nearest members below and above with the current and power each\n"
       "                     gives and the smallest power rating (1/16 to 5 W) of which that\n"
       "                     power is at most 50 %\n"
       "        [--series ...|--from ...] [--leds N (1)] [--count N (1)]\n"
       "                       ohmchromatix led 5 2.0 20mA\n"
       "                       ohmchromatix led 12 3.1 15m --leds 3\n"),
    N_("  quiz               a round of questions on the colour code, one a line, each answer read\n"
       "                     from a line of standard input: read a code (give its value) or code\n"
       "                     a value (give its colours); the score at the end; --json lists the\n"
       "                     round's questions and answers\n"
       "        [--kind read|code|mixed] [--bands 3|4|5|6|mixed] [--series E6|E12|E24|E96]\n"
       "        [--decades 1..1M] [--with tolerance,other-end,hints] [--count N (20)] [--seed N]\n"
       "                       ohmchromatix quiz --kind read --count 5\n"
       "                       ohmchromatix quiz --json --seed 7 --count 3\n"),
    N_("  --help             this text (also after a command's words)\n"
       "  --version          the version (alone, or with --json)\n"
       "\n"
       "Options:\n"
       "  --json             the same facts as one JSON object; a refusal is one too, on\n"
       "                     standard error\n"
       "  --lang CODE        the answers and this help in en, de, fr, es, it, pt_BR, pl, ru, ja\n"
       "                     or zh_CN; without it the locale's language (LANGUAGE, LC_ALL,\n"
       "                     LC_MESSAGES, LANG)\n"
       "\n"),
    N_("Values:     4K7 4k7 0R47 R47 2M2 470R 1G0 4700 4.7k \"4.7 kΩ\" 4.7kohm 4,7k, and\n"
       "            4K7J 1K00F: a tolerance letter after the letter code\n"
       "Lists:      --from 1k,2k2,4k7 or \"1k, 2k2\" or \"1k 2k2\": commas or blanks separate; a\n"
       "            comma always separates, so a list has no decimal comma (write 4.7 or 4R7);\n"
       "            @FILE: one value a line, # for a comment\n"
       "Tolerances: 10% ±5% +-2% 1 0.5% (percent), M K J G F D C B (IEC letters), colours, none\n"
       "Volts:      3.3 3V3 0.8 800m \"800 mV\" 12V, 1 mV to 10 kV; currents: 20mA \"20 mA\" 15m 0.02\n"
       "            150uA, 1 µA to 1 A; ratios: 0.2424 8:33; ranges: 50k..200k\n"
       "Colours:    black brown red orange yellow green blue violet (purple) grey (gray) white gold\n"
       "            silver pink, in any case, or BK BN RD OG YE GN BU VT GY WH GD SR PK, or their\n"
       "            names in every language of --lang (gelb, jaune, amarillo, żółty, жёлтый, 黄 ...)\n"
       "Exit status: 0 done, 1 the output could not be written (a reader gone, a full disk, standard\n"
       "output closed), 2 a word was not accepted.\n"),
};

// Under --json every message on standard error is a JSON object: whether any word is --json.
bool wantsJson(std::span<const std::string_view> words) {
    // Looks at the raw words because a refusal by the parser leaves no Request to ask. The two
    // agree on a plain --json, since the parser does not take that word as the value of an option
    // before it.
    for (std::string_view word : words) {
        if (word == "--json") return true;
    }
    return false;
}

// The command a refusal is about: the first word that names one, if any.
std::optional<std::string_view> commandOf(std::span<const std::string_view> words) {
    // Also works on the raw words, as the refusal may come before a command was recognised. For
    // "foo 4k7" it finds nothing, and the JSON refusal is made without a command.
    for (std::string_view word : words) {
        if (const CommandEntry* entry = commandNamed(word)) return entry->name;
    }
    return std::nullopt;
}

// The line on standard error: the message in the user's language, or under --json in English
// with the message for a translation.
std::string messageText(std::span<const std::string_view> words, int status, const colourcode::Message& message,
                        std::string_view option = {}) {
    // Only the JSON form carries the status and the option at fault; the plain line drops both.
    if (wantsJson(words)) return jsonRefusal(commandOf(words), status, message, option);
    return "ohmchromatix: " + translatedText(message) + "\n";
}

// A refused word means status 2 and an empty output, so nothing reaches standard output.
CommandOutcome refused(std::span<const std::string_view> words, const colourcode::Message& message,
                       std::string_view option) {
    return {2, "", messageText(words, 2, message, option)};
}

} // namespace

// The form for a caller that wants every command answered; the other overload takes the set of
// answers to choose from.
CommandOutcome runCommand(std::span<const std::string_view> words, const FileReader& readFile) {
    return runCommand(words, readFile, everyAnswer());
}

// The request holds views into words and a pointer to readFile, so both must stay alive until this
// returns. Help and version are answered here whatever answers holds.
CommandOutcome runCommand(std::span<const std::string_view> words, const FileReader& readFile,
                          std::span<const CommandAnswer> answers) {
    auto parsed = parseArguments(words);
    // Parsing yields either a request or an error, so std::get below cannot throw once this branch
    // is passed.
    if (auto* error = std::get_if<UsageError>(&parsed)) return refused(words, error->message, error->option);
    Request& request = std::get<Request>(parsed);
    // Must be set before runRequest(), because --from @FILE is refused when the request has no
    // reader.
    request.readFile = &readFile;
    // A generic lambda, because help and version hand over facts of different types while the
    // choice between JSON and text is the same.
    const auto render = [&](const auto& facts) { return request.json ? jsonAnswer(facts) : textAnswer(facts); };
    switch (request.command) {
    case Command::help: {
        // Under --json in English, as every JSON answer is.
        std::string help;
        // Sections are translated one at a time and joined in table order, so each must carry its
        // own line ends and blank lines.
        for (const char* section : helpSections) help += request.json ? section : _(section);
        return {0, render(HelpFacts{help}), ""};
    }
    case Command::version: return {0, render(VersionFacts{programVersion}), ""};
    default: break;
    }
    // The rendered text comes back as the value; a refusal goes through refused() with its option,
    // as a parsing error does.
    const auto answer = runRequest(request, answers);
    if (!answer.ok()) return refused(words, answer.refusal().said, answer.refusal().option);
    return {0, answer.value(), ""};
}

// Returns the whole content or the system's reason as a Refusal. Once the file is open, each
// return has to close the descriptor first.
colourcode::Result<std::string> readFileText(std::string_view path) {
    // A string_view need not end in a null character, which open() requires, hence the copy.
    const std::string name(path);
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    // A directory usually gets past this test, as it can be opened for reading; it is the first
    // read() that fails, and the reason is reported there.
    if (descriptor < 0) return colourcode::Refusal{colourcode::word(std::strerror(errno))};
    std::string text;
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        // A signal may interrupt read() before any data arrives. That is no failure, so this test
        // has to stand before the general one.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            // close() may change errno, so the reason is kept before the descriptor is closed.
            const int failure = errno;
            ::close(descriptor);
            return colourcode::Refusal{colourcode::word(std::strerror(failure))};
        }
        // Zero bytes mean the end of the file; an empty file therefore gives an empty text, not a
        // refusal.
        if (count == 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
        // Checked after each block, so the text exceeds the limit by at most one buffer of 65536
        // bytes before reading stops. This also ends the reading of a source that never ends, such
        // as a device. A file of exactly maxReadBytes is accepted.
        if (text.size() > maxReadBytes) {
            ::close(descriptor);
            // Shifting right by 20 turns bytes into whole MiB: 1048576 >> 20 is 1.
            return colourcode::Refusal{
                colourcode::said("larger than %s MiB, more than a list of parts can be", maxReadBytes >> 20)};
        }
    }
    ::close(descriptor);
    return text;
}

// Returns false at the first real failure with errno still as write() left it, which
// runCommandLine() reads for its message. Part of the text may be out by then. An empty text
// succeeds without a write.
bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            // Nothing was written when the call was interrupted, so the same text is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // write() may take less than it was offered, to a pipe for example. If it takes 4 of 10
        // bytes, the next turn offers the remaining 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Only EBADF means that the descriptor is closed; another failure counts as open. The question has
// to be asked before the program opens anything, because open() hands out the lowest free number
// and a later file could become descriptor 1.
bool standardOutputIsOpen() { return ::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF; }

// outputWasOpen is passed in rather than tested here, since by now descriptor 1 may belong to
// something else.
int runCommandLine(int argc, char** argv, bool outputWasOpen) {
    std::vector<std::string_view> words;
    // Starts at 1 to leave out the program's name. The views point into argv, so no word is
    // copied.
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    // A status from the quiz means that it has dealt with these words and the program is done;
    // without one, the words go on as an ordinary command.
    if (const auto status = runTerminalQuiz(words, outputWasOpen)) return *status;
    // The temporary FileReader lives until this call returns, which covers the use of the
    // request's pointer to it.
    const CommandOutcome outcome = runCommand(words, FileReader(readFileText));
    // A reader that has gone makes a write fail with EPIPE instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Starts as the command's own status and is replaced only if its output cannot be written.
    int status = outcome.status;
    std::optional<colourcode::Message> problem;
    // A refusal has no output, so a closed standard output does not matter to it and its status
    // stays 2.
    if (!outcome.output.empty()) {
        if (!outputWasOpen) {
            // No write is tried in this case, so the text cannot end up in a file that has since
            // been given descriptor 1.
            problem = colourcode::said("cannot write the output: standard output is closed");
        } else if (!writeAll(STDOUT_FILENO, outcome.output)) {
            // Reads the errno left by writeAll(), so no other call that could change it may come
            // between the two.
            problem = colourcode::said("cannot write the output: %s", std::strerror(errno));
        }
    }
    std::string error = outcome.error;
    if (problem) {
        // Replaces the 0 of a command that worked but whose answer did not get out in full.
        status = 1;
        error += messageText(words, 1, *problem);
    }
    // The result is ignored: if standard error fails as well there is nowhere left to report it,
    // and the exit status still tells the outcome.
    writeAll(STDERR_FILENO, error);
    return status;
}

} // namespace ohm::cli
