// The signal files and active signals model: list lines, setting a check
// rate, sending, loading and removing affected signals, flipping states.

#include <gtest/gtest.h>

#include "engine/tick/periodic_logic.hpp"
#include "files/safe_write.hpp"
#include "scratch_folder.hpp"
#include "ui/environment/signal_model.hpp"

namespace quenlor {
namespace {

Value T(const char* s) { return Value::text(s); }
Value L(std::initializer_list<Value> items) { return Value::list(items); }

class SignalModel : public ::testing::Test {
 protected:
  SignalModel() {
    // Planning in the order sent: zebra before alarm.
    agent[TableId::Planning] = L({L({T("zebra"), L({})}), L({T("alarm"), L({})}), L({T("fire"), L({})})});
    agent[TableId::SignalFiles] =
        L({L({T("C:\\in\\door.txt"), 5, L({L({3, 3, 1, T("open")})}), 0}), L({T("bell.txt"), 0, L({}), 0})});
  }
  const Value& files() { return agent[TableId::SignalFiles]; }
  Agent agent;
};

TEST_F(SignalModel, ListLines) {
  EXPECT_EQ(signalFileLines(files()), (std::vector<std::string>{"C:\\in\\door.txt    (5)", "bell.txt    (0)"}));
  struct Case {
    Value affected;
    std::string line;
  };
  const Case cases[] = {
      {L({3, 3, 1, T("open")}), "Ln: 3 - fire - Both - open"},
      {L({1, 3, 3, T("1")}), "Ln: 1 - fire -  On - 1"},
      {L({2, 2, 2, T("shut")}), "Ln: 2 - alarm -  Off - shut"},
      {L({2, 1, 9, T("x")}), "Ln: 2 - zebra - x"},
      // A position that names no planning record shows the placeholder.
      {L({4, 0, 3, T("y")}), "Ln: 4 - (no signal) -  On - y"},
      {L({4, 7, 3, T("y")}), "Ln: 4 - (no signal) -  On - y"},
  };
  for (const Case& c : cases) EXPECT_EQ(affectedSignalLine(agent[TableId::Planning], c.affected), c.line);
  EXPECT_EQ(affectedSignalLines(agent, 1), std::vector<std::string>{"Ln: 3 - fire - Both - open"});
  EXPECT_TRUE(affectedSignalLines(agent, 2).empty());
  EXPECT_TRUE(affectedSignalLines(agent, 3).empty());
}

TEST_F(SignalModel, SetRateUsesTheChosenRecordElseTheTypedPath) {
  // The chosen record wins over another typed path.
  EXPECT_TRUE(setSignalFileRate(agent, 2, "other.txt", "7").changed);
  EXPECT_EQ(files().size(), 2u);
  EXPECT_EQ(files().at1(2).at1(2), Value(7));
  // No record chosen: the typed path's record, added when new; a rate that
  // is no number is stored as 0.
  EXPECT_TRUE(setSignalFileRate(agent, 0, "new.txt", "often").changed);
  EXPECT_EQ(files().at1(3), L({T("new.txt"), 0, L({}), 0}));
  // Kept as specified: a path typed before a refused Set_Sig is already a new record with rate 0.
  SignalResult refused = setSignalFileRate(agent, 0, "typed.txt", "");
  ASSERT_TRUE(refused.message);
  EXPECT_EQ(refused.message->text, "You must enter a number into the Check Rate box.");
  EXPECT_EQ(refused.message->title, "Can't Set Check Rate");
  EXPECT_EQ(files().at1(4), L({T("typed.txt"), 0, L({}), 0}));
  SignalResult none = setSignalFileRate(agent, 0, "", "5");
  ASSERT_TRUE(none.message);
  EXPECT_EQ(none.message->text, "You must select a Signal File to Attach Check Rate to.");
  EXPECT_EQ(files().size(), 4u);
}

TEST_F(SignalModel, SendMapsTheSortedChooserBackToPlanningPositions) {
  AffectedSignalFields f{"", 2, "1", std::string("alarm"), 3, "ring"};
  EXPECT_FALSE(sendAffectedSignal(agent, f).message);
  EXPECT_EQ(files().at1(2).at1(3), L({L({1, 2, 3, T("ring")})}));
  EXPECT_EQ(affectedSignalLines(agent, 2), std::vector<std::string>{"Ln: 1 - alarm -  On - ring"});
  // An equal one again leaves the record unchanged.
  EXPECT_FALSE(sendAffectedSignal(agent, f).message);
  EXPECT_EQ(files().at1(2).at1(3).size(), 1u);
  // A typed path uses (or creates) its record even while another is chosen.
  f.path = "C:\\in\\door.txt";
  EXPECT_FALSE(sendAffectedSignal(agent, f).message);
  EXPECT_EQ(files().at1(1).at1(3).size(), 2u);
  f.path = "fresh.txt";
  EXPECT_FALSE(sendAffectedSignal(agent, f).message);
  EXPECT_EQ(files().at1(3), L({T("fresh.txt"), 0, L({L({1, 2, 3, T("ring")})}), 0}));
}

TEST_F(SignalModel, SendRefusals) {
  const AffectedSignalFields full{"", 2, "1", std::string("alarm"), 3, "ring"};
  const std::string manipulate = "You must select a Signal to manipulate.";
  struct Case {
    const char* what;
    AffectedSignalFields fields;
    std::string message;
    bool noRecord;
  };
  auto with = [&](auto change) {
    AffectedSignalFields f = full;
    change(f);
    return f;
  };
  const Case cases[] = {
      {"no record", with([](auto& f) { f.chosenRecord = 0; }), "You must select a Signal File to add to.", true},
      {"empty line", with([](auto& f) { f.line = ""; }), manipulate, false},
      {"no signal", with([](auto& f) { f.signal.reset(); }), manipulate, false},
      {"no toggle", with([](auto& f) { f.toggle = 0; }), manipulate, false},
      {"empty parameters", with([](auto& f) { f.parameters = ""; }), manipulate, false},
      {"signal Planning lost", with([](auto& f) { f.signal = "gone"; }), manipulate, false},
      {"line no number", with([](auto& f) { f.line = "first"; }), "An error occured while compounding the line number.",
       false},
      {"line 0", with([](auto& f) { f.line = "0"; }), "An error occured while compounding the line number.", false},
  };
  for (const Case& c : cases) {
    Agent a = agent;
    SendSignalResult r = sendAffectedSignal(a, c.fields);
    ASSERT_TRUE(r.message) << c.what;
    EXPECT_EQ(r.message->text, c.message) << c.what;
    EXPECT_EQ(r.noRecord, c.noRecord) << c.what;
    EXPECT_EQ(a[TableId::SignalFiles], files()) << c.what;
  }
  // Kept as specified: the typed path's record stays after the refusal.
  SendSignalResult r = sendAffectedSignal(agent, with([](auto& f) { f.path = "typed.txt", f.line = ""; }));
  EXPECT_EQ(r.message->title, "Can't Send Affected Signal");
  EXPECT_EQ(files().at1(3), L({T("typed.txt"), 0, L({}), 0}));
}

TEST_F(SignalModel, LoadTakesTheAffectedSignalOutAndSendRestoresIt) {
  agent[TableId::SignalFiles] = L({L({T("door.txt"), 5, L({L({3, 3, 1, T("open")}), L({1, 2, 2, T("x")})}), 0})});
  LoadSignalResult r = loadSignalFileComponent(agent, {1, "door.txt    (5)"}, {1, "Ln: 3 - fire - Both - open"});
  ASSERT_TRUE(r.loaded);
  const LoadedSignalFile& l = *r.loaded;
  EXPECT_FALSE(l.recordOnly);
  EXPECT_EQ(std::tie(l.path, l.line, l.parameters, l.toggle),
            std::make_tuple(std::string("door.txt"), std::string("3"), std::string("open"), 1));
  EXPECT_EQ(l.signal, std::optional<std::string>("fire"));
  EXPECT_EQ(files().at1(1).at1(3), L({L({1, 2, 2, T("x")})}));
  // Sent again unchanged, it is back at the end of the list.
  EXPECT_FALSE(sendAffectedSignal(agent, {l.path, 1, l.line, l.signal, l.toggle, l.parameters}).message);
  EXPECT_EQ(files().at1(1).at1(3), L({L({1, 2, 2, T("x")}), L({3, 3, 1, T("open")})}));
}

TEST_F(SignalModel, LoadChoicesAndStaleLines) {
  const Agent before = agent;
  // A record alone: its path and rate, nothing removed.
  LoadSignalResult record = loadSignalFileComponent(agent, {1, "C:\\in\\door.txt    (5)"}, {0, ""});
  ASSERT_TRUE(record.loaded);
  EXPECT_TRUE(record.loaded->recordOnly);
  EXPECT_EQ(record.loaded->path, "C:\\in\\door.txt");
  EXPECT_EQ(record.loaded->rate, "5");
  // Neither chosen: the message; an affected signal without a record: nothing.
  LoadSignalResult none = loadSignalFileComponent(agent, {0, ""}, {0, ""});
  ASSERT_TRUE(none.message);
  EXPECT_EQ(none.message->text, "You must select a Signal File or Affected Signal to load.");
  EXPECT_EQ(none.message->title, "Can't Load Signal File Component");
  LoadSignalResult orphan = loadSignalFileComponent(agent, {0, ""}, {1, "Ln: 3 - fire - Both - open"});
  EXPECT_FALSE(orphan.message || orphan.loaded);
  // Lines that no longer match the table load nothing and change nothing.
  // clang-format off
  for (auto [recordLine, affectedLine] : {std::pair<ChosenLine, ChosenLine>{{2, "C:\\in\\door.txt    (5)"}, {1, "Ln: 3 - fire - Both - open"}},
                                          {{1, "C:\\in\\door.txt    (5)"}, {1, "Ln: 3 - alarm - Both - open"}},
                                          {{1, "C:\\in\\door.txt    (5)"}, {2, "Ln: 3 - fire - Both - open"}},
                                          {{3, "x    (0)"}, {0, ""}}}) {
    LoadSignalResult r = loadSignalFileComponent(agent, recordLine, affectedLine);
    EXPECT_FALSE(r.message || r.loaded);
  }
  EXPECT_EQ(agent[TableId::SignalFiles], before[TableId::SignalFiles]);
  // clang-format on
  // An affected signal whose signal is gone loads without a chooser item.
  agent[TableId::SignalFiles] = L({L({T("a"), 0, L({L({2, 0, 3, T("y")})}), 0})});
  LoadSignalResult gone = loadSignalFileComponent(agent, {1, "a    (0)"}, {1, "Ln: 2 - (no signal) -  On - y"});
  ASSERT_TRUE(gone.loaded);
  EXPECT_FALSE(gone.loaded->signal);
}

TEST_F(SignalModel, RemovalsAndTheirMessages) {
  const std::string door = "C:\\in\\door.txt    (5)", open = "Ln: 3 - fire - Both - open";
  struct Case {
    ChosenLine record, affected;
    std::string message;
  };
  const Case affectedCases[] = {
      {{0, ""}, {1, open}, "You must select a Signal File to remove from."},
      {{1, door}, {0, ""}, "You must select an Affected Signal to remove."},
      {{2, door}, {1, open}, ""},  // stale: nothing
      {{1, door}, {2, open}, ""},
  };
  for (const Case& c : affectedCases) {
    Agent a = agent;
    SignalResult r = removeAffectedSignalAt(a, c.record, c.affected);
    EXPECT_EQ(r.message ? r.message->text : "", c.message);
    if (r.message) {
      EXPECT_EQ(r.message->title, "Can't Remove Affected Signal");
    }
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(a[TableId::SignalFiles], files());
  }
  EXPECT_TRUE(removeAffectedSignalAt(agent, {1, door}, {1, open}).changed);
  EXPECT_EQ(files().at1(1).at1(3), L({}));

  SignalResult none = removeSignalFileAt(agent, {0, ""});
  ASSERT_TRUE(none.message);
  EXPECT_EQ(none.message->text, "You must select a Signal File to remove.");
  EXPECT_EQ(none.message->title, "Can't Remove Signal File");
  EXPECT_FALSE(removeSignalFileAt(agent, {1, "bell.txt    (0)"}).changed);
  EXPECT_FALSE(removeSignalFileAt(agent, {3, "bell.txt    (0)"}).changed);
  EXPECT_EQ(files().size(), 2u);
  EXPECT_TRUE(removeSignalFileAt(agent, {2, "bell.txt    (0)"}).changed);
  EXPECT_EQ(signalFileLines(files()), std::vector<std::string>{door});
}

TEST(ActiveSignals, LinesAndTheFlipSequence) {
  Value active = L({L({T("fire"), 0}), L({T("bell"), 1})});
  EXPECT_EQ(activeSignalLines(active),
            (std::vector<std::string>{"Signal: fire; Toggle: Off", "Signal: bell; Toggle: Both"}));
  // A new signal: Off (0), Off (2), On (3), Off (2).
  for (const char* shown : {"Signal: fire; Toggle: Off", "Signal: fire; Toggle: On", "Signal: fire; Toggle: Off"}) {
    EXPECT_TRUE(flipActiveSignal(active, 1));
    EXPECT_EQ(activeSignalLines(active)[0], shown);
  }
  EXPECT_EQ(active.at1(1), L({T("fire"), 2}));
  EXPECT_TRUE(flipActiveSignal(active, 2));
  EXPECT_EQ(active.at1(2), L({T("bell"), 2}));
  for (int outside : {0, 3}) EXPECT_FALSE(flipActiveSignal(active, outside));
}

// The signal-file step skips an affected signal whose position names no
// planning record, and switches the one that does.
TEST(ActiveSignals, SignalFileStepSkipsAReferenceToNoSignal) {
  quenlor::testing::ScratchFolder folder;
  const std::string path = folder.path("door.qsg");
  ASSERT_TRUE(writeFileSafely(path, "open\n"));
  Agent agent;
  agent[TableId::Planning] = L({L({T("fire"), L({})})});
  agent[TableId::SignalFiles] =
      L({L({Value::text(path), 1, L({L({1, 0, 3, T("open")}), L({1, 2, 3, T("open")}), L({1, 1, 3, T("open")})}), 0})});
  activateSignalFiles(agent);
  EXPECT_EQ(agent[TableId::ActiveSignals], L({L({T("fire"), 3})}));
}

}  // namespace
}  // namespace quenlor
