// The texts every tab of the trades screen and the loans screen word money
// and cap room with, the question asked before an incoming trade offer is
// taken and the one asked before a borrowed player is sent back. Money is a
// count of thousands of dollars; nothing here reads a franchise.
#pragma once

#include <cstdint>
#include <string>

// MoneyLabel up to 999 either way ("$999K", "-$250K", "$0"); from a million
// on, two decimals of millions rounded half up on the magnitude ("$1.00M",
// "$2.00M" for 1995, "-$2.50M").
std::string TradeMoneyLabel(int64_t amountThousands);

// "ROOM " and the room's money text, or "OVER " and the excess's when the
// room is negative.
std::string TradeCapRoomLabel(int64_t roomThousands);

namespace ui {

// "ARE YOU SURE YOU WANT TO COMPLETE THE TRADE OF <gives> TO <club> FOR
// <gets>?", with "NOTHING" for an empty side and "THIS CLUB" for an empty name.
std::string IncomingConfirmQuestion(const std::string& userGives, const std::string& clubLabel,
                                    const std::string& userGets);

// The loans screen's question before a borrowed player goes back: "SEND
// <name> BACK TO <club>? THEY LEAVE YOUR ROSTER NOW.", with "THIS PLAYER"
// and "THEIR CLUB" for empty texts.
std::string LoanReleaseQuestion(const std::string& name, const std::string& club);

}  // namespace ui
