/*
 * Checks that Concat joins its two parts in order, that an empty part on either side leaves the
 * other unchanged, and that the results of two calls can be held together.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/util/StringUtil.h"

namespace framework {
namespace {

TEST(StringUtilTest, ConcatJoinsBothPartsInOrder) {
    EXPECT_EQ(StringUtil::Concat("UI/", "UIMain"), "UI/UIMain");
    EXPECT_EQ(StringUtil::Concat("", "Sheets/Language"), "Sheets/Language");
    EXPECT_EQ(StringUtil::Concat("Config/", ""), "Config/");
    const std::string first = StringUtil::Concat("a", "b");
    const std::string second = StringUtil::Concat("c", "d");
    EXPECT_EQ(first, "ab") << "an earlier result is not overwritten by a later call";
    EXPECT_EQ(second, "cd");
}

}  // namespace
}  // namespace framework
