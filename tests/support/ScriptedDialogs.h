#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "kv/testing/Seam.h"

namespace quorvane::testing {

// Answers the framework's dialogs while it lives: file dialogs take the queued
// answers in turn (a path, or nullopt for cancel); message boxes are noted.
class ScriptedDialogs {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs();
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  void AnswerNextFileDialog(std::optional<std::string> path) { answers_.push_back(std::move(path)); }

  const std::vector<kv::testing::DialogRequest>& Requests() const { return requests_; }
  std::vector<std::string> Messages() const;
  std::vector<kv::testing::DialogRequest> FileDialogs() const;

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<kv::testing::DialogRequest> requests_;
};

}  // namespace quorvane::testing
