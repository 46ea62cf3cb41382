/*
 * Pairs carried picture files with control names in two tables and puts them on screen.
 * showPictureRows and setCarriedIcon take the same path: look up the embedded bytes, write them to
 * a temporary file, then give the toolkit that file's path.
 */
#include "ui/startup/carried_pictures.hpp"

#include "resources/pictures.hpp"
#include "ui/startup/pictures_on_screen.hpp"

namespace quenlor::ui {

namespace pc = picture_controls;

// Rows are shown in order, so for the control listed twice, kFearsTab, "D_Fears.bmp" comes after
// "A_Fears.bmp" and is the one left showing. kDigitKeys is indexed by the digit itself, hence
// index 0 for "CalcNum0.bmp" at the end.
const std::vector<PictureOnControl>& startFaces() {
  static const std::vector<PictureOnControl> rows = {
      {pc::kEthicsTab, "A_Ethics.bmp"},    {pc::kMotivationsButton, "Base_Motivations.bmp"},
      {pc::kLikesTab, "D_Likes.bmp"},      {pc::kOpinionsTab, "D_Opinions.bmp"},
      {pc::kFearsTab, "A_Fears.bmp"},      {pc::kFearsTab, "D_Fears.bmp"},
      {pc::kHumorButton, "Humor.bmp"},     {pc::kCalculatorBack, "CalcBack.bmp"},
      {pc::kDigitKeys[1], "CalcNum1.bmp"}, {pc::kDigitKeys[2], "CalcNum2.bmp"},
      {pc::kDigitKeys[3], "CalcNum3.bmp"}, {pc::kDigitKeys[4], "CalcNum4.bmp"},
      {pc::kDigitKeys[5], "CalcNum5.bmp"}, {pc::kDigitKeys[6], "CalcNum6.bmp"},
      {pc::kDigitKeys[7], "CalcNum7.bmp"}, {pc::kDigitKeys[8], "CalcNum8.bmp"},
      {pc::kDigitKeys[9], "CalcNum9.bmp"}, {pc::kDigitKeys[0], "CalcNum0.bmp"},
      {pc::kPlusKey, "Plus.bmp"},          {pc::kMinusKey, "Minus.bmp"},
      {pc::kMultiplyKey, "Multiply.bmp"},
  };
  return rows;
}

const std::vector<PictureOnControl>& remainingKeyFaces() {
  static const std::vector<PictureOnControl> rows = {
      // clang-format off
      {pc::kDivideKey, "Divide.bmp"},       {pc::kSqrtKey, "Sqrt.bmp"},          {pc::kAbsKey, "Abs.bmp"},
      {pc::kSinKey, "Sin.bmp"},             {pc::kCosKey, "Cos.bmp"},            {pc::kTanKey, "Tan.bmp"},
      {pc::kLogKey, "Log.bmp"},             {pc::kSquaredKey, "Squared.bmp"},    {pc::kPiKey, "PI.bmp"},
      {pc::kLeftBraceKey, "Bracket1.bmp"},  {pc::kRightBraceKey, "Bracket2.bmp"}, {pc::kClearKey, "Clear.bmp"},
      {pc::kAnswerKey, "Answer.bmp"},       {pc::kCommaKey, "Comma.bmp"},        {pc::kDecimalKey, "Decimal.bmp"},
      {pc::kOffKey, "Off.bmp"},             {pc::kEqualsKey, "Equals.bmp"},
      // clang-format on
  };
  return rows;
}

void showPictureRows(App& app, const std::vector<PictureOnControl>& rows) {
  for (const PictureOnControl& row : rows) {
    // A name with no embedded file skips just its own row.
    const resources::Bytes* picture = resources::embeddedFile(row.file);
    if (!picture) continue;
    std::string path = tempFilePath(app, row.file);
    if (!writeFileBytes(path, *picture)) continue;
    // The control is looked up after the write, so the file is written even when no control has
    // the name.
    if (Id control = app.id(row.control)) toolkit::setBitmap(control, path);
  }
}

bool setCarriedIcon(App& app, std::string_view file, const std::vector<Id>& windows) {
  const resources::Bytes* icon = resources::embeddedFile(file);
  if (!icon) return false;
  std::string path = tempFilePath(app, file);
  if (!writeFileBytes(path, *icon)) return false;
  // Zero ids are skipped, and the answer stays true even if no window received the icon.
  for (Id window : windows) {
    if (window) toolkit::setIcon(window, path);
  }
  return true;
}

}  // namespace quenlor::ui
