// The neural network: creation, the forward pass and one training step
// against numbers worked out by hand, XOR learnt from a fixed seed, and the
// commands with both argument orders.

#include <cmath>
#include <functional>

#include "native_test_support.hpp"
#include "script/services/nn.hpp"

namespace quenlor::testing {
namespace {

// A text that does not parse is only a non-fatal failure here, so the test goes on with whatever
// value the parser gave back.
Value parsed(const char* text) {
  ParseResult r = parseValue(text);
  EXPECT_EQ(r.status, 0) << text;
  return r.value;
}

// Positions count from 1 as in the scripts, so field(net, 5) reads net[4]; position 0 must not be
// passed, since the unsigned subtraction would wrap.
Value field(const Value& net, std::size_t position) { return net[position - 1]; }

void setField(Value& net, std::size_t position, const char* text) { net.set(position - 1, parsed(text)); }

// Every number of a and b (same shape) within tolerance.
void expectNear(const Value& a, const Value& b, double tolerance, const std::string& where) {
  // With "or" here, a number set against a list goes into this branch and fails the assertion,
  // rather than being walked as a list.
  if (a.isNumber() || b.isNumber()) {
    ASSERT_TRUE(a.isNumber() && b.isNumber()) << where;
    EXPECT_NEAR(a.asDouble(), b.asDouble(), tolerance) << where;
    return;
  }
  // Sizes must agree before the loop indexes both lists. A fatal failure leaves only this call, so
  // the callers above it still compare the remaining elements.
  ASSERT_EQ(a.size(), b.size()) << where;
  for (std::size_t i = 0; i < a.size(); ++i) expectNear(a[i], b[i], tolerance, where + "[" + std::to_string(i) + "]");
}

// Walks nested lists depth first. An empty list never calls f, so checks made inside f pass when
// there is nothing to look at; a caller that cares has to count.
void forEachNumber(const Value& v, const std::function<void(double)>& f) {
  if (v.isNumber()) return f(v.asDouble());
  for (std::size_t i = 0; i < v.size(); ++i) forEachNumber(v[i], f);
}

TEST(NeuralNetwork, ANewNetworkHasTheShapesAndDrawsInOrder) {
  SequenceRandom draws;
  for (int k = 1; k <= 20; ++k) draws.push(k);
  draws.push(nn::kWeightSteps);
  Value net = nn::createNetwork(2, 3, 1, draws);
  ASSERT_EQ(net.size(), 12u);
  EXPECT_EQ(show(field(net, 1)), "0.2");
  EXPECT_EQ(show(field(net, 2)), "0.7");
  EXPECT_EQ(valueToText(field(net, 3)), "{2,3,1}");
  for (std::size_t p : {4u, 7u, 8u, 11u, 12u}) EXPECT_EQ(valueToText(field(net, p)), "{{0,0},{0,0,0},{0}}") << p;
  for (std::size_t p : {9u, 10u}) EXPECT_EQ(valueToText(field(net, p)), "{{{0,0,0},{0,0,0}},{{0},{0},{0}}}") << p;
  // Biases of layers 1, 2, 3 take draws 1..6, then the weights pair by pair,
  // sending node by sending node: 7..15.
  const double K = nn::kWeightSteps;
  expectNear(field(net, 5),
             Value::list({Value::list({1 / K, 2 / K}), Value::list({3 / K, 4 / K, 5 / K}), Value::list({6 / K})}), 0,
             "biases");
  // Draws 7 to 12 fill the first pair of layers, three for each sending node: node 1, target 2 is
  // 7 + 3 + 2 = 12. The second pair takes 13 to 15, so its last weight is draw 15.
  EXPECT_EQ(field(net, 6)[0][1][2].asDouble(), 12 / K);
  EXPECT_EQ(field(net, 6)[1][2][0].asDouble(), 15 / K);
  // Each draw must be asked for with the same range, as the weight is the drawn number divided by
  // it.
  for (std::int64_t n : draws.requests) EXPECT_EQ(n, nn::kWeightSteps);
  // The top draw gives 1 itself; no draw gives 0.
  EXPECT_EQ(nn::randomWeight(draws), 16 / K);
  SequenceRandom top({nn::kWeightSteps});
  EXPECT_EQ(nn::randomWeight(top), 1.0);

  // clang-format off
  SystemRandom seeded(7);
  Value big = nn::createNetwork(4, 5, 3, seeded);
  int count = 0;
  forEachNumber(field(big, 5), [&](double x) { EXPECT_TRUE(x > 0 && x <= 1) << x; ++count; });
  forEachNumber(field(big, 6), [&](double x) { EXPECT_TRUE(x > 0 && x <= 1) << x; ++count; });
  // 4 + 5 + 3 biases, 4 * 5 weights into the middle layer and 5 * 3 into the last. The count
  // proves that the range checks above really ran.
  EXPECT_EQ(count, 12 + 20 + 15);
  EXPECT_EQ(valueToText(nn::networkOutputs(big)), "{0,0,0}");
  // clang-format on
}

TEST(NeuralNetwork, ForwardPass) {
  SequenceRandom draws;
  Value net = nn::createNetwork(2, 3, 1, draws);
  // Overwriting the drawn biases and weights makes the results independent of the random source.
  setField(net, 5, "{{0,0},{0,0,0},{0}}");
  setField(net, 6, "{{{0,0,0},{0,0,0}},{{0},{0},{0}}}");
  ASSERT_EQ(nn::computeOutputs(net, parsed("{7}")), nullptr);
  // Zero biases and weights: every later node outputs one half; the second
  // input keeps its value.
  EXPECT_EQ(valueToText(field(net, 4)), "{{7,0},{0.5,0.5,0.5},{0.5}}");
  // An empty input list is accepted too, and the first input keeps the 7 from the call before.
  ASSERT_EQ(nn::computeOutputs(net, parsed("{}")), nullptr);
  EXPECT_EQ(valueToText(field(net, 4)[0]), "{7,0}");
  // The sigmoid's base is 2.718281828, not e.
  setField(net, 5, "{{0,0},{1,0,0},{0}}");
  ASSERT_EQ(nn::computeOutputs(net, parsed("{0,0}")), nullptr);
  // With all weights zero, the node's sum is its bias alone, 1, so the exact comparison tells the
  // two bases apart.
  EXPECT_EQ(field(net, 4)[1][0].asDouble(), 1 / (1 + std::pow(2.718281828, -1.0)));
  // Nothing but the outputs changed.
  EXPECT_EQ(valueToText(field(net, 7)), "{{0,0},{0,0,0},{0}}");
}

TEST(NeuralNetwork, OneTrainingStepMatchesTheHandWorkedNumbers) {
  SequenceRandom draws;
  Value net = nn::createNetwork(2, 2, 1, draws);
  setField(net, 5, "{{0,0},{0.1,-0.2},{0.3}}");
  setField(net, 6, "{{{0.5,-0.4},{0.25,0.75}},{{1},{-1}}}");
  // Previous changes that are not zero bring the momentum term into the step; with zeros here and
  // in field 12, a wrong momentum would go unnoticed.
  setField(net, 10, "{{{0.01,0},{0,0}},{{0},{0.02}}}");
  setField(net, 12, "{{0,0},{0,0.03},{0}}");
  ASSERT_EQ(nn::computeOutputs(net, parsed("{1,0.5}")), nullptr);
  expectNear(field(net, 4), parsed("{{1,0.5},{0.6737070994276074,0.44398610946476},{0.6294180349343854}}"), 1e-12,
             "outputs");
  // The step changes net in place, so the old state is kept for the comparison at the end.
  const Value before = net;
  ASSERT_EQ(nn::adjustWeights(net, parsed("{1}")), nullptr);

  // The output error is target minus output, 1 - 0.62942 = 0.37058. An earlier node's error sums
  // the next layer's deltas times the weights before the step: 0.086439 * 1 and 0.086439 * -1 in
  // the middle layer.
  expectNear(field(net, 7),
             parsed("{{0.01803609746607771,-0.011253473976363547},{0.08643860364383787,-0.08643860364383787},"
                    "{0.3705819650656146}}"),
             1e-12, "errors");
  // A delta is error * output * (1 - output): 0.37058 * 0.62942 * 0.37058 = 0.086439. The first
  // input's delta is 0 because its output is 1.
  expectNear(field(net, 8),
             parsed("{{0,-0.002813368494090887},{0.01900143896634287,-0.021338444957265685},{0.08643860364383787}}"),
             1e-12, "deltas");
  // A change is 0.2 * receiving delta * sending output + 0.7 * previous change. For the first
  // weight that is 0.2 * 0.0190014 * 1 + 0.7 * 0.01 = 0.0108003, added to 0.5.
  expectNear(field(net, 6),
             parsed("{{{0.5108002877932686,-0.40426768899145316},{0.2519001438966343,0.7478661555042734}},"
                    "{{1.0116468601878925},{-0.9783244921321212}}}"),
             1e-12, "weights");
  // Biases change by the same rule with a sending output of 1. The first layer's stay at 0
  // although its second node has a delta.
  expectNear(field(net, 5), parsed("{{0,0},{0.10380028779326858,-0.18326768899145315},{0.31728772072876754}}"), 1e-12,
             "biases");
  expectNear(field(net, 10),
             parsed("{{{0.010800287793268573,-0.004267688991453137},{0.001900143896634287,-0.0021338444957265685}},"
                    "{{0.011646860187892528},{0.0216755078678788}}}"),
             1e-12, "weight changes");
  expectNear(field(net, 12), parsed("{{0,0},{0.003800287793268574,0.01673231100854686},{0.017287720728767577}}"), 1e-12,
             "bias changes");
  EXPECT_EQ(valueToText(field(net, 9)), "{{{0,0},{0,0}},{{0},{0}}}");
  EXPECT_EQ(valueToText(field(net, 11)), "{{0,0},{0,0},{0}}");
  for (std::size_t p : {1u, 2u, 3u, 4u}) EXPECT_EQ(field(net, p), field(before, p)) << p;
}

TEST(NeuralNetwork, TrainingStepRules) {
  SystemRandom seeded(3);
  Value net = nn::createNetwork(3, 4, 2, seeded);
  ASSERT_EQ(nn::computeOutputs(net, parsed("{0.2,0.9,0.4}")), nullptr);
  const Value firstLayerBiases = field(net, 5)[0];
  Value before = net;
  ASSERT_EQ(nn::adjustWeights(net, parsed("{1,0}")), nullptr);
  // The previous changes hold exactly what was added.
  for (std::size_t L = 0; L < 2; ++L)
    for (std::size_t i = 0; i < field(net, 6)[L].size(); ++i)
      for (std::size_t j = 0; j < field(net, 6)[L][i].size(); ++j)
        EXPECT_EQ(field(net, 6)[L][i][j].asDouble(),
                  field(before, 6)[L][i][j].asDouble() + field(net, 10)[L][i][j].asDouble());
  // Starts at the second layer, since the first layer's biases take no part in training.
  for (std::size_t L = 1; L < 3; ++L)
    for (std::size_t j = 0; j < field(net, 5)[L].size(); ++j)
      EXPECT_EQ(field(net, 5)[L][j].asDouble(), field(before, 5)[L][j].asDouble() + field(net, 12)[L][j].asDouble());
  forEachNumber(field(net, 9), [](double x) { EXPECT_EQ(x, 0); });
  forEachNumber(field(net, 11), [](double x) { EXPECT_EQ(x, 0); });

  // A second step without a forward pass trains on the same outputs: the
  // output errors are the same.
  const Value firstErrors = field(net, 7)[2];
  ASSERT_EQ(nn::adjustWeights(net, parsed("{1,0}")), nullptr);
  EXPECT_EQ(field(net, 7)[2], firstErrors);

  // A target equal to the output: no error, no delta; weights move by
  // momentum times the previous change only.
  ASSERT_EQ(nn::computeOutputs(net, parsed("{0.2,0.9,0.4}")), nullptr);
  // Taken again because the two steps above changed both the weights and the previous changes that
  // the momentum uses.
  before = net;
  ASSERT_EQ(nn::adjustWeights(net, nn::networkOutputs(net)), nullptr);
  forEachNumber(field(net, 7)[2], [](double x) { EXPECT_EQ(x, 0); });
  forEachNumber(field(net, 8), [](double x) { EXPECT_EQ(x, 0); });
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(field(net, 6)[1][i][0].asDouble(),
                     field(before, 6)[1][i][0].asDouble() + 0.7 * field(before, 10)[1][i][0].asDouble());
  // Still the biases from before the first of the three steps.
  EXPECT_EQ(field(net, 5)[0], firstLayerBiases);
}

TEST(NeuralNetwork, LearnsXorFromAFixedSeed) {
  SystemRandom seeded(42);
  Value net = nn::createNetwork(2, 4, 1, seeded);
  const char* inputs[] = {"{0,0}", "{0,1}", "{1,0}", "{1,1}"};
  const double targets[] = {0, 1, 1, 0};
  for (int step = 0; step < 20000; ++step) {
    // The four patterns take turns, 5000 times each; step 6, for example, trains {1,0} towards 1.
    int k = step % 4;
    ASSERT_EQ(nn::computeOutputs(net, parsed(inputs[k])), nullptr);
    ASSERT_EQ(nn::adjustWeights(net, Value::list({Value(targets[k])})), nullptr);
  }
  for (int k = 0; k < 4; ++k) {
    ASSERT_EQ(nn::computeOutputs(net, parsed(inputs[k])), nullptr);
    // A sigmoid only approaches 0 and 1, so the learnt answers are compared with a margin.
    EXPECT_NEAR(nn::networkOutputs(net)[0].asDouble(), targets[k], 0.1) << inputs[k];
  }
}

TEST(NeuralNetwork, ScaleAndUnscaleKeepTheNumber) {
  EXPECT_EQ(nn::scaleValue(Value(0.25), 0, 1), Value(0.25));
  // The range 0 to 1 leaves a number as it is, its integer type included; other ranges convert: 5
  // in 0 to 10 scales to 0.5, and 0.5 in 2 to 4 unscales to 3.
  EXPECT_TRUE(nn::unscaleValue(Value(7), 0, 1).isInt());
  EXPECT_EQ(nn::scaleValue(Value(5), 0, 10), Value(0.5));
  EXPECT_EQ(nn::unscaleValue(Value(0.5), 2, 4), Value(3.0));
}

class NeuralCommands : public NativeScriptTest {};

TEST_F(NeuralCommands, TheNetworkMayComeBeforeOrAfterTheValues) {
  random.push(1);
  // COPY is taken before any training, so both argument orders start from equal networks and must
  // end with equal ones.
  run("CREATEANN ~V2 ~V2 ~V1 NET\r\nSTORE COPY $NET\r\n"
      "COMPUTEANNOUTPUTS $NET ~V{1,0} NET\r\nADJUSTANNWEIGHTS $NET ~V{1} NET\r\nGETANNOUTPUTS $NET OUT1\r\n"
      "COMPUTEANNOUTPUTS ~V{1,0} $COPY COPY\r\nADJUSTANNWEIGHTS ~V{1} $COPY COPY\r\nGETANNOUTPUTS $COPY OUT2\r\n"
      "SCALE ~V0.25 S1\r\nUNSCALE ~V7 S2\r\nSTORE GONE $NET\r\nDESTROYANN GONE");
  ASSERT_EQ(fault(), "");
  EXPECT_EQ(var("NET"), var("COPY"));
  EXPECT_EQ(var("OUT1"), var("OUT2"));
  EXPECT_EQ(var("OUT1").size(), 1u);
  EXPECT_EQ(shown("S1"), "0.25");
  EXPECT_EQ(shown("S2"), "7");
  EXPECT_EQ(shown("GONE"), "{}");
}

TEST_F(NeuralCommands, WrongShapesFaultTheLineAndKeepTheNetwork) {
  // Too many inputs fault, while too few do not, so the {1} given to the damaged networks is not
  // what faults there. Targets must match the output count exactly: none and two are both refused
  // for one output.
  const char* lines[] = {
      "COMPUTEANNOUTPUTS $NET ~V{1,2,3} NET",
      "COMPUTEANNOUTPUTS $NET ~V{1,{2}} NET",
      "COMPUTEANNOUTPUTS ~V{1,2} ~V{3} NET",
      "ADJUSTANNWEIGHTS $NET ~V{} NET",
      "ADJUSTANNWEIGHTS $NET ~V{1,1} NET",
      "EDITELEMENT $NET ~V6 ~V{} BAD\r\nCOMPUTEANNOUTPUTS $BAD ~V{1} NET",
      "EDITELEMENT $NET ~V3 ~V{2,-2,1} BAD\r\nCOMPUTEANNOUTPUTS $BAD ~V{1} NET",
      "GETANNOUTPUTS ~V{1,2} NET",
      "SCALE ~V{1} NET",
      "CREATEANN ~V-1 ~V2 ~V1 NET",
      "CREATEANN ~V100000 ~V100000 ~V1 NET",
      "CREATEANN ~V{2} ~V2 ~V1 NET",
  };
  for (const char* line : lines) {
    // Each case starts from a new network and names NET as its result, so a result stored despite
    // the fault would show as a difference from KEPT.
    run(std::string("CREATEANN ~V2 ~V2 ~V1 NET\r\nSTORE KEPT $NET\r\n") + line + "\r\nSTORE AFTER ~V1");
    EXPECT_NE(fault(), "") << line;
    // AFTER is set only if the script gets past the faulty line; a variable never set reads as 0.
    EXPECT_EQ(shown("AFTER"), "0") << line;
    EXPECT_EQ(var("NET"), var("KEPT")) << line;
  }
}

}  // namespace
}  // namespace quenlor::testing
