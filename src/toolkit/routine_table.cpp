#include "toolkit/routine_table.hpp"

namespace quenlor::toolkit {

int RoutineTable::add(std::string_view name, std::string_view module, Visibility visibility, Handler routine,
                      int argumentCount) {
  if (!routine) return -1;
  for (const Entry& e : entries_) {
    if (e.name == name && e.module == module) return -1;
  }
  entries_.push_back(Entry{std::string(name), std::string(module), visibility, argumentCount, std::move(routine)});
  return static_cast<int>(entries_.size()) - 1;
}

int RoutineTable::add(std::string_view name, std::string_view module, Visibility visibility,
                      std::function<void()> routine) {
  if (!routine) return -1;
  return add(
      name, module, visibility, [fn = std::move(routine)](const EventInfo&) { fn(); }, 0);
}

int RoutineTable::routineId(std::string_view name, std::string_view module) const {
  int publicElsewhere = -1;
  int publicCount = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.name != name) continue;
    if (e.module == module) return static_cast<int>(i);
    if (e.visibility == Visibility::Public && e.module != kMainProgram) {
      ++publicCount;
      publicElsewhere = static_cast<int>(i);
    }
  }
  return publicCount == 1 ? publicElsewhere : -1;
}

const RoutineTable::Entry* RoutineTable::entry(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= entries_.size()) return nullptr;
  return &entries_[static_cast<std::size_t>(id)];
}

std::string_view RoutineTable::name(int id) const {
  const Entry* e = entry(id);
  return e ? std::string_view(e->name) : std::string_view();
}

std::string_view RoutineTable::module(int id) const {
  const Entry* e = entry(id);
  return e ? std::string_view(e->module) : std::string_view();
}

int RoutineTable::argumentCount(int id) const {
  const Entry* e = entry(id);
  return e ? e->argumentCount : -1;
}

Handler RoutineTable::routine(int id) const {
  const Entry* e = entry(id);
  return e ? e->routine : Handler();
}

void RoutineTable::call(int id, const EventInfo& info) const {
  if (const Entry* e = entry(id)) {
    Handler fn = e->routine;  // the routine may add routines while it runs
    fn(info);
  }
}

int bindHandler(const RoutineTable& table, Id control, Event kind, std::string_view name, std::string_view module) {
  int id = table.routineId(name, module);
  bindHandlerId(table, control, kind, id);
  return id;
}

void bindHandlerId(const RoutineTable& table, Id control, Event kind, int routineId) {
  setHandler(control, kind, table.routine(routineId), table.name(routineId));
}

}  // namespace quenlor::toolkit
