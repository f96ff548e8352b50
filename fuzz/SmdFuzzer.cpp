// libFuzzer target: the SMD code reader. A code it reads has one or two readings, each in a
// different scheme; every code written for a value read reads back as that value alone; a
// refusal says what a code looks like.
#include "colourcode/Smd.h"

#include <cstdint>
#include <string_view>

using namespace ohm::colourcode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    const auto read = readSmdCode(code);
    if (!read.ok()) {
        if (read.refusal().reason.find("an SMD code is") == std::string::npos) __builtin_trap();
        return 0;
    }
    const auto& readings = read.value();
    if (code.size() > maxSmdCodeLength || readings.empty() || readings.size() > 2) __builtin_trap();
    if (readings.size() == 2 && readings[0].scheme == readings[1].scheme) __builtin_trap();
    for (const SmdReading& reading : readings) {
        if (reading.zeroOhmLink != reading.value.isZero()) __builtin_trap();
        for (const SmdMarking& marking : smdMarkings(reading.value)) {
            const auto again = readSmdCode(marking.code);
            if (!again.ok() || again.value().size() != 1 || !(again.value()[0].value == reading.value) ||
                again.value()[0].scheme != marking.scheme) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
