#include "device/setupapi_enumeration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestro {
namespace {

// Every machine has some present devices (a display at least); each must come with an instance
// ID that the matching rule can read: "enumerator\device\instance".
TEST(SetupApiEnumeration, ListsThePresentDevicesWithTheirInstanceIds) {
  SetupApiEnumeration enumeration;
  const auto list = enumeration.presentDevices();
  ASSERT_NE(list, nullptr);
  std::vector<std::string> ids;
  while (list->next()) {
    const auto id = list->instanceId();
    ASSERT_TRUE(id.has_value()) << "device " << ids.size();
    EXPECT_NE(id->find('\\'), std::string::npos) << *id;
    ids.push_back(*id);
  }
  EXPECT_FALSE(ids.empty());
  EXPECT_FALSE(list->next()) << "the end of the list stays the end";
}

}  // namespace
}  // namespace kestro
