// Drops: the piece split, the cap merge, an address without a template, the piece count's
// rounding and clamp, instant credit of rare currencies, the once-a-frame pickup sound.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/ContentRegistry.h"
#include "game/Character/DropItemBehaviour.h"
#include "game/Character/DropItemPool.h"
#include "game/Character/DropItemRegistry.h"
#include "game/Character/ItemDropHelper.h"
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "tests/character/CharacterFixture.h"

namespace {

// Ignores the address, so each address yields the same kind of piece. The object stays with the
// engine; the caller only borrows the pointer.
engine::GameObject* MakePiece(const std::string&) {
  engine::GameObject& go = engine::CreateObject("Piece");
  engine::SetLayer(go, engine::LayerMask::NameToLayer("DropItem"));
  auto& box = engine::AddComponentTo<engine::BoxCollider2D>(go);
  box.SetSize({0.3f, 0.3f});
  box.SetIsTrigger(true);
  engine::AddComponentTo<DropItemBehaviour>(go);
  return &go;
}

struct DropTest : CharacterFixture {
  DropItemPool* pool = nullptr;
  engine::GameObject* dropper = nullptr;
  // The address of currency 10, worked out before a test installs a currency table. Counts by
  // address in the tests below use it.
  const std::string bit = DropItemPool::CurrencyAddress(10);

  DropTest() {
    pool = &DropItemPool::instance();
    // Set before the first drop, so that no test needs a registered template unless it clears this
    // hook.
    pool->createPiece = MakePiece;
    dropper = &engine::CreateObject("Dropper");
  }
  std::vector<int> LyingAmounts() const {
    std::vector<int> out;
    // Filters on the active state so that pieces lying idle in the pool are left out, and sorts so
    // that the result does not depend on the order of the search.
    for (DropItemBehaviour* d : engine::Engine::Current().world().FindObjectsByType<DropItemBehaviour>())
      if (engine::ActiveInHierarchy(d->gameObject())) out.push_back(d->Amount());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(DropTest, PiecesAndRemainderCarryTheWholeValue) {
  // The arguments are currency, piece count, value per piece and remainder: seven pieces of 10 and
  // one of 3 carry 73.
  ItemDropHelper::GetOrAddComponent(*dropper).DropItem(DropItemData(10, 7, 10, 3));
  EXPECT_EQ(LyingAmounts(), (std::vector<int>{3, 10, 10, 10, 10, 10, 10, 10}));
  EXPECT_EQ(run->OrdinaryItemCount(), 8u);
  for (DropItemBehaviour* d : engine::Engine::Current().world().FindObjectsByType<DropItemBehaviour>()) {
    const engine::Vector3 p = d->transform().position();
    // Allows a scatter of up to 1.2 on each axis around the dropper at the origin. The far corner
    // of that square is 1.2 * sqrt(2), about 1.70, away; the small extra absorbs float rounding.
    EXPECT_LE(std::hypot(p.x, p.y), 1.2f * std::sqrt(2.0f) + 1e-4f);
  }
}

TEST_F(DropTest, AtTheCapTheValueMergesIntoTheNewestPiece) {
  pool->maxPoolSize = 2;
  pool->initialPoolSize = 2;
  ItemDropHelper& helper = ItemDropHelper::GetOrAddComponent(*dropper);
  // Fills the cap exactly with two pieces of 10, so the next drop finds no room.
  helper.DropItem(DropItemData(10, 2, 10, 0));
  ASSERT_EQ(pool->ActiveCount(bit), 2);
  engine::LogCapture log;
  helper.DropItem(DropItemData(10, 3, 10, 5));
  // The second drop is worth 3 * 10 + 5 = 35, and all of it goes to one piece: 10 + 35 = 45. The
  // other keeps its 10, so no value is lost at the cap.
  EXPECT_EQ(LyingAmounts(), (std::vector<int>{10, 45}));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "풀 크기 제한 도달"), 1);
  helper.DropItem(DropItemData(10, 1, 10, 0));
  // Another 10 lands on the same piece, 45 + 10 = 55.
  EXPECT_EQ(LyingAmounts(), (std::vector<int>{10, 55}));
  EXPECT_EQ(log.Count(engine::LogType::Warning, "풀 크기 제한 도달"), 1);  // once per address
}

TEST_F(DropTest, AnAddressWithoutTemplateYieldsNothingAndSaysSoOnce) {
  pool->createPiece = [](const std::string&) -> engine::GameObject* { return nullptr; };
  engine::LogCapture log;
  ItemDropHelper& helper = ItemDropHelper::GetOrAddComponent(*dropper);
  helper.DropItem(DropItemData(10, 3, 10, 2));
  helper.DropItem(DropItemData(10, 1, 10, 0));
  EXPECT_TRUE(LyingAmounts().empty());
  // The two drops ask for five pieces in all, yet the error is logged a single time because it is
  // kept per address.
  EXPECT_EQ(log.Count(engine::LogType::Error, "프리팹을 찾을 수 없습니다"), 1);
  EXPECT_GE(log.Count(engine::LogType::Warning, "드롭을 만들지 못했고"), 1);
}

TEST_F(DropTest, PiecesReturnAndAreReused) {
  ItemDropHelper::GetOrAddComponent(*dropper).DropItem(DropItemData(10, 2, 10, 0));
  auto lying = engine::Engine::Current().world().FindObjectsByType<DropItemBehaviour>();
  // Counts idle and active pieces together, so an unchanged total after the second drop proves
  // that the returned ones were used again.
  const int total = pool->GetTotalPoolSize(bit);
  for (DropItemBehaviour* d : lying)
    if (engine::ActiveInHierarchy(d->gameObject())) pool->Return(d);
  EXPECT_EQ(pool->ActiveCount(bit), 0);
  // Returning a piece also takes it off the run's list of lying items.
  EXPECT_EQ(run->OrdinaryItemCount(), 0u);
  engine::LogCapture log;
  pool->Return(lying.front());  // already idle: ignored with one warning
  EXPECT_EQ(log.Count(engine::LogType::Warning, "이미 풀로 반환된"), 1);
  ItemDropHelper::GetOrAddComponent(*dropper).DropItem(DropItemData(10, 2, 10, 0));
  EXPECT_EQ(pool->GetTotalPoolSize(bit), total);
}

// Idle pieces come back in the order they were returned, also when returns and takes
// interleave and the idle list's room is reused from its front.
TEST_F(DropTest, IdlePiecesComeBackInTheOrderTheyWereReturned) {
  // Keeps the pieces in creation order, so that the test can name each one by its index. No frame
  // runs in this test, so prewarming adds no idle pieces that would upset the order.
  std::vector<PooledItem*> pieces;
  for (int i = 0; i < 6; ++i) {
    PooledItem* p = pool->GetPooled(bit, {}, engine::Quaternion::identity);
    ASSERT_NE(p, nullptr);
    engine::SetActive(p->gameObject(), true);
    pieces.push_back(p);
  }
  auto give = [&](std::initializer_list<int> order) {
    for (int i : order) pool->Return(pieces[static_cast<std::size_t>(i)]);
  };
  // Takes n pieces and gives back their indices. A piece not seen before makes std::find return
  // end, which comes out as 6, the size of the list.
  auto take = [&](int n) {
    std::vector<int> out;
    for (int k = 0; k < n; ++k) {
      PooledItem* p = pool->GetPooled(bit, {}, engine::Quaternion::identity);
      engine::SetActive(p->gameObject(), true);
      out.push_back(static_cast<int>(std::find(pieces.begin(), pieces.end(), p) - pieces.begin()));
    }
    return out;
  };
  give({3, 0, 5, 1, 4, 2});
  EXPECT_EQ(take(2), (std::vector<int>{3, 0}));
  // The idle order is now 5, 1, 4, 2 and becomes 5, 1, 4, 2, 0, 3. Taking one gives 5, and
  // returning it puts it at the back, which explains the last full take: 1, 4, 2, 0, 3, 5.
  give({0, 3});
  EXPECT_EQ(take(1), (std::vector<int>{5}));
  give({5});
  EXPECT_EQ(take(6), (std::vector<int>{1, 4, 2, 0, 3, 5}));
  EXPECT_EQ(take(1), (std::vector<int>{6})) << "with none idle a new piece is made";
}

TEST_F(DropTest, PrewarmFillsAFewPiecesPerFrame) {
  // The first request for an address also starts its prewarming, which then goes on frame by
  // frame.
  pool->GetPooled(bit, {}, engine::Quaternion::identity);
  const int first = pool->GetTotalPoolSize(bit);
  engine.Frame();
  EXPECT_EQ(pool->GetTotalPoolSize(bit), first + 20);
  // More frames than the filling needs, to show that it stops at 50: starting from one piece the
  // sizes would run 21, 41, 50 and stay there.
  engine.RunFrames(5);
  EXPECT_EQ(pool->GetTotalPoolSize(bit), 50);
}

// Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Negative counts become 0 and a
// finite count too large for an int becomes INT_MAX, while infinity and NaN give no pieces at all.
TEST_F(DropTest, PieceCountRoundsHalfToEvenAndClamps) {
  const struct {
    float x;
    int n;
  } cases[] = {{2.5f, 2},
               {3.5f, 4},
               {0.4f, 0},
               {-3.0f, 0},
               {1e20f, INT_MAX},
               {std::numeric_limits<float>::infinity(), 0},
               {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(DropPieceCount(c.x), c.n) << c.x;
  // 23 split into pieces of 10 is two pieces with 3 left over.
  const DropItemData d = DropItemData::Split(10, 23, 10);
  EXPECT_EQ(d.totalAmount, 2);
  EXPECT_EQ(d.namuzi, 3);
  // A piece size of 0 cannot divide anything, so the whole 23 goes into the remainder.
  EXPECT_EQ(DropItemData::Split(10, 23, 0).namuzi, 23);
}

TEST_F(DropTest, RamIsCreditedAtOnceWithoutPickups) {
  auto row = std::make_shared<DataTable_Enemy>();
  row->DropCurrency = CurrencyType::RAM;
  // A packing of 10 would cut an ordinary drop of 23 into 2 pieces and 3 over; the RAM must arrive
  // whole, with nothing lying on the ground.
  EnemyCharacterBehaviour::resourcePacking = [](int) { return 10; };
  EnemyCharacterBehaviour& e = MakeEnemy(5);
  e.SetEnemyData(row,
                 EnemyStat(EnemyStat::Args{.maxHp = BigDouble(5),
                                           .hpCorrect = 1,
                                           .Dmg = BigDouble(0),
                                           .dmgCorrect = 1,
                                           .Def = BigDouble(0),
                                           .defCorrect = 1,
                                           .RamValue = 23}),
                 1);
  // The rate of 1 keeps the 23 unchanged. InitStatus follows, since both the enemy data and the
  // stats have changed since MakeEnemy called it.
  SetStats({{StatId::resource_ram_rate, 1}});
  e.InitStatus();
  e.TakeDamage(BigDouble(5));
  EXPECT_EQ(run->Currency(CurrencyType::RAM), 23);
  EXPECT_TRUE(LyingAmounts().empty());
  // The hook is static and outlives the fixture, so it is set back for the tests that follow.
  EnemyCharacterBehaviour::resourcePacking = [](int) { return 1; };
}

// Enhance and Currupt each add their row's share to the health, damage and drop multipliers.
TEST_F(DropTest, UpgradeRowsRaiseHealthDamageAndDrop) {
  DataTable_EnemyUpgrade enhance, currupt;
  enhance.Enm_HP_Multiply = 0.5f;
  enhance.Enm_DMG_Multiply = 1.0f;
  enhance.DropCurrency_Multiply = 0.5f;
  currupt.Enm_HP_Multiply = 1.0f;
  currupt.Enm_DMG_Multiply = 0.25f;
  currupt.DropCurrency_Multiply = 1.5f;
  // Refers to the two local rows, so it has to be replaced before this test returns.
  EnemyCharacterBehaviour::upgradeRow = [&](EnemyUpgrade u) {
    return u == EnemyUpgrade::Enhance ? &enhance : &currupt;
  };
  auto row = std::make_shared<DataTable_Enemy>();
  row->DropCurrency = CurrencyType::RAM;
  row->Enm_HP_Multiply = 0.5f;
  const EnemyStat stat(EnemyStat::Args{.maxHp = BigDouble(10),
                                       .hpCorrect = 1,
                                       .Dmg = BigDouble(4),
                                       .dmgCorrect = 1,
                                       .Def = BigDouble(0),
                                       .defCorrect = 1,
                                       .RamValue = 10});
  SetStats({{StatId::resource_ram_rate, 1}});
  // An upgrade given as -1 is left out. The shares are added before they multiply: with both
  // upgrades the health is 10 * (1 + 0.5 + 0.5 + 1) = 30, where multiplying them one by one would
  // give 45. Likewise the damage is 4 * (1 + 1 + 0.25) = 9 and the drop 10 * (1 + 0.5 + 1.5) = 30.
  const struct {
    int currupt, enhance;
    double hp, dmg;
    long long ram;
  } cases[] = {{-1, -1, 15, 4, 10}, {-1, 20, 20, 8, 15}, {10, -1, 25, 5, 25}, {10, 20, 30, 9, 30}};
  // The run keeps its RAM from case to case, so the check compares running sums: 10, 25, 50, 80.
  long long credited = 0;
  for (const auto& c : cases) {
    EnemyCharacterBehaviour& e = MakeEnemy(1);
    e.SetEnemyData(row, stat, 1);
    e.SetEnemyUpgradeData(c.currupt, c.enhance);
    e.InitStatus();
    EXPECT_DOUBLE_EQ(e.maxHealth.ToDouble(), c.hp) << c.currupt << "/" << c.enhance;
    EXPECT_DOUBLE_EQ(e.GetFinalDamage(nullptr, nullptr).ToDouble(), c.dmg) << c.currupt << "/" << c.enhance;
    e.Die(true);
    credited += c.ram;
    EXPECT_EQ(run->Currency(CurrencyType::RAM), credited) << c.currupt << "/" << c.enhance;
  }
  EnemyCharacterBehaviour::upgradeRow = [](EnemyUpgrade) -> const DataTable_EnemyUpgrade* { return nullptr; };
}

}  // namespace

namespace {

// A currency's pieces come from the template its Currency row names, whatever the currency
// is called.
TEST_F(DropTest, TheCurrencyRowNamesThePieceTemplate) {
  const std::string other = "Assets/Content/Prefabs/Currency/Test_GoldenPiece";
  engine::ContentRegistry::RegisterTemplate(other, [](engine::GameObject& root) {
    engine::SetName(root, "GoldenPiece");
    engine::AddComponentTo<DropItemBehaviour>(root);
  });
  auto row = std::make_shared<DataTable_Currency>();
  row->ID = 10;
  row->Currency_Type = CurrencyType::Bit;
  row->Template_resource = other;
  KeyedTable<DataTable_Currency> table;
  table[10] = row;
  // A static pointer to a local table; it is cleared at the end of the test, before the table goes
  // out of scope.
  DropItemData::currencyTable = &table;
  pool->createPiece = nullptr;  // the real template store
  ItemDropHelper::GetOrAddComponent(*dropper).DropItem(DropItemData(10, 2, 5, 0));
  EXPECT_EQ(pool->ActiveCount(other), 2);
  // Nothing may be filed under the address that was used before the table named another template.
  EXPECT_EQ(pool->ActiveCount(bit), 0);
  for (DropItemBehaviour* d : engine::Engine::Current().world().FindObjectsByType<DropItemBehaviour>())
    if (engine::ActiveInHierarchy(d->gameObject())) {
      EXPECT_EQ(d->name(), "GoldenPiece");
    }

  // A row without a template drops nothing and says so once.
  engine::LogCapture log;
  table[10] = std::make_shared<DataTable_Currency>();
  ItemDropHelper::GetOrAddComponent(*dropper).DropItem(DropItemData(10, 1, 5, 0));
  ItemDropHelper::GetOrAddComponent(*dropper).DropItem(DropItemData(10, 1, 5, 0));
  // Still the two pieces from the first drop: the failed drops neither add to them nor take them
  // away.
  EXPECT_EQ(pool->ActiveCount(other), 2);
  EXPECT_EQ(log.Count(engine::LogType::Error, "No drop template"), 1);
  DropItemData::currencyTable = nullptr;
  engine::ContentRegistry::Clear();
}

}  // namespace

namespace {

TEST_F(DropTest, TheRegistryListsLivePickupsOnce) {
  // The registry is static and may still hold entries from an earlier test.
  DropItemRegistry::Clear();
  engine::GameObject& a = engine::CreateObject("A");
  engine::GameObject& b = engine::CreateObject("B");
  DropItemRegistry::Add(&engine::TransformOf(a));
  DropItemRegistry::Add(&engine::TransformOf(a));
  DropItemRegistry::Add(nullptr);
  DropItemRegistry::Add(&engine::TransformOf(b));
  // Starts out holding a, so a GetSnapshot that appended instead of replacing would list it twice.
  std::vector<engine::Transform*> snapshot{&engine::TransformOf(a)};
  DropItemRegistry::GetSnapshot(snapshot);
  EXPECT_EQ(snapshot, (std::vector<engine::Transform*>{&engine::TransformOf(a), &engine::TransformOf(b)}));
  engine::Destroy(&b);
  engine.Frame();
  DropItemRegistry::GetSnapshot(snapshot);
  EXPECT_EQ(snapshot.size(), 1u) << "a destroyed pickup is not handed out";
  DropItemRegistry::Remove(&engine::TransformOf(a));
  // Zero also shows that the entry of b is gone, although the test never removed it by hand.
  EXPECT_EQ(DropItemRegistry::Count(), 0u);
}

}  // namespace
