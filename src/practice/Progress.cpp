/*
 * Chooses what a learner is asked next and files how it was answered, with all state in the
 * Progress passed in. A caller joins a round, takes a question from nextQuestion and hands it with
 * its verdict to record, which moves the counts on. nextQuestion changes nothing, so with the same
 * settings it repeats itself until record is called. A miss shapes later draws twice: as a review
 * that falls due, and as a lower box that raises a question's weight.
 */
#include "practice/Progress.h"

#include <algorithm>

namespace ohm::practice {

using namespace ohm::colourcode;

namespace {

// Questions drawn for each place of a round, one of them chosen.
constexpr int candidateCount = 3;
// The attempt number of the draw that chooses among the candidates, and of a review's draws.
constexpr std::uint64_t chooserAttempt = 100;
constexpr std::uint64_t reviewAttempt = 101;

// A question's weight: the mean over its facts of 16 for box 1, 8 for box 2 ... 1 for box 5,
// times 420 (a multiple of every count of facts, 2 to 7), so that it stays a whole number.
std::uint64_t weightOf(const Progress& progress, const Question& question) {
    // A box must lie in 1 to 5, since a greater one would make the shift count negative. Five
    // facts in box 1 sum to 80, and 80 * 420 / 5 is 6720; in box 5 they give 420, the least
    // weight.
    const std::vector<Fact> facts = factsOf(question);
    std::uint64_t sum = 0;
    for (const Fact& fact : facts) sum += std::uint64_t{1} << (lastBox - boxOf(progress, fact));
    return sum * 420 / facts.size();
}

Kind reviewKind(const Settings& settings, Kind missedAs) {
    if (settings.kind == KindChoice::read) return Kind::read;
    if (settings.kind == KindChoice::code) return Kind::code;
    // Mixed: the code comes back the other way round.
    return missedAs == Kind::read ? Kind::code : Kind::read;
}

} // namespace

int boxOf(const Progress& progress, const Fact& fact) {
    const auto found = progress.boxes.find(factKey(fact));
    return found == progress.boxes.end() ? firstBox : found->second;
}

void joinRound(Progress& progress, std::uint64_t seed, int count) {
    // A finished round joined again with its own seed starts over at place 0; boxes, reviews and
    // the total answered stay.
    if (progress.round.seed == seed && progress.round.asked < count) return;
    progress.round = Round{seed, 0, 0, {}};
}

Question nextQuestion(const Progress& progress, const Settings& settings) {
    const std::uint64_t seed = progress.round.seed;
    const auto place = static_cast<std::uint64_t>(progress.round.asked);
    for (const Review& review : progress.reviews) {
        if (review.due > progress.answered) continue;
        Random random = Random::forQuestion(seed, place, reviewAttempt);
        // A review that cannot be put as a question is passed over but stays in the list.
        if (auto question = reviewQuestion(random, settings, reviewKind(settings, review.kind), review.value,
                                           review.bandCount, review.tolerance, review.temperatureCoefficient))
            return *question;
    }
    std::vector<Question> candidates;
    std::uint64_t total = 0;
    std::vector<std::uint64_t> weights;
    for (int attempt = 0; attempt < candidateCount; ++attempt) {
        Random random = Random::forQuestion(seed, place, static_cast<std::uint64_t>(attempt));
        candidates.push_back(drawQuestion(random, settings));
        weights.push_back(weightOf(progress, candidates.back()));
        total += weights.back();
    }
    Random chooser = Random::forQuestion(seed, place, chooserAttempt);
    // With weights 6720, 420 and 3360 a point of 7000 passes the first, leaves 280 and falls in
    // the second.
    std::uint64_t point = chooser.below(total);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (point < weights[i]) return candidates[i];
        point -= weights[i];
    }
    return candidates.back();
}

void record(Progress& progress, const Question& question, const Verdict& verdict) {
    // The review this question answers, if it was one.
    const auto isThis = [&](const Review& review) {
        // Compared before `answered` goes up, to see the number nextQuestion saw. The kind is left
        // out because a mixed review comes back as the other kind.
        return review.due <= progress.answered && review.value == question.value &&
               review.bandCount == static_cast<int>(question.bands.size());
    };
    if (const auto found = std::find_if(progress.reviews.begin(), progress.reviews.end(), isThis);
        found != progress.reviews.end())
        progress.reviews.erase(found);
    for (const Fact& fact : factsOf(question)) {
        const bool missed = std::find(verdict.missed.begin(), verdict.missed.end(), fact) != verdict.missed.end();
        // A key already there keeps its box; facts not missed move up even when the answer as a
        // whole was wrong.
        int& box = progress.boxes.try_emplace(factKey(fact), firstBox).first->second;
        box = missed ? firstBox : std::min(lastBox, box + 1);
        auto& roundMissed = progress.round.missed;
        if (missed && std::find(roundMissed.begin(), roundMissed.end(), fact) == roundMissed.end())
            roundMissed.push_back(fact);
    }
    ++progress.answered;
    ++progress.round.asked;
    if (verdict.right) {
        ++progress.round.right;
        return;
    }
    const std::size_t count = question.bands.size();
    const int figures = count <= 4 ? 2 : 3;
    // After a miss on the sixth answer `answered` is 6 and `due` 7, so one other question comes in
    // between.
    Review review{progress.answered + 1, question.kind, question.value, static_cast<int>(count), {}, {}};
    if (count >= 4) review.tolerance = question.bands[static_cast<std::size_t>(figures) + 1];
    if (count == 6) review.temperatureCoefficient = question.bands[5];
    progress.reviews.push_back(review);
}

std::vector<Fact> weakFacts(const Progress& progress) {
    std::vector<Fact> weak;
    for (const Fact& fact : progress.round.missed) {
        if (boxOf(progress, fact) <= firstBox + 1) weak.push_back(fact);
    }
    return weak;
}

} // namespace ohm::practice
