// The File Encryptor's windows: the two modes, the verification window, the
// messages (shown directly, never logged), and whole runs over real files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/workbench.hpp"
#include "files/encrypted_file.hpp"
#include "toolkit/prompter.hpp"
#include "ui/app_fixture.hpp"
#include "ui/gadget_support.hpp"
#include "ui/gadgets/encryptor/encryptor.hpp"

namespace quenlor::ui::testing {
namespace {

namespace td = toolkit::testdriver;
namespace ms = toolkit::message_style;

// The password part of an encryption file made with that password.
std::string encryptFileTextForTest(const std::string& password) {
  // The one-character content "x" is only there to give the file a second part; callers append
  // their own content after the password part.
  std::string file = encryptFileText("x", password);
  // The two parts meet at "}{", and the + 1 keeps the closing brace of the first, so "{a}{b}"
  // gives "{a}". Without "}{" in the text, npos + 1 wraps to 0 and the result is an empty string.
  return file.substr(0, file.find("}{") + 1);
}

// Starts the whole application for each test and drives the encryptor through its real controls.
// Messages are read back from the prompter and logged actions from the app's log, so a test that
// logs something on purpose must clear the log before it calls expectMessage.
struct EncryptorWindow : ::testing::Test {
  StartedApp s;
  // Not owned here: SetUp looks it up in the running app, and nothing in the fixture deletes it.
  encryptor::Encryptor* enc = nullptr;

  void SetUp() override {
    s.start();
    // Whatever startup showed or logged is dropped, so that the message count and the empty-log
    // check in expectMessage speak only of the test's own steps.
    s.prompter.clear();
    s.clearLog();
    enc = encryptor::findEncryptor(*s.app);
    ASSERT_NE(enc, nullptr);
    // A fatal failure in SetUp makes gtest skip the test body, so tests can use enc and the opened
    // windows without checking them again.
    ASSERT_TRUE(s.app->call("opener"));
  }
  Id id(std::string_view name) const { return s.id(name); }
  std::string text(std::string_view name) const { return toolkit::getText(id(name)); }
  // Finds the control bound to the handler name and clicks it, so a broken binding fails the test
  // as well as a broken handler.
  void press(std::string_view handler) { td::click(boundControl(enc->bindings, handler)); }
  // Overwrites all three fields, so nothing from an earlier step survives. A mode change empties
  // them, so call this after setEncrypt or setDecrypt, not before.
  void fill(const std::string& source, const std::string& destination, const std::string& password) {
    toolkit::setText(id(encryptor::kSourceField), source);
    toolkit::setText(id(encryptor::kDestinationField), destination);
    toolkit::setText(id(encryptor::kPasswordField), password);
  }
  // Encrypts through Begin and, with a password, the verification window.
  void encrypt(const std::string& source, const std::string& destination, const std::string& password) {
    fill(source, destination, password);
    press("begin");
    if (!password.empty()) {
      // A failed ASSERT leaves only this helper, not the test that called it; the test carries on
      // with its next line.
      ASSERT_TRUE(toolkit::isVisible(id(encryptor::kVerifyWindow)));
      td::typeText(id(encryptor::kRepeatField), password);
      press("ok");
    }
  }
  // Looks at the latest message only. The style must be exactly these two flags, and the action
  // log must be empty at the time of the call.
  void expectMessage(const char* textWanted, const char* title) {
    ASSERT_GT(s.prompter.messageCount(), 0u);
    toolkit::MessageRequest m = s.prompter.lastMessage();
    EXPECT_EQ(m.text, textWanted);
    EXPECT_EQ(m.title, title);
    EXPECT_EQ(m.style, ms::kIconStop | ms::kForeground);
    EXPECT_TRUE(s.actions().empty()) << "shown directly, not logged";
  }
  // Covers the three fields of the main window; the repeat field of the verification window is not
  // included.
  bool fieldsEmpty() const {
    return text(encryptor::kSourceField).empty() && text(encryptor::kDestinationField).empty() &&
           text(encryptor::kPasswordField).empty();
  }
};

TEST_F(EncryptorWindow, StartsInEncryptModeAndTheModesRetitleAndEmptyTheFields) {
  EXPECT_TRUE(toolkit::getCheckState(id(encryptor::kEncryptItem)));
  EXPECT_FALSE(toolkit::getCheckState(id(encryptor::kDecryptItem)));
  EXPECT_EQ(text(encryptor::kModeLabel), "Encrypt File: ");
  EXPECT_EQ(text(encryptor::kWindow), "ENCMAIN");
  EXPECT_FALSE(toolkit::isVisible(id(encryptor::kVerifyWindow)));

  struct Step {
    const char* handler;
    bool decrypt;
    const char* label;
    const char* caption;
  };
  // The order matters: the second step meets a window already in decrypt mode, and the third goes
  // back from it.
  for (const Step& st : {Step{"setDecrypt", true, "Decrypt File: ", "Decryptor"},
                         Step{"setDecrypt", true, "Decrypt File: ", "Decryptor"},
                         Step{"setEncrypt", false, "Encrypt File: ", "ENCMAIN"}}) {
    // Filled anew on each round, so that empty fields afterwards can only come from the press.
    fill("a", "b", "c");
    press(st.handler);
    EXPECT_EQ(enc->decryptMode(), st.decrypt) << st.handler;
    EXPECT_EQ(toolkit::getCheckState(id(encryptor::kDecryptItem)), st.decrypt);
    EXPECT_EQ(toolkit::getCheckState(id(encryptor::kEncryptItem)), !st.decrypt);
    EXPECT_EQ(text(encryptor::kModeLabel), st.label);
    EXPECT_EQ(text(encryptor::kWindow), st.caption);
    EXPECT_TRUE(fieldsEmpty()) << "the same mode again empties them too";
  }
}

TEST_F(EncryptorWindow, EmptyFieldsAreRefusedWithTheModesTitleEvenWithMessagesOff) {
  // With messages turned off the refusals must still appear, because they do not depend on this
  // setting.
  s.app->workbench.messages.messagesOn = 0;
  fill("", "dest", "");
  press("begin");
  expectMessage("Please ensure that the source and destination file(s) are filled out", "Can't Encrypt File");
  press("setDecrypt");
  // The mode change has just emptied the fields. This time the destination is the missing one, so
  // each of the two required fields is left out once.
  fill("src", "", "");
  press("begin");
  expectMessage("Please ensure that the source and destination file(s) are filled out", "Can't Decrypt File");
  EXPECT_EQ(text(encryptor::kSourceField), "src") << "fields kept after a message";
}

TEST_F(EncryptorWindow, EncryptsAndDecryptsAFileThroughTheVerification) {
  const std::string source = s.folder.path("agent.qnx");
  const std::string wge = s.folder.path("Default.wge");
  const std::string back = s.folder.path("back.qnx");
  std::string content = "Vocabulary\r\n\r\n{104,105}\n";
  // Added one by one because a zero byte inside a literal would end the string there. The zero,
  // the Ctrl-Z that text mode on Windows can take for end of file, and a byte above 127 show that
  // the content is handled as binary.
  content.push_back('\0');
  content.push_back('\x1a');
  content.push_back('\xff');
  writeFile(source, content);

  // A refused verification keeps the window open with what was typed.
  fill(source, wge, "Secret");
  press("begin");
  ASSERT_TRUE(toolkit::isVisible(id(encryptor::kVerifyWindow)));
  // Differs from "Secret" only in case, so the comparison has to be case-sensitive.
  td::typeText(id(encryptor::kRepeatField), "secret");
  press("ok");
  expectMessage("Please ensure that the pswrds match.", "Can't Encrypt File");
  EXPECT_TRUE(toolkit::isVisible(id(encryptor::kVerifyWindow)));
  EXPECT_EQ(text(encryptor::kRepeatField), "secret");
  EXPECT_FALSE(std::filesystem::exists(wge));
  // Cancel writes nothing; opening again shows an empty repeat field.
  press("pv_cancel");
  EXPECT_FALSE(toolkit::isVisible(id(encryptor::kVerifyWindow)));
  // Begin works without another fill because cancelling leaves the main window's fields as they
  // were.
  press("begin");
  EXPECT_EQ(text(encryptor::kRepeatField), "");
  td::typeText(id(encryptor::kRepeatField), "Secret");
  press("ok");
  EXPECT_FALSE(toolkit::isVisible(id(encryptor::kVerifyWindow)));
  ASSERT_TRUE(std::filesystem::exists(wge));
  EXPECT_TRUE(fieldsEmpty());
  const std::string file = readFile(wge);
  // The source holds line breaks, yet the encrypted file must be a single line.
  EXPECT_EQ(file.find('\n'), std::string::npos);
  EXPECT_EQ(file.substr(file.size() - 4), ",54}") << "six characters: the code of \"6\"";

  press("setDecrypt");
  // The encryption run may have logged actions, and expectMessage demands an empty log.
  s.clearLog();
  // One differs in case and the other by a trailing space, so the password is neither case-folded
  // nor trimmed.
  for (const char* wrong : {"secret", "Secret "}) {
    fill(wge, back, wrong);
    press("begin");
    expectMessage("Please ensure that the pswrd entered it correct.", "Can't Decrypt File");
  }
  EXPECT_FALSE(std::filesystem::exists(back));
  fill(wge, back, "Secret");
  press("begin");
  // Compared inside EXPECT_TRUE, so a failure does not print the binary content.
  EXPECT_TRUE(readFile(back) == content);
  EXPECT_TRUE(fieldsEmpty());
}

TEST_F(EncryptorWindow, AnEmptyPasswordEncryptsAtOnceAndAnEmptyFileComesBackEmpty) {
  const std::string source = s.folder.path("empty.txt");
  const std::string wge = s.folder.path("empty.wge");
  const std::string back = s.folder.path("back.txt");
  writeFile(source, "");
  encrypt(source, wge, "");
  EXPECT_FALSE(toolkit::isVisible(id(encryptor::kVerifyWindow)));
  const std::string file = readFile(wge);
  // The file ends in the character code of the password's length as a digit: 50 is "2", for the
  // two filler characters, just as "Secret" ends in 54 for "6".
  EXPECT_EQ(file.substr(file.size() - 4), ",50}") << "the empty password is a filler pair";
  press("setDecrypt");
  fill(wge, back, "");
  press("begin");
  EXPECT_TRUE(std::filesystem::exists(back));
  EXPECT_EQ(readFile(back), "");
}

// The three decrypt failures share one destination, so the single check that it does not exist
// covers them all.
TEST_F(EncryptorWindow, FailuresWriteNothing) {
  const std::string wge = s.folder.path("x.wge");
  const std::string back = s.folder.path("back.txt");
  press("setDecrypt");
  // Unreadable source.
  fill(s.folder.path("missing.wge"), back, "");
  press("begin");
  expectMessage("Error loading source file.", "Can't Decrypt File");
  // No "}{": the wrong-password message, not the loading one.
  writeFile(wge, "just some text");
  fill(wge, back, "");
  press("begin");
  expectMessage("Please ensure that the pswrd entered it correct.", "Can't Decrypt File");
  // A damaged content part after a matching password.
  writeFile(wge, encryptFileTextForTest("pw") + "{1,{2}}");
  fill(wge, back, "pw");
  // The password part is genuine for "pw", so decryption gets past the password check and has to
  // fail on the malformed braces that follow.
  press("begin");
  ASSERT_GT(s.prompter.messageCount(), 0u);
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Decrypt File");
  EXPECT_FALSE(std::filesystem::exists(back));
  // A destination that cannot be written: a logged box, nothing written.
  press("setEncrypt");
  writeFile(s.folder.path("plain.txt"), "abc");
  // Cleared so that the log compared below holds this run's message box and nothing else.
  s.clearLog();
  // The folder "no-folder" is never created, which makes the write fail. The empty password keeps
  // the verification window out of the way.
  encrypt(s.folder.path("plain.txt"), s.folder.path("no-folder/x.wge"), "");
  EXPECT_EQ(s.prompter.lastMessage().title, "Can't Encrypt File");
  // Unlike the refusals that expectMessage covers, this failure goes through the log.
  EXPECT_EQ(s.actions(), std::vector<std::string>{"Message Box\n"});
  EXPECT_EQ(text(encryptor::kSourceField), s.folder.path("plain.txt")) << "fields kept";
}

// Browse1 opens a source and Browse2 saves a destination in both modes; the suggested name and the
// first filter swap sides with the mode.
TEST_F(EncryptorWindow, BrowseDialogsFollowTheMode) {
  struct Case {
    const char* mode;
    const char* handler;
    bool save;
    std::string initial;
    std::string firstFilter;
  };
  const std::string agent = s.app->agentFiles.currentAgentPath;
  // The default name is in the program folder, as every default name is.
  ASSERT_FALSE(s.app->programFolder.empty());
  // Joined without a separator, so the folder string has to bring its own.
  const std::string wge = s.app->programFolder + "Default.wge";
  const Case cases[] = {
      {"setEncrypt", "Browse1", false, agent, "Quenlor Files [*.qnx]"},
      {"setEncrypt", "Browse2", true, wge, "Widget Encrytion Files [*.wge]"},
      {"setDecrypt", "Browse1", false, wge, "Widget Encrytion Files [*.wge]"},
      {"setDecrypt", "Browse2", true, agent, "Quenlor Files [*.qnx]"},
  };
  for (const Case& c : cases) {
    press(c.mode);
    // The answer is set before the click because the dialog asks for it while the handler runs.
    s.prompter.answerFile("/chosen/file");
    press(c.handler);
    const toolkit::FileRequest& r = s.prompter.records().back().file;
    EXPECT_EQ(r.save, c.save) << c.mode << " " << c.handler;
    EXPECT_EQ(r.initialName, c.initial) << c.mode << " " << c.handler;
    // Fatal, since front() and back() on an empty list would be undefined.
    ASSERT_FALSE(r.filters.empty());
    EXPECT_EQ(r.filters.front().first, c.firstFilter);
    EXPECT_EQ(r.filters.back(), (toolkit::FileFilter{"All Files", "*.*"}));
    // Wrapped in std::string to compare characters; two const char pointers would be compared by
    // address.
    EXPECT_EQ(text(c.handler == std::string("Browse1") ? encryptor::kSourceField : encryptor::kDestinationField),
              "/chosen/file");
  }
}

// Pins captions and numbers row by row, in table order, so moving, renaming or reordering a
// control means changing these lists too. The place of the & counts as part of the caption.
TEST_F(EncryptorWindow, ShowsItsControlTables) {
  expectControls(enc->encryptorIds, {{"Encrypt File: ", 10, 10, 100, 20},
                                     {"", 110, 10, 50, 20},
                                     {"&Browse", 160, 10, 50, 20},
                                     {"Destination File: ", 10, 30, 100, 20},
                                     {"", 110, 30, 50, 20},
                                     {"Bro&wse", 160, 30, 50, 20},
                                     {"(pswrd): ", 10, 50, 100, 20},
                                     {"", 110, 50, 100, 20},
                                     {"&Begin", 120, 80, 50, 20}});
  expectControls(enc->verifyIds, {{"", 10, 10, 200, 20}, {"&Ok", 210, 10, 30, 20}, {"&Cancel", 240, 10, 50, 20}});
  EXPECT_EQ(text(encryptor::kVerifyWindow), "Verify pswrd");
  EXPECT_EQ(menuCaptions(encryptor::encryptorMenus()),
            (std::vector<std::string>{"&Options", "&Decrypt", "&Encrypt", "-", "E&xit"}));
  grabForReview(id(encryptor::kWindow), "ENCMAIN");
  grabForReview(id(encryptor::kVerifyWindow), "verifyPswrdWindow");
  // Comes last because it hides the main window, which the grabs above still need.
  press("shutdown");
  EXPECT_FALSE(toolkit::isVisible(id(encryptor::kWindow)));
}

}  // namespace
}  // namespace quenlor::ui::testing
