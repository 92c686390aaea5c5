#include "catalog/WindowCatalog.h"
#include <gtest/gtest.h>
TEST(Catalog, placeholder) { EXPECT_EQ(vesmira::windowCatalog().size(), 10u); }
