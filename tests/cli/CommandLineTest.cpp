#include "cli/CommandLine.h"
#include "cli/Arguments.h"
#include "cli/JsonCheck.h"
#include "cli/Version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::cli {
namespace {

CommandOutcome run(const std::vector<std::string_view>& words) { return runCommand(words); }

std::string joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (std::string_view word : words) text += std::string(text.empty() ? "" : " ") + std::string(word);
    return text;
}

struct Answer {
    std::vector<std::string_view> words;
    std::string output;
};

// The facts, one a line, exactly.
TEST(CommandLine, Answers) {
    const std::vector<Answer> cases{
        {{"decode", "yellow", "violet", "red", "gold"},
         "colours: yellow violet red gold\nvalue: 4.7 kΩ\ntolerance: ±5 %\nrange: 4.465 kΩ to 4.935 kΩ\n"},
        {{"decode", "GD", "RD", "VT", "YE"},
         "note: read from the other end; the bands as given make no code\ncolours: yellow violet red gold\n"
         "value: 4.7 kΩ\ntolerance: ±5 %\nrange: 4.465 kΩ to 4.935 kΩ\n"},
        {{"decode", "Brown", "BLACK", "bk", "brown", "BN", "red"},
         "colours: brown black black brown brown red\nvalue: 1 kΩ\ntolerance: ±1 %\nrange: 990 Ω to 1.01 kΩ\n"
         "temperature coefficient: 50 ppm/K\n"},
        {{"decode", "orange", "gray", "purple"},
         "colours: orange grey violet\nvalue: 380 MΩ\ntolerance: ±20 % (no band)\nrange: 304 MΩ to 456 MΩ\n"
         "from the other end: violet grey orange: 78 kΩ ±20 %, range 62.4 kΩ to 93.6 kΩ\n"
         "likelier: cannot tell: 380 MΩ is not in E6, 78 kΩ is not in E6\n"},
        // Readable from both ends: the series of the tolerance tells, where only one reading is in it.
        {{"decode", "brown", "black", "black", "brown", "brown"},
         "colours: brown black black brown brown\nvalue: 1 kΩ\ntolerance: ±1 %\nrange: 990 Ω to 1.01 kΩ\n"
         "from the other end: brown brown black black brown: 110 Ω ±1 %, range 108.9 Ω to 111.1 Ω\n"
         "likelier: cannot tell: 1 kΩ is in E96, 110 Ω is in E96\n"},
        {{"decode", "brown", "red", "black", "black", "brown"},
         "colours: brown red black black brown\nvalue: 120 Ω\ntolerance: ±1 %\nrange: 118.8 Ω to 121.2 Ω\n"
         "from the other end: brown black black red brown: 10 kΩ ±1 %, range 9.9 kΩ to 10.1 kΩ\n"
         "likelier: from the other end: 120 Ω is not in E96, 10 kΩ is in E96\n"},
        {{"decode", "brown", "red", "brown", "brown", "brown", "red"},
         "colours: brown red brown brown brown red\nvalue: 1.21 kΩ\ntolerance: ±1 %\nrange: 1.1979 kΩ to 1.2221 kΩ\n"
         "temperature coefficient: 50 ppm/K\n"
         "from the other end: red brown brown brown red brown: 2.11 kΩ ±2 %, range 2.0678 kΩ to 2.1522 kΩ, 100 ppm/K\n"
         "likelier: as given: 1.21 kΩ is in E96, 2.11 kΩ is not in E48\n"},
        // As given it starts with a black figure, which no part does: the other end is likelier.
        {{"decode", "black", "brown", "brown", "red", "brown", "red"},
         "colours: black brown brown red brown red\nvalue: 1.1 kΩ\ntolerance: ±1 %\nrange: 1.089 kΩ to 1.111 kΩ\n"
         "temperature coefficient: 50 ppm/K\n"
         "from the other end: red brown red brown brown black: 2.12 kΩ ±1 %, range 2.0988 kΩ to 2.1412 kΩ, 250 ppm/K\n"
         "likelier: from the other end: the bands as given start with a black figure, which no part does\n"},
        // The same bands either way round: one reading.
        {{"decode", "red", "violet", "violet", "red"},
         "colours: red violet violet red\nvalue: 270 MΩ\ntolerance: ±2 %\nrange: 264.6 MΩ to 275.4 MΩ\n"},
        {{"decode", "BK"}, "note: a single black band is a zero-ohm link\ncolours: black\nvalue: 0 Ω\n"},
        {{"encode", "4k7"},
         "value: 4.7 kΩ\nband 1: yellow (first figure 4)\nband 2: violet (second figure 7)\n"
         "band 3: red (multiplier x100)\nband 4: gold (tolerance ±5 %)\ncolours: yellow violet red gold\n"
         "tolerance: ±5 %\nrange: 4.465 kΩ to 4.935 kΩ\nE24: 4.7 kΩ is a member\nSMD codes: 472 (3-digit), 4701 (4-digit)\n"},
        {{"encode", "4k8"},
         "value: 4.8 kΩ\nband 1: yellow (first figure 4)\nband 2: grey (second figure 8)\n"
         "band 3: red (multiplier x100)\nband 4: gold (tolerance ±5 %)\ncolours: yellow grey red gold\n"
         "tolerance: ±5 %\nrange: 4.56 kΩ to 5.04 kΩ\nE24: 4.8 kΩ is not a member\n"
         "nearest below in E24: 4.7 kΩ\nnearest above in E24: 5.1 kΩ\nSMD codes: 482 (3-digit), 4801 (4-digit)\n"},
        {{"encode", "0R47", "--bands", "3"},
         "value: 0.47 Ω\nband 1: yellow (first figure 4)\nband 2: violet (second figure 7)\n"
         "band 3: silver (multiplier x0.01)\ncolours: yellow violet silver\ntolerance: ±20 % (no band)\n"
         "range: 0.376 Ω to 0.564 Ω\nE6: 0.47 Ω is a member\nSMD codes: R47 (3-digit), R470 (4-digit)\n"},
        {{"encode", "10k", "--bands=6", "--tolerance=0.1%", "--tempco=25"},
         "value: 10 kΩ\nband 1: brown (first figure 1)\nband 2: black (second figure 0)\n"
         "band 3: black (third figure 0)\nband 4: red (multiplier x100)\nband 5: violet (tolerance ±0.1 %)\n"
         "band 6: yellow (temperature coefficient 25 ppm/K)\ncolours: brown black black red violet yellow\n"
         "tolerance: ±0.1 %\nrange: 9.99 kΩ to 10.01 kΩ\ntemperature coefficient: 25 ppm/K\n"
         "E192: 10 kΩ is a member\nSMD codes: 103 (3-digit), 1002 (4-digit), 01C (EIA-96)\n"},
        {{"series", "4k8", "--series", "E24"},
         "value: 4.8 kΩ\nmember of: none\nE24: not a member, next below 4.7 kΩ (+2.13 %), next above 5.1 kΩ (-5.88 %), "
         "nearer 4.7 kΩ\n"},
        // Nearer by the offset relative to each neighbour: 4.9 kΩ lies 200 Ω from both.
        {{"series", "4k9", "--series", "E24"},
         "value: 4.9 kΩ\nmember of: none\nE24: not a member, next below 4.7 kΩ (+4.26 %), next above 5.1 kΩ (-3.92 %), "
         "nearer 5.1 kΩ\n"},
        {{"series", "1.2", "--series", "E6"},
         "value: 1.2 Ω\nmember of: none\nE6: not a member, next below 1 Ω (+20 %), next above 1.5 Ω (-20 %), nearer both alike\n"},
        {{"series", "4.7 kΩ"},
         "value: 4.7 kΩ\nmember of: E3 E6 E12 E24 E192\n"
         "E3: member, next below 2.2 kΩ (+113.64 %), next above 10 kΩ (-53 %), nearer 10 kΩ\n"
         "E6: member, next below 3.3 kΩ (+42.42 %), next above 6.8 kΩ (-30.88 %), nearer 6.8 kΩ\n"
         "E12: member, next below 3.9 kΩ (+20.51 %), next above 5.6 kΩ (-16.07 %), nearer 5.6 kΩ\n"
         "E24: member, next below 4.3 kΩ (+9.3 %), next above 5.1 kΩ (-7.84 %), nearer 5.1 kΩ\n"
         "E48: not a member, next below 4.64 kΩ (+1.29 %), next above 4.87 kΩ (-3.49 %), nearer 4.64 kΩ\n"
         "E96: not a member, next below 4.64 kΩ (+1.29 %), next above 4.75 kΩ (-1.05 %), nearer 4.75 kΩ\n"
         "E192: member, next below 4.64 kΩ (+1.29 %), next above 4.75 kΩ (-1.05 %), nearer 4.75 kΩ\n"},
        {{"--version"}, "ohmchromatix " + std::string(programVersion) + "\n"},
    };
    for (const Answer& c : cases) {
        const CommandOutcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        EXPECT_EQ(outcome.output, c.output) << joined(c.words);
        EXPECT_EQ(outcome.error, "") << joined(c.words);
    }
}

// The choices encode makes when it is not told.
TEST(CommandLine, EncodeDefaults) {
    struct Case {
        std::vector<std::string_view> words;
        std::string colours;
    };
    const std::vector<Case> cases{
        {{"encode", "4k7"}, "colours: yellow violet red gold\n"},
        {{"encode", "4k75"}, "colours: yellow violet green brown brown\n"},
        {{"encode", "4k7", "--bands", "5"}, "colours: yellow violet black brown brown\n"},
        {{"encode", "4k7", "--bands", "6"}, "colours: yellow violet black brown brown brown\n"},
        {{"encode", "4k7", "--tempco", "red"}, "colours: yellow violet black brown brown red\n"},
        {{"encode", "4k7", "--tolerance", "none"}, "colours: yellow violet red\n"},
        {{"encode", "4k7", "--tolerance", "20%"}, "colours: yellow violet red\n"},
        {{"encode", "4k7", "--tolerance", "10 %"}, "colours: yellow violet red silver\n"},
        {{"encode", "4k7", "--tolerance", "±2%"}, "colours: yellow violet red red\n"},
        {{"encode", "4k7", "--tolerance", "+/-0.5%"}, "colours: yellow violet red green\n"},
        {{"encode", "4k7", "--tolerance", "0,25"}, "colours: yellow violet red blue\n"},
        {{"encode", "4k7", "--tolerance", "0.020%"}, "colours: yellow violet red yellow\n"},
        {{"encode", "4k7", "--tolerance", "grey"}, "colours: yellow violet red grey\n"},
        {{"encode", "4k7", "--tolerance", "OG"}, "colours: yellow violet red orange\n"},
        {{"encode", "4k7", "--bands", "6", "--tempco", "250 ppm/K"}, "colours: yellow violet black brown brown black\n"},
        {{"encode", "4k7", "--bands", "6", "--tempco", "1ppm"}, "colours: yellow violet black brown brown grey\n"},
        {{"--json", "encode", "R01", "--bands", "4"}, ""},
        // Forms people write, and the IEC letters.
        {{"encode", "4k7", "--tolerance", "NONE"}, "colours: yellow violet red\n"},
        {{"encode", "4k7", "--tolerance", "None"}, "colours: yellow violet red\n"},
        {{"encode", "4k7", "--tolerance", "+-1%"}, "colours: yellow violet red brown\n"},
        {{"encode", "4k7", "--tolerance", "J"}, "colours: yellow violet red gold\n"},
        {{"encode", "4k7", "--tolerance", "K"}, "colours: yellow violet red silver\n"},
        {{"encode", "4k7", "--tolerance", "G"}, "colours: yellow violet red red\n"},
        {{"encode", "4k7", "--tolerance", "f"}, "colours: yellow violet red brown\n"},
        {{"encode", "4k7", "--tolerance", "D"}, "colours: yellow violet red green\n"},
        {{"encode", "4k7", "--tolerance", "C"}, "colours: yellow violet red blue\n"},
        {{"encode", "4k7", "--tolerance", "B"}, "colours: yellow violet red violet\n"},
        {{"encode", "4k7", "--tolerance", "M"}, "colours: yellow violet red\n"},
        {{"encode", "4k7", "--tempco", "±50 ppm/°C"}, "colours: yellow violet black brown brown red\n"},
        {{"encode", "4k7", "--tempco", "50 ppm/°C"}, "colours: yellow violet black brown brown red\n"},
        {{"encode", "4k7", "--tempco", "+-25ppm/K"}, "colours: yellow violet black brown brown yellow\n"},
    };
    for (const Case& c : cases) {
        const CommandOutcome outcome = run(c.words);
        ASSERT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        if (!c.colours.empty()) {
            EXPECT_NE(outcome.output.find(c.colours), std::string::npos) << joined(c.words) << "\n" << outcome.output;
        }
    }
}

struct Refusal {
    std::vector<std::string_view> words;
    std::string error;
};

// Bad input: one line naming the word at fault and what would be accepted, status 2, no output.
TEST(CommandLine, Refusals) {
    const std::vector<Refusal> cases{
        {{"frobnicate"}, "unknown command 'frobnicate': the commands are decode, encode, series, smd, combine, --help or --version"},
        {{"-h", "--bands", "4"}, "'--bands': an option of a command; give the command first, as in: ohmchromatix encode 4k7 --bands 5"},
        // Every word must be one the command line takes, beside --help and --version too.
        {{"--version", "extra"}, "unknown command 'extra': the commands are decode, encode, series, smd, combine, --help or --version"},
        {{"--help", "garbage"}, "unknown command 'garbage': the commands are decode, encode, series, smd, combine, --help or --version"},
        {{"--frob", "--help"},
         "unknown option '--frob': the options are --json, --bands, --tolerance, --tempco, --series, --from, --parts, --count, --help and --version"},
        {{"--version", "decode", "red"}, "'decode': --version takes no other words but --json"},
        {{"decode", "red", "red", "red", "--version"}, "'decode': --version takes no other words but --json"},
        // No part starts with a black figure: the other end does not count then.
        {{"decode", "red", "red", "red", "black"},
         "decode: 'black': black cannot be the 4th band (tolerance) of a 4-band code: that band is brown, red, orange, "
         "yellow, green, blue, violet, grey, gold or silver; from the other end it would start with a black figure, "
         "which no part does"},
        {{"decode", "gold", "black", "black"},
         "decode: 'gold': gold cannot be the 1st band (first figure) of a 3-band code: that band is black, brown, red, "
         "orange, yellow, green, blue, violet, grey or white; from the other end it would start with a black figure, "
         "which no part does"},
        {{"decode", "red"},
         "decode: 1 colour: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: ohmchromatix decode "
         "yellow violet red gold"},
        {{"encode", "0.001"},
         "encode: '0.001': 1 mΩ is below the smallest 4-band value, 10 mΩ: the multiplier ends at x0.001 (pink) and "
         "no code starts with a black figure"},
        {{"encode", "0.002", "--bands", "5"},
         "encode: '0.002': 2 mΩ is below the smallest 5-band value, 0.1 Ω: the multiplier ends at x0.001 (pink) and "
         "no code starts with a black figure"},
        {{"encode", "0.0047"},
         "encode: '0.0047': 4.7 mΩ is below the smallest 4-band value, 10 mΩ: the multiplier ends at x0.001 (pink) "
         "and no code starts with a black figure"},
        {{"encode", "4k7", "--tolerance", "E"},
         "encode: --tolerance 'E': not a tolerance: give 20% (no band, 3 bands), 10, 5, 2, 1, 0.5, 0.25, 0.1, 0.05 or "
         "0.02%, the letters M K J G F D C B, or brown, red, orange, yellow, green, blue, violet, grey, gold, silver or none"},
        {{"encode", "4k7", "--tempco", "±30 ppm/°C"},
         "encode: --tempco '±30 ppm/°C': no band marks 30 ppm/K: give 250, 100, 50, 25, 20, 15, 10, 5 or 1 (ppm/K), or "
         "black, brown, red, yellow, green, orange, blue, violet or grey"},
        {{"decode", "--frob"},
         "unknown option '--frob': the options are --json, --bands, --tolerance, --tempco, --series, --from, --parts, --count, --help and --version"},
        {{"-x"}, "unknown option '-x': the options are --json, --bands, --tolerance, --tempco, --series, --from, --parts, --count, --help and --version"},
        {{"decode", "red", "red", "red", "--bands", "4"}, "'--bands': decode takes --json"},
        {{"series", "4k7", "--tolerance", "5%"}, "'--tolerance': series takes --series and --json"},
        {{"encode", "4k7", "--series", "E24"}, "'--series': encode takes --bands, --tolerance, --tempco and --json"},
        {{"encode", "4k7", "--bands"}, "'--bands' needs a value: 3, 4, 5 or 6"},
        {{"encode", "4k7", "--bands", "4", "--bands", "5"}, "'--bands': --bands is given twice"},
        {{"encode", "4k7", "--json=yes"}, "'--json=yes': --json takes no value"},
        {{"decode", "red", "red"}, "decode: 2 colours: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: ohmchromatix decode yellow violet red gold"},
        {{"decode"}, "decode: 0 colours: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: ohmchromatix decode yellow violet red gold"},
        {{"decode", "red", "red", "red", "red", "red", "red", "blue"}, "decode: 'blue': a 7th band; a code has 3 to 6 bands"},
        {{"decode", "yellow", "blu", "red"},
         "decode: 'blu' is not a colour: give black, brown, red, orange, yellow, green, blue, violet (purple), grey "
         "(gray), white, gold, silver, pink or BK BN RD OG YE GN BU VT GY WH GD SR PK"},
        {{"decode", "GD", "red", "red", "gold"},
         "decode: 'GD': gold cannot be the 1st band (first figure) of a 4-band code: that band is black, brown, red, "
         "orange, yellow, green, blue, violet, grey or white"},
        {{"decode", "red", "red", "red", "pink"},
         "decode: 'pink': pink cannot be the 4th band (tolerance) of a 4-band code: that band is brown, red, "
         "orange, yellow, green, blue, violet, grey, gold or silver"},
        {{"decode", "red", "red", "red", "red", "red", "gold"},
         "decode: 'gold': gold cannot be the 6th band (temperature coefficient) of a 6-band code: that band is "
         "black, brown, red, orange, yellow, green, blue, violet or grey"},
        {{"encode"}, "encode needs a value, as in: ohmchromatix encode 4k7"},
        {{"series"}, "series needs a value, as in: ohmchromatix series 4k7"},
        {{"encode", "4.7", "kΩ"}, "encode: 'kΩ': one value only (put a value with a blank in quotes: \"4.7 kΩ\")"},
        {{"encode", "-4k7"}, "encode: '-4k7': a resistance cannot be negative"},
        {{"series", "-1"}, "series: '-1': a resistance cannot be negative"},
        {{"encode", ""}, "encode: '': an empty value; write it as 4K7, 0R47, 4700, 4.7k or 4.7 kΩ"},
        {{"encode", "0"}, "encode: '0': zero has no figures to mark (a zero-ohm link carries one black band)"},
        {{"series", "0.000"}, "series: '0.000': zero is in no series"},
        {{"encode", "4,700"}, "encode: '4,700': the comma could separate thousands or decimals: write 4700 or 4.700"},
        {{"encode", "4k75", "--bands", "4"},
         "encode: '4k75': 4.75 kΩ has 3 significant figures; a 4-band code carries 2 (5 and 6 bands carry 3)"},
        {{"encode", "4751"},
         "encode: '4751': 4.751 kΩ has 4 significant figures; a 5-band code carries 3 (no colour code carries more than 3)"},
        {{"encode", "100G"}, "encode: '100G': 100 GΩ needs a multiplier above x10^9 (white); the largest 4-band value is 99 GΩ"},
        {{"encode", "4k7", "--bands", "7"}, "encode: --bands '7': give 3, 4, 5 or 6"},
        {{"encode", "4k7", "--tolerance", "3%"},
         "encode: --tolerance '3%': no band marks ±3 %: give 20% (no band, 3 bands), 10, 5, 2, 1, 0.5, 0.25, 0.1, "
         "0.05 or 0.02%, the letters M K J G F D C B, or brown, red, orange, yellow, green, blue, violet, grey, gold, silver or none"},
        {{"encode", "4k7", "--tolerance", "0.05%"}, "encode: --tolerance '0.05%': ±0.05 % is marked orange or grey: give the colour"},
        {{"encode", "4k7", "--tolerance", "white"},
         "encode: --tolerance 'white': white is no tolerance colour: give 20% (no band, 3 bands), 10, 5, 2, 1, 0.5, "
         "0.25, 0.1, 0.05 or 0.02%, the letters M K J G F D C B, or brown, red, orange, yellow, green, blue, violet, grey, gold, silver or none"},
        {{"encode", "4k7", "--tolerance", "5%%"},
         "encode: --tolerance '5%%': not a tolerance: give 20% (no band, 3 bands), 10, 5, 2, 1, 0.5, 0.25, 0.1, "
         "0.05 or 0.02%, the letters M K J G F D C B, or brown, red, orange, yellow, green, blue, violet, grey, gold, silver or none"},
        {{"encode", "4k7", "--bands", "4", "--tolerance", "none"},
         "encode: --bands '4' --tolerance 'none': ±20 % is marked by leaving the tolerance band off: that is the 3-band code"},
        {{"encode", "4k7", "--bands", "3", "--tolerance", "gold"},
         "encode: --bands '3' --tolerance 'gold': a 3-band code has no tolerance band (it is ±20 %); a tolerance band "
         "needs 4 to 6 bands"},
        {{"encode", "4k7", "--tolerance", "none", "--tempco", "50"},
         "encode: --tolerance 'none' --tempco '50': ±20 % is marked by leaving the tolerance band off: that is the "
         "3-band code"},
        {{"encode", "4k7", "--bands", "5", "--tempco", "50"},
         "encode: --bands '5' --tempco '50': only a 6-band code carries a temperature coefficient"},
        {{"encode", "4k7", "--tempco", "30"},
         "encode: --tempco '30': no band marks 30 ppm/K: give 250, 100, 50, 25, 20, 15, 10, 5 or 1 (ppm/K), or "
         "black, brown, red, yellow, green, orange, blue, violet or grey"},
        {{"encode", "4k7", "--tempco", "gold"},
         "encode: --tempco 'gold': gold is no temperature-coefficient colour: give 250, 100, 50, 25, 20, 15, 10, 5 "
         "or 1 (ppm/K), or black, brown, red, yellow, green, orange, blue, violet or grey"},
        {{"series", "4k7", "--series", "E25"}, "series: --series 'E25': give E3, E6, E12, E24, E48, E96 or E192"},
        // Control characters and broken UTF-8 in a word do not break the line.
        {{"decode", "red\nred", "red", "red"},
         "decode: 'red\\x0ared' is not a colour: give black, brown, red, orange, yellow, green, blue, violet (purple), "
         "grey (gray), white, gold, silver, pink or BK BN RD OG YE GN BU VT GY WH GD SR PK"},
        {{"\x1b[2J\xff\xc2\x85\xce\xa9"}, "unknown command '\\x1b[2J\\xff\\xc2\\x85Ω': the commands are decode, encode, series, smd, combine, --help or --version"},
    };
    for (const Refusal& c : cases) {
        const CommandOutcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, 2) << joined(c.words);
        EXPECT_EQ(outcome.output, "") << joined(c.words);
        EXPECT_EQ(outcome.error, "ohmchromatix: " + c.error + "\n") << joined(c.words);
    }
}

TEST(CommandLine, HelpWinsWhereverItStandsAndListsTheCommands) {
    for (const std::vector<std::string_view>& words :
         std::vector<std::vector<std::string_view>>{{"--help"}, {"-h"}, {"decode", "--help"}, {"--version", "--help"},
                                                    {"encode", "4k7", "--bands", "9", "--help"}, {"encode", "--bands", "-h"}}) {
        const CommandOutcome outcome = run(words);
        EXPECT_EQ(outcome.status, 0) << joined(words);
        EXPECT_EQ(outcome.error, "");
        for (const char* part : {"decode COLOUR", "encode VALUE", "series VALUE", "--json", "--version",
                                 "ohmchromatix decode yellow violet red gold", "ohmchromatix encode 4k7",
                                 "ohmchromatix series 4k8 --series E24"}) {
            EXPECT_NE(outcome.output.find(part), std::string::npos) << part;
        }
    }
}

// Every JSON answer is one well-formed object on one line, with the facts of the text answer.
TEST(CommandLine, JsonAnswers) {
    const std::vector<Answer> cases{
        {{"decode", "yellow", "violet", "red", "gold", "--json"},
         R"({"command":"decode","colours":["yellow","violet","red","gold"],"read_backwards":false,)"
         R"("value":{"ohms":4700,"text":"4.7 kΩ"},"tolerance":{"percent":5,"text":"±5 %"},)"
         R"("range":{"low":{"ohms":4465,"text":"4.465 kΩ"},"high":{"ohms":4935,"text":"4.935 kΩ"}},)"
         R"("temperature_coefficient":null,"zero_ohm_link":false,"series":{"name":"E24","member":true},)"
         R"("other_reading":null,"likelier":null,"likelier_by":null})"
         "\n"},
        {{"--json", "decode", "RD", "BN", "BN", "BK", "BK", "BN"},
         R"({"command":"decode","colours":["brown","black","black","brown","brown","red"],"read_backwards":true,)"
         R"("value":{"ohms":1000,"text":"1 kΩ"},"tolerance":{"percent":1,"text":"±1 %"},)"
         R"("range":{"low":{"ohms":990,"text":"990 Ω"},"high":{"ohms":1010,"text":"1.01 kΩ"}},)"
         R"("temperature_coefficient":{"ppm_per_kelvin":50,"text":"50 ppm/K"},"zero_ohm_link":false,)"
         R"("series":{"name":"E96","member":true},"other_reading":null,"likelier":null,"likelier_by":null})"
         "\n"},
        {{"decode", "brown", "red", "black", "black", "brown", "--json"},
         R"({"command":"decode","colours":["brown","red","black","black","brown"],"read_backwards":false,)"
         R"("value":{"ohms":120,"text":"120 Ω"},"tolerance":{"percent":1,"text":"±1 %"},)"
         R"("range":{"low":{"ohms":118.8,"text":"118.8 Ω"},"high":{"ohms":121.2,"text":"121.2 Ω"}},)"
         R"("temperature_coefficient":null,"zero_ohm_link":false,"series":{"name":"E96","member":false},)"
         R"("other_reading":{"colours":["brown","black","black","red","brown"],"value":{"ohms":10000,"text":"10 kΩ"},)"
         R"("tolerance":{"percent":1,"text":"±1 %"},"range":{"low":{"ohms":9900,"text":"9.9 kΩ"},)"
         R"("high":{"ohms":10100,"text":"10.1 kΩ"}},"temperature_coefficient":null,"series":{"name":"E96","member":true}},)"
         R"("likelier":"other_reading","likelier_by":"series"})"
         "\n"},
        {{"decode", "black", "--json"},
         R"({"command":"decode","colours":["black"],"read_backwards":false,"value":{"ohms":0,"text":"0 Ω"},)"
         R"("tolerance":null,"range":null,"temperature_coefficient":null,"zero_ohm_link":true,"series":null,)"
         R"("other_reading":null,"likelier":null,"likelier_by":null})"
         "\n"},
        {{"encode", "4k8", "--json"},
         R"({"command":"encode","value":{"ohms":4800,"text":"4.8 kΩ"},"bands":[)"
         R"({"colour":"yellow","role":"first figure","meaning":"first figure 4"},)"
         R"({"colour":"grey","role":"second figure","meaning":"second figure 8"},)"
         R"({"colour":"red","role":"multiplier","meaning":"multiplier x100"},)"
         R"({"colour":"gold","role":"tolerance","meaning":"tolerance ±5 %"}],)"
         R"("colours":["yellow","grey","red","gold"],"tolerance":{"percent":5,"text":"±5 %"},)"
         R"("range":{"low":{"ohms":4560,"text":"4.56 kΩ"},"high":{"ohms":5040,"text":"5.04 kΩ"}},)"
         R"("temperature_coefficient":null,"series":{"name":"E24","member":false,)"
         R"("below":{"ohms":4700,"text":"4.7 kΩ"},"above":{"ohms":5100,"text":"5.1 kΩ"}},)"
         R"("smd":[{"scheme":"3-digit","code":"482"},{"scheme":"4-digit","code":"4801"}]})"
         "\n"},
        {{"series", "R47", "--series", "e3", "--json"},
         R"({"command":"series","value":{"ohms":0.47,"text":"0.47 Ω"},"member_of":["E3"],"series":[)"
         R"({"name":"E3","member":true,"below":{"ohms":0.22,"text":"0.22 Ω"},"above":{"ohms":1,"text":"1 Ω"},)"
         R"("offset_percent":{"below":113.64,"above":-53},"nearer":"above"}],"tolerance":null})"
         "\n"},
        {{"series", "1.2", "--series", "E6", "--json"},
         R"({"command":"series","value":{"ohms":1.2,"text":"1.2 Ω"},"member_of":[],"series":[)"
         R"({"name":"E6","member":false,"below":{"ohms":1,"text":"1 Ω"},"above":{"ohms":1.5,"text":"1.5 Ω"},)"
         R"("offset_percent":{"below":20,"above":-20},"nearer":"both"}],"tolerance":null})"
         "\n"},
        {{"--version", "--json"}, R"({"command":"version","program":"ohmchromatix","version":")" + std::string(programVersion) + "\"}\n"},
    };
    for (const Answer& c : cases) {
        const CommandOutcome outcome = run(c.words);
        ASSERT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        EXPECT_EQ(outcome.output, c.output) << joined(c.words);
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.output)) << outcome.output;
    }
    for (const std::vector<std::string_view>& words : std::vector<std::vector<std::string_view>>{
             {"series", "4k8", "--json"}, {"encode", "0.1", "--bands", "6", "--json"}, {"--help", "--json"}, {"decode", "black", "black", "black", "--json"},
             {"encode", "999G", "--json", "--tolerance", "grey"}}) {
        const CommandOutcome outcome = run(words);
        ASSERT_EQ(outcome.status, 0) << joined(words) << ": " << outcome.error;
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.output)) << outcome.output;
        EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1);
    }
}

// Under --json a refusal is one JSON object on standard error, the status unchanged.
TEST(CommandLine, JsonRefusals) {
    const std::vector<Refusal> cases{
        {{"--json"}, R"({"command":null,"status":2,"message":"no command: give decode, encode, series, smd, combine, --help or --version"})"},
        {{"decode", "blu", "red", "red", "--json"},
         R"({"command":"decode","status":2,"message":"decode: 'blu' is not a colour: give black, brown, red, orange, )"
         R"(yellow, green, blue, violet (purple), grey (gray), white, gold, silver, pink or BK BN RD OG YE GN BU VT GY WH )"
         R"(GD SR PK"})"},
        {{"--json", "encode", "4\"k\\7"},
         R"({"command":"encode","status":2,"message":"encode: '4\"k\\7': not a resistance; write it as 4K7, 0R47, 4700, )"
         R"j(4.7k or 4.7 kΩ (prefixes m k M G, units Ω or ohm)"})j"},
        {{"--json", "--version", "extra"},
         R"({"command":null,"status":2,"message":"unknown command 'extra': the commands are decode, encode, series, )"
         R"(smd, combine, --help or --version"})"},
        {{"series", "4k7", "--json", "--series", "E5"},
         R"({"command":"series","status":2,"message":"series: --series 'E5': give E3, E6, E12, E24, E48, E96 or E192"})"},
    };
    for (const Refusal& c : cases) {
        const CommandOutcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, 2) << joined(c.words);
        EXPECT_EQ(outcome.output, "") << joined(c.words);
        EXPECT_EQ(outcome.error, c.error + "\n") << joined(c.words);
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.error)) << outcome.error;
    }
}

// A word in a message is cut after 40 characters, never inside one, so a huge word makes a
// short line.
TEST(CommandLine, QuotedWordsAreCutOnACharacterBoundary) {
    const auto times = [](int count, std::string_view part) {
        std::string text;
        for (int i = 0; i < count; ++i) text += part;
        return text;
    };
    const struct {
        std::string word;
        std::string shown; // between the quotes
    } cases[] = {
        {times(40, "a"), times(40, "a")},
        {times(41, "a"), times(40, "a") + "…"},
        {times(39, "a") + "ΩΩ", times(39, "a") + "Ω…"},
        {times(39, "a") + "\x01\x02", times(39, "a") + "\\x01…"},
        {times(20, "\xff") + times(30, "x"), times(20, "\\xff") + times(20, "x") + "…"},
    };
    for (const auto& c : cases) EXPECT_EQ(cli::quoted(c.word), "'" + c.shown + "'") << c.word;

    const std::string huge = times(131'000, "4");
    const std::vector<std::string_view> words{"encode", huge};
    const CommandOutcome outcome = run(words);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_LT(outcome.error.size(), 300u) << outcome.error.substr(0, 300);
    EXPECT_NE(outcome.error.find(times(40, "4") + "…'"), std::string::npos) << outcome.error.substr(0, 300);
}

TEST(JsonCheck, TellsWellFormedFromBroken) {
    for (const char* good : {"{}", "[]", R"({"a":[1,-2.5e+3,true,false,null,"x\u00e9\n"]})", " 0 ", R"("Ω")"}) {
        EXPECT_TRUE(testing::JsonCheck::wellFormed(good)) << good;
    }
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "01", "1.", "\"\x01\"", "\"\xff\"", "{} {}", "\"\\x\"", "tru"}) {
        EXPECT_FALSE(testing::JsonCheck::wellFormed(bad)) << bad;
    }
}

} // namespace
} // namespace ohm::cli
