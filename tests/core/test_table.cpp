/*
 * Checks only that a default-constructed Table reads cell (0,0) as empty.
 */
#include <gtest/gtest.h>

#include "Table.h"

TEST(Table, Placeholder) { dovin::Table t; EXPECT_EQ(t.cell(0, 0), ""); }
