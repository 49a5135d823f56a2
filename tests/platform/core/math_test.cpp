/*
 * Pins down the conventions of the math types: rounding and saturation, left-handed rotations,
 * tolerant equality, matrix layout, colour conversion, curve sampling and random ranges. Vector
 * results mostly go through ExpectNear, while exact comparisons are kept for results that must not
 * drift.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/core/matrix.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_LT(Distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Math, CastsSurviveAnyFloatAndHalvesRoundToEven) {
  // Casting NaN or an out-of-range float to int is undefined in C++, so these helpers have to
  // settle on a value: 0 for NaN and the nearest limit otherwise.
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(CeilToInt(kInfinity), std::numeric_limits<int>::max());
  EXPECT_EQ(FloorToInt(-1e30f), std::numeric_limits<int>::min());
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  // The bounds are crossed here, and the lower one wins: 5 is below 7, so the result is 7.
  EXPECT_EQ(Clamp(5, 7, 3), 7);
}

TEST(Quaternion, FollowsTheLeftHandedConventions) {
  ExpectNear(Quaternion::Euler({0, 0, -90}) * kUp, kRight);
  ExpectNear(Quaternion::Euler({90, 0, 0}) * kForward, -kUp);
  ExpectNear(Quaternion::Euler({0, 90, 0}) * kForward, kRight);
  // Fixes the order Z, X, Y: Z takes right to up, X takes up to forward, and Y takes forward to
  // right. X, then Y, then Z would end at -kForward.
  ExpectNear(Quaternion::Euler({90, 90, 90}) * kRight, kRight);
  ExpectNear(Quaternion::LookRotation({1, -1, 0}).EulerAngles(), {45, 90, 0});
}

TEST(Quaternion, AnglesReadBackInOneTurn) {
  // Angles come back from 0 up to 360, so -30 reads as 330 and 360 as 0. With a pitch of 90 or
  // -90, yaw and roll turn about the same line, and the roll is expected to read as 0.
  const std::pair<Vector3, Vector3> cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-30, 0, -90}, {330, 0, 270}}, {{0, 360, 0}, {0, 0, 0}},
      {{90, 40, 0}, {90, 40, 0}},   {{-90, 40, 0}, {270, 40, 0}},
  };
  for (const auto& [given, read] : cases) {
    ExpectNear(Quaternion::Euler(given).EulerAngles(), read);
  }
}

TEST(Quaternion, ShortestArcCopesWithZeroAndOppositeDirections) {
  EXPECT_EQ(Quaternion::FromTo(kUp, {}), Quaternion());
  // Opposite directions have no single shortest arc. Expecting kForward to stay put settles the
  // axis, and matches the other targets, which also lie in the XY plane.
  for (Vector3 to : {-kUp, Vector3(1e-3f, -1, 0), Vector3(3, 4, 0)}) {
    ExpectNear(Quaternion::FromTo(kUp, to) * kUp, to.Normalized());
    ExpectNear(Quaternion::FromTo(kUp, to) * kForward, kForward);
  }
}

TEST(Vector, SlerpTurnsAndBlendsTheLength) {
  // The direction goes halfway, to 45 degrees, and the length blends from 1 and 3 to 2. A zero
  // vector has no direction to turn from, so the next case only blends.
  ExpectNear(Slerp(kRight, kUp * 3, 0.5f), Vector3(1, 1, 0).Normalized() * 2);
  ExpectNear(Slerp({}, kUp, 0.5f), kUp / 2);
}

TEST(Vector, EqualityHasItsToleranceAndAZeroVectorNoDirection) {
  EXPECT_EQ(Vector3(), Vector3(0, 9e-6f, 0));
  EXPECT_NE(Vector3(), Vector3(0, 1.1e-5f, 0));
  EXPECT_EQ(Quaternion::Euler({0, 0.1f, 0}), Quaternion());
  EXPECT_NE(Quaternion::Euler({0, 0.2f, 0}), Quaternion());
  const Vector3 unit = Vector3().Normalized();
  // Compares each component with plain ==, because the tolerant Vector3 equality would also accept
  // a tiny leftover.
  EXPECT_TRUE(unit.x == 0 && unit.y == 0 && unit.z == 0);
  EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
}

TEST(Vector, SmoothDampArrivesWithoutOvershooting) {
  float position = 0;
  // At this speed one step of 0.02 alone would cover 10 units, the whole distance, so the limit is
  // tested from the first step on.
  float velocity = 500;
  for (int i = 0; i < 100; ++i) {
    position = SmoothDamp(position, 10, velocity, 0.3f, 0.02f);
    ASSERT_LE(position, 10);
  }
  EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Matrix, InvertsAndProjects) {
  const Matrix pose = Matrix::Compose({1, 2, 3}, Quaternion::Euler({0, 0, 90}), {2, 2, 2});
  // Scale comes first, then rotation, then place: (1,0,0) becomes (2,0,0), then (0,2,0), then
  // (1,4,3).
  ExpectNear(pose.MultiplyPoint(kRight), {1, 4, 3});
  ExpectNear(pose.Inverse().MultiplyPoint({1, 4, 3}), kRight);
  // At 90 degrees and depth 10 the view is 10 high and, with aspect 2, 20 wide from its centre, so
  // this point is the far corner.
  ExpectNear(Matrix::Perspective(90, 2, 1, 10).ProjectPoint({20, 10, 10}), {1, 1, 1});
}

TEST(Matrix, AnUnturnedPoseIsExactlyItsScaleAndPlace) {
  // Zeros keep their signs, as turning the axes would give them.
  for (const Quaternion& still : {Quaternion(), Quaternion{-0.0f, -0.0f, -0.0f, 1}}) {
    const Matrix pose = Matrix::Compose({1, 2, 3}, still, {-2, 0.5f, 0});
    const float expected[] = {-2, -0.0f, -0.0f, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0, 1, 2, 3, 1};
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(pose.m[i], expected[i]) << i;
      // EXPECT_EQ takes 0 and -0 as equal, so the sign needs a check of its own.
      EXPECT_EQ(std::signbit(pose.m[i]), std::signbit(expected[i])) << i;
    }
  }
}

TEST(Color, ParsesAndGoesThroughHsv) {
  const Color color = Color::Parse("#3080c0");
  float hue, saturation, value;
  color.ToHsv(hue, saturation, value);
  EXPECT_EQ(Color32::From(Color::FromHsv(hue, saturation, value)), (Color32{48, 128, 192, 255}));
  EXPECT_ANY_THROW(Color::Parse("#12345"));
  EXPECT_ANY_THROW(Color::Parse("#ggg"));
}

TEST(Curve, PassesThroughItsWaypoints) {
  const std::vector<Vector3> samples = SampleCurve({{0, 0, 0}, {1, 2, 0}, {4, 0.1f, 0}});
  // Two spans of 25 samples and one closing point make 51, which puts the middle waypoint at index
  // 25.
  ASSERT_EQ(samples.size(), 51u);
  ExpectNear(samples[25], {1, 2, 0});
  EXPECT_EQ(samples.back().y, 0.1f);
  EXPECT_ANY_THROW(SampleCurve({kUp}));
}

TEST(Random, AnIntRangeExcludesItsTop) {
  Random::Seed(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    seen.insert(Random::Range(-1, 2));
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its lower bound instead of failing.
  EXPECT_EQ(Random::Range(4, 4), 4);
}

}  // namespace
}  // namespace velkor
