#include "cli/CommandLine.h"

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ohm::cli {
namespace {

constexpr std::string_view helpText = R"(Usage: ohmchromatix [COMMAND [ARGUMENT...] [OPTION...]]
The resistor colour code: with no command, the point-and-click guide to four bands opens.

Commands:
  decode COLOUR...   the value, tolerance and range of a code of 3 to 6 bands
                       ohmchromatix decode yellow violet red gold
                       ohmchromatix decode BN BK BK BN BN RD
  encode VALUE       the bands of a value, and whether it is in the series its tolerance fits
        [--bands 3|4|5|6] [--tolerance 1%|brown|...] [--tempco 50|red|...]
                       ohmchromatix encode 4k7
                       ohmchromatix encode 4k75 --bands 6 --tolerance 0.1% --tempco 25
  series VALUE       the preferred series (E3 to E192) holding a value, and its neighbours
        [--series E3|E6|E12|E24|E48|E96|E192]
                       ohmchromatix series 4k8 --series E24
  --help             this text
  --version          the version

Options:
  --json             the same facts as one JSON object

Values:  4K7 4k7 0R47 R47 2M2 470R 1G0 4700 4.7k "4.7 kΩ" 4.7kohm 4,7k
Colours: black brown red orange yellow green blue violet (purple) grey (gray) white gold
         silver pink, in any case, or BK BN RD OG YE GN BU VT GY WH GD SR PK
Exit status: 0 done, 1 output could not be written, 2 a word was not accepted.
)";

} // namespace

CommandOutcome runCommand(std::span<const std::string_view> words) {
    auto parsed = parseArguments(words);
    if (auto* error = std::get_if<UsageError>(&parsed)) return {2, "", "ohmchromatix: " + error->message + "\n"};
    const Request& request = std::get<Request>(parsed);
    switch (request.command) {
    case Command::help: return {0, std::string(helpText), ""};
    case Command::version: return {0, "ohmchromatix " + std::string(programVersion) + "\n", ""};
    default: break;
    }
    CommandReport report = runRequest(request);
    if (!report.error.empty()) return {2, "", "ohmchromatix: " + report.error + "\n"};
    return {0, std::move(report.output), ""};
}

int runCommandLine(int argc, char** argv) {
    std::vector<std::string_view> words;
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    const CommandOutcome outcome = runCommand(words);
    std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout);
    std::fwrite(outcome.error.data(), 1, outcome.error.size(), stderr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int cause = errno;
        std::fprintf(stderr, "ohmchromatix: cannot write the output: %s\n", std::strerror(cause));
        return 1;
    }
    return outcome.status;
}

} // namespace ohm::cli
