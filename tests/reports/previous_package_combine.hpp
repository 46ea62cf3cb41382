#pragma once
// The combiner as it stood before it was made faster (see the .cpp).

#include <string>
#include <vector>

#include "reports/packages/package_sections.hpp"

namespace quenlor::previous {

// The merged sections of these packages.
PackageSections mergedSections(const std::vector<PackageSections>& packages);
// The whole combined file of two or more package files.
std::string combinedText(const std::vector<std::string>& files);

}  // namespace quenlor::previous
