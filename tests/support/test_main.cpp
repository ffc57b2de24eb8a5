#include <gtest/gtest.h>

#include "engine/base/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::set_log_to_stderr(false);  // tests read the recorded lines instead
  return RUN_ALL_TESTS();
}
