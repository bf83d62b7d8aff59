// Reading the directory of an asset pack, checked record by record.
#include "engine/packReader.h"

#include <array>
#include <limits>

namespace norvik {

namespace {

constexpr std::string_view kDotSlash = "./";
constexpr std::string_view kAssetsPrefix = "assets/";
constexpr uint64_t kHeaderBytes = 12;
// Two length bytes, at least one name byte, then eight bytes each for offset and size.
constexpr uint64_t kSmallestRecordBytes = 2 + 1 + 8 + 8;

// Starts at the last byte and shifts the earlier ones in below it, so the bytes 01 02 give 0x0201
// on any machine. count may be at most 8.
uint64_t LittleEndian(const uint8_t* bytes, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// Reads exactly count bytes; false on a short read.
bool ReadExact(std::istream& in, uint8_t* dest, size_t count) {
    in.read(reinterpret_cast<char*>(dest), static_cast<std::streamsize>(count));
    return static_cast<size_t>(in.gcount()) == count && !in.fail();
}

// Refusals in ReadPackDirectory return through here, so records accepted before the bad one do not
// stay behind in out.
PackError Refuse(PackReader& out, PackError error) {
    out.entries.clear();
    return error;
}

}  // namespace

std::string AssetPath(std::string_view path) {
    std::string name(path);
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    // start moves over matched prefixes and the text is cut once at the end. It advances only past
    // text that matched, so it stays within the name. "././assets/assets/a" becomes "assets/a".
    size_t start = 0;
    while (name.compare(start, kDotSlash.size(), kDotSlash) == 0) start += kDotSlash.size();
    if (name.compare(start, kAssetsPrefix.size(), kAssetsPrefix) == 0) start += kAssetsPrefix.size();
    return name.substr(start);
}

const char* PackErrorText(PackError error) {
    switch (error) {
        case PackError::None: return "accepted";
        case PackError::NotOpened: return "the file does not open";
        case PackError::TooShort: return "shorter than the 12-byte header";
        case PackError::BadHeader: return "not a pack (magic is not KARV)";
        case PackError::BadVersion: return "unknown pack version";
        case PackError::TruncatedRecord: return "a directory record runs past the end";
        case PackError::EmptyName: return "a directory record has an empty name";
        case PackError::EntryOutOfRange: return "an entry lies outside the file";
    }
    return "unknown";
}

// An exact, case-sensitive match, so name must already have the AssetPath form. The pointer is
// into entries and dies when ReadPackDirectory clears them.
const PackReader::Entry* PackReader::Find(const std::string& name) const {
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

PackError ReadPackDirectory(std::istream& in, uint64_t fileSize, PackReader& out) {
    out.entries.clear();
    // Also keeps the subtraction of the header size below from wrapping round.
    if (fileSize < kHeaderBytes) return Refuse(out, PackError::TooShort);

    std::array<uint8_t, kHeaderBytes> header{};
    if (!ReadExact(in, header.data(), header.size())) return Refuse(out, PackError::BadHeader);
    if (LittleEndian(header.data() + 4, 4) != 1) return Refuse(out, PackError::BadVersion);
    if (header[0] != 'K' || header[1] != 'A' || header[2] != 'R' || header[3] != 'V') {
        return Refuse(out, PackError::BadHeader);
    }
    // In a 50-byte file 38 bytes follow the header, room for two of the smallest records, so a
    // count of 3 is refused.
    const uint64_t count = LittleEndian(header.data() + 8, 4);
    // Every record takes at least 19 bytes, so a count the file cannot hold is
    // refused before a single record is read.
    if (count > (fileSize - kHeaderBytes) / kSmallestRecordBytes) return Refuse(out, PackError::TruncatedRecord);

    uint64_t position = kHeaderBytes;
    std::string name;
    for (uint64_t i = 0; i < count; ++i) {
        std::array<uint8_t, 2> lengthBytes{};
        if (!ReadExact(in, lengthBytes.data(), lengthBytes.size())) return Refuse(out, PackError::TruncatedRecord);
        const uint64_t length = LittleEndian(lengthBytes.data(), 2);
        if (length == 0) return Refuse(out, PackError::EmptyName);
        // The length field is counted before the test, so the subtraction gives the bytes left for
        // the name and its 16 bytes of offset and size. The name buffer is resized after that
        // test, not before.
        position += 2;
        if (length + 16 > fileSize - position) return Refuse(out, PackError::TruncatedRecord);
        name.resize(static_cast<size_t>(length));
        if (!ReadExact(in, reinterpret_cast<uint8_t*>(name.data()), name.size())) {
            return Refuse(out, PackError::TruncatedRecord);
        }
        std::array<uint8_t, 16> place{};
        if (!ReadExact(in, place.data(), place.size())) return Refuse(out, PackError::TruncatedRecord);
        position += length + 16;
        const uint64_t offset = LittleEndian(place.data(), 8);
        const uint64_t size = LittleEndian(place.data() + 8, 8);
        // Written as a subtraction because offset + size could wrap for a huge size; the first
        // test keeps the subtraction itself from wrapping. In a 100-byte file, offset 90 with size
        // 10 passes and size 11 does not, while offset 100 with size 0 is accepted.
        if (offset > fileSize || fileSize - offset < size) return Refuse(out, PackError::EntryOutOfRange);
        out.entries.try_emplace(name, PackReader::Entry{offset, size});  // the first record stands
    }
    return PackError::None;
}

bool ReadPackBytes(std::istream& stream, uint64_t offset, uint8_t* dest, uint64_t size) {
    // An earlier read that hit the end leaves fail bits set, and the seek would then fail as well.
    stream.clear();
    // streamoff is signed; a larger offset would not survive the cast.
    if (offset > static_cast<uint64_t>(std::numeric_limits<std::streamoff>::max())) return false;
    stream.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    if (stream.fail()) return false;
    // Zero bytes count as read once the seek has worked, and dest is not touched.
    if (size == 0) return true;
    if (size > static_cast<uint64_t>(std::numeric_limits<std::streamsize>::max())) return false;
    stream.read(reinterpret_cast<char*>(dest), static_cast<std::streamsize>(size));
    return !stream.fail() && static_cast<uint64_t>(stream.gcount()) == size;
}

}  // namespace norvik
