// The UI-element helpers of HalcyUtils: currency counts and sprites loaded by address.
#include <exception>

#include "engine/core/AsyncAssetLoads.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Utils/HalcyUtils.h"
#include "game/HalcyFramework/Utils/SceneObjectExtensions.h"

void HalcyUtils::SetCurrencyCount(engine::Text* txt, int32_t count) {
  if (!txt) return;
  if (count <= 0) {
    SceneObjectExtensions::SetActiveObject(&txt->gameObject(), false);
    return;
  }
  SceneObjectExtensions::SetActiveObject(&txt->gameObject(), true);
  txt->SetText(engine::Format("{0:#,###}", count));
}

engine::Task<> HalcyUtils::SetImageSprite(engine::Image* image, std::string path,
                                          engine::CancellationToken token,
                                          std::function<void()> resultAction) {
  // The image may be destroyed while the load is under way: hold it by handle.
  engine::Ref<engine::Image> target(image);
  std::string failure;
  try {
    std::shared_ptr<const engine::Sprite> sprite = co_await engine::LoadSpriteAsync(path, token);
    if (token.IsCancellationRequested()) throw engine::OperationCanceledException();
    engine::Image* live = target.Get();
    if (!live) throw std::runtime_error("the image was destroyed before the sprite arrived");
    if (sprite) {
      live->SetSprite(sprite);
      SceneObjectExtensions::SetActiveObject(&live->gameObject(), true);
    } else {
      SceneObjectExtensions::SetActiveObject(&live->gameObject(), false);
    }
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // We capture no native stack traces, so that part of the message stays empty.
  if (!failure.empty())
    engine::Log::Error(engine::Format("{0} path not exist : {1}\r\n{2}", path, failure, ""));
  if (resultAction) resultAction();
}
