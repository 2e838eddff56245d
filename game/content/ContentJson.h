#pragma once

#include <string>

// The JSON form of the content files and of the save file. Members are matched by exact name;
// members a record does not have are ignored and missing ones keep the record's defaults; a list
// that is null counts as missing. A member of the wrong type fails the whole document with a
// message naming where it is, e.g. "holdsData.holdArrayFlat[3]: expected a number". Nothing
// throws out of these functions; on failure `out` is left as it was.

namespace topout {

struct Metadata;
struct RouteContent;
struct SaveGame;

bool ParseMetadata(const std::string& text, Metadata& out, std::string& error);
bool ParseRouteContent(const std::string& text, RouteContent& out, std::string& error);
bool ParseSaveGame(const std::string& text, SaveGame& out, std::string& error);

// Compact JSON, members in field order. Text that is not valid UTF-8 is written with
// replacement characters rather than failing.
std::string WriteMetadata(const Metadata& metadata);
std::string WriteRouteContent(const RouteContent& content);
// Without the line break the save file ends with.
std::string WriteSaveGame(const SaveGame& save);

} // namespace topout
