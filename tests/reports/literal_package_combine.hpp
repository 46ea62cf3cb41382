#pragma once
// Package combining written out step by step, for the differential test:
// every reference is looked up by a scan of the merged section it points
// into, and every entry added after a scan of its own merged section.

#include <string>
#include <vector>

#include "reports/packages/package_sections.hpp"

namespace quenlor::literal {

// The merged sections of these packages (each as split from its file).
PackageSections mergePackageSections(const std::vector<PackageSections>& packages);
// The whole combined file of two or more package files.
std::string combinedText(const std::vector<std::string>& files);

}  // namespace quenlor::literal
