#pragma once
// Functions of shared libraries called by name with C argument and result
// types (dlopen, dlsym and libffi).
//
// Libraries and routines are known by small ids from this table, so no
// number a script gives ever reaches the loader as a handle. Each defined
// routine keeps its prepared call interface, how each argument and the
// result are converted, and its argument cells, so a call with number
// arguments looks nothing up and allocates nothing.
//
// Type numbers: 1 char, 2 unsigned char, 3 short, 4 unsigned short, 5 int,
// 6 and 7 unsigned int, 8 a pointer (a text passes as a zero-terminated
// copy), 9 float, 10 double; -1 .. -4 a pointer to an array built from a list
// with each element in that many bytes, little-endian.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.hpp"

namespace quenlor::platform {

// A type number a definition may use (0 only as a result: a procedure).
bool validArgumentType(std::int64_t type);
bool validResultType(std::int64_t type);

// How a whole number becomes the 64-bit cell of an integer or pointer type:
// cut to the type's width, then widened again by sign or zero extension (what
// a call passes in a register and what libffi reads the low bytes of). The
// same cut reads an integer result back. Pointers (8 and the array types)
// keep all 64 bits.
struct IntegerForm {
  std::uint64_t mask = ~std::uint64_t{0};  // the type's bits
  std::uint64_t sign = 0;                  // its sign bit; 0 when unsigned
};
IntegerForm integerForm(std::int64_t type);
inline std::uint64_t cutTo(IntegerForm f, std::uint64_t bits) { return ((bits & f.mask) ^ f.sign) - f.sign; }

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
  // Calls routine id with the values of args (missing ones are 0); result
  // := its result converted by the result type, 0 for a procedure. Refused
  // (not called, result untouched) for an unknown id, more arguments than
  // types, a list for a type that takes none, or no memory for a list
  // argument: then the reason, else nullptr.
  [[gnu::always_inline]] inline const char* call(std::int64_t id, const Value& args, Value& result);

  std::size_t routineCount() const { return routines_.size(); }

 private:
  struct Routine;
  // A routine of at most kRegisterArguments integers and pointers with an
  // integer, pointer or no result, on a machine whose calling convention
  // passes each in one 64-bit register: called through a pointer of its
  // arity, with the cells built on the stack.
  static constexpr std::size_t kRegisterArguments = 6;
  using RegisterCall = std::uint64_t (*)(void* fn, const std::uint64_t* cells);
  struct RegisterRoutine {
    RegisterCall invoke = nullptr;  // nullptr: the routine takes the general way
    void* fn = nullptr;
    std::uint32_t count = 0;
    bool procedure = false;
    IntegerForm result;
    IntegerForm forms[kRegisterArguments];
  };

  const char* callGeneral(std::int64_t id, const Value& args, Value& result);

  std::vector<void*> libraries_;
  std::vector<std::unique_ptr<Routine>> routines_;
  std::vector<RegisterRoutine> registerRoutines_;  // by id - 1, beside routines_
};

// Numbers only (one number, or a packed list, which holds whole numbers
// only) for a register routine: the common call, kept where the command
// can have it in line.
inline const char* NativeLibraries::call(std::int64_t id, const Value& args, Value& result) {
  if (id >= 1 && static_cast<std::uint64_t>(id) <= registerRoutines_.size() && !args.elementsData()) [[likely]] {
    const RegisterRoutine& r = registerRoutines_[static_cast<std::size_t>(id - 1)];
    const std::size_t given = args.isList() ? args.size() : 1;
    if (r.invoke && given <= r.count) [[likely]] {
      std::uint64_t cells[kRegisterArguments];
      std::size_t i = 0;
      std::string_view bytes;
      if (!args.isList()) {
        // given <= count: there is a first cell.
        cells[i++] = cutTo(r.forms[0], static_cast<std::uint64_t>(args.isInt() ? args.rawInt() : args.asInt()));
      } else if (args.bytesView(bytes)) {
        for (; i < given; ++i) cells[i] = cutTo(r.forms[i], static_cast<unsigned char>(bytes[i]));
      } else {
        for (; i < given; ++i) cells[i] = cutTo(r.forms[i], static_cast<std::uint64_t>(args.intAt(i)));
      }
      for (; i < r.count; ++i) cells[i] = 0;
      const std::uint64_t word = r.invoke(r.fn, cells);
      result = r.procedure ? Value(0) : Value(static_cast<std::int64_t>(cutTo(r.result, word)));
      return nullptr;
    }
  }
  return callGeneral(id, args, result);
}

}  // namespace quenlor::platform
