#include "engine/render/SoftwareRasterizer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <cmath>

namespace engine {

namespace {

// Positions are snapped to 1/256 pixel: enough that seams between triangles close exactly, and
// small enough that the edge products of any sane coordinate fit in 64 bits.
constexpr int kSubBits = 8;
constexpr int64_t kSub = int64_t{1} << kSubBits;
constexpr int64_t kHalfPixel = kSub / 2;
// Coordinates beyond this are pulled in; such triangles are wildly off-screen anyway.
constexpr float kFarthest = 1 << 20;
// Interpolated values step in 16.16 fixed point.
constexpr double kFixed = 65536.0;

int64_t FloorDiv(int64_t a, int64_t b) { // b > 0
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// Rounding by hand: the library's lround is a call, and this runs for every vertex.
int64_t Snap(float v) {
    if (!std::isfinite(v)) v = 0;
    const double scaled = static_cast<double>(std::clamp(v, -kFarthest, kFarthest)) * kSub;
    return static_cast<int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

// A colour channel held to 0..1; not a number (a colour worked out from a zero length) is 0.
float Unit(float v) { return v > 0 ? std::min(v, 1.0f) : 0.0f; }

uint32_t Byte(float unit) { return static_cast<uint32_t>(Unit(unit) * 255 + 0.5f); }

uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// x * y / 255, rounded, for bytes.
uint32_t Mul255(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Straight-alpha "over": the result's alpha is a + dst.a (1 - a), its colour the weighted mix.
inline uint32_t Over(uint32_t dst, uint32_t src) {
    const uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    const uint32_t da = dst >> 24;
    if (da == 255) {
        // The usual case, an opaque frame: two channels a multiply.
        const uint32_t a = sa + (sa >> 7), ia = 256 - a;
        const uint32_t rb = (((src & 0xFF00FFu) * a + (dst & 0xFF00FFu) * ia) >> 8) & 0xFF00FFu;
        const uint32_t g = (((src & 0x00FF00u) * a + (dst & 0x00FF00u) * ia) >> 8) & 0x00FF00u;
        return rb | g | 0xFF000000u;
    }
    if (da == 0) return src;
    const uint32_t keep = da * (255 - sa);  // destination weight, times 255
    const uint32_t total = sa * 255 + keep; // result alpha, times 255
    auto mix = [&](int shift) {
        const uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        return (s * sa * 255 + d * keep + total / 2) / total;
    };
    return Pack(mix(0), mix(8), mix(16), (total + 127) / 255);
}

// Linear mix of two packed pixels, f from 0 (p) to 256 (q), all four channels.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((p & 0xFF00FFu) * g + (q & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    const uint32_t ag = ((((p >> 8) & 0xFF00FFu) * g + ((q >> 8) & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    return rb | ag << 8;
}

inline uint32_t Tint(uint32_t texel, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return Pack(Mul255(texel & 0xFF, r), Mul255((texel >> 8) & 0xFF, g), Mul255((texel >> 16) & 0xFF, b),
                Mul255(texel >> 24, a));
}

// 16.16 fixed point to a byte, rounded, so a rim's inner edge is exactly opaque.
inline uint32_t ClampByte(int32_t fixed) {
    return static_cast<uint32_t>(std::clamp((fixed + 0x8000) >> 16, 0, 255));
}

// A value across the triangle: at pixel (x, y) it is c + dx * x + dy * y (pixel centres).
struct Plane {
    double c = 0, dx = 0, dy = 0;
    double At(int x, int y) const { return c + dx * x + dy * y; }
};

int64_t Round64(double v) { return static_cast<int64_t>(v + (v < 0 ? -0.5 : 0.5)); }

// Per row: the fixed-point start and step of a plane.
struct Stepper {
    int64_t value, step;
    Stepper(const Plane& p, int x, int y)
        : value(Round64(p.At(x, y) * kFixed)), step(Round64(p.dx * kFixed)) {}
};

struct Triangle {
    double x[3], y[3]; // snapped positions, pixels
    double area2;      // twice the area, positive
    Plane PlaneOf(double a0, double a1, double a2) const {
        const double dx = ((a1 - a0) * (y[2] - y[0]) - (a2 - a0) * (y[1] - y[0])) / area2;
        const double dy = ((a2 - a0) * (x[1] - x[0]) - (a1 - a0) * (x[2] - x[0])) / area2;
        return {a0 + dx * (0.5 - x[0]) + dy * (0.5 - y[0]), dx, dy};
    }
};

// ---- span shaders: each draws `count` pixels of one row from pixel (x, y) ----
//
// `Opaque` shaders know every pixel of the target is opaque (a frame cleared to an opaque
// colour stays so under "over"): their blend has no branches, which lets the compiler run
// several pixels at once.

template <bool Opaque> inline uint32_t Blend(uint32_t dst, uint32_t src) {
    if constexpr (Opaque) {
        const uint32_t sa = src >> 24, a = sa + (sa >> 7), ia = 256 - a;
        const uint32_t rb = (((src & 0xFF00FFu) * a + (dst & 0xFF00FFu) * ia) >> 8) & 0xFF00FFu;
        const uint32_t g = (((src & 0x00FF00u) * a + (dst & 0x00FF00u) * ia) >> 8) & 0x00FF00u;
        return rb | g | 0xFF000000u;
    } else {
        return Over(dst, src);
    }
}

template <bool Opaque> struct FillOpaque {
    uint32_t color;
    void Row(uint32_t* dst, int, int, int count) const { std::fill(dst, dst + count, color); }
};

template <bool Opaque> struct BlendConstant {
    uint32_t color;
    void Row(uint32_t* dst, int, int, int count) const {
        if constexpr (Opaque) {
            // The source's share of each pixel is the same everywhere: worked out once.
            const uint32_t sa = color >> 24, a = sa + (sa >> 7), ia = 256 - a;
            const uint32_t rb = (color & 0xFF00FFu) * a, g = (color & 0x00FF00u) * a;
            for (int i = 0; i < count; ++i) {
                const uint32_t d = dst[i];
                dst[i] = ((((d & 0xFF00FFu) * ia + rb) >> 8) & 0xFF00FFu) |
                         ((((d & 0x00FF00u) * ia + g) >> 8) & 0x00FF00u) | 0xFF000000u;
            }
        } else {
            for (int i = 0; i < count; ++i)
                dst[i] = Over(dst[i], color);
        }
    }
};

// A gradient that only changes from row to row (skies, vertical gradients): one colour a row.
template <bool Opaque> struct RowGradient {
    Plane r, g, b, a;
    void Row(uint32_t* dst, int x, int y, int count) const {
        auto byte = [&](const Plane& p) {
            return static_cast<uint32_t>(std::clamp(Round64(p.At(x, y)), int64_t{0}, int64_t{255}));
        };
        const uint32_t color = Pack(byte(r), byte(g), byte(b), byte(a));
        if ((color >> 24) == 255)
            FillOpaque<Opaque>{color}.Row(dst, x, y, count);
        else if (color >> 24)
            BlendConstant<Opaque>{color}.Row(dst, x, y, count);
    }
};

// One colour whose alpha changes: the soft rims.
template <bool Opaque> struct BlendAlphaRamp {
    uint32_t rgb;
    Plane alpha;
    void Row(uint32_t* dst, int x, int y, int count) const {
        Stepper a(alpha, x, y);
        int32_t av = static_cast<int32_t>(a.value);
        const int32_t as = static_cast<int32_t>(a.step);
        for (int i = 0; i < count; ++i, av += as) {
            const uint32_t a8 = ClampByte(av);
            if (Opaque || a8 != 0) dst[i] = Blend<Opaque>(dst[i], rgb | a8 << 24);
        }
    }
};

template <bool Opaque> struct BlendGradient {
    Plane r, g, b, a;
    void Row(uint32_t* dst, int x, int y, int count) const {
        Stepper sr(r, x, y), sg(g, x, y), sb(b, x, y), sa(a, x, y);
        int32_t vr = static_cast<int32_t>(sr.value), vg = static_cast<int32_t>(sg.value);
        int32_t vb = static_cast<int32_t>(sb.value), va = static_cast<int32_t>(sa.value);
        const int32_t dr = static_cast<int32_t>(sr.step), dg = static_cast<int32_t>(sg.step);
        const int32_t db = static_cast<int32_t>(sb.step), da = static_cast<int32_t>(sa.step);
        for (int i = 0; i < count; ++i, vr += dr, vg += dg, vb += db, va += da) {
            const uint32_t a8 = ClampByte(va);
            if (Opaque || a8 != 0)
                dst[i] = Blend<Opaque>(dst[i], Pack(ClampByte(vr), ClampByte(vg), ClampByte(vb), a8));
        }
    }
};

// Where the stretch of texels from `i` whose alpha is `Alpha` (0 or 255) ends, looked at eight
// at a time while it lasts.
template <uint32_t Alpha> int RunEnd(const uint32_t* texels, int i, int count) {
    for (; i + 8 <= count; i += 8) {
        uint32_t all = Alpha ? 0xFFFFFFFFu : 0;
        for (int k = 0; k < 8; ++k)
            all = Alpha ? all & texels[i + k] : all | texels[i + k];
        if ((all >> 24) != Alpha) break;
    }
    while (i < count && (texels[i] >> 24) == Alpha) ++i;
    return i;
}

// Texels one to one with pixels (glyphs, pictures on whole pixels): no filtering needed.
template <bool Opaque> struct TextureExact {
    const Picture* texture;
    int offsetX, offsetY;
    uint32_t r, g, b, a;
    bool white;
    void Row(uint32_t* dst, int x, int y, int count) const {
        const int ty = std::clamp(y + offsetY, 0, texture->height - 1);
        const uint32_t* row = texture->rgba.data() + static_cast<size_t>(ty) * texture->width;
        const int last = texture->width - 1;
        // The run inside the texture needs no clamping: the common case, done plainly.
        const int from = std::clamp(-offsetX - x, 0, count),
                  to = std::clamp(last - offsetX - x + 1, from, count);
        for (int i = 0; i < from; ++i)
            Put(dst[i], row[0]);
        if (from < to) {
            const uint32_t* texels = row + (x + from + offsetX);
            uint32_t* out = dst + from;
            const int run = to - from;
            if (white) {
                // Mostly opaque or clear texels (cached layers, pictures): the opaque stretches
                // copied whole, the clear ones passed over, the rest blended.
                for (int i = 0; i < run;) {
                    const int j = RunEnd<255>(texels, i, run);
                    if (j > i) std::memcpy(out + i, texels + i, static_cast<size_t>(j - i) * sizeof(uint32_t));
                    for (i = RunEnd<0>(texels, j, run); i < run; ++i) {
                        const uint32_t alpha = texels[i] >> 24;
                        if (alpha == 255 || alpha == 0) break;
                        out[i] = Blend<Opaque>(out[i], texels[i]);
                    }
                }
            } else {
                for (int i = 0; i < run; ++i)
                    out[i] = Blend<Opaque>(out[i], Tint(texels[i], r, g, b, a));
            }
        }
        for (int i = to; i < count; ++i)
            Put(dst[i], row[last]);
    }
    void Put(uint32_t& pixel, uint32_t texel) const {
        if (!white) texel = Tint(texel, r, g, b, a);
        pixel = Blend<Opaque>(pixel, texel);
    }
};

template <bool Opaque> struct TextureBilinear {
    const Picture* texture;
    Plane u, v; // in texels, minus half a texel: integer values are texel centres
    Plane r, g, b, a;
    bool white; // colour is constant opaque white
    void Row(uint32_t* dst, int x, int y, int count) const {
        Stepper su(u, x, y), sv(v, x, y);
        Stepper sr(r, x, y), sg(g, x, y), sb(b, x, y), sa(a, x, y);
        const int lastX = texture->width - 1, lastY = texture->height - 1;
        const uint32_t* pixels = texture->rgba.data();
        const size_t stride = static_cast<size_t>(texture->width);
        int64_t tu = su.value, tv = sv.value;
        int32_t vr = static_cast<int32_t>(sr.value), vg = static_cast<int32_t>(sg.value);
        int32_t vb = static_cast<int32_t>(sb.value), va = static_cast<int32_t>(sa.value);
        for (int i = 0; i < count; ++i) {
            const int64_t cu = std::clamp<int64_t>(tu, 0, int64_t{lastX} << 16);
            const int64_t cv = std::clamp<int64_t>(tv, 0, int64_t{lastY} << 16);
            const int x0 = static_cast<int>(cu >> 16), y0 = static_cast<int>(cv >> 16);
            const int x1 = std::min(x0 + 1, lastX), y1 = std::min(y0 + 1, lastY);
            const uint32_t fx = static_cast<uint32_t>((cu >> 8) & 0xFF),
                           fy = static_cast<uint32_t>((cv >> 8) & 0xFF);
            const uint32_t* r0 = pixels + static_cast<size_t>(y0) * stride;
            const uint32_t* r1 = pixels + static_cast<size_t>(y1) * stride;
            const uint32_t top = Lerp(r0[x0], r0[x1], fx), bottom = Lerp(r1[x0], r1[x1], fx);
            uint32_t texel = Lerp(top, bottom, fy);
            if (!white) texel = Tint(texel, ClampByte(vr), ClampByte(vg), ClampByte(vb), ClampByte(va));
            if (texel >> 24) dst[i] = Blend<Opaque>(dst[i], texel);
            tu += su.step;
            tv += sv.step;
            vr += static_cast<int32_t>(sr.step);
            vg += static_cast<int32_t>(sg.step);
            vb += static_cast<int32_t>(sb.step);
            va += static_cast<int32_t>(sa.step);
        }
    }
};

// ---- coverage ----

struct Edge {
    int64_t stepX, stepY, origin, bias;
};

struct Bounds {
    int x0, y0, x1, y1; // inclusive pixels
};

// floor(m / d) for one edge, row after row: m grows by the same step each row, so the quotient
// and remainder are carried along instead of divided out again (d > 0).
struct EdgeWalk {
    int64_t quotient = 0, remainder = 0, stepQuotient = 0, stepRemainder = 0, divisor = 1;
    EdgeWalk() = default;
    EdgeWalk(int64_t m, int64_t step, int64_t d) : divisor(d) {
        quotient = FloorDiv(m, d);
        remainder = m - quotient * d;
        stepQuotient = FloorDiv(step, d);
        stepRemainder = step - stepQuotient * d;
    }
    void Next() {
        quotient += stepQuotient;
        remainder += stepRemainder;
        if (remainder >= divisor) {
            remainder -= divisor;
            ++quotient;
        }
    }
};

// Walks the rows of the triangle, finding each row's run of covered pixel centres exactly from
// the three edge functions, and hands the runs to the shader. A pixel is inside an edge where
// origin + stepX * column + stepY * row >= bias; each edge bounds the run on one side.
// A small triangle (a rim of a shape, most of them) steps its edge functions from pixel to pixel
// along each row, which costs less than setting up the walks' divisions. The runs are the same.
constexpr int kTestedPixels = 64;
// A triangle this narrow (the rim down a long side) steps along its rows whatever its height.
constexpr int kSteppedWidth = 8;

template <class Shader>
long CoverStepped(const Edge (&edges)[3], const Bounds& box, Picture& target, const Shader& shader) {
    long covered = 0;
    const int width = box.x1 - box.x0 + 1;
    const int64_t s0 = edges[0].stepX, s1 = edges[1].stepX, s2 = edges[2].stepX;
    int64_t r0 = edges[0].origin - edges[0].bias, r1 = edges[1].origin - edges[1].bias,
            r2 = edges[2].origin - edges[2].bias;
    for (int y = box.y0; y <= box.y1; ++y) {
        // Inside all three edges where none of the values is negative.
        int64_t w0 = r0, w1 = r1, w2 = r2;
        int lo = 0;
        for (; lo < width && (w0 | w1 | w2) < 0; ++lo) w0 += s0, w1 += s1, w2 += s2;
        int hi = lo;
        for (; hi < width && (w0 | w1 | w2) >= 0; ++hi) w0 += s0, w1 += s1, w2 += s2;
        if (hi > lo) {
            shader.Row(&target.At(box.x0 + lo, y), box.x0 + lo, y, hi - lo);
            covered += hi - lo;
        }
        r0 += edges[0].stepY;
        r1 += edges[1].stepY;
        r2 += edges[2].stepY;
    }
    return covered;
}

template <class Shader>
long Cover(const Edge (&edges)[3], const Bounds& box, Picture& target, const Shader& shader) {
    const int width = box.x1 - box.x0;
    if (width < kSteppedWidth || (width + 1) * (box.y1 - box.y0 + 1) <= kTestedPixels)
        return CoverStepped(edges, box, target, shader);
    long covered = 0;
    EdgeWalk walks[3];
    for (int k = 0; k < 3; ++k) {
        const Edge& e = edges[k];
        if (e.stepX != 0) walks[k] = EdgeWalk(e.origin - e.bias, e.stepY, e.stepX > 0 ? e.stepX : -e.stepX);
    }
    for (int y = box.y0; y <= box.y1; ++y) {
        int64_t lo = 0, hi = width;
        const int64_t row = y - box.y0;
        for (int k = 0; k < 3; ++k) {
            const Edge& e = edges[k];
            if (e.stepX > 0)
                lo = std::max(lo, -walks[k].quotient);
            else if (e.stepX < 0)
                hi = std::min(hi, walks[k].quotient);
            else if (e.origin + e.stepY * row < e.bias)
                hi = -1;
            walks[k].Next();
        }
        if (lo > hi) continue;
        const int x = box.x0 + static_cast<int>(lo);
        const int count = static_cast<int>(hi - lo + 1);
        shader.Row(&target.At(x, y), x, y, count);
        covered += count;
    }
    return covered;
}

struct Clip {
    int x0, y0, x1, y1; // exclusive x1, y1
};

Clip ClipOf(const DrawCommand& command, const Picture& target) {
    Clip clip{0, 0, target.width, target.height};
    if (!command.clipped) return clip;
    clip.x0 = std::max(clip.x0, command.clip.x);
    clip.y0 = std::max(clip.y0, command.clip.y);
    clip.x1 = std::min(clip.x1, command.clip.x + std::max(command.clip.width, 0));
    clip.y1 = std::min(clip.y1, command.clip.y + std::max(command.clip.height, 0));
    return clip;
}

uint32_t PackColor(const Color& c) { return Pack(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)); }

class TriangleDrawer {
public:
    TriangleDrawer(Picture& target, bool opaqueTarget, SoftwareRasterizer::Stats& stats)
        : image(target), opaque(opaqueTarget), counts(stats) {}

    void Draw(const Vertex* v0, const Vertex* v1, const Vertex* v2, const Picture* texture, const Clip& clip) {
        if (v0->color.a <= 0 && v1->color.a <= 0 && v2->color.a <= 0) return;
        for (const Vertex* corner : {v0, v1, v2})
            if (!std::isfinite(corner->position.x) || !std::isfinite(corner->position.y)) return;
        // Wholly beside the clip (most of a wall's rows in a near view): dropped before snapping.
        const Vector2 &p0 = v0->position, &p1 = v1->position, &p2 = v2->position;
        if (std::max({p0.x, p1.x, p2.x}) < static_cast<float>(clip.x0) ||
            std::min({p0.x, p1.x, p2.x}) > static_cast<float>(clip.x1) ||
            std::max({p0.y, p1.y, p2.y}) < static_cast<float>(clip.y0) ||
            std::min({p0.y, p1.y, p2.y}) > static_cast<float>(clip.y1))
            return;
        int64_t X[3] = {Snap(v0->position.x), Snap(v1->position.x), Snap(v2->position.x)};
        int64_t Y[3] = {Snap(v0->position.y), Snap(v1->position.y), Snap(v2->position.y)};
        const Vertex* v[3] = {v0, v1, v2};
        int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
        if (area == 0) return;
        if (area < 0) {
            std::swap(X[1], X[2]);
            std::swap(Y[1], Y[2]);
            std::swap(v[1], v[2]);
            area = -area;
        }

        Bounds box;
        box.x0 = static_cast<int>(
            std::max<int64_t>(clip.x0, CeilDiv(std::min({X[0], X[1], X[2]}) - kHalfPixel, kSub)));
        box.y0 = static_cast<int>(
            std::max<int64_t>(clip.y0, CeilDiv(std::min({Y[0], Y[1], Y[2]}) - kHalfPixel, kSub)));
        box.x1 = static_cast<int>(
            std::min<int64_t>(clip.x1 - 1, FloorDiv(std::max({X[0], X[1], X[2]}) - kHalfPixel, kSub)));
        box.y1 = static_cast<int>(
            std::min<int64_t>(clip.y1 - 1, FloorDiv(std::max({Y[0], Y[1], Y[2]}) - kHalfPixel, kSub)));
        if (box.x0 > box.x1 || box.y0 > box.y1) return;

        Edge edges[3];
        const int64_t px = int64_t{box.x0} * kSub + kHalfPixel, py = int64_t{box.y0} * kSub + kHalfPixel;
        for (int k = 0; k < 3; ++k) {
            const int a = k, b = (k + 1) % 3;
            const int64_t dx = X[b] - X[a], dy = Y[b] - Y[a];
            // Edges on the top or the left own the pixel centres exactly on them.
            const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
            edges[k] = {-dy * kSub, dx * kSub, dx * (py - Y[a]) - dy * (px - X[a]), topLeft ? 0 : 1};
        }

        Triangle tri;
        for (int k = 0; k < 3; ++k) {
            tri.x[k] = static_cast<double>(X[k]) / kSub;
            tri.y[k] = static_cast<double>(Y[k]) / kSub;
        }
        tri.area2 = static_cast<double>(area) / (kSub * kSub);
        ++counts.triangles;
        counts.pixels +=
            opaque ? Shade<true>(tri, edges, box, v, texture) : Shade<false>(tri, edges, box, v, texture);
    }

private:
    Plane ColorPlane(const Triangle& tri, const Vertex* const* v, float Color::*channel, float scale) const {
        return tri.PlaneOf(Clamp(v[0]->color.*channel) * scale, Clamp(v[1]->color.*channel) * scale,
                           Clamp(v[2]->color.*channel) * scale);
    }
    static double Clamp(float c) { return Unit(c); }

    template <bool Opaque>
    long Shade(const Triangle& tri, const Edge (&edges)[3], const Bounds& box, const Vertex* const* v,
               const Picture* texture) {
        const uint32_t p0 = PackColor(v[0]->color), p1 = PackColor(v[1]->color), p2 = PackColor(v[2]->color);
        const bool flat = p0 == p1 && p0 == p2;
        const bool flatRgb = ((p0 ^ p1) | (p0 ^ p2)) & 0xFFFFFFu ? false : true;
        const uint32_t r = p0 & 0xFF, g = (p0 >> 8) & 0xFF, b = (p0 >> 16) & 0xFF, a = p0 >> 24;

        // One texel is a tint, not a picture: the untextured paths take it.
        const bool sampled = texture && texture->width > 0 && texture->height > 0 && !texture->rgba.empty();
        if (sampled && (texture->width > 1 || texture->height > 1))
            return ShadeTextured<Opaque>(tri, edges, box, v, *texture, flat, r, g, b, a);
        const uint32_t texel = sampled ? texture->rgba[0] : 0xFFFFFFFFu;
        if (texel == 0xFFFFFFFFu && flat) {
            if (a == 0) return 0;
            if (a == 255) return Cover(edges, box, image, FillOpaque<Opaque>{Pack(r, g, b, 255)});
            return Cover(edges, box, image, BlendConstant<Opaque>{Pack(r, g, b, a)});
        }
        const Plane alpha = ColorPlane(tri, v, &Color::a, static_cast<float>(texel >> 24));
        const int wide = box.x1 - box.x0 + 1;
        // Below a quarter of a step across the whole triangle, a channel does not change along a row.
        auto level = [&](const Plane& p) { return std::fabs(p.dx) * wide < 0.25; };
        if (texel == 0xFFFFFFFFu && flatRgb && !level(alpha))
            return Cover(edges, box, image, BlendAlphaRamp<Opaque>{Pack(r, g, b, 0), alpha});
        // A tinted texel scales every channel's plane.
        auto scaled = [&](int shift) { return static_cast<float>((texel >> shift) & 0xFF); };
        const Plane red = ColorPlane(tri, v, &Color::r, scaled(0)),
                    green = ColorPlane(tri, v, &Color::g, scaled(8));
        const Plane blue = ColorPlane(tri, v, &Color::b, scaled(16));
        if (level(red) && level(green) && level(blue) && level(alpha))
            return Cover(edges, box, image, RowGradient<Opaque>{red, green, blue, alpha});
        return Cover(edges, box, image, BlendGradient<Opaque>{red, green, blue, alpha});
    }

    template <bool Opaque>
    long ShadeTextured(const Triangle& tri, const Edge (&edges)[3], const Bounds& box, const Vertex* const* v,
                       const Picture& texture, bool flat, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        const double w = texture.width, h = texture.height;
        const Plane u = tri.PlaneOf(v[0]->uv.x * w - 0.5, v[1]->uv.x * w - 0.5, v[2]->uv.x * w - 0.5);
        const Plane t = tri.PlaneOf(v[0]->uv.y * h - 0.5, v[1]->uv.y * h - 0.5, v[2]->uv.y * h - 0.5);
        const bool white = flat && r == 255 && g == 255 && b == 255 && a == 255;
        if (flat && a == 0) return 0;

        // One texel a pixel, on texel centres: bilinear filtering would give the texel itself.
        constexpr double kExact = 1e-4;
        const double originU = u.At(0, 0), originV = t.At(0, 0);
        const bool exact = flat && std::fabs(u.dx - 1) < kExact && std::fabs(u.dy) < kExact &&
                           std::fabs(t.dx) < kExact && std::fabs(t.dy - 1) < kExact &&
                           std::fabs(originU - std::round(originU)) < 1e-3 &&
                           std::fabs(originV - std::round(originV)) < 1e-3 && std::fabs(originU) < 1e9 &&
                           std::fabs(originV) < 1e9;
        if (exact)
            return Cover(edges, box, image,
                         TextureExact<Opaque>{&texture, static_cast<int>(std::lround(originU)),
                                              static_cast<int>(std::lround(originV)), r, g, b, a, white});
        return Cover(edges, box, image,
                     TextureBilinear<Opaque>{&texture, u, t, ColorPlane(tri, v, &Color::r, 255),
                                             ColorPlane(tri, v, &Color::g, 255),
                                             ColorPlane(tri, v, &Color::b, 255),
                                             ColorPlane(tri, v, &Color::a, 255), white});
    }

    Picture& image;
    bool opaque;
    SoftwareRasterizer::Stats& counts;
};

} // namespace

void Clear(Picture& target, Color color) {
    std::fill(target.rgba.begin(), target.rgba.end(),
              Pack(Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)));
}

namespace {
void DrawAll(const DrawList& list, const TextureStore& textures, Picture& target, bool opaque,
             SoftwareRasterizer::Stats& counts) {
    counts = {};
    if (target.width <= 0 || target.height <= 0) return;
    TriangleDrawer drawer(target, opaque, counts);
    const size_t vertexCount = list.vertices.size();
    for (const DrawCommand& command : list.commands) {
        const Clip clip = ClipOf(command, target);
        if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
        const Picture* texture = textures.Get(command.texture);
        const size_t end =
            std::min<size_t>(list.indices.size(), size_t{command.firstIndex} + command.indexCount);
        for (size_t i = command.firstIndex; i + 3 <= end; i += 3) {
            const uint32_t a = list.indices[i], b = list.indices[i + 1], c = list.indices[i + 2];
            if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
            drawer.Draw(&list.vertices[a], &list.vertices[b], &list.vertices[c], texture, clip);
        }
    }
}
} // namespace

void SoftwareRasterizer::Draw(const DrawList& list, const TextureStore& textures, Picture& target) {
    // Over an opaque pixel gives an opaque pixel, so a target that is opaque now stays so.
    const bool opaque =
        std::all_of(target.rgba.begin(), target.rgba.end(), [](uint32_t p) { return (p >> 24) == 255; });
    DrawAll(list, textures, target, opaque, counts);
}

void SoftwareRasterizer::Render(const DrawList& list, const TextureStore& textures, Picture& target) {
    if (!list.clearFirst) {
        // Every pixel gets opaque paint before anything is blended over it.
        DrawAll(list, textures, target, true, counts);
        return;
    }
    Clear(target, list.clearColor);
    DrawAll(list, textures, target, Byte(list.clearColor.a) == 255, counts);
}

} // namespace engine
