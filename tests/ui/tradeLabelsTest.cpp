// The trades screen's money and cap-room texts and the incoming question.
#include "ui/tradeLabels.h"

#include <gtest/gtest.h>

#include <cstdint>

// Amounts are in thousands: 1005 is 1.005 million and rounds up to $1.01M, and 1995 carries over
// to $2.00M. INT64_MIN has no positive counterpart in 64 bits, so plain negation would overflow.
TEST(TradeLabels, MoneyShowsThousandsBelowAMillionAndTwoRoundedDecimalsFromOne) {
    const struct {
        int64_t amount;
        const char* text;
    } cases[] = {
        {999, "$999K"},       {-999, "-$999K"},       {1000, "$1.00M"},  {-1000, "-$1.00M"},
        {1005, "$1.01M"},     {1234, "$1.23M"},       {1994, "$1.99M"},  {1995, "$2.00M"},
        {12345, "$12.35M"},   {-2500, "-$2.50M"},     {0, "$0"},         {250, "$250K"},
        {INT64_MIN, "-$9223372036854775.81M"},
    };
    for (const auto& c : cases) EXPECT_EQ(TradeMoneyLabel(c.amount), c.text) << c.amount;
}

// The sign picks the word and is not printed: -4321 reads OVER $4.32M. Exactly 0 counts as room.
TEST(TradeLabels, CapRoomReadsRoomOrOverTheCap) {
    EXPECT_EQ(TradeCapRoomLabel(0), "ROOM $0");
    EXPECT_EQ(TradeCapRoomLabel(-1), "OVER $1K");
    EXPECT_EQ(TradeCapRoomLabel(2500), "ROOM $2.50M");
    EXPECT_EQ(TradeCapRoomLabel(-4321), "OVER $4.32M");
}

// Empty goods on either side read NOTHING, an empty club THIS CLUB.
TEST(TradeLabels, TheIncomingQuestionFillsEmptyPlaces) {
    EXPECT_EQ(ui::IncomingConfirmQuestion("", "", ""),
              "ARE YOU SURE YOU WANT TO COMPLETE THE TRADE OF NOTHING TO THIS CLUB FOR NOTHING?");
    EXPECT_EQ(ui::IncomingConfirmQuestion("Ames, 2031 R1", "Boston", "Gray"),
              "ARE YOU SURE YOU WANT TO COMPLETE THE TRADE OF Ames, 2031 R1 TO Boston FOR Gray?");
}
