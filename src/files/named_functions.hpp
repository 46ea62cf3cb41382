#pragma once
// Functions defined once under a name and called later by the name alone.
// Arguments are program values; a function may change them (a text buffer
// it fills, say) and the caller reads them back from lastCallArguments().
// A failure (a name never defined, a short name, too few arguments) is a
// failed call with a message, never the end of the program.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor {

using NamedFunction = std::function<std::int32_t(std::vector<Value>& args)>;

struct NamedCall {
  bool ok = false;
  std::int32_t result = 0;
  std::string error;  // why the call failed
};

class FunctionRegistry {
 public:
  // False (with the reason in *error) when the name has fewer than three
  // characters; a name defined again keeps its first definition.
  bool define(std::string_view name, std::size_t argumentCount, NamedFunction fn, std::string* error = nullptr);
  bool defines(std::string_view name) const { return entries_.count(std::string(name)) != 0; }
  NamedCall call(std::string_view name, std::vector<Value> args);
  // The arguments of the latest call as the function left them.
  const std::vector<Value>& lastCallArguments() const { return lastArgs_; }

 private:
  struct Entry {
    std::size_t argumentCount;
    NamedFunction fn;
  };
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<Value> lastArgs_;
};

// The program's registry, holding the two profile functions under their
// names: "WritePrivateProfileStringA" (section, key, value, file; a value
// of 0 removes the key) and "GetPrivateProfileStringA" (section, key,
// default, buffer, buffer size, file; the buffer comes back as the value
// read, the result is its length).
FunctionRegistry& programFunctions();
void defineProfileFunctions(FunctionRegistry& registry);

}  // namespace quenlor
