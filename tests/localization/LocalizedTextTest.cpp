// Text by id in the chosen language, the cell rules, the font of each language, and the
// translators re-read on a language change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Localization/SimpleTextTranslator.h"
#include "game/HalcyFramework/Localization/TextTranslateManager.h"
#include "game/HalcyFramework/Services/ClientInfo.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogType;
using engine::SystemLanguage;

namespace {

constexpr int kStart = static_cast<int>(TextEnum::UI_title_start);
constexpr int kOption = static_cast<int>(TextEnum::UI_title_option);

std::shared_ptr<DataTable_Text> Row(int id, const char* en, const char* ko, const char* ja, const char* zh,
                                    const char* ru, const char* pt) {
  auto row = std::make_shared<DataTable_Text>();
  row->ID = id;
  row->text_enum = static_cast<TextEnum>(id);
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
  static const bool once = [] {
    std::vector<std::shared_ptr<DataTable_Text>> rows{
        Row(kStart, "  Start\\r\\nGame  ", "시작", "スタート", "开始", "Старт", "Começar"),
        Row(kOption, "Options", "옵션", "オプション", "选项", "Настройки", nullptr)};
    const auto bytes = EncodeRecord(rows);
    DataTableLoader::SetDefaultBytesSource(
        [bytes](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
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
    engine::Preferences::SetFilePathForTesting(dir.path() / "preferences.json");
    GameOption::ResetForTesting();
    ClientInfo::NewInstance();
    GlobalText::ResetForTesting();
    fs::create_directories(dir.path() / "resources" / "Fonts & Materials");
    std::ofstream(dir.path() / "resources" / "Fonts & Materials" / "GalmuriMono11_en.ttf") << "font";
    std::ofstream(dir.path() / "resources" / "Fonts & Materials" / "Pixelbasel_br.ttf") << "font";
    engine::EngineConfig config;
    config.contentDir = dir.path() / "content";
    config.resourceDir = dir.path() / "resources";
    engine = std::make_unique<engine::Engine>(config);
  }
  ~LocalizedTextTest() override {
    engine.reset();
    GlobalText::ResetForTesting();
    GameOption::ResetForTesting();
    engine::Preferences::SetFilePathForTesting({});
  }
  // The options screen's language change.
  static void SwitchLanguage(SystemLanguage language) {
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
    EXPECT_EQ(GlobalText::GetLocale(), column);
    EXPECT_EQ(GlobalText::GetGlobal(TextEnum::UI_title_start), start) << column;
    EXPECT_EQ(GlobalText::GetGlobal(kOption), option) << column;
  }
  EXPECT_EQ(GlobalText::GetGlobal(999999), "999999") << "a missing text shows its number";
  GameOption::set_language(SystemLanguage::Korean);
  ClientInfo::instance()->GetLocaleISOCode(true);
  EXPECT_EQ(GlobalText::GetGlobal(kStart), "Começar") << "the cache is not keyed by language";
  GlobalText::ResetGlobalText();
  EXPECT_EQ(GlobalText::GetGlobal(kStart), "시작");
  EXPECT_EQ(GlobalText::GetGlobal(std::string("as is")), "as is");
}

TEST_F(LocalizedTextTest, PortugueseHasItsOwnFontAndAMissingFontFallsBackToTheDefault) {
  EXPECT_EQ(GlobalText::GetFontForLocale("pt_BR")->path, "Fonts & Materials/Pixelbasel_br");
  for (const char* column : {"en", "ko", "ja", "zh_CN", "ru", ""}) {
    EXPECT_EQ(GlobalText::GetFontForLocale(column)->path, GlobalText::DefaultFontPath) << column;
  }
  fs::remove(dir.path() / "resources" / "Fonts & Materials" / "Pixelbasel_br.ttf");
  GlobalText::ResetForTesting();
  LogCapture log;
  EXPECT_EQ(GlobalText::GetFontForLocale("pt_BR")->path, GlobalText::DefaultFontPath);
  EXPECT_TRUE(log.Contains(LogType::Warning,
                           "[GlobalText] LBL_FontAsset 로드 실패: Fonts & Materials/Pixelbasel_br"));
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
  const std::size_t before = manager.Count();
  auto make = [](TextEnum id) -> engine::Text& {
    engine::GameObject& object = engine::GameObject::CreateUI("label");
    engine::Text& text = object.AddComponent<engine::Text>();
    text.SetText("authored");
    object.AddComponent<SimpleTextTranslator>().SetTextEnumValue(id);
    return text;
  };
  engine::Text& start = make(TextEnum::UI_title_start);
  engine::Text& option = make(TextEnum::UI_title_option);
  engine::Text& fixed = make(static_cast<TextEnum>(0));  // no text id: keeps its text, follows the font
  engine::GameObject& gone = engine::GameObject::Create("gone");
  gone.AddComponent<ForgetfulTranslator>();
  manager.RegisterITranslator(*gone.GetComponent<ForgetfulTranslator>());
  engine::GameObject& removed = engine::GameObject::CreateUI("removed");
  removed.AddComponent<engine::Text>();
  removed.AddComponent<SimpleTextTranslator>();
  EXPECT_EQ(manager.Count(), before + 5);
  engine::Destroy(&gone);
  engine::Destroy(&removed);
  engine->Frame();
  EXPECT_EQ(manager.Count(), before + 3) << "gone views are forgotten, unregistered or not";

  SwitchLanguage(SystemLanguage::Russian);
  EXPECT_EQ(start.text(), "Старт");
  EXPECT_EQ(option.text(), "Настройки");
  EXPECT_EQ(fixed.text(), "authored");
  EXPECT_EQ(fixed.fontAddress(), GlobalText::DefaultFontPath);
  SwitchLanguage(SystemLanguage::Portuguese);
  EXPECT_EQ(start.text(), "Começar");
  EXPECT_EQ(start.fontAddress(), "Fonts & Materials/Pixelbasel_br");

  LogCapture log;
  manager.RegisterITranslator(*start.GetComponent<SimpleTextTranslator>());
  EXPECT_TRUE(log.Contains(LogType::Warning, "ITranslator already registered"));
  ForgetfulTranslator stray;
  manager.UnregisterITranslator(stray);
  EXPECT_TRUE(log.Contains(LogType::Warning, "ITranslator not registered"));
}

TEST(SimpleTextTranslator, SimilarTextIdsMatchNamesIgnoringCase) {
  EXPECT_EQ(SimpleTextTranslator::FindSimilarTextEnum("ui_TITLE_start"), TextEnum::UI_title_start);
  EXPECT_EQ(SimpleTextTranslator::FindSimilarTextEnum(""), std::nullopt);
  EXPECT_EQ(SimpleTextTranslator::FindSimilarTextEnum("no such text"), std::nullopt);
  EXPECT_EQ(GlobalText::CellText(" \t a\\r\\nb\\r\\n c  "), "a\r\nb\r\n c");
}

}  // namespace
