/*
 * Checks that the loader caches what it loads, retries what failed, and keeps a handle for each
 * real load attempt. The main measure is AssetLoadHelper's handle count, taken before the calls
 * and compared after them: a cache hit leaves it alone, a load or a failed load raises it. Assets
 * come from factories registered once per process, while each test builds its own engine over a
 * temporary folder and then its own loader. Errors are read from a log capture, which has to exist
 * before the calls it should see.
 */
#include "engine/core/ObjectCalls.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"

#include "game/HalcyFramework/Services/SingletonSettingsAsset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "engine/core/ContentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using engine::ContentRegistry;
using engine::LogCapture;
using engine::LogType;

namespace {

struct CursorSettings {
  int size = 32;
};
struct OtherSettings {};
// Its address is never registered, so instance() has nothing to load and gives null.
struct MissingSettings : SingletonSettingsAsset<MissingSettings> {
  static std::string GetResource() { return "Assets/Content/Scriptables/Missing.asset"; }
};

class ResourceLoaderTest : public ::testing::Test {
 protected:
  // Runs for each test, but the static guard makes the registrations happen once per process. The
  // content folder is created before the engine is given its path, and the loader is made last,
  // once an engine exists.
  ResourceLoaderTest() {
    static const bool registered = [] {
      ContentRegistry::RegisterTemplate(
          "Assets/Content/Prefabs/LoaderPopup.prefab",
          [](engine::GameObject& root) { engine::SetName(root, "LoaderPopup"); });
      ContentRegistry::RegisterSettings<CursorSettings>("Assets/Content/Scriptables/LoaderCursor.asset",
                                                        [] { return std::make_shared<CursorSettings>(); });
      ContentRegistry::RegisterSettings<engine::Material>("Assets/Content/Materials/LoaderRing.mat", [] {
        return std::make_shared<engine::Material>("Ring");
      });
      return true;
    }();
    (void)registered;
    fs::create_directories(dir.path() / "content");
    engine::EngineConfig config;
    config.contentDir = dir.path() / "content";
    config.resourceDir = dir.path() / "resources";
    engine = std::make_unique<engine::Engine>(config);
    loader = ResourceLoader::NewInstance();
  }

  // The count is static, not tied to this loader, so tests compare it with an earlier value and
  // never with a fixed number.
  std::size_t Handles() const { return AssetLoadHelper::HandleCount(); }

  // Declared before the engine, so it is destroyed after it: the engine's content and resource
  // roots lie in this folder.
  TempFolder dir;
  std::unique_ptr<engine::Engine> engine;
  ResourceLoader* loader = nullptr;
};

TEST_F(ResourceLoaderTest, TrimmedAddressesShareOneCachedLoadAndEveryLoadAttemptKeepsAHandle) {
  const std::string address = "Assets/Content/Prefabs/LoaderPopup.prefab";
  LogCapture log;
  const std::size_t before = Handles();
  // The spaces are trimmed before the lookup and before the log line, so this call and the next
  // share one cache entry and log the same text.
  const auto padded = loader->LoadTemplate("  " + address + " ");
  ASSERT_TRUE(padded);
  EXPECT_EQ(loader->LoadTemplate(address), padded);
  EXPECT_EQ(Handles(), before + 1) << "a cache hit adds no handle";
  EXPECT_EQ(log.Count(LogType::Info, "LoadTemplate : " + address), 2) << "logged on every call";
  EXPECT_EQ(loader->LoadTemplate<engine::Text>(address), nullptr) << "the template has no text";
  EXPECT_EQ(Handles(), before + 1);

  // Materials keep their address as given: the two forms are two cache entries.
  const auto ring = loader->LoadMaterial("Assets/Content/Materials/LoaderRing.mat");
  // The leading space does not stop the load, but it makes a second key. One handle for the
  // template and one for each material form give before + 3.
  const auto paddedRing = loader->LoadMaterial(" Assets/Content/Materials/LoaderRing.mat");
  EXPECT_TRUE(ring && paddedRing);
  EXPECT_EQ(Handles(), before + 3);
}

TEST_F(ResourceLoaderTest, FailedLoadsStoreNothingAndAreTriedAgain) {
  LogCapture log;
  const std::size_t before = Handles();
  // Two rounds over two addresses make four attempts, hence before + 4. If a failure were cached,
  // the second round would log nothing and each error count would stay at 1.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(loader->LoadSprite("Assets/Content/Icons/None.png"), nullptr);
    EXPECT_EQ(loader->LoadSettingsAsset<CursorSettings>("Assets/Content/Scriptables/None.asset"), nullptr);
  }
  EXPECT_EQ(log.Count(LogType::Error, "Failed to load asset with key: Assets/Content/Icons/None.png"), 2);
  EXPECT_EQ(log.Count(LogType::Error, "Failed to load asset with key: Assets/Content/Scriptables/None.asset"),
            2);
  EXPECT_EQ(Handles(), before + 4) << "failed attempts keep their handles too";

  // An address from data cannot reach a file outside the content root.
  std::ofstream(dir.path() / "secret.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>";
  // The SVG was written beside the content folder, one level up, which is where this address leads
  // from the content root.
  EXPECT_EQ(loader->LoadSprite("../secret"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "Failed to load asset with key: ../secret"));
}

TEST_F(ResourceLoaderTest, ASettingsAssetOfAnotherTypeGivesNothingButStaysCached) {
  const std::string address = "Assets/Content/Scriptables/LoaderCursor.asset";
  const std::size_t before = Handles();
  // The wrong type is asked for first on purpose. The asset is loaded and cached under its
  // address, only the typed result is null, so the next call finds it and the two calls cost one
  // handle together.
  EXPECT_EQ(loader->LoadSettingsAsset<OtherSettings>(address), nullptr);
  const auto cursor = loader->LoadSettingsAsset<CursorSettings>(address);
  ASSERT_TRUE(cursor);
  EXPECT_EQ(cursor->size, 32);
  EXPECT_EQ(Handles(), before + 1);
}

TEST_F(ResourceLoaderTest, ASettingsSingletonLoadsItsAssetOnceThroughTheLoader) {
  struct Cursor : SingletonSettingsAsset<Cursor> {
    static std::string GetResource() { return "Assets/Content/Scriptables/LoaderCursorSingleton.asset"; }
    int size = 16;
  };
  // The factory must be registered before the first instance() call, which does the load.
  ContentRegistry::RegisterSettings<Cursor>(Cursor::GetResource(), [] { return std::make_shared<Cursor>(); });
  const auto first = Cursor::instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size, 16);
  const std::size_t handles = Handles();
  // The same pointer and an unchanged handle count show that the second call did not load again.
  EXPECT_EQ(Cursor::instance(), first);
  EXPECT_EQ(Handles(), handles);
  EXPECT_EQ(MissingSettings::instance(), nullptr);
}

TEST_F(ResourceLoaderTest, LabelledAssetsLoadInLabelOrderAndABadLabelGivesTheErrorAndNothing) {
  static const bool labelled = [] {
    // The sizes 1 and 2 tell the assets apart, so the order of the result can be read from them.
    for (const auto& [address, size] : {std::pair{"Assets/Content/Scriptables/LabelA.asset", 1},
                                        std::pair{"Assets/Content/Scriptables/LabelB.asset", 2}})
      ContentRegistry::RegisterSettings<CursorSettings>(address, [size = size] {
        auto c = std::make_shared<CursorSettings>();
        c->size = size;
        return c;
      });
    // B before A, with a template of another kind between them; B twice counts once.
    ContentRegistry::AddLabel("Cursors", "Assets/Content/Scriptables/LabelB.asset");
    ContentRegistry::AddLabel("Cursors", "Assets/Content/Prefabs/LoaderPopup.prefab");
    ContentRegistry::AddLabel("Cursors", "Assets/Content/Scriptables/LabelA.asset");
    ContentRegistry::AddLabel("Cursors", "Assets/Content/Scriptables/LabelB.asset");
    ContentRegistry::AddLabel("Broken", "Assets/Content/Scriptables/LabelA.asset");
    ContentRegistry::AddLabel("Broken", "Assets/Content/Scriptables/NotThere.asset");
    return true;
  }();
  (void)labelled;
  LogCapture log;
  const std::size_t before = Handles();
  // The label lists B, the prefab, A, B. The prefab is not a CursorSettings and the second B is a
  // repeat, which leaves B (size 2) then A (size 1). The whole label costs one handle, not one per
  // asset.
  const auto cursors = AssetLoadHelper::LoadAssetsSync<CursorSettings>("Cursors");
  ASSERT_EQ(cursors.size(), 2u);
  EXPECT_EQ(cursors[0]->size, 2);
  EXPECT_EQ(cursors[1]->size, 1);
  EXPECT_EQ(Handles(), before + 1);
  EXPECT_FALSE(log.Contains(LogType::Error, "Failed to load assets with label"));

  // "Broken" holds one address that loads and one that is not registered. A single bad address
  // empties the whole result; the good asset is not returned alone.
  for (const char* bad : {"NoSuchLabel", "Broken"}) {
    EXPECT_TRUE(AssetLoadHelper::LoadAssetsSync<CursorSettings>(bad).empty()) << bad;
    EXPECT_EQ(log.Count(LogType::Error, std::string("Failed to load assets with label: ") + bad), 1) << bad;
  }
  // Nothing of the asked type under the label is a failure too; an immediate release keeps no handle.
  const std::size_t kept = Handles();
  // The label itself loaded without an error above, so the single error counted next comes from
  // this call.
  EXPECT_TRUE(AssetLoadHelper::LoadAssetsSync<OtherSettings>("Cursors", true).empty());
  EXPECT_EQ(log.Count(LogType::Error, "Failed to load assets with label: Cursors"), 1);
  EXPECT_EQ(Handles(), kept);
}

}  // namespace
