// The data check's fixtures. TablesCheck: the shipped tables in the registry (parsed once per
// binary and cached; every suite puts them back, so a suite that swaps one leaves no trace).
// FreshGameCheck: over them, a new game's defaults, record and story flags for each test, for
// the checks that run the game's own code over the tables.
#pragma once

#include <gtest/gtest.h>

namespace datacheck {

class TablesCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite();
};

class FreshGameCheck : public TablesCheck {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace datacheck
