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
         "colours: orange grey violet\nvalue: 380 MΩ\ntolerance: ±20 % (no band)\nrange: 304 MΩ to 456 MΩ\n"},
        {{"encode", "4k7"},
         "value: 4.7 kΩ\nband 1: yellow (first figure 4)\nband 2: violet (second figure 7)\n"
         "band 3: red (multiplier x100)\nband 4: gold (tolerance ±5 %)\ncolours: yellow violet red gold\n"
         "tolerance: ±5 %\nrange: 4.465 kΩ to 4.935 kΩ\nE24: 4.7 kΩ is a member\n"},
        {{"encode", "4k8"},
         "value: 4.8 kΩ\nband 1: yellow (first figure 4)\nband 2: grey (second figure 8)\n"
         "band 3: red (multiplier x100)\nband 4: gold (tolerance ±5 %)\ncolours: yellow grey red gold\n"
         "tolerance: ±5 %\nrange: 4.56 kΩ to 5.04 kΩ\nE24: 4.8 kΩ is not a member\n"
         "nearest below in E24: 4.7 kΩ\nnearest above in E24: 5.1 kΩ\n"},
        {{"encode", "0R47", "--bands", "3"},
         "value: 0.47 Ω\nband 1: yellow (first figure 4)\nband 2: violet (second figure 7)\n"
         "band 3: silver (multiplier x0.01)\ncolours: yellow violet silver\ntolerance: ±20 % (no band)\n"
         "range: 0.376 Ω to 0.564 Ω\nE6: 0.47 Ω is a member\n"},
        {{"encode", "10k", "--bands=6", "--tolerance=0.1%", "--tempco=25"},
         "value: 10 kΩ\nband 1: brown (first figure 1)\nband 2: black (second figure 0)\n"
         "band 3: black (third figure 0)\nband 4: red (multiplier x100)\nband 5: violet (tolerance ±0.1 %)\n"
         "band 6: yellow (temperature coefficient 25 ppm/K)\ncolours: brown black black red violet yellow\n"
         "tolerance: ±0.1 %\nrange: 9.99 kΩ to 10.01 kΩ\ntemperature coefficient: 25 ppm/K\n"
         "E192: 10 kΩ is a member\n"},
        {{"series", "4k8", "--series", "E24"},
         "value: 4.8 kΩ\nmember of: none\nE24: not a member, next below 4.7 kΩ, next above 5.1 kΩ\n"},
        {{"series", "4.7 kΩ"},
         "value: 4.7 kΩ\nmember of: E3 E6 E12 E24 E192\nE3: member, next below 2.2 kΩ, next above 10 kΩ\n"
         "E6: member, next below 3.3 kΩ, next above 6.8 kΩ\nE12: member, next below 3.9 kΩ, next above 5.6 kΩ\n"
         "E24: member, next below 4.3 kΩ, next above 5.1 kΩ\nE48: not a member, next below 4.64 kΩ, next above 4.87 kΩ\n"
         "E96: not a member, next below 4.64 kΩ, next above 4.75 kΩ\nE192: member, next below 4.64 kΩ, next above 4.75 kΩ\n"},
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
        {{"--json", "encode", "R001", "--bands", "4"}, ""},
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
        {{"frobnicate"}, "unknown command 'frobnicate': the commands are decode, encode, series, --help or --version"},
        {{"--json"}, "no command: give decode, encode, series, --help or --version"},
        {{"decode", "--frob"},
         "unknown option '--frob': the options are --json, --bands, --tolerance, --tempco, --series, --help and --version"},
        {{"-x"}, "unknown option '-x': the options are --json, --bands, --tolerance, --tempco, --series, --help and --version"},
        {{"decode", "red", "red", "red", "--bands", "4"}, "'--bands': decode takes --json"},
        {{"series", "4k7", "--tolerance", "5%"}, "'--tolerance': series takes --series and --json"},
        {{"encode", "4k7", "--series", "E24"}, "'--series': encode takes --bands, --tolerance, --tempco and --json"},
        {{"encode", "4k7", "--bands"}, "'--bands' needs a value: 3, 4, 5 or 6"},
        {{"encode", "4k7", "--bands", "4", "--bands", "5"}, "'--bands': --bands is given twice"},
        {{"encode", "4k7", "--json=yes"}, "'--json=yes': --json takes no value"},
        {{"decode", "red", "red"}, "decode: 2 colours: a code has 3 to 6 bands, as in: ohmchromatix decode yellow violet red gold"},
        {{"decode"}, "decode: 0 colours: a code has 3 to 6 bands, as in: ohmchromatix decode yellow violet red gold"},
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
         "0.05 or 0.02%, or brown, red, orange, yellow, green, blue, violet, grey, gold, silver or none"},
        {{"encode", "4k7", "--tolerance", "0.05%"}, "encode: --tolerance '0.05%': ±0.05 % is marked orange or grey: give the colour"},
        {{"encode", "4k7", "--tolerance", "white"},
         "encode: --tolerance 'white': white is no tolerance colour: give 20% (no band, 3 bands), 10, 5, 2, 1, 0.5, "
         "0.25, 0.1, 0.05 or 0.02%, or brown, red, orange, yellow, green, blue, violet, grey, gold, silver or none"},
        {{"encode", "4k7", "--tolerance", "5%%"},
         "encode: --tolerance '5%%': not a tolerance: give 20% (no band, 3 bands), 10, 5, 2, 1, 0.5, 0.25, 0.1, "
         "0.05 or 0.02%, or brown, red, orange, yellow, green, blue, violet, grey, gold, silver or none"},
        {{"encode", "4k7", "--bands", "4", "--tolerance", "none"},
         "encode: --tolerance 'none': ±20 % is the 3-band code without a tolerance band; give --bands 3"},
        {{"encode", "4k7", "--bands", "3", "--tolerance", "gold"},
         "encode: --tolerance 'gold': a 3-band code is ±20 % and has no tolerance band; give --bands 4, 5 or 6"},
        {{"encode", "4k7", "--bands", "5", "--tempco", "50"},
         "encode: --tempco '50': only a 6-band code carries a temperature coefficient; give --bands 6"},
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
        {{"\x1b[2J\xff\xc2\x85\xce\xa9"}, "unknown command '\\x1b[2J\\xff\\xc2\\x85Ω': the commands are decode, encode, series, --help or --version"},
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
         std::vector<std::vector<std::string_view>>{{"--help"}, {"-h"}, {"decode", "--help"}, {"--frob", "--help"}, {"--version", "--help"}}) {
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
         R"("temperature_coefficient":null})"
         "\n"},
        {{"--json", "decode", "RD", "BN", "BN", "BK", "BK", "BN"},
         R"({"command":"decode","colours":["brown","black","black","brown","brown","red"],"read_backwards":true,)"
         R"("value":{"ohms":1000,"text":"1 kΩ"},"tolerance":{"percent":1,"text":"±1 %"},)"
         R"("range":{"low":{"ohms":990,"text":"990 Ω"},"high":{"ohms":1010,"text":"1.01 kΩ"}},)"
         R"("temperature_coefficient":{"ppm_per_kelvin":50,"text":"50 ppm/K"}})"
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
         R"("below":{"ohms":4700,"text":"4.7 kΩ"},"above":{"ohms":5100,"text":"5.1 kΩ"}}})"
         "\n"},
        {{"series", "R47", "--series", "e3", "--json"},
         R"({"command":"series","value":{"ohms":0.47,"text":"0.47 Ω"},"member_of":["E3"],"series":[)"
         R"({"name":"E3","member":true,"below":{"ohms":0.22,"text":"0.22 Ω"},"above":{"ohms":1,"text":"1 Ω"}}]})"
         "\n"},
    };
    for (const Answer& c : cases) {
        const CommandOutcome outcome = run(c.words);
        ASSERT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        EXPECT_EQ(outcome.output, c.output) << joined(c.words);
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.output)) << outcome.output;
    }
    for (const std::vector<std::string_view>& words : std::vector<std::vector<std::string_view>>{
             {"series", "4k8", "--json"}, {"encode", "0.001", "--bands", "6", "--json"}, {"decode", "black", "black", "black", "--json"},
             {"encode", "999G", "--json", "--tolerance", "grey"}}) {
        const CommandOutcome outcome = run(words);
        ASSERT_EQ(outcome.status, 0) << joined(words) << ": " << outcome.error;
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.output)) << outcome.output;
        EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1);
    }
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
