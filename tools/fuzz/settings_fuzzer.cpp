// The settings file from any bytes. Every problem must name the file and its
// line; whatever was read must write out as a file that reads back without a
// problem and writes out the same again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/settings/settings.hpp"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "settings round trip: %s\n", what.c_str());
    std::abort();
}

}  // namespace

// The unit tests replay the seeds and every crash found under another name.
#ifndef FUZZ_ENTRY
#define FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const engine::settings::Settings s = engine::settings::parse(text, "fuzz.ini", problems);
    for (const std::string& p : problems)
        if (p.rfind("fuzz.ini:", 0) != 0) fail("a problem must name the file and line: " + p);

    const std::string written = engine::settings::to_ini(s);
    std::vector<std::string> again;
    const engine::settings::Settings back = engine::settings::parse(written, "again.ini", again);
    if (!again.empty()) fail("its own output has problems: " + again.front() + "\n" + written);
    if (engine::settings::to_ini(back) != written) fail("a second round trip changed the file:\n" + written);
    return 0;
}
