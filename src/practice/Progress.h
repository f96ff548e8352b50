#pragma once

#include "practice/Question.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ohm::practice {

// Leitner boxes 1 to 5: a fact met for the first time is in box 1, a right answer moves it up
// one box, a miss sends it back to box 1.
inline constexpr int firstBox = 1;
inline constexpr int lastBox = 5;

// A code missed, asked again once `due` questions have been answered in all (two questions after
// the miss: within the next three).
struct Review final {
    std::uint64_t due = 0;
    Kind kind = Kind::read; // the kind it was missed in
    colourcode::Resistance value;
    int bandCount = 4;
    std::optional<colourcode::Colour> tolerance;
    std::optional<colourcode::Colour> temperatureCoefficient;
};

// The round under way: its seed, how many of its questions were answered, how many right, and
// the facts missed in it.
struct Round final {
    std::uint64_t seed = 0;
    int asked = 0;
    int right = 0;
    std::vector<Fact> missed;
};

// What a learner has done: kept by the page (as JSON, in local storage) across rounds and
// visits; the command line starts each round with a fresh one.
struct Progress final {
    std::uint64_t answered = 0;       // questions answered in all rounds
    std::map<std::string, int> boxes; // factKey -> box
    std::vector<Review> reviews;      // the codes missed and not asked again yet
    Round round;
};

// The box of a fact: firstBox when never met.
int boxOf(const Progress& progress, const Fact& fact);

// Makes `seed` the round under way: a new round when another seed's round is under way or the
// round of `seed` has had its `count` questions.
void joinRound(Progress& progress, std::uint64_t seed, int count);

// The next question of the round: a code missed two questions ago, else one of three questions
// drawn for this place of the round, chosen with weights favouring those whose facts are in the
// lower boxes (each fact 16 in box 1, 8, 4, 2, 1 in box 5; a question the mean of its facts). The same seed, settings
// and progress always give the same question.
Question nextQuestion(const Progress& progress, const Settings& settings);

// Files the answer to `question`: the boxes of its facts, the review of a code missed, the
// round's count and score.
void record(Progress& progress, const Question& question, const Verdict& verdict);

// The facts missed in the round that are still in the first two boxes.
std::vector<Fact> weakFacts(const Progress& progress);

} // namespace ohm::practice
