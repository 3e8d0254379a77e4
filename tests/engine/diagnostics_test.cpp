/*
 * Checks that TestDll returns its argument and Test2Dll returns 23, then that DllInit builds an 80
 * x 20 scratch bitmap and a custom colour table in zem::owned(), before DllRelease frees them.
 */
#include "zemcore.h"
#include "core/state.h"

#include <gtest/gtest.h>

TEST(Diagnostics, TestDllEchoesNonZeroAndTest2DllIs23)
{
    EXPECT_EQ(TestDll(5), 5);
    EXPECT_EQ(TestDll(-7), -7);
    EXPECT_EQ(Test2Dll(), 23);
}

TEST(EngineInit, ScratchBitmapAndCustomColours)
{
    DllInit();
    const auto& own = zem::owned();
    ASSERT_EQ(own.scratch.width, 80);
    ASSERT_EQ(own.scratch.height, 20);
    // The top byte is masked off, so only RGB is compared.
    auto px = [&](int x, int y) { return own.scratch.pixels[y * own.scratch.stride + x] & 0xFFFFFFu; };
    EXPECT_EQ(px(0, 0), 0x00FF00u);
    EXPECT_EQ(px(18, 18), 0x00FF00u);
    // Column 19 and row 19 are white, so the green square covers only x and y from 0 to 18.
    EXPECT_EQ(px(19, 0), 0xFFFFFFu);
    EXPECT_EQ(px(0, 19), 0xFFFFFFu);
    EXPECT_EQ(px(60, 10), 0xFFFFFFu);
    EXPECT_EQ(own.customColours[15], 0xF0F0F0u);
    EXPECT_EQ(own.customColours[1], 0x101010u);
    DllRelease(); // also fine without any dotted pen
}
