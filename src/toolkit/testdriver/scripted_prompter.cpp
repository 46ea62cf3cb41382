/*
 * Takes the prompter's place while an object lives, recording each request before answering it.
 * Message boxes and file dialogs draw on separate queues, oldest answer first. When a queue is
 * empty, the standing answers apply if switched on; otherwise a request that needs a choice fails
 * the test and is answered as cancelled.
 */
#include "toolkit/testdriver/scripted_prompter.hpp"

#include <gtest/gtest.h>

namespace quenlor::toolkit::testdriver {

ScriptedPrompter::ScriptedPrompter() : previous_(&prompter()) { setPrompter(this); }

ScriptedPrompter::~ScriptedPrompter() {
  // The Qt prompter is the default; give back whatever was set before.
  setPrompter(previous_);
}

int ScriptedPrompter::message(const MessageRequest& request) {
  records_.push_back(Record{false, request, {}});
  bool choice = (request.style & message_style::kButtonMask) != message_style::kOk;
  // The script comes first, so even a box with only an OK button uses up a queued answer.
  if (!messageAnswers_.empty()) {
    int answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
  }
  if (!choice) return kAnswerOk;
  if (standing_) return kAnswerCancel;
  ADD_FAILURE() << "message box \"" << request.title << "\" (\"" << request.text
                << "\") needs an answer and none was scripted";
  return kAnswerCancel;
}

std::string ScriptedPrompter::file(const FileRequest& request) {
  records_.push_back(Record{true, {}, request});
  if (!fileAnswers_.empty()) {
    std::string answer = fileAnswers_.front();
    fileAnswers_.pop_front();
    return answer;
  }
  if (standing_) {
    if (!request.save) return {};
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, keeping the whole
    // name; "a/b.txt" gives "b.txt", "a/" gives "unnamed".
    std::string name = request.initialName.substr(request.initialName.find_last_of("/\\") + 1);
    return saveFolder_ + (name.empty() ? "unnamed" : name);
  }
  ADD_FAILURE() << (request.save ? "save" : "open") << " dialog (initial name \"" << request.initialName
                << "\") needs an answer and none was scripted";
  return {};
}

std::size_t ScriptedPrompter::messageCount() const {
  std::size_t n = 0;
  for (const Record& r : records_) n += r.isFile ? 0 : 1;
  return n;
}

MessageRequest ScriptedPrompter::lastMessage() const {
  for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
    if (!it->isFile) return it->message;
  }
  return {};
}

// The standing answers and their folder stay in force.
void ScriptedPrompter::clear() {
  records_.clear();
  messageAnswers_.clear();
  fileAnswers_.clear();
}

}  // namespace quenlor::toolkit::testdriver
