/*
 * Builds the achievement popup, its row and separator templates and the button for the hub canvas,
 * all from code. The registration function ties each builder to an address. The popup builder then
 * asks the resource loader for the row and separator templates by the same addresses, so both uses
 * share one constant. Builders put placeholder or empty text into the widgets and store pointers
 * to them in the game components, which fill them later.
 */
#include "content/hub/HubAchievementContent.h"

#include <string>

#include "content/boot/BootWidgets.h"
#include "content/boot/PopupRoot.h"
#include "content/hub/HubModePanelsContent.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Palette.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "game/HalcyFramework/Localization/SimpleTextTranslator.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/UI/Achievement/UI_Achievement_Button.h"
#include "game/UI/Achievement/UI_Achievement_Popup.h"
#include "game/UI/Achievement/UI_Achievement_Row.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::palette::kYellow;

constexpr const char* kTrophyArt = "Assets/Content/Art/UI/Trophy";
// Headers, rows and separators share this width. The viewport is 20 wider, which is the list's
// padding of 10 on either side.
constexpr float kListWidth = 680;
constexpr const char* kRowTemplate = "Assets/Content/Prefabs/UI/UI_Achievement_Row";
constexpr const char* kSeparatorTemplate = "Assets/Content/Prefabs/UI/UI_Achievement_Separator";

// Label does all the layout; only the font is replaced afterwards. The returned reference lets
// callers keep the text for later updates.
engine::Text& Mono(const std::string& text, Transform& parent, Vector2 pos, Vector2 size, float fontSize, Color color,
                   engine::TextAlignment align) {
  engine::Text& t = Label(text, parent, pos, size, fontSize, color, align);
  t.SetFontAddress("Fonts/Mono");
  return t;
}

// The list's layout group controls the height of its children, so the height in a child's own size
// is overwritten. The preferred height decides what the child gets, and the equal minimum keeps it
// from being squeezed.
void Height(GameObject& g, float height) {
  auto& element = engine::AddComponentTo<engine::LayoutElement>(g);
  element.SetPreferredHeight(height);
  element.SetMinHeight(height);
}

// A group header of the list: its caption on the left, the count on the right.
GameObject& Header(const char* name, Transform& list, TextEnum caption, Color accent, engine::Text*& count,
                   UI_Achievement_Popup& popup) {
  // The position is only a placeholder, since the layout group stacks the headers in the list.
  GameObject& header = Rect(name, list, Vector2(0, 0), Vector2(kListWidth, 36), Color(accent.r, accent.g, accent.b, 0.10f));
  Height(header, 36);
  // Positions are measured from the centre: -340 + 3 puts the 6 wide mark from -340 to -334, flush
  // with the left edge.
  Rect("Mark", engine::TransformOf(header), Vector2(-kListWidth / 2 + 3, 0), Vector2(6, 36), accent);
  engine::Text& label = Translate(Label("", engine::TransformOf(header), Vector2(-kListWidth / 2 + 160, 0),
                                        Vector2(280, 30), 18, accent, engine::TextAlignment::Left),
                                  caption);
  // The translator is read back from the label that Translate returned, and the popup collects it
  // together with the title's.
  popup.labelTranslators.emplace_back(label.GetComponent<SimpleTextTranslator>());
  // This is the header's second result: the caller's pointer is set to the new text, which spans x
  // 250 to 330 and so ends 10 before the right edge.
  count = &Mono("0", engine::TransformOf(header), Vector2(kListWidth / 2 - 50, 0), Vector2(80, 30), 18,
                accent, engine::TextAlignment::Right);
  return header;
}

// The builder receives a bare object, so the rect transform is added first and sized before the
// graphics and children that rely on it.
void BuildRow(GameObject& row) {
  engine::AddRectTransform(row);
  engine::RectTransformOf(row)->SetSizeDelta(Vector2(kListWidth, 76));
  auto& face = engine::AddComponentTo<engine::Image>(row);
  face.SetColor(Color(1, 1, 1, 0.03f));
  // The face covers the whole row, so it is kept from catching pointer hits.
  face.SetRaycastTarget(false);
  Height(row, 76);
  auto& r = engine::AddComponentTo<UI_Achievement_Row>(row);
  // The frame is centred at -340 + 44 = -296 and spans -328 to -264. In a 76 high row its 64 units
  // leave 6 above and below.
  GameObject& frame =
      Rect("IconFrame", engine::TransformOf(row), Vector2(-kListWidth / 2 + 44, 0), Vector2(64, 64), kChrome);
  GameObject& icon = Rect("icon", engine::TransformOf(frame), Vector2(0, 0), Vector2(60, 60), Color::white);
  // Art that isn't square keeps its shape inside the 60 by 60 area instead of being stretched.
  engine::FindComponent<engine::Image>(icon)->SetPreserveAspect(true);
  r.icon = engine::FindComponent<engine::Image>(icon);
  // Name and description both start at x -250. The name ends at 150, before the date begins at
  // 190; the description may run on to 250 because it lies on the lower line, beneath the date.
  r.nameText = &Label("", engine::TransformOf(row), Vector2(-kListWidth / 2 + 290, 14), Vector2(400, 28), 20,
                      Color::white, engine::TextAlignment::Left);
  r.descText = &Label("", engine::TransformOf(row), Vector2(-kListWidth / 2 + 340, -15), Vector2(500, 26), 15,
                      kDim, engine::TextAlignment::Left);
  // The size set by Label (20 or 15) becomes the upper limit before auto sizing is turned on, so
  // long text can shrink to 12 but short text never grows.
  for (engine::Text* t : {r.nameText.Get(), r.descText.Get()}) {
    t->SetFontSizeMax(t->fontSize());
    t->SetFontSizeMin(12);
    t->SetEnableAutoSizing(true);
  }
  r.dateText = &Mono("", engine::TransformOf(row), Vector2(kListWidth / 2 - 80, 14), Vector2(140, 24), 15,
                     kYellow, engine::TextAlignment::Right);
}

// A separator is a list child like a row, so the list's spacing applies on both sides: between two
// rows it takes 4 + 1 + 4 = 9 units.
void BuildSeparator(GameObject& separator) {
  engine::AddRectTransform(separator);
  engine::RectTransformOf(separator)->SetSizeDelta(Vector2(kListWidth, 1));
  auto& line = engine::AddComponentTo<engine::Image>(separator);
  line.SetColor(Color(kDim.r, kDim.g, kDim.b, 0.25f));
  line.SetRaycastTarget(false);
  Height(separator, 1);
}

void BuildAchievementPopup(GameObject& root) {
  auto& popup = PopupRoot<UI_Achievement_Popup>(root, 400, Color(0.0f, 0.01f, 0.03f, 0.78f));
  // The whole window stays on the screen, whatever its shape.
  engine::FindComponent<engine::CanvasScaler>(root)->SetScreenMatchMode(
      engine::CanvasScaler::ScreenMatchMode::Expand);

  // Window parts are placed from half of this size, with the top edge at y 290 and the right edge
  // at x 380.
  const Vector2 size(760, 580);
  GameObject& window = Rect("Window", engine::TransformOf(root), Vector2(0, 0), size, kPanel);
  // The window itself takes pointer hits, so a click on an empty part of it doesn't fall through
  // to what lies behind.
  engine::FindComponent<engine::Image>(window)->SetRaycastTarget(true);
  Outline(window, kYellow, 2);
  // The popup gets the window here, not the root, so scaling it would carry the contents along
  // without touching the backdrop.
  popup.scaler = engine::RectTransformOf(window);
  Transform& w = engine::TransformOf(window);
  Rect("Accent", w, Vector2(0, size.y / 2 - 3), Vector2(size.x, 6), kYellow);
  engine::Text& title = Translate(Label("", w, Vector2(-size.x / 2 + 230, size.y / 2 - 40), Vector2(400, 40), 28,
                                        kYellow, engine::TextAlignment::Left),
                                  TextEnum::UI_achievement_title);
  popup.labelTranslators.emplace_back(title.GetComponent<SimpleTextTranslator>());
  popup.closeButton = &PanelButton("btn_Close", w, Vector2(48, 40), "X", kDim, 20);
  engine::RectTransformOf(popup.closeButton->gameObject())
      ->SetAnchoredPosition(Vector2(size.x / 2 - 44, size.y / 2 - 34));

  // The summary: the count and share, and a bar of the share.
  popup.summaryText = &Mono("0 / 0 (0%)", w, Vector2(size.x / 2 - 150, size.y / 2 - 88), Vector2(220, 26), 20,
                            Color::white, engine::TextAlignment::Right);
  // The bar spans x -340 to 120 and the summary text 120 to 340, so together they fill exactly the
  // list's width.
  GameObject& track = Rect("Bar", w, Vector2(-110, size.y / 2 - 88), Vector2(460, 14), kChrome);
  // The fill has no size of its own and is stretched by its anchors, starting at zero width on the
  // left edge. With a right anchor of 0.25 it would be 115 of the bar's 460 wide.
  GameObject& fill = Rect("Fill", engine::TransformOf(track), Vector2(0, 0), Vector2(0, 0), kYellow);
  engine::RectTransformOf(fill)->SetAnchorMin(Vector2(0, 0));
  engine::RectTransformOf(fill)->SetAnchorMax(Vector2(0, 1));
  popup.barFill = engine::RectTransformOf(fill);

  // The list: headers and rows stacked in a scroll view.
  const ScrollArea area = VerticalScrollArea("Viewport", w, Vector2(0, -36), Vector2(kListWidth + 20, 440),
                                             Color(0, 0, 0, 0.25f));
  Outline(*area.viewport, Color(kYellow.r, kYellow.g, kYellow.b, 0.2f));
  GameObject& list = *area.content;
  engine::SetName(list, "listContent");
  auto& layout = engine::AddComponentTo<engine::VerticalLayoutGroup>(list);
  layout.SetPadding(engine::RectOffset{10, 10, 10, 10});
  layout.SetSpacing(4);
  // Children take their width from the list and their height from their layout elements. Forced
  // height expansion is off, so spare room isn't shared out among them.
  layout.SetChildControlWidth(true);
  layout.SetChildControlHeight(true);
  layout.SetChildForceExpandWidth(true);
  layout.SetChildForceExpandHeight(false);
  // The content grows with its children, which gives the scroll view its range. The two headers
  // alone need 10 + 36 + 4 + 36 + 10 = 96.
  engine::AddComponentTo<engine::ContentSizeFitter>(list).SetVerticalFit(
      engine::ContentSizeFitter::FitMode::PreferredSize);
  popup.scroll = area.scroll;
  popup.listContent = engine::RectTransformOf(list);

  Transform& l = engine::TransformOf(list);
  engine::Text* unlockedCount = nullptr;
  engine::Text* lockedCount = nullptr;
  // Creation order is stacking order, so the unlocked header starts out above the locked one.
  popup.unlockedHeader = &Header("UnlockedHeader", l, TextEnum::UI_achievement_unlocked, kYellow, unlockedCount, popup);
  popup.lockedHeader = &Header("LockedHeader", l, TextEnum::UI_achievement_locked, kDim, lockedCount, popup);
  popup.unlockedCountText = unlockedCount;
  popup.lockedCountText = lockedCount;
  // Without a loader the window is still built, but both template fields keep their initial
  // values.
  if (ResourceLoader* loader = ResourceLoader::instance()) {
    popup.rowTemplate = loader->LoadTemplate(kRowTemplate);
    popup.separatorTemplate = loader->LoadTemplate(kSeparatorTemplate);
  }

  // The footer's top edge is at y -258, just below the viewport's bottom edge at -256.
  Label("ESC / B  CLOSE", w, Vector2(0, -size.y / 2 + 22), Vector2(600, 20), 13, kDim);
  engine::SetActive(root, true);
}

}  // namespace

void RegisterHubAchievementContent() {
  engine::ContentRegistry::RegisterTemplate(kRowTemplate, BuildRow);
  engine::ContentRegistry::RegisterTemplate(kSeparatorTemplate, BuildSeparator);
  engine::ContentRegistry::RegisterTemplate(UI_Achievement_Popup::kAddress, BuildAchievementPopup);
}

// The game component sits on an empty host, and the visible button is its child, handed over
// through the button field.
void AddHubAchievementButton(Transform& canvas) {
  // Top right, under the menu button and clear of the toast's lane; it hides itself where
  // the list is off.
  GameObject& host = engine::CreateUIObject("UI_Achievement_Button", &canvas);
  engine::RectTransformOf(host)->SetAnchoredPosition(Vector2(590, 264));
  engine::RectTransformOf(host)->SetSizeDelta(Vector2(64, 48));
  auto& trophy = engine::AddComponentTo<UI_Achievement_Button>(host);
  SimpleButton& button =
      PanelButton("btn_Achievement", engine::TransformOf(host), Vector2(64, 48), "", kYellow, 16);
  // The yellow tints the sprite. If there is no loader, no sprite is set and the icon stays a
  // plain square.
  GameObject& icon = Rect("Icon", button.transform(), Vector2(0, 0), Vector2(30, 30), kYellow);
  if (ResourceLoader* loader = ResourceLoader::instance())
    engine::FindComponent<engine::Image>(icon)->SetSprite(loader->LoadSprite(kTrophyArt));
  engine::FindComponent<engine::Image>(icon)->SetPreserveAspect(true);
  trophy.button = &button;
}

}  // namespace content
