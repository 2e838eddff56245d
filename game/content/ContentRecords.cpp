/*
 * Reads and edits a route's hold grid, decodes lock strings and tests route identifiers. Cell
 * reads and writes go through FlatIndex, which gives an array position or -1, so each caller needs
 * just one test before touching the array. The lock accessors fill an empty lock array from
 * CellCount on first use; the hold array is not resized by its accessors.
 */
#include "game/content/ContentRecords.h"

#include "game/content/HoldCode.h"

#include <cmath>
#include <cstddef>

namespace topout {

namespace {

// Enough for any wall we would author; guards the empty lock array a broken file could
// otherwise ask us to allocate.
constexpr double kMaxCells = 1 << 24;

// trunc(dimensions.x * y + x), or -1 when that lies outside an array of `size` elements.
std::ptrdiff_t FlatIndex(engine::Vector2 dimensions, int x, int y, std::size_t size) {
    // At width 10, cell (3, 2) is index 23. Only the flat index is checked, so callers must keep x
    // within the width: (12, 0) lands on cell (2, 1).
    const double index = std::trunc(static_cast<double>(dimensions.x) * y + x);
    // Written as a negation so that NaN is refused too, before the cast to an integer.
    if (!(index >= 0) || index >= static_cast<double>(size)) return -1;
    return static_cast<std::ptrdiff_t>(index);
}

// Width x height of the record, 0 when the dimensions make no sense.
std::size_t CellCount(engine::Vector2 dimensions) {
    const double width = std::trunc(static_cast<double>(dimensions.x));
    const double height = std::trunc(static_cast<double>(dimensions.y));
    // The product is taken in double, so huge dimensions meet the limit instead of overflowing;
    // 4096 x 4096 is exactly the limit and passes.
    if (!(width > 0) || !(height > 0) || width * height > kMaxCells) return 0;
    return static_cast<std::size_t>(width * height);
}

} // namespace

engine::Vector2 HoldDataRuntime::GetStartPosition() const {
    const float w = dimensions.x;
    if (!(w > 0) || !std::isfinite(w)) return {0, 1};
    for (std::size_t i = 0; i < holdArrayFlat.size(); ++i) {
        if (holdArrayFlat[i] != CodeNumber(HoldCode::Start)) continue;
        // At width 10, index 23 gives row 2 and column 23 - 20 = 3.
        const float row = std::floor(static_cast<float>(i) / w);
        return {static_cast<float>(i) - w * row, row};
    }
    return {0, 1};
}

int HoldDataRuntime::GetHoldType(int x, int y) const {
    const std::ptrdiff_t i = FlatIndex(dimensions, x, y, holdArrayFlat.size());
    return i < 0 ? 0 : holdArrayFlat[static_cast<std::size_t>(i)];
}

void HoldDataRuntime::UpdateHoldType(int x, int y, int newType) {
    const std::ptrdiff_t i = FlatIndex(dimensions, x, y, holdArrayFlat.size());
    if (i >= 0) holdArrayFlat[static_cast<std::size_t>(i)] = newType;
}

std::string HoldDataRuntime::GetLockType(int x, int y) {
    // Entries created here are empty strings, which decode to the same four zeros as "0000".
    if (lockArrayFlat.empty()) {
        lockArrayFlat.assign(CellCount(dimensions), std::string());
        return "0000";
    }
    const std::ptrdiff_t i = FlatIndex(dimensions, x, y, lockArrayFlat.size());
    return i < 0 ? "0000" : lockArrayFlat[static_cast<std::size_t>(i)];
}

void HoldDataRuntime::UpdateLockType(int x, int y, const std::string& newType) {
    if (lockArrayFlat.empty()) lockArrayFlat.assign(CellCount(dimensions), std::string());
    const std::ptrdiff_t i = FlatIndex(dimensions, x, y, lockArrayFlat.size());
    if (i >= 0) lockArrayFlat[static_cast<std::size_t>(i)] = newType;
}

engine::Vector4 HoldDataRuntime::GetLockTypeAsVector(int x, int y) {
    return DecodeLockString(GetLockType(x, y));
}

engine::Vector4 DecodeLockString(const std::string& lock) {
    float sides[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < lock.size() && i < 4; ++i) {
        const char c = lock[i];
        // For example, "10x" becomes (1, 0, -1, 0).
        sides[i] = c >= '0' && c <= '9' ? static_cast<float>(c - '0') : -1.0f;
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

bool IsSafeRouteId(const std::string& id) {
    return id.find('/') == std::string::npos && id.find('\\') == std::string::npos &&
           id.find("..") == std::string::npos && id.find('\0') == std::string::npos;
}

} // namespace topout
