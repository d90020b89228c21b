// A package under `vellmoor-content check`: its data files read as the game maps them, and the
// faults the checks have found in it so far, each one line naming the file and, where there is
// one, the row. PackageChecker hands one to each of its checks in turn.
#pragma once

#include "tools/content/Package.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vellmoor::content {

class CheckedPackage final {
public:
    explicit CheckedPackage(const Package& package) : mPackage(package) {}

    const Package& Files() const { return mPackage; }
    /// The package's JSON object file as the game maps it; a text that is not JSON is reported
    /// with its line and column, a missing file or a non-object left to the caller.
    std::optional<nlohmann::json> Data(const std::string& file);
    void Fail(const std::string& file, const std::string& message);
    const std::vector<std::string>& Problems() const { return mProblems; }

private:
    const Package& mPackage;
    std::vector<std::string> mProblems;
};

/// Whether o holds an integer under key.
bool HasInteger(const nlohmann::json& o, const char* key);
/// Letters, digits and underscores, 1 to 64 of them: a name that can be no path.
bool IsPlainName(const std::string& s);

}  // namespace vellmoor::content
