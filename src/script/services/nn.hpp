#pragma once
// A small fully connected feed-forward network of sigmoid units, held as a
// plain value of twelve fields that scripts may read and change by position:
//   1 learning rate, 2 momentum, 3 layer sizes, 4 node outputs (per layer),
//   5 biases (per layer), 6 weights [layer][from][to] (per layer pair),
//   7 errors, 8 deltas (per layer), 9 weight gradients, 10 previous weight
//   changes (per layer pair), 11 bias gradients, 12 previous bias changes
//   (per layer).
// The number of layers is the length of field 3 (at least 2); creation
// always builds three.

#include <cstdint>

#include "core/value.hpp"

namespace quenlor {
class RandomSource;
}

namespace quenlor::nn {

// The base of the sigmoid's power: ten significant digits, not e itself.
inline constexpr double kE = 2.718281828;
inline constexpr std::int64_t kWeightSteps = 1073741823;

// k / 1073741823 for k drawn uniformly from 1..1073741823: in (0, 1].
double randomWeight(RandomSource& random);

// A new network; biases then weights drawn in order (layer by layer, node by
// node). Sizes must be counts the caller has checked.
Value createNetwork(std::int64_t inputs, std::int64_t hidden, std::int64_t outputs, RandomSource& random);

// Twelve fields whose third is a list: how a network is told from a list of
// input or target values.
bool looksLikeNetwork(const Value& v);

// The forward pass: inputs become the outputs of layer 1 (input nodes past
// the list keep theirs), then every later node outputs
// 1 / (1 + kE^-(bias + sum of output * weight)). Changes field 4 only.
// Returns why the network or the inputs do not fit (nothing changed), or
// nullptr.
const char* computeOutputs(Value& network, const Value& inputs);

// One back-propagation step with momentum towards targets, on the outputs of
// the last forward pass. Changes fields 5 to 12. Returns why the network or
// the targets do not fit (nothing changed), or nullptr.
const char* adjustWeights(Value& network, const Value& targets);

// The last layer's entry of field 4 (0 when the value has none).
Value networkOutputs(const Value& network);

// (x - low) / (high - low) and x * (high - low) + low; with low 0 and high 1
// a number comes back unchanged, an integer as an integer.
Value scaleValue(const Value& x, double low, double high);
Value unscaleValue(const Value& x, double low, double high);

}  // namespace quenlor::nn
