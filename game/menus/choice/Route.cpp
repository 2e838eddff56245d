#include "game/menus/choice/Route.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/choice/ChoiceFlow.h"
#include "game/menus/choice/StarStyle.h"
#include "game/menus/overlay/TextFit.h"

namespace topout {

Route::Route() : starFilled(star_style::kFilled), starEmpty(star_style::kEmpty) {}

void Route::Init(const std::string& name, int grade, int starsFilled) {
    if (nameTextMesh) {
        nameTextMesh->text = name;
        // A long name gets smaller rather than run under the stars.
        FitTextToWidth(*nameTextMesh, nameTextMesh->fontSize, kSmallestName);
        // A phone draws no text below its smallest size: a name still too long takes two lines.
        if (!FitsWidth(*nameTextMesh)) WrapTextToWidth(*nameTextMesh, name);
    }
    if (gradeTextMesh) gradeTextMesh->text = "V" + std::to_string(grade);
    if (!stars) return;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& star = choice_flow::MakeChild(*stars, "Star" + std::to_string(i));
        // Right to left from the row's right edge, so the third star ends the row.
        star.AddComponent<engine::RectTransform>().Pin(
            {1, 0.5f}, {starSize, starSize}, {-static_cast<float>(2 - i) * (starSize + starSpacing), 0});
        auto& image = star.AddComponent<engine::Image>();
        image.shape = engine::Image::Shape::Star;
        image.color = i < starsFilled ? starFilled : starEmpty;
    }
}

} // namespace topout
