#pragma once

#include "game/content/ContentRecords.h"

#include <string>

// A route as a short text a player can send to a friend: its size, its holds and their locks,
// in the characters A-Z a-z 0-9 - _ (safe in a web address), with a checksum so that a code
// cut short or mistyped is refused rather than read as another route.
//
// Layout: one character for the version, then a stream of 6-bit characters holding the code's
// own length (Elias gamma), the width - 1 (6 bits) and height - 1 (9 bits), then every cell
// from the lowest row up, left to right: 0 for bare wall, or 1, the hold code (3 bits), and 0
// for no lock or 1 and the locked sides (4 bits: left, up, right, down). Zero bits pad the last
// character. Three characters of CRC-16 over everything before them end the code.

namespace topout {

inline constexpr int kShareCodeVersion = 1;

// The code of a route's holds and locks. False with `problem` when the route has something a
// code cannot carry (a hold code above 7, a size beyond the largest route).
bool EncodeShareCode(const RouteContent& route, std::string& code, std::string& problem);

// The route of a code, named `routeID`, with no star goals yet. False with `problem`, one
// sentence a player can read ("the code is cut short"), when the code is empty, holds a
// character no code has, is of another version, is cut or altered, or describes no route the
// game would play (no start hold, no top). Whether it can be climbed is the solver's to say.
bool DecodeShareCode(const std::string& code, const std::string& routeID, RouteContent& route,
                     std::string& problem);

// The code as typed or pasted: spaces, line breaks and a leading "#route=" (or a whole web
// address ending in one) left out.
std::string TrimShareCode(const std::string& text);

} // namespace topout
