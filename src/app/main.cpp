#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Vellmoor"};
    bool headlessDemo = false;
    app.add_flag("--headless-demo", headlessDemo, "play the demo without a window and print what happened");
    CLI11_PARSE(app, argc, argv);
    std::puts("vellmoor: nothing to run yet");
    return 0;
}
