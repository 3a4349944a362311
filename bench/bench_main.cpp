// The benchmark binary's entry point: Google Benchmark's own flags, plus
//   --scene=NAME   the scene the level benchmarks use (default: the busiest)
//   --busiest      print the name of the busiest scene file and exit
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game_rig.hpp"

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strncmp(argv[i], "--scene=", 8) == 0) {
            bench::set_bench_scene(argv[i] + 8);
        } else if (i > 0 && std::strcmp(argv[i], "--busiest") == 0) {
            std::printf("%s\n", bench::bench_scene().c_str());
            return 0;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int n = int(rest.size());
    rest.push_back(nullptr);
    benchmark::Initialize(&n, rest.data());
    if (benchmark::ReportUnrecognizedArguments(n, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
