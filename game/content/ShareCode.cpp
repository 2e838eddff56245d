/*
 * Turns a route into a short text and back. Encoding packs the cells into bits, puts the code's
 * own length in front and ends with a checksum. Decoding checks the characters, the version, the
 * length and the checksum before it reads a cell, then runs the finished route through
 * CheckRouteContent. BitWriter and BitReader must agree on bit order, and WriteCells and the loop
 * in DecodeShareCode on the layout, so a change to one side needs the same change to the other.
 */
#include "game/content/ShareCode.h"

#include "game/content/RouteFileCheck.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace topout {

namespace {

// A character's position is its 6-bit value, so reordering these would change the meaning of
// existing codes. Version 1, for example, is written as B.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kChecksumChars = 3;
constexpr int kWidthBits = 6;
constexpr int kHeightBits = 9;
constexpr int kCodeBits = 3;
constexpr int kLockBits = 4;
// The longest code: every cell of the largest route a hold with locks.
constexpr uint64_t kMaxLength = 1 + (64ull * 512 * 9 + 80) / 6 + kChecksumChars;

int ValueOf(char c) {
    const size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// CRC-16 (polynomial 0x1021): any run of changed bits up to 16 long, so any one character
// typed wrong, changes it.
uint16_t Crc16(std::string_view text) {
    uint16_t crc = 0xFFFF;
    for (const char c : text) {
        // The next byte enters at the top of the register, and the loop below shifts it out one
        // bit at a time, highest first.
        crc ^= static_cast<uint16_t>(static_cast<uint8_t>(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

class BitWriter {
public:
    // The highest bit goes first, the order in which BitReader::Get rebuilds the value.
    void Put(uint64_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) stream.push_back(((value >> i) & 1) != 0);
    }
    void PutGamma(uint64_t value) {
        // Finds the position of the highest set bit. For 5 (binary 101) length is 2, so two zeros
        // and then 101 are written. The value must be at least 1, since 0 has no set bit to end
        // the run of zeros.
        int length = 0;
        while ((value >> (length + 1)) != 0) ++length;
        Put(0, length);
        Put(value, length + 1);
    }
    // Rounds up to whole characters: 13 bits take 3.
    size_t Chars() const { return (stream.size() + 5) / 6; }
    std::string Text() const {
        std::string text;
        for (size_t i = 0; i < stream.size(); i += 6) {
            int value = 0;
            // Positions past the end of the stream count as 0, which fills the last character with
            // the zero padding OnlyPaddingLeft expects.
            for (size_t b = i; b < i + 6; ++b) value = value * 2 + (b < stream.size() && stream[b] ? 1 : 0);
            text.push_back(kAlphabet[static_cast<size_t>(value)]);
        }
        return text;
    }

private:
    std::vector<bool> stream;
};

class BitReader {
public:
    // Keeps a view, so the characters must outlive the reader. They must also all be in the
    // alphabet, because Get does not check for ValueOf's -1.
    explicit BitReader(std::string_view chars) : text(chars) {}
    // False once the stream is read past its end.
    bool Get(int bits, uint64_t& value) {
        value = 0;
        for (int i = 0; i < bits; ++i) {
            if (at >= text.size() * 6) return false;
            const int digit = ValueOf(text[at / 6]);
            value = value * 2 + static_cast<uint64_t>((digit >> (5 - at % 6)) & 1);
            ++at;
        }
        return true;
    }
    bool GetGamma(uint64_t& value) {
        int zeros = 0;
        uint64_t bit = 0;
        // At the end of the stream Get leaves bit at 0, so the test after the loop refuses a run
        // of zeros with no 1 behind it. The limit of 40 zeros keeps the shift below well inside 64
        // bits.
        while (Get(1, bit) && bit == 0)
            if (++zeros > 40) return false;
        if (bit != 1) return false;
        uint64_t rest = 0;
        if (!Get(zeros, rest)) return false;
        // The 1 that ended the zeros is the value's top bit and has been consumed already, so it
        // is put back here. For 00101, zeros is 2 and rest is 1, giving 4 | 1 = 5.
        value = (1ull << zeros) | rest;
        return true;
    }
    // What is left is the padding of the last character, all zero.
    bool OnlyPaddingLeft() {
        // Padding is at most 5 bits, so 6 or more left over means a whole character was not used.
        if (text.size() * 6 - at >= 6) return false;
        uint64_t pad = 0;
        return Get(static_cast<int>(text.size() * 6 - at), pad) && pad == 0;
    }

private:
    std::string_view text;
    size_t at = 0;
};

// Packs the locked sides with x as the highest bit: x and z locked give 8 + 2 = 10, which
// LockStringOf turns back into "1010". A cell beyond the lock list counts as unlocked.
int LockBitsOf(const HoldDataRuntime& holds, size_t cell) {
    if (cell >= holds.lockArrayFlat.size()) return 0;
    const engine::Vector4 lock = DecodeLockString(holds.lockArrayFlat[cell]);
    return (lock.x == 1 ? 8 : 0) | (lock.y == 1 ? 4 : 0) | (lock.z == 1 ? 2 : 0) | (lock.w == 1 ? 1 : 0);
}

std::string LockStringOf(uint64_t bits) {
    std::string lock = "0000";
    for (int side = 0; side < 4; ++side)
        if ((bits >> (3 - side)) & 1) lock[static_cast<size_t>(side)] = '1';
    return lock;
}

// The cells, from the size on: the body of a code without its length.
bool WriteCells(const HoldDataRuntime& holds, int width, int height, BitWriter& out, std::string& problem) {
    out.Put(static_cast<uint64_t>(width - 1), kWidthBits);
    out.Put(static_cast<uint64_t>(height - 1), kHeightBits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t cell = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            // A hold list shorter than the grid is read as bare wall for the missing cells.
            const int code = cell < holds.holdArrayFlat.size() ? holds.holdArrayFlat[cell] : 0;
            if (code < 0 || code > 7) {
                problem = "the hold code " + std::to_string(code) + " at (" + std::to_string(x) + ", " +
                          std::to_string(y) + ") has no place in a share code (0 to 7)";
                return false;
            }
            // A bare cell costs one bit, and a lock stored on it is not carried over.
            if (code == 0) {
                out.Put(0, 1);
                continue;
            }
            out.Put(1, 1);
            out.Put(static_cast<uint64_t>(code), kCodeBits);
            const int lock = LockBitsOf(holds, cell);
            // The lock bits follow only when a side is locked, so a cell takes 1, 5 or 9 bits.
            out.Put(lock != 0 ? 1 : 0, 1);
            if (lock != 0) out.Put(static_cast<uint64_t>(lock), kLockBits);
        }
    return true;
}

} // namespace

bool EncodeShareCode(const RouteContent& route, std::string& code, std::string& problem) {
    const HoldDataRuntime& holds = route.holdsData;
    // The dimensions are stored as floats and cut to whole cells here.
    const int width = static_cast<int>(holds.dimensions.x), height = static_cast<int>(holds.dimensions.y);
    if (width < 1 || height < 1 || width > kMaxRouteWidth || height > kMaxRouteHeight) {
        problem = "a route of " + std::to_string(width) + " x " + std::to_string(height) +
                  " cells has no share code (1 x 1 to " + std::to_string(kMaxRouteWidth) + " x " +
                  std::to_string(kMaxRouteHeight) + ")";
        return false;
    }
    BitWriter cells;
    // This pass measures the cells and finds any hold code that does not fit. The passes in the
    // loop below write the same cells, so their result need not be checked again.
    if (!WriteCells(holds, width, height, cells, problem)) return false;
    // The length counts itself: try the length the cells alone give, and one more character
    // when writing it pushes the body over a character boundary.
    for (uint64_t length = 1 + cells.Chars() + kChecksumChars;; ++length) {
        BitWriter body;
        body.PutGamma(length);
        WriteCells(holds, width, height, body, problem);
        if (1 + body.Chars() + kChecksumChars != length) continue;
        code = std::string(1, kAlphabet[kShareCodeVersion]) + body.Text();
        BitWriter check;
        // The 16-bit checksum fills 18 bits, so its first two bits are zero. It covers the version
        // character as well as the body.
        check.Put(Crc16(code), 6 * kChecksumChars);
        code += check.Text();
        return true;
    }
}

bool DecodeShareCode(const std::string& code, const std::string& routeID, RouteContent& route,
                     std::string& problem) {
    if (code.empty()) {
        problem = "the code is empty";
        return false;
    }
    // Must come before any BitReader is used, since the reader relies on valid characters.
    for (size_t i = 0; i < code.size(); ++i)
        if (ValueOf(code[i]) < 0) {
            const unsigned char c = static_cast<unsigned char>(code[i]);
            const std::string shown = c > 32 && c < 127 ? std::string(1, code[i]) : "\\x" + std::to_string(c);
            problem = "the code has '" + shown + "' at character " + std::to_string(i + 1) +
                      "; codes are made of A-Z a-z 0-9 - _";
            return false;
        }
    // Tested before the length and checksum, so a code of another version is reported as such and
    // not as damaged.
    if (ValueOf(code[0]) != kShareCodeVersion) {
        problem = "the code is of version " + std::to_string(ValueOf(code[0])) + "; this game reads version " +
                  std::to_string(kShareCodeVersion) + " codes";
        return false;
    }
    const std::string_view text(code);
    uint64_t declared = 0;
    // The reader sees only what lies between the version character and the checksum. For a code of
    // 4 characters or fewer it gets an empty view, which also keeps the subtraction from wrapping
    // below zero.
    BitReader reader(text.substr(1, text.size() > 1 + kChecksumChars ? text.size() - 1 - kChecksumChars : 0));
    const bool hasLength = reader.GetGamma(declared) && declared <= kMaxLength;
    // A shortened code would fail the checksum too. Comparing the lengths first lets the player be
    // told how much is missing.
    if (hasLength && declared > code.size()) {
        problem = "the code is cut short (" + std::to_string(code.size()) + " of its " + std::to_string(declared) +
                  " characters)";
        return false;
    }
    // The shortest form let through is a version, one body character and the checksum. This also
    // guarantees that the substr below starts inside the text.
    if (code.size() < 1 + 1 + kChecksumChars) {
        problem = "the code is cut short";
        return false;
    }
    BitReader sum(text.substr(text.size() - kChecksumChars));
    uint64_t checksum = 0;
    sum.Get(6 * kChecksumChars, checksum);
    if (checksum != Crc16(text.substr(0, text.size() - kChecksumChars))) {
        problem = hasLength && declared != code.size() ? "the code is cut or has characters too many"
                                                       : "the code does not check out: a character is wrong";
        return false;
    }
    // A matching checksum is not enough: the declared length must also be exact.
    if (!hasLength || declared != code.size()) {
        problem = "the code is cut or has characters too many";
        return false;
    }
    uint64_t widthLess = 0, heightLess = 0;
    if (!reader.Get(kWidthBits, widthLess) || !reader.Get(kHeightBits, heightLess)) {
        problem = "the code does not check out: it ends before its route";
        return false;
    }
    // The size is stored less one, so 6 and 9 bits reach 64 and 512. That bounds the cell lists
    // allocated below whatever the code says.
    const int width = static_cast<int>(widthLess) + 1, height = static_cast<int>(heightLess) + 1;
    if (width > kMaxRouteWidth || height > kMaxRouteHeight) {
        problem = "the code names a route of " + std::to_string(width) + " x " + std::to_string(height) +
                  " cells, larger than any route";
        return false;
    }
    RouteContent out;
    HoldDataRuntime& holds = out.holdsData;
    const size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
    holds.holdArrayFlat.assign(cells, 0);
    holds.lockArrayFlat.assign(cells, "0000");
    for (size_t cell = 0; cell < cells; ++cell) {
        uint64_t mark = 0, value = 0, locked = 0, lock = 0;
        bool whole = reader.Get(1, mark);
        if (whole && mark == 1) {
            // A cell marked as a hold but with code 0, or marked as locked with no side locked, is
            // refused. The encoder never writes either, so each cell has a single valid form.
            whole = reader.Get(kCodeBits, value) && value != 0 && reader.Get(1, locked);
            if (whole && locked == 1) whole = reader.Get(kLockBits, lock) && lock != 0;
        }
        if (!whole) {
            problem = "the code does not check out: its cells do not add up";
            return false;
        }
        holds.holdArrayFlat[cell] = static_cast<int>(value);
        holds.lockArrayFlat[cell] = LockStringOf(lock);
    }
    if (!reader.OnlyPaddingLeft()) {
        problem = "the code does not check out: it goes on after its route";
        return false;
    }
    holds.routeID = routeID;
    holds.dimensions = {static_cast<float>(width), static_cast<float>(height)};
    RouteRuntime& data = out.routeData;
    data.routeID = data.routeName = routeID;
    data.gymID = "topout";
    data.grade = 1;
    data.dimensions = holds.dimensions;
    data.canTop = true;
    std::string why;
    // The route is built in a local and moved out only after this check, so a failure leaves the
    // caller's route untouched.
    if (!CheckRouteContent(out, why)) {
        problem = "the code's route cannot be played: " + why;
        return false;
    }
    route = std::move(out);
    return true;
}

std::string TrimShareCode(const std::string& text) {
    std::string code;
    // Blanks go first, so a tag broken across two lines is still found below. The last tag wins,
    // and text without one is kept whole.
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') code.push_back(c);
    const std::string tag = "#route=";
    if (const size_t at = code.rfind(tag); at != std::string::npos) code = code.substr(at + tag.size());
    return code;
}

} // namespace topout
