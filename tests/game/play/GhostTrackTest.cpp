/*
 * Checks recorded drives in three respects: the text form must read back exactly, a pose between
 * two samples must be interpolated, and files must be saved whole or not at all. The tests build
 * on one short drive from sample(), whose poses follow simple formulas, so expected values can be
 * worked out by hand. Saving goes through temporary files beside the target, and the tests count
 * these to find leftovers.
 */
#include "game/play/GhostTrack.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <chrono>
#include <fstream>

#include "tests/support/Run.h"

using namespace wh;

namespace {

// Twenty-one poses, 0.05 s apart from 0 to 1 s. The drive covers 10 units a second along z and
// turns 0.5 radians a second about the vertical axis.
GhostTrack sample() {
  GhostTrack g;
  g.level = 3;
  g.clearSeconds = 12.34f;
  for (int i = 0; i <= 20; ++i) {
    const float t = 0.05f * static_cast<float>(i);
    g.poses.push_back({t, {0.1f * t, 1.2f, 10 * t}, glm::angleAxis(0.5f * t, Vec3(0, 1, 0))});
  }
  return g;
}

TEST(GhostTrackRules, ReadsBackExactlyAndInterpolatesBetweenSamples) {
  const GhostTrack g = sample();
  auto back = GhostTrack::parse(g.format());
  ASSERT_TRUE(std::holds_alternative<GhostTrack>(back)) << std::get<std::string>(back);
  const GhostTrack& r = std::get<GhostTrack>(back);
  EXPECT_EQ(r.level, 3);
  // Compared without tolerance, so the text must carry enough digits to give back the same float.
  EXPECT_EQ(r.clearSeconds, 12.34f);
  ASSERT_EQ(r.poses.size(), g.poses.size());
  EXPECT_EQ(r.poses[7].position, g.poses[7].position);
  EXPECT_EQ(r.poses[7].rotation, g.poses[7].rotation);

  const GhostPose mid = r.poseAt(0.125f);  // halfway between the samples at 0.1 and 0.15
  // At 0.125 s the formulas give z = 10 x 0.125 = 1.25 and a turn of 0.5 x 0.125 = 0.0625.
  EXPECT_NEAR(mid.position.z, 1.25f, 1e-4f);
  EXPECT_NEAR(glm::angle(mid.rotation), 0.0625f, 1e-4f);
  EXPECT_EQ(r.poseAt(-1).position, g.poses.front().position) << "before the drive: the first pose";
  EXPECT_EQ(r.poseAt(99).position, g.poses.back().position) << "after the clear: parked where it ended";
}

// Temporary files of interrupted or running saves in `dir`.
int partsIn(const std::filesystem::path& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    n += e.path().filename().string().find(".part") != std::string::npos;
  return n;
}

TEST(GhostTrackRules, RefusesDamagedTextAndSavesOwnerOnlyWithoutLeftovers) {
  const std::string good = sample().format();
  std::string changed = good;
  // Flips one bit of a single character in the middle, which must be enough for the text to be
  // refused.
  changed[good.size() / 2] ^= 1;
  const std::string cases[] = {"",
                               "hello\n",
                               good.substr(0, good.size() / 2),
                               good.substr(0, good.size() - 1),
                               changed,
                               "wildhaul-ghost 2\n" + good.substr(good.find('\n') + 1)};
  for (const std::string& bad : cases)
    EXPECT_TRUE(std::holds_alternative<std::string>(GhostTrack::parse(bad))) << bad.substr(0, 60);

  test::TempDir d;
  const auto file = GhostTrack::fileFor(d.path, 3);
  EXPECT_EQ(file.filename(), "ghost-level3.txt");
  // Loading gives either a track or a message. An empty message means there was no file, which
  // callers can tell from a damaged one.
  EXPECT_TRUE(std::get<std::string>(GhostTrack::load(file)).empty()) << "a missing file is no complaint";
  std::string why;
  ASSERT_TRUE(sample().save(file, why)) << why;
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(partsIn(d.path), 0);
  EXPECT_TRUE(std::holds_alternative<GhostTrack>(GhostTrack::load(file)));
  // A directory in the way of the file: refused with a reason, nothing half written.
  const auto blocked = GhostTrack::fileFor(d.path, 4);
  std::filesystem::create_directory(blocked);
  // With an entry inside, the directory cannot be removed like an empty one to make room for the
  // file.
  std::filesystem::create_directory(blocked / "x");
  EXPECT_FALSE(sample().save(blocked, why));
  EXPECT_NE(why.find("ghost-level4.txt"), std::string::npos) << why;
  EXPECT_EQ(partsIn(d.path), 0);
}

// A kill mid-write leaves a temporary file: the next save removes it, but not another copy's write in progress.
TEST(GhostTrackRules, ASaveClearsWhatAKilledWriteLeftButNotAWriteInProgress) {
  test::TempDir d;
  const auto file = GhostTrack::fileFor(d.path, 2);
  const auto stale = file.string() + ".part-999999-1", fresh = file.string() + ".part-999999-2";
  for (const auto& p : {stale, fresh}) std::ofstream(p) << "half a ghost";
  // The two names differ only in their last number, so age alone tells the abandoned file from the
  // one still being written.
  std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  std::string why;
  ASSERT_TRUE(sample().save(file, why)) << why;
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(fresh));
}

}  // namespace
