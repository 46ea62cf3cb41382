#pragma once
// Binding handlers by name.
//
// Every routine that a window event can reach is entered once in a routine
// table with its name, the module that defines it and whether other modules may
// see it; its position in the table is its routine id (-1 = no routine).
// Names are unique within a module, not across modules: the main program and
// a gadget may each have a ChangeHappy.
//
// A binding step names a handler by its text; the name is resolved as seen
// from the binding module, and the routine becomes the handler of
// (control, event kind), kept under its name (handlerName). A later binding
// of the same pair replaces the earlier one; a name that resolves to nothing
// leaves the pair without a handler.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/toolkit.hpp"

namespace quenlor::toolkit {

enum class Visibility { Private, Public };

// The module name of the main program, whose routines only its own bindings see.
inline constexpr std::string_view kMainProgram = "main";

class RoutineTable {
 public:
  // Enters a routine and answers its id; -1 when the module already has a
  // routine of that name, or the routine is empty.
  int add(std::string_view name, std::string_view module, Visibility visibility, Handler routine, int argumentCount);
  int add(std::string_view name, std::string_view module, Visibility visibility, std::function<void()> routine);

  // The id of name as seen from module:
  //   1. a routine of that exact name in module itself (private or public);
  //   2. else the one public routine of that name in a module other than the
  //      main program;
  //   3. else -1 (none, or public ones in more than one module).
  int routineId(std::string_view name, std::string_view module) const;

  std::size_t size() const { return entries_.size(); }
  std::string_view name(int id) const;
  std::string_view module(int id) const;
  int argumentCount(int id) const;  // -1 for an id that names nothing
  // The routine of an id; an empty function for -1 and unknown ids.
  Handler routine(int id) const;
  // Calls the routine of id with the event's arguments; -1 does nothing.
  void call(int id, const EventInfo& info = {}) const;

 private:
  struct Entry {
    std::string name;
    std::string module;
    Visibility visibility;
    int argumentCount;
    Handler routine;
  };
  const Entry* entry(int id) const;
  std::vector<Entry> entries_;
};

// Resolves name from module and makes it the handler of (control, kind).
// Answers the routine id, -1 when nothing was bound (the pair then has no
// handler, whatever was bound before).
int bindHandler(const RoutineTable& table, Id control, Event kind, std::string_view name, std::string_view module);
// The same with a routine id kept from an earlier lookup.
void bindHandlerId(const RoutineTable& table, Id control, Event kind, int routineId);

}  // namespace quenlor::toolkit
