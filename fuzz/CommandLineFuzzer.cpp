// libFuzzer target: the command line's argument handling. The input is split at NUL bytes
// into the words after the program name. Whatever the words, the outcome is status 0 with
// output and no error text, or status 2 with one line on the error stream and no output;
// under --json both are one well-formed JSON object on one line. No file reader is given, so
// combine's --from @FILE is refused like a word not accepted. Long searches are left out.
#include "cli/CommandLine.h"
#include "cli/JsonCheck.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// Four-part combinations and three-part dividers from a whole series take up to a second in a
// release build and many in this instrumented one; such inputs would spend the run on the
// search, which the suite checks against a brute force. They are left out.
bool searchesLong(const std::vector<std::string_view>& words) {
    bool divide = false, from = false, three = false, four = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        divide = divide || word == "divide";
        from = from || word.starts_with("--from");
        const std::string_view next = i + 1 < words.size() ? words[i + 1] : std::string_view{};
        if (word.starts_with("--parts")) {
            const std::string_view value = word.size() > 7 && word[7] == '=' ? word.substr(8) : next;
            three = three || value.find('3') != std::string_view::npos;
            four = four || value.find('4') != std::string_view::npos;
        }
    }
    return !from && (four || (divide && three));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= input.size() && words.size() < 16) {
        const std::size_t end = input.find('\0', start);
        words.push_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (searchesLong(words)) return -1; // not kept in the corpus
    const auto outcome = ohm::cli::runCommand(words);
    bool json = false;
    for (std::string_view word : words) json = json || word == "--json";
    const auto oneJsonLine = [](const std::string& text) {
        return !text.empty() && text.front() == '{' && text.find('\n') == text.size() - 1 &&
               ohm::testing::JsonCheck::wellFormed(text);
    };
    if (outcome.status == 0) {
        if (!outcome.error.empty() || outcome.output.empty() || outcome.output.back() != '\n') __builtin_trap();
        if (json && !oneJsonLine(outcome.output)) __builtin_trap();
    } else if (outcome.status == 2) {
        const std::string& error = outcome.error;
        if (!outcome.output.empty() || error.find('\n') != error.size() - 1) __builtin_trap();
        if (json ? !oneJsonLine(error) : error.rfind("ohmchromatix: ", 0) != 0) __builtin_trap();
        // A word is echoed cut short; the JSON says the message twice, as "message" and "said".
        if (error.size() > (json ? 6000 : 2000)) __builtin_trap();
        for (char c : error.substr(0, error.size() - 1)) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7f) __builtin_trap();
        }
    } else {
        __builtin_trap();
    }
    return 0;
}
