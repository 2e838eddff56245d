#pragma once

#include <string>

namespace topout {

struct RouteContent;

// The largest route the game plays, in cells: a bigger one is refused when its file is read,
// before anything of it is built.
inline constexpr int kMaxRouteWidth = 64;
inline constexpr int kMaxRouteHeight = 512;

// Whether a parsed route file describes a route that can be played as it is meant: whole,
// positive dimensions within the largest route, the same in routeData and holdsData; a hold
// code per cell and a lock string per cell (or none); exactly one start hold and at least one
// top hold. When not, `problem` names the field and what is wrong with it, e.g.
// "holdsData.dimensions: 6 x 10 differs from routeData.dimensions 5 x 10".
bool CheckRouteContent(const RouteContent& content, std::string& problem);

} // namespace topout
