// The neural-network commands: CREATEANN, COMPUTEANNOUTPUTS,
// ADJUSTANNWEIGHTS, GETANNOUTPUTS, SCALE, UNSCALE, DESTROYANN.
//
// COMPUTEANNOUTPUTS and ADJUSTANNWEIGHTS take the network and the list of
// values in either order: the network is the one with twelve fields whose
// third is a list, the values a flat list of numbers.

#include <string>

#include "core/workbench.hpp"
#include "script/commands/routines.hpp"
#include "script/engine/value_ops.hpp"
#include "script/services/nn.hpp"

namespace quenlor::script {

namespace {

void cmd_createANN(ScriptEngine& e, const CommandArgs& a) {
  std::int64_t sizes[3];
  for (int i = 0; i < 3; ++i) {
    if (!needWhole(e, a[static_cast<std::size_t>(i)], sizes[i], "CREATEANN node count")) return;
    if (sizes[i] < 0) {
      e.fault("CREATEANN node counts must not be negative");
      return;
    }
    if (!fitsList(e, static_cast<std::size_t>(sizes[i]))) return;
  }
  // Each weight matrix must stay within what a script may hold.
  for (int L = 0; L < 2; ++L)
    if (sizes[L + 1] != 0 &&
        static_cast<std::size_t>(sizes[L]) > kMaxScriptListSize / static_cast<std::size_t>(sizes[L + 1])) {
      e.fault("list too long");
      return;
    }
  e.setVar(a, 3, nn::createNetwork(sizes[0], sizes[1], sizes[2], e.workbench().random()));
}

// Which argument is the network: 0 or 1; -1 (and a fault) when neither fits.
int networkArgument(ScriptEngine& e, const CommandArgs& a, const char* name) {
  if (nn::looksLikeNetwork(a[0]) && a[1].isList() && a[1].isFlat()) return 0;
  if (nn::looksLikeNetwork(a[1]) && a[0].isList() && a[0].isFlat()) return 1;
  e.fault(std::string(name) + " needs a network and a list of numbers");
  return -1;
}

template <const char* (*Step)(Value&, const Value&)>
void runStep(ScriptEngine& e, const CommandArgs& a, const char* name) {
  int at = networkArgument(e, a, name);
  if (at < 0) return;
  // Checked on a shared copy first: a fault leaves the variable as it was.
  Value trial = a[static_cast<std::size_t>(at)];
  Value data = a[static_cast<std::size_t>(1 - at)];
  if (const char* why = Step(trial, data)) {
    e.fault(std::string(name) + ": " + why);
    return;
  }
  e.setVar(a, 2, std::move(trial));
}

void cmd_computeANNOutputs(ScriptEngine& e, const CommandArgs& a) {
  runStep<nn::computeOutputs>(e, a, "COMPUTEANNOUTPUTS");
}

void cmd_adjustANNWeights(ScriptEngine& e, const CommandArgs& a) {
  runStep<nn::adjustWeights>(e, a, "ADJUSTANNWEIGHTS");
}

void cmd_getANNoutputs(ScriptEngine& e, const CommandArgs& a) {
  if (!nn::looksLikeNetwork(a[0])) {
    e.fault("GETANNOUTPUTS needs a network");
    return;
  }
  e.setVar(a, 1, nn::networkOutputs(a[0]));
}

void cmd_scale(ScriptEngine& e, const CommandArgs& a) {
  if (!a[0].isNumber()) {
    e.fault("SCALE needs a number");
    return;
  }
  e.setVar(a, 1, nn::scaleValue(a[0], 0, 1));
}

void cmd_unscale(ScriptEngine& e, const CommandArgs& a) {
  if (!a[0].isNumber()) {
    e.fault("UNSCALE needs a number");
    return;
  }
  e.setVar(a, 1, nn::unscaleValue(a[0], 0, 1));
}

void cmd_destroyANN(ScriptEngine& e, const CommandArgs& a) { e.setVar(a, 0, Value::list()); }

constexpr ScriptRoutine kRoutines[] = {
    {"cmd_createANN", cmd_createANN},
    {"cmd_computeANNOutputs", cmd_computeANNOutputs},
    {"cmd_adjustANNWeights", cmd_adjustANNWeights},
    {"cmd_getANNoutputs", cmd_getANNoutputs},
    {"cmd_scale", cmd_scale},
    {"cmd_unscale", cmd_unscale},
    {"cmd_destroyANN", cmd_destroyANN},
};

}  // namespace

std::span<const ScriptRoutine> neuralRoutines() { return kRoutines; }

}  // namespace quenlor::script
