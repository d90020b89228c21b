/*
 * Turns script text into commands in two separate passes. Expand flattens a script and its
 * includes into one list of numbered source lines, and reports each refused include on the error
 * stream instead of stopping at the first. ParseLine takes the text of one line, looks its command
 * up in the registry and checks the arguments. Both cut words with the same helpers, which shrink
 * a view and copy nothing.
 */
#include "engine/backend/headless/SimScript.h"

#include "engine/backend/headless/SimError.h"
#include "engine/backend/headless/SimRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>

namespace engine {
namespace {

// '\r' counts as space so that a line of a CRLF file loses its ending.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The next word of text, which loses it and the spaces before it.
std::string_view nextWord(std::string_view& text) {
    text = trim(text);
    std::size_t end = 0;
    while (end < text.size() && !isSpace(text[end])) ++end;
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// Expands script into lines; includes holds the files being read, outermost first.
bool expand(std::istream& script, const std::string& name, std::vector<SimSourceLine>& lines, std::ostream& errors,
            std::vector<std::filesystem::path>& includes) {
    bool readable = true;
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        std::string_view rest = text;
        if (nextWord(rest) != "include") {
            lines.push_back({name, number, text});
            continue;
        }
        const std::filesystem::path file = std::filesystem::path(name).parent_path() / std::string(trim(rest));
        std::error_code ec;
        const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
        std::ifstream in(file);
        const char* refusal = nullptr;
        // Tested first: with no name, file is only the folder part of the path, and the later
        // tests would judge that.
        if (trim(rest).empty()) {
            refusal = "include names no file";
        } else if (ec || !in) {
            refusal = "cannot read the included file";
        } else if (std::find(includes.begin(), includes.end(), canonical) != includes.end()) {
            refusal = "the included file includes itself";
        }
        if (refusal != nullptr) {
            errors << name << ':' << number << ": " << refusal << " " << file.string() << '\n';
            readable = false;
            continue;
        }
        // Holds the files being read now, not all those seen: a file may be included twice in a
        // row, but not from within itself.
        includes.push_back(canonical);
        // The recursion stands left of && so that it runs, and reports its errors, even after an
        // earlier include failed.
        readable = expand(in, file.string(), lines, errors, includes) && readable;
        includes.pop_back();
    }
    return readable;
}

}  // namespace

bool SimScript::Expand(std::istream& script, const std::string& name, std::vector<SimSourceLine>& lines,
                       std::ostream& errors) {
    std::error_code ec;
    // Starts with the script itself, so that an include leading back to it is refused.
    std::vector<std::filesystem::path> includes{std::filesystem::weakly_canonical(name, ec)};
    return expand(script, name, lines, errors, includes);
}

std::optional<SimLine> SimScript::ParseLine(const SimRegistry& registry, int number, std::string_view text) {
    std::string_view rest = trim(text);
    if (rest.empty() || rest.front() == '#') return std::nullopt;
    SimLine line;
    line.Number = number;
    line.Name = std::string(nextWord(rest));
    line.Spec = registry.FindCommand(line.Name);
    if (line.Spec == nullptr) throw SimError(fmt::format("unknown command '{}'", line.Name));
    const SimCommandSpec& spec = *line.Spec;

    std::vector<std::string> args;
    while (!trim(rest).empty()) {
        // Once the other arguments are filled, the last takes what is left: with MaxArgs 2, `one
        // two three` gives `one` and `two three`.
        if (spec.RestOfLine && args.size() + 1 == spec.MaxArgs) {
            args.emplace_back(trim(rest));
            break;
        }
        args.emplace_back(nextWord(rest));
    }
    if (args.size() < spec.MinArgs || args.size() > spec.MaxArgs) {
        const std::string wanted = spec.MinArgs == spec.MaxArgs
                                       ? fmt::format("{}", spec.MinArgs)
                                       : fmt::format("{} to {}", spec.MinArgs, spec.MaxArgs);
        throw SimError(fmt::format("{} takes {} arguments, not {}", line.Name, wanted, args.size()));
    }
    line.Args = SimArgs(std::move(args));
    // The command's own check, if it has one, runs last, on a number of arguments already known to
    // fit. Spec still points into the registry, which must outlive the line.
    if (spec.Validate) spec.Validate(line.Args);
    return line;
}

}  // namespace engine
