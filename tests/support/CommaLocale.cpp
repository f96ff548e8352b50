/*
 * Puts the process into a locale with a decimal comma and takes it back out. The constructor saves
 * the locale and LOCPATH, tries installed locales, then falls back on one generated by localedef;
 * the destructor restores both. As this state belongs to the whole process, objects whose
 * lifetimes overlap must end in reverse order.
 */
#include "support/CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace ohm::test {

namespace {

bool decimalPointIsComma() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }

// A locale that loads but has no comma stays set, so a caller that gives up has to restore the old
// one.
bool trySetLocale(const char* name) { return std::setlocale(LC_ALL, name) != nullptr && decimalPointIsComma(); }

// The directory of the generated locale, made on first use and removed at exit; empty with
// `failure` set when it cannot be made.
struct GeneratedLocale final {
    GeneratedLocale() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "ohm-locale-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
        if (error || ::mkdtemp(pattern.data()) == nullptr) {
            failure = "no temporary directory for a generated locale";
            return;
        }
        // Set before localedef runs, so the destructor removes the directory even when generating
        // fails.
        directory = pattern;
        const std::string command = "localedef -i de_DE -f UTF-8 '" + directory + "/de_DE.UTF-8' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // localedef may end with status 1 for mere warnings; what counts is that the locale loads.
        if (!std::filesystem::exists(directory + "/de_DE.UTF-8/LC_NUMERIC"))
            failure = "localedef could not make de_DE.UTF-8 (status " + std::to_string(status) +
                      "; the Debian package locales provides the sources)";
    }
    ~GeneratedLocale() {
        std::error_code ignored;
        if (!directory.empty()) std::filesystem::remove_all(directory, ignored);
    }
    std::string directory;
    std::string failure;
};

} // namespace

CommaLocale::CommaLocale() {
    // Copied at once, because later setlocale calls may overwrite the returned string.
    previousLocale_ = std::setlocale(LC_ALL, nullptr);
    if (const char* locPath = std::getenv("LOCPATH")) hadLocPath_ = true, previousLocPath_ = locPath;

    for (const char* installed : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                                  "es_ES.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8"}) {
        if (trySetLocale(installed)) {
            active_ = true, name_ = installed;
            return;
        }
    }
    // Built only when no installed locale fits, and once per process; later objects reuse the
    // directory or the recorded failure.
    static const GeneratedLocale generated;
    if (!generated.failure.empty()) {
        unavailableBecause_ = generated.failure;
        std::setlocale(LC_ALL, previousLocale_.c_str());
        return;
    }
    ::setenv("LOCPATH", generated.directory.c_str(), 1);
    // LOCPATH has to be set by now, as the C library consults it while loading the locale.
    if (trySetLocale("de_DE.UTF-8")) {
        active_ = true, name_ = "de_DE.UTF-8 (generated in " + generated.directory + ")";
        return;
    }
    unavailableBecause_ = "the generated de_DE.UTF-8 does not load or has no decimal comma";
    std::setlocale(LC_ALL, previousLocale_.c_str());
}

CommaLocale::~CommaLocale() {
    std::setlocale(LC_ALL, previousLocale_.c_str());
    if (hadLocPath_)
        ::setenv("LOCPATH", previousLocPath_.c_str(), 1);
    else
        ::unsetenv("LOCPATH");
}

} // namespace ohm::test
