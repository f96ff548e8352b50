// The answers the page's companion module gives: runCommand as the module calls it, with no
// file reader. Built into the suite for node too, so that divide, led and four-part combine are
// checked as the browser toolchain builds them.
#include "cli/CommandLine.h"
#include "cli/JsonCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ohm::cli {
namespace {

struct Asked {
    std::vector<std::string_view> words;
    std::string fact; // a part of the JSON answer
};

TEST(CompanionAnswers, DivideLedAndFourPartsAnswerInJson) {
    const std::vector<Asked> cases{
        {{"divide", "12", "3.3", "--count", "1", "--json"},
         R"("top":{"arrangement":"single","formula":"a","parts":[{"value":{"ohms":240000,"text":"240 kΩ"})"},
        {{"divide", "--ratio", "8:33", "--series", "E12", "--parts", "3", "--count", "1", "--json"},
         R"("error":{"percent":0,"text":"0 %","exact":true})"},
        {{"led", "5", "2.0", "20mA", "--json"},
         R"("resistance":{"ohms":150,"text":"150 Ω","exact":true},"power":{"watts":0.06,"text":"60 mW","exact":true},)"
         R"("rating":{"watts":0.125,"text":"1/8 W"})"},
        {{"combine", "4k8", "--from", "1k,2k2,3k3,4k7", "--parts", "4", "--count", "1", "--json"},
         R"("arrangement":"parallel_plus_two_in_series","formula":"(a ‖ b) + c + d")"},
    };
    for (const Asked& c : cases) {
        const CommandOutcome outcome = runCommand(c.words);
        ASSERT_EQ(outcome.status, 0) << c.words.front() << ": " << outcome.error;
        EXPECT_TRUE(testing::JsonCheck::wellFormed(outcome.output)) << outcome.output;
        EXPECT_NE(outcome.output.find(c.fact), std::string::npos) << outcome.output;
    }
    const CommandOutcome refused = runCommand(std::vector<std::string_view>{"led", "5", "5", "20mA", "--json"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.error, R"({"command":"led","status":2,"message":"led: VF 5 V is not below the supply 5 V: )"
                             R"(nothing is left for the resistor","option":null,)"
                             R"("said":{"id":"led: %s is not below the supply %s: nothing is left for the resistor",)"
                             R"("arguments":[{"value":"VF 5 V"},{"value":"5 V"}]}})"
                             "\n");
}

} // namespace
} // namespace ohm::cli
