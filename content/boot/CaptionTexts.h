#pragma once
// The text id behind each fixed caption the screens are built with, so every label the
// player reads comes from the text table in the chosen language. The builders keep writing
// the English caption (it names the label in the code and in the state dumps); a caption
// missing here is shown as written, and the table tools check that every id listed has its
// six languages.
#include <optional>
#include <string_view>

#include "game/DataTable/Enum/TextEnum.h"

namespace content::boot {

std::optional<TextEnum> CaptionText(std::string_view caption);

}  // namespace content::boot
