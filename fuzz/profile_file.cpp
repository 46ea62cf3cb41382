// The settings.ini reader on arbitrary bytes: never crashes, every value it
// gives is at most 1,022 characters, and a key written in a section of its
// own is found again whatever came before.
#include <cstddef>
#include <cstdint>
#include <cctype>
#include <cstdlib>
#include <string>

#include "files/profile_file.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  ProfileFile f;
  f.loadText(text);
  for (const char* section : {"Windows", "Filters", "Autoload", "Timer", "Options"}) {
    for (const char* key : {"Map", "Agent", "Mimic", "Scratch Pad", "Tick Rate"}) {
      std::string v = f.read(section, key);
      if (v.size() > 1022) std::abort();
    }
  }
  // Appended after a line end, a fresh section and key always read back,
  // unless the input named that section itself (the first key found counts).
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool named = lower.find("probe section") != std::string::npos;
  text += "\n[Fuzz Probe Section]\nProbe Key = probe value\n";
  f.loadText(text);
  if (!named && f.read("fuzz probe section", "PROBE KEY") != "probe value") std::abort();
  return 0;
}
