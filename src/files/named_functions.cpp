/*
 * Keeps callable functions in a map from name to function and minimum argument count, and supplies
 * two that read and write INI files. A call looks up the name, checks the count, runs the function
 * on the argument list and then keeps that list, so a function can hand back text by changing an
 * argument. The two profile functions load the file afresh on each call.
 */
#include "files/named_functions.hpp"

#include "core/print_notation.hpp"
#include "files/profile_file.hpp"

namespace quenlor {

bool FunctionRegistry::define(std::string_view name, std::size_t argumentCount, NamedFunction fn, std::string* error) {
  if (name.size() < 3) {
    if (error) *error = "function name too short: \"" + std::string(name) + "\"";
    return false;
  }
  // An existing entry is left alone by emplace, so a repeated name still answers true.
  entries_.emplace(std::string(name), Entry{argumentCount, std::move(fn)});
  return true;
}

NamedCall FunctionRegistry::call(std::string_view name, std::vector<Value> args) {
  NamedCall out;
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    out.error = "no function named \"" + std::string(name) + "\"";
    lastArgs_ = std::move(args);
    return out;
  }
  // Extra arguments pass. The profile functions index args without checks of their own and rely on
  // this one.
  if (args.size() < it->second.argumentCount) {
    out.error = "\"" + std::string(name) + "\" needs " + std::to_string(it->second.argumentCount) + " arguments";
    lastArgs_ = std::move(args);
    return out;
  }
  out.result = it->second.fn(args);
  out.ok = true;
  // Moved only after fn has returned, because fn works on args in place.
  lastArgs_ = std::move(args);
  return out;
}

namespace {

// A text argument; a number (0, the null pointer) is the empty text.
std::string textArgument(const Value& v) { return v.isList() ? toString(v) : std::string(); }

std::int32_t writeProfileString(std::vector<Value>& args) {
  const std::string file = textArgument(args[3]);
  ProfileFile profile;
  profile.load(file);  // a missing file starts empty
  // A null value removes the key, as the empty text does.
  if (!profile.write(textArgument(args[0]), textArgument(args[1]), textArgument(args[2]))) return 0;
  return profile.save(file) ? 1 : 0;
}

std::int32_t readProfileString(std::vector<Value>& args) {
  const std::string fallback = textArgument(args[2]);
  ProfileFile profile;
  std::string value = profile.load(textArgument(args[5]))
                          ? profile.read(textArgument(args[0]), textArgument(args[1]), fallback)
                          : fallback;
  // The fallback goes into the buffer argument too, and its length is then the result.
  args[3] = Value::text(value);
  return static_cast<std::int32_t>(value.size());
}

}  // namespace

void defineProfileFunctions(FunctionRegistry& registry) {
  registry.define("WritePrivateProfileStringA", 4, writeProfileString);
  registry.define("GetPrivateProfileStringA", 6, readProfileString);
}

FunctionRegistry& programFunctions() {
  // Built once, on first use; callers share its entries and its last arguments.
  static FunctionRegistry registry = [] {
    FunctionRegistry r;
    defineProfileFunctions(r);
    return r;
  }();
  return registry;
}

}  // namespace quenlor
