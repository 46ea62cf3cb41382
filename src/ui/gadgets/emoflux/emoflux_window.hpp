#pragma once
// The Emotional Flux gadget: flux objects written as sentences from pick
// lists, listed and removed; the flux switched on and off; the five emotion
// levels moved by hand on sliders that follow the levels while the flux is
// on; flux files saved and loaded; the levels written to an emotion file.
// Its 20 ms window timer and the main timer's tick ("emotion_display") both
// run the flux step.

#include <string_view>
#include <vector>

#include "ui/app.hpp"
#include "ui/gadgets/emoflux/flux_model.hpp"
#include "ui/window_tables.hpp"

namespace quenlor::ui::emoflux {

inline constexpr std::string_view kWindow = "emotionalFluxWindow";
inline constexpr std::string_view kHelpWindow = "emotionalFluxHelpWindow";
inline constexpr std::string_view kEmotionList = "emotionalFluxWindow.emotion";
inline constexpr std::string_view kChanceList = "emotionalFluxWindow.chance";
inline constexpr std::string_view kDirectionList = "emotionalFluxWindow.direction";
inline constexpr std::string_view kAmountField = "emotionalFluxWindow.amount";
inline constexpr std::string_view kModeList = "emotionalFluxWindow.mode";
inline constexpr std::string_view kIntervalList = "emotionalFluxWindow.interval";
inline constexpr std::string_view kConditionList = "emotionalFluxWindow.condition";
inline constexpr std::string_view kComparisonList = "emotionalFluxWindow.comparison";
inline constexpr std::string_view kThresholdField = "emotionalFluxWindow.threshold";
inline constexpr std::string_view kFluxList = "emotionalFluxWindow.objects";
inline constexpr std::string_view kFluxButton = "emotionalFluxWindow.onOff";
inline constexpr std::string_view kWriteItem = "emotionalFluxWindow.writeEmotions";
inline constexpr std::string_view kHelpText = "emotionalFluxHelpWindow.text";
// The sliders in emotion order.
inline constexpr std::string_view kSliders[] = {"emotionalFluxWindow.happy", "emotionalFluxWindow.sad",
                                                "emotionalFluxWindow.anger", "emotionalFluxWindow.fear",
                                                "emotionalFluxWindow.stress"};
inline constexpr std::string_view kStepRoutine = "emotion_display";

inline constexpr std::string_view kAddText =
    "Please ensure that all (applicable) lists have been selected, and the boxes and filled out.";
inline constexpr std::string_view kAddTitle = "Can't Add Flux Object";
inline constexpr std::string_view kRemoveText = "Please select the Flux Object to remove.";
inline constexpr std::string_view kRemoveTitle = "Can't Remove Flux Object";
inline constexpr std::string_view kSaveText = "Unable to save zelvomix File.";
inline constexpr std::string_view kSaveTitle = "Can't Save File";
inline constexpr std::string_view kLoadText = "Unable to load zelvomix File.";
inline constexpr std::string_view kLoadTitle = "Can't Load File";
inline constexpr std::string_view kDroppedText = "Flux objects of the file that are not valid were left out.";
inline constexpr std::string_view kDroppedTitle = "Flux Objects Left Out";
inline constexpr std::string_view kWriteRefusedTitle = "Can't Write Emotions";
// The box of a refused emotion file write, shown once for a run of refusals.
std::string emotionFileRefusal(const std::string& path, const std::string& reason);

const std::vector<ControlRow>& fluxControls();
const std::vector<MenuRow>& fluxMenus();
const std::string& fluxHelpText();

class EmoFlux {
 public:
  explicit EmoFlux(App& app) : app_(app) {}
  App& app() const { return app_; }
  FluxState state;

  void step();           // emotion_display
  void fillPickLists();  // openerup
  void filterInactive();
  void add();
  void remove();
  void changeSlider(int emotion);  // ChangeHappy .. ChangeStress (1..5)
  void toggle();                   // toggleEmo
  void newFile();                  // newwidget
  void save();                     // savewidget
  void load();                     // loadwidget
  void writeToggle();              // writewidget
  void refreshFluxList();

  std::vector<Binding> bindings;
  std::vector<Id> controls;  // fluxControls() order

 private:
  App& app_;
};

EmoFlux& buildEmoFlux(App& app);
void bindEmoFlux(App& app);
EmoFlux* findEmoFlux(App& app);

}  // namespace quenlor::ui::emoflux
