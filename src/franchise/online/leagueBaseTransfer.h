// The packed replica base: the host's save text packed (engine/textPack.h)
// and sent as numbered pieces outside the connection's vital channel, whose
// buffer would hold it to a few kilobytes a round trip. Enough pieces stay in
// flight to fill the round trip, the joiner's receipts say which arrived, and
// only the ones a receipt never names are sent again, each on its own timer,
// so one loss holds up nothing behind it.
//
// BASE PIECE (host → joiner, not vital), all integers little-endian:
//
//   +------+-------------+-----------+-------------+---------------------+
//   | 20   | u32 packed  | u32 text  | u32 piece   | up to 1184 bytes of |
//   |      | size        | size      | number      | the packed base     |
//   +------+-------------+-----------+-------------+---------------------+
//
// Every piece is kBasePieceBytes long but the last. BASE RECEIPT (joiner →
// host, not vital), sent after each frame in which pieces arrived, for a
// piece that comes again after the base is whole, and every kReceiptEveryMs
// while the base is unfinished, so the host can tell a lost piece from a
// silent link:
//
//   +------+----------------+-----------------------------------------+
//   | 21   | u32 pieces in  | 0..128 bytes: bit i (low bit first) set |
//   |      | a row from 0   | when piece in-a-row + 1 + i is in       |
//   +------+----------------+-----------------------------------------+
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace league {

class BaseSender {
public:
    // Pieces in flight at first, at the least and at the most.
    static constexpr int kStartWindow = 32;
    static constexpr int kMinWindow = 16;
    static constexpr int kMaxWindow = 512;
    // Pieces put on the wire in one call, so no frame floods the socket.
    static constexpr int kMaxPiecesPerCall = 32;
    // Before the first measured round trip, and the bounds of the resend wait.
    static constexpr uint32_t kFirstResendMs = 1000;
    static constexpr uint32_t kMinResendMs = 50;
    static constexpr uint32_t kMaxResendMs = 4000;
    static constexpr uint32_t kMinResendMarginMs = 20;

    // Packs text at once; the pieces go from the first call to TakeDue.
    explicit BaseSender(std::string_view text);

    uint32_t TextSize() const { return textSize_; }
    uint32_t PackedSize() const { return static_cast<uint32_t>(packed_.size()); }
    uint32_t PieceCount() const { return static_cast<uint32_t>(pieces_.size()); }
    // The pieces to send now, oldest first: every one whose wait ran out
    // without a receipt naming it, then new ones while the window has room;
    // each is counted as sent at nowMs.
    std::vector<uint32_t> TakeDue(uint32_t nowMs);
    std::vector<uint8_t> PieceMessage(uint32_t piece) const;
    // A BASE RECEIPT's payload (after the kind byte); a malformed one is ignored.
    void TakeReceipt(const uint8_t* payload, size_t size, uint32_t nowMs);
    bool Done() const { return acked_ == pieces_.size(); }

    // What the transfer has cost so far.
    uint32_t PiecesSent() const { return sent_; }
    uint32_t PiecesSentAgain() const { return sentAgain_; }
    uint32_t ResendWaitMs() const;

private:
    struct Piece {
        uint32_t lastSendMs = 0;
        uint16_t sends = 0;
        bool acked = false;
    };
    void Acknowledge(uint32_t piece, uint32_t nowMs);
    void TakeRoundTrip(double sampleMs);
    void EndRound(uint32_t nowMs);

    std::vector<uint8_t> packed_;
    uint32_t textSize_ = 0;
    std::vector<Piece> pieces_;
    uint32_t nextNew_ = 0;
    uint32_t inRow_ = 0;  // every piece below is acknowledged
    size_t acked_ = 0;
    int inFlight_ = 0;
    int window_ = kStartWindow;
    bool haveRtt_ = false;
    double smoothedRtt_ = 0;
    double rttSpread_ = 0;
    // One round trip's sends and losses: a round that loses a quarter of
    // its pieces means the link is full, not merely lossy, and halves the window.
    uint32_t roundStartMs_ = 0;
    bool roundOpen_ = false;
    uint32_t roundSent_ = 0;
    uint32_t roundLost_ = 0;
    uint32_t sent_ = 0;
    uint32_t sentAgain_ = 0;
    uint32_t receipts_ = 0;
    uint32_t lastReceiptMs_ = 0;
};

class BaseReceiver {
public:
    static constexpr uint32_t kReceiptEveryMs = 200;

    enum class Take {
        Ignored,  // not a piece of this base, or malformed
        Taken,    // a piece (new or again) of an unfinished or finished base
        Whole,    // this piece completed the base
    };
    // A BASE PIECE's payload (after the kind byte). Everything is checked
    // against the caps before the buffer for the packed base is made.
    Take TakePiece(const uint8_t* payload, size_t size);
    std::vector<uint8_t> Receipt() const;
    // The save text of a whole base; false (text empty) when it does not unpack to its announced size.
    bool Unpack(std::string& text) const;
    // The packed bytes are dropped once taken out; the count stays to answer late pieces.
    void Release();
    void Reset();

    bool Started() const { return packedSize_ != 0; }
    bool IsWhole() const { return Started() && inRow_ == pieceCount_; }
    uint32_t PackedSize() const { return packedSize_; }
    uint32_t TextSize() const { return textSize_; }
    // Packed bytes arrived so far.
    uint32_t BytesIn() const { return bytesIn_; }

private:
    uint32_t packedSize_ = 0;
    uint32_t textSize_ = 0;
    uint32_t pieceCount_ = 0;
    std::vector<uint8_t> packed_;
    std::vector<bool> have_;
    uint32_t inRow_ = 0;
    uint32_t highest_ = 0;  // one past the highest piece in
    uint32_t bytesIn_ = 0;
};

// How many kBasePieceBytes pieces a packed base of that size goes as.
uint32_t PackedPieceCount(uint32_t packedBytes);

}  // namespace league
