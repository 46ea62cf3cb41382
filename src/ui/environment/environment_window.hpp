#pragma once
// The Environment Window: four layouts of which at most one shows (Time,
// Physical, Observation, Signal Files), chosen from "&Layouts"; the element
// list and its refresh period, the timed actions, the memory capacities, the
// emotions with their display styles and the emotional flux. The layout
// flags are App::environmentSections, which the settings read and set.
//
// Start-up calls buildEnvironmentWindow at the window-building step and
// bindEnvironmentWindow at the binding step; the window's state lives as
// long as the App's routines (a private routine holds it).

#include <array>
#include <vector>

#include "ui/app.hpp"
#include "ui/environment/environment_layouts.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::environment {

class EnvironmentWindow {
 public:
  explicit EnvironmentWindow(App& app) : app_(app) {}
  EnvironmentWindow(const EnvironmentWindow&) = delete;
  EnvironmentWindow& operator=(const EnvironmentWindow&) = delete;
  App& app() const { return app_; }

  Id window = 0;
  std::array<Id, kLayoutCount> layoutItems{};  // by Layout
  // The control of a layout's row (its key); 0 outside the table.
  Id control(Layout layout, int key) const;
  const std::vector<Id>& controls(Layout layout) const { return ids_[index(layout)]; }
  std::vector<Binding> bindings;

  // --- layouts ---
  bool shows(Layout layout) const { return app_.environmentSections[index(layout)]; }
  // A "&Layouts" item: its layout alone, or none when it was the one shown.
  void toggle(Layout layout);
  // PaintEnvironment.
  void paint();
  // refreshEnvSectionChecks.
  void refreshSectionChecks();
  bool normalMode() const;

  // --- Physical ---
  int emotionDisplayStyle = 3;  // the style list's position; 0 none chosen
  void toggleDisplay();         // ToggleEDisplay
  void showEmotionRows();       // labels and sliders by the style (hidden off the Physical layout)
  void fluxCycle();             // emotionalFluxCycle
  void drawEmotions();          // one cycle's drawing in the chosen style
  void refreshFluxCaption();
  void refreshMemorySliders();
  void refreshEmotionSliders();
  void changeCapacity(bool longTerm);  // ChangeLTM / ChangeSTM
  void changeEmotion(int emotion);     // ChangeHappy .. ChangeStress (Emotion order)
  void toggleFlux();                   // ToggleEflux

  // --- Observation ---
  void refreshElements();   // refreshEnvironmentList on the element list
  void removeElement();     // Remove_EnvElement
  void setReference();      // setEnvRef
  void defaultReference();  // defaultEnvRef
  void neverClicked();      // ManualRadioO
  void everyClicked();      // ManualRadioO1
  void showReference();     // the "environmentReference" step of start-up and refresh_All

  // --- Time ---
  void refreshTimedActions();  // refreshTimedActionsList
  void addTimedAction();       // Add_TimedAction
  void removeTimedAction();    // RemoveTimedAction

 private:
  friend EnvironmentWindow& buildEnvironmentWindow(App& app);
  App& app_;
  std::array<std::vector<Id>, kLayoutCount> ids_;
  // The element lines of the last refill: the next one writes over them,
  // and the list over its own, so a refill of tens of thousands of lines
  // allocates nothing when their lengths stay.
  std::vector<std::string> elementLines_;
};

// Creates the window hidden as a child of autoMapWindow with its layouts and
// menus, the Add Element(s) and Active Signals windows, and registers the
// handlers, PaintEnvironment and the refresh and tick slots.
EnvironmentWindow& buildEnvironmentWindow(App& app);
void bindEnvironmentWindow(App& app);
// nullptr before the window is built.
EnvironmentWindow* findEnvironmentWindow(App& app);

// Handler registration, one file per concern.
void registerLayoutHandlers(App& app, EnvironmentWindow& env);
void registerObservationHandlers(App& app, EnvironmentWindow& env);
void registerPhysicalHandlers(App& app, EnvironmentWindow& env);
void registerTimeHandlers(App& app, EnvironmentWindow& env);

}  // namespace quenlor::ui::environment
