/*
 * Installs a responder that notes each dialog the framework asks for and answers file dialogs from
 * a queue; the accessors sort the noted requests afterwards.
 */
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace quorvane::testing {

using Kind = kv::testing::DialogRequest::Kind;

ScriptedDialogs::ScriptedDialogs() {
  // The responder holds this object's address, so the destructor has to take it out again.
  kv::testing::SetDialogResponder(
      [this](const kv::testing::DialogRequest& request) -> std::optional<std::string> {
        requests_.push_back(request);
        // A message box uses up no answer, so queued paths stay lined up with the file dialogs
        // however many messages come between.
        if (request.kind == Kind::Message) return std::nullopt;
        if (answers_.empty()) {
          ADD_FAILURE() << "unexpected file dialog: " << request.text;
          return std::nullopt;
        }
        std::optional<std::string> answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
      });
}

ScriptedDialogs::~ScriptedDialogs() {
  kv::testing::SetDialogResponder(nullptr);
  EXPECT_TRUE(answers_.empty()) << "a queued file dialog answer was never asked for";
}

std::vector<std::string> ScriptedDialogs::Messages() const {
  std::vector<std::string> messages;
  for (const auto& request : requests_)
    if (request.kind == Kind::Message) messages.push_back(request.text);
  return messages;
}

std::vector<kv::testing::DialogRequest> ScriptedDialogs::FileDialogs() const {
  std::vector<kv::testing::DialogRequest> dialogs;
  for (const auto& request : requests_)
    if (request.kind != Kind::Message) dialogs.push_back(request);
  return dialogs;
}

}  // namespace quorvane::testing
