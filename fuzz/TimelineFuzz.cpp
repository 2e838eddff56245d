// An input timeline: events in time order, or one error naming a line of the text.
#include "fuzz/FuzzKit.h"
#include "platform/headless/Timeline.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    const headless::TimelineParse parse = headless::ParseTimeline(text, "fuzz.txt");
    if (!parse.ok()) {
        const long lines = std::count(text.begin(), text.end(), '\n') + 1;
        fuzz::Require(parse.error->line >= 0 && parse.error->line <= lines, "an error names a line the text lacks");
        return 0;
    }
    return 0;
}
