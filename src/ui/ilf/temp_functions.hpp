#pragma once
// The temporary functions: the statements composed in the ILF window wait
// in App::temporaryFunctions, shown in the Temporary Functions window, until
// "&Add All" or the ILF window's closing moves them to the end of the
// pending list of the editor that opened it (App::ilfTarget: the Logic
// Window's rule, ILFunctions, or the custom function, ILExt). They are never
// saved; the pending lists are agent tables and are.

#include <string>
#include <string_view>
#include <vector>

#include "core/agent.hpp"
#include "core/value.hpp"
#include "engine/ilf/opcodes.hpp"
#include "ui/app.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::ilf {

inline constexpr std::string_view kIlfWindow = "ilfWindow";
inline constexpr std::string_view kTemporaryFunctionsWindow = "temporaryFunctionsWindow";
inline constexpr std::string_view kTemporaryFunctionsList = "temporaryFunctionsWindow.statements";

namespace tempfunctions {
enum Key : int { Statements, Remove, AddAll, Count };
}  // namespace tempfunctions

const std::vector<ControlRow>& temporaryFunctionsRows();

// --- the model (no windows) ---

// The list with the statement appended, unless an equal statement (opcode,
// payload and form flag alike) is there already.
Value addTempFunction(Value temporaryFunctions, const Value& statement);
// The pending list the temporary functions move to: ILFunctions for a
// target other than 0, else ILExt.
TableId pendingTable(int ilfTarget);
// Appends every temporary function, in order and without a check for
// statements already there, to the pending list of the target, and empties
// the temporary functions. Moving none changes no table.
TableId moveTemporaryFunctions(Agent& agent, Value& temporaryFunctions, int ilfTarget);
// One line per statement, line n showing statement n.
std::vector<std::string> statementLines(const Value& statements, const OpcodeTable& opcodes);

// --- the window ---

struct TemporaryFunctionsWindow {
  explicit TemporaryFunctionsWindow(App& a) : app_(a) {}
  App& app() const { return app_; }
  Id window = 0;
  std::vector<Id> ids;
  std::vector<Binding> bindings;
  int refreshRoutineId = 0;  // refreshTF in the engine's routine registry
  // Set while closeILF runs: the close it asks for of the ILF window raises
  // the same handler again, which must not move the statements twice.
  bool closingIlf = false;

  Id control(int key) const { return key >= 0 && key < static_cast<int>(ids.size()) ? ids[key] : 0; }
  void refresh();         // refreshTF
  void open();            // openTempFunctions
  void removeSelected();  // removeTempFunc
  void addAll();          // addTFtoMF
  void closeIlf();        // closeILF

 private:
  App& app_;
};

// Builds the window hidden (a child of the ILF window when that exists),
// registers openTempFunctions, refreshTF (handler, refresh slot and engine
// routine), removeTempFunc, addTFtoMF and closeILF, the ILF window's close
// handler, which that window binds by name.
TemporaryFunctionsWindow& buildTemporaryFunctions(App& app);
void bindTemporaryFunctions(App& app);
TemporaryFunctionsWindow* findTemporaryFunctions(App& app);

}  // namespace quenlor::ui::ilf
