/*
 * Turns the scene sources and the interface pictures into a list of jobs and lets several threads
 * work through it. The catalogue, all sources and the font are loaded and checked first, so a bad
 * input ends the run before anything is written. Each thread claims the next job, skips it if its
 * stamp still holds, and otherwise builds the output and then writes the stamp. The threads share
 * the job list, catalogue and font, two counters, a failure flag and the progress stream, which a
 * mutex guards.
 */
#include "tools/content/ContentBuilder.h"

#include "engine/text/AsciiCase.h"
#include "tools/content/EmojiFont.h"
#include "tools/content/Package.h"
#include "tools/content/Png.h"
#include "tools/content/SceneBuilder.h"
#include "tools/content/UiPainter.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace vellmoor::content {

namespace fs = std::filesystem;

namespace {

struct Job {
    // Shown in the progress lines; for a scene its lower-case form is also the bundle's file name.
    std::string Label;
    std::string StampPath;
    std::string Hash;
    SceneSource Source;  // scene jobs only
    bool Ui = false;
};

// Each part's length is hashed before its text, so moving a boundary changes the hash: "ab", "c"
// and "a", "bc" would otherwise give the same bytes.
std::string hashOf(const std::vector<std::string>& parts) {
    std::uint64_t h = Fnv1a(nullptr, 0);
    for (const std::string& p : parts) {
        std::uint64_t n = p.size();
        h = Fnv1a(&n, sizeof n, h);
        h = Fnv1a(p.data(), p.size(), h);
    }
    return fmt::format("{:016x}", h);
}

// A missing file reads as empty text, so an absent stamp has no first line and its job counts as
// out of date.
std::string textOf(const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A job is up to date when its stamp holds the job's hash and every output it wrote still
// exists: a clean of one build tree can delete outputs that the stamp still vouches for. The
// stamp is the hash, then for the interface job one line per picture it wrote.
bool upToDate(const Job& job, const fs::path& out) {
    std::istringstream stamp(textOf(ReadFileBytes(job.StampPath)));
    std::string line;
    if (!std::getline(stamp, line) || line != job.Hash) return false;
    if (!job.Ui) return fs::exists(out / "bundles" / "crimescenes" / engine::ToLowerAscii(job.Label));
    bool any = false;
    while (std::getline(stamp, line)) {
        if (!fs::exists(out / "ui" / line)) return false;
        any = true;
    }
    // A stamp that lists no pictures proves nothing about the interface output, so it leads to a
    // rebuild.
    return any;
}

}  // namespace

ContentBuilder::ContentBuilder(BuildOptions options) : mOptions(std::move(options)) {
    // Reads OutDir from mOptions, because options has already been moved from.
    if (mOptions.SceneDir.empty()) mOptions.SceneDir = (fs::path(mOptions.OutDir) / "scenes").string();
    if (mOptions.FontPath.empty()) mOptions.FontPath = EmojiFont::DEFAULT_PATH;
}

int ContentBuilder::Run(std::ostream& progress) {
    const auto started = std::chrono::steady_clock::now();
    const fs::path out(mOptions.OutDir), stamps = out / ".stamps";
    const std::string seed = std::to_string(mOptions.Seed);
    std::string catalogueText = textOf(ReadFileBytes((fs::path(mOptions.SceneDir) / "catalogue.json").string()));
    std::string error;
    auto catalogue = Catalogue::FromJson(catalogueText, error);
    if (!catalogue) {
        progress << "[ContentBuilder] " << mOptions.SceneDir << "/catalogue.json: " << error << "\n";
        return 1;
    }
    std::vector<fs::path> sources;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty listing instead of a
    // throw and ends in the message about missing sources.
    for (const auto& entry : fs::directory_iterator(mOptions.SceneDir, ec)) {
        if (entry.path().extension() == ".json" && entry.path().filename() != "catalogue.json") sources.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the threads claim the jobs in the same order
    // on every run.
    std::sort(sources.begin(), sources.end());
    if (sources.empty()) {
        progress << "[ContentBuilder] no scene sources in " << mOptions.SceneDir << "\n";
        return 1;
    }

    std::vector<Job> jobs;
    for (const fs::path& path : sources) {
        std::string text = textOf(ReadFileBytes(path.string()));
        auto source = SceneSource::FromJson(text, error);
        if (!source) {
            progress << "[ContentBuilder] " << path.string() << ": " << error << "\n";
            return 1;
        }
        std::string stem = path.stem().string();
        // The stamp is named after the file and the bundle after the scene, so the two names must
        // agree. A scene Kitchen has to be in kitchen.json; Kitchen.json is refused too.
        if (stem != engine::ToLowerAscii(source->Name)) {
            progress << "[ContentBuilder] " << path.string() << ": the file must be named after the scene (" << engine::ToLowerAscii(source->Name)
                     << ".json)\n";
            return 1;
        }
        // The catalogue is part of every scene's hash, so editing it rebuilds all scenes but not
        // the interface. Braced values are evaluated left to right, so Name is copied before the
        // source is moved away.
        jobs.push_back({source->Name, (stamps / stem).string(), hashOf({TOOL_VERSION, seed, text, catalogueText}),
                        std::move(*source), false});
    }
    // The interface pictures have no source file, so UiPainter::VERSION stands in for one in the
    // hash.
    jobs.push_back({"ui", (stamps / "ui").string(), hashOf({TOOL_VERSION, seed, "ui", UiPainter::VERSION}), {}, true});

    EmojiFont font(mOptions.FontPath);
    if (!font.Ready()) {
        progress << "[ContentBuilder] " << font.Error() << "\n";
        return 1;
    }
    std::mutex outputMutex;
    std::atomic<std::size_t> nextJob{0}, done{0};
    std::atomic<bool> failed{false};
    auto report = [&](const std::string& line) {
        std::lock_guard lock(outputMutex);
        // The count goes up under the lock, so the numbers appear in rising order whichever thread
        // reports.
        progress << fmt::format("[{}/{}] {}\n", ++done, jobs.size(), line) << std::flush;
    };
    auto worker = [&]() {
        std::error_code ec;
        // The atomic increment gives each index to exactly one thread; a thread stops at the first
        // index past the end.
        for (std::size_t i; (i = nextJob++) < jobs.size();) {
            const Job& job = jobs[i];
            if (!mOptions.Force && upToDate(job, out)) {
                report(job.Label + ": up to date");
                continue;
            }
            auto t0 = std::chrono::steady_clock::now();
            std::uintmax_t bytes = 0;
            bool ok = true;
            std::string why;
            std::string outputsLine;
            if (job.Ui) {
                for (const auto& [name, image] : UiPainter::PaintAll()) {
                    outputsLine += "\n" + name;
                    auto png = EncodePng(image);
                    bytes += png.size();
                    // After the first failure ok stays false and no further picture is written,
                    // though the remaining ones are still encoded.
                    ok = ok && !png.empty() && WriteFileAtomically((out / "ui" / name).string(), png);
                }
                if (!ok) why = "cannot write the interface pictures";
            } else {
                SceneBuilder builder(job.Source, *catalogue, font, mOptions.Seed);
                auto bundle = builder.Build(why);
                ok = bundle && WriteFileAtomically((out / "bundles" / "crimescenes" / engine::ToLowerAscii(job.Label)).string(), *bundle);
                if (bundle) bytes = bundle->size();
                if (bundle && !ok) why = "cannot write the bundle";
            }
            if (ok) {
                // The stamp goes last, once all outputs are written, so a build that fails or
                // stops halfway does not leave the new hash behind and the next run tries again.
                const std::string stamp = job.Hash + outputsLine;
                ok = WriteFileAtomically(job.StampPath, std::vector<std::uint8_t>(stamp.begin(), stamp.end()));
            }
            double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (!ok) {
                // One failed job does not stop the others; the flag only decides the closing line
                // and the return value.
                failed = true;
                // A scene's own error opens with its name, which the line opens with already.
                if (const std::string named = job.Label + ": "; why.starts_with(named)) why.erase(0, named.size());
                report(job.Label + ": FAILED: " + why);
                continue;
            }
            report(fmt::format("{}: built, {:.2f} MB in {:.1f} s", job.Label, bytes / 1048576.0, secs));
        }
    };
    // hardware_concurrency may return 0 when it cannot tell, hence the floor of 1. There are never
    // more threads than jobs: 3 jobs on 8 processors use 3.
    int threads = mOptions.Jobs > 0 ? mOptions.Jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    threads = std::min<int>(threads, static_cast<int>(jobs.size()));
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 4 threads means 3 started here. All are
    // joined before the locals they refer to go out of scope.
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();
    double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    progress << fmt::format("[ContentBuilder] {} in {:.1f} s with {} job(s)\n", failed ? "failed" : "done", total, threads);
    return failed ? 1 : 0;
}

}  // namespace vellmoor::content
