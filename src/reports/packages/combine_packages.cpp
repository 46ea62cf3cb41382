/*
 * Turns a list of package files into one output file. An empty list is refused, a single file is
 * streamed across unchanged, and several are read, split into sections, merged and written. The
 * Workbench overload runs the same work and reports a failure to the user.
 */
#include "reports/packages/combine_packages.hpp"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/workbench.hpp"
#include "files/safe_write.hpp"
#include "reports/packages/package_merge.hpp"
#include "reports/packages/package_sections.hpp"

namespace quenlor {

namespace {

// One file is copied as it is, streamed into a temporary file that replaces
// the output only once every byte is written: a copy that fails part way
// (a full disk) leaves the old output whole.
bool copyPackage(const std::string& from, const std::string& to, std::string* error) {
  std::error_code ec;
  // Output and input are the same file, so there is nothing to do. An output that does not exist
  // yet gives false here and the copy goes ahead.
  if (std::filesystem::equivalent(from, to, ec)) return true;
  if (!fileOpensForReading(from, error)) return false;
  std::string readError;
  const bool copied = writeFileSafely(
      to,
      [&](SafeFileWriter& w) {
        // After one failed write the remaining chunks are skipped, and the false answer marks the
        // copy as failed.
        bool written = true;
        const bool read = readFileChunks(
            from, [&](std::string_view chunk) { written = written && w.write(chunk); }, &readError);
        return read && written;
      },
      error);
  // A read failure is the real cause, so it replaces the reason reported for the write.
  if (!copied && !readError.empty() && error) *error = readError;
  return copied;
}

}  // namespace

bool combinePackageFiles(const std::vector<std::string>& files, const std::string& output, std::string* error) {
  if (files.empty()) {
    if (error) *error = "no package files to combine";
    return false;
  }
  if (files.size() == 1) return copyPackage(files.front(), output, error);
  std::vector<PackageSections> packages;
  {
    const std::vector<PackageLines> texts = readPackageTexts(files);
    packages.reserve(texts.size());
    for (const PackageLines& file : texts) packages.push_back(splitPackageLines(file.lines));
  }
  // Moving the packages in lets the merge free each one after its turn.
  const PackageSections merged = mergePackageSections(std::move(packages));
  return writePackageFile(output, merged, error);
}

bool combinePackageFiles(Workbench& wb, const std::vector<std::string>& files, const std::string& output) {
  wb.logAction("Combine Package Files\n");
  std::string reason;
  if (combinePackageFiles(files, output, &reason)) return true;
  wb.logMessageBox("Could not write the combined package file \"" + output + "\": " + reason + ".",
                   "Can't Combine Package Files");
  return false;
}

}  // namespace quenlor
