// Draws the game's icon with the game's own shapes and rasterizer: a plywood wall at sunset
// with a route of coral holds, a climber reaching for the top and a gold star over it. Writes
// PNGs of the asked sizes and the same drawing as an SVG.
//
//     topout_icon OUTDIR 48 128 256

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/render/Png.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/store/AtomicFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2;

Color Hex(unsigned rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}

std::string SvgColor(Color c) {
    char text[32];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return text;
}

// Draws every shape twice over: into a draw list (scaled to the icon's size) and into SVG
// elements in a 256-unit square.
class IconPainter {
public:
    IconPainter(engine::DrawList& list, float size) : shapes(list), scale(size / 256.f) {
        shapes.SetTransform(engine::Affine2::Scale({scale, scale}));
    }

    void Gradient(Vector2 min, Vector2 size, float radius, Color top, Color bottom) {
        // A rounded square as one convex polygon, each corner point coloured by its height: the
        // triangles blend a colour that is linear in y exactly.
        std::vector<Vector2> points;
        std::vector<Color> colors;
        const Vector2 centers[] = {{min.x + size.x - radius, min.y + radius},
                                   {min.x + size.x - radius, min.y + size.y - radius},
                                   {min.x + radius, min.y + size.y - radius},
                                   {min.x + radius, min.y + radius}};
        constexpr int kSteps = 12;
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= kSteps; ++i) {
                const float angle = -1.5707963f + (corner + static_cast<float>(i) / kSteps) * 1.5707963f;
                const Vector2 p{centers[corner].x + radius * std::cos(angle), centers[corner].y + radius * std::sin(angle)};
                const float t = (p.y - min.y) / size.y;
                points.push_back(p);
                colors.push_back({top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                                  top.b + (bottom.b - top.b) * t, 1});
            }
        shapes.ConvexPolygon(points, colors);
        svg += "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
               SvgColor(top) + "\"/><stop offset=\"1\" stop-color=\"" + SvgColor(bottom) +
               "\"/></linearGradient></defs>\n";
        svg += Format("<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"url(#sky)\"/>\n", min.x,
                      min.y, size.x, size.y, radius);
    }
    void RoundedRect(Vector2 min, Vector2 size, float radius, Color c) {
        shapes.RoundedRect(min, size, radius, c);
        svg += Format("<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"%g\" fill=\"%s\"/>\n", min.x, min.y,
                      size.x, size.y, radius, SvgColor(c).c_str());
    }
    void Circle(Vector2 center, float radius, Color c) {
        shapes.Circle(center, radius, c);
        svg += Format("<circle cx=\"%g\" cy=\"%g\" r=\"%g\" fill=\"%s\"/>\n", center.x, center.y, radius,
                      SvgColor(c).c_str());
    }
    void Line(Vector2 from, Vector2 to, float width, Color c) {
        shapes.Line(from, to, width, c);
        svg += Format("<line x1=\"%g\" y1=\"%g\" x2=\"%g\" y2=\"%g\" stroke=\"%s\" stroke-width=\"%g\" "
                      "stroke-linecap=\"round\"/>\n",
                      from.x, from.y, to.x, to.y, SvgColor(c).c_str(), width);
    }
    void Star(Vector2 center, float outer, Color fill) {
        // Five points, fanned from the centre as ten thin slices (the star is not convex).
        Vector2 points[10];
        for (int i = 0; i < 10; ++i) {
            const float angle = -1.5707963f + i * 0.6283185f;
            const float r = i % 2 ? outer * 0.45f : outer;
            points[i] = {center.x + r * std::cos(angle), center.y + r * std::sin(angle)};
        }
        std::string path;
        for (int i = 0; i < 10; ++i) {
            const Vector2 tri[] = {center, points[i], points[(i + 1) % 10]};
            shapes.ConvexPolygon(tri, fill);
            path += Format("%g,%g ", points[i].x, points[i].y);
        }
        svg += "<polygon points=\"" + path + "\" fill=\"" + SvgColor(fill) + "\"/>\n";
    }

    std::string Svg() const {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n" +
               svg + "</svg>\n";
    }

private:
    template <typename... A>
    static std::string Format(const char* format, A... args) {
        char text[256];
        std::snprintf(text, sizeof text, format, args...);
        return text;
    }

    engine::ShapeBuilder shapes;
    float scale;
    std::string svg;
};

void Paint(IconPainter& p) {
    p.Gradient({8, 8}, {240, 240}, 48, Hex(0xFF9E7A), Hex(0x5D4A8A));
    // The wall, a plywood slab leaning into the sky, and the mat it stands on.
    p.RoundedRect({58, 30}, {140, 196}, 14, Hex(0xD9C3A0));
    p.RoundedRect({40, 214}, {176, 22}, 10, Hex(0x2C3E63));
    // The route: coral holds going up, the top one larger.
    const Vector2 holds[] = {{92, 190}, {150, 168}, {104, 132}, {156, 100}, {120, 64}};
    for (size_t i = 0; i < std::size(holds); ++i) p.Circle(holds[i], i + 1 == std::size(holds) ? 13.f : 10.f, Hex(0xB84A3C));
    for (const Vector2 h : holds) p.Circle({h.x - 2, h.y - 2}, 5, Hex(0xF26D5B));
    // The climber: hands on the two holds above, feet on the two below, reaching up.
    const Color body = Hex(0x23303F);
    const Vector2 hip{128, 150}, neck{130, 112}, head{131, 95};
    p.Line(hip, neck, 16, body);
    p.Circle(head, 12, body);
    p.Line(neck, {154, 102}, 8, body);  // to the hold up right
    p.Line(neck, {122, 70}, 8, body);   // reaching for the top
    p.Line(hip, {150, 166}, 9, body);   // foot right
    p.Line(hip, {106, 134}, 9, body);   // knee left
    p.Line({106, 134}, {96, 186}, 8, body);
    p.Star({196, 48}, 30, Hex(0xFFC93C));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: topout_icon OUTDIR SIZE...\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::cerr << "topout_icon: size " << argv[i] << " is not from 16 to 1024\n";
            return 2;
        }
        engine::DrawList list;
        list.clearColor = {0, 0, 0, 0};
        IconPainter painter(list, static_cast<float>(size));
        Paint(painter);
        engine::TextureStore textures;
        engine::Picture picture(size, size);
        engine::SoftwareRasterizer().Render(list, textures, picture);
        std::string error;
        const std::string path = (out / ("topout-" + std::to_string(size) + ".png")).string();
        if (!engine::WritePng(path, picture, &error)) {
            std::cerr << "topout_icon: " << path << ": " << error << "\n";
            return 1;
        }
        if (i + 1 == argc) {
            engine::DrawList unused;
            IconPainter svg(unused, 256);
            Paint(svg);
            std::string problem;
            if (!engine::WriteFileAtomic((out / "topout.svg").string(), svg.Svg(), &problem)) {
                std::cerr << "topout_icon: topout.svg: " << problem << "\n";
                return 1;
            }
        }
    }
    return 0;
}
