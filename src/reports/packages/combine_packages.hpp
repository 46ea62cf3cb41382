#pragma once
// Package combining: several package files become one. With two or more
// files every file is read, cut into its 79 sections, merged section by
// section and written as one package (temporary file, then renamed); with
// one file that file is copied. This is what the combining load plugs in.

#include <string>
#include <vector>

namespace quenlor {

class Workbench;

// Answers false (reason in *error) when the output could not be written; then
// nothing was written anywhere. All inputs are read before the output is
// written, so the output may be named like an input.
[[nodiscard]] bool combinePackageFiles(const std::vector<std::string>& files, const std::string& output,
                                       std::string* error = nullptr);

// The same with the log line "Combine Package Files" and a logged message box
// when the output could not be written.
bool combinePackageFiles(Workbench& wb, const std::vector<std::string>& files, const std::string& output);

}  // namespace quenlor
