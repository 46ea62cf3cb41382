#pragma once
// A prompter for tests: it records every message box and file dialog the code
// asks for and answers at once from a script. A box with only an OK button is
// answered OK; anything that needs a choice (OK/Cancel, a file) without a
// scripted answer fails the test and is answered Cancel or "" rather than
// waiting for a person who is not there.

#include <deque>
#include <string>
#include <vector>

#include "toolkit/prompter.hpp"

namespace quenlor::toolkit::testdriver {

class ScriptedPrompter final : public Prompter {
 public:
  struct Record {
    bool isFile = false;
    MessageRequest message;
    FileRequest file;
  };

  // Sets itself as the toolkit's prompter; puts the one before it back.
  ScriptedPrompter();
  ~ScriptedPrompter() override;
  ScriptedPrompter(const ScriptedPrompter&) = delete;
  ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

  void answerMessage(int answer) { messageAnswers_.push_back(answer); }
  void answerFile(std::string path) { fileAnswers_.push_back(std::move(path)); }
  // From now on, what nothing scripted answers is answered in place of
  // failing the test: a box with a choice Cancel, an open dialog cancelled, a
  // save dialog with the file of the initial name's last part ("unnamed" when
  // it has none) in saveFolder (which ends with '/').
  void answerUnscriptedInto(std::string saveFolder) {
    standing_ = true;
    saveFolder_ = std::move(saveFolder);
  }

  int message(const MessageRequest& request) override;
  std::string file(const FileRequest& request) override;

  const std::vector<Record>& records() const { return records_; }
  std::size_t messageCount() const;
  // The last message asked for; an empty request when there was none.
  MessageRequest lastMessage() const;
  // Answers scripted but never asked for.
  std::size_t unusedAnswers() const { return messageAnswers_.size() + fileAnswers_.size(); }
  void clear();

 private:
  Prompter* previous_;
  std::deque<int> messageAnswers_;
  std::deque<std::string> fileAnswers_;
  std::vector<Record> records_;
  bool standing_ = false;
  std::string saveFolder_;
};

}  // namespace quenlor::toolkit::testdriver
