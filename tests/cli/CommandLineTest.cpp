/*
 * Puts whole command lines through the command runner in memory and compares status, standard
 * output and standard error with the expected text. Most tests are a table with a loop under it:
 * answers want status 0, refusals status 2 and one line of error. Some tables give the whole text,
 * byte for byte, others a line or a fragment to be found in it. The JSON tests also send the text
 * through a small checker, which has a test of its own at the end. Only the test of files passes
 * in a reader, and that one answers from memory.
 */
#include "cli/CommandLine.h"
#include "cli/Arguments.h"
#include "cli/JsonCheck.h"
#include "cli/Version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::cli {
namespace {

// Calls the runner without a file reader, so --from @stock.txt is refused here with "files cannot
// be read here"; the test that needs a reader calls runCommand itself. The words hold no program
// name: the first one is already the command or an option.
CommandOutcome run(const std::vector<std::string_view>& words) { return runCommand(words); }

// Names the case in a failure message: {"smd", "472"} becomes smd 472. Words are put together
// without quotes, so an empty word or one with a blank in it cannot be told apart there; the text
// is for reading only and never goes back into run().
std::string joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (std::string_view word : words) text += std::string(text.empty() ? "" : " ") + std::string(word);
    return text;
}

// One row of a table: a command line and the text expected for it. What `output` holds depends on
// the test: the whole standard output, one line without its line break, or, in the refusals of
// divide and led, the error without the program's name in front.
struct Answer {
    // Views, not copies: the literals in the tables live as long as the program. A word put
    // together at run time needs a string that outlives the row, as the test of the huge word does
    // with its own vector.
    std::vector<std::string_view> words;
    std::string output;
};

// The facts, one a line, exactly.
TEST(CommandLine, Answers) {
    // Expected figures follow from the bands: yellow violet red is 47 x 100 = 4700 Ω, and gold's 5
    // % is 235 Ω, which gives 4465 to 4935 Ω. Orange grey violet is 38 x 10^7 = 380 MΩ one way
    // and, turned round, 78 x 10^3 = 78 kΩ. GD RD VT YE can only be read from the other end,
    // because gold is no figure. The colours line then shows the order in which the bands were
    // read, in full English names whatever spelling was given.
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
         "note: no part starts with a black figure\n"
         "colours: black brown brown red brown red\nvalue: 1.1 kΩ\ntolerance: ±1 %\nrange: 1.089 kΩ to 1.111 kΩ\n"
         "temperature coefficient: 50 ppm/K\n"
         "from the other end: red brown red brown brown black: 2.12 kΩ ±1 %, range 2.0988 kΩ to 2.1412 kΩ, 250 ppm/K\n"
         "likelier: from the other end: the bands as given start with a black figure, which no part does\n"},
        // A black first figure still reads, with a note; where every figure is black, the note
        // says what a zero-ohm link looks like.
        {{"decode", "black", "black", "red", "gold"},
         "note: no part starts with a black figure; a zero-ohm link is one black band\n"
         "colours: black black red gold\nvalue: 0 Ω\ntolerance: ±5 %\nrange: 0 Ω to 0 Ω\n"},
        {{"decode", "black", "red", "red", "gold"},
         "note: no part starts with a black figure\n"
         "colours: black red red gold\nvalue: 200 Ω\ntolerance: ±5 %\nrange: 190 Ω to 210 Ω\n"},
        {{"decode", "black", "black", "black", "red", "brown"},
         "note: no part starts with a black figure; a zero-ohm link is one black band\n"
         "colours: black black black red brown\nvalue: 0 Ω\ntolerance: ±1 %\nrange: 0 Ω to 0 Ω\n"},
        // The same bands either way round: one reading.
        {{"decode", "red", "violet", "violet", "red"},
         "colours: red violet violet red\nvalue: 270 MΩ\ntolerance: ±2 %\nrange: 264.6 MΩ to 275.4 MΩ\n"},
        {{"decode", "BK"}, "note: a single black band is a zero-ohm link\ncolours: black\nvalue: 0 Ω\n"},
        {{"encode", "4k7"},
         "value: 4.7 kΩ\nband 1: yellow (first figure 4)\nband 2: violet (second figure 7)\n"
         "band 3: red (multiplier x100)\nband 4: gold (tolerance ±5 %)\ncolours: yellow violet red gold\n"
         "tolerance: ±5 %\nrange: 4.465 kΩ to 4.935 kΩ\nE24: 4.7 kΩ is a member\nSMD codes: 472 (3-digit), 4701 "
         "(4-digit)\n"},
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
         "value: 1.2 Ω\nmember of: none\nE6: not a member, next below 1 Ω (+20 %), next above 1.5 Ω (-20 %), nearer "
         "both alike\n"},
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
        // EXPECT, not ASSERT: a failing row is reported and the loop goes on to the next; the
        // error text is printed because it says why a row was refused.
        EXPECT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        // The whole output is compared, so order, blanks, signs and the last line break count. In
        // the series rows that includes the offsets from each neighbour: 4.8 / 4.7 - 1 = +2.13 %
        // and 4.8 / 5.1 - 1 = -5.88 %, so 4.7 kΩ is nearer. For 1.2 Ω they are +20 % and -20 %, a
        // tie, answered with "both alike". A member still gets the values on either side of it,
        // not itself: 4.7 kΩ in E24 has 4.3 kΩ and 5.1 kΩ.
        EXPECT_EQ(outcome.output, c.output) << joined(c.words);
        // An answer leaves standard error empty even when it carries a note, such as the one on a
        // black first figure: notes are lines of the answer itself.
        EXPECT_EQ(outcome.error, "") << joined(c.words);
    }
}

// One line of an answer, where the rest of it is checked elsewhere.
TEST(CommandLine, AnswerLines) {
    // Six bands carry three figures, so 4k7 becomes 470 x 10: yellow violet black and brown for
    // the multiplier, then violet for 0.1 % and yellow for 25 ppm/K. In 4K7J the K is the decimal
    // point and the thousand, the J at the end the tolerance, ±5 %, whose series is E24. The two
    // --help rows look for a heading only.
    const std::vector<Answer> cases{
        {{"encode", "4k7", "--bands", "6", "--tolerance", "0.1%", "--tempco", "25"},
         "colours: yellow violet black brown violet yellow"},
        {{"series", "4K7J"}, "tolerance: ±5 %, the series of such parts: E24"},
        {{"--help"}, "Commands:"},
        {{"encode", "--help"}, "Commands:"},
    };
    for (const Answer& c : cases) {
        const CommandOutcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        // A line break is put before the output and on both sides of the expected line, so only a
        // whole line matches, the first one included. Without it "colours: yellow violet red"
        // would also be found in the line that goes on with gold.
        EXPECT_NE(("\n" + outcome.output).find("\n" + c.output + "\n"), std::string::npos) << joined(c.words) << ":\n"
                                                                                           << outcome.output;
    }
}

// The choices encode makes when it is not told.
TEST(CommandLine, EncodeDefaults) {
    struct Case {
        std::vector<std::string_view> words;
        // Ends in a line break on purpose: without it a three-band "yellow violet red" would also
        // match the four-band answer that goes on with gold. Empty where only success is asked
        // for.
        std::string colours;
    };
    // The number of bands follows from what is given. 4k7 has two figures and gets four bands, 47
    // x 100, with gold; 4k75 has three and gets five, 475 x 10, with brown. --tempco alone asks
    // for six bands, and 20 %, none or M for three, since that tolerance is marked by no band.
    // Trailing zeros of a tolerance do not matter (0.020% is yellow), nor does a comma for the
    // point (0,25 is blue).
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
        {{"encode", "4k7", "--bands", "6", "--tempco", "250 ppm/K"},
         "colours: yellow violet black brown brown black\n"},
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
        // ASSERT leaves the test at the first refused row: a refusal has no output to search, and
        // the rows after it are not run.
        ASSERT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        // One row has no line to look for: R01 with four bands under --json, whose output is an
        // object and not lines. It only has to be accepted: 10 x 0.001 = 0.01 Ω, the smallest
        // value four bands can mark.
        if (!c.colours.empty()) {
            EXPECT_NE(outcome.output.find(c.colours), std::string::npos) << joined(c.words) << "\n" << outcome.output;
        }
    }
}

// A command line that must be refused. Three tests share the type and fill `error` differently:
// the plain refusals give the message without the program's name, the first JSON test the object
// without its "said" field, and the next one only what stands in "said". The line break at the end
// is added by each loop.
struct Refusal {
    std::vector<std::string_view> words;
    std::string error;
};

// The tail shared by the messages about malformed SMD codes; a message puts its own reason and a
// semicolon in front. It is a string_view, so the rows turn it into a std::string before joining
// it with +. Two rows near the end of the table, 97C and R4R7, spell the whole sentence out, so a
// change of wording has to be made there as well.
constexpr std::string_view smdLooks =
    "an SMD code is 3 digits (472), 4 digits (4702), digits around an R for the point (4R7, R47, 1R00) or EIA-96's two "
    "digits and a letter (01C)";

// Bad input: one line naming the word at fault and what would be accepted, status 2, no output.
TEST(CommandLine, Refusals) {
    // Limits come from the figures: with the smallest multiplier x0.001 the least four-band value
    // is 10 x 0.001 = 10 mΩ and the least five-band one 100 x 0.001 = 0.1 Ω, while 99 x 10^9 = 99
    // GΩ is the most four bands carry. The exact search counts figures from the largest value down
    // to the last one written: 10 MΩ has eight before the point, so 1.23456 makes 8 + 5 = 13, over
    // 12, and 1.234 with four parts 8 + 3 = 11, over 10.
    const std::vector<Refusal> cases{
        {{"frobnicate"},
         "unknown command 'frobnicate': the commands are decode, encode, series, smd, combine, divide, led, quiz, "
         "--help or --version"},
        {{"-h", "--bands", "4"},
         "'--bands': an option of a command; give the command first, as in: ohmchromatix encode 4k7 --bands 5"},
        // Every word must be one the command line takes, beside --help and --version too.
        {{"--version", "extra"},
         "unknown command 'extra': the commands are decode, encode, series, smd, combine, divide, led, quiz, --help "
         "or --version"},
        {{"--help", "garbage"},
         "unknown command 'garbage': the commands are decode, encode, series, smd, combine, divide, led, quiz, --help "
         "or --version"},
        {{"--frob", "--help"},
         "unknown option '--frob': the options are --json, --lang, --bands, --tolerance, --tempco, --series, --from, "
         "--parts, "
         "--count, --ratio, --total, --output, --leds, --kind, --seed, --decades, --with, --progress, "
         "--answer, --help and --version"},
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
         "0.02%, the letters M K J G F D C B, or brown, red, orange, yellow, green, blue, violet, grey, gold, silver "
         "or none"},
        {{"encode", "4k7", "--tempco", "±30 ppm/°C"},
         "encode: --tempco '±30 ppm/°C': no band marks 30 ppm/K: give 250, 100, 50, 25, 20, 15, 10, 5 or 1 (ppm/K), or "
         "black, brown, red, yellow, green, orange, blue, violet or grey"},
        {{"decode", "--frob"},
         "unknown option '--frob': the options are --json, --lang, --bands, --tolerance, --tempco, --series, --from, "
         "--parts, "
         "--count, --ratio, --total, --output, --leds, --kind, --seed, --decades, --with, --progress, "
         "--answer, --help and --version"},
        {{"-x"},
         "unknown option '-x': the options are --json, --lang, --bands, --tolerance, --tempco, --series, --from, "
         "--parts, "
         "--count, --ratio, --total, --output, --leds, --kind, --seed, --decades, --with, --progress, "
         "--answer, --help and --version"},
        // --lang: a language the answers come in; any command takes it.
        {{"decode", "red", "red", "red", "--lang", "xx"},
         "--lang 'xx': give en, de, fr, es, it, pt_BR, pl, ru, ja or zh_CN"},
        {{"encode", "4k7", "--lang=pt"}, "--lang 'pt': give en, de, fr, es, it, pt_BR, pl, ru, ja or zh_CN"},
        {{"encode", "4k7", "--lang"}, "'--lang' needs a value: en, de, fr, es, it, pt_BR, pl, ru, ja or zh_CN"},
        {{"encode", "4k7", "--lang", "de", "--lang", "fr"}, "'--lang': --lang is given twice"},
        {{"decode", "red", "red", "red", "--bands", "4"}, "'--bands': decode takes --json"},
        {{"series", "4k7", "--tolerance", "5%"}, "'--tolerance': series takes --series and --json"},
        {{"encode", "4k7", "--series", "E24"}, "'--series': encode takes --bands, --tolerance, --tempco and --json"},
        {{"encode", "4k7", "--bands"}, "'--bands' needs a value: 3, 4, 5 or 6"},
        // An option is never taken as the value of the one before it.
        {{"encode", "4k7", "--bands", "--tolerance", "1%"}, "'--bands' needs a value: 3, 4, 5 or 6"},
        {{"encode", "4k7", "--bands", "--tolerance=1%"}, "'--bands' needs a value: 3, 4, 5 or 6"},
        {{"encode", "4k7", "--bands", "4", "--bands", "5"}, "'--bands': --bands is given twice"},
        {{"encode", "4k7", "--json=yes"}, "'--json=yes': --json takes no value"},
        {{"decode", "red", "red"},
         "decode: 2 colours: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: ohmchromatix decode "
         "yellow violet red gold"},
        {{"decode"},
         "decode: 0 colours: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: ohmchromatix decode "
         "yellow violet red gold"},
        {{"decode", "red", "red", "red", "red", "red", "red", "blue"},
         "decode: 'blue': a 7th band; a code has 3 to 6 bands"},
        {{"decode", "yellow", "bluu", "red"},
         "decode: 'bluu' is not a colour: give black, brown, red, orange, yellow, green, blue, violet (purple), grey "
         "(gray), white, gold, silver, pink or BK BN RD OG YE GN BU VT GY WH GD SR PK, or their names in de, fr, es, "
         "it, pt_BR, pl, ru, ja or zh_CN"},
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
         "encode: '4751': 4.751 kΩ has 4 significant figures; a 5-band code carries 3 (no colour code carries more "
         "than 3)"},
        {{"encode", "100G"},
         "encode: '100G': 100 GΩ needs a multiplier above x10^9 (white); the largest 4-band value is 99 GΩ"},
        {{"encode", "4k7", "--bands", "7"}, "encode: --bands '7': give 3, 4, 5 or 6"},
        {{"encode", "4k7", "--tolerance", "3%"},
         "encode: --tolerance '3%': no band marks ±3 %: give 20% (no band, 3 bands), 10, 5, 2, 1, 0.5, 0.25, 0.1, "
         "0.05 or 0.02%, the letters M K J G F D C B, or brown, red, orange, yellow, green, blue, violet, grey, gold, "
         "silver or none"},
        {{"encode", "4k7", "--tolerance", "0.05%"},
         "encode: --tolerance '0.05%': ±0.05 % is marked orange or grey: give the colour"},
        {{"encode", "4k7", "--tolerance", "white"},
         "encode: --tolerance 'white': white is no tolerance colour: give 20% (no band, 3 bands), 10, 5, 2, 1, 0.5, "
         "0.25, 0.1, 0.05 or 0.02%, the letters M K J G F D C B, or brown, red, orange, yellow, green, blue, violet, "
         "grey, gold, silver or none"},
        {{"encode", "4k7", "--tolerance", "5%%"},
         "encode: --tolerance '5%%': not a tolerance: give 20% (no band, 3 bands), 10, 5, 2, 1, 0.5, 0.25, 0.1, "
         "0.05 or 0.02%, the letters M K J G F D C B, or brown, red, orange, yellow, green, blue, violet, grey, gold, "
         "silver or none"},
        {{"encode", "4k7", "--bands", "4", "--tolerance", "none"},
         "encode: --bands '4' --tolerance 'none': ±20 % is marked by leaving the tolerance band off: that is the "
         "3-band code"},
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
         "grey (gray), white, gold, silver, pink or BK BN RD OG YE GN BU VT GY WH GD SR PK, or their names in de, fr, "
         "es, it, pt_BR, pl, ru, ja or zh_CN"},
        // smd: what a code looks like.
        {{"smd"}, "smd needs a code, as in: ohmchromatix smd 472"},
        {{"smd", "472", "103"}, "smd: '103': one code only"},
        {{"smd", ""}, "smd: '': an empty code; " + std::string(smdLooks)},
        {{"smd", "47Q"}, "smd: '47Q': the letter Q, which no scheme uses; " + std::string(smdLooks)},
        {{"smd", "00C"}, "smd: '00C': EIA-96 numbers its values 01 to 96, not 00; " + std::string(smdLooks)},
        {{"smd", "97C"}, "smd: '97C': EIA-96 numbers its values 01 to 96, not 97; " + std::string(smdLooks)},
        {{"smd", "47021"}, "smd: '47021': more than 4 characters; " + std::string(smdLooks)},
        {{"smd", "R4R7"}, "smd: 'R4R7': two Rs (an R code has one, for the point); " + std::string(smdLooks)},
        {{"smd", "472", "--bands", "4"}, "'--bands': smd takes --json"},
        // Tolerance letters: the letter is the tolerance; a --tolerance that says otherwise is refused.
        {{"encode", "4K7J", "--tolerance", "1%"},
         "encode: '4K7J' --tolerance '1%': the letter says ±5 %, --tolerance ±1 %: give one of them"},
        {{"encode", "4K7M", "--tolerance", "brown"},
         "encode: '4K7M' --tolerance 'brown': the letter says ±20 %, --tolerance ±1 %: give one of them"},
        {{"encode", "4K7M", "--bands", "4"},
         "encode: '4K7M' --bands '4': ±20 % is marked by leaving the tolerance band off: that is the 3-band code"},
        {{"combine", "4K7J", "--tolerance", "F"},
         "combine: '4K7J' --tolerance 'F': the letter says ±5 %, --tolerance ±1 %: give one of them"},
        // combine: the value, the options, the parts.
        {{"combine"}, "combine needs a value, as in: ohmchromatix combine 4k7"},
        {{"combine", "0"}, "combine: '0': zero ohms is made by a zero-ohm link, not by resistors"},
        {{"combine", "-1k"}, "combine: '-1k': a resistance cannot be negative"},
        {{"combine", "1k", "--parts", "5"}, "combine: --parts '5': give 2, 3 or 4, the most parts a way may take"},
        {{"combine", "1k", "--parts", "1"}, "combine: --parts '1': give 2, 3 or 4, the most parts a way may take"},
        {{"combine", "1k", "--count", "0"}, "combine: --count '0': give 1 to 1000"},
        {{"combine", "1k", "--count", "1001"}, "combine: --count '1001': give 1 to 1000"},
        {{"combine", "1k", "--count", "5x"}, "combine: --count '5x': give 1 to 1000"},
        {{"combine", "1k", "--series", "E25"}, "combine: --series 'E25': give E3, E6, E12, E24, E48, E96 or E192"},
        {{"combine", "1k", "--series", "E12", "--from", "1k"},
         "combine: --series 'E12' --from '1k': give one of them, a series or the parts at hand"},
        {{"combine", "1k", "--from", ""},
         "combine: --from '': an empty list; write the values as 1k,2k2,4k7 or 1k 2k2 4k7"},
        {{"combine", "1k", "--from", "1k,,2k2"}, "combine: --from '1k,,2k2': entry 2 is empty"},
        {{"combine", "1k", "--from", "1k,2k2,"}, "combine: --from '1k,2k2,': entry 3 is empty (a comma at the end)"},
        {{"combine", "1k", "--from", "1k,blue"},
         "combine: --from '1k,blue': entry 2, \"blue\": not a resistance; write it as 4K7, 0R47, 4700, 4.7k or 4.7 kΩ "
         "(prefixes m k M G, units Ω or ohm)"},
        {{"combine", "1k", "--from", "2k2 0"},
         "combine: --from '2k2 0': a zero-ohm value among the parts; leave it out"},
        // A control character in an entry does not break the line.
        {{"combine", "1k", "--from", "1k,\x1b[2J"},
         "combine: --from '1k,\\x1b[2J': entry 2, \"\\x1b[2J\": not a resistance; write it as 4K7, 0R47, 4700, 4.7k or "
         "4.7 kΩ (prefixes m k M G, units Ω or ohm)"},
        {{"combine", "1k", "--from", "@"}, "combine: --from '@': give a file after the @, as in: --from @stock.txt"},
        // runCommand alone reads no file: the page's module and the fuzz target have no reader.
        {{"combine", "1k", "--from", "@stock.txt"},
         "combine: --from '@stock.txt': files cannot be read here: give the values"},
        // The limit of the exact search, as the help says: E24 up to 10 MΩ takes 1.2345, not 1.23456.
        {{"combine", "1.23456"},
         "combine: '1.23456': the target and the parts span more than 12 figures, from the largest value down to the "
         "smallest figure written; leave out figures or parts"},
        {{"combine", "1.234", "--parts", "4"},
         "combine: '1.234': with four parts, the target and the parts span more than 10 figures, from the largest "
         "value down to the smallest figure written; leave out figures or parts"},
        {{"combine", "1.23456789k", "--from", "0.001 10M"},
         "combine: '1.23456789k': the target and the parts span more than 12 figures, from the largest value down to "
         "the smallest figure written; leave out figures or parts"},
        {{"series", "4k7", "--parts", "2"}, "'--parts': series takes --series and --json"},
        {{"decode", "red", "red", "red", "red", "red", "red", "red"},
         "decode: 'red': a 7th band; a code has 3 to 6 bands"},
        {{"series", "4,700"}, "series: '4,700': the comma could separate thousands or decimals: write 4700 or 4.700"},
        {{"decode", "red", "red", "red", "--colour"},
         "unknown option '--colour': the options are --json, --lang, --bands, --tolerance, --tempco, --series, --from, "
         "--parts, --count, --ratio, --total, --output, --leds, --kind, --seed, --decades, --with, --progress, "
         "--answer, --help and --version"},
        {{"decodes", "red", "red", "red"},
         "unknown command 'decodes': the commands are decode, encode, series, smd, combine, divide, led, quiz, --help "
         "or --version"},
        {{"smd", "97C"},
         "smd: '97C': EIA-96 numbers its values 01 to 96, not 97; an SMD code is 3 digits (472), 4 digits (4702), "
         "digits around an R for the point (4R7, R47, 1R00) or EIA-96's two digits and a letter (01C)"},
        {{"smd", "R4R7"},
         "smd: 'R4R7': two Rs (an R code has one, for the point); an SMD code is 3 digits (472), 4 digits (4702), "
         "digits around an R for the point (4R7, R47, 1R00) or EIA-96's two digits and a letter (01C)"},
        {{"\x1b[2J\xff\xc2\x85\xce\xa9"},
         "unknown command '\\x1b[2J\\xff\\xc2\\x85Ω': the commands are decode, encode, series, smd, combine, divide, "
         "led, quiz, --help or --version"},
    };
    // Rows also fix which fault is named when a line has several. An unknown word comes before
    // --help or --version, and an option in the place of a value is not eaten: in --bands
    // --tolerance 1% it is --bands that lacks its value. Conflicts name both sides, such as 4K7J
    // with 1 %, where the letter says 5 %.
    for (const Refusal& c : cases) {
        const CommandOutcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, 2) << joined(c.words);
        // Nothing may reach standard output on a refusal, so a caller that pipes the answer on
        // gets no half of one.
        EXPECT_EQ(outcome.output, "") << joined(c.words);
        // The table leaves out the program's name and the line break, which are added here once.
        // The comparison is exact, so a control character let through as it is, such as the line
        // break between the two halves of a colour word, would be seen; the message has to show it
        // as \x0a.
        EXPECT_EQ(outcome.error, "ohmchromatix: " + c.error + "\n") << joined(c.words);
    }
}

// smd: each reading named by its scheme, the tolerance it implies or "not stated".
TEST(CommandLine, SmdAnswers) {
    // Digits work as figures and a power of ten: 472 is 47 x 10^2 = 4.7 kΩ, 4702 is 470 x 10^2 =
    // 47 kΩ. EIA-96 uses a number and a letter: 68 stands for 499 and X for x0.1, so 68X is 49.9
    // Ω, and its ±1 % gives the range. 10R can be read with R as the point (10 Ω) and as EIA-96
    // (124 x 0.01 = 1.24 Ω), so both readings are listed. Lower case is taken: r47 is shown as
    // R47.
    const std::vector<Answer> cases{
        {{"smd", "472"}, "code: 472\n3-digit: 4.7 kΩ, tolerance not stated\n"},
        {{"smd", "4702"}, "code: 4702\n4-digit: 47 kΩ, tolerance not stated\n"},
        {{"smd", "r47"}, "code: R47\n3-digit: 0.47 Ω, tolerance not stated\n"},
        {{"smd", "68X"}, "code: 68X\nEIA-96: 49.9 Ω, tolerance ±1 %, range 49.401 Ω to 50.399 Ω\n"},
        {{"smd", "000"}, "code: 000\n3-digit: 0 Ω, a zero-ohm link\n"},
        // Two schemes, two readings, never one guessed; the same value either way still counts.
        {{"smd", "10R"},
         "code: 10R\n3-digit: 10 Ω, tolerance not stated\nEIA-96: 1.24 Ω, tolerance ±1 %, range 1.2276 Ω to 1.2524 Ω\n"
         "note: two schemes read 10R; the code alone does not tell which\n"},
        {{"smd", "01R"},
         "code: 01R\n3-digit: 1 Ω, tolerance not stated\nEIA-96: 1 Ω, tolerance ±1 %, range 0.99 Ω to 1.01 Ω\n"
         "note: two schemes read 01R, both as 1 Ω: 3-digit with no tolerance stated, EIA-96 ±1 %\n"},
        {{"smd", "01R", "--json"},
         R"({"command":"smd","code":"01R","readings":[{"scheme":"3-digit","value":{"ohms":1,"text":"1 Ω"},)"
         R"("tolerance":null,"range":null,"zero_ohm_link":false},{"scheme":"EIA-96","value":{"ohms":1,"text":"1 Ω"},)"
         R"("tolerance":{"percent":1,"text":"±1 %"},"range":{"low":{"ohms":0.99,"text":"0.99 Ω"},)"
         R"("high":{"ohms":1.01,"text":"1.01 Ω"}},"zero_ohm_link":false}],"ambiguous":true,"values_agree":true})"
         "\n"},
        {{"smd", "01C", "--json"},
         R"({"command":"smd","code":"01C","readings":[{"scheme":"EIA-96","value":{"ohms":10000,"text":"10 kΩ"},)"
         R"("tolerance":{"percent":1,"text":"±1 %"},"range":{"low":{"ohms":9900,"text":"9.9 kΩ"},)"
         R"("high":{"ohms":10100,"text":"10.1 kΩ"}},"zero_ohm_link":false}],"ambiguous":false,"values_agree":false})"
         "\n"},
        {{"smd", "0", "--json"},
         R"({"command":"smd","code":"0","readings":[{"scheme":"3-digit","value":{"ohms":0,"text":"0 Ω"},)"
         R"("tolerance":null,"range":null,"zero_ohm_link":true}],"ambiguous":false,"values_agree":false})"
         "\n"},
    };
    // In the JSON rows "ambiguous" says that more than one scheme reads the code, "values_agree"
    // that those readings give the same ohms. With a single reading the second is false, not true:
    // see 01C and 0. Of these rows only 01R has both set, as 1 Ω comes out either way, yet the
    // tolerance still differs.
    for (const Answer& c : cases) {
        const CommandOutcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        EXPECT_EQ(outcome.output, c.output) << joined(c.words);
    }
}

// encode's last line: the codes that mark the value, none readable two ways (1.24 Ω is 10Y,
// never 10R, which also reads 10 Ω).
TEST(CommandLine, EncodeGivesSmdCodes) {
    // 4k7 as 4-digit is 470 x 10^1, hence 4701; it has no EIA-96 code, since 4.7 is not in E96.
    // 4k75 has three figures, too many for the 3-digit code with its two, so it gets 4751 (475 x
    // 10^1) and 66B. 0.047 keeps only R047, where the point and three decimals fill the four
    // places.
    const struct {
        std::string_view value;
        std::string line;
        // The end of the JSON object, its closing brace included: "smd" has to be the last field.
        std::string json;
    } cases[] = {
        {"4k7", "SMD codes: 472 (3-digit), 4701 (4-digit)\n",
         R"("smd":[{"scheme":"3-digit","code":"472"},{"scheme":"4-digit","code":"4701"}]})"},
        {"4k75", "SMD codes: 4751 (4-digit), 66B (EIA-96)\n",
         R"("smd":[{"scheme":"4-digit","code":"4751"},{"scheme":"EIA-96","code":"66B"}]})"},
        {"1.24", "SMD codes: 1R24 (4-digit), 10Y (EIA-96)\n",
         R"("smd":[{"scheme":"4-digit","code":"1R24"},{"scheme":"EIA-96","code":"10Y"}]})"},
        {"0R47", "SMD codes: R47 (3-digit), R470 (4-digit)\n",
         R"("smd":[{"scheme":"3-digit","code":"R47"},{"scheme":"4-digit","code":"R470"}]})"},
        {"0.047", "SMD codes: R047 (4-digit)\n", R"("smd":[{"scheme":"4-digit","code":"R047"}]})"},
    };
    for (const auto& c : cases) {
        // Each value is encoded twice, as text and as JSON, so the two forms cannot drift apart on
        // the codes.
        const CommandOutcome text = run({"encode", c.value});
        ASSERT_EQ(text.status, 0) << c.value << ": " << text.error;
        // ends_with rather than find: the codes must be the last line, and no further scheme may
        // follow.
        EXPECT_TRUE(text.output.ends_with(c.line)) << text.output;
        const CommandOutcome json = run({"encode", c.value, "--json"});
        ASSERT_EQ(json.status, 0) << c.value << ": " << json.error;
        EXPECT_TRUE(json.output.ends_with(c.json + "\n")) << json.output;
    }
}

// A tolerance letter after the value: encode's tolerance band, series' series and combine's
// series and bands.
TEST(CommandLine, ToleranceLetters) {
    // A K at the end is a tolerance and a K between digits the thousand: 4K7K is 4.7 kΩ ±10 %, in
    // six bands 470 x 10 with silver and brown. 1K00F gets by with four bands, 10 x 100 with
    // brown, since zeros at the end do not count as figures. The counts of values follow from the
    // seven decades from 1 Ω to 10 MΩ plus the upper end: E96 has 96 x 7 + 1 = 673, E24 169 and
    // E12 85.
    const struct {
        std::vector<std::string_view> words;
        std::string line;
    } cases[] = {
        {{"encode", "4K7J"}, "colours: yellow violet red gold"},
        {{"encode", "4K7F"}, "colours: yellow violet red brown"},
        {{"encode", "4K7M"}, "colours: yellow violet red"},
        {{"encode", "1K00F"}, "colours: brown black red brown"},
        {{"encode", "4K75B"}, "colours: yellow violet green brown violet"},
        {{"encode", "4K7K", "--bands", "6"}, "colours: yellow violet black brown silver brown"},
        // A --tolerance that says the same is no conflict.
        {{"encode", "4K7J", "--tolerance", "5%"}, "colours: yellow violet red gold"},
        {{"encode", "4K7M", "--tolerance", "none"}, "colours: yellow violet red"},
        {{"series", "4K7F"}, "tolerance: ±1 %, the series of such parts: E96"},
        {{"series", "4K7F"},
         "E96: not a member, next below 4.64 kΩ (+1.29 %), next above 4.75 kΩ (-1.05 %), nearer 4.75 kΩ"},
        {{"series", "4K7F", "--series", "E24"},
         "E24: member, next below 4.3 kΩ (+9.3 %), next above 5.1 kΩ (-7.84 %), nearer 5.1 kΩ"},
        {{"combine", "4K8F"}, "searched: E96 from 1 Ω to 10 MΩ, 673 values, up to 3 parts"},
        {{"combine", "4k8", "--tolerance", "K"}, "searched: E12 from 1 Ω to 10 MΩ, 85 values, up to 3 parts"},
        {{"combine", "4k8", "--tolerance", "K"}, "   4.7 kΩ: yellow violet red silver"},
        {{"combine", "4K8K", "--series", "E24", "--parts", "2"},
         "searched: E24 from 1 Ω to 10 MΩ, 169 values, up to 2 parts"},
        // In a list the letter is the part's own and set aside.
        {{"combine", "3k2", "--from", "1K0F,2K2J"}, "1. 1 kΩ + 2.2 kΩ = 3.2 kΩ, error 0 %"},
    };
    // The tolerance picks the series that combine searches: F gives E96 and K gives E12, whether
    // it comes as a letter or through --tolerance. An explicit --series wins over it, as 4K8K with
    // E24 shows, and so it does in the series command. In a --from list the letters F and J differ
    // between the parts and change nothing in the sum 1 kΩ + 2.2 kΩ = 3.2 kΩ.
    for (const auto& c : cases) {
        const CommandOutcome outcome = run(c.words);
        ASSERT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        EXPECT_NE(("\n" + outcome.output).find("\n" + c.line + "\n"), std::string::npos) << joined(c.words) << "\n"
                                                                                         << outcome.output;
    }
    // After a letter only the series it implies: one standing, and the tolerance in the JSON.
    const CommandOutcome json = run({"series", "4K7J", "--json"});
    // Without --series and without a letter the series command goes through E3 to E192; with J it
    // answers for E24 alone. 4.7 kΩ lies +9.3 % from 4.3 kΩ and -7.84 % from 5.1 kΩ, hence
    // "above".
    EXPECT_TRUE(json.output.ends_with(R"("nearer":"above"}],"tolerance":{"percent":5,"text":"±5 %"}})"
                                      "\n"))
        << json.output;
    // The quotes are part of the text looked for: it is the series' name as a JSON string that
    // must be missing.
    EXPECT_EQ(json.output.find("\"E96\""), std::string::npos) << json.output;
}

// combine: each way with its formula filled in, = or ≈ for the value made, the error, each part
// once with its bands (none where no colour code carries it), the range the parts' tolerance
// gives, and a note where fewer parts lie within that tolerance already.
TEST(CommandLine, CombineAnswers) {
    // Ways are listed by the size of their error, whatever its sign: -3.03 %, -3.11 %, -28.8 %. 1
    // kΩ + 2.2 kΩ = 3.2 kΩ is exact; 4.7 kΩ ‖ 10 kΩ = 47 / 14.7 kΩ has no end as a decimal and
    // gets ≈. A listed value may be used more than once in a way, as in (100 Ω ‖ 100 Ω) + 100 Ω,
    // and a value given twice counts once: 100 4751 4751 makes 2 values. 4.751 kΩ has four
    // figures, more than the three a colour code carries.
    const std::vector<Answer> cases{
        {{"combine", "3k3", "--from", "1k,2k2,4k7,10k", "--parts", "2", "--count", "3"},
         "target: 3.3 kΩ\n"
         "tolerance: ±5 % (assumed for a list; --tolerance tells)\n"
         "searched: the list from 1 kΩ to 10 kΩ, 4 values, up to 2 parts\n"
         "1. 1 kΩ + 2.2 kΩ = 3.2 kΩ, error ≈ -3.03 %\n"
         "   1 kΩ: brown black red gold\n"
         "   2.2 kΩ: red red red gold\n"
         "   range at ±5 %: 3.04 kΩ to 3.36 kΩ\n"
         "2. 4.7 kΩ ‖ 10 kΩ ≈ 3.19728 kΩ, error ≈ -3.11 %\n"
         "   4.7 kΩ: yellow violet red gold\n"
         "   10 kΩ: brown black orange gold\n"
         "   range at ±5 %: ≈ 3.03741 kΩ to ≈ 3.35714 kΩ\n"
         "3. 4.7 kΩ ‖ 4.7 kΩ = 2.35 kΩ, error ≈ -28.8 %\n"
         "   4.7 kΩ: yellow violet red gold\n"
         "   range at ±5 %: 2.2325 kΩ to 2.4675 kΩ\n"},
        {{"combine", "150", "--from", "100 4751 4751", "--tolerance", "1%", "--count", "2"},
         "target: 150 Ω\n"
         "tolerance: ±1 %\n"
         "searched: the list from 100 Ω to 4.751 kΩ, 2 values, up to 3 parts\n"
         "1. (100 Ω ‖ 100 Ω) + 100 Ω = 150 Ω, error 0 %\n"
         "   100 Ω: brown black brown brown\n"
         "   range at ±1 %: 148.5 Ω to 151.5 Ω\n"
         "2. (100 Ω + 100 Ω) ‖ 4.751 kΩ ≈ 191.921 Ω, error ≈ +27.9 %\n"
         "   100 Ω: brown black brown brown\n"
         "   4.751 kΩ: no colour code carries it\n"
         "   range at ±1 %: ≈ 190.002 Ω to ≈ 193.84 Ω\n"},
        {{"combine", "4k8", "--series", "E12", "--parts", "2", "--count", "3"},
         "target: 4.8 kΩ\n"
         "tolerance: ±10 % (E12's)\n"
         "searched: E12 from 1 Ω to 10 MΩ, 85 values, up to 2 parts\n"
         "1. 100 Ω + 4.7 kΩ = 4.8 kΩ, error 0 %\n"
         "   100 Ω: brown black brown gold\n"
         "   4.7 kΩ: yellow violet red gold\n"
         "   range at ±10 %: 4.32 kΩ to 5.28 kΩ\n"
         "   note: fewer parts lie within ±10 % of the target already: 4.7 kΩ = 4.7 kΩ, error ≈ -2.08 %\n"
         "2. 1.5 kΩ + 3.3 kΩ = 4.8 kΩ, error 0 %\n"
         "   1.5 kΩ: brown green red gold\n"
         "   3.3 kΩ: orange orange red gold\n"
         "   range at ±10 %: 4.32 kΩ to 5.28 kΩ\n"
         "   note: fewer parts lie within ±10 % of the target already: 4.7 kΩ = 4.7 kΩ, error ≈ -2.08 %\n"
         "3. 5.6 kΩ ‖ 33 kΩ ≈ 4.78756 kΩ, error ≈ -0.259 %\n"
         "   5.6 kΩ: green blue red gold\n"
         "   33 kΩ: orange orange orange gold\n"
         "   range at ±10 %: ≈ 4.30881 kΩ to ≈ 5.26632 kΩ\n"
         "   note: fewer parts lie within ±10 % of the target already: 4.7 kΩ = 4.7 kΩ, error ≈ -2.08 %\n"},
        {{"combine", "3k3", "--from", "1k,2k2,4k7,10k", "--parts", "2", "--count", "2", "--json"},
         R"({"command":"combine","target":{"ohms":3300,"text":"3.3 kΩ"},"tolerance":null,)"
         R"("searched":{"source":"list","series":null,"file":null,"values":4,"lowest":{"ohms":1000,)"
         R"("text":"1 kΩ"},"highest":{"ohms":10000,"text":"10 kΩ"}},"max_parts":2,"parts_tolerance":{"percent":5,)"
         R"("text":"±5 %"},"ways":[{"arrangement":"series","formula":"a + b","parts":[{"value":{"ohms":1000,)"
         R"("text":"1 kΩ"},"colours":["brown","black","red","gold"]},{"value":{"ohms":2200,"text":"2.2 kΩ"},)"
         R"("colours":["red","red","red","gold"]}],"value":{"ohms":3200,"text":"3.2 kΩ","exact":true},)"
         R"("error":{"percent":-3.03,"text":"-3.03 %","exact":false},"range":{"low":{"ohms":3040,)"
         R"("text":"3.04 kΩ","exact":true},"high":{"ohms":3360,"text":"3.36 kΩ","exact":true}},)"
         R"("within_tolerance":true,"more_parts_than_needed":false},{"arrangement":"parallel","formula":"a ‖ b",)"
         R"("parts":[{"value":{"ohms":4700,"text":"4.7 kΩ"},"colours":["yellow","violet","red","gold"]},)"
         R"({"value":{"ohms":10000,"text":"10 kΩ"},"colours":["brown","black","orange","gold"]}],)"
         R"("value":{"ohms":3197.28,"text":"3.19728 kΩ","exact":false},"error":{"percent":-3.11,"text":"-3.11 %",)"
         R"("exact":false},"range":{"low":{"ohms":3037.41,"text":"3.03741 kΩ","exact":false},)"
         R"("high":{"ohms":3357.14,"text":"3.35714 kΩ","exact":false}},"within_tolerance":true,)"
         R"("more_parts_than_needed":false}],"fewest_within":null})"
         "\n"},
        {{"combine", "150", "--from", "4751", "--count", "1", "--json", "--tolerance", "1%"},
         R"({"command":"combine","target":{"ohms":150,"text":"150 Ω"},"tolerance":{"percent":1,"text":"±1 %"},)"
         R"("searched":{"source":"list","series":null,"file":null,"values":1,"lowest":{"ohms":4751,)"
         R"("text":"4.751 kΩ"},"highest":{"ohms":4751,"text":"4.751 kΩ"}},"max_parts":3,)"
         R"("parts_tolerance":{"percent":1,"text":"±1 %"},"ways":[{"arrangement":"parallel_of_3",)"
         R"("formula":"a ‖ b ‖ c","parts":[{"value":{"ohms":4751,"text":"4.751 kΩ"},"colours":null},)"
         R"({"value":{"ohms":4751,"text":"4.751 kΩ"},"colours":null},{"value":{"ohms":4751,"text":"4.751 kΩ"},)"
         R"("colours":null}],"value":{"ohms":1583.67,"text":"1.58367 kΩ","exact":false},"error":{"percent":956,)"
         R"("text":"+956 %","exact":false},"range":{"low":{"ohms":1567.83,"text":"1.56783 kΩ","exact":false},)"
         R"("high":{"ohms":1599.5,"text":"1.5995 kΩ","exact":false}},"within_tolerance":false,)"
         R"("more_parts_than_needed":false}],"fewest_within":null})"
         "\n"},
        {{"combine", "4k8", "--from", "1k,2k2,3k3,4k7", "--parts", "4", "--count", "2"},
         "target: 4.8 kΩ\n"
         "tolerance: ±5 % (assumed for a list; --tolerance tells)\n"
         "searched: the list from 1 kΩ to 4.7 kΩ, 4 values, up to 4 parts\n"
         "1. (1 kΩ ‖ 1 kΩ) + 1 kΩ + 3.3 kΩ = 4.8 kΩ, error 0 %\n"
         "   1 kΩ: brown black red gold\n"
         "   3.3 kΩ: orange orange red gold\n"
         "   range at ±5 %: 4.56 kΩ to 5.04 kΩ\n"
         "   note: fewer parts lie within ±5 % of the target already: 4.7 kΩ = 4.7 kΩ, error ≈ -2.08 %\n"
         "2. (2.2 kΩ ‖ 4.7 kΩ) + 3.3 kΩ ≈ 4.79855 kΩ, error ≈ -0.0302 %\n"
         "   2.2 kΩ: red red red gold\n"
         "   4.7 kΩ: yellow violet red gold\n"
         "   3.3 kΩ: orange orange red gold\n"
         "   range at ±5 %: ≈ 4.55862 kΩ to ≈ 5.03848 kΩ\n"
         "   note: fewer parts lie within ±5 % of the target already: 4.7 kΩ = 4.7 kΩ, error ≈ -2.08 %\n"},
    };
    // The note on fewer parts comes from a comparison with the target: 4.7 kΩ alone misses 4.8 kΩ
    // by 100 / 4800 = 2.08 %, which lies within ±5 % and ±10 %, so the ways of two, three and four
    // parts for 4.8 kΩ carry the note even where their own error is 0 %.
    for (const Answer& c : cases) {
        const CommandOutcome outcome = run(c.words);
        ASSERT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        EXPECT_EQ(outcome.output, c.output) << joined(c.words);
        // Both kinds of answer share the table: a text answer does not begin with { and passes on
        // that alone, a JSON answer has to be well formed.
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.output) || outcome.output.front() != '{') << outcome.output;
    }
    // The other side of the limit in the refusals: 1.2345 makes 8 + 4 = 12 figures against 10 MΩ
    // and is still taken. The help text names the same pair of numbers, so the limit, the refusal
    // and the help have to change together.
    EXPECT_EQ(run({"combine", "1.2345", "--count", "1"}).status, 0);
    EXPECT_NE(run({"--help"}).output.find("1.2345 with E24, not 1.23456"), std::string::npos);
    // By default: E24 across 1 Ω to 10 MΩ, up to 3 parts, five ways.
    const CommandOutcome outcome = run({"combine", "4k8"});
    ASSERT_EQ(outcome.status, 0) << outcome.error;
    // One line shows three defaults at once: the series E24, its span of seven decades (24 x 7 + 1
    // = 169 values) and up to 3 parts.
    EXPECT_NE(outcome.output.find("\nsearched: E24 from 1 Ω to 10 MΩ, 169 values, up to 3 parts\n"), std::string::npos);
    // Way 5 there and way 6 not: the default count is exactly five. The line break in front keeps
    // a figure inside another line from matching.
    EXPECT_NE(outcome.output.find("\n5. "), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("\n6. "), std::string::npos) << outcome.output;
}

// --from @FILE goes through the reader runCommand is given, with the name after the @; what it
// returns is read one value a line, and why it failed is in the message.
// divide and led: the facts one a line, exactly, and JSON.
TEST(CommandLine, DivideAndLedAnswers) {
    // For 12 V to 3.3 V the ratio is 11:40. 91 / (240 + 91) = 0.274924, times 12 V is 3.29909 V.
    // The current is 12 V / 331 kΩ = 36.3 µA. The worst case moves the two legs apart: R1 up and
    // R2 down by 5 % give 86.45 / 338.45 = 0.255429, or 3.06515 V, and the other way round 95.55 /
    // 323.55 gives 3.54381 V. It "holds" the target because 3.3 V lies between the two.
    const std::vector<Answer> cases{
        {{"divide", "12", "3.3", "--count", "1"},
         "input: 12 V\n"
         "output: 3.3 V\n"
         "ratio: 0.275 (11:40, VOUT / VIN)\n"
         "tolerance: ±5 % (E24's)\n"
         "searched: E24 from 1 Ω to 10 MΩ, 169 values, up to 2 parts\n"
         "goal: R1 + R2 within 1 kΩ to 1 MΩ (no range given), the lowest current first\n"
         "1. R1 = 240 kΩ, R2 = 91 kΩ: VOUT ≈ 3.29909 V (ratio ≈ 0.274924), error ≈ -0.0275 %\n"
         "   R1 (top, from VIN to the output): 240 kΩ: red yellow yellow gold\n"
         "   R2 (bottom, from the output to ground): 91 kΩ: white brown orange gold\n"
         "   R1 + R2 = 331 kΩ, output resistance R1 ‖ R2 ≈ 65.9819 kΩ, current at VIN ≈ 36.3 µA\n"
         "   power: R1 ≈ 315 µW (1/16 W), R2 ≈ 120 µW (1/16 W)\n"
         "   worst case at ±5 %: ≈ 3.06515 V to ≈ 3.54381 V, holds 3.3 V\n"
         "ratings: the smallest standard rating of which the power is at most 50 %\n"},
        {{"divide", "5", "3.3", "--total", "50k..200k", "--count", "1"},
         "input: 5 V\n"
         "output: 3.3 V\n"
         "ratio: 0.66 (33:50, VOUT / VIN)\n"
         "tolerance: ±5 % (E24's)\n"
         "searched: E24 from 1 Ω to 10 MΩ, 169 values, up to 2 parts\n"
         "goal: R1 + R2 within 50 kΩ to 200 kΩ, nearest the middle first\n"
         "1. R1 = 47 kΩ, R2 = 91 kΩ: VOUT ≈ 3.2971 V (ratio ≈ 0.65942), error ≈ -0.0878 %\n"
         "   R1 (top, from VIN to the output): 47 kΩ: yellow violet orange gold\n"
         "   R2 (bottom, from the output to ground): 91 kΩ: white brown orange gold\n"
         "   R1 + R2 = 138 kΩ, output resistance R1 ‖ R2 ≈ 30.9928 kΩ, current at VIN ≈ 36.2 µA\n"
         "   power: R1 ≈ 61.7 µW (1/16 W), R2 ≈ 119 µW (1/16 W)\n"
         "   worst case at ±5 %: ≈ 3.18299 V to ≈ 3.40763 V, holds 3.3 V\n"
         "ratings: the smallest standard rating of which the power is at most 50 %\n"},
        {{"divide", "--ratio", "8:33", "--series", "E12", "--parts", "3", "--count", "1"},
         "ratio: 0.242424 (8:33, VOUT / VIN)\n"
         "tolerance: ±10 % (E12's)\n"
         "searched: E12 from 1 Ω to 10 MΩ, 85 values, up to 3 parts\n"
         "goal: R1 + R2 within 1 kΩ to 1 MΩ (no range given), the lowest current first\n"
         "1. R1 = (1 MΩ ‖ 2.2 MΩ), R2 = 220 kΩ: ratio ≈ 0.242424, error 0 %\n"
         "   R1 (top, from VIN to the output): 1 MΩ ‖ 2.2 MΩ = 687.5 kΩ\n"
         "      1 MΩ: brown black green silver\n"
         "      2.2 MΩ: red red green silver\n"
         "   R2 (bottom, from the output to ground): 220 kΩ: red red yellow silver\n"
         "   R1 + R2 = 907.5 kΩ, output resistance R1 ‖ R2 ≈ 166.667 kΩ\n"
         "   worst case at ±10 %: ratio ≈ 0.207493 to ≈ 0.28115, holds 8:33\n"},
        {{"divide", "12", "3V3", "--count", "1", "--json"},
         R"({"command":"divide","input":{"volts":12,"text":"12 V"},"output":{"volts":3.3,"text":"3.3 V"},)"
         R"("ratio":{"numerator":11,"denominator":40},"tolerance":{"percent":5,"text":"±5 %"},)"
         R"("tolerance_given":false,"searched":{"source":"series","series":"E24","file":null,"values":169,)"
         R"("lowest":{"ohms":1,"text":"1 Ω"},"highest":{"ohms":10000000,"text":"10 MΩ"}},"max_parts":2,)"
         R"("goal":{"of":"total","given":false,"low":{"ohms":1000,"text":"1 kΩ"},"high":{"ohms":1000000,)"
         R"("text":"1 MΩ"},"ranks":"lowest_current"},"dividers":[{"top":{"arrangement":"single","formula":"a",)"
         R"("parts":[{"value":{"ohms":240000,"text":"240 kΩ"},"colours":["red","yellow","yellow","gold"]}],)"
         R"("value":{"ohms":240000,"text":"240 kΩ","exact":true}},"bottom":{"arrangement":"single","formula":"a",)"
         R"("parts":[{"value":{"ohms":91000,"text":"91 kΩ"},"colours":["white","brown","orange","gold"]}],)"
         R"("value":{"ohms":91000,"text":"91 kΩ","exact":true}},"ratio":{"value":0.274924,"text":"0.274924",)"
         R"("exact":false},"error":{"percent":-0.0275,"text":"-0.0275 %","exact":false},"volts":{"volts":3.29909,)"
         R"("text":"3.29909 V","exact":false},"total":{"ohms":331000,"text":"331 kΩ","exact":true},)"
         R"("output_resistance":{"ohms":65981.9,"text":"65.9819 kΩ","exact":false},)"
         R"("current":{"amperes":0.0000363,"text":"36.3 µA","exact":false},"power":{"top":{"watts":0.000315,)"
         R"("rating":{"watts":0.0625,"text":"1/16 W"}},"bottom":{"watts":0.00012,"rating":{"watts":0.0625,)"
         R"("text":"1/16 W"}}},"worst_case":{"ratio_low":{"value":0.255429,"text":"0.255429","exact":false},)"
         R"("ratio_high":{"value":0.295318,"text":"0.295318","exact":false},"volts_low":{"volts":3.06515,)"
         R"("text":"3.06515 V","exact":false},"volts_high":{"volts":3.54381,"text":"3.54381 V","exact":false},)"
         R"("holds_target":true}}],"rating_margin_percent":50})"
         "\n"},
        {{"led", "5", "2.0", "20mA"},
         "supply: 5 V\n"
         "LEDs: 1 at 2 V, 20 mA\n"
         "resistor: 3 V at 20 mA: 150 Ω, 60 mW, rating 1/8 W\n"
         "searched: E24 from 1 Ω to 10 MΩ, 169 values\n"
         "member: 150 Ω: 20 mA, 60 mW, rating 1/8 W: brown green brown gold\n"
         "below: 130 Ω: ≈ 23.1 mA, ≈ 69.2 mW, rating 1/4 W: brown orange brown gold\n"
         "above: 160 Ω: ≈ 18.8 mA, ≈ 56.3 mW, rating 1/8 W: brown blue brown gold\n"
         "ratings: the smallest standard rating (1/16 W to 5 W) of which the power is at most 50 %\n"},
        {{"led", "12", "3.1", "15m", "--leds", "3", "--series", "E12"},
         "supply: 12 V\n"
         "LEDs: 3 in series at 3.1 V each, 15 mA\n"
         "resistor: 2.7 V at 15 mA: 180 Ω, 40.5 mW, rating 1/10 W\n"
         "searched: E12 from 1 Ω to 10 MΩ, 85 values\n"
         "member: 180 Ω: 15 mA, 40.5 mW, rating 1/10 W: brown grey brown silver\n"
         "below: 150 Ω: 18 mA, 48.6 mW, rating 1/10 W: brown green brown silver\n"
         "above: 220 Ω: ≈ 12.3 mA, ≈ 33.1 mW, rating 1/10 W: red red brown silver\n"
         "ratings: the smallest standard rating (1/16 W to 5 W) of which the power is at most 50 %\n"},
        {{"led", "5", "2.0", "20mA", "--from", "100 1k", "--json"},
         R"({"command":"led","supply":{"volts":5,"text":"5 V"},"forward_voltage":{"volts":2,"text":"2 V"},)"
         R"("leds":1,"current":{"amperes":0.02,"text":"20 mA"},"drop":{"volts":3,"text":"3 V"},)"
         R"("searched":{"source":"list","series":null,"file":null,"values":2,"lowest":{"ohms":100,)"
         R"("text":"100 Ω"},"highest":{"ohms":1000,"text":"1 kΩ"}},"resistance":{"ohms":150,"text":"150 Ω",)"
         R"("exact":true},"power":{"watts":0.06,"text":"60 mW","exact":true},"rating":{"watts":0.125,)"
         R"("text":"1/8 W"},"member":null,"below":[{"value":{"ohms":100,"text":"100 Ω"},"colours":["brown",)"
         R"("black","brown","gold"],"current":{"amperes":0.03,"text":"30 mA","exact":true},"power":{"watts":0.09,)"
         R"("text":"90 mW","exact":true},"rating":{"watts":0.25,"text":"1/4 W"}}],"above":[{"value":{"ohms":1000,)"
         R"("text":"1 kΩ"},"colours":["brown","black","red","gold"],"current":{"amperes":0.003,"text":"3 mA",)"
         R"("exact":true},"power":{"watts":0.009,"text":"9 mW","exact":true},"rating":{"watts":0.0625,)"
         R"("text":"1/16 W"}}],"rating_margin_percent":50})"
         "\n"},
    };
    // In the LED rows 5 V - 2 V leaves 3 V, and 3 V / 20 mA = 150 Ω at 60 mW. The rating is the
    // smallest with at least twice the power: 120 mW fits 1/8 W, while 130 Ω takes 69.2 mW, twice
    // that is 138 mW, and so it needs 1/4 W. Three LEDs of 3.1 V in series leave 12 - 9.3 = 2.7 V.
    // Where the list has no 150 Ω, "member" is null and only the neighbours are given.
    for (const Answer& c : cases) {
        const CommandOutcome outcome = run(c.words);
        ASSERT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        // Numbers in JSON are in plain units, volts, amperes, watts and ohms, so 36.3 µA is
        // 0.0000363, written without an exponent; the "exact" flag takes the place of ≈ in the
        // text.
        EXPECT_EQ(outcome.output, c.output) << joined(c.words);
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.output) || outcome.output.front() != '{') << outcome.output;
    }
}

// divide and led refuse with one line naming the word at fault.
TEST(CommandLine, DivideAndLedRefusals) {
    // The `output` of a row is the error here. A forward voltage equal to the supply (5 and 5) is
    // refused, not only a higher one, because no volts would be left over the resistor; 4 x 3.1 V
    // = 12.4 V against 12 V fails on the sum of the string. A range with its ends the wrong way
    // round is called empty and not turned round, and VIN with VOUT excludes --ratio.
    const std::vector<Answer> cases{
        {{"divide", "3.3", "5"}, "divide: VOUT '5' is not below VIN '3.3': a divider gives less than it is given"},
        {{"divide", "0", "3"}, "divide: VIN '0': zero volts: give a voltage above zero"},
        {{"divide", "12", "-3"}, "divide: VOUT '-3': cannot be negative"},
        {{"divide", "12", "3x"}, "divide: VOUT '3x': not a voltage; write it as 3.3, 3V3, 3.3V, 800m or 800 mV"},
        {{"divide", "--ratio", "1.2"},
         "divide: --ratio '1.2': not below 1: the output is a part of the input, between 0 and 1"},
        {{"divide", "--ratio", "0"},
         "divide: --ratio '0': not a ratio; write it as 0.2424 or 8:33 (VOUT:VIN), between 0 and 1"},
        {{"divide", "12", "3", "--total", "20k..10k"},
         "divide: --total '20k..10k': an empty range: the low end is above the high end"},
        {{"divide", "12", "3", "--series", "E12", "--total", "100M..200M"},
         "divide: no divider from E12 across 1 Ω to 10 MΩ has R1 + R2 within 100 MΩ..200 MΩ"},
        {{"divide", "12"}, "divide needs VIN and VOUT in volts, as in: ohmchromatix divide 12 3.3, or --ratio 8:33"},
        {{"divide", "12", "3", "--ratio", "0.5"}, "divide: '12': give VIN and VOUT or --ratio, not both"},
        {{"divide", "12", "3", "--parts", "4"},
         "divide: --parts '4': give 2 or 3 (with 3, either leg may be two parts)"},
        {{"divide", "12", "3", "--total", "1k..2k", "--output", "1k..2k"},
         "divide: --total '1k..2k' --output '1k..2k': give one of them, R1 + R2 or the output resistance"},
        {{"divide", "12", "3", "--output", "5k"},
         "divide: --output '5k': not a range; write it as 50k..200k, the low end first"},
        {{"divide", "12", "3", "--tolerance", "3%"},
         "divide: --tolerance '3%': no band marks ±3 %: give 20% (no band, 3 bands), 10, 5, 2, 1, 0.5, 0.25, 0.1, 0.05 "
         "or 0.02%, the letters M K J G F D C B, or brown, red, orange, yellow, green, blue, violet, grey, gold, "
         "silver or none"},
        {{"led", "5", "5", "20mA"}, "led: VF 5 V is not below the supply 5 V: nothing is left for the resistor"},
        {{"led", "12", "3.1", "20mA", "--leds", "4"},
         "led: 4 x VF 3.1 V = 12.4 V is not below the supply 12 V: nothing is left for the resistor"},
        {{"led", "5", "2", "0"}, "led: CURRENT '0': zero current: give a current above zero"},
        {{"led", "5", "2", "2A"}, "led: CURRENT '2A': above 1 A, more than an LED takes"},
        {{"led", "5", "2"},
         "led needs the supply, the LED's forward voltage and its current, as in: ohmchromatix led 5 2.0 20mA"},
        {{"led", "5", "2", "20mA", "--leds", "0"}, "led: --leds '0': give 1 to 100, the LEDs in the string"},
        {{"led", "5", "2", "20mA", "--parts", "2"},
         "'--parts': led takes --series, --from, --leds, --count and --json"},
    };
    for (const Answer& c : cases) {
        const CommandOutcome outcome = run(c.words);
        // A divider that cannot be found is a refusal too, with status 2: E12 ends at 10 MΩ here,
        // so two single parts reach 20 MΩ at most and never an R1 + R2 of 100 MΩ.
        EXPECT_EQ(outcome.status, 2) << joined(c.words);
        EXPECT_EQ(outcome.output, "") << joined(c.words);
        EXPECT_EQ(outcome.error, "ohmchromatix: " + c.output + "\n") << joined(c.words);
    }
}

// Gives runCommand a reader made in the test instead of the disk: it records the names it is asked
// for, answers two of them with fixed text and refuses the rest. The rows check what is made of
// the text, how a bad line and a failed read are reported, and, through the record, how often the
// file was asked for.
TEST(CommandLine, CombineReadsAFileThroughTheGivenReader) {
    std::vector<std::string> asked;
    // Captures `asked` by reference, so the vector has to be declared first and outlive the
    // reader. The reader gives back either the whole text of the file or a Refusal with the
    // reason; the cutting into lines is left to the command.
    const FileReader reader = [&](std::string_view path) -> colourcode::Result<std::string> {
        asked.emplace_back(path);
        // Holds what a stock list may contain: a # line, a Windows line end, an empty line, blanks
        // around a value and a tolerance letter. Three values remain, 1 kΩ, 2.2 kΩ and 4.7 kΩ,
        // which is what the row expects to see counted.
        if (path == "stock.txt") return std::string("# drawer 3\n1k\r\n\n  2k2  \n4K7J\n");
        if (path == "broken.txt") return std::string("1k\n\n2.2 kΩ\n\x1b[31mred\n");
        // Stands for a file that cannot be opened; its words come back after "cannot read
        // 'gone.txt': ".
        return colourcode::Refusal{colourcode::word("No such file or directory")};
    };
    const struct {
        std::vector<std::string_view> words;
        int status;
        std::string text; // a line of the output, or the whole error
    } cases[] = {
        {{"combine", "3k2", "--from", "@stock.txt"},
         0,
         "searched: 'stock.txt' from 1 kΩ to 4.7 kΩ, 3 values, up to 3 parts"},
        {{"combine", "3k2", "--from", "@stock.txt"}, 0, "1. 1 kΩ + 2.2 kΩ = 3.2 kΩ, error 0 %"},
        {{"combine", "3k2", "--from", "@broken.txt"},
         2,
         "ohmchromatix: combine: --from '@broken.txt': line 4, \"\\x1b[31mred\": not a resistance; write it as 4K7, "
         "0R47, "
         "4700, 4.7k or 4.7 kΩ (prefixes m k M G, units Ω or ohm)\n"},
        {{"combine", "3k2", "--from", "@gone.txt"},
         2,
         "ohmchromatix: combine: --from '@gone.txt': cannot read 'gone.txt': No such file or directory\n"},
        {{"combine", "3k2", "--from", "@gone.txt", "--json"},
         2,
         R"({"command":"combine","status":2,"message":"combine: --from '@gone.txt': cannot read 'gone.txt': No such file or directory",)"
         R"("option":"--from"})"
         "\n"},
    };
    for (const auto& c : cases) {
        const CommandOutcome outcome = runCommand(c.words, reader);
        EXPECT_EQ(outcome.status, c.status) << joined(c.words) << ": " << outcome.error;
        if (c.status == 0) {
            EXPECT_NE(("\n" + outcome.output).find("\n" + c.text + "\n"), std::string::npos) << outcome.output;
        } else {
            EXPECT_EQ(outcome.output, "");
            // withoutSaid takes the "said" field out of a JSON error, so that the row need not
            // repeat it; plain errors go through the same call and are expected unchanged.
            EXPECT_EQ(testing::withoutSaid(outcome.error), c.text);
        }
    }
    // One entry for each row, in their order, the failed reads and the JSON run included: the file
    // is asked for once a command, by its name without the @, and not tried again. This has to
    // come before the run below, which adds another entry.
    EXPECT_EQ(asked, (std::vector<std::string>{"stock.txt", "stock.txt", "broken.txt", "gone.txt", "gone.txt"}));
    // Under --json the source is "file" with the name in a field of its own, where a typed list
    // has "list" and null, so the name need not be picked out of the text line.
    const CommandOutcome json =
        runCommand(std::vector<std::string_view>{"combine", "1k", "--from", "@stock.txt", "--json"}, reader);
    EXPECT_NE(json.output.find(R"("searched":{"source":"file","series":null,"file":"stock.txt","values":3,)"),
              std::string::npos)
        << json.output;
}

// Help beats a bad value (--bands 9), a missing one (--bands -h) and --version beside it, so that
// somebody stuck halfway through a command line still gets it. It does not beat a word or option
// the command line does not know: --help garbage and --frob --help are among the refusals above.
TEST(CommandLine, HelpWinsWhereverItStandsAndListsTheCommands) {
    for (const std::vector<std::string_view>& words :
         std::vector<std::vector<std::string_view>>{{"--help"},
                                                    {"-h"},
                                                    {"decode", "--help"},
                                                    {"--version", "--help"},
                                                    {"encode", "4k7", "--bands", "9", "--help"},
                                                    {"encode", "--bands", "-h"},
                                                    {"combine", "x", "--help", "--count", "--json"}}) {
        const CommandOutcome outcome = run(words);
        EXPECT_EQ(outcome.status, 0) << joined(words);
        EXPECT_EQ(outcome.error, "");
        // Only landmarks of the help are looked for, the usage of seven commands, two options and
        // three examples, so its wording may change around them; quiz is not among them.
        for (const char* part :
             {"decode COLOUR", "encode VALUE", "series VALUE", "smd CODE", "combine VALUE", "divide VIN VOUT",
              "led VSUPPLY VF CURRENT", "--json", "--version", "ohmchromatix decode yellow violet red gold",
              "ohmchromatix encode 4k7", "ohmchromatix series 4k8 --series E24"}) {
            EXPECT_NE(outcome.output.find(part), std::string::npos) << part;
        }
    }
}

// Every JSON answer is one well-formed object on one line, with the facts of the text answer.
TEST(CommandLine, JsonAnswers) {
    // Fields that do not apply are there as null rather than left out, so a reader can rely on the
    // names. A plain number stands beside its text: 4700 beside "4.7 kΩ". "zero_ohm_link" is true
    // for the single black band; black black red gold also comes to 0 Ω but has it false, with a
    // note. For bands read from the other end "read_backwards" is true and "colours" has the order
    // of reading: RD BN BN BK BK BN becomes brown black black brown brown red.
    const std::vector<Answer> cases{
        {{"decode", "black", "black", "red", "gold", "--json"},
         R"({"command":"decode","colours":["black","black","red","gold"],"read_backwards":false,)"
         R"("value":{"ohms":0,"text":"0 Ω"},"tolerance":{"percent":5,"text":"±5 %"},)"
         R"("range":{"low":{"ohms":0,"text":"0 Ω"},"high":{"ohms":0,"text":"0 Ω"}},"temperature_coefficient":null,)"
         R"("zero_ohm_link":false,"series":{"name":"E24","member":false},"other_reading":null,"likelier":null,)"
         R"("likelier_by":null,"note":"no part starts with a black figure; a zero-ohm link is one black band"})"
         "\n"},
        {{"decode", "yellow", "violet", "red", "gold", "--json"},
         R"({"command":"decode","colours":["yellow","violet","red","gold"],"read_backwards":false,)"
         R"("value":{"ohms":4700,"text":"4.7 kΩ"},"tolerance":{"percent":5,"text":"±5 %"},)"
         R"("range":{"low":{"ohms":4465,"text":"4.465 kΩ"},"high":{"ohms":4935,"text":"4.935 kΩ"}},)"
         R"("temperature_coefficient":null,"zero_ohm_link":false,"series":{"name":"E24","member":true},)"
         R"("other_reading":null,"likelier":null,"likelier_by":null,"note":null})"
         "\n"},
        {{"--json", "decode", "RD", "BN", "BN", "BK", "BK", "BN"},
         R"({"command":"decode","colours":["brown","black","black","brown","brown","red"],"read_backwards":true,)"
         R"("value":{"ohms":1000,"text":"1 kΩ"},"tolerance":{"percent":1,"text":"±1 %"},)"
         R"("range":{"low":{"ohms":990,"text":"990 Ω"},"high":{"ohms":1010,"text":"1.01 kΩ"}},)"
         R"("temperature_coefficient":{"ppm_per_kelvin":50,"text":"50 ppm/K"},"zero_ohm_link":false,)"
         R"("series":{"name":"E96","member":true},"other_reading":null,"likelier":null,"likelier_by":null,"note":null})"
         "\n"},
        {{"decode", "brown", "red", "black", "black", "brown", "--json"},
         R"({"command":"decode","colours":["brown","red","black","black","brown"],"read_backwards":false,)"
         R"("value":{"ohms":120,"text":"120 Ω"},"tolerance":{"percent":1,"text":"±1 %"},)"
         R"("range":{"low":{"ohms":118.8,"text":"118.8 Ω"},"high":{"ohms":121.2,"text":"121.2 Ω"}},)"
         R"("temperature_coefficient":null,"zero_ohm_link":false,"series":{"name":"E96","member":false},)"
         R"("other_reading":{"colours":["brown","black","black","red","brown"],"value":{"ohms":10000,"text":"10 kΩ"},)"
         R"("tolerance":{"percent":1,"text":"±1 %"},"range":{"low":{"ohms":9900,"text":"9.9 kΩ"},)"
         R"("high":{"ohms":10100,"text":"10.1 kΩ"}},"temperature_coefficient":null,"series":{"name":"E96","member":true}},)"
         R"("likelier":"other_reading","likelier_by":"series","note":null})"
         "\n"},
        {{"decode", "black", "--json"},
         R"({"command":"decode","colours":["black"],"read_backwards":false,"value":{"ohms":0,"text":"0 Ω"},)"
         R"("tolerance":null,"range":null,"temperature_coefficient":null,"zero_ohm_link":true,"series":null,)"
         R"("other_reading":null,"likelier":null,"likelier_by":null,"note":null})"
         "\n"},
        {{"encode", "4k8", "--json"},
         R"({"command":"encode","value":{"ohms":4800,"text":"4.8 kΩ"},"bands":[)"
         R"({"colour":"yellow","role":"first figure","meaning":"first figure 4","multiplier_exponent":null},)"
         R"({"colour":"grey","role":"second figure","meaning":"second figure 8","multiplier_exponent":null},)"
         R"({"colour":"red","role":"multiplier","meaning":"multiplier x100","multiplier_exponent":2},)"
         R"({"colour":"gold","role":"tolerance","meaning":"tolerance ±5 %","multiplier_exponent":null}],)"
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
        {{"--version", "--json"},
         R"({"command":"version","program":"ohmchromatix","version":")" + std::string(programVersion) + "\"}\n"},
    };
    // The series in a decode answer is chosen by the tolerance: gold's 5 % asks E24, brown's 1 %
    // E96. 120 Ω is not in E96 and 10 kΩ is, hence "likelier" names the other reading with
    // "series" as the ground. In the series command e3 is taken in lower case and answered as E3,
    // and 0.47 / 0.22 - 1 gives 113.64 %.
    for (const Answer& c : cases) {
        const CommandOutcome outcome = run(c.words);
        ASSERT_EQ(outcome.status, 0) << joined(c.words) << ": " << outcome.error;
        EXPECT_EQ(outcome.output, c.output) << joined(c.words);
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.output)) << outcome.output;
    }
    // These rows are checked for form only. They reach for corners: a value at the lower end of
    // six bands (100 x 0.001 = 0.1 Ω), one at 999 x 10^9, bands that are black throughout, and the
    // help, whose many lines have to fit in one.
    for (const std::vector<std::string_view>& words :
         std::vector<std::vector<std::string_view>>{{"series", "4k8", "--json"},
                                                    {"encode", "0.1", "--bands", "6", "--json"},
                                                    {"--help", "--json"},
                                                    {"decode", "black", "black", "black", "--json"},
                                                    {"encode", "999G", "--json", "--tolerance", "grey"}}) {
        const CommandOutcome outcome = run(words);
        ASSERT_EQ(outcome.status, 0) << joined(words) << ": " << outcome.error;
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.output)) << outcome.output;
        // The first line break found is also the last character, which proves a single line;
        // breaks inside a text, as in the help, have to be written as escapes.
        EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1);
    }
}

// Under --json a refusal is one JSON object on standard error, the status unchanged.
TEST(CommandLine, JsonRefusals) {
    // "command" is null as long as none is known, as for --json alone or an unknown word beside
    // --version. "option" names the option a refusal is about, also when its value is missing:
    // --count --json does not take --json as the count. A quote and a backslash in the given word
    // are escaped for JSON. The raw string with the delimiter j is needed because its text
    // contains a closing bracket followed by a quote, which would end an ordinary one.
    const std::vector<Refusal> cases{
        {{"--json"},
         R"({"command":null,"status":2,"message":"no command: give decode, encode, series, smd, combine, divide, led, )"
         R"(quiz, --help or --version","option":null})"},
        {{"decode", "bluu", "red", "red", "--json"},
         R"({"command":"decode","status":2,"message":"decode: 'bluu' is not a colour: give black, brown, red, orange, )"
         R"(yellow, green, blue, violet (purple), grey (gray), white, gold, silver, pink or BK BN RD OG YE GN BU VT GY WH )"
         R"(GD SR PK, or their names in de, fr, es, it, pt_BR, pl, ru, ja or zh_CN","option":null})"},
        {{"--json", "encode", "4\"k\\7"},
         R"({"command":"encode","status":2,"message":"encode: '4\"k\\7': not a resistance; write it as 4K7, 0R47, 4700, )"
         R"j(4.7k or 4.7 kΩ (prefixes m k M G, units Ω or ohm)","option":null})j"},
        {{"--json", "--version", "extra"},
         R"({"command":null,"status":2,"message":"unknown command 'extra': the commands are decode, encode, series, )"
         R"(smd, combine, divide, led, quiz, --help or --version","option":null})"},
        {{"combine", "1k", "--count", "--json"},
         R"({"command":"combine","status":2,"message":"'--count' needs a value: how many answers to list, 1 to 1000, )"
         R"(or questions to ask, 1 to 100","option":"--count"})"},
        {{"series", "4k7", "--json", "--series", "E5"},
         R"({"command":"series","status":2,"message":"series: --series 'E5': give E3, E6, E12, E24, E48, E96 or E192",)"
         R"("option":"--series"})"},
    };
    for (const Refusal& c : cases) {
        const CommandOutcome outcome = run(c.words);
        EXPECT_EQ(outcome.status, 2) << joined(c.words);
        EXPECT_EQ(outcome.output, "") << joined(c.words);
        // The "said" field is taken out before the comparison, since it has a table of its own;
        // the check for form below runs on the untouched error, with the field in it.
        EXPECT_EQ(testing::withoutSaid(outcome.error), c.error + "\n") << joined(c.words);
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.error)) << outcome.error;
    }
}

// A refusal's message for the page, "said": a pattern with words, values the program wrote,
// nested messages (a colour's name with its context), a plural one with its count.
TEST(CommandLine, JsonRefusalsSayTheirMessage) {
    // An argument comes in one of three forms: a plain string for a word shown as it stands, an
    // object with "value" for a number or quantity the program wrote, and a nested message with
    // its own "id". Each %s of a pattern takes the next argument. For 4k75 with four bands the
    // inner pattern has four places: 4.75 kΩ, 3, 4 and 2. Where a count decides the wording, "id"
    // has the singular, "plural" the other form and "count" the number, 2 for gold red.
    const std::vector<Refusal> cases{
        {{"series", "4k7", "--series", "E5", "--json"},
         R"({"id":"%s: --series %s: give E3, E6, E12, E24, E48, E96 or E192","arguments":["series","'E5'"]})"},
        {{"encode", "4k75", "--bands", "4", "--json"},
         R"({"id":"encode: %s: %s","arguments":["'4k75'",{"id":"%s has %s significant figures; a %s-band code )"
         R"j(carries %s (5 and 6 bands carry 3)","arguments":[{"value":"4.75 kΩ"},{"value":"3"},{"value":"4"},)j"
         R"j({"value":"2"}]}]})j"},
        {{"decode", "gold", "red", "--json"},
         R"({"id":"decode: %s colour: a code has 3 to 6 bands (or one black band, a zero-ohm link), as in: )"
         R"(ohmchromatix decode yellow violet red gold","plural":"decode: %s colours: a code has 3 to 6 bands (or )"
         R"(one black band, a zero-ohm link), as in: ohmchromatix decode yellow violet red gold","count":2,)"
         R"("arguments":[{"value":"2"}]})"},
        {{"encode", "4k7", "--tolerance", "0.05%", "--json"},
         R"({"id":"%s: %s","context":"refusal","arguments":["encode",{"id":"--tolerance %s: %s","arguments":)"
         R"(["'0.05%'",{"id":"%s is marked %s or %s: give the colour","arguments":[{"value":"±0.05 %"},)"
         R"({"id":"orange","context":"colour"},{"id":"grey","context":"colour"}]}]}]})"},
    };
    for (const Refusal& c : cases) {
        const std::string error = run(c.words).error;
        const std::size_t said = error.find(R"(,"said":)");
        // Has to stop the test when the field is missing: npos + 8 wraps round to 7, and the text
        // from there on would be compared as if it were the field.
        ASSERT_NE(said, std::string::npos) << error;
        // 8 is the length of the text searched for, from the comma to the colon. What follows runs
        // to the end of the error, so the brace added here closes the outer object: "said" is its
        // last field.
        EXPECT_EQ(error.substr(said + 8), c.error + "}\n") << joined(c.words);
    }
}

// What the page reads as facts rather than from the words for people: the option a refusal is
// about (a --from refusal goes to the list of values) and the multiplier band's power of ten.
TEST(CommandLine, JsonRefusalsNameTheirOption) {
    // An option is named when it alone is at fault, and also when its value is missing or it is
    // given twice. The field is null when the value itself is wrong (zz), when two options
    // contradict each other (--series with --from), or when a letter in the value contradicts
    // --tolerance. A range no divider can meet names the range, --total or --output, and not the
    // series beside it.
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases{
        {{"combine", "4k8", "--from", "1k,zz", "--json"}, R"("option":"--from")"},
        {{"combine", "4k8", "--from", "@", "--json"}, R"("option":"--from")"},
        {{"combine", "4k8", "--from", "0,1k", "--json"}, R"("option":"--from")"},
        {{"combine", "4k8", "--from", "--json"}, R"("option":"--from")"},
        {{"combine", "4k8", "--parts", "5", "--json"}, R"("option":"--parts")"},
        {{"combine", "4k8", "--count", "0", "--json"}, R"("option":"--count")"},
        {{"combine", "4k8", "--series", "E5", "--json"}, R"("option":"--series")"},
        {{"encode", "4k7", "--bands", "7", "--json"}, R"("option":"--bands")"},
        {{"encode", "4k7", "--tolerance", "7%", "--json"}, R"("option":"--tolerance")"},
        {{"encode", "4k7", "--tempco", "3", "--json"}, R"("option":"--tempco")"},
        {{"decode", "red", "red", "red", "--bands", "4", "--json"}, R"("option":"--bands")"},
        {{"encode", "4k7", "--bands", "4", "--bands", "5", "--json"}, R"("option":"--bands")"},
        {{"divide", "12", "3.3", "--from", "1k,zz", "--json"}, R"("option":"--from")"},
        {{"divide", "12", "3.3", "--parts", "4", "--json"}, R"("option":"--parts")"},
        {{"divide", "12", "3.3", "--count", "0", "--json"}, R"("option":"--count")"},
        {{"divide", "12", "3.3", "--total", "20k..10k", "--json"}, R"("option":"--total")"},
        {{"divide", "12", "3.3", "--output", "zz", "--json"}, R"("option":"--output")"},
        {{"divide", "12", "3.3", "--series", "E12", "--total", "100M..200M", "--json"}, R"("option":"--total")"},
        {{"divide", "12", "3.3", "--series", "E12", "--output", "100M..200M", "--json"}, R"("option":"--output")"},
        {{"divide", "12", "3.3", "--tolerance", "7%", "--json"}, R"("option":"--tolerance")"},
        {{"divide", "--ratio", "3:2:1", "--json"}, R"("option":"--ratio")"},
        {{"led", "5", "2", "20mA", "--leds", "0", "--json"}, R"("option":"--leds")"},
        {{"led", "5", "2", "20mA", "--series", "E5", "--json"}, R"("option":"--series")"},
        {{"led", "5", "2", "20mA", "--from", "@", "--json"}, R"("option":"--from")"},
        {{"quiz", "--kind", "guess", "--json"}, R"("option":"--kind")"},
        {{"quiz", "--count", "0", "--json"}, R"("option":"--count")"},
        {{"quiz", "--seed", "x", "--json"}, R"("option":"--seed")"},
        {{"quiz", "--answer", "zz", "--json"}, R"("option":"--answer")"},
        {{"quiz", "--progress", "{", "--json"}, R"("option":"--progress")"},
        // About the value, about two options at once, or about no option.
        {{"combine", "zz", "--from", "1k", "--json"}, R"("option":null)"},
        {{"combine", "4k8", "--series", "E12", "--from", "1k", "--json"}, R"("option":null)"},
        {{"encode", "4K7J", "--tolerance", "1%", "--json"}, R"("option":null)"},
        {{"frobnicate", "--json"}, R"("option":null)"},
        {{"divide", "12", "3.3", "--total", "1k..2k", "--output", "1k..2k", "--json"}, R"("option":null)"},
        {{"divide", "3.3", "5", "--json"}, R"("option":null)"},
        {{"led", "5", "5", "20mA", "--json"}, R"("option":null)"},
    };
    // Only the status and the one field are looked at here, so the wording of messages may change
    // without touching this table.
    for (const auto& [words, option] : cases) {
        const CommandOutcome outcome = run(words);
        EXPECT_EQ(outcome.status, 2) << joined(words);
        // The name of the next field is searched for together with the option, which pins the
        // place: "option" stands directly before "said".
        EXPECT_NE(outcome.error.find(option + ",\"said\":"), std::string::npos)
            << joined(words) << ": " << outcome.error;
    }
}

// Shows the split into figures and multiplier: 0R47 is 47 x 10^-2, 4R7 is 47 x 10^-1, 47 has
// exponent 0 and 4M7 is 47 x 10^5. With three figures the exponent drops by one: 4k7 in six bands
// is 470 x 10, so 1 and not 2. The exponent comes as a number of its own, since the text of the
// meaning changes its form between x100 and x10^5.
TEST(CommandLine, JsonBandsGiveTheMultiplierAsAPowerOfTen) {
    const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases{
        {{"encode", "0R47", "--json"}, R"("meaning":"multiplier x0.01","multiplier_exponent":-2})"},
        {{"encode", "4R7", "--json"}, R"("meaning":"multiplier x0.1","multiplier_exponent":-1})"},
        {{"encode", "47", "--json"}, R"("meaning":"multiplier x1","multiplier_exponent":0})"},
        {{"encode", "4M7", "--json"}, R"("meaning":"multiplier x10^5","multiplier_exponent":5})"},
        {{"encode", "4k75", "--json"}, R"("meaning":"multiplier x10","multiplier_exponent":1})"},
        {{"encode", "4k7", "--bands", "6", "--json"}, R"("meaning":"multiplier x10","multiplier_exponent":1})"},
    };
    for (const auto& [words, band] : cases) {
        const CommandOutcome outcome = run(words);
        ASSERT_EQ(outcome.status, 0) << joined(words) << ": " << outcome.error;
        // Each expected text begins where the role ends, so the search puts the role in front; a
        // match in the object of another band is ruled out.
        EXPECT_NE(outcome.output.find(R"("role":"multiplier",)" + band), std::string::npos)
            << joined(words) << ": " << outcome.output;
        // Every band has the field, and only the multiplier a number.
        const auto count = [&](std::string_view text) {
            std::size_t found = 0;
            // Moves on by one character after a hit, which is enough because the texts counted
            // cannot overlap themselves.
            for (std::size_t at = outcome.output.find(text); at != std::string::npos;
                 at = outcome.output.find(text, at + 1))
                ++found;
            return found;
        };
        // "role" stands once in each band's object and serves as the count of bands. 0R47 has
        // four: four exponent fields, three of them null.
        EXPECT_EQ(count(R"("multiplier_exponent":)"), count(R"("role":)")) << joined(words);
        EXPECT_EQ(count(R"("multiplier_exponent":null)"), count(R"("role":)") - 1) << joined(words);
    }
}

// A word in a message is cut after 40 characters, never inside one, so a huge word makes a
// short line.
TEST(CommandLine, QuotedWordsAreCutOnACharacterBoundary) {
    // Repeats a piece of text, not only one character, so that bytes, escapes and longer pieces
    // can be counted off in the rows: times(20, "\\xff") is the escape written out 20 times.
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
        // Invisible characters are named, so that the word shown is the word given.
        {"\xEF\xBB\xBF"
         "1k",
         "\\ufeff1k"},
        {"1\xE2\x80\x8B"
         "k",
         "1\\u200bk"},
        {"ab\xE2\x80\xAE"
         "cd",
         "ab\\u202ecd"},
        {"x\xE2\x80\xA8"
         "y",
         "x\\u2028y"},
        {"\xF3\xA0\x81\x81", "\\U000e0041"},
        {"4.7\xC2\xA0kΩ", "4.7\xC2\xA0kΩ"},
        {times(39, "a") + "\xEF\xBB\xBF"
                          "b",
         times(39, "a") + "\\ufeff…"},
    };
    // The single quotes come from quoted() itself. The row with a no-break space passes through
    // unchanged, unlike the zero-width and direction marks above it, for it can be seen as a gap.
    for (const auto& c : cases) EXPECT_EQ(cli::quoted(c.word), "'" + c.shown + "'") << c.word;

    // Has to live longer than `words`, which only points at it.
    const std::string huge = times(131'000, "4");
    const std::vector<std::string_view> words{"encode", huge};
    const CommandOutcome outcome = run(words);
    EXPECT_EQ(outcome.status, 2);
    // Far below the 131000 characters given: the message holds the 40 kept and the fixed text
    // around them. On a failure only the first 300 characters are printed, so that a word left
    // uncut does not flood the log.
    EXPECT_LT(outcome.error.size(), 300u) << outcome.error.substr(0, 300);
    // The … and the closing quote must follow the 40 fours directly, which shows that the cut was
    // made at the limit and marked.
    EXPECT_NE(outcome.error.find(times(40, "4") + "…'"), std::string::npos) << outcome.error.substr(0, 300);
}

// Tests the checker the other tests lean on: one that took everything would make their checks on
// form worthless.
TEST(JsonCheck, TellsWellFormedFromBroken) {
    for (const char* good : {"{}", "[]", R"({"a":[1,-2.5e+3,true,false,null,"x\u00e9\n"]})", " 0 ", R"("Ω")"}) {
        EXPECT_TRUE(testing::JsonCheck::wellFormed(good)) << good;
    }
    // Texts that break the grammar in different ways: no value or no end, a comma before the
    // bracket, a zero in front, no digit after the point, a bare control character, a byte that is
    // no UTF-8, two values in a row, an unknown escape and a word cut short.
    for (const char* bad :
         {"", "{", "{\"a\":}", "[1,]", "01", "1.", "\"\x01\"", "\"\xff\"", "{} {}", "\"\\x\"", "tru"}) {
        EXPECT_FALSE(testing::JsonCheck::wellFormed(bad)) << bad;
    }
}

} // namespace
} // namespace ohm::cli
