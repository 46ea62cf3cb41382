/*
 * Builds, runs and trains a feed-forward sigmoid network that is held in a single list value.
 * createNetwork makes that list, computeOutputs carries inputs forward through the layers, and
 * adjustWeights carries the errors back and changes weights and biases with momentum.
 * adjustWeights works from the outputs stored in the network, so computeOutputs has to run first
 * for each training example. Both read the fields they need into plain vectors of doubles,
 * calculate there and write back only after their checks have passed, so a refused call leaves the
 * network as it was.
 */
#include "script/services/nn.hpp"

#include <cmath>
#include <vector>

#include "core/workbench.hpp"

namespace quenlor::nn {

namespace {

using Layers = std::vector<std::vector<double>>;              // [layer][node]
using Pairs = std::vector<std::vector<std::vector<double>>>;  // [pair][from][to]

// These are positions in the network's list, so their order is the data layout: createNetwork must
// list its twelve values in the same order, and networks that already exist depend on it.
enum Field : std::size_t {
  kRate = 0,
  kMomentum,
  kSizes,
  kOutputs,
  kBiases,
  kWeights,
  kErrors,
  kDeltas,
  kWeightGradients,
  kWeightChanges,
  kBiasGradients,
  kBiasChanges,
  kFieldCount
};

// Every number of the list into out; false when the length differs or an
// element is not a number.
bool readNumbers(const Value& list, std::size_t n, std::vector<double>& out) {
  if (!list.isList() || list.size() != n) return false;
  out.resize(n);
  std::string_view packed;
  if (list.bytesView(packed)) {
    // Packed elements are bytes, so they need no check for being numbers. The cast keeps values
    // above 127 positive where char is signed: 200 would otherwise be read as -56.
    for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(packed[i]);
    return true;
  }
  // On failure out may be partly filled; the callers then give up the whole Network, so the
  // remains are not used.
  return forEachElement(list, [&](std::size_t i, const Value& e) {
    if (!e.isNumber()) return false;
    out[i] = e.asDouble();
    return true;
  });
}

Value numberList(const std::vector<double>& xs) {
  std::vector<Value> items;
  items.reserve(xs.size());
  for (double x : xs) items.emplace_back(x);
  return Value::list(std::move(items));
}

// The numbers of one network value, read whole before anything changes.
struct Network {
  std::vector<std::size_t> sizes;
  double rate = 0, momentum = 0;
  Layers outputs, biases, errors, deltas, biasGradients, biasChanges;
  Pairs weights, weightGradients, weightChanges;

  std::size_t layers() const { return sizes.size(); }

  // Must run before readLayers and readPairs, which check every shape against sizes. Requiring at
  // least two layers also keeps layers() - 1 from reaching 0, so there is always a pair of layers
  // to connect. A layer of 0 nodes is accepted.
  bool readSizes(const Value& v) {
    if (!v.isList() || v.size() != kFieldCount) return false;
    Value s = v[kSizes];
    if (!s.isList() || s.size() < 2) return false;
    sizes.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
      Value c = s[i];
      if (!c.isNumber() || !c.isWhole() || c.asInt() < 0) return false;
      sizes.push_back(static_cast<std::size_t>(c.asInt()));
    }
    return true;
  }
  bool readLayers(const Value& field, Layers& out) const {
    if (!field.isList() || field.size() != layers()) return false;
    out.resize(layers());
    for (std::size_t L = 0; L < layers(); ++L)
      if (!readNumbers(field[L], sizes[L], out[L])) return false;
    return true;
  }
  // There is one pair fewer than layers. Sizes {2, 3, 1} need two pairs: the first with 2 rows of
  // 3 numbers, the second with 3 rows of 1.
  bool readPairs(const Value& field, Pairs& out) const {
    if (!field.isList() || field.size() != layers() - 1) return false;
    out.resize(layers() - 1);
    for (std::size_t L = 0; L + 1 < layers(); ++L) {
      Value pair = field[L];
      if (!pair.isList() || pair.size() != sizes[L]) return false;
      out[L].resize(sizes[L]);
      for (std::size_t i = 0; i < sizes[L]; ++i)
        if (!readNumbers(pair[i], sizes[L + 1], out[L][i])) return false;
    }
    return true;
  }

  static Value layersValue(const Layers& xs) {
    std::vector<Value> items;
    items.reserve(xs.size());
    for (const auto& layer : xs) items.push_back(numberList(layer));
    return Value::list(std::move(items));
  }
  static Value pairsValue(const Pairs& xs) {
    std::vector<Value> items;
    items.reserve(xs.size());
    for (const auto& pair : xs) {
      std::vector<Value> rows;
      rows.reserve(pair.size());
      for (const auto& row : pair) rows.push_back(numberList(row));
      items.push_back(Value::list(std::move(rows)));
    }
    return Value::list(std::move(items));
  }
};

// The result is 0.5 for a sum of 0. adjustWeights uses this function's slope in the form out * (1
// - out), so replacing the function means changing the deltas there too.
double sigmoid(double sum) { return 1.0 / (1.0 + std::pow(kE, -sum)); }

}  // namespace

double randomWeight(RandomSource& random) {
  return static_cast<double>(random.rand(kWeightSteps)) / static_cast<double>(kWeightSteps);
}

// The counts must not be negative, since the cast to size_t would turn them into huge sizes. Three
// layers are fixed here, but the functions that run and train the network accept two or more.
Value createNetwork(std::int64_t inputs, std::int64_t hidden, std::int64_t outputs, RandomSource& random) {
  const std::size_t sizes[3] = {static_cast<std::size_t>(inputs), static_cast<std::size_t>(hidden),
                                static_cast<std::size_t>(outputs)};
  auto zeroLayers = [&] {
    std::vector<Value> layers;
    for (std::size_t n : sizes) layers.push_back(Value::filled(n, Value(0)));
    return Value::list(std::move(layers));
  };
  auto zeroPairs = [&] {
    std::vector<Value> pairs;
    for (std::size_t L = 0; L < 2; ++L) pairs.push_back(Value::filled(sizes[L], Value::filled(sizes[L + 1], Value(0))));
    return Value::list(std::move(pairs));
  };
  // Draw order: every bias of layers 1..3, then every weight pair by pair,
  // sending node by sending node.
  std::vector<Value> biases;
  // The first layer's biases are drawn although no calculation uses them; leaving them out would
  // shift every later draw and give another network from the same random sequence. Sizes 2, 3 and
  // 1 take 6 draws for biases and 2 * 3 + 3 * 1 = 9 for weights.
  for (std::size_t n : sizes) {
    std::vector<Value> layer;
    layer.reserve(n);
    for (std::size_t j = 0; j < n; ++j) layer.emplace_back(randomWeight(random));
    biases.push_back(Value::list(std::move(layer)));
  }
  std::vector<Value> weights;
  for (std::size_t L = 0; L < 2; ++L) {
    std::vector<Value> rows;
    rows.reserve(sizes[L]);
    for (std::size_t i = 0; i < sizes[L]; ++i) {
      std::vector<Value> row;
      row.reserve(sizes[L + 1]);
      for (std::size_t j = 0; j < sizes[L + 1]; ++j) row.emplace_back(randomWeight(random));
      rows.push_back(Value::list(std::move(row)));
    }
    weights.push_back(Value::list(std::move(rows)));
  }
  // The learning rate starts at 0.2 and the momentum at 0.7. Gradients and previous changes start
  // at zero, so the first training step has no momentum part.
  return Value::list({Value(0.2), Value(0.7), Value::list({Value(inputs), Value(hidden), Value(outputs)}), zeroLayers(),
                      Value::list(std::move(biases)), Value::list(std::move(weights)), zeroLayers(), zeroLayers(),
                      zeroPairs(), zeroPairs(), zeroLayers(), zeroLayers()});
}

// A shallow test only: the sizes and the shapes of the other fields are not looked at, so a value
// that passes can still be refused as "not a network" by computeOutputs or adjustWeights.
bool looksLikeNetwork(const Value& v) { return v.isList() && v.size() == kFieldCount && v[kSizes].isList(); }

const char* computeOutputs(Value& network, const Value& inputs) {
  Network net;
  if (!net.readSizes(network)) return "not a network";
  if (!net.readLayers(network[kOutputs], net.outputs) || !net.readLayers(network[kBiases], net.biases) ||
      !net.readPairs(network[kWeights], net.weights))
    return "not a network";
  if (!inputs.isList() || !inputs.isFlat()) return "the input values must be a list of numbers";
  if (inputs.size() > net.sizes[0]) return "more input values than input nodes";

  // The first layer is kept as values besides the doubles, so the inputs are stored as they were
  // given and not rebuilt from doubles. With fewer inputs than nodes, the remaining nodes keep
  // their earlier outputs and still take part in the sums.
  Value layer1 = network[kOutputs][0];
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    net.outputs[0][i] = inputs[i].asDouble();
    layer1.set(i, inputs[i]);
  }
  // Layers go in ascending order because each one reads the new outputs of the layer before it.
  // With a bias of 0.5, outputs 1 and 0 and weights 0.5 and 0.25, the sum is 1.0 and the node's
  // output about 0.731.
  for (std::size_t L = 1; L < net.layers(); ++L)
    for (std::size_t j = 0; j < net.sizes[L]; ++j) {
      double sum = net.biases[L][j];
      for (std::size_t k = 0; k < net.sizes[L - 1]; ++k) sum += net.outputs[L - 1][k] * net.weights[L - 1][k][j];
      net.outputs[L][j] = sigmoid(sum);
    }

  std::vector<Value> field;
  field.reserve(net.layers());
  field.push_back(std::move(layer1));
  for (std::size_t L = 1; L < net.layers(); ++L) field.push_back(numberList(net.outputs[L]));
  network.set(kOutputs, Value::list(std::move(field)));
  return nullptr;
}

const char* adjustWeights(Value& network, const Value& targets) {
  Network net;
  if (!net.readSizes(network) || !network[kRate].isNumber() || !network[kMomentum].isNumber()) return "not a network";
  if (!net.readLayers(network[kOutputs], net.outputs) || !net.readLayers(network[kBiases], net.biases) ||
      !net.readPairs(network[kWeights], net.weights) || !net.readLayers(network[kErrors], net.errors) ||
      !net.readLayers(network[kDeltas], net.deltas) || !net.readPairs(network[kWeightGradients], net.weightGradients) ||
      !net.readPairs(network[kWeightChanges], net.weightChanges) ||
      !net.readLayers(network[kBiasGradients], net.biasGradients) ||
      !net.readLayers(network[kBiasChanges], net.biasChanges))
    return "not a network";
  const std::size_t n = net.layers();
  if (!targets.isList() || !targets.isFlat() || targets.size() != net.sizes[n - 1])
    return "the target values must be a list of numbers, one per output node";
  const double rate = network[kRate].asDouble();
  const double momentum = network[kMomentum].asDouble();

  for (std::size_t k = 0; k < net.sizes[n - 1]; ++k) {
    double out = net.outputs[n - 1][k];
    // The error is target minus output, which is why the changes below are added to the weights
    // and not subtracted. A target of 1 with an output of 0.5 gives an error of 0.5 and a delta of
    // 0.5 * 0.5 * 0.5 = 0.125.
    net.errors[n - 1][k] = targets[k].asDouble() - out;
    net.deltas[n - 1][k] = net.errors[n - 1][k] * out * (1 - out);
  }
  // Works from the output layer back, since a layer's errors need the finished deltas of the layer
  // after it. The weights stay untouched until this loop is over, so every error is based on the
  // weights that produced the outputs. Stopping at 1 also keeps the unsigned L from wrapping. The
  // first layer gets errors and deltas too, but they change no weight or bias.
  for (std::size_t L = n - 1; L >= 1; --L) {
    for (std::size_t i = 0; i < net.sizes[L - 1]; ++i) {
      double err = 0;
      for (std::size_t j = 0; j < net.sizes[L]; ++j) err += net.weights[L - 1][i][j] * net.deltas[L][j];
      double out = net.outputs[L - 1][i];
      net.errors[L - 1][i] = err;
      net.deltas[L - 1][i] = err * out * (1 - out);
    }
    for (std::size_t j = 0; j < net.sizes[L]; ++j)
      for (std::size_t i = 0; i < net.sizes[L - 1]; ++i)
        net.weightGradients[L - 1][i][j] += net.deltas[L][j] * net.outputs[L - 1][i];
    for (std::size_t j = 0; j < net.sizes[L]; ++j) net.biasGradients[L][j] += net.deltas[L][j];
  }
  for (std::size_t L = 0; L + 1 < n; ++L)
    for (std::size_t i = 0; i < net.sizes[L]; ++i)
      for (std::size_t j = 0; j < net.sizes[L + 1]; ++j) {
        // Part of the previous change is repeated: with rate 0.2, gradient 0.1, momentum 0.7 and a
        // previous change of 0.05, the new change is 0.02 + 0.035 = 0.055.
        double change = rate * net.weightGradients[L][i][j] + momentum * net.weightChanges[L][i][j];
        net.weightChanges[L][i][j] = change;
        net.weights[L][i][j] += change;
        // Gradients are added up above, so without this reset the next call would apply this
        // example's gradient again.
        net.weightGradients[L][i][j] = 0;
      }
  // Starts at 1 because computeOutputs uses no bias for the first layer.
  for (std::size_t L = 1; L < n; ++L)
    for (std::size_t j = 0; j < net.sizes[L]; ++j) {
      double change = rate * net.biasGradients[L][j] + momentum * net.biasChanges[L][j];
      net.biasChanges[L][j] = change;
      net.biases[L][j] += change;
      net.biasGradients[L][j] = 0;
    }

  // Layer 1's biases are never used or changed: keep them as they were.
  Value biases = Network::layersValue(net.biases);
  biases.set(0, network[kBiases][0]);
  // Nothing is refused from here on, so the eight trained fields are replaced together. Rate,
  // momentum, sizes and outputs stay as they were.
  network.set(kBiases, std::move(biases));
  network.set(kWeights, Network::pairsValue(net.weights));
  network.set(kErrors, Network::layersValue(net.errors));
  network.set(kDeltas, Network::layersValue(net.deltas));
  network.set(kWeightGradients, Network::pairsValue(net.weightGradients));
  network.set(kWeightChanges, Network::pairsValue(net.weightChanges));
  network.set(kBiasGradients, Network::layersValue(net.biasGradients));
  network.set(kBiasChanges, Network::layersValue(net.biasChanges));
  return nullptr;
}

// Gives the last layer of the stored outputs without calculating anything, so it reflects the
// latest computeOutputs, or the zeros of createNetwork before that. Outputs that are empty or no
// list give 0.
Value networkOutputs(const Value& network) {
  Value out = network[kOutputs];
  return out.isList() && !out.empty() ? out.back() : Value(0);
}

// Maps low..high onto 0..1: 15 in the range 10 to 20 gives 0.5. The range 0 to 1 returns x itself,
// without a conversion to double. Otherwise low and high must differ, as their difference is the
// divisor. Values outside the range are not clamped.
Value scaleValue(const Value& x, double low, double high) {
  if (low == 0 && high == 1) return x;
  return Value((x.asDouble() - low) / (high - low));
}

Value unscaleValue(const Value& x, double low, double high) {
  if (low == 0 && high == 1) return x;
  return Value(x.asDouble() * (high - low) + low);
}

}  // namespace quenlor::nn
