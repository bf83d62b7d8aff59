// The outbox of vital messages and its drain into a client or server connection.
#include "net/netOutbox.h"

#include "net/netClient.h"
#include "net/netServer.h"

namespace norvik {

// A size of 0 is a valid message: it adds an entry to sizes_ and nothing to bytes_.
bool NetOutbox::Push(const std::uint8_t* bytes, int size) {
    if (size < 0 || size > kNetMaxChunk || (size > 0 && bytes == nullptr)) return false;
    bytes_.insert(bytes_.end(), bytes, bytes + size);
    sizes_.push_back(size);
    return true;
}

void NetOutbox::Clear() {
    bytes_.clear();
    sizes_.clear();
    head_ = 0;
    headByte_ = 0;
}

void NetOutbox::Compact() {
    if (head_ == sizes_.size()) {
        Clear();
        return;
    }
    // Sent messages are dropped in one move once they make up half the queue.
    if (head_ * 2 < sizes_.size()) return;
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(headByte_));
    sizes_.erase(sizes_.begin(), sizes_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
    headByte_ = 0;
}

// Room is asked before each send, so a full connection ends the loop without a failed Send. head_
// and headByte_ advance together and after a successful send, so a refused message stays at the
// front for the next Drain. The send gets a pointer into bytes_, so nothing may be pushed until it
// returns.
template <typename SendOne, typename Room>
int NetOutbox::DrainWith(SendOne&& send, Room&& room) {
    int sent = 0;
    while (head_ < sizes_.size()) {
        const int size = sizes_[head_];
        if (!room(size)) break;
        if (!send(bytes_.data() + headByte_, size)) break;
        headByte_ += static_cast<std::size_t>(size);
        ++head_;
        ++sent;
    }
    Compact();
    return sent;
}

bool NetOutbox::HasRoom(const NetConnection& connection, int size) {
    return connection.PendingVital() < kMaxInFlight && connection.CanBufferVital(size);
}

int NetOutbox::Drain(NetClient& client) {
    if (!client.IsConnected()) return 0;
    return DrainWith([&](const std::uint8_t* b, int n) { return client.Send(b, n, true); },
                     [&](int n) { return HasRoom(client.connection, n); });
}

int NetOutbox::Drain(NetServer& server, int clientId) {
    // This check also bounds clientId, so it must come before slots is indexed.
    if (!server.IsClientConnected(clientId)) return 0;
    const NetConnection& connection = server.slots[clientId].connection;
    return DrainWith([&](const std::uint8_t* b, int n) { return server.Send(clientId, b, n, true); },
                     [&](int n) { return HasRoom(connection, n); });
}

}  // namespace norvik
