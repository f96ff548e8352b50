#pragma once

#include "colourcode/Message.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace ohm::colourcode {

// Why an input was not accepted, in words a person can act on ("needs 3 figures, a 4-band code
// carries 2"). The caller adds which input word it was about, and may name the one part of its
// request the refusal is about (the command line: the option whose value is refused, "--from").
// `said` is the message, for a translation; `reason` its English.
struct Refusal final {
    Refusal(Message message, std::string_view about = {}); // in Message.cpp

    std::string reason;
    std::string_view option; // empty: the operands, several parts, or the request as a whole
    Message said;
};

// Either a value or the refusal that stands in its place. Nothing is ever rounded or guessed
// to avoid a refusal.
template <typename T>
class Result final {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Refusal refusal) : state_(std::move(refusal)) {}

    bool ok() const { return state_.index() == 0; }
    const T& value() const { return std::get<0>(state_); }
    const Refusal& refusal() const { return std::get<1>(state_); }

private:
    std::variant<T, Refusal> state_;
};

} // namespace ohm::colourcode
