#pragma once
// The font faces text is drawn with, found through fontconfig: Noto Sans CJK in its
// Korean, Japanese and Simplified Chinese forms, a Latin/Cyrillic face, DejaVu Sans
// Mono for numbers and DejaVu Sans as the last fallback. A code point missing from a
// face is taken from the next face of its chain, so no text shows boxes.
//
// Font addresses (Text::fontAddress): "" the current language's face, or one of
// "Fonts/Sans", "Fonts/Mono", "Fonts/ko", "Fonts/ja", "Fonts/zh". Main thread only.
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine {

enum class FontFace { Sans, Mono, Korean, Japanese, Chinese, Fallback, Count };

class Fonts {
 public:
  // The language whose face "" means: "ko", "ja", "zh_CN", "zh" (Chinese), anything else Latin/Cyrillic.
  static void SetLanguage(const std::string& code);
  static const std::string& language();

  static FontFace FaceFor(const std::string& fontAddress);
  // The faces tried in order for a code point, the face itself first.
  static const std::vector<FontFace>& Chain(FontFace face);
  // An open font at a pixel size (cached), bold when asked; null when the face has no file.
  static _TTF_Font* Open(FontFace face, int pixelSize, bool bold);
  // The file a face was found in ("" when none): for diagnostics and tests.
  static std::string FileOf(FontFace face);
  // Closes every open font (tests; the process end).
  static void CloseAll();
};

}  // namespace engine
