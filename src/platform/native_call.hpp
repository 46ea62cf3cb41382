#pragma once
// Functions of shared libraries called by name with C argument and result
// types (dlopen, dlsym and libffi).
//
// Libraries and routines are known by small ids from this table, so no
// number a script gives ever reaches the loader as a handle. Each defined
// routine keeps its prepared call interface and its argument cells, so a
// call with number arguments allocates nothing.
//
// Type numbers: 1 char, 2 unsigned char, 3 short, 4 unsigned short, 5 int,
// 6 and 7 unsigned int, 8 a pointer (a text passes as a zero-terminated
// copy), 9 float, 10 double; -1 .. -4 a pointer to an array built from a list
// with each element in that many bytes, little-endian.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/value.hpp"

namespace quenlor::platform {

// A type number a definition may use (0 only as a result: a procedure).
bool validArgumentType(std::int64_t type);
bool validResultType(std::int64_t type);

struct NativeCallResult {
  bool ok = false;
  Value value;
  const char* error = nullptr;  // why the call was refused when !ok
};

class NativeLibraries {
 public:
  NativeLibraries();
  ~NativeLibraries();  // closes the libraries
  NativeLibraries(const NativeLibraries&) = delete;
  NativeLibraries& operator=(const NativeLibraries&) = delete;

  // The id of the opened library (the same id when it is open already); 0
  // when it cannot be loaded.
  int openLibrary(const std::string& file);
  // The id of a new routine (ids count from 1 in order of definition, the
  // same routine defined twice gets two); -1 when the library id, the name
  // or a type number is not usable. A result type of 0 defines a procedure.
  int defineRoutine(std::int64_t library, const std::string& name, const std::vector<std::int64_t>& argumentTypes,
                    std::int64_t resultType);
  // Calls routine id with the values of args (missing ones are 0); the
  // result converted by the result type, 0 for a procedure. Refused (not
  // called) for an unknown id, more arguments than types, a list for a type
  // that takes none, or no memory for a list argument.
  NativeCallResult call(std::int64_t id, const Value& args);

  std::size_t routineCount() const { return routines_.size(); }

 private:
  struct Routine;
  std::vector<void*> libraries_;
  std::vector<std::unique_ptr<Routine>> routines_;
};

}  // namespace quenlor::platform
