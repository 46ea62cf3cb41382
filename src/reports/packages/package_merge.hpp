#pragma once
// Merging packages section by section. Every reference of a package is
// turned into what it designates (a word, a tag list, a word count, a
// {word, number} pair, a sentence, a statement, a match, a word pair, a
// title ...) and looked up among the merged entries, so that after the merge
// it points at the merged entry for the same thing: packages in order, then
// entries in order; each key of a language map once with the weight step;
// every other section the union of whole entries. A reference that is 0,
// out of range or not found drops its entry, and so does an entry without
// its section's layout.
//
// Each merged section keeps an index of its keys (first entry wins), so a
// lookup costs the same whatever the section's size.

#include <vector>

#include "reports/packages/package_sections.hpp"

namespace quenlor {

// The 79 merged sections; the memory stores start as {7, {}}.
PackageSections mergePackageSections(const std::vector<PackageSections>& packages);
// The same, letting each package go as soon as it has been merged.
PackageSections mergePackageSections(std::vector<PackageSections>&& packages);

}  // namespace quenlor
