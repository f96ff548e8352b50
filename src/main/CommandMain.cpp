#include "cli/CommandLine.h"
#include "cli/Translation.h"
#include "platform/StandardStreams.h"

#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Where the window program is: at its installed place relative to this executable
// (OHM_WINDOW_PROGRAM, from bin/ to libexec/ohmchromatix/), or beside it as in the build tree.
std::string directoryOfThisProgram() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    const std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/') + 1);
}

bool isDirectory(const std::string& path) {
    struct stat facts {};
    return ::stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

// The catalogs: installed in share/locale/ (OHM_LOCALE_DIRECTORY, relative to bin/), or in the
// build tree beside this executable, in locale/.
std::string localeDirectory(const std::string& directory) {
    const std::string installed = directory + OHM_LOCALE_DIRECTORY;
    return isDirectory(installed) || !isDirectory(directory + "locale") ? installed : directory + "locale";
}

// The value of --lang CODE (or --lang=CODE), the command line checks it.
const char* languageOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--lang" && i + 1 < argc) return argv[i + 1];
        if (word.starts_with("--lang=")) return argv[i] + 7;
    }
    return nullptr;
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Whether the environment asks for English with no catalog to look up: the locale of the
// messages (LC_ALL, LC_MESSAGES, LANG, the first set) is C or POSIX, where gettext ignores
// LANGUAGE, or C.UTF-8 or English without LANGUAGE. Then no locale file need be read.
bool englishWithoutCatalogs() {
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if ((locale = environment(name))) break;
    }
    const std::string_view messages = locale ? locale : "C";
    if (messages == "C" || messages == "POSIX") return true;
    const bool english = messages.starts_with("C.") || messages == "en" || messages.starts_with("en_") ||
                         messages.starts_with("en.") || messages.starts_with("en@");
    return english && !environment("LANGUAGE");
}

// The language of the text answers, as command-line programs choose it: LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG, or --lang above them all; the C locale keeps English. A locale that is
// not generated on this machine still gives its language (and C.UTF-8 the rest), and --lang
// needs none: gettext reads LANGUAGE in any locale but C. --json answers in no locale at all,
// and English needs none either. Only the category of the messages is set: gettext needs no
// other (the catalogs are read as UTF-8 whatever LC_CTYPE says, and the decimal separator is
// the catalog's), and each category set reads its locale files before the first word.
void startTranslations(int argc, char** argv, const std::string& directory) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--json") return;
    }
    const char* language = languageOption(argc, argv);
    if (!language && englishWithoutCatalogs()) return;
    if (!std::setlocale(LC_MESSAGES, "")) {
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        if (!language && !environment("LANGUAGE")) {
            for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
                if ((language = environment(name))) break;
            }
        }
    }
    if (language) {
        ::setenv("LANGUAGE", language, 1);
        const std::string_view messages = std::setlocale(LC_MESSAGES, nullptr);
        if (messages == "C" || messages == "POSIX") std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    // Without this program's place (no /proc), the system's catalogs, never a relative path.
    if (!directory.empty()) ::bindtextdomain(ohm::cli::textDomain, localeDirectory(directory).c_str());
    ::bind_textdomain_codeset(ohm::cli::textDomain, "UTF-8");
    ::textdomain(ohm::cli::textDomain);
}

} // namespace

// The command line answers here, without the window's libraries (SDL and what it loads), so a
// command starts like any small tool. Without arguments this process becomes the window
// program: exec keeps the process id, the descriptors and the environment.
int main(int argc, char** argv) {
    const bool outputWasOpen = ohm::cli::standardOutputIsOpen();
    ohm::openClosedStandardStreams(); // before anything opens a file or a socket
    const std::string directory = directoryOfThisProgram();
    if (argc > 1) {
        startTranslations(argc, argv, directory);
        return ohm::cli::runCommandLine(argc, argv, outputWasOpen);
    }
    if (directory.empty()) {
        const int failure = errno;
        startTranslations(argc, argv, directory);
        std::fprintf(stderr, "ohmchromatix: %s\n",
                     ohm::cli::formatted(_("cannot find the window program: %s"), {std::strerror(failure)}).c_str());
        return 1;
    }
    int failure = ENOENT;
    std::string tried;
    for (const char* relative : {OHM_WINDOW_PROGRAM, "ohmchromatix-window"}) {
        tried = directory + relative;
        execv(tried.c_str(), argv);
        failure = errno;
        if (failure != ENOENT) break;
    }
    startTranslations(argc, argv, directory);
    std::fprintf(
        stderr, "ohmchromatix: %s\n",
        ohm::cli::formatted(_("cannot start the window program %s: %s"), {tried, std::strerror(failure)}).c_str());
    return 1;
}
