// Input recordings from any bytes. A script that parses must come back the same through
// format_event and a second parse (positions to the six digits format_event writes).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/input/input_script.hpp"

namespace {

bool close_enough(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b)) return a == b;
    return std::fabs(a - b) <= 1e-5f * std::fmax(1.f, std::fmax(std::fabs(a), std::fabs(b)));
}

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "input script round trip: %s\n", what.c_str());
    std::abort();
}

}  // namespace

// The unit tests replay the seeds and every crash found under another name.
#ifndef FUZZ_ENTRY
#define FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = engine::parse_input_script(text, "fuzz.txt", error);
    if (!script) {
        if (error.rfind("fuzz.txt:", 0) != 0) fail("an error must name the file and line: " + error);
        return 0;
    }
    std::string again;
    for (const engine::ScriptEvent& e : script->events) again += engine::format_event(e) + "\n";
    auto reparsed = engine::parse_input_script(again, "again.txt", error);
    if (!reparsed) fail("its own output does not parse: " + error + "\n" + again);
    if (reparsed->events.size() != script->events.size()) fail("event count changed");
    for (std::size_t i = 0; i < script->events.size(); ++i) {
        const engine::ScriptEvent& a = script->events[i];
        const engine::ScriptEvent& b = reparsed->events[i];
        if (a.tick != b.tick || a.kind != b.kind || a.phase != b.phase || a.key != b.key || a.name != b.name ||
            a.finger != b.finger || !close_enough(a.x, b.x) || !close_enough(a.y, b.y))
            fail("event " + std::to_string(i) + " changed: " + engine::format_event(a) + " / " +
                 engine::format_event(b));
    }
    return 0;
}
