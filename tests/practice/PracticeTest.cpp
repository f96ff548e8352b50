/*
 * Plays practice rounds with simulated learners and checks the questions, the judging of answers
 * and the record of what the learner knows. A round runs in a loop: nextQuestion() picks from the
 * Progress, check() turns an answer into a Verdict, and record() writes the verdict back into the
 * Progress, which steers the next pick. The seeds are fixed, so a failure can be repeated exactly.
 * The later tests skip the round and judge single hand-made questions, settings and fact keys.
 */
#include "colourcode/BandCode.h"
#include "practice/Progress.h"
#include "practice/Question.h"
#include "practice/Random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ohm::practice {
namespace {

using namespace ohm::colourcode;

// The right answer to a question, as the learner would give it.
Answer rightAnswer(const Question& question) {
    Answer answer;
    // A code question is answered with colours, one for each band asked for; any other kind with a
    // value.
    if (question.kind == Kind::code) {
        answer.colours.assign(question.bands.begin(), question.bands.begin() + answeredBandCount(question));
    } else {
        answer.value = question.value;
        // Fewer than four bands include no tolerance band, so there is nothing to give even when
        // the tolerance is asked for.
        if (question.asksTolerance && question.bands.size() >= 4) answer.tolerance = question.tolerance;
        if (question.asksTolerance) answer.temperatureCoefficient = question.temperatureCoefficient;
    }
    return answer;
}

// A whole round of `count` for a learner whose answers `answerOf` gives; the questions asked.
template <typename AnswerOf>
std::vector<Question> playRound(const Settings& settings, std::uint64_t seed, int count, AnswerOf answerOf,
                                std::vector<Verdict>* verdicts = nullptr) {
    // The order matters: record() has to run before the following nextQuestion(), which learns of
    // a miss only through `progress`. Entry i of `verdicts` belongs to question i of the result.
    Progress progress;
    joinRound(progress, seed, count);
    std::vector<Question> asked;
    for (int i = 0; i < count; ++i) {
        const Question question = nextQuestion(progress, settings);
        const Verdict verdict = check(question, answerOf(question, i));
        record(progress, question, verdict);
        asked.push_back(question);
        if (verdicts) verdicts->push_back(verdict);
    }
    return asked;
}

// One word a question: R for reading or C for any other kind, then the bands in the order shown.
// "RBNGNGDSR" is a question to read brown, green, gold, silver: 15 × 0.1 = 1.5 Ω, ±10 %. Each word
// ends in a space, the last one too.
std::string summary(const std::vector<Question>& questions) {
    std::string text;
    for (const Question& question : questions) {
        text += question.kind == Kind::read ? "R" : "C";
        for (Colour colour : shownBands(question)) text += std::string(colourAbbreviation(colour));
        text += " ";
    }
    return text;
}

// yellow violet red gold.
Question fourPointSevenK(Kind kind) {
    // Nothing derives the value from the bands here, so the two must be kept in step by hand: 47 ×
    // 10^2 is 4700 Ω. Tolerances count in hundredths of a percent, so 500 is gold's 5 %.
    Question question;
    question.kind = kind;
    question.bands = {Colour::yellow, Colour::violet, Colour::red, Colour::gold};
    question.value = Resistance::of(47, 2);
    question.tolerance = Tolerance{500};
    return question;
}

// The band count 0 leaves the number of bands open: the four questions expected of these settings
// for seed 42 have 6, 5, 3 and 5 bands.
const Settings everything{KindChoice::mixed, 0, Series::e24, -1, 9, true, true, true};

TEST(Random, IsSplitMix64WithItsOwnRangeReduction) {
    // SplitMix64's published first output for the seed 0.
    EXPECT_EQ(Random(0).next(), 0xe220a8397b1dcdafu);
    // Both ends of between() are included, which gives six results and about 1000 draws for each.
    // The bound of 850 leaves room for chance, and the fixed seed makes the counts the same in
    // every run.
    Random random(7);
    std::array<int, 6> seen{};
    for (int i = 0; i < 6000; ++i) ++seen[static_cast<std::size_t>(random.between(3, 8) - 3)];
    for (int count : seen) EXPECT_GT(count, 850); // every face of a die comes up
}

// The same seed gives the same questions on every platform: this summary is the desktop's, and
// the suite built for node checks it against the browser's compiler and library too.
TEST(Round, TheSameSeedGivesTheSameQuestionsEverywhere) {
    // The answers steer the later questions, so the learner must behave the same in each round
    // compared.
    const auto allRight = [](const Question& question, int) { return rightAnswer(question); };
    const Settings settings;
    EXPECT_EQ(summary(playRound(settings, 42, 20, allRight)), summary(playRound(settings, 42, 20, allRight)));
    EXPECT_NE(summary(playRound(settings, 42, 20, allRight)), summary(playRound(settings, 43, 20, allRight)));
    // Any change to the number or order of the random draws changes these texts, even if the
    // questions stay valid.
    EXPECT_EQ(summary(playRound(settings, 42, 6, allRight)),
              "RBNGNGDSR RYEVTBKBN ROGWHGNRD COGBUYEGD RBNRDYEGD RRDYEBNBN ");
    EXPECT_EQ(summary(playRound(everything, 42, 4, allRight)), "RBNGNBKBUGYOG CBNGNBKYESR COGOGYE COGBKBKPKGN ");
}

// Every question's answer is what the library's decode and encode say, over many seeds and
// settings; the right answer is judged right.
TEST(Round, EveryAnswerAgreesWithDecodeAndEncode) {
    const Settings settingsList[] = {
        {},
        everything,
        {KindChoice::read, 3, Series::e6, 0, 2, false, true, false},
        {KindChoice::code, 5, Series::e96, -1, 9, true, false, false},
        {KindChoice::read, 6, Series::e12, 3, 6, true, true, true},
    };
    // Five settings, 150 seeds and 20 questions a round make 15,000 questions.
    for (const Settings& settings : settingsList) {
        ASSERT_FALSE(settingsFault(settings));
        for (std::uint64_t seed = 0; seed < 150; ++seed) {
            const auto allRight = [](const Question& question, int) { return rightAnswer(question); };
            for (const Question& question : playRound(settings, seed, 20, allRight)) {
                SCOPED_TRACE(workedReading(question));
                // Decodes the bands as the learner sees them, perhaps reversed; the decoder has to
                // find the right direction by itself and report it in readBackwards.
                const auto decoded = decodeBands(shownBands(question));
                ASSERT_TRUE(decoded.ok());
                EXPECT_EQ(decoded.value().reading.value, question.value);
                EXPECT_EQ(decoded.value().reading.tolerance, question.tolerance);
                EXPECT_EQ(decoded.value().reading.temperatureCoefficient, question.temperatureCoefficient);
                EXPECT_EQ(decoded.value().readBackwards, question.shownFromOtherEnd);
                const int count = static_cast<int>(question.bands.size());
                // The tolerance is the fourth of four bands but the fifth of five or six, and only
                // a sixth band gives a coefficient. Three bands leave both empty.
                std::optional<Colour> tolerance, coefficient;
                if (count >= 4) tolerance = question.bands[static_cast<std::size_t>(count <= 4 ? 3 : 4)];
                if (count == 6) coefficient = question.bands[5];
                const auto encoded = encodeBands(question.value, Marking{count, tolerance, coefficient});
                ASSERT_TRUE(encoded.ok());
                EXPECT_EQ(encoded.value(), question.bands);
                EXPECT_TRUE(inSeries(settings.series, question.value));
                const int decade = question.value.magnitude();
                EXPECT_GE(decade, settings.lowestDecade);
                EXPECT_LE(decade, settings.highestDecade);
                if (question.kind == Kind::read) {
                    EXPECT_EQ(question.choices.size(), 4u);
                    // The value must be among the choices exactly once, so that one choice and no
                    // other is right.
                    EXPECT_EQ(std::count(question.choices.begin(), question.choices.end(), question.value), 1);
                }
                EXPECT_FALSE(answerFault(question, rightAnswer(question)));
            }
        }
    }
}

// A learner who misses now and then: every fact missed comes back within the next three
// questions.
TEST(Round, AMissedFactComesBackWithinThreeQuestions) {
    for (const Settings& settings : {Settings{}, everything}) {
        for (std::uint64_t seed = 0; seed < 100; ++seed) {
            // The learner draws from a generator of its own, so its slips take no numbers from the
            // round's and still repeat with the seed.
            Random learner(seed + 1000);
            const auto sometimesWrong = [&](const Question& question, int) {
                Answer answer = rightAnswer(question);
                if (!learner.oneIn(3)) return answer;
                // White may happen to be the band's own colour, and the answer is then right after
                // all. A value is given one power of ten too high, such as 47 kΩ for 4.7 kΩ, which
                // misreads the multiplier.
                if (question.kind == Kind::code)
                    answer.colours[learner.below(answer.colours.size())] = Colour::white;
                else
                    answer.value = Resistance::of(question.value.significand(), question.value.exponent() + 1);
                return answer;
            };
            std::vector<Verdict> verdicts;
            const auto asked = playRound(settings, seed, 30, sometimesWrong, &verdicts);
            // The last three questions are left out, as fewer than three follow them: of 30,
            // questions 0 to 26 are looked at.
            for (std::size_t i = 0; i + 3 < asked.size(); ++i) {
                for (const Fact& fact : verdicts[i].missed) {
                    bool back = false;
                    for (std::size_t later = i + 1; later <= i + 3; ++later) {
                        const auto facts = factsOf(asked[later]);
                        back = back || std::find(facts.begin(), facts.end(), fact) != facts.end();
                    }
                    EXPECT_TRUE(back) << factKey(fact) << " missed at " << i << ", seed " << seed;
                }
            }
        }
    }
}

// Every colour known well but red as a figure: questions with a red figure come more often.
TEST(Round, TheQuestionsFavourTheLowerBoxes) {
    Progress known;
    for (Colour colour : allColours) {
        for (FactKind kind : {FactKind::figure, FactKind::multiplier, FactKind::tolerance})
            known.boxes[factKey(Fact{kind, colour, {}})] = lastBox;
    }
    // Red is lowered as a figure only; as a multiplier it stays in the last box.
    known.boxes[factKey(Fact{FactKind::figure, Colour::red, {}})] = firstBox;
    const auto redFigures = [](const Progress& start) {
        int count = 0;
        for (std::uint64_t seed = 0; seed < 2000; ++seed) {
            // Each seed starts from its own copy and asks one question, so no answer shifts the
            // boxes between draws.
            Progress progress = start;
            joinRound(progress, seed, 20);
            const auto facts = factsOf(nextQuestion(progress, Settings{}));
            count += std::count(facts.begin(), facts.end(), Fact{FactKind::figure, Colour::red, {}}) > 0;
        }
        return count;
    };
    const int fresh = redFigures(Progress{}), weak = redFigures(known);
    // At least about 30 percent more often: if `fresh` were 400, `weak` would have to be above
    // 520.
    EXPECT_GT(weak, fresh * 13 / 10) << weak << " against " << fresh;
}

TEST(Round, BoxesRiseWithRightAnswersAndFallToTheFirstWithAMiss) {
    Question question = fourPointSevenK(Kind::code);
    Progress progress;
    const Fact yellow{FactKind::figure, Colour::yellow, {}}, red{FactKind::multiplier, Colour::red, {}};
    // Six right answers must be enough to bring a fact from no record up to the last box.
    for (int i = 0; i < 6; ++i) record(progress, question, check(question, rightAnswer(question)));
    EXPECT_EQ(boxOf(progress, yellow), lastBox);
    Answer wrong = rightAnswer(question);
    // Only the multiplier is wrong, so yellow keeps its box while red falls straight back to the
    // first.
    wrong.colours[2] = Colour::orange;
    const Verdict verdict = check(question, wrong);
    record(progress, question, verdict);
    EXPECT_EQ(boxOf(progress, red), firstBox);
    EXPECT_EQ(boxOf(progress, yellow), lastBox);
    const std::vector<Fact> weak = weakFacts(progress);
    EXPECT_EQ(weak.size(), 2u); // red as a multiplier, and 4.7 kΩ
    EXPECT_EQ(progress.round.right, 6);
}

TEST(Check, NamesTheBandsMisreadAndGivesTheWorkedReading) {
    Question question = fourPointSevenK(Kind::read);
    EXPECT_EQ(workedReading(question), "yellow 4, violet 7, red ×100: 4.7 kΩ; gold ±5 %");
    Answer answer;
    // 47 × 10^3 has the right figures, so just the multiplier band is misread. `misread` counts
    // bands from 0, the feedback from 1: index 2 is the "3rd band".
    answer.value = Resistance::of(47, 3);
    Verdict verdict = check(question, answer);
    EXPECT_FALSE(verdict.right);
    EXPECT_EQ(verdict.misread, std::vector<int>{2});
    EXPECT_EQ(verdict.feedback, "wrong: you gave 47 kΩ; misread: 3rd band (red ×100, not orange ×1 k); the reading: "
                                "yellow 4, violet 7, red ×100: 4.7 kΩ; gold ±5 %");
    // The value is right now, but a tolerance that was given is judged even though the question
    // does not ask for it yet.
    answer.value = question.value;
    answer.tolerance = Tolerance{1000};
    verdict = check(question, answer);
    EXPECT_EQ(verdict.misread, std::vector<int>{3});
    question.asksTolerance = true;
    answer.tolerance.reset();
    verdict = check(question, answer); // asked, and not given
    EXPECT_EQ(verdict.misread, std::vector<int>{3});
    EXPECT_NE(verdict.feedback.find("misread: 4th band (gold ±5 %, none given)"), std::string::npos)
        << verdict.feedback;
    // The worked reading keeps the true order of the bands and only gains the opening words.
    question.shownFromOtherEnd = true;
    EXPECT_EQ(workedReading(question), "read from the other end: yellow 4, violet 7, red ×100: 4.7 kΩ; gold ±5 %");

    question.kind = Kind::code;
    // `answer` still holds the right value, so the two misreads come from the colours alone.
    answer.colours = {Colour::yellow, Colour::violet, Colour::gold, Colour::grey};
    verdict = check(question, answer);
    EXPECT_EQ(verdict.misread, (std::vector<int>{2, 3}));
    EXPECT_NE(verdict.feedback.find("3rd band (red ×100, not gold ×0.1), 4th band (gold ±5 %, not grey ±0.05 %)"),
              std::string::npos)
        << verdict.feedback;
    // Too few colours is a fault in the form of the answer, which answerFault() reports instead of
    // a misread band.
    answer.colours.resize(3);
    EXPECT_EQ(answerFault(question, answer)->english(), "give 4 colours, one a band");
}

TEST(Settings, RefusesWhatMakesNoRound) {
    EXPECT_FALSE(settingsFault(Settings{}));
    // E96 and E48 values have three significant figures and four bands carry only two, so a fixed
    // count of 4 is refused. With the count left open, E96 is accepted.
    EXPECT_TRUE(settingsFault(Settings{KindChoice::mixed, 4, Series::e96}));
    EXPECT_FALSE(settingsFault(Settings{KindChoice::mixed, 0, Series::e96}));
    EXPECT_TRUE(settingsFault(Settings{KindChoice::mixed, 4, Series::e48}));
    // The lowest decade, 3, lies above the highest, 2, which leaves no value to ask for.
    EXPECT_TRUE(settingsFault(Settings{KindChoice::mixed, 4, Series::e24, 3, 2}));
    EXPECT_TRUE(settingsFault(Settings{KindChoice::mixed, 7, Series::e24}));
}

TEST(Facts, KeysReadBack) {
    // The last fact, 47 × 10^-2 or 0.47 Ω, makes the key carry a value below one ohm.
    for (const Fact& fact :
         {Fact{FactKind::figure, Colour::white, {}}, Fact{FactKind::multiplier, Colour::pink, {}},
          Fact{FactKind::tolerance, Colour::grey, {}}, Fact{FactKind::temperatureCoefficient, Colour::black, {}},
          Fact{FactKind::value, Colour::black, Resistance::of(47, -2)}}) {
        EXPECT_EQ(factFromKey(factKey(fact)), fact) << factKey(fact);
    }
    // In turn: a colour that is no figure, a value missing, zero or written as 4k7, an unknown
    // kind, a capital letter, and a key without a kind.
    for (std::string_view bad : {"figure:gold", "value:", "value:0", "value:4k7", "colour:red", "figure:Red", "red"})
        EXPECT_FALSE(factFromKey(bad)) << bad;
}

} // namespace
} // namespace ohm::practice
