// The main function of every benchmark binary: Google Benchmark's, with the binary's own line on
// what it measures and how to read it printed first by --help.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#define VELLMOOR_BENCH_MAIN(about)                                                      \
    int main(int argc, char** argv) {                                                   \
        for (int i = 1; i < argc; ++i) {                                                \
            const std::string_view arg = argv[i];                                       \
            if (arg == "--help" || arg == "-h") std::printf("%s\n\n", about);           \
        }                                                                               \
        benchmark::Initialize(&argc, argv);                                             \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;               \
        benchmark::RunSpecifiedBenchmarks();                                            \
        benchmark::Shutdown();                                                          \
        return 0;                                                                       \
    }
