// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Launch ids reach the running copy from another process: what is taken, the launch time read
// from them, which one names the launch on X11, and how they are quoted in the message that ends
// a launch.
#include "desktop/session/launch_context.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IdCase {
    const char* name;
    std::string raw;
    bool usable;
};

class UsableLaunchId : public testing::TestWithParam<IdCase> {};

TEST_P(UsableLaunchId, TakesOnlyPrintableIdsOfBoundedLength) {
    const IdCase& c = GetParam();
    const std::optional<std::string> id = desktop::usableLaunchId(c.raw);
    ASSERT_EQ(id.has_value(), c.usable);
    if (id) {
        EXPECT_EQ(*id, c.raw);  // taken whole, never mended
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ids, UsableLaunchId,
    testing::Values(IdCase{"glib", "vedoznay-1234-host-prog-0_TIME98765", true},
                    IdCase{"kde", "host;1700000000;123456;7_TIME42", true},
                    IdCase{"spaces_and_quotes", "a \"b\" \\c", true},
                    IdCase{"longest", std::string(256, 'x'), true},
                    IdCase{"too_long", std::string(257, 'x'), false}, IdCase{"empty", "", false},
                    IdCase{"newline", "id\nremove: ID=other", false},
                    IdCase{"nul", std::string("id\0x", 4), false}, IdCase{"tab", "id\tx", false},
                    IdCase{"delete", "id\x7f", false}, IdCase{"utf8", "id\xd0\x92", false}),
    [](const testing::TestParamInfo<IdCase>& info) { return std::string(info.param.name); });

TEST(LaunchTime, ReadsTheClosingTimeOnly) {
    EXPECT_EQ(desktop::launchTime("app-1-host_TIME12345"), 12345U);
    EXPECT_EQ(desktop::launchTime("a_TIME1_TIME4294967295"), 4294967295U);
    EXPECT_EQ(desktop::launchTime("app_TIME1"), 1U);
    // "_TIME0" is a launcher's word that it knew no time, as mutter's activation tokens say.
    for (const char* none : {"app-1-host", "app_TIME", "app_TIME12x", "app_TIME-5", "app_TIME+5",
                             "app_TIME4294967296", "app_TIME12 ", "_TIME12_TIMEx", "app_TIME0",
                             "app_TIME00", "3b87ecfa-234c-4e7c-99e8-4d772d25f7d0_TIME0"}) {
        EXPECT_EQ(desktop::launchTime(none), std::nullopt) << none;
    }
}

TEST(X11LaunchId, IsTheStartupIdElseTheActivationToken) {
    EXPECT_EQ(desktop::x11LaunchId({"app_TIME5", "token"}), "app_TIME5");
    EXPECT_EQ(desktop::x11LaunchId({"", "token"}), "token");
    EXPECT_EQ(desktop::x11LaunchId({"app_TIME5", ""}), "app_TIME5");
    EXPECT_EQ(desktop::x11LaunchId({}), "");
}

TEST(LaunchEndMessage, QuotesTheIdAsStartupNotificationReadsIt) {
    EXPECT_EQ(desktop::launchEndMessage("app_TIME1"), R"(remove: ID="app_TIME1")");
    EXPECT_EQ(desktop::launchEndMessage(R"(a "b" \c d)"), R"(remove: ID="a \"b\" \\c d")");
}

}  // namespace
