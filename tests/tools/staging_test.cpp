// Output folders are written beside their targets and put in place only
// when complete: a failed build leaves a good folder as it was.
#include "staging.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace pluvo::datagen;
namespace fs = std::filesystem;

namespace {

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line runs.
void Put(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
// A file that cannot be opened reads as an empty string, so a missing file fails the comparison
// instead of throwing.
std::string Get(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class Staging : public ::testing::Test {
 protected:
  fs::path Target() const { return fs::path(dir_.path().toStdString()) / "data"; }
  // Counts the direct children of the temporary folder: 1 means only the target is left, and a
  // forgotten sibling would make it 2.
  size_t Entries() const {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir_.path().toStdString()), fs::directory_iterator()));
  }
  QTemporaryDir dir_;
};

TEST_F(Staging, WritesBesideTheTargetAndRenamesIntoPlace) {
  // Not in an inner scope, so the checks after Commit see what Commit did, before the destructor
  // runs.
  StagedFolder s(Target());
  EXPECT_EQ(s.path().parent_path(), Target().parent_path());
  Put(s.path() / "PVB0.PVB", "new");
  EXPECT_FALSE(fs::exists(Target()));
  s.Commit({"PVB0.PVB"});
  EXPECT_EQ(Get(Target() / "PVB0.PVB"), "new");
  EXPECT_EQ(Entries(), 1u);  // no sibling left
}

TEST_F(Staging, AFolderOfOurFilesIsReplacedAsAWhole) {
  fs::create_directories(Target());
  Put(Target() / "PVB0.PVB", "old");
  Put(Target() / "crossval.tsv", "old");
  {
    StagedFolder s(Target());
    Put(s.path() / "PVB0.PVB", "new");
    // crossval.tsv was never written to the new folder: the list names files that may be replaced,
    // not files that must be there.
    s.Commit({"PVB0.PVB", "crossval.tsv"});
  }
  EXPECT_EQ(Get(Target() / "PVB0.PVB"), "new");
  EXPECT_FALSE(fs::exists(Target() / "crossval.tsv"));
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(Staging, OtherFilesInTheTargetAreKept) {
  fs::create_directories(Target());
  Put(Target() / "PVB0.PVB", "old");
  // Not in the list given to Commit, so it has to survive.
  Put(Target() / "notes.txt", "mine");
  {
    StagedFolder s(Target());
    Put(s.path() / "PVB0.PVB", "new");
    s.Commit({"PVB0.PVB"});
  }
  EXPECT_EQ(Get(Target() / "PVB0.PVB"), "new");
  EXPECT_EQ(Get(Target() / "notes.txt"), "mine");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(Staging, WithoutCommitTheTargetStaysAndTheSiblingGoes) {
  fs::create_directories(Target());
  Put(Target() / "PVB0.PVB", "good");
  {
    // The scope ends without Commit, so the destructor has run before the checks.
    StagedFolder s(Target());
    Put(s.path() / "PVB0.PVB", "half");
  }
  EXPECT_EQ(Get(Target() / "PVB0.PVB"), "good");
  EXPECT_EQ(Entries(), 1u);
}

}  // namespace
