/*
 * Checks the shuffling helpers with seeded generators, so each run draws the same numbers. Results
 * are sorted before they are compared where only the contents matter, and first draws are counted
 * where the odds matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "shell/RandomOrder.h"

namespace shell {
namespace {

TEST(GenerateRandom, EveryNumberOnceInSomeOrder) {
  device::Random random(3);
  // Both bounds are included: 2 to 9 gives 8 numbers, 5 to 5 gives one, and an upper bound below
  // the lower gives none.
  auto order = generateRandom(random, 2, 9);
  ASSERT_EQ(order.size(), 8u);
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(generateRandom(random, 5, 5), std::vector<int>{5});
  EXPECT_TRUE(generateRandom(random, 3, 2).empty());
}

// Rounding r x (L - 1) gives both ends of the pool half the chance of an inner element: with
// 9 elements, 1/16 each for 1 and 9, 1/8 for each of 2 to 8.
TEST(GenerateRandom, EndsOfThePoolAreDrawnHalfAsOften) {
  device::Random random(12345);
  // Expected first draws are 5000 for each end and 10000 for each inner number; the tolerances
  // allow 480 and 640 either way.
  constexpr int kRuns = 80000;
  // Indexed by the number drawn, so slot 0 stays unused.
  std::array<int, 10> first{};
  for (int i = 0; i < kRuns; ++i) ++first[generateRandom(random, 1, 9).front()];
  for (int v : {1, 9}) EXPECT_NEAR(first[v] / double(kRuns), 1.0 / 16, 0.006) << v;
  for (int v = 2; v <= 8; ++v) EXPECT_NEAR(first[v] / double(kRuns), 1.0 / 8, 0.008) << v;
}

TEST(GenerateRandom, SameSeedSameOrder) {
  device::Random a(99), b(99);
  EXPECT_EQ(generateRandom(a, 1, 30), generateRandom(b, 1, 30));
}

TEST(Randomize, LeadingPlaceholderIsLeftOutAndTheListKept) {
  device::Random random(5);
  const std::vector<std::string> withPlaceholder = {"", "a", "b", "c"};
  auto out = randomize(random, withPlaceholder);
  std::sort(out.begin(), out.end());
  EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(withPlaceholder.size(), 4u);

  const std::vector<int> numbers = {2, 3, 4, 5, 6, 7, 8, 9};
  auto shuffled = randomize(random, numbers);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, numbers);
  // For integers a leading 0 is the placeholder, so only 4 and 6 come back; the list above starts
  // with 2 and keeps all its elements.
  auto zeroLed = randomize(random, std::vector<int>{0, 4, 6});
  std::sort(zeroLed.begin(), zeroLed.end());
  EXPECT_EQ(zeroLed, (std::vector<int>{4, 6}));
}

TEST(Randomize, OneElementEmptyListAndPlaceholderOnly) {
  device::Random random(5);
  EXPECT_EQ(randomize(random, std::vector<int>{7}), std::vector<int>{7});
  EXPECT_EQ(randomize(random, std::vector<std::string>{"x"}), std::vector<std::string>{"x"});
  EXPECT_TRUE(randomize(random, std::vector<int>{}).empty());
  // With the placeholder left out nothing remains, so the result is empty, as for an empty list.
  EXPECT_TRUE(randomize(random, std::vector<std::string>{""}).empty());
}

}  // namespace
}  // namespace shell
