#pragma once
// Distinct made-up words for the dialogue benchmarks: word i is a few
// letters scattered by a multiplicative hash, then i itself, so no two
// indexes give the same word.

#include <cstddef>
#include <string>

namespace quenlor::bench {

inline std::string sampleWord(std::size_t i) {
  std::string w;
  std::size_t k = i * 2654435761u % 1000003u;
  do {
    w.push_back(static_cast<char>('a' + k % 26));
    k /= 26;
  } while (k);
  return w + std::to_string(i);
}

}  // namespace quenlor::bench
