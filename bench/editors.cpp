// Every Logic Window editor's "Send" stores one entry, refills the panel's
// lists and recomposes the Map Viewer, which shows the table being edited.
// With 50,000 words and 10,000 entries in the edited table a send must stay
// quick, and an agent four times that size may cost at most 4.5 times as
// much per send. The work is linear in the text of the lists and lines it
// builds, and that text grows faster than the entries: the entries are
// numbered, and at four times as many most numbers have a digit more (the
// Conceptual send measured 4.07x the instructions for 4x the entries, its
// line building and the Map Viewer's lines 4.1x each). A goal of 4x sat on
// that growth and was met or missed by chance; 4.5x allows for it, and a
// send quadratic in the table would cost 16x. Every repetition builds its
// window and agent again; the ratios are of medians of 5 interleaved
// repetitions.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "core/agent.hpp"
#include "toolkit/toolkit.hpp"
#include "ui/app.hpp"
#include "ui/logic/logic_window.hpp"
#include "ui/mapview/map_viewer.hpp"

#include "verdict.hpp"

using namespace quenlor;
using namespace quenlor::ui;
using namespace quenlor::ui::logic;

namespace {

Value text(const std::string& s) { return Value::text(s); }

struct Editor {
  const char* name;
  TableId table;
  Panel panel;
  const char* handler;
  // Fills the form for send number i.
  std::function<void(LogicWindow&, int)> fill;
  // One existing entry of the table for entry number i.
  std::function<Value(int words, int i)> entry;
};

Value w(int words, int i) { return Value(1 + i % words); }

const std::vector<Editor>& editors() {
  auto set = [](LogicWindow& l, Panel p, int key, const std::string& s) { toolkit::setText(l.control(p, key), s); };
  static const std::vector<Editor> list = {
      {"Direct", TableId::DirectLogic, Panel::Direct, "SENDdirect",
       [set](LogicWindow& l, int i) {
         set(l, Panel::Direct, direct::WordA, "left" + std::to_string(i));
         set(l, Panel::Direct, direct::WordB, "right" + std::to_string(i));
         set(l, Panel::Direct, direct::WordC, "c" + std::to_string(i));
         set(l, Panel::Direct, direct::WordD, "d" + std::to_string(i));
       },
       [](int n, int i) {
         return Value::list({Value::list({Value::list({1, Value::list({w(n, i)})})}), Value::list()});
       }},
      {"Comparative", TableId::ComparativeLogic, Panel::Comparative, "Send_Compare",
       [set](LogicWindow& l, int i) {
         using namespace comparative;
         for (int k : {WordA, WordB, WordC, WordD, WordE, WordF})
           set(l, Panel::Comparative, k, "w" + std::to_string(i * 7 + k));
       },
       [](int n, int i) {
         Value row = Value::list({9, Value::list({w(n, i)}), Value::list({w(n, i + 1)}), Value::list({w(n, i + 2)})});
         return Value::list({row, Value::list()});
       }},
      {"Abstract", TableId::AbstractLogic, Panel::Abstract, "SendAbstract",
       [set](LogicWindow& l, int i) {
         using namespace abstract;
         set(l, Panel::Abstract, VoidAspect, "aspect" + std::to_string(i));
         set(l, Panel::Abstract, VoidDegree, std::to_string(i));
         set(l, Panel::Abstract, VoidTrait, "trait");
       },
       [](int, int i) {
         return Value::list({text("t"), text("a" + std::to_string(i)), 24, i});
       }},
      {"Classifications", TableId::Classifications, Panel::Classifications, "SendNewClassifications",
       // clang-format off
       [set](LogicWindow& l, int i) { set(l, Panel::Classifications, classifications::NewClass, "class" + std::to_string(i)); },
       [](int n, int i) { return Value::list({text("c" + std::to_string(i)), Value::list({w(n, i)})}); }},
      // clang-format on
      {"Associations", TableId::AssociativeLogic, Panel::Associative, "AssAdd",
       [set](LogicWindow& l, int i) {
         set(l, Panel::Associative, associative::Word1, "x" + std::to_string(i));
         set(l, Panel::Associative, associative::Word2, "y");
       },
       [](int, int i) {
         return Value::list({text("a" + std::to_string(i)), text("b")});
       }},
      {"Conceptual", TableId::ConceptualLogic, Panel::Conceptual, "Send_Conceptual",
       [set](LogicWindow& l, int i) {
         Id type = l.control(Panel::Conceptual, conceptual::Type);
         if (toolkit::getCount(type) == 0) toolkit::addItemsToList(type, {"Text", "Value"});  // start-up's items
         toolkit::setIndex(type, 2);
         set(l, Panel::Conceptual, conceptual::Title, "v" + std::to_string(i));
         set(l, Panel::Conceptual, conceptual::Parameter, std::to_string(i));
       },
       [](int, int i) {
         return Value::list({text("t" + std::to_string(i)), 1, i});
       }},
      {"Conversional", TableId::ConversionalLogic, Panel::Conversional, "SendConv",
       [set](LogicWindow& l, int i) {
         set(l, Panel::Conversional, conversional::EqualX, "q" + std::to_string(i));
         set(l, Panel::Conversional, conversional::EqualNumber, std::to_string(i));
       },
       [](int n, int i) {
         return Value::list({w(n, i), i});
       }},
  };
  return list;
}

struct Fixture {
  std::unique_ptr<App> app;
  LogicWindow* logic = nullptr;
  mapview::MapViewer* viewer = nullptr;
};

Fixture make(const Editor& e, int scale) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Fixture f;
  f.app = std::make_unique<App>();
  App& app = *f.app;
  app.create(names::kAutoMapWindow, toolkit::Kind::Window, "Quenlor", 0, 300, 300, 400, 300);
  f.viewer = &mapview::buildMapViewer(app);
  App* a = &app;
  app.addHandler("refresh_All", [a] { a->refreshAll(); });
  f.logic = &buildLogicWindow(app);
  mapview::bindMapViewer(app);
  bindLogicWindow(app);
  const int words = 50000 * scale, entries = 10000 * scale;
  std::vector<Value> vocabulary;
  for (int i = 0; i < words; ++i) vocabulary.push_back(Value::list({text("word" + std::to_string(i)), 1}));
  app.workbench.agent[TableId::Vocabulary] = Value::list(std::move(vocabulary));
  std::vector<Value> rows;
  for (int i = 0; i < entries; ++i) rows.push_back(e.entry(words, i));
  app.workbench.agent[e.table] = Value::list(std::move(rows));
  f.viewer->state.focusCode = tableInfo(e.table).mapCode;
  toolkit::openWindow(app.id(names::kMapViewerWindow));
  toolkit::openWindow(f.logic->window);
  f.logic->toggle(e.panel);
  app.workbench.messages.messagesOn = 0;
  toolkit::processEvents();
  return f;
}

void send(benchmark::State& state, const Editor* e) {
  Fixture f = make(*e, static_cast<int>(state.range(0)));
  int i = 0;
  for (auto _ : state) {
    {
      quenlor::bench::Counted counted;
      e->fill(*f.logic, i++);
      f.app->call(e->handler);
      toolkit::processEvents();
    }
    state.PauseTiming();
    f.app->workbench.log.clear();
    state.ResumeTiming();
  }
  state.counters["entries"] = static_cast<double>(f.app->workbench.agent[e->table].size());
  agentReplaced(*f.app);  // the next repetition's agent starts without this one's lookups
}

const int registered = [] {
  for (const Editor& e : editors()) {
    benchmark::RegisterBenchmark((std::string("send/") + e.name).c_str(), send, &e)
        ->Arg(1)
        ->Arg(4)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
  }
  return 0;
}();

}  // namespace

int main(int argc, char** argv) {
  quenlor::bench::Rows rows;
  if (!quenlor::bench::runBenchmarks(argc, argv, rows, 5)) return 1;

  quenlor::bench::Verdict verdict;

  for (const Editor& e : editors()) {
    const std::string row = std::string("send/") + e.name;
    verdict.ratioAtMost(rows, row + " 4x agent / base agent", row + "/4/iterations:20", row + "/1/iterations:20", 4.5);
  }
  return verdict.print();
}
