#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kLogExcerptCharacters = 40;

/// `text` as it may go into a log line: whole when it has at most `maxCharacters`
/// characters, otherwise its first `maxCharacters` characters (a UTF-8 sequence is
/// never cut) and "…(N bytes)" with the length of the whole text. A damaged value can
/// be a megabyte long; the log and the console get a readable start of it.
std::string LogExcerpt(std::string_view text, std::size_t maxCharacters = kLogExcerptCharacters);

}  // namespace engine
