#pragma once
// An output folder written beside its target and put in its place only when
// everything is written, so that a half-written folder never replaces a
// good one.
#include <filesystem>
#include <string>
#include <vector>

namespace pluvo::datagen {

class StagedFolder {
 public:
  // Creates the sibling folder "<target>.partial-<pid>" (and the parent).
  explicit StagedFolder(const std::filesystem::path& target);
  ~StagedFolder();  // removes the sibling unless committed
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;

  const std::filesystem::path& path() const { return staging_; }
  std::string file(const std::string& name) const { return (staging_ / name).string(); }

  // Puts the written files (names) in place. A target that holds nothing
  // else is replaced as a whole by renaming; one that also holds other files
  // keeps them and has each written file renamed into it.
  void Commit(const std::vector<std::string>& names);

 private:
  std::filesystem::path target_, staging_;
  bool committed_ = false;
};

}  // namespace pluvo::datagen
