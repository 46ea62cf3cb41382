// The settings.ini reader and writer and the stored-value reader on
// arbitrary bytes: never crash, and a key written is read back as written,
// whatever the file held before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/print_notation.hpp"
#include "files/ini_values.hpp"
#include "files/profile_file.hpp"

using namespace quenlor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  ProfileFile f;
  f.loadText(text);
  for (const char* section : {"Windows", "Filters", "Autoload", "System", "Exit Options"}) {
    for (const char* key : {"Map", "Agent", "Mimic", "Scratch Pad", "To Do List"}) {
      (void)readIniValue(f, section, key, "<no value>");
    }
  }
  (void)valueOfText(text);
  (void)iniValueOf(text);

  // Any value stored under a key reads back as that value, and the file
  // text read again gives the same.
  const Value v = Value::list({Value::text(text), Value(3)});
  if (!writeIniValue(f, "Fuzz Probe", "Probe Key", v)) std::abort();
  if (readIniValue(f, "fuzz probe", "PROBE KEY", "") != v) std::abort();
  ProfileFile again;
  again.loadText(f.text());
  if (readIniValue(again, "Fuzz Probe", "Probe Key", "") != v) std::abort();
  if (!writeIniValue(again, "Fuzz Probe", "Probe Key", Value::text(""))) std::abort();
  if (again.read("Fuzz Probe", "Probe Key") != kProfileNoValue) std::abort();
  return 0;
}
