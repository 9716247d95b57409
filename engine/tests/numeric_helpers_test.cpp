// The small helpers: ties go to the first argument, a not-entered value (−1e200) is an
// ordinary number, the exchanges move bits and bounded texts, and a new engine starts clean.
#include "engine/tests/engine_fixture.hpp"

#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace zeko;
using namespace zeko::test;

TEST(MaxMinDouble, SelectWithTheFirstArgumentOnTies) {
    struct Case {
        const char* why;
        double a, b, max, min;
    };
    const Case cases[] = {
        {"equal values", 2.0, 2.0, 2.0, 2.0},
        {"not entered against zero", -1e200, 0.0, 0.0, -1e200},
        {"not entered is the smaller", 5.0, -1e200, 5.0, -1e200},
        {"negative values", -3.0, -7.0, -3.0, -7.0},
        {"infinity is selected, not multiplied", -HUGE_VAL, 1.0, 1.0, -HUGE_VAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(MaxDouble(c.a, c.b), c.max);
        EXPECT_EQ(MinDouble(c.a, c.b), c.min);
    }
    // a·p + b·q: the tie of −0 and +0 gives +0 either way round.
    EXPECT_FALSE(std::signbit(MaxDouble(-0.0, 0.0)));
    EXPECT_FALSE(std::signbit(MinDouble(-0.0, 0.0)));
}

TEST(Swaps, ExchangeValuesBitsAndTexts) {
    short s1 = 1, s2 = -2;
    SwapShort(&s1, &s2);
    EXPECT_EQ(s1, -2);
    EXPECT_EQ(s2, 1);
    int i1 = 7, i2 = 9;
    SwapInt(&i1, &i2);
    EXPECT_EQ(i1, 9);
    EXPECT_EQ(i2, 7);

    // A signalling-NaN payload survives: no floating-point load.
    const uint64_t bits = 0x7FF0000000000123ull;
    double d1, d2 = 1.5;
    std::memcpy(&d1, &bits, 8);
    SwapDouble(&d1, &d2);
    uint64_t out;
    std::memcpy(&out, &d2, 8);
    EXPECT_EQ(out, bits);
    EXPECT_EQ(d1, 1.5);

    const std::string name = ToCp932("常時ケース１"); // case names are CP932
    char a[52] = "", b[52] = "";
    std::memcpy(a, name.c_str(), name.size() + 1);
    SwapNameBuffer(a, b);
    EXPECT_STREQ(a, "");
    EXPECT_EQ(std::string(b), name);
    char c[52] = "0123456789", d[52] = "abcdefghij";
    SwapNameBuffer(c, d);
    EXPECT_STREQ(c, "abcdefghij");
    EXPECT_STREQ(d, "0123456789");
}

TEST(Swaps, NameBufferNeverWritesPastFiftyTwoBytes) {
    // An unterminated 60-byte text is cut to 51 bytes; the guard bytes behind stay untouched.
    struct {
        char text[52];
        char guard[8];
    } x, y;
    std::memset(&x, 'x', sizeof x);
    std::memset(&y, 0, sizeof y);
    std::memcpy(y.text, "short", 6);
    std::memset(y.guard, 'g', sizeof y.guard);
    SwapNameBuffer(x.text, y.text);
    EXPECT_STREQ(x.text, "short");
    EXPECT_EQ(std::strlen(y.text), 51u);
    EXPECT_EQ(std::memcmp(y.guard, "gggggggg", 8), 0);
}

TEST(Swaps, NameFieldExchangesWholeFields) {
    char a[11] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'X'}; // unterminated
    char b[11] = "LV1";
    SwapNameField(a, b);
    EXPECT_EQ(std::memcmp(b, "0123456789X", 11), 0);
    EXPECT_STREQ(a, "LV1");
}

TEST(Engine, StartsClean) {
    PileRecord r;
    auto e = MakeEngine(r);
    EXPECT_EQ(e->m_nStatus, 0);
    EXPECT_EQ(e->m_pRec, r.get());
    EXPECT_EQ(e->m_dGroundMoment, 0.0);
    for (double v : e->m_dMinPN)
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(e->m_apLayerKh[0], e->LayerArray1());
    EXPECT_EQ(e->m_apLayerKh[5], e->LayerArray6());
    // Each engine has its own arrays.
    auto e2 = MakeEngine(r);
    EXPECT_NE(e2->m_apLayerKh[3], e->m_apLayerKh[3]);
}
