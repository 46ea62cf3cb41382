#pragma once
// Package files (.qpk): chosen sections of an agent with the sections they
// depend on, as section blocks under the package writer names. A package
// that holds OmegaLogic holds every package section.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"
#include "files/agent_file.hpp"

namespace quenlor {

// The 80 package writer names in their fixed order.
const std::vector<std::string>& packageWriterNames();

// The final name list of a package: a name containing "Omega" gives exactly
// the 80 writer names; otherwise the names with their dependencies, added by
// two passes of the dependency rules.
std::vector<std::string> packageSectionNames(const std::vector<std::string>& names);

// The table a package name stands for: the directory name, or a table's own
// name for the tables that packages carry (OmegaLogic, ILExtensions); an
// unknown name gives {}.
Value packageTable(const Agent& agent, std::string_view name);

std::string formatPackageFile(const Agent& agent, const std::vector<std::string>& names);
// Writes the package safely; false (reason in *error) leaves the old file.
[[nodiscard]] bool writePackageFile(const Agent& agent, const std::string& path, const std::vector<std::string>& names,
                                    std::string* error = nullptr);

// Merges package files section by section into output (package combining).
// Answers false when it could not write the output, with the reason in
// *error when error is given.
using CombinePackagesFn =
    std::function<bool(const std::vector<std::string>& packages, const std::string& output, std::string* error)>;

// The reason an absolute load gives for a file that holds no block keyword
// of a package.
inline constexpr std::string_view kNotAPackageFile = "it holds none of the package file's blocks";

enum class PackageLoadStatus {
  Loaded,
  Nothing,         // an empty path: nothing to do
  CannotOpen,      // the package could not be read
  NotAPackage,     // it holds no package block (an absolute load refuses it)
  SwapNotWritten,  // the current agent could not be saved for combining
  CombineFailed,   // combining gave no readable merged package
};

struct PackageLoadResult {
  PackageLoadStatus status = PackageLoadStatus::Nothing;
  std::string error;     // the reason, for the message
  AgentFileSkips skips;  // an absolute load's lines that were no value, per block
};

// "&Absolute load": the agent becomes what the package holds (the reading
// rules of the agent file). A package that cannot be read, or that holds no
// package block at all (an empty file, random bytes, a binary agent), changes
// nothing: loading it would leave every table of the agent empty.
PackageLoadResult loadPackageAbsolute(Agent& agent, const std::string& path);

// "&Combine with Fields": the whole agent is saved as a swap package, the
// package and the swap package (in that order) are combined into a merged
// package, and the agent is read back from it. The swap and merged files get
// unique names in a private scratch folder and are deleted afterwards.
// SentFormSem and Personality, which the merged package cannot carry, keep
// the agent's own values. On any failure the agent is unchanged, and the
// error names the file that failed and the reason.
PackageLoadResult loadPackageCombined(Agent& agent, const std::string& path, const CombinePackagesFn& combine);

}  // namespace quenlor
