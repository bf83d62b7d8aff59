// The text packer: the bit models, the range coder's two ends, the match
// finder and the symbol loop that both directions share in shape.
#include "engine/textPack.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace norvik {

namespace {

using Prob = std::uint16_t;

// A model holds the chance of a 0 bit in parts of 2048, so 1024 means even odds.
constexpr int kProbBits = 11;
constexpr std::uint32_t kProbOne = 1u << kProbBits;
constexpr Prob kProbHalf = kProbOne / 2;
// Each coded bit moves its model by 1/32 of the remaining distance: from 1024, a 0 gives 1056 and
// a 1 gives 992.
constexpr int kMoveBits = 5;
constexpr std::uint32_t kTopValue = 1u << 24;
constexpr int kMinMatch = 2;
// The longest length EncodeLength can express: 2 + 16 + 255.
constexpr int kMaxMatch = 273;
// The kinds of the last two symbols (literal, match, repeat) choose the models.
constexpr int kStates = 9;
// NextState multiplies these values by 3, so they must stay 0, 1 and 2 to fit kStates.
constexpr int kLiteral = 0;
constexpr int kMatch = 1;
constexpr int kRepeat = 2;
constexpr int kLengthContexts = 4;
constexpr int kSlotBits = 6;
// Slots below this code their low bits through a model of their own; the
// rest send all but four of them as plain bits.
constexpr std::uint32_t kModelledSlots = 14;
constexpr int kAlignBits = 4;
constexpr int kHashBits = 17;
// Limits the candidates tried per position, which bounds the time spent on very repetitive text at
// the price of some longer matches.
constexpr int kChainDepth = 16;
// A three-byte match farther than this costs more than its literals.
constexpr std::uint32_t kFarShortMatch = 1u << 14;

// A state is the last kind times 3 plus the kind before it; dividing by 3 drops the older one. A
// literal after state 3 (a match after a literal) gives 0 * 3 + 1 = 1.
int NextState(int state, int kind) { return kind * 3 + state / 3; }

// The order of the bytes counts, and the product wraps at 32 bits. The cast matters where char is
// signed: a byte above 127 would otherwise flip the upper bits too. Empty text returns the
// starting value.
std::uint32_t TextCheck(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

// Writes the low byte first whatever the machine's own order: 0x12345678 goes out as 78 56 34 12,
// which GetWord puts back together.
void PutWord(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

std::uint32_t GetWord(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    return value;
}

// Three ranges of lengths: low takes 2 to 9, mid 10 to 17 and high 18 to 273. choice separates low
// from the rest, choice2 mid from high. The arrays get their values from the constructor of
// Models.
struct LengthModel {
    Prob choice = kProbHalf;
    Prob choice2 = kProbHalf;
    Prob low[8];
    Prob mid[8];
    Prob high[256];
};

// Every model starts at even odds.
struct Models {
    // Packer and unpacker must begin with identical models, so an array added to Models has to be
    // filled here as well.
    Models() {
        std::fill_n(&isMatch[0], kStates, kProbHalf);
        std::fill_n(&isRepeat[0], kStates, kProbHalf);
        std::fill_n(&literal[0][0], 256 * 256, kProbHalf);
        for (LengthModel* m : {&matchLength, &repeatLength}) {
            std::fill_n(m->low, 8, kProbHalf);
            std::fill_n(m->mid, 8, kProbHalf);
            std::fill_n(m->high, 256, kProbHalf);
        }
        std::fill_n(&slot[0][0], kLengthContexts * 64, kProbHalf);
        std::fill_n(&footer[0][0], kModelledSlots * 32, kProbHalf);
        std::fill_n(align, 16, kProbHalf);
    }
    Prob isMatch[kStates];
    Prob isRepeat[kStates];
    Prob literal[256][256];  // by the byte before
    LengthModel matchLength;
    LengthModel repeatLength;
    // Indexed by LengthContext, then by tree node; six slot bits need nodes 1 to 63, and index 0
    // stays unused.
    Prob slot[kLengthContexts][64];
    // The largest modelled slot, 13, has five footer bits, hence 32 entries.
    Prob footer[kModelledSlots][32];
    Prob align[16];
};

// Lengths 2, 3 and 4 have a context each, and 5 and up share the last.
int LengthContext(int length) { return std::min(length - kMinMatch, kLengthContexts - 1); }

// Numbers the distance by its highest bit and the bit below it, two slots to each power of two.
// For 100 (binary 1100100) top is 6 and the next bit is 1, giving slot 13, which covers 96 to 127.
std::uint32_t SlotOf(std::uint32_t distance) {
    if (distance < 4) return distance;
    const int top = std::bit_width(distance) - 1;
    return static_cast<std::uint32_t>(2 * top) + ((distance >> (top - 1)) & 1u);
}

// Narrows an interval, starting at low_ and range_ wide, with every bit, and writes its leading
// bytes as they settle. RangeDecoder must make the same splits and the same model updates in the
// same order, or everything after the first difference is wrong.
class RangeEncoder {
public:
    explicit RangeEncoder(std::vector<std::uint8_t>& out) : out_(out) {}

    // A 0 keeps the lower part of the interval and a 1 the upper part. The rounding of the shifts
    // holds p between 31 and 2017, so neither part is ever empty.
    void Bit(Prob& p, std::uint32_t bit) {
        const std::uint32_t bound = (range_ >> kProbBits) * p;
        if (bit == 0) {
            range_ = bound;
            p = static_cast<Prob>(p + ((kProbOne - p) >> kMoveBits));
        } else {
            low_ += bound;
            range_ -= bound;
            p = static_cast<Prob>(p - (p >> kMoveBits));
        }
        Normalize();
    }

    // Sends bits at even odds, highest first, by halving the range; no model is read or changed.
    void Plain(std::uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            range_ >>= 1;
            if (((value >> i) & 1u) != 0) low_ += range_;
            Normalize();
        }
    }

    // m is the bits sent so far behind a leading 1, so each prefix has a model of its own. The
    // value 5 in three bits sends 1, 0, 1 through nodes 1, 3 and 6.
    void Tree(Prob* probs, int bits, std::uint32_t value) {
        std::uint32_t m = 1;
        for (int i = bits - 1; i >= 0; --i) {
            const std::uint32_t bit = (value >> i) & 1u;
            Bit(probs[m], bit);
            m = (m << 1) | bit;
        }
    }

    // As Tree, but lowest bit first: 6 in three bits sends 0, 1, 1 through nodes 1, 2 and 5.
    void ReverseTree(Prob* probs, int bits, std::uint32_t value) {
        std::uint32_t m = 1;
        for (int i = 0; i < bits; ++i) {
            const std::uint32_t bit = value & 1u;
            value >>= 1;
            Bit(probs[m], bit);
            m = (m << 1) | bit;
        }
    }

    // Five shifts push out the held byte and the four bytes still in low_. Call it once, after the
    // last symbol.
    void Finish() {
        for (int i = 0; i < 5; ++i) ShiftLow();
    }

private:
    void Normalize() {
        while (range_ < kTopValue) {
            range_ <<= 8;
            ShiftLow();
        }
    }

    // The top byte of low goes out once no carry can reach it any more.
    void ShiftLow() {
        // A byte of 0xFF could still pass a carry on to the bytes before it, so it is counted
        // instead of written. Any other top byte, or a carry in bit 32, settles the held bytes: 41
        // FF FF with a carry goes out as 42 00 00.
        if (static_cast<std::uint32_t>(low_) < 0xFF000000u || (low_ >> 32) != 0) {
            const auto carry = static_cast<std::uint8_t>(low_ >> 32);
            std::uint8_t pending = cache_;
            do {
                out_.push_back(static_cast<std::uint8_t>(pending + carry));
                pending = 0xFF;
            } while (--cacheSize_ != 0);
            cache_ = static_cast<std::uint8_t>(low_ >> 24);
        }
        ++cacheSize_;
        // Drops the carry and the top byte, which by now is in cache_ or counted as a waiting
        // 0xFF.
        low_ = (low_ & 0x00FFFFFFu) << 8;
    }

    std::vector<std::uint8_t>& out_;
    std::uint64_t low_ = 0;
    std::uint32_t range_ = 0xFFFFFFFFu;
    std::uint8_t cache_ = 0;
    // Starting at 1 counts the initial zero in cache_ as a real byte, so the stream opens with a 0
    // that the decoder's first five reads expect.
    std::uint64_t cacheSize_ = 1;
};

// Reading past the end is remembered rather than refused at once: the
// symbol loop checks after each symbol.
class RangeDecoder {
public:
    RangeDecoder(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {
        // code_ holds four bytes, so the fifth read pushes the encoder's leading zero out at the
        // top. The bytes are not copied and must outlive the decoder.
        for (int i = 0; i < 5; ++i) code_ = (code_ << 8) | Next();
    }

    std::uint32_t Bit(Prob& p) {
        const std::uint32_t bound = (range_ >> kProbBits) * p;
        std::uint32_t bit = 0;
        // code_ is the distance from the bottom of the current interval, which is why the decoder
        // keeps no low value: taking the upper part just subtracts bound.
        if (code_ < bound) {
            range_ = bound;
            p = static_cast<Prob>(p + ((kProbOne - p) >> kMoveBits));
        } else {
            code_ -= bound;
            range_ -= bound;
            p = static_cast<Prob>(p - (p >> kMoveBits));
            bit = 1;
        }
        Normalize();
        return bit;
    }

    std::uint32_t Plain(int bits) {
        std::uint32_t value = 0;
        for (int i = 0; i < bits; ++i) {
            range_ >>= 1;
            std::uint32_t bit = 0;
            if (code_ >= range_) {
                code_ -= range_;
                bit = 1;
            }
            value = (value << 1) | bit;
            Normalize();
        }
        return value;
    }

    std::uint32_t Tree(Prob* probs, int bits) {
        std::uint32_t m = 1;
        for (int i = 0; i < bits; ++i) m = (m << 1) | Bit(probs[m]);
        // m ends as the value behind its leading 1, which is taken off here: 13 - 8 = 5 for three
        // bits.
        return m - (1u << bits);
    }

    std::uint32_t ReverseTree(Prob* probs, int bits) {
        std::uint32_t m = 1;
        std::uint32_t value = 0;
        for (int i = 0; i < bits; ++i) {
            const std::uint32_t bit = Bit(probs[m]);
            m = (m << 1) | bit;
            value |= bit << i;
        }
        return value;
    }

    bool Overrun() const { return overrun_; }

private:
    std::uint8_t Next() {
        // Past the end zeros stand in for the input, so decoding stays defined until the caller
        // asks Overrun.
        if (pos_ < size_) return bytes_[pos_++];
        overrun_ = true;
        return 0;
    }

    void Normalize() {
        // One step always suffices: no bit narrows the range by more than 8 bits.
        if (range_ < kTopValue) {
            // With the smallest range, 2^24, and p at 31 the part left is 8192 * 31 = 253952; one
            // shift by 8 bits lifts it above 2^24 again.
            range_ <<= 8;
            code_ = (code_ << 8) | Next();
        }
    }

    const std::uint8_t* bytes_;
    std::size_t size_;
    std::size_t pos_ = 0;
    std::uint32_t code_ = 0;
    std::uint32_t range_ = 0xFFFFFFFFu;
    bool overrun_ = false;
};

// Length 12 gives v = 10, so choice sends 1, choice2 sends 0 and mid carries 2. DecodeLength must
// ask the same models in the same order.
void EncodeLength(RangeEncoder& rc, LengthModel& m, int length) {
    const auto v = static_cast<std::uint32_t>(length - kMinMatch);
    if (v < 8) {
        rc.Bit(m.choice, 0);
        rc.Tree(m.low, 3, v);
    } else if (v < 16) {
        rc.Bit(m.choice, 1);
        rc.Bit(m.choice2, 0);
        rc.Tree(m.mid, 3, v - 8);
    } else {
        rc.Bit(m.choice, 1);
        rc.Bit(m.choice2, 1);
        rc.Tree(m.high, 8, v - 16);
    }
}

int DecodeLength(RangeDecoder& rc, LengthModel& m) {
    if (rc.Bit(m.choice) == 0) return kMinMatch + static_cast<int>(rc.Tree(m.low, 3));
    if (rc.Bit(m.choice2) == 0) return kMinMatch + 8 + static_cast<int>(rc.Tree(m.mid, 3));
    return kMinMatch + 16 + static_cast<int>(rc.Tree(m.high, 8));
}

// distance is the match's distance less one.
void EncodeDistance(RangeEncoder& rc, Models& m, int length, std::uint32_t distance) {
    const std::uint32_t slot = SlotOf(distance);
    rc.Tree(m.slot[LengthContext(length)], kSlotBits, slot);
    if (slot < 4) return;
    // A slot fixes the top two bits of the distance, and the footer holds the rest. 100 has slot
    // 13, base 96 and the five-bit rest 4.
    const int footerBits = static_cast<int>(slot >> 1) - 1;
    const std::uint32_t rest = distance - ((2u | (slot & 1u)) << footerBits);
    if (slot < kModelledSlots) {
        rc.ReverseTree(m.footer[slot], footerBits, rest);
        return;
    }
    // For 1000 the slot is 19, the base 768 and the rest 232: 14 goes out as four plain bits, then
    // 8 through the align models.
    rc.Plain(rest >> kAlignBits, footerBits - kAlignBits);
    rc.ReverseTree(m.align, kAlignBits, rest & ((1u << kAlignBits) - 1));
}

std::uint64_t DecodeDistance(RangeDecoder& rc, Models& m, int length) {
    const std::uint32_t slot = rc.Tree(m.slot[LengthContext(length)], kSlotBits);
    if (slot < 4) return slot;
    const int footerBits = static_cast<int>(slot >> 1) - 1;
    // 64 bits wide because slot 63 can reach 2^32 - 1, and UnpackText then adds one.
    const std::uint64_t base = static_cast<std::uint64_t>(2u | (slot & 1u)) << footerBits;
    if (slot < kModelledSlots) return base + rc.ReverseTree(m.footer[slot], footerBits);
    // A statement of its own, so the plain bits are surely read before the align bits, in the
    // order they were written.
    const std::uint64_t high = static_cast<std::uint64_t>(rc.Plain(footerBits - kAlignBits)) << kAlignBits;
    return base + high + rc.ReverseTree(m.align, kAlignBits);
}

// Hash chains over three-byte prefixes; positions enter in order.
class MatchFinder {
public:
    // The chain table is a ring: its size is the smaller of text and window, rounded up to a power
    // of two so that a mask finds the slot. 1000 becomes 1024. The lower bound of 1 keeps the mask
    // valid for empty text.
    MatchFinder(const std::uint8_t* data, std::size_t size)
        : data_(data),
          size_(size),
          head_(std::size_t{1} << kHashBits, 0),
          chain_(std::bit_ceil(std::max<std::size_t>(std::min<std::size_t>(size, kTextPackWindow), 1)), 0),
          mask_(chain_.size() - 1) {}

    void InsertUpTo(std::size_t end) {
        for (; inserted_ < end; ++inserted_) {
            // The last two positions have no three bytes to hash; they are skipped but still
            // counted as inserted.
            if (inserted_ + 3 > size_) continue;
            const std::uint32_t h = Hash(inserted_);
            // The old head must be saved as this position's link before the head is replaced.
            chain_[inserted_ & mask_] = head_[h];
            head_[h] = static_cast<std::uint32_t>(inserted_ + 1);
        }
    }

    // The longest match of at least three bytes for pos, whose predecessors
    // are all inserted and which is not; length 0 when there is none.
    void Longest(std::size_t pos, int limit, int& bestLength, std::uint32_t& bestDistance) const {
        bestLength = 0;
        bestDistance = 0;
        if (limit < 3 || pos + 3 > size_) return;
        std::uint32_t candidate = head_[Hash(pos)];
        for (int depth = 0; candidate != 0 && depth < kChainDepth; ++depth) {
            const std::size_t from = candidate - 1;
            const std::size_t distance = pos - from;
            // Ring slots are reused, so an old link may lead to a newer position or out of the
            // window. Beyond the ring's size the candidate's own link has been overwritten, and
            // the walk stops.
            if (from >= pos || distance > chain_.size() || distance > kTextPackWindow) break;
            // A candidate can beat the best length only if it also matches at that index, so one
            // comparison spares most full ones. bestLength is below limit here, which keeps the
            // index inside the text.
            if (bestLength == 0 || data_[from + static_cast<std::size_t>(bestLength)] ==
                                       data_[pos + static_cast<std::size_t>(bestLength)]) {
                const int length = CommonLength(from, pos, limit);
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = static_cast<std::uint32_t>(distance);
                    if (length == limit) break;
                }
            }
            candidate = chain_[from & mask_];
        }
        // Different prefixes can share a hash, so a candidate may match in fewer than three bytes.
        if (bestLength < 3) bestLength = 0;
    }

    // The source may run on into pos itself: in "aaaaa", position 1 matches position 0 for four
    // bytes. UnpackText copies byte by byte to reproduce this.
    int CommonLength(std::size_t from, std::size_t pos, int limit) const {
        int length = 0;
        while (length < limit && data_[from + static_cast<std::size_t>(length)] ==
                                     data_[pos + static_cast<std::size_t>(length)])
            ++length;
        return length;
    }

private:
    std::uint32_t Hash(std::size_t pos) const {
        const std::uint32_t v = data_[pos] | (static_cast<std::uint32_t>(data_[pos + 1]) << 8) |
                                (static_cast<std::uint32_t>(data_[pos + 2]) << 16);
        // Keeps the top 17 bits of the product, the size of the head table.
        return (v * 2654435761u) >> (32 - kHashBits);
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::vector<std::uint32_t> head_;   // position + 1 of the newest entry, 0 none
    std::vector<std::uint32_t> chain_;  // position + 1 of the entry before, by position
    // Must stay declared after chain_, because its initialiser reads that table's size.
    std::size_t mask_;
    std::size_t inserted_ = 0;
};

struct Choice {
    int kind = kLiteral;
    int length = 1;
    std::uint32_t distance = 0;  // the real distance, 1 and up
};

// Greedy with one step of look-ahead: a literal now wins when the next
// position starts a clearly longer match.
Choice Choose(const MatchFinder& finder, std::size_t size, std::size_t pos, std::uint32_t repeat) {
    const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, size - pos));
    int repeatLength = 0;
    // repeat is 0 until a match has been sent. The limit keeps the length inside the text that is
    // left.
    if (repeat != 0 && repeat <= pos) repeatLength = finder.CommonLength(pos - repeat, pos, limit);
    int length = 0;
    std::uint32_t distance = 0;
    finder.Longest(pos, limit, length, distance);
    if (length == 3 && distance > kFarShortMatch) length = 0;
    // A repeat sends no distance, so it wins even when one byte shorter: length 4 beats a new
    // match of 5, but not one of 6.
    if (repeatLength >= kMinMatch && repeatLength + 1 >= length) return {kRepeat, repeatLength, repeat};
    if (length >= 3) return {kMatch, length, distance};
    return {};
}

}  // namespace

const char* TextPackErrorText(TextPackError error) {
    switch (error) {
        case TextPackError::None: return "no error";
        case TextPackError::TooShort: return "shorter than its header";
        case TextPackError::TooLarge: return "declares a text above the cap";
        case TextPackError::Truncated: return "ends before its text is whole";
        case TextPackError::BadDistance: return "a match reaches before the start";
        case TextPackError::BadLength: return "a match runs past the declared size";
        case TextPackError::BadCheck: return "the text made is not the one packed";
    }
    return "unknown error";
}

std::vector<std::uint8_t> PackText(std::string_view text) {
    std::vector<std::uint8_t> out;
    // The header holds the size in 32 bits. An empty vector marks the refusal; an empty text still
    // gives two words and the five closing bytes.
    if (text.size() > 0xFFFFFFFFu) return out;
    const auto size = static_cast<std::uint32_t>(text.size());
    out.reserve(kTextPackHeaderBytes + text.size() / 3 + 16);
    PutWord(out, size);
    PutWord(out, TextCheck(text));
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    auto models = std::make_unique<Models>();
    RangeEncoder rc(out);
    MatchFinder finder(data, text.size());
    int state = 0;
    std::uint32_t repeat = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Everything before pos goes in, and pos itself does not, as Longest requires.
        finder.InsertUpTo(pos);
        Choice choice = Choose(finder, text.size(), pos, repeat);
        if (choice.kind == kMatch && pos + 1 < text.size()) {
            finder.InsertUpTo(pos + 1);
            const Choice next = Choose(finder, text.size(), pos + 1, repeat);
            // If pos has a match of 5, one of 6 at the next position changes nothing, but one of 7
            // turns this symbol into a literal. The next round then chooses afresh from there.
            if (next.length > choice.length + 1) choice = Choice{};
        }
        switch (choice.kind) {
            case kLiteral: {
                rc.Bit(models->isMatch[state], 0);
                // The byte before selects the literal's models, with 0 standing in at the start;
                // the unpacker does the same.
                rc.Tree(models->literal[pos > 0 ? data[pos - 1] : 0], 8, data[pos]);
                break;
            }
            case kMatch: {
                rc.Bit(models->isMatch[state], 1);
                rc.Bit(models->isRepeat[state], 0);
                EncodeLength(rc, models->matchLength, choice.length);
                // A distance is at least 1, so sending it less one makes use of slot 0.
                EncodeDistance(rc, *models, choice.length, choice.distance - 1);
                // Only a new match changes repeat, so a repeat can follow any number of literals.
                repeat = choice.distance;
                break;
            }
            default: {
                rc.Bit(models->isMatch[state], 1);
                rc.Bit(models->isRepeat[state], 1);
                EncodeLength(rc, models->repeatLength, choice.length);
                break;
            }
        }
        state = NextState(state, choice.kind);
        pos += static_cast<std::size_t>(choice.length);
    }
    rc.Finish();
    return out;
}

// Reads the claimed size and checks nothing behind the header; textSize is left alone on false.
bool PackedTextSize(const std::uint8_t* bytes, std::size_t size, std::uint32_t& textSize) {
    if (bytes == nullptr || size < kTextPackHeaderBytes) return false;
    textSize = GetWord(bytes);
    return true;
}

TextPackError UnpackText(const std::uint8_t* bytes, std::size_t size, std::size_t maxText, std::string& out) {
    out.clear();
    std::uint32_t declared = 0;
    if (!PackedTextSize(bytes, size, declared)) return TextPackError::TooShort;
    if (declared > maxText) return TextPackError::TooLarge;
    if (declared == 0) return TextCheck({}) == GetWord(bytes + 4) ? TextPackError::None : TextPackError::BadCheck;
    // No symbol makes more than kMaxMatch bytes from less than a bit, so the
    // reservation follows the bytes given, not only the size claimed.
    const std::size_t payload = size - kTextPackHeaderBytes;
    // With 100 payload bytes at most 7424 are reserved, however large the claim; a text that
    // really is longer grows the string as it goes.
    out.reserve(std::min<std::size_t>(declared, payload * 64 + 1024));
    auto models = std::make_unique<Models>();
    RangeDecoder rc(bytes + kTextPackHeaderBytes, payload);
    int state = 0;
    std::uint64_t repeat = 0;
    TextPackError error = TextPackError::None;
    // There is no end symbol: the declared size alone ends the loop.
    while (out.size() < declared) {
        if (rc.Bit(models->isMatch[state]) == 0) {
            const auto before = out.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(out.back());
            out.push_back(static_cast<char>(rc.Tree(models->literal[before], 8)));
            state = NextState(state, kLiteral);
        } else {
            const bool again = rc.Bit(models->isRepeat[state]) != 0;
            const int length = DecodeLength(rc, again ? models->repeatLength : models->matchLength);
            if (!again) repeat = DecodeDistance(rc, *models, length) + 1;
            // Asked before the distance is judged, so input that ran out is reported as Truncated
            // and not as a bad distance made from filler zeros.
            if (rc.Overrun()) {
                error = TextPackError::Truncated;
                break;
            }
            // repeat is still 0 when a repeat symbol comes before any match.
            if (repeat == 0 || repeat > out.size()) {
                error = TextPackError::BadDistance;
                break;
            }
            // The loop condition keeps out.size() below declared, so the subtraction cannot wrap.
            if (static_cast<std::uint64_t>(length) > declared - out.size()) {
                error = TextPackError::BadLength;
                break;
            }
            std::size_t from = out.size() - static_cast<std::size_t>(repeat);
            // Byte by byte because the source may overlap the bytes being made: "ab" with distance
            // 1 and length 3 becomes "abbbb".
            for (int i = 0; i < length; ++i) out.push_back(out[from++]);
            state = NextState(state, again ? kRepeat : kMatch);
        }
        // Catches a literal made from filler, and a last symbol that ran past the input while
        // completing the text.
        if (rc.Overrun()) {
            error = TextPackError::Truncated;
            break;
        }
    }
    // Damage can still decode to a text of the right size, so the check word is compared last.
    if (error == TextPackError::None && TextCheck(out) != GetWord(bytes + 4)) error = TextPackError::BadCheck;
    if (error != TextPackError::None) {
        // The caller gets the whole text or none of it.
        out.clear();
        out.shrink_to_fit();
    }
    return error;
}

}  // namespace norvik
