#include "engine/conditions/nested_sets.hpp"

#include "engine/conditions/evaluate.hpp"
#include "engine/conditions/kind_support.hpp"

namespace quenlor {

using namespace conditions;

namespace {

std::int64_t nestedAnswer(KindCall& call) {
  // A list holding the one name, so that a name is never read as a list of names.
  return ConditionsAreMet(Value::list({call.required[0]}), call.ctx);
}

}  // namespace

void kindConditionSetTrue(KindCall& call) { call.append(Value(nestedAnswer(call))); }

void kindConditionSetFalse(KindCall& call) { call.append(truth(nestedAnswer(call) == 0)); }

}  // namespace quenlor
