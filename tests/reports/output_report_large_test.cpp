// Reports of tables too large to sit in the cache: the words of many links
// looked up at random, and a report handed to its file in pieces.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/print_notation.hpp"
#include "reports/output_report.hpp"
#include "reports_fixtures.hpp"

namespace quenlor {
namespace {

const std::string kTen(10, ' ');

// Words of every shape a Vocabulary holds: short, 15 and 16 bytes (either
// side of what fits in place), long, empty, a text with a list among its
// characters, and records that have no word.
struct WordCase {
  Value record;
  std::string shown;
};

std::vector<WordCase> wordCases() {
  std::vector<WordCase> cases = {
      {Value::list({Value::text("cat"), Value(1)}), "cat"},
      {Value::list({Value::text("fifteen-letters"), Value(1)}), "fifteen-letters"},
      {Value::list({Value::text("sixteen-letters!"), Value(1)}), "sixteen-letters!"},
      {Value::list({Value::text(std::string(40, 'q') + "end"), Value(1)}), std::string(40, 'q') + "end"},
      {Value::list({Value::text(""), Value(1)}), ""},
      // 'h', then a list whose first element is 'i'
      {Value::list({Value::list({Value(104), Value::list({Value(105), Value(120)})}), Value(1)}), "hi"},
      {Value::list({Value(7), Value(1)}), ""},
      {Value::list(), ""},
  };
  return cases;
}

TEST(OutputReportLarge, EveryLinkShowsTheWordOfItsPosition) {
  const std::vector<WordCase> cases = wordCases();
  Agent agent;
  Value vocabulary = Value::list();
  std::vector<std::string> shown;
  for (int copy = 0; copy < 400; ++copy)
    for (const WordCase& c : cases) {
      vocabulary.push(c.record);
      shown.push_back(c.shown);
    }
  agent[TableId::Vocabulary] = vocabulary;
  const auto words = static_cast<std::int64_t>(shown.size());

  // Many more links than words, at random, with positions that name no word.
  std::mt19937 rng(5);
  std::uniform_int_distribution<std::int64_t> pick(-2, words + 2);
  Value io = Value::list(), vocSyn = Value::list();
  std::vector<Value> inputs, outputs;
  for (int i = 0; i < 20000; ++i) {
    Value a = i % 97 == 0 ? Value(2.75) : Value(pick(rng)), b = Value(pick(rng));
    inputs.push_back(a);
    outputs.push_back(b);
    io.push(Value::list({Value::list({a, b}), Value(1)}));
    vocSyn.push(Value::list({Value::list({a, b}), Value(1)}));
  }
  agent[TableId::IOVocabulary] = io;
  agent[TableId::VocSyn] = vocSyn;

  auto wordOf = [&](const Value& position) -> std::string {
    const std::int64_t i = position.asInt();
    return i >= 1 && i <= words ? shown[static_cast<std::size_t>(i - 1)] : "";
  };
  auto lines = [](const std::string& text, std::string_view opening) {
    std::vector<std::string> out;
    for (std::size_t at = 0; (at = text.find(opening, at)) != std::string::npos;) {
      const std::size_t end = text.find('\n', at);
      out.push_back(text.substr(at, end - at));
      at = end;
    }
    return out;
  };

  const std::string ioText = outputReportText(agent, "f", {"IOVocabulary"});
  const std::vector<std::string> in = lines(ioText, "Input  Vocabulary #: ");
  const std::vector<std::string> out = lines(ioText, "Output Vocabulary #: ");
  ASSERT_EQ(in.size(), inputs.size());
  ASSERT_EQ(out.size(), outputs.size());
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    ASSERT_EQ(in[k], "Input  Vocabulary #: " + valueToText(inputs[k]) + kTen + "( " + wordOf(inputs[k]) + " )")
        << "record " << k + 1;
    ASSERT_EQ(out[k], "Output Vocabulary #: " + valueToText(outputs[k]) + kTen + "( " + wordOf(outputs[k]) + " )")
        << "record " << k + 1;
  }

  const std::vector<std::string> first = lines(outputReportText(agent, "f", {"VocSyn"}), "Vocabulary #: ");
  ASSERT_EQ(first.size(), inputs.size());
  for (std::size_t k = 0; k < inputs.size(); ++k)
    ASSERT_EQ(first[k], "Vocabulary #: " + valueToText(inputs[k]) + kTen + "( " + wordOf(inputs[k]) + " )")
        << "record " << k + 1;
}

// A report of several megabytes goes to its file in pieces, with the file's
// own name in the first line: the file holds exactly the report's text.
TEST(OutputReportLarge, AFileWrittenInPiecesHoldsTheWholeReport) {
  Agent agent;
  Value vocabulary = Value::list();
  for (int i = 0; i < 30000; ++i) vocabulary.push(Value::list({Value::text("word" + std::to_string(i)), Value(0.5)}));
  agent[TableId::Vocabulary] = vocabulary;
  Value links = Value::list();
  for (int i = 0; i < 60000; ++i)
    links.push(Value::list({Value::list({Value(1 + i * 7 % 30000), Value(1 + i % 30000)}), Value(i)}));
  agent[TableId::IOVocabulary] = links;
  agent[TableId::VocSyn] = links;

  testing::ScratchFolder folder;
  const std::string path = folder.file("big.qof");
  const std::vector<std::string> names = {"Vocabulary", "IOVocabulary", "Syntax", "VocSyn", "no such block"};
  std::string reason;
  ASSERT_TRUE(writeOutputReport(agent, path, "shown name", names, &reason)) << reason;
  const std::string whole = outputReportText(agent, "shown name", names);
  EXPECT_GT(whole.size(), 4u << 20);
  EXPECT_TRUE(testing::slurpFile(path) == whole);
}

}  // namespace
}  // namespace quenlor
