// The prompter seam: what the program asks of message boxes and file dialogs
// reaches the prompter in use, which the tests script.

#include <gtest/gtest-spi.h>

#include "toolkit_test_support.hpp"

namespace quenlor::toolkit::testing {
namespace {

namespace td = testdriver;
using Prompts = ToolkitTest;

TEST_F(Prompts, MessageBoxesAreRecordedAndAnsweredFromTheScript) {
  Id w = window("Owner");
  const int stopForeground = message_style::kIconStop | message_style::kForeground;
  // No answer is queued for this box. Its style asks for OK alone, so the prompter can answer
  // without the script.
  EXPECT_EQ(showMessageBox("You must select a Logic to Remove.", "No Logic Selected", stopForeground, w), kAnswerOk);
  // The answer has to be queued before the box is shown, because the call takes it and returns at
  // once.
  prompter.answerMessage(kAnswerCancel);
  const int question = message_style::kOkCancel | message_style::kIconExclamation;
  EXPECT_EQ(showMessageBox("Are you sure you wish to remove the Flux Object:\n\nx", "Object Removal", question),
            kAnswerCancel);
  ASSERT_EQ(prompter.records().size(), 2u);
  // This reference points into the recorded list, so no further box may be shown while it is in
  // use.
  const MessageRequest& first = prompter.records()[0].message;
  EXPECT_EQ(first.text, "You must select a Logic to Remove.");
  EXPECT_EQ(first.title, "No Logic Selected");
  EXPECT_EQ(first.style, stopForeground);
  EXPECT_EQ(first.owner, w);
  EXPECT_EQ(prompter.lastMessage().title, "Object Removal");
  // The literal fixes the numeric value of the two combined flags, which a comparison by name
  // would not notice changing.
  EXPECT_EQ(prompter.lastMessage().style, 49);
  EXPECT_EQ(prompter.unusedAnswers(), 0u);
}

TEST_F(Prompts, ADialogThatNeedsAChoiceFailsTheTestInsteadOfWaiting) {
  int answer = 0;
  // The macro passes only if the call inside it raises a test failure whose text contains the
  // given words, so the failure is caught here and does not fail this test.
  EXPECT_NONFATAL_FAILURE(answer = showMessageBox("Sure?", "Question", message_style::kOkCancel), "needs an answer");
  EXPECT_EQ(answer, kAnswerCancel);
  // Starting from a value that is not empty shows that the empty result came from the call.
  std::string path = "unset";
  EXPECT_NONFATAL_FAILURE(path = chooseOpenFile(0, "", {{"All Files", "*.*"}}), "needs an answer");
  EXPECT_EQ(path, "");
  EXPECT_EQ(prompter.records().size(), 2u);
}

TEST_F(Prompts, FileDialogsCarryOwnerNameAndFiltersAndAnswerThePathAsIs) {
  Id w = window("Settings");
  const std::vector<FileFilter> agents = {{"Quenlor File [*.qnx]", "*.qnx"}, {"All Files", "*.*"}};
  prompter.answerFile("/home/user/agents/bob");  // no extension added by anyone
  prompter.answerFile("");                       // cancelled
  // Answers are used in the order they were queued: the path goes to the save dialog, the empty
  // one to the open dialog.
  EXPECT_EQ(chooseSaveFile(w, "Agents\\Agent.qnx", agents), "/home/user/agents/bob");
  EXPECT_EQ(chooseOpenFile(w, "", agents), "");
  ASSERT_EQ(prompter.records().size(), 2u);
  const FileRequest& save = prompter.records()[0].file;
  EXPECT_TRUE(prompter.records()[0].isFile);
  EXPECT_TRUE(save.save);
  EXPECT_EQ(save.owner, w);
  EXPECT_EQ(save.initialName, "Agents/Agent.qnx");  // through the path policy
  EXPECT_EQ(save.filters, agents);
  EXPECT_FALSE(prompter.records()[1].file.save);
}

TEST_F(Prompts, QtsMessageBoxHoldsItsWholeTextAndOkIsItsDefault) {
  const char* texts[] = {
      "Please ensure that all (applicable) lists have been selected, and the boxes and filled out.",
      "Are you sure you wish to remove the Flux Object:\n\nWhen Happy is More Than 50 there is a 40% chance "
      "that Sad is Increasing by 5 Every 1000 Milliseconds.",
      "You must select a Logic to Remove.",
  };
  for (const char* text : texts) {
    for (int style : {message_style::kIconStop | message_style::kForeground,
                      message_style::kOkCancel | message_style::kIconExclamation}) {
      const td::MessageBoxLook look = td::messageBoxLook(MessageRequest{text, "Can't Add Flux Object", style, 0});
      // The measured text must fit its label and the label must fit the box, so long text cannot
      // be cut off at either step.
      EXPECT_LE(look.textWidth, look.label.width) << text;
      EXPECT_LE(look.textHeight, look.label.height) << text;
      EXPECT_LE(look.label.x + look.label.width, look.box.width) << text;
      EXPECT_LE(look.label.y + look.label.height, look.box.height) << text;
      EXPECT_EQ(look.defaultButton, "OK") << text;
    }
  }
}

TEST(FileFilters, ShowAsQtFilterLines) {
  struct Case {
    FileFilter filter;
    const char* line;
  };
  const Case cases[] = {
      {{"All Files", "*.*"}, "All Files (*)"},
      {{"Quenlor File [*.qnx]", "*.qnx"}, "Quenlor File [*.qnx] (*.qnx)"},
      {{"Text File ", "*.txt"}, "Text File  (*.txt)"},
      {{"Pictures", "*.bmp;*.ico"}, "Pictures (*.bmp *.ico)"},
      {{"*.exe", "*.exe"}, "*.exe (*.exe)"},
      {{"Anything", ""}, "Anything (*)"},
  };
  // Semicolons become blanks, and *.* or an empty pattern becomes *, since *.* read literally
  // matches only names with a dot. The label is not trimmed, hence the two blanks after Text File.
  for (const Case& c : cases) EXPECT_EQ(qtFilterLine(c.filter), c.line);
}

TEST_F(Prompts, QtsFileDialogShowsEachFilterTextOnceAsGiven) {
  EXPECT_EQ(
      td::shownFileFilters({{"Quenlor File [*.qnx]", "*.qnx"}, {"Pictures", "*.bmp;*.ico"}, {"All Files", "*.*"}}),
      (std::vector<std::string>{"Quenlor File [*.qnx]", "Pictures", "All Files"}));
}

TEST_F(Prompts, AnUnreadableBitmapShowsTheToolkitsWarning) {
  std::string notBmp = writeFile("not-a-picture.bmp", "this is text");
  EXPECT_EQ(loadBitmapFromFile(notBmp), 0);
  EXPECT_EQ(loadBitmapFromFile(scratchFolder() + "missing.bmp"), 0);
  // One warning is expected for each of the two files, and the assertion stops the test before
  // lastMessage when the count is wrong.
  ASSERT_EQ(prompter.messageCount(), 2u);
  EXPECT_EQ(prompter.lastMessage().text, "LoadImage in loadBitmapFrom File failed.");
}

}  // namespace
}  // namespace quenlor::toolkit::testing
