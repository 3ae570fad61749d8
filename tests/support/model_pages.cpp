#include "support/model_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestro::test {

// Checked when the pages go, which every test's pages do by its end.
ModelPages::~ModelPages() {
  const auto failOn = [](const std::vector<std::string>& strayCalls) {
    for (const std::string& call : strayCalls) {
      ADD_FAILURE() << call;
    }
  };
  for (const MemoryRadioButtons* buttons :
       {&generalButtons, &video1080Buttons, &video720Buttons, &photoButtons}) {
    failOn(buttons->strayCalls());
  }
  for (const MemoryList* list : {&languageBox, &video1080TimeLapse, &video720TimeLapse}) {
    failOn(list->strayCalls());
  }
}

}  // namespace kestro::test
