/*
 * Exercises the helpers that reorder, copy, swap, print and randomly pick from lists, arrays,
 * sets, dictionaries and plain sequences. The pickers return a pointer, which is null for an empty
 * container, so the tests check for null before relying on a value or pick from containers known
 * to hold something. List picks and shuffles are made after seeding the shared engine generator.
 * The 64-bit range helper takes its generator as an argument instead, which lets a hand-made one
 * force an extreme draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <map>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/platform/Random.h"
#include "game/HalcyFramework/Utils/ArrayExtensions.h"
#include "game/HalcyFramework/Utils/HashSetExtensions.h"
#include "game/HalcyFramework/Utils/IDictionaryExtensions.h"
#include "game/HalcyFramework/Utils/IEnumerableExtensions.h"
#include "game/HalcyFramework/Utils/IListExtensions.h"
#include "game/HalcyFramework/Utils/Random_Extensions.h"

TEST(IListExtensions, MovesToFrontAndBackKeepTheRestInOrder) {
  std::vector<std::string> names = {"a", "b", "c", "d"};
  IListExtensions::SetToLast(names, std::string("b"));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "c", "d", "b"}));
  IListExtensions::SetToFirst(names, std::string("d"));
  EXPECT_EQ(names, (std::vector<std::string>{"d", "a", "c", "b"}));
  IListExtensions::SetToFirst(names, std::string("zz"));  // absent: unchanged
  EXPECT_EQ(names, (std::vector<std::string>{"d", "a", "c", "b"}));

  // On ints the value and index forms read differently: 3 the value, 3 the position.
  std::vector<int> list = {1, 2, 3, 4};
  IListExtensions::SetToLast(list, 3);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 4, 3}));
  // Position 0 holds the value 1, which goes to the end while the others close up.
  IListExtensions::SetToLastAt(list, 0);
  EXPECT_EQ(list, (std::vector<int>{2, 4, 3, 1}));
  IListExtensions::SetToFirst(list, 4);
  EXPECT_EQ(list, (std::vector<int>{4, 2, 3, 1}));
  IListExtensions::SetToFirstAt(list, 3);
  EXPECT_EQ(list, (std::vector<int>{1, 4, 2, 3}));
  for (int outside : {-1, 4}) {  // an index past either end changes nothing
    IListExtensions::SetToFirstAt(list, outside);
    IListExtensions::SetToLastAt(list, outside);
  }
  EXPECT_EQ(list, (std::vector<int>{1, 4, 2, 3}));
  // The two moves build on each other: {1, 4, 2, 3} becomes {4, 1, 2, 3}, then position 2 goes to
  // the end and leaves {4, 1, 3, 2}.
  IListExtensions::SetToFirstAt(list, 1);
  IListExtensions::SetToLastAt(list, 2);
  EXPECT_EQ(list, (std::vector<int>{4, 1, 3, 2}));
  list = {4, 2, 3, 1};
  IListExtensions::Swap(list, 0, 3);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
  std::vector<int> copy = IListExtensions::CopyAllTo(list);
  copy.push_back(9);
  EXPECT_EQ(list.size(), 4u);  // a copy, not a view
}

TEST(IListExtensions, RandomPicksAndShuffles) {
  engine::Random::InitState(7);
  std::vector<int> empty;
  EXPECT_EQ(IListExtensions::GetRandomValue(empty), nullptr);
  // Starts at a value other than -1, so the check proves that the empty case writes the index.
  int index = 5;
  EXPECT_EQ(IListExtensions::GetRandomValue(empty, index), nullptr);
  EXPECT_EQ(index, -1);
  EXPECT_TRUE(IListExtensions::GetRandomValues(empty, 3).empty());

  std::vector<int> one = {42};
  // The same seed is set before the shuffle and again before a bare draw. The two draws match only
  // if the shuffle left the generator untouched.
  engine::Random::InitState(7);
  IListExtensions::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{42});
  int afterOne = engine::Random::Range(0, 1000000);
  engine::Random::InitState(7);
  EXPECT_EQ(engine::Random::Range(0, 1000000), afterOne);  // a one-element shuffle draws nothing

  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
  IListExtensions::Shuffle(list);
  // Sorting a copy shows that the shuffle lost and duplicated nothing, without depending on the
  // order it produced.
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  std::set<int> seen;
  // With eight elements, the chance that 200 even draws miss one is about 2 in 10^11, so the check
  // that all were seen is dependable.
  for (int i = 0; i < 200; ++i) {
    int at = -1;
    int* v = IListExtensions::GetRandomValue(list, at);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(*v, list[static_cast<size_t>(at)]);
    seen.insert(*v);
  }
  EXPECT_EQ(seen.size(), list.size());

  std::vector<int> picked = IListExtensions::GetRandomValues(list, 3);
  EXPECT_EQ(picked.size(), 3u);
  EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 3u);  // distinct elements
  // Asking for more than the list holds returns as many as there are instead of failing or
  // repeating.
  EXPECT_EQ(IListExtensions::GetRandomValues(list, 50).size(), list.size());
}

TEST(CollectionExtensions, ArraysSetsDictionariesAndSequences) {
  std::array<int, 3> array = {1, 2, 3};
  // The span refers to the array's own storage, so the swap shows up in the array itself.
  ArrayExtensions::Swap(std::span<int>(array), 0, 2);
  EXPECT_EQ(array, (std::array<int, 3>{3, 2, 1}));
  EXPECT_EQ(ArrayExtensions::CopyAllTo(std::span<int>(array)), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(ArrayExtensions::GetRandomValue(std::span<int>()), nullptr);
  EXPECT_NE(ArrayExtensions::GetRandomValue(std::span<int>(array)), nullptr);

  std::unordered_set<std::string> emptySet;
  EXPECT_EQ(HashSetExtensions::GetRandomValue(emptySet), nullptr);
  std::unordered_set<std::string> set = {"a", "b"};
  EXPECT_TRUE(set.count(*HashSetExtensions::GetRandomValue(set)));
  EXPECT_EQ(HashSetExtensions::GetRandomValues(set, 5).size(), 2u);

  std::map<int, std::string> map = {{1, "one"}, {2, "two"}};
  EXPECT_TRUE(map.count(*IDictionaryExtensions::GetRandomKey(map)));
  // The keys stay where they are and their values trade places.
  IDictionaryExtensions::Swap(map, 1, 2);
  EXPECT_EQ(map[1], "two");
  IDictionaryExtensions::Swap(map, 1, 99);  // absent key: unchanged
  EXPECT_EQ(map[1], "two");
  // Integer keys are printed as quoted strings, and std::map's sorted order makes the whole text
  // predictable.
  EXPECT_EQ(IDictionaryExtensions::Print(map), R"({"1":"two","2":"one"})");
  std::map<int, int> emptyMap;
  EXPECT_EQ(IDictionaryExtensions::GetRandomKey(emptyMap), nullptr);
  EXPECT_EQ(IDictionaryExtensions::GetRandomValue(emptyMap), nullptr);

  // A std::list has no indexing, so this picker has to work by iteration alone.
  std::list<int> sequence = {5};
  EXPECT_EQ(*IEnumerableExtensions::GetRandomValue(sequence), 5);
  std::list<int> none;
  EXPECT_EQ(IEnumerableExtensions::GetRandomValue(none), nullptr);
}

TEST(Random_Extensions, LongRangeStaysInsideEvenForExtremeDraws) {
  // Bytes 00 .. 00 80 (lowest first) make the most negative 64-bit draw.
  struct Fixed {
    using result_type = uint8_t;
    // min, max and operator() are what a standard uniform random bit generator must offer; the
    // full 0 to 255 range makes each call one whole byte.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 255; }
    int calls = 0;
    // Seven zero bytes and then 0x80 repeat, so eight calls assembled lowest first give only the
    // top bit set.
    result_type operator()() { return ++calls % 8 == 0 ? 0x80 : 0; }
  } extreme;
  // The size of the draw is 2^63, which does not fit in int64_t, so the remainder is taken
  // unsigned: 2^63 % 10 = 8, giving 18.
  EXPECT_EQ(Random_Extensions::Range(extreme, 10, 20), 10 + static_cast<int64_t>((uint64_t{1} << 63) % 10));
  // The width of this range is 2^64 - 1, which would overflow if subtracted as signed 64-bit
  // numbers.
  int64_t wide = Random_Extensions::Range(extreme, INT64_MIN, INT64_MAX);
  EXPECT_GE(wide, INT64_MIN);
  std::mt19937_64 g(3);
  for (int i = 0; i < 100; ++i) {
    // The upper bound is exclusive, so 5 itself must not come up.
    int64_t v = Random_Extensions::Range(g, -5, 5);
    EXPECT_GE(v, -5);
    EXPECT_LT(v, 5);
  }
}
