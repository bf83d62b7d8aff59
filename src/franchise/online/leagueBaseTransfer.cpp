// The packed base's two ends: the host's window, timers and receipts, and
// the joiner's pieces, gap and receipts.
#include "franchise/online/leagueBaseTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/textPack.h"
#include "franchise/online/leagueMessages.h"

namespace league {

namespace {

constexpr size_t kPieceHeaderBytes = 12;
constexpr size_t kReceiptBitmapBytes = kReceiptSpanPieces / 8;
// Later tries of one piece, unanswered, wait twice as long each, up to this many doublings.
constexpr int kMaxBackoffShift = 4;

}  // namespace

uint32_t PackedPieceCount(uint32_t packedBytes) {
    return static_cast<uint32_t>((static_cast<uint64_t>(packedBytes) + kBasePieceBytes - 1) / kBasePieceBytes);
}

BaseSender::BaseSender(std::string_view text) : packed_(norvik::PackText(text)) {
    textSize_ = static_cast<uint32_t>(text.size());
    pieces_.resize(PackedPieceCount(static_cast<uint32_t>(packed_.size())));
}

uint32_t BaseSender::ResendWaitMs() const {
    if (!haveRtt_) return kFirstResendMs;
    // A steady link measures next to no spread, and a few milliseconds of
    // queueing would then send pieces again that are only late.
    const double margin = std::max({4.0 * rttSpread_, smoothedRtt_ / 2, double{kMinResendMarginMs}});
    const double wait = smoothedRtt_ + margin;
    return static_cast<uint32_t>(std::clamp(wait, double{kMinResendMs}, double{kMaxResendMs}));
}

void BaseSender::EndRound(uint32_t nowMs) {
    // Only while the window is what holds new pieces back: at the tail every
    // send is one sent again, which says nothing of the link's room.
    if (nextNew_ < pieces_.size() && roundSent_ >= 8 && roundLost_ * 4 > roundSent_)
        window_ = std::max(kMinWindow, window_ / 2);
    roundSent_ = 0;
    roundLost_ = 0;
    roundStartMs_ = nowMs;
}

std::vector<uint32_t> BaseSender::TakeDue(uint32_t nowMs) {
    std::vector<uint32_t> due;
    if (!roundOpen_) {
        roundOpen_ = true;
        roundStartMs_ = nowMs;
    } else if (haveRtt_ && static_cast<double>(nowMs - roundStartMs_) > smoothedRtt_) {
        EndRound(nowMs);
    }
    const uint32_t wait = ResendWaitMs();
    for (uint32_t i = inRow_; i < nextNew_ && due.size() < static_cast<size_t>(kMaxPiecesPerCall); ++i) {
        Piece& piece = pieces_[i];
        if (piece.acked) continue;
        // While receipts keep coming (the joiner sends one now and then even
        // when nothing arrives) the piece was lost and goes again after one
        // wait; with none since it went the link may be gone, and each
        // further try waits twice as long.
        const bool heardSince = receipts_ > 0 && static_cast<int32_t>(lastReceiptMs_ - piece.lastSendMs) > 0;
        const int shift = heardSince ? 0 : std::min<int>(piece.sends - 1, kMaxBackoffShift);
        const uint32_t pieceWait = std::min<uint32_t>(wait << shift, kMaxResendMs);
        if (nowMs - piece.lastSendMs <= pieceWait) continue;
        piece.lastSendMs = nowMs;
        if (piece.sends < UINT16_MAX) ++piece.sends;
        due.push_back(i);
        ++sent_;
        ++sentAgain_;
        ++roundSent_;
        ++roundLost_;
    }
    // A receipt names at most kReceiptSpanPieces past its gap: nothing goes
    // beyond what the joiner can say it has.
    while (due.size() < static_cast<size_t>(kMaxPiecesPerCall) && nextNew_ < pieces_.size() &&
           inFlight_ < window_ && nextNew_ - inRow_ < static_cast<uint32_t>(kReceiptSpanPieces)) {
        pieces_[nextNew_] = Piece{nowMs, 1, false};
        ++inFlight_;
        due.push_back(nextNew_++);
        ++sent_;
        ++roundSent_;
    }
    return due;
}

std::vector<uint8_t> BaseSender::PieceMessage(uint32_t piece) const {
    std::vector<uint8_t> out;
    const size_t from = static_cast<size_t>(piece) * kBasePieceBytes;
    if (piece >= pieces_.size()) return out;
    const size_t length = std::min<size_t>(kBasePieceBytes, packed_.size() - from);
    out.reserve(1 + kPieceHeaderBytes + length);
    out.push_back(static_cast<uint8_t>(Message::BasePiece));
    PutU32(out, PackedSize());
    PutU32(out, textSize_);
    PutU32(out, piece);
    out.insert(out.end(), packed_.begin() + static_cast<std::ptrdiff_t>(from),
               packed_.begin() + static_cast<std::ptrdiff_t>(from + length));
    return out;
}

void BaseSender::Acknowledge(uint32_t index, uint32_t nowMs) {
    Piece& piece = pieces_[index];
    if (piece.acked || piece.sends == 0) return;
    piece.acked = true;
    ++acked_;
    --inFlight_;
    window_ = std::min(kMaxWindow, window_ + 1);
    // Only a piece sent once tells the round trip: for one sent again, the
    // receipt may answer either copy.
    if (piece.sends == 1) TakeRoundTrip(static_cast<double>(nowMs - piece.lastSendMs));
}

void BaseSender::TakeRoundTrip(double sample) {
    if (!haveRtt_) {
        smoothedRtt_ = sample;
        rttSpread_ = sample / 2;
        haveRtt_ = true;
        return;
    }
    rttSpread_ = 0.75 * rttSpread_ + 0.25 * std::fabs(smoothedRtt_ - sample);
    smoothedRtt_ = 0.875 * smoothedRtt_ + 0.125 * sample;
}

void BaseSender::TakeReceipt(const uint8_t* payload, size_t size, uint32_t nowMs) {
    size_t pos = 0;
    uint32_t row = 0;
    if (payload == nullptr || !GetU32(payload, size, pos, row) || size - pos > kReceiptBitmapBytes) return;
    // A joiner cannot hold what was never sent.
    row = std::min(row, nextNew_);
    lastReceiptMs_ = nowMs;
    ++receipts_;
    for (uint32_t i = inRow_; i < row; ++i) Acknowledge(i, nowMs);
    for (size_t b = 0; pos + b < size; ++b) {
        const uint8_t bits = payload[pos + b];
        for (int k = 0; k < 8; ++k) {
            if ((bits & (1u << k)) == 0) continue;
            const uint64_t piece = static_cast<uint64_t>(row) + 1 + b * 8 + static_cast<uint64_t>(k);
            if (piece < nextNew_) Acknowledge(static_cast<uint32_t>(piece), nowMs);
        }
    }
    while (inRow_ < pieces_.size() && pieces_[inRow_].acked) ++inRow_;
}

BaseReceiver::Take BaseReceiver::TakePiece(const uint8_t* payload, size_t size) {
    size_t pos = 0;
    uint32_t packed = 0;
    uint32_t text = 0;
    uint32_t piece = 0;
    if (payload == nullptr || !GetU32(payload, size, pos, packed) || !GetU32(payload, size, pos, text) ||
        !GetU32(payload, size, pos, piece))
        return Take::Ignored;
    if (packed < norvik::kTextPackHeaderBytes || packed > kMaxBaseBytes || text == 0 || text > kMaxBaseBytes)
        return Take::Ignored;
    if (Started() && (packed != packedSize_ || text != textSize_)) return Take::Ignored;
    const uint32_t count = PackedPieceCount(packed);
    if (piece >= count) return Take::Ignored;
    const size_t from = static_cast<size_t>(piece) * kBasePieceBytes;
    const size_t length = std::min<size_t>(kBasePieceBytes, packed - from);
    if (size - pos != length) return Take::Ignored;
    if (!Started()) {
        packedSize_ = packed;
        textSize_ = text;
        pieceCount_ = count;
        packed_.assign(packed, 0);
        have_.assign(count, false);
    }
    if (IsWhole() || have_[piece]) return Take::Taken;
    std::memcpy(packed_.data() + from, payload + pos, length);
    have_[piece] = true;
    bytesIn_ += static_cast<uint32_t>(length);
    highest_ = std::max(highest_, piece + 1);
    while (inRow_ < pieceCount_ && have_[inRow_]) ++inRow_;
    return IsWhole() ? Take::Whole : Take::Taken;
}

std::vector<uint8_t> BaseReceiver::Receipt() const {
    std::vector<uint8_t> out;
    out.push_back(static_cast<uint8_t>(Message::BaseReceipt));
    PutU32(out, inRow_);
    if (highest_ <= inRow_ + 1) return out;
    const uint32_t span = std::min<uint32_t>(highest_ - inRow_ - 1, kReceiptSpanPieces);
    const size_t at = out.size();
    out.resize(at + (span + 7) / 8, 0);
    for (uint32_t i = 0; i < span; ++i)
        if (have_[inRow_ + 1 + i]) out[at + i / 8] = static_cast<uint8_t>(out[at + i / 8] | (1u << (i % 8)));
    return out;
}

bool BaseReceiver::Unpack(std::string& text) const {
    text.clear();
    uint32_t declared = 0;
    if (!IsWhole() || !norvik::PackedTextSize(packed_.data(), packed_.size(), declared) || declared != textSize_)
        return false;
    return norvik::UnpackText(packed_.data(), packed_.size(), textSize_, text) == norvik::TextPackError::None;
}

void BaseReceiver::Release() {
    packed_.clear();
    packed_.shrink_to_fit();
}

void BaseReceiver::Reset() { *this = BaseReceiver{}; }

}  // namespace league
