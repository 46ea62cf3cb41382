#pragma once
// Which carried picture start-up shows on which control, by control name:
// the personality panel's start faces and the calculator's faces. A control
// that no window has registered under its name is passed over, so a window
// gets its pictures as soon as it registers the names below.

#include <string_view>
#include <vector>

#include "ui/app.hpp"

namespace quenlor::ui {

namespace picture_controls {
// The personality panel of the Logic Window.
inline constexpr std::string_view kEthicsTab = "logicWindow.personality.ethicsTab";
inline constexpr std::string_view kFearsTab = "logicWindow.personality.fearsTab";
inline constexpr std::string_view kLikesTab = "logicWindow.personality.likesTab";
inline constexpr std::string_view kOpinionsTab = "logicWindow.personality.opinionsTab";
inline constexpr std::string_view kMotivationsButton = "logicWindow.personality.motivationsButton";
inline constexpr std::string_view kHumorButton = "logicWindow.personality.humorButton";
// The calculator window: its background picture and its keys.
inline constexpr std::string_view kCalculatorBack = "calculatorWindow.background";
inline constexpr std::string_view kDigitKeys[] = {
    "calculatorWindow.key0", "calculatorWindow.key1", "calculatorWindow.key2", "calculatorWindow.key3",
    "calculatorWindow.key4", "calculatorWindow.key5", "calculatorWindow.key6", "calculatorWindow.key7",
    "calculatorWindow.key8", "calculatorWindow.key9"};
inline constexpr std::string_view kPlusKey = "calculatorWindow.plus";
inline constexpr std::string_view kMinusKey = "calculatorWindow.minus";
inline constexpr std::string_view kMultiplyKey = "calculatorWindow.multiply";
inline constexpr std::string_view kDivideKey = "calculatorWindow.divide";
inline constexpr std::string_view kSqrtKey = "calculatorWindow.sqrt";
inline constexpr std::string_view kAbsKey = "calculatorWindow.abs";
inline constexpr std::string_view kSinKey = "calculatorWindow.sin";
inline constexpr std::string_view kCosKey = "calculatorWindow.cos";
inline constexpr std::string_view kTanKey = "calculatorWindow.tan";
inline constexpr std::string_view kLogKey = "calculatorWindow.log";
inline constexpr std::string_view kSquaredKey = "calculatorWindow.squared";
inline constexpr std::string_view kPiKey = "calculatorWindow.pi";
inline constexpr std::string_view kLeftBraceKey = "calculatorWindow.leftBrace";
inline constexpr std::string_view kRightBraceKey = "calculatorWindow.rightBrace";
inline constexpr std::string_view kClearKey = "calculatorWindow.clear";
inline constexpr std::string_view kAnswerKey = "calculatorWindow.answer";
inline constexpr std::string_view kCommaKey = "calculatorWindow.comma";
inline constexpr std::string_view kDecimalKey = "calculatorWindow.decimal";
inline constexpr std::string_view kOffKey = "calculatorWindow.off";
inline constexpr std::string_view kEqualsKey = "calculatorWindow.equals";
}  // namespace picture_controls

struct PictureOnControl {
  std::string_view control;
  std::string_view file;
};

// Shown once the windows are built: the personality start faces, then the
// calculator's background, digits and first operator keys.
const std::vector<PictureOnControl>& startFaces();
// Shown by the next step: the remaining calculator keys.
const std::vector<PictureOnControl>& remainingKeyFaces();

// Writes each row's picture into the temporary folder and, when written,
// shows it on the control of that name (when one exists). A failed write is
// silent: the control keeps what it had and the next row goes on.
void showPictureRows(App& app, const std::vector<PictureOnControl>& rows);

// Writes a carried icon into the temporary folder and, when written, sets it
// on each window given. Answers whether it was written.
bool setCarriedIcon(App& app, std::string_view file, const std::vector<Id>& windows);

}  // namespace quenlor::ui
