// The Physical layout: memory capacities, the emotion sliders, the flux
// switch, the display styles and the emotional-flux cycle that draws them.

#include <algorithm>
#include <cmath>

#include "core/agent.hpp"
#include "core/print_notation.hpp"
#include "script/commands/script_services_names.hpp"
#include "toolkit/prompter.hpp"
#include "ui/environment/emotions_model.hpp"
#include "ui/environment/environment_window.hpp"
#include "ui/logic/logic_window.hpp"

namespace quenlor::ui::environment {

namespace {

using namespace physical;

// These four arrays and kEmotions share one index. Emotion 1 means SadLabel, SadSlider,
// "ChangeSad" and "Change Sad\n", so a change of order or length has to be made in all of them.
constexpr int kEmotionLabel[] = {HappyLabel, SadLabel, AngerLabel, FearLabel, StressLabel};
constexpr int kEmotionSlider[] = {HappySlider, SadSlider, AngerSlider, FearSlider, StressSlider};
constexpr std::string_view kChangeHandlers[] = {"ChangeHappy", "ChangeSad", "ChangeAnger", "ChangeFear",
                                                "ChangeStress"};
constexpr std::string_view kChangeLogs[] = {"Change Happy\n", "Change Sad\n", "Change Anger\n", "Change Fear\n",
                                            "Change Stress\n"};
constexpr std::int64_t kGradientEnd = 128;  // red 128, green 0, blue 0

// A track bar takes a whole position.
int sliderPosition(const Value& level) {
  // Anything but a finite number becomes 0.
  if (!level.isNumber()) return 0;
  double x = level.asDouble();
  if (!std::isfinite(x)) return 0;
  // The clamp comes before the cast because converting a double outside the range of int is
  // undefined. The cast drops the fraction, so 42.9 gives 42.
  return static_cast<int>(std::clamp(x, -1e9, 1e9));
}

std::string percentText(const Value& capacity) { return valueToText(capacity) + "%"; }

constexpr std::string_view kSelfAspectsText =
    "To Define Aspects of the agent itself, open\n"
    "the Aspectual Layer in the Logic Window and\n"
    "use a Title such as \"<Self>\".  Once the\n"
    "aspects for the agent have been defined, you can\nadd it to the environment in the Observation Layer\n"
    "in the Environment Window.\n\n"
    "Click [Ok] to open the Aspectual Layer,\n"
    "or [Cancel] to close this dialog.";

void selfAspects(App& app) {
  namespace ms = toolkit::message_style;
  int answer = toolkit::showMessageBox(kSelfAspectsText, "Defining Self Aspects",
                                       ms::kOkCancel | ms::kIconInformation | ms::kForeground);
  // Stored before the test below, so a cancelled dialog leaves its answer there too.
  app.workbench.messages.lastAnswer = answer;
  if (answer != toolkit::kAnswerOk) return;
  // Cleared first, so the toggle shows the panel whatever it showed before.
  if (logic::LogicWindow* w = logic::findLogicWindow(app)) {
    w->panelFlags[static_cast<std::size_t>(logic::Panel::Aspectual)] = false;
  }
  app.call("toggleAspectual");
}

}  // namespace

void EnvironmentWindow::refreshFluxCaption() {
  toolkit::setText(control(Layout::Physical, Flux),
                   app_.workbench.runtime.emotionalFluxOn ? "Disable Emotional Flu&x" : "Enable Emotional Flu&x");
}

void EnvironmentWindow::toggleFlux() {
  app_.workbench.logAction("Toggle Emotional Flux.\n");
  // A reference to the run-time flag itself, so flipping it takes effect at the next fluxCycle.
  // The caption names the action a click would take, not the current state.
  bool& on = app_.workbench.runtime.emotionalFluxOn;
  on = !on;
  refreshFluxCaption();
}

// The index is used unchecked in three arrays, so callers must pass 0 to 4, as the registration
// loop does.
void EnvironmentWindow::changeEmotion(int emotion) {
  app_.workbench.logAction(kChangeLogs[emotion]);
  int position = toolkit::getScrollPosition(control(Layout::Physical, kEmotionSlider[emotion]));
  setEmotion(app_.workbench.agent, kEmotions[static_cast<std::size_t>(emotion)], Value(position));
}

void EnvironmentWindow::changeCapacity(bool longTerm) {
  app_.workbench.logAction(longTerm ? "Change Long-Term Memory\n" : "Change Short-Term Memory\n");
  Value& store = app_.workbench.agent[longTerm ? TableId::LongTermMemory : TableId::ShortTermMemory];
  Value capacity(toolkit::getScrollPosition(control(Layout::Physical, longTerm ? LongTerm : ShortTerm)));
  // A store that is empty or no list gets the shape {capacity, units} with no units, so slot 0
  // exists for the set below. An existing store keeps its units and changes just its capacity.
  if (!store.isList() || store.empty()) store = Value::list({capacity, Value::list()});
  store.set(0, capacity);
  toolkit::setText(control(Layout::Physical, longTerm ? LongTermPercent : ShortTermPercent), percentText(capacity));
}

// The slider takes a whole position while the label is made from the stored value: a capacity of
// 42.5 puts the slider at 42, and its text is still built from 42.5.
void EnvironmentWindow::refreshMemorySliders() {
  const Agent& agent = app_.workbench.agent;
  Value longTerm = agent[TableId::LongTermMemory][0];
  Value shortTerm = agent[TableId::ShortTermMemory][0];
  toolkit::setScrollPosition(control(Layout::Physical, LongTerm), sliderPosition(longTerm));
  toolkit::setScrollPosition(control(Layout::Physical, ShortTerm), sliderPosition(shortTerm));
  toolkit::setText(control(Layout::Physical, LongTermPercent), percentText(longTerm));
  toolkit::setText(control(Layout::Physical, ShortTermPercent), percentText(shortTerm));
}

void EnvironmentWindow::refreshEmotionSliders() {
  for (std::size_t i = 0; i < kEmotions.size(); ++i) {
    // The first entry of the pair is the emotion's level; the second is not shown here.
    Value level = emotionPair(app_.workbench.agent, kEmotions[i])[0];
    toolkit::setScrollPosition(control(Layout::Physical, kEmotionSlider[i]), sliderPosition(level));
  }
}

// A row needs both the Physical layout and a style that uses it. paint shows or hides whole
// layouts first and then calls this to hide the rows the style leaves out.
void EnvironmentWindow::showEmotionRows() {
  bool physical = shows(Layout::Physical);
  for (std::size_t i = 0; i < kEmotions.size(); ++i) {
    toolkit::showControl(control(Layout::Physical, kEmotionLabel[i]),
                         physical && styleShowsLabels(emotionDisplayStyle));
    toolkit::showControl(control(Layout::Physical, kEmotionSlider[i]),
                         physical && styleShowsSliders(emotionDisplayStyle));
  }
}

void EnvironmentWindow::toggleDisplay() {
  // Off the Physical layout the remembered style is kept, and the rectangle is not repainted over
  // another layout's controls.
  if (!shows(Layout::Physical)) return;
  // Clears every drawing of the styles.
  toolkit::repaintRect(window, 10, 105, 300, 300);
  // The list is the source of the style here, so code that sets emotionDisplayStyle itself must
  // also set the list's index before calling this, as the "emotionDisplay" renderer does.
  emotionDisplayStyle = toolkit::getIndex(control(Layout::Physical, DisplayStyle));
  showEmotionRows();
}

void EnvironmentWindow::drawEmotions() {
  Agent& agent = app_.workbench.agent;
  // The caller checks that Physical is shown; this draws without looking. A position outside the
  // listed styles, such as 0 for none chosen, draws nothing.
  switch (emotionDisplayStyle) {
    case kBarGraph:
      for (const Bar& bar : barGraph(agent)) {
        // Mended: the row is cleared first, so a bar that shrank shows its new length.
        Bar row = barRow(bar);
        toolkit::repaintRect(window, row.left, row.top, row.right, row.bottom);
        toolkit::setDrawColor(window, bar.colour);
        toolkit::drawRectangle(window, true, bar.left, bar.top, bar.right, bar.bottom);
      }
      break;
    case kBlend:
      for (const Pixel& p : blendPixels(agent, app_.workbench.random())) toolkit::plotPixel(window, p.x, p.y, p.colour);
      break;
    // This style has no drawing of its own: the sliders that showEmotionRows made visible are
    // moved to the current levels.
    case kEqualizer: refreshEmotionSliders(); break;
    case kGradiant: {
      Gradient g = emotionGradient(agent, kGradientEnd);
      toolkit::drawGradient(window, g.left, g.top, g.right, g.bottom, g.leftColour, g.rightColour);
      break;
    }
    case kTriBlend:
      for (const Pixel& p : triBlendPixels(agent, app_.workbench.random())) {
        toolkit::plotPixel(window, p.x, p.y, p.colour);
      }
      break;
    default: break;
  }
}

void EnvironmentWindow::fluxCycle() {
  app_.workbench.logAction("Emotional Flux. Cycle\n");
  // The step comes before the drawing, so the picture shows the levels of this cycle. With the
  // switch off the levels are not stepped, but the drawing still runs and picks up changes made
  // elsewhere.
  if (app_.workbench.runtime.emotionalFluxOn) emotionalFluxStep(app_.workbench.agent, app_.workbench.random());
  if (shows(Layout::Physical)) drawEmotions();
}

void registerPhysicalHandlers(App& app, EnvironmentWindow& env) {
  EnvironmentWindow* e = &env;
  App* a = &app;
  app.addHandler("ToggleEflux", [e] { e->toggleFlux(); });
  // i is captured by value, so each handler keeps its own emotion index after the loop ends.
  for (int i = 0; i < 5; ++i) app.addHandler(kChangeHandlers[i], [e, i] { e->changeEmotion(i); });
  // Every mouse event over a capacity slider changes the capacity.
  app.addEventHandler(
      "ChangeLTM", [e](const toolkit::EventInfo&) { e->changeCapacity(true); }, 4);
  app.addEventHandler(
      "ChangeSTM", [e](const toolkit::EventInfo&) { e->changeCapacity(false); }, 4);
  app.addHandler("ToggleEDisplay", [e] { e->toggleDisplay(); });
  app.addHandler("SelfAspects", [a] { selfAspects(*a); });
  // The tick runs whether or not the switch is on; fluxCycle tests the flag itself.
  app.addTickCallback("emotionalFluxCycle", [e] { e->fluxCycle(); });
  // EFLUX steps whatever the switch says.
  app.workbench.routines.add(script::kEmotionalFluxStepRoutine,
                             [a] { emotionalFluxStep(a->workbench.agent, a->workbench.random()); });
  app.setRenderer("memorySliders", [e] { e->refreshMemorySliders(); });
  app.setRenderer("emotionSliders", [e] { e->refreshEmotionSliders(); });
  app.setRenderer("emotionDisplay", [e] {
    // Done before the layout test, so the caption follows the flag even while Physical is hidden.
    e->refreshFluxCaption();
    if (!e->shows(Layout::Physical)) return;
    // Must precede toggleDisplay, which reads the style back from the list and would otherwise
    // overwrite emotionDisplayStyle with the old selection.
    toolkit::setIndex(e->control(Layout::Physical, DisplayStyle), e->emotionDisplayStyle);
    e->toggleDisplay();
  });
}

}  // namespace quenlor::ui::environment
