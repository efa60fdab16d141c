// Text by id in the chosen language, the cell rules, the font of each language, the
// translators (texts and dropdowns) re-read on a language change, the label shorthands, and
// real glyphs for every language.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/text/Fonts.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/CanvasDrawing.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/DataTable/Rows/DataTable_Text.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Localization/SimpleDropdownTranslator.h"
#include "game/HalcyFramework/Localization/SimpleTextTranslator.h"
#include "game/HalcyFramework/Localization/TextLabelExtensions.h"
#include "game/HalcyFramework/Localization/TextTranslateManager.h"
#include "game/HalcyFramework/Services/ClientInfo.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogType;
using engine::SystemLanguage;

namespace {

constexpr int kStart = static_cast<int>(TextEnum::UI_title_start);
constexpr int kOption = static_cast<int>(TextEnum::UI_title_option);
constexpr int kPattern = 1;  // a row whose cells are a composite format

std::shared_ptr<DataTable_Text> Row(int id, const char* en, const char* ko, const char* ja, const char* zh,
                                    const char* ru, const char* pt) {
  auto row = std::make_shared<DataTable_Text>();
  row->ID = id;
  row->text_enum = static_cast<TextEnum>(id);
  // A null pointer becomes an absent cell, which is different from a cell holding an empty string.
  auto cell = [](const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; };
  row->en = cell(en);
  row->ko = cell(ko);
  row->ja = cell(ja);
  row->zh_CN = cell(zh);
  row->ru = cell(ru);
  row->pt_BR = cell(pt);
  return row;
}

// The process's table loader reads this text table (set before its first use).
void UseFixtureTextTable() {
  // A static initialised by a lambda runs once per process, however many fixtures are built. The
  // loader keeps its table between tests, so they all share these rows.
  static const bool once = [] {
    std::vector<std::shared_ptr<DataTable_Text>> rows{
        Row(kStart, "  Start\\r\\nGame  ", "시작", "スタート", "开始", "Старт", "Começar"),
        Row(kOption, "Options", "옵션", "オプション", "选项", "Настройки", nullptr),
        Row(kPattern, "{0} of {1:#,##0}", "{0} / {1:#,##0}", "{0} / {1:#,##0}", "{0} / {1:#,##0}",
            "{0} из {1:#,##0}", "{0} de {1:#,##0}")};
    // The rows are encoded into the table's binary form, so the tests go through the loader's real
    // decoding instead of handing it objects.
    const auto bytes = EncodeRecord(rows);
    DataTableLoader::SetDefaultBytesSource(
        [bytes](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
          // Only the text table is served; a request for another table gets nothing.
          if (address == DataTableLoader::AddressOf("text.bytes")) return bytes;
          return std::nullopt;
        });
    return true;
  }();
  (void)once;
}

class LocalizedTextTest : public ::testing::Test {
 protected:
  LocalizedTextTest() {
    UseFixtureTextTable();
    // The preferences file moves into the temp folder before the options are reset, so that a
    // language chosen here does not touch the user's own settings.
    engine::Preferences::SetFilePathForTesting(dir.path() / "preferences.json");
    GameOption::ResetForTesting();
    ClientInfo::NewInstance();
    GlobalText::ResetForTesting();
    fs::create_directories(dir.path() / "resources" / "Fonts & Materials");
    // Four letters are enough where only the path of the chosen font is compared. The glyph test
    // replaces both files with real fonts.
    std::ofstream(dir.path() / "resources" / "Fonts & Materials" / "GalmuriMono11_en.ttf") << "font";
    std::ofstream(dir.path() / "resources" / "Fonts & Materials" / "Pixelbasel_br.ttf") << "font";
    engine::EngineConfig config;
    config.contentDir = dir.path() / "content";
    config.resourceDir = dir.path() / "resources";
    // Created last, once the resource folder and its fonts exist.
    engine = std::make_unique<engine::Engine>(config);
  }
  ~LocalizedTextTest() override {
    // The engine and its objects go first, while the localization state and the temp folder are
    // still there. The resets then leave nothing of this test for the next one, and the empty path
    // ends the preferences override.
    engine.reset();
    GlobalText::ResetForTesting();
    GameOption::ResetForTesting();
    engine::Preferences::SetFilePathForTesting({});
  }
  // The options screen's language change.
  static void SwitchLanguage(SystemLanguage language) {
    // The order matters. The option is stored, the locale code is worked out again from it, the
    // cached texts are dropped, and only then do the translators re-read. Calling ChangeLanguage
    // before ResetGlobalText would hand the labels the old language's cached texts.
    GameOption::set_language(language);
    ClientInfo::instance()->GetLocaleISOCode(true);
    GlobalText::ResetGlobalText();
    TextTranslateManager::instance()->ChangeLanguage();
  }

  TempFolder dir;
  std::unique_ptr<engine::Engine> engine;
};

TEST_F(LocalizedTextTest, TextsComeFromTheChosenLanguagesColumnAndStayCachedUntilReset) {
  const std::tuple<SystemLanguage, const char*, const char*, const char*> cases[] = {
      {SystemLanguage::English, "en", "Start\r\nGame", "Options"},
      {SystemLanguage::Korean, "ko", "시작", "옵션"},
      {SystemLanguage::Japanese, "ja", "スタート", "オプション"},
      {SystemLanguage::ChineseSimplified, "zh_CN", "开始", "选项"},
      {SystemLanguage::Russian, "ru", "Старт", "Настройки"},
      {SystemLanguage::Portuguese, "pt_BR", "Começar", "Options"},  // an empty cell shows the English text
  };
  for (const auto& [language, column, start, option] : cases) {
    SwitchLanguage(language);
    // The locale is the name of the table column, such as zh_CN, and not a bare language code.
    EXPECT_EQ(GlobalText::GetLocale(), column);
    EXPECT_EQ(GlobalText::GetGlobal(TextEnum::UI_title_start), start) << column;
    EXPECT_EQ(GlobalText::GetGlobal(kOption), option) << column;
  }
  EXPECT_EQ(GlobalText::GetGlobal(999999), "999999") << "a missing text shows its number";
  // Two of the four steps of SwitchLanguage, without the cache reset. The last language of the
  // loop was Portuguese, so its text still comes back until ResetGlobalText runs.
  GameOption::set_language(SystemLanguage::Korean);
  ClientInfo::instance()->GetLocaleISOCode(true);
  EXPECT_EQ(GlobalText::GetGlobal(kStart), "Começar") << "the cache is not keyed by language";
  GlobalText::ResetGlobalText();
  EXPECT_EQ(GlobalText::GetGlobal(kStart), "시작");
  // The string overload does no lookup and returns its argument.
  EXPECT_EQ(GlobalText::GetGlobal(std::string("as is")), "as is");
}

TEST_F(LocalizedTextTest, PortugueseHasItsOwnFontAndAMissingFontFallsBackToTheDefault) {
  EXPECT_EQ(GlobalText::GetFontForLocale("pt_BR")->path, "Fonts & Materials/Pixelbasel_br");
  // The empty column stands for an unknown locale and also gets the default font.
  for (const char* column : {"en", "ko", "ja", "zh_CN", "ru", ""}) {
    EXPECT_EQ(GlobalText::GetFontForLocale(column)->path, GlobalText::DefaultFontPath) << column;
  }
  fs::remove(dir.path() / "resources" / "Fonts & Materials" / "Pixelbasel_br.ttf");
  // Fonts are cached by the earlier calls, so the cache has to be emptied before the deleted file
  // can be noticed.
  GlobalText::ResetForTesting();
  // Opened before the call, since it has to be listening when the warning is written.
  LogCapture log;
  EXPECT_EQ(GlobalText::GetFontForLocale("pt_BR")->path, GlobalText::DefaultFontPath);
  EXPECT_TRUE(log.Contains(LogType::Warning,
                           "[GlobalText] LBL_FontAsset 로드 실패: Fonts & Materials/Pixelbasel_br"));
  // The file really exists one level above the resource folder. The fallback therefore comes from
  // the path being refused, not from a file that could not be found.
  std::ofstream(dir.path() / "outside.ttf") << "font";
  EXPECT_EQ(GlobalText::LoadFontAssetCached("../outside")->path, GlobalText::DefaultFontPath)
      << "paths stay inside the resource folder";
}

// A translator that never unregisters, as a buggy view would.
class ForgetfulTranslator : public engine::Behaviour, public ITranslator {
 public:
  void ChangeLanguage() override { ++calls; }
  int calls = 0;
};

TEST_F(LocalizedTextTest, ALanguageChangeReReadsEveryRegisteredTextAndSkipsViewsThatAreGone) {
  SwitchLanguage(SystemLanguage::English);
  auto& manager = *TextTranslateManager::instance();
  // The manager is shared by the whole process, so counts are compared with this starting value
  // instead of with fixed numbers.
  const std::size_t before = manager.Count();
  auto make = [](TextEnum id) -> engine::Text& {
    engine::GameObject& object = engine::CreateUIObject("label");
    engine::Text& text = engine::AddComponentTo<engine::Text>(object);
    // Set before the translator is added, so that the label with id 0 has a text of its own to
    // keep.
    text.SetText("authored");
    engine::AddComponentTo<SimpleTextTranslator>(object).SetTextEnumValue(id);
    return text;
  };
  engine::Text& start = make(TextEnum::UI_title_start);
  engine::Text& option = make(TextEnum::UI_title_option);
  engine::Text& fixed = make(static_cast<TextEnum>(0));  // no text id: keeps its text, follows the font
  engine::GameObject& gone = engine::CreateObject("gone");
  engine::AddComponentTo<ForgetfulTranslator>(gone);
  // Registered by hand, because this translator does not do it itself. SimpleTextTranslator needs
  // no such call.
  manager.RegisterITranslator(*engine::FindComponent<ForgetfulTranslator>(gone));
  engine::GameObject& removed = engine::CreateUIObject("removed");
  engine::AddComponentTo<engine::Text>(removed);
  engine::AddComponentTo<SimpleTextTranslator>(removed);
  // Five are the three labels, the forgetful view and the removed label.
  EXPECT_EQ(manager.Count(), before + 5);
  engine::Destroy(&gone);
  engine::Destroy(&removed);
  // The count is read after a frame has run over the two destroyed objects. One translator
  // unregisters itself and the manager has to drop the other, which leaves 5 - 2 = 3.
  engine->Frame();
  EXPECT_EQ(manager.Count(), before + 3) << "gone views are forgotten, unregistered or not";

  // This also walks the list after the removals; an entry left for a destroyed view would be
  // called through a dangling reference.
  SwitchLanguage(SystemLanguage::Russian);
  EXPECT_EQ(start.text(), "Старт");
  EXPECT_EQ(option.text(), "Настройки");
  EXPECT_EQ(fixed.text(), "authored");
  EXPECT_EQ(fixed.fontAddress(), GlobalText::DefaultFontPath);
  SwitchLanguage(SystemLanguage::Portuguese);
  EXPECT_EQ(start.text(), "Começar");
  EXPECT_EQ(start.fontAddress(), "Fonts & Materials/Pixelbasel_br");

  LogCapture log;
  // A second registration only warns. The label was already entered when its translator was added.
  manager.RegisterITranslator(*start.GetComponent<SimpleTextTranslator>());
  EXPECT_TRUE(log.Contains(LogType::Warning, "ITranslator already registered"));
  // Lives on the stack and was not registered, so removing it warns and changes nothing.
  ForgetfulTranslator stray;
  manager.UnregisterITranslator(stray);
  EXPECT_TRUE(log.Contains(LogType::Warning, "ITranslator not registered"));
}

TEST(SimpleTextTranslator, SimilarTextIdsMatchNamesIgnoringCase) {
  EXPECT_EQ(SimpleTextTranslator::FindSimilarTextEnum("ui_TITLE_start"), TextEnum::UI_title_start);
  // An empty or unknown name gives no value, so a caller can tell it from a real id.
  EXPECT_EQ(SimpleTextTranslator::FindSimilarTextEnum(""), std::nullopt);
  EXPECT_EQ(SimpleTextTranslator::FindSimilarTextEnum("no such text"), std::nullopt);
  // Blanks at both ends are trimmed and the typed-out \r\n becomes a real line break. The space
  // before c stays, since it follows a break inside the text and is not at an end.
  EXPECT_EQ(GlobalText::CellText(" \t a\\r\\nb\\r\\n c  "), "a\r\nb\r\n c");
}

}  // namespace

namespace {

TEST_F(LocalizedTextTest, DropdownEntriesFollowTheLanguageAndTheCaptionWaitsForItsRefresh) {
  SwitchLanguage(SystemLanguage::English);
  engine::GameObject& object = engine::CreateUIObject("Language");
  // While the object is inactive the translator does not act yet, so its entries can be filled in
  // first. Activating it below applies them.
  engine::SetActive(object, false);  // configured before it wakes, as a scene builder does
  auto& dropdown = engine::AddComponentTo<engine::Dropdown>(object);
  engine::GameObject& captionObject = engine::CreateUIObject("Label", &engine::TransformOf(object));
  auto& caption = engine::AddComponentTo<engine::Text>(captionObject);
  dropdown.SetCaptionText(&caption);
  dropdown.AddOptions({"authored start", "authored option", "untranslated"});
  auto& translator = engine::AddComponentTo<SimpleDropdownTranslator>(object);
  // Makes one translator entry per dropdown option and copies the option's text into it. The ids
  // are set afterwards, on entries that exist.
  translator.SyncWithDropdown();
  ASSERT_EQ(translator.translatedOptions.size(), 3u);
  EXPECT_EQ(translator.translatedOptions[1].text, "authored option");
  translator.translatedOptions[0].SetTextEnumValue(TextEnum::UI_title_start);
  translator.translatedOptions[1].SetTextEnumValue(TextEnum::UI_title_option);
  translator.translatedOptions.pop_back();  // fewer entries than the dropdown: the rest keep their text
  engine::SetActive(object, true);

  // Waking the object is enough to translate the options; no language change is needed.
  EXPECT_EQ(dropdown.options()[0].text, "Start\r\nGame");
  EXPECT_EQ(dropdown.options()[2].text, "untranslated");
  SwitchLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(dropdown.options()[0].text, "スタート");
  EXPECT_EQ(dropdown.options()[1].text, "オプション");
  EXPECT_EQ(caption.text(), "authored start") << "the caption is not refreshed by the translator";
  // Copies the text of the selected option, the first one here, into the caption.
  dropdown.RefreshShownValue();
  EXPECT_EQ(caption.text(), "スタート");

  SwitchLanguage(SystemLanguage::Portuguese);
  // The font follows the language at once, unlike the caption's text, which waits for a refresh.
  EXPECT_EQ(caption.fontAddress(), "Fonts & Materials/Pixelbasel_br");
  // The list is opened before the texts are gathered, so that its entries are among them.
  dropdown.Show();
  const auto items = engine::FindComponentsInChildren<engine::Text>(object);
  // Three entries plus the caption make at least four texts. Without this check the loop could
  // pass on the caption alone.
  ASSERT_GT(items.size(), 3u);
  for (const engine::Text* text : items) EXPECT_EQ(text->fontAddress(), "Fonts & Materials/Pixelbasel_br");
  dropdown.Hide();

  // Read just before the destruction. The dropdown holds a single translator, so exactly one
  // registration goes.
  const std::size_t registered = TextTranslateManager::instance()->Count();
  engine::Destroy(&object);
  engine->Frame();
  EXPECT_EQ(TextTranslateManager::instance()->Count(), registered - 1);
}

TEST_F(LocalizedTextTest, LabelShorthandsFormatUnderTheInvariantCulture) {
  SwitchLanguage(SystemLanguage::Russian);
  engine::GameObject& object = engine::CreateUIObject("label");
  auto& label = engine::AddComponentTo<engine::Text>(object);
  using namespace TextLabelExtensions;
  // The Russian cell supplies the words while the number keeps commas. Russian number rules would
  // group 1234567 with spaces.
  SetGlobalText(label, kPattern, 3, 1234567);
  EXPECT_EQ(label.text(), "3 из 1,234,567");
  SetGlobalText(label, TextEnum::UI_title_start);
  EXPECT_EQ(label.text(), "Старт");
  // A string argument is itself the format. 1.5 keeps its point, where Russian rules would write a
  // comma.
  SetGlobalText(label, std::string("{0}: {1}"), "HP", 1.5);
  EXPECT_EQ(label.text(), "HP: 1.5");
  SetGlobalText(label, std::string("{0} {1}"), 7);  // a cell that asks for more than it gets
  EXPECT_EQ(label.text(), "7 {1}");

  // The last value does not fit in 32 bits, so a narrowing conversion on the way would show.
  const std::pair<std::int64_t, const char*> money[] = {
      {-5, "-5"}, {0, "0"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-9876543210, "-9,876,543,210"}};
  for (const auto& [value, shown] : money) {
    SetCurrenyText(label, value);
    EXPECT_EQ(label.text(), shown) << value;
  }
  // The 32-bit overload must keep the sign as well.
  SetCurrenyText(label, std::int32_t{-5});
  EXPECT_EQ(label.text(), "-5");
  // 2500.5 lies halfway and goes to the even 2500; rounding halves away from zero would show
  // 2,501.
  SetCurrenyText(label, BigDouble(2500.5));
  EXPECT_EQ(label.text(), "2,500") << "to the nearest integer, halves to even";
}

// Every language shows its text with glyphs from a face that has them: the renderer's
// face for the text's font and the shipped font asset file itself both provide every
// code point, so no glyph is the missing-glyph box.
TEST_F(LocalizedTextTest, EveryLanguageRendersItsTextWithRealGlyphs) {
  const fs::path shipped = fs::path(HALCY_BINARY_DIR) / "resources" / "Fonts & Materials";
  for (const char* name : {"GalmuriMono11_en", "Pixelbasel_br"}) {
    for (const auto& entry : fs::directory_iterator(dir.path() / "resources" / "Fonts & Materials"))
      if (entry.path().stem() == name) fs::remove(entry.path());
    bool found = false;
    for (const auto& entry : fs::directory_iterator(shipped)) {
      if (entry.path().stem() != name) continue;
      // The canonical path is absolute, so the link still resolves from inside the temp folder.
      fs::create_symlink(fs::canonical(entry.path()),
                         dir.path() / "resources" / "Fonts & Materials" / entry.path().filename());
      found = true;
    }
    ASSERT_TRUE(found) << name << " is not in the built resource folder";
  }
  GlobalText::ResetForTesting();

  engine::RenderSystem renderer(*engine, engine::RenderDevice::CreateOffscreen(640, 360));
  // Connects canvas drawing to this renderer; it has to be in place before the frame that the
  // screenshot shows.
  engine::InstallCanvasDrawing(renderer);
  engine::GameObject& camera = engine::CreateObject("camera");
  engine::AddComponentTo<engine::Camera>(camera).SetBackgroundColor(engine::Color(0.03f, 0.05f, 0.09f, 1.0f));
  engine::GameObject& canvasObject = engine::CreateUIObject("canvas");
  engine::AddComponentTo<engine::Canvas>(canvasObject);
  engine::RectTransformOf(canvasObject)->SetSizeDelta({640, 360});

  // face is what the renderer must pick for the translated label, while fontAddress only selects
  // the font of the picture's row.
  const struct {
    SystemLanguage language;
    engine::FontFace face;
    const char* fontAddress;  // the face the row of the screenshot is drawn with
  } cases[] = {
      {SystemLanguage::English, engine::FontFace::Sans, "Fonts/Sans"},
      {SystemLanguage::Korean, engine::FontFace::Korean, "Fonts/ko"},
      {SystemLanguage::Japanese, engine::FontFace::Japanese, "Fonts/ja"},
      {SystemLanguage::ChineseSimplified, engine::FontFace::Chinese, "Fonts/zh"},
      {SystemLanguage::Russian, engine::FontFace::Sans, "Fonts/Sans"},
      {SystemLanguage::Portuguese, engine::FontFace::Sans, "Fonts/Sans"},
  };
  engine::GameObject& labelObject = engine::CreateUIObject("label", &engine::TransformOf(canvasObject));
  auto& label = engine::AddComponentTo<engine::Text>(labelObject);
  engine::AddComponentTo<SimpleTextTranslator>(labelObject).SetTextEnumValue(TextEnum::UI_title_start);
  // This label is only read for its text and font. Hidden, it does not overlap the rows in the
  // picture.
  engine::SetActive(labelObject, false);
  // SDL_ttf may already be running, so TTF_Init is called only when it is not.
  ASSERT_EQ(TTF_WasInit() != 0 || TTF_Init() == 0, true);
  // Six rows in steps of 56 run from 140 down to -140, evenly about the middle. At 50 high they
  // leave gaps of 6 and fit in the 360 pixels.
  float y = 140;
  for (const auto& c : cases) {
    SwitchLanguage(c.language);
    SCOPED_TRACE(GlobalText::GetLocale());
    ASSERT_FALSE(label.text().empty());
    EXPECT_EQ(engine::Fonts::FaceFor(label.fontAddress()), c.face);
    const auto asset = GlobalText::GetCurrentFont();
    ASSERT_NE(asset, nullptr);
    // Opens the asset's own file, apart from the renderer's atlas. The size of 24 has no bearing
    // on which code points the file provides.
    TTF_Font* file = TTF_OpenFontIndex(asset->file.c_str(), 24, 0);
    ASSERT_NE(file, nullptr) << asset->file;
    for (const char32_t cp : engine::DecodeUtf8(label.text())) {
      // Line breaks are layout and have no glyph to look for.
      if (cp == U'\r' || cp == U'\n') continue;
      EXPECT_TRUE(engine::GlyphAtlas::instance().Get(c.face, 24, false, cp).found)
          << static_cast<unsigned>(cp);
      // The atlas check above can succeed through a different face, so the asset's file is asked
      // separately for the same code point.
      EXPECT_NE(TTF_GlyphIsProvided32(file, cp), 0)
          << asset->path << " lacks U+" << std::hex << static_cast<unsigned>(cp);
    }
    TTF_CloseFont(file);

    // One row per language in the picture.
    engine::GameObject& row = engine::CreateUIObject("row", &engine::TransformOf(canvasObject));
    engine::RectTransformOf(row)->SetSizeDelta({600, 50});
    engine::RectTransformOf(row)->SetAnchoredPosition({0, y});
    y -= 56;
    auto& shown = engine::AddComponentTo<engine::Text>(row);
    shown.SetFontAddress(c.fontAddress);
    shown.SetFontSize(30);
    shown.SetColor(engine::Color(0.235f, 0.949f, 1.0f, 1.0f));
    std::string oneLine = label.text();
    // Both characters of a break become spaces, so the English "Start\r\nGame" fits on one line
    // with two spaces between the words.
    std::replace(oneLine.begin(), oneLine.end(), '\r', ' ');
    std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
    shown.SetText(GlobalText::GetLocale() + "  " + oneLine);
  }
  // The check bites: the Latin face has no Hangul.
  TTF_Font* latin = TTF_OpenFontIndex(GlobalText::GetFontForLocale("pt_BR")->file.c_str(), 24, 0);
  ASSERT_NE(latin, nullptr);
  // U+C2DC is the first syllable of the Korean text in the table. A zero here shows that the
  // lookup in the loop can fail.
  EXPECT_EQ(TTF_GlyphIsProvided32(latin, U'\uC2DC'), 0);
  TTF_CloseFont(latin);

  // With the variable set, the picture is kept in that folder; otherwise it goes to the temp
  // folder with the rest.
  const char* keep = std::getenv("HALCY_SCREENSHOT_DIR");  // NOLINT(concurrency-mt-unsafe)
  renderer.SetScreenshotDir(keep ? fs::path(keep) : dir.path());
  // The rows have to be drawn by a frame before the screenshot is written.
  engine->Frame();
  EXPECT_TRUE(renderer.WriteScreenshotNow("languages"));
}

}  // namespace
