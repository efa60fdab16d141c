// The achievement screen's design review: three trophy icons at three top-right positions,
// two list popups (one with a flowing stripe), three unlock toasts (slide; bounce with punch,
// sparkles and shake; a CRT line that opens and types), Korean and English labels, a status
// panel and a row of on-screen buttons mirroring the keys.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/boot/BootWidgets.h"
#include "content/devtools/DevToolsAddresses.h"
#include "content/devtools/DevToolsKit.h"
#include "content/devtools/DevToolsSceneList.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Texture2D.h"
#include "engine/render/NeonShapes.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/rendering/RawImage.h"
#include "engine/ui/rendering/RectMask2D.h"
#include "game/DevTools/AchievementMockupDriver.h"
#include "game/DevTools/AchievementMockupLocalizedText.h"

namespace content::devtools {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace palette = engine::palette;
using Sprite = std::shared_ptr<const engine::Sprite>;

// Makes a square picture centred at pos in its parent. The sprite may be null: trophies and toasts
// are built that way, and their Image is handed to the driver to be filled later. Raycasts are off
// so that an icon does not take the pointer from the list or face it lies on.
engine::Image& Icon(Transform& parent, const Sprite& sprite, Vector2 pos, float size) {
  GameObject& g = engine::CreateUIObject("Icon", &parent);
  engine::RectTransformOf(g)->SetSizeDelta({size, size});
  engine::RectTransformOf(g)->SetAnchoredPosition(pos);
  auto& image = engine::AddComponentTo<engine::Image>(g);
  image.SetSprite(sprite);
  image.SetRaycastTarget(false);
  return image;
}

// Puts the language component on the text's own object, with a pointer back to the text and both
// wordings. The text itself is not changed here, so the caller still has to create it with a
// starting string; the scene starts with the Korean one throughout.
AchievementMockupLocalizedText& Localized(engine::Text& text, const std::string& ko, const std::string& en) {
  auto& l = engine::AddComponentTo<AchievementMockupLocalizedText>(text.gameObject());
  l.target = &text;
  l.korean = ko;
  l.english = en;
  return l;
}

// A texture of diagonal bands for the flowing stripe.
std::shared_ptr<const engine::Texture2D> StripeTexture(Color band) {
  auto t = std::make_shared<engine::Texture2D>();
  t->name = "MockupStripe";
  t->width = 16;
  t->height = 16;
  // Four bytes a pixel, in the order red, green, blue, alpha, with rows stored one after another.
  t->pixels.resize(16 * 16 * 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // The sum x + y makes the band step one pixel sideways per row: row 0 is lit at x 0 to 5,
      // row 1 at x 0 to 4 and 15. Because the period of 16 equals both width and height, the
      // pattern joins up with itself at the edges; change one and the others must follow.
      const bool on = ((x + y) % 16) < 6;
      std::uint8_t* p = &t->pixels[(static_cast<std::size_t>(y) * 16 + static_cast<std::size_t>(x)) * 4];
      // Colour parts are cut down to whole bytes, so 0.5 gives 127, and must lie within 0 to 1 to
      // fit. Every pixel gets the same colour; only the alpha, 150 or 30, draws the stripe.
      p[0] = static_cast<std::uint8_t>(band.r * 255);
      p[1] = static_cast<std::uint8_t>(band.g * 255);
      p[2] = static_cast<std::uint8_t>(band.b * 255);
      p[3] = on ? 150 : 30;
    }
  return t;
}

// Turns a fixed table into the sample achievements, three unlocked and two locked, so that both
// looks appear in each list. Locked rows carry an empty unlock date, which ListPopup does not
// show.
std::vector<AchievementEntry> Entries(const std::vector<Sprite>& icons) {
  const struct {
    int id;
    const char *ko, *en, *descKo, *descEn;
    bool unlocked;
    const char* date;
  } rows[] = {{10, "첫 부팅", "First Boot", "처음으로 시스템을 켰습니다.", "Booted the system for the first time.", true, "2026-03-02"},
              {20, "방화벽 돌파", "Firewall Breaker", "벤치마크 방화벽을 부쉈습니다.", "Broke a benchmark firewall.", true, "2026-03-05"},
              {30, "오버클럭", "Overclocked", "오버클럭 레벨 10에 도달했습니다.", "Reached overclock level 10.", true, "2026-03-11"},
              {40, "모든 노드", "Every Node", "모든 노드를 구입했습니다.", "Bought every node.", false, ""},
              {50, "재부팅", "Reboot", "시스템을 재부팅했습니다.", "Rebooted the system.", false, ""}};
  std::vector<AchievementEntry> out;
  int k = 0;
  for (const auto& r : rows) {
    AchievementEntry e;
    e.id = r.id;
    e.nameKo = r.ko;
    e.nameEn = r.en;
    e.descKo = r.descKo;
    e.descEn = r.descEn;
    // The icons repeat when there are fewer of them than rows: with three icons the five rows take
    // 0, 1, 2, 0, 1. The list must not be empty, since the remainder would then divide by zero.
    e.iconActive = icons[static_cast<std::size_t>(k++ % static_cast<int>(icons.size()))];
    e.iconInactive = engine::MakeNeonPolygon(engine::RegularPolygon(6, 0.5f, 90), palette::kTrack, 64);
    e.unlocked = r.unlocked;
    e.unlockDate = r.date;
    out.push_back(e);
  }
  return out;
}

// Builds one candidate place for the trophy and returns the record the driver uses to reach it.
// The key also ends up in the object's name, so it should differ between variants. The icon starts
// without a sprite because shape and place are chosen separately, from trophyIcons and
// trophyPositions.
PositionVariant TrophyAt(Transform& root, const char* key, const char* description, Vector2 pos) {
  GameObject& face = boot::Rect(fmt::format("Trophy{}", key), root, pos, {60, 60},
                                palette::WithAlpha(palette::kPanelFill, 0.95f));
  boot::Outline(face, palette::kYellow, 2);
  PositionVariant v;
  v.key = key;
  v.description = description;
  v.root = &face;
  v.icon = &Icon(engine::TransformOf(face), nullptr, {0, 0}, 44);
  return v;
}

// Builds one complete list design: a panel with a title, an optional stripe, and a viewport that
// clips a taller content object holding one row per entry. The rows are made from the entries
// once, at this point, so the entries must be complete before the call. Both designs use the same
// position, as they are alternatives to each other.
PopupVariant ListPopup(Transform& root, const char* key, const char* description, Color accent,
                       const std::vector<AchievementEntry>& entries, bool stripe) {
  GameObject& panel = Panel(fmt::format("Popup{}", key), root, {40, -45}, {560, 440}, accent);
  PopupVariant v;
  v.key = key;
  v.description = description;
  v.root = &panel;
  auto& title = PlainText(engine::TransformOf(panel), "업적", {0, 190}, {520, 36}, 24, accent,
                          engine::TextAlignment::Center);
  Localized(title, "업적", "ACHIEVEMENTS");
  // Only a striped design gets this object; otherwise flowingStripe keeps its default, and code
  // that uses it has to allow for that.
  if (stripe) {
    GameObject& s = engine::CreateUIObject("FlowingStripe", &engine::TransformOf(panel));
    engine::RectTransformOf(s)->SetSizeDelta({540, 18});
    engine::RectTransformOf(s)->SetAnchoredPosition({0, 160});
    auto& raw = engine::AddComponentTo<engine::RawImage>(s);
    raw.SetTexture(StripeTexture(accent));
    raw.SetRaycastTarget(false);
    v.flowingStripe = &raw;
  }
  GameObject& viewport = engine::CreateUIObject("Viewport", &engine::TransformOf(panel));
  engine::RectTransformOf(viewport)->SetSizeDelta({520, 330});
  engine::RectTransformOf(viewport)->SetAnchoredPosition({0, -20});
  engine::AddComponentTo<engine::RectMask2D>(viewport);
  GameObject& content = engine::CreateUIObject("Content", &engine::TransformOf(viewport));
  // Anchors and pivot all sit at the top centre, so the content hangs from the viewport's upper
  // edge and extra height grows downwards. Five entries give 5 * 74 = 370 against a viewport of
  // 330, which leaves 40 to scroll.
  engine::RectTransformOf(content)->SetAnchorMin({0.5f, 1});
  engine::RectTransformOf(content)->SetAnchorMax({0.5f, 1});
  engine::RectTransformOf(content)->SetPivot({0.5f, 1});
  engine::RectTransformOf(content)->SetSizeDelta({520, 74.0f * static_cast<float>(entries.size())});
  // Row centres are counted down from the content's top edge: row 0 at -37, row 1 at -111, row 4
  // at -333. Each row is 66 high in a step of 74, leaving a gap of 8. The 74 here and in the
  // content height above must change together, or the last rows fall outside the scrollable area.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const AchievementEntry& e = entries[i];
    GameObject& row =
        boot::Rect("Row", engine::TransformOf(content), {0, -37.0f - 74.0f * static_cast<float>(i)},
                   {510, 66}, palette::WithAlpha(e.unlocked ? accent : palette::kTrack, 0.12f));
    engine::RectTransformOf(row)->SetAnchorMin({0.5f, 1});
    engine::RectTransformOf(row)->SetAnchorMax({0.5f, 1});
    Icon(engine::TransformOf(row), e.unlocked ? e.iconActive : e.iconInactive, {-220, 0}, 48);
    auto& name = PlainText(engine::TransformOf(row), e.nameKo, {20, 12}, {400, 26}, 19,
                           e.unlocked ? Color::white : palette::kSmallText);
    Localized(name, e.nameKo, e.nameEn);
    auto& desc = PlainText(engine::TransformOf(row), e.descKo, {20, -14}, {400, 22}, 14, palette::kSmallText);
    Localized(desc, e.descKo, e.descEn);
    auto& date =
        PlainText(engine::TransformOf(row), e.unlocked ? e.unlockDate : "잠김", {190, 12}, {110, 24}, 14,
                  e.unlocked ? palette::kGreen : palette::kSmallText, engine::TextAlignment::Right);
    // Only the word for locked needs two languages; an unlock date reads the same in both and gets
    // no language component.
    if (!e.unlocked) Localized(date, "잠김", "LOCKED");
  }
  auto& scroll = engine::AddComponentTo<engine::ScrollRect>(viewport);
  scroll.SetContent(engine::RectTransformOf(content));
  scroll.SetViewport(engine::RectTransformOf(viewport));
  scroll.SetHorizontal(false);
  v.scroll = &scroll;
  return v;
}

// Builds one toast as two nested rectangles: an outer root with the CanvasGroup, fixed to the top
// centre of the stage, and a bordered body inside it. The driver receives both, so the body can be
// moved or scaled apart from the root. The title is a fixed phrase in two languages, while icon
// and name start empty because they depend on the achievement being announced.
ToastVariant Toast(Transform& root, const char* key, const char* description, ToastMotion motion, Color accent,
                   const Sprite& spark) {
  GameObject& g = engine::CreateUIObject(fmt::format("Toast{}", key), &root);
  engine::RectTransform& rt = *engine::RectTransformOf(g);
  rt.SetAnchorMin({0.5f, 1});
  rt.SetAnchorMax({0.5f, 1});
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({440, 84});
  rt.SetAnchoredPosition({40, -70});
  ToastVariant v;
  v.key = key;
  v.description = description;
  v.motion = motion;
  v.root = &rt;
  v.group = &engine::AddComponentTo<engine::CanvasGroup>(g);
  GameObject& body = Panel("Body", engine::TransformOf(g), {0, -42}, {440, 84}, accent);
  v.body = engine::RectTransformOf(body);
  v.icon = &Icon(engine::TransformOf(body), nullptr, {-180, 0}, 56);
  v.title = &PlainText(engine::TransformOf(body), "업적 달성!", {30, 16}, {340, 26}, 16, accent);
  Localized(*v.title, "업적 달성!", "ACHIEVEMENT UNLOCKED");
  v.nameText = &PlainText(engine::TransformOf(body), "", {30, -12}, {340, 30}, 22, Color::white);
  // The spark is passed for each toast but used only for this motion; the others leave
  // sparkleTemplate at its default. It hangs from the root rather than the body, so it does not
  // inherit what is done to the body.
  if (motion == ToastMotion::PunchSparkle) {
    GameObject& s = engine::CreateUIObject("SparkleTemplate", &engine::TransformOf(g));
    engine::RectTransformOf(s)->SetSizeDelta({8, 8});
    auto& image = engine::AddComponentTo<engine::Image>(s);
    image.SetSprite(spark);
    image.SetRaycastTarget(false);
    v.sparkleTemplate = &image;
  }
  return v;
}

// Makes one button showing its key in amber and its action in two languages. The action is a
// pointer to a driver method taking no arguments, which lets one function serve the whole button
// table. The face must carry an Image, as the result of FindComponent is dereferenced unchecked.
void Button(Transform& parent, const std::string& key, const std::string& ko, const std::string& en, Vector2 pos,
            const engine::Ref<AchievementMockupDriver>& driver, void (AchievementMockupDriver::*action)()) {
  GameObject& face = boot::Rect("Button" + key, parent, pos, {116, 48}, palette::WithAlpha(palette::kCyan, 0.12f));
  boot::Outline(face, palette::kCyan);
  PlainText(engine::TransformOf(face), key, {-42, 0}, {30, 48}, 20, palette::kAmber,
            engine::TextAlignment::Center);
  auto& label = PlainText(engine::TransformOf(face), ko, {14, 0}, {84, 48}, 14, Color::white,
                          engine::TextAlignment::Center);
  Localized(label, ko, en);
  boot::TintButton(face, *engine::FindComponent<engine::Image>(face), 1.3f)
      .onClick()
      .AddListener([driver, action] {
        // The listener holds its own copies of the reference and the method pointer, since it
        // outlives this call. If the driver no longer exists, Get gives null and the click does
        // nothing.
        if (auto* d = driver.Get()) (d->*action)();
      });
}

void Build() {
  Transform& root = BuildUIRig("ACHIEVEMENT MOCKUP", "keys 1-4 flip designs  //  O list  //  T one toast, Y all  //  L language  //  H panel");
  GameObject& host = engine::CreateUIObject("AchievementMockup", &root);
  // Anchors at the two opposite corners with no extra size stretch the host over the whole canvas,
  // so the positions below are measured against the full screen area.
  engine::RectTransformOf(host)->SetAnchorMin({0, 0});
  engine::RectTransformOf(host)->SetAnchorMax({1, 1});
  engine::RectTransformOf(host)->SetSizeDelta({0, 0});
  Transform& stage = engine::TransformOf(host);

  const std::vector<Sprite> icons = {
      engine::MakeNeonPolygon(engine::Star(5, 0.5f, 0.22f, 90), palette::kYellow, 64),
      engine::MakeNeonPolygon(engine::RegularPolygon(6, 0.5f, 90), palette::kCyan, 64),
      engine::MakeNeonPolygon(engine::Star(8, 0.5f, 0.32f, 0), palette::kViolet, 64)};
  const Sprite spark = engine::MakeNeonPolygon(engine::Star(4, 0.5f, 0.15f, 0), Color::white, 32);

  auto& driver = engine::AddComponentTo<AchievementMockupDriver>(host);
  // Must come before the popups, whose rows are built from driver.achievements.
  driver.achievements = Entries(icons);
  driver.trophyIcons = {{"A", "별 트로피", icons[0]}, {"B", "육각 칩", icons[1]}, {"C", "팔각 배지", icons[2]}};
  // The trophy faces are 60 wide and do not overlap: B sits 75 to the left of A, leaving 15
  // between them, and C sits 72 below, leaving 12.
  driver.trophyPositions = {TrophyAt(stage, "A", "오른쪽 위 모서리", {590, 300}),
                            TrophyAt(stage, "B", "모서리 왼쪽", {515, 300}),
                            TrophyAt(stage, "C", "모서리 아래", {590, 228})};
  driver.popups = {ListPopup(stage, "A", "기본 목록", palette::kCyan, driver.achievements, false),
                   ListPopup(stage, "B", "터미널 목록 (흐르는 줄무늬)", palette::kGreen, driver.achievements, true)};
  driver.toasts = {Toast(stage, "A", "슬라이드", ToastMotion::Slide, palette::kCyan, spark),
                   Toast(stage, "B", "튕김 + 반짝이 + 흔들림", ToastMotion::PunchSparkle, palette::kYellow, spark),
                   Toast(stage, "C", "CRT 줄 열림 + 타이핑", ToastMotion::CrtTyping, palette::kGreen, spark)};

  GameObject& status = Panel("StatusPanel", stage, {-455, 175}, {330, 170}, palette::kAmber);
  driver.statusText = &PlainText(engine::TransformOf(status), "", {0, 0}, {310, 150}, 14, palette::kAmber,
                                 engine::TextAlignment::TopLeft);

  GameObject& controls = Panel("ControlsPanel", stage, {-455, -120}, {330, 380}, palette::kCyan);
  driver.controlsPanel = &controls;
  auto& help = PlainText(engine::TransformOf(controls), "", {0, 150}, {300, 50}, 15, palette::kSmallText,
                         engine::TextAlignment::TopLeft);
  Localized(help, "키 또는 버튼으로 디자인을 넘겨 봅니다.", "Flip the designs with the keys or buttons.");
  const engine::Ref<AchievementMockupDriver> ref(&driver);
  using D = AchievementMockupDriver;
  const struct {
    const char* key;
    const char* ko;
    const char* en;
    void (D::*action)();
  } buttons[] = {{"1", "아이콘", "ICON", &D::NextTrophyIcon},     {"2", "위치", "PLACE", &D::NextTrophyPosition},
                 {"3", "목록", "LIST", &D::NextPopupVariant},     {"4", "연출", "TOAST", &D::NextToastVariant},
                 {"O", "열기/닫기", "OPEN", &D::TogglePopup},     {"T", "하나", "ONE", &D::PlayOneToast},
                 {"Y", "모두", "ALL", &D::PlayThreeToasts},       {"L", "언어", "LANG", &D::ToggleLanguage},
                 {"H", "패널", "PANEL", &D::ToggleControls}};
  // Two columns, filled row by row: even entries go to x -70, odd ones to 70, and i >> 1 is the
  // row. Entry 0 lands at (-70, 90), entry 3 at (70, 34) and entry 8 alone at (-70, -134). The
  // count 9 is written by hand and must match the table.
  for (int i = 0; i < 9; ++i)
    Button(engine::TransformOf(controls), buttons[i].key, buttons[i].ko, buttons[i].en,
           {i % 2 == 0 ? -70.0f : 70.0f, 90.0f - 56.0f * static_cast<float>(i >> 1)}, ref, buttons[i].action);
}
}  // namespace

void RegisterAchievementMockupScene() { engine::ContentRegistry::RegisterScene(kAchievementMockupScene, Build); }

}  // namespace content::devtools
