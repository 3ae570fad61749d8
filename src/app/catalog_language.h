#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestro {

// Which of the window's catalogues to load for the user's languages, best first ("de_DE.UTF-8",
// "zh-Hant-TW", "pt_BR"), or nothing when the first language the program has is English: the
// texts are written in English, so English needs no catalogue. A language the program has no
// catalogue for is passed over for the next one. `available` holds catalogue names such as "de"
// or "zh_TW".
std::optional<std::string> catalogLanguage(std::span<const std::string> preferred,
                                           std::span<const std::string_view> available);

}  // namespace kestro
