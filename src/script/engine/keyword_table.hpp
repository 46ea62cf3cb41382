#pragma once
// The registrations of the script keyword table: keyword, command routine
// name and the number of arguments the command takes.

#include <span>
#include <string_view>

namespace quenlor::script {

struct KeywordRow {
  std::string_view keyword;
  std::string_view routine;  // empty: the keyword has no command
  int argCount;
};

std::span<const KeywordRow> keywordRegistrations();

}  // namespace quenlor::script
