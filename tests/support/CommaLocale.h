#pragma once

#include <string>

namespace ohm::test {

// Switches the whole process to a locale whose decimal point is a comma while the object lives,
// and back to the locale before. It takes an installed one where the machine has one; otherwise
// it makes de_DE.UTF-8 once with localedef in a private directory, found through LOCPATH and
// removed when the tests end. Nothing of the system is changed.
class CommaLocale final {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return active_; }
    const std::string& name() const { return name_; }
    // Why there is no comma locale, when there is none.
    const std::string& unavailableBecause() const { return unavailableBecause_; }

private:
    std::string previousLocale_;
    bool hadLocPath_ = false;
    std::string previousLocPath_;
    bool active_ = false;
    std::string name_;
    std::string unavailableBecause_;
};

} // namespace ohm::test
