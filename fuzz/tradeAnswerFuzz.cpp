// Fuzzes the host's reader of a joiner's trade answer (the message after its
// kind byte): nothing may crash, and an answer it takes must encode to a
// message that reads back to the same offer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "franchise/online/leagueEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TradeProposal offer;
    if (!league::DecodeTradeAnswer(text, offer)) return 0;
    const std::vector<uint8_t> message = league::EncodeTradeAnswer(offer);
    if (message.empty() || message[0] != league::kTradeAnswerKind) __builtin_trap();
    const std::string body(message.begin() + 1, message.end());
    TradeProposal again;
    if (!league::DecodeTradeAnswer(body, again)) __builtin_trap();
    if (!(again == offer)) __builtin_trap();
    return 0;
}
