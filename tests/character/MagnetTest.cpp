// The pickup magnet: the hop, wait and pull timeline, collection on contact, credit once per
// piece, slot reuse and growth, pickups that are not collectable yet, and leftovers of an
// ended run.
#include <cmath>

#include "game/Character/DropItemBehaviour.h"
#include "game/Character/DropItemPool.h"
#include "game/Character/ItemMagnetComponent.h"
#include "tests/character/CharacterFixture.h"

using engine::Vector3;

namespace {

// Sets up a player with a magnet, its two trigger circles and a pool that builds bare pickups. A
// test places a piece with Pickup, runs frames, and reads the result from the run's currency and
// the magnet's counters.
struct MagnetTest : CharacterFixture {
  PlayerCharacterBehaviour* player = nullptr;
  ItemMagnetComponent* magnet = nullptr;
  DropItemPool* pool = nullptr;

  MagnetTest() {
    player = &MakePlayer(100);
    SetStats({{StatId::resource_collect_range, 3}});
    // The circles are children of the player, so they move with it. The outer one detects pieces
    // and the smaller one collects them.
    auto child = [this](const char* name, float r) {
      engine::GameObject& go = engine::CreateObject(name, &player->transform());
      auto& c = engine::AddComponentTo<engine::CircleCollider2D>(go);
      c.SetRadius(r);
      c.SetIsTrigger(true);
      return &c;
    };
    magnet = &engine::AddComponentTo<ItemMagnetComponent>(player->gameObject());
    magnet->detectionTrigger2D = child("Detection_Collider_2D", 3);
    magnet->collectionTrigger2D = child("Collection_Collider_2D", 0.4f);
    player->itemMagnetComponent = magnet;
    pool = &DropItemPool::instance();
    // With no prewarming, the pool does not build spare pieces in the background, so the objects
    // present are those a test asked for.
    pool->prewarmPerFrame = 0;
    pool->createPiece = [](const std::string&) {
      engine::GameObject& go = engine::CreateObject("Bit");
      // The piece gets the DropItem layer and a trigger box, so it can overlap the magnet's
      // circles without pushing anything.
      engine::SetLayer(go, engine::LayerMask::NameToLayer("DropItem"));
      auto& box = engine::AddComponentTo<engine::BoxCollider2D>(go);
      box.SetSize({0.2f, 0.2f});
      box.SetIsTrigger(true);
      engine::AddComponentTo<DropItemBehaviour>(go);
      return &go;
    };
  }

  // Pieces come from the pool, as in a stage, so a collected one goes back there (inactive).
  DropItemBehaviour& Pickup(Vector3 at, int amount) {
    PooledItem* piece = pool->GetPooled(DropItemPool::CurrencyAddress(10), at, engine::Quaternion::identity);
    DropItemBehaviour& item = *piece->dropItem;
    item.InitItem(DropItemData(10, 1, amount, 0));
    // Activated last, so the piece already has its position, amount and run data when the magnet
    // can first detect it.
    engine::SetActive(piece->gameObject(), true);
    return item;
  }
  float Distance(const DropItemBehaviour& d) const {
    const Vector3 p = d.transform().position() - player->transform().position();
    return std::hypot(p.x, p.y);
  }
};

TEST_F(MagnetTest, HopWaitThenPullAndCreditOnce) {
  DropItemBehaviour& item = Pickup({2, 0, 0}, 7);
  float farthest = 0;
  int frames = 0;
  // A collected piece goes inactive, which ends the loop. The limit of 120 frames stops it if the
  // piece is never collected.
  while (engine::ActiveInHierarchy(item.gameObject()) && frames < 120) {
    engine.Frame();
    ++frames;
    farthest = std::max(farthest, Distance(item));
  }
  // The piece starts at 2 and hops 0.5 away from the player before the pull, so it reaches 2.5.
  // The whole path takes about 0.9 s, or 54 frames.
  EXPECT_NEAR(farthest, 2.5f, 0.01f);  // pushed 0.5 further first
  EXPECT_LE(frames, 60);               // detected within 0.1 s, 0.2 + 0.1 + 0.5 s of flight
  EXPECT_EQ(run->Currency(CurrencyType::Bit), 7);
  engine.RunFrames(30);
  EXPECT_EQ(run->Currency(CurrencyType::Bit), 7);
  EXPECT_EQ(magnet->AttractedCount(), 0);
}

TEST_F(MagnetTest, RadiusFollowsTheStatAndTheExtraRadius) {
  engine.Frame();
  EXPECT_FLOAT_EQ(magnet->detectionTrigger2D->radius(), 3.0f);
  // The extra radius is added to the stat and does not replace it: 3 + 1000 = 1003.
  player->SetItemMagnetRadius(1000);
  engine.Frame();
  EXPECT_FLOAT_EQ(magnet->detectionTrigger2D->radius(), 1003.0f);
}

TEST_F(MagnetTest, EveryPieceIsCollectedAndCreditedOnce) {
  int expected = 0;
  for (int i = 0; i < 300; ++i) {
    const float a = static_cast<float>(i) * 0.37f;
    // Placed at 2.5, inside the detection radius of 3 but well outside the collection radius of
    // 0.4. The amounts all differ, so the sum also shows a wrong credit that a plain count of
    // pieces would hide.
    Pickup({std::cos(a) * 2.5f, std::sin(a) * 2.5f, 0}, i + 1);
    expected += i + 1;
  }
  // Eight frames are about 0.13 s: long enough for detection, but too short for a piece to finish
  // its flight, so all 300 are in motion together.
  engine.RunFrames(8);
  EXPECT_EQ(magnet->AttractedCount(), 300);
  EXPECT_EQ(magnet->MotionCapacity(), 512);
  engine.RunFrames(90);
  EXPECT_EQ(magnet->AttractedCount(), 0);
  EXPECT_EQ(run->Currency(CurrencyType::Bit), expected);

  // One after another: slots are reused and the records stay where they grew to.
  for (int i = 0; i < 20; ++i) {
    Pickup({2, 0, 0}, 1);
    // Each piece is collected before the next is placed, so one free slot is enough and the slot
    // count stays at 300.
    engine.RunFrames(60);
  }
  EXPECT_EQ(run->Currency(CurrencyType::Bit), expected + 20);
  EXPECT_EQ(magnet->SlotCount(), 300);
  EXPECT_EQ(magnet->MotionCapacity(), 512);
}

TEST_F(MagnetTest, NotCollectableUntilAllowed) {
  DropItemBehaviour& box = Pickup({1.5f, 0, 0}, 1);
  box.SetCanBeCollected(false);
  engine.RunFrames(60);
  EXPECT_EQ(magnet->AttractedCount(), 0);
  EXPECT_TRUE(engine::ActiveInHierarchy(box.gameObject()));
  // The piece has been inside the circle all along, so the magnet must notice the change without a
  // new entry into the trigger.
  box.SetCanBeCollected(true);
  engine.RunFrames(60);
  EXPECT_FALSE(engine::ActiveInHierarchy(box.gameObject()));
  EXPECT_EQ(run->Currency(CurrencyType::Bit), 1);
}

TEST_F(MagnetTest, LeftoversOfAnEndedRunCreditNothing) {
  DropItemBehaviour& stale = Pickup({0.1f, 0, 0}, 50);
  // Another run's id: the piece is still picked up and removed, but its 50 is not credited,
  // leaving only the 5 from the fresh one.
  stale.runId = run->RunId() + 1000;
  DropItemBehaviour& fresh = Pickup({-0.1f, 0, 0}, 5);
  engine.RunFrames(30);
  EXPECT_FALSE(engine::ActiveInHierarchy(stale.gameObject()));
  EXPECT_FALSE(engine::ActiveInHierarchy(fresh.gameObject()));
  EXPECT_EQ(run->Currency(CurrencyType::Bit), 5);
}

TEST_F(MagnetTest, PickupsHoldStillWhilePaused) {
  DropItemBehaviour& item = Pickup({2, 0, 0}, 1);
  // 0.2 s in, the piece has been detected and is on its way, so the pause catches it in
  // mid-motion.
  engine.RunFrames(12);
  HalcyBehaviour::BehaviourUpdateStop = true;
  const Vector3 at = item.transform().position();
  engine.RunFrames(30);
  EXPECT_EQ(item.transform().position(), at);
  // The flag is static, so it must be reset or later tests would start paused. The check above is
  // an EXPECT, so this line is reached even when that check fails.
  HalcyBehaviour::BehaviourUpdateStop = false;
  engine.RunFrames(60);
  EXPECT_EQ(run->Currency(CurrencyType::Bit), 1);
}

}  // namespace
