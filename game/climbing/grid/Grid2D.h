#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace topout {

// A [width][height] grid indexed by column, then row. Cells live in one shared block so that a
// cell can be handed out with shared ownership (see CellRef) and keep its address for as long as
// anyone holds it. Grids move but do not copy, so two grids never write into one block.
template <class T> class Grid2D {
public:
    Grid2D() = default;
    Grid2D(int width, int height)
        : w(width > 0 && height > 0 ? width : 0), h(width > 0 && height > 0 ? height : 0),
          cells(std::make_shared<std::vector<T>>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h))) {
    }
    Grid2D(Grid2D&& other) noexcept : w(other.w), h(other.h), cells(std::move(other.cells)) {
        other.w = other.h = 0;
    }
    Grid2D& operator=(Grid2D&& other) noexcept {
        if (this != &other) {
            w = other.w;
            h = other.h;
            cells = std::move(other.cells);
            other.w = other.h = 0;
        }
        return *this;
    }
    Grid2D(const Grid2D&) = delete;
    Grid2D& operator=(const Grid2D&) = delete;

    int width() const { return w; }
    int height() const { return h; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }

    // Nothing outside the grid.
    T* At(int x, int y) { return Contains(x, y) ? &(*cells)[Index(x, y)] : nullptr; }
    const T* At(int x, int y) const { return Contains(x, y) ? &(*cells)[Index(x, y)] : nullptr; }

    // A shared reference to one cell; empty outside the grid.
    std::shared_ptr<const T> CellRef(int x, int y) const {
        if (!Contains(x, y)) return nullptr;
        return std::shared_ptr<const T>(cells, &(*cells)[Index(x, y)]);
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(h) + static_cast<std::size_t>(y);
    }

    int w = 0;
    int h = 0;
    std::shared_ptr<std::vector<T>> cells;
};

} // namespace topout
