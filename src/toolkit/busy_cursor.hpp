#pragma once
// The wait cursor over the whole application while a long piece of work runs
// on the GUI thread (which handles no input meanwhile). Shown while a
// BusyCursor lives; the cursor before it comes back when it goes. Nested ones
// stack. Before the toolkit has started there is nothing to show it over,
// and a BusyCursor does nothing.
//
//   {
//     toolkit::BusyCursor busy;
//     table = sortByWeight(table, order);
//   }

namespace quenlor::toolkit {

class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool shown_ = false;
};

// Whether the application shows the wait cursor now.
bool waitCursorShown();

}  // namespace quenlor::toolkit
