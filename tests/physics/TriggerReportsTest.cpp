// Trigger enter and exit reports: every body kind, leaving the world, the layer matrix,
// handlers that destroy, resizing, and the order of delivery.
#include "PhysicsFixture.h"

using engine::Vector2;
using physicstest::Journal;
using physicstest::PhysicsTest;
using physicstest::Probe;

namespace {

// None means no Rigidbody2D at all, which is a different case from a Static one.
enum class Kind { None, Static, Kinematic, Dynamic };

// Runs after the collider was added, so the cases also cover a body that joins an existing
// collider.
void GiveBody(engine::GameObject& g, Kind kind) {
  if (kind == Kind::None) return;
  auto& body = engine::AddComponentTo<engine::Rigidbody2D>(g);
  body.SetBodyType(kind == Kind::Static      ? engine::RigidbodyType2D::Static
                   : kind == Kind::Kinematic ? engine::RigidbodyType2D::Kinematic
                                             : engine::RigidbodyType2D::Dynamic);
}

TEST_F(PhysicsTest, EnterAndExitReachBothObjectsWhateverTheBodyKinds) {
  struct Case {
    const char* name;
    Kind triggerBody, otherBody;
    bool otherIsTrigger;
  };
  const Case cases[] = {
      {"kinematic trigger, kinematic solid", Kind::Kinematic, Kind::Kinematic, false},
      {"kinematic trigger, static solid", Kind::Kinematic, Kind::Static, false},
      {"kinematic trigger, collider without a body", Kind::Kinematic, Kind::None, false},
      {"trigger without a body, kinematic trigger", Kind::None, Kind::Kinematic, true},
      {"static trigger, dynamic solid", Kind::Static, Kind::Dynamic, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The radii add up to 2: at 5 apart the circles are clear of each other, at 1.5 they overlap.
    auto& t = Circle("T", {0, 0}, 1.0f, true);
    auto& o = Circle("O", {5, 0}, 1.0f, c.otherIsTrigger);
    GiveBody(t.gameObject(), c.triggerBody);
    GiveBody(o.gameObject(), c.otherBody);
    Step();
    EXPECT_EQ(Take(), Journal{});
    MoveTo(o, {1.5f, 0});
    Step();
    // Both objects hear of the pair though only one needs to be a trigger, and the trigger made
    // first is told first. Two triggers still make one pair, with one line for each side.
    EXPECT_EQ(Take(), (Journal{"T enter O", "O enter T"}));
    Step();  // staying inside reports nothing more
    EXPECT_EQ(Take(), Journal{});
    MoveTo(o, {5, 0});
    Step();
    EXPECT_EQ(Take(), (Journal{"T exit O", "O exit T"}));
    engine::Destroy(&t.gameObject());
    engine::Destroy(&o.gameObject());
    engine.Frame();
    // Drops whatever the cleanup reported, so the next case starts from an empty journal.
    Take();
  }
}

TEST_F(PhysicsTest, TwoSolidsMakeNoReports) {
  Circle("A", {0, 0}, 1.0f, false);
  Circle("B", {0.5f, 0}, 1.0f, false);
  Step();
  // The circles overlap deeply, so the silence comes from neither being a trigger.
  EXPECT_EQ(Take(), Journal{});
}

TEST_F(PhysicsTest, LeavingTheWorldEndsEveryPairWithAnExit) {
  struct Case {
    const char* name;
    // Acts on T, the trigger, which hangs under the parent P so that one case can switch off the
    // parent alone.
    std::function<void(engine::CircleCollider2D&)> leave;
    Journal expected;
  };
  const Case cases[] = {
      {"collider disabled",
       [](engine::CircleCollider2D& c) { c.SetEnabled(false); },
       {"T exit O", "O exit T"}},
      {"object deactivated",
       [](engine::CircleCollider2D& c) { engine::SetActive(c.gameObject(), false); },
       {"T exit O", "O exit T"}},
      {"parent deactivated",
       [](engine::CircleCollider2D& c) { engine::SetActive(c.transform().parent()->gameObject(), false); },
       {"T exit O", "O exit T"}},
      // The destroyed side hears nothing; the survivor is told, with the collider gone.
      {"object destroyed",
       [](engine::CircleCollider2D& c) { engine::Destroy(&c.gameObject()); },
       {"O exit gone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& parent = Object("P", {0, 0});
    auto& t = Circle("T", {0, 0}, 1.0f, true);
    t.transform().SetParent(&engine::TransformOf(parent));
    auto& o = Circle("O", {0.5f, 0}, 1.0f, false);
    Step();
    ASSERT_EQ(Take(), (Journal{"T enter O", "O enter T"}));
    c.leave(t);
    engine.Frame();  // runs the deferred destruction too
    Step();
    // Read after both the frame and the step, so the test does not fix which of the two delivers
    // the exits.
    EXPECT_EQ(Take(), c.expected);
    Step();
    EXPECT_EQ(Take(), Journal{}) << "one exit per pair";
    // Cleans up through the parent, since in the last case T is already destroyed and its
    // reference must not be used.
    engine::Destroy(&parent);
    engine::Destroy(&o.gameObject());
    engine.Frame();
    Take();
  }
}

TEST_F(PhysicsTest, ADestroyedColliderStillNamesItsObjectInTheExit) {
  auto& t = Circle("T", {0, 0}, 1.0f, true);
  auto& o = Circle("O", {0.5f, 0}, 1.0f, false);
  // Taken while the object is alive, to compare with what the exit report carries once it is gone.
  engine::Ref<engine::GameObject> other(&o.gameObject());
  engine::Ref<engine::GameObject> seen;
  struct Keeper : engine::Component, engine::TriggerListener2D {
    engine::Ref<engine::GameObject>* out = nullptr;
    void OnTriggerExit2D(const engine::TriggerEvent2D& e) override { *out = e.otherObject(); }
  };
  // The pointer starts out null and the exit handler writes through it, so it has to be set before
  // any pair can end.
  engine::AddComponentTo<Keeper>(t.gameObject()).out = &seen;
  Step();
  engine::Destroy(&o.gameObject());
  engine.Frame();
  Step();
  // The reference is dead and yet equals the one taken earlier: equality goes by which object was
  // meant, not by whether it still lives.
  EXPECT_FALSE(seen.IsAlive());
  EXPECT_TRUE(seen == other) << "a receiver can forget the object it keyed by it";
}

TEST_F(PhysicsTest, TheLayerMatrixDecidesWhichPairsReport) {
  const int attack = engine::LayerMask::NameToLayer("PlayerAttack");
  const int enemy = engine::LayerMask::NameToLayer("EnemyBody");
  const int drop = engine::LayerMask::NameToLayer("DropItem");
  // Leaves PlayerAttack colliding with EnemyBody alone, which also separates it from DropItem.
  world().SetLayerCollisionMask(attack, engine::LayerMask::Bit(enemy));
  // The three circles have radius 1 and stand at most 1 apart, so they all overlap, and only the
  // matrix can keep Shot and Pickup from reporting each other.
  Circle("Shot", {0, 0}, 1.0f, true, "PlayerAttack");
  Circle("Enemy", {0.5f, 0}, 1.0f, false, "EnemyBody");
  Circle("Pickup", {-0.5f, 0}, 1.0f, true, "DropItem");
  Step();
  EXPECT_EQ(Take(),
            (Journal{"Shot enter Enemy", "Enemy enter Shot", "Pickup enter Enemy", "Enemy enter Pickup"}));
  EXPECT_TRUE(world().GetIgnoreLayerCollision(drop, attack)) << "the matrix is symmetric";

  // Separating two layers at run time ends the pairs between them at the next step.
  world().IgnoreLayerCollision(drop, enemy);
  Step();
  // Shot and Enemy still overlap on layers that collide, so their pair stands and reports nothing.
  EXPECT_EQ(Take(), (Journal{"Pickup exit Enemy", "Enemy exit Pickup"}));
}

TEST_F(PhysicsTest, UnknownLayerNamesMatchNothing) {
  EXPECT_EQ(engine::LayerMask::NameToLayer("NoSuchLayer"), -1);
  // An unknown name yields -1, which has to be left out of the mask: shifting by a negative count
  // is undefined in C++.
  EXPECT_EQ(engine::LayerMask::GetMask({"NoSuchLayer"}), 0u);
  EXPECT_EQ(engine::LayerMask::GetMask({"EnemyBody", "NoSuchLayer"}),
            engine::LayerMask::Bit(engine::LayerMask::NameToLayer("EnemyBody")));
  Circle("Enemy", {0, 0}, 1.0f, false, "EnemyBody");
  std::vector<engine::Ref<engine::Collider2D>> hits;
  // A mask of 0 selects no layer; it must not be read as having no filter, or Enemy would be
  // found.
  EXPECT_EQ(world().OverlapCircle(
                {0, 0}, 5.0f, engine::ContactFilter2D::Layers(engine::LayerMask::GetMask({"Nope"})), hits),
            0);
}

TEST_F(PhysicsTest, AHandlerThatDestroysTheOtherObjectHearsNoMoreOfIt) {
  // B has two colliders in A's trigger, and is a trigger itself: its enter reports,
  // later in the same batch, must not reach anyone once A's handler has destroyed it.
  auto& a = Circle("A", {0, 0}, 1.0f, true);
  auto& b = Circle("B", {0.5f, 0}, 1.0f, true);
  auto& b2 = engine::AddComponentTo<engine::CircleCollider2D>(b.gameObject());
  b2.SetOffset({0.2f, 0});
  b2.SetIsTrigger(true);
  a.GetComponent<Probe>()->onEnter = [](const engine::TriggerEvent2D& e) {
    if (e.other()) engine::Destroy(&e.other()->gameObject());
  };
  Step();
  // One line only: A's report for B's second collider and the reports meant for B are dropped,
  // because B is already marked for destruction.
  EXPECT_EQ(Take(), (Journal{"A enter B"}));
  Step();  // B still exists until the frame ends, but takes no part any more
  engine.Frame();
  Step();
  // Exits are allowed here, but an enter would mean that B formed a pair again after its
  // destruction was requested.
  for (const std::string& line : Take()) EXPECT_EQ(line.find("enter"), std::string::npos) << line;
  // Both of B's colliders are gone and A's remains.
  EXPECT_EQ(world().colliderCount(), 1u);
}

TEST_F(PhysicsTest, HandlersMaySpawnMoveAndDestroyDuringDelivery) {
  auto& a = Circle("A", {0, 0}, 1.0f, true);
  Circle("B", {0.5f, 0}, 1.0f, false);
  int spawned = 0;
  a.GetComponent<Probe>()->onEnter = [&](const engine::TriggerEvent2D& e) {
    // A new overlapping trigger, a move and a disable, all inside the report.
    auto& c = Circle("C" + std::to_string(spawned++), {0, 0}, 1.0f, true);
    (void)c;
    // The event's collider is the receiver's own, here A, so A moves itself away and then leaves
    // the world in the middle of delivery.
    MoveTo(e.collider(), {10, 10});
    e.collider().SetEnabled(false);
  };
  Step();
  // The exits follow within the same step, and B hears one although its own enter was dropped.
  EXPECT_EQ(Take(), (Journal{"A enter B", "A exit B", "B exit A"})) << "B's enter goes: A left meanwhile";
  Step();
  // C0 was made during delivery and is paired from the next step on; it stands 0.5 from B, well
  // within reach. A is disabled and takes no part.
  EXPECT_EQ(Take(), (Journal{"C0 enter B", "B enter C0"}));
  // A second enter for A would have spawned another circle.
  EXPECT_EQ(spawned, 1);
}

TEST_F(PhysicsTest, ATriggerResizedSmallerExitsWhatIsNoLongerInside) {
  auto& t = Circle("T", {0, 0}, 2.0f, true);
  Circle("Near", {0.5f, 0}, 0.2f, false);
  Circle("Far", {1.5f, 0}, 0.2f, false);
  Step();
  EXPECT_EQ(Take(), (Journal{"T enter Near", "Near enter T", "T enter Far", "Far enter T"}));
  t.SetRadius(1.0f);
  Step();
  // With radius 1 the reach to these small circles is 1.2: Near at 0.5 stays inside, Far at 1.5
  // drops out.
  EXPECT_EQ(Take(), (Journal{"T exit Far", "Far exit T"}));
  // The world scale is baked in: growing the object brings Far back.
  t.transform().SetLocalScale({2, 2, 1});
  Step();
  // Radius 1 at scale 2 reaches 2.2 again, past Far at 1.5. Near never left, so it is not entered
  // a second time.
  EXPECT_EQ(Take(), (Journal{"T enter Far", "Far enter T"}));
}

// Builds its own engine and journal on each call, so two runs share no objects and their journals
// can be compared line by line.
Journal RunScene() {
  engine::Engine e;
  physicstest::Journal j;
  // Made out of order on purpose, so creation order and position order differ.
  const float xs[] = {3.0f, -2.0f, 0.5f, -0.5f, 2.0f, 1.0f};
  std::vector<engine::CircleCollider2D*> made;
  for (int i = 0; i < 6; ++i) {
    engine::GameObject& g = engine::CreateObject("c" + std::to_string(i));
    engine::TransformOf(g).SetPosition({xs[i], 0, 0});
    engine::AddComponentTo<Probe>(g, j);
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
    c.SetRadius(0.8f);
    // The circles at 3, 0.5 and 2 are triggers, the other three are solid.
    c.SetIsTrigger(i % 2 == 0);
    made.push_back(&c);
  }
  // Triggers drift right and solids left for six rounds, then both return, so pairs break and form
  // again. The circles at 0.5 and 1 start 0.5 apart and end up 3.1 apart, well past their reach of
  // 1.6.
  for (int step = 0; step < 12; ++step) {
    for (std::size_t i = 0; i < made.size(); ++i)
      made[i]->transform().Translate({(i % 2 ? -0.3f : 0.3f) * (step < 6 ? 1.0f : -1.0f), 0, 0});
    // Nothing calls Step here and the time scale is left alone, so the frames themselves drive the
    // physics.
    e.Frame();
    e.Frame();
  }
  return j;
}

TEST(TriggerOrder, ReportsArriveInTheSameOrderOnEveryRun) {
  const Journal first = RunScene();
  // Two empty journals would compare equal, so the scene must first prove that it reports enough.
  ASSERT_GT(first.size(), 10u);
  // Objects may land at other addresses in a later run, so an order that depended on pointers
  // could show up as a difference here.
  EXPECT_EQ(RunScene(), first);
  EXPECT_EQ(RunScene(), first);
}

}  // namespace
