// The command line's answers for the page, in modules of their own (ohmcompanion.js/.wasm, and
// each other module cmake/Web.cmake's ohm_companion_module() makes from this file): each
// answers the commands OHM_MODULE_COMMANDS names and links only their code. The page writes a
// command's words, each ended by a NUL, into the module's memory and calls companion_run; the
// outcome stays here until the next run, and the page reads its two texts (UTF-8) and the
// status.

#include "cli/Answers.h"
#include "cli/CommandLine.h"
#include "cli/Json.h"
#include "colourcode/BandCode.h"
#include "colourcode/Colour.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

ohm::cli::CommandOutcome lastOutcome;

// The commands this module answers, as ohm_companion_module() lists them.
constexpr ohm::cli::Command moduleCommands[] = {OHM_MODULE_COMMANDS};
constexpr auto moduleAnswers = ohm::cli::answersOf(moduleCommands);

// The colours and what each stands for in each kind of band, and the role of every band of
// every band count, so that the page offers exactly what the library reads.
std::string colourTable() {
    using namespace ohm::colourcode;
    ohm::cli::JsonWriter json;
    auto optionalNumber = [&](const char* key, std::optional<int> value) {
        json.key(key);
        if (value)
            json.number(std::to_string(*value));
        else
            json.null();
    };
    json.beginObject().key("colours").beginArray();
    for (const Colour colour : allColours) {
        json.beginObject().key("name").string(colourName(colour)).key("code").string(colourAbbreviation(colour));
        optionalNumber("figure", figureOf(colour));
        optionalNumber("multiplier_exponent", multiplierExponentOf(colour));
        json.key("tolerance");
        if (const auto tolerance = toleranceOf(colour))
            json.string(toleranceText(*tolerance));
        else
            json.null();
        optionalNumber("ppm_per_kelvin", temperatureCoefficientOf(colour));
        json.endObject();
    }
    json.endArray().key("roles").beginObject();
    for (int count = 3; count <= 6; ++count) {
        json.key(std::to_string(count)).beginArray();
        for (int position = 0; position < count; ++position) json.string(bandRole(count, position));
        json.endArray();
    }
    json.endObject().endObject();
    return json.text();
}

} // namespace

extern "C" {

// Room for `size` bytes of words; the page frees it with companion_free after the run.
EMSCRIPTEN_KEEPALIVE char* companion_alloc(int size) {
    return static_cast<char*>(std::malloc(size > 0 ? static_cast<std::size_t>(size) : 1));
}

EMSCRIPTEN_KEEPALIVE void companion_free(char* words) { std::free(words); }

// Runs the command in `words`: `size` bytes holding each word followed by a NUL. Returns the
// exit status (0, or 2 with the one-line refusal as the error text). No words is refused as the
// command line refuses an empty command, so the page never opens anything by accident.
EMSCRIPTEN_KEEPALIVE int companion_run(const char* words, int size) {
    std::vector<std::string_view> split;
    const std::string_view all(words, size > 0 ? static_cast<std::size_t>(size) : 0);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\0', start), all.size());
        split.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    if (split.empty()) {
        lastOutcome = {2, {}, "ohmchromatix: no command given\n"};
        return lastOutcome.status;
    }
    lastOutcome = ohm::cli::runCommand(split, {}, moduleAnswers);
    return lastOutcome.status;
}

// Makes the colour table (colourTable above) the outcome's output text.
EMSCRIPTEN_KEEPALIVE void companion_colours() { lastOutcome = {0, colourTable(), {}}; }

EMSCRIPTEN_KEEPALIVE const char* companion_output() { return lastOutcome.output.data(); }
EMSCRIPTEN_KEEPALIVE int companion_output_size() { return static_cast<int>(lastOutcome.output.size()); }
EMSCRIPTEN_KEEPALIVE const char* companion_error() { return lastOutcome.error.data(); }
EMSCRIPTEN_KEEPALIVE int companion_error_size() { return static_cast<int>(lastOutcome.error.size()); }

} // extern "C"
