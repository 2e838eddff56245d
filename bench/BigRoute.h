#pragma once

// A dense generated route, made up here and never packaged: every cell a hold (medium along the
// bottom, the start in the middle of the row above it so the feet have a hold under them, the
// top hold along the top row, a mix of sizes between) and a lock on every seventh.

#include <string>

namespace bench {

inline std::string BigRouteJson(const std::string& routeID, int columns = 40, int rows = 200) {
    std::string holds, locks;
    for (int i = 0; i < columns * rows; ++i) {
        const int row = i / columns;
        int code = 1 + (i * 7 + row) % 5;
        if (row == 0) code = 3;
        if (row == 1 && i % columns == columns / 2) code = 7;
        if (row == rows - 1) code = 6;
        holds += (i ? "," : "") + std::to_string(code);
        locks += std::string(i ? "," : "") + (i % 7 == 3 && row > 1 && row < rows - 1 ? "\"1001\"" : "\"0000\"");
    }
    const std::string dims = "{\"x\": " + std::to_string(columns) + ", \"y\": " + std::to_string(rows) + "}";
    return "{\"routeData\": {\"routeID\": \"" + routeID +
           "\", \"routeName\": \"Big Wall\", \"gymID\": \"topout\", \"grade\": 3, \"dimensions\": " + dims +
           ", \"starMoves\": [400, 370, 340], \"boulderID\": 0, \"holdColor\": 4, \"canTop\": true},"
           " \"holdsData\": {\"routeID\": \"" + routeID + "\", \"holdArrayFlat\": [" + holds +
           "], \"lockArrayFlat\": [" + locks + "], \"dimensions\": " + dims + "}}";
}

} // namespace bench
