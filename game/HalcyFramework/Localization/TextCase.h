#pragma once
// Capitals for headers and buttons in every language the game ships: Latin (with the
// accents of Portuguese) and Cyrillic letters take their capital form; scripts
// without case (Korean, Japanese, Chinese) and rich-text tags pass through unchanged.
//
//   label.SetText(TextCase::ToUpper("Связь потеряна"));  // "СВЯЗЬ ПОТЕРЯНА"
#include <string>
#include <string_view>

namespace TextCase {

std::string ToUpper(std::string_view utf8);

}  // namespace TextCase
