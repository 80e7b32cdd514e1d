/*
 * Builds a folder under a temporary name beside its target and swaps it in by renaming. The caller
 * creates the StagedFolder, writes its files under path() and calls Commit last; without a
 * successful Commit the destructor deletes the staged folder.
 */
#include "staging.h"

#include <unistd.h>

#include <set>

#include "errors.h"

namespace fs = std::filesystem;

namespace pluvo::datagen {

StagedFolder::StagedFolder(const fs::path& target) : target_(fs::absolute(target)) {
  // A path with a trailing slash, such as out/, has an empty filename; its parent is out itself.
  if (target_.filename().empty()) target_ = target_.parent_path();
  const std::string suffix = ".partial-" + std::to_string(::getpid());
  staging_ = target_.parent_path() / (target_.filename().string() + suffix);
  std::error_code ec;
  fs::create_directories(target_.parent_path(), ec);
  fs::remove_all(staging_, ec);
  if (!fs::create_directory(staging_, ec))
    throw DataError(staging_.string() + ": cannot create the folder (" + ec.message() + ")");
}

StagedFolder::~StagedFolder() {
  if (committed_) return;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(staging_, ec);
}

void StagedFolder::Commit(const std::vector<std::string>& names) {
  std::error_code ec;
  if (fs::exists(target_) && !fs::is_directory(target_))
    throw DataError(target_.string() + ": exists and is not a folder");
  // Stays true for an empty target, which is then replaced as a whole.
  bool onlyOurs = true;
  if (fs::is_directory(target_)) {
    const std::set<std::string> ours(names.begin(), names.end());
    for (const auto& entry : fs::directory_iterator(target_))
      if (!ours.count(entry.path().filename().string())) onlyOurs = false;
  }
  if (!fs::exists(target_)) {
    fs::rename(staging_, target_, ec);
  } else if (onlyOurs) {
    // The old folder is set aside first and renamed back if the new one cannot take its place.
    const fs::path old = staging_.string() + ".old";
    fs::remove_all(old, ec);
    fs::rename(target_, old, ec);
    if (!ec) {
      fs::rename(staging_, target_, ec);
      if (ec) {
        std::error_code back;
        fs::rename(old, target_, back);
      } else {
        fs::remove_all(old, ec);
        // The new folder is already in place, so a leftover old one does not count as a failure.
        ec.clear();
      }
    }
  } else {
    for (const std::string& name : names) {
      fs::rename(staging_ / name, target_ / name, ec);
      if (ec) break;
    }
    if (!ec) fs::remove_all(staging_, ec);
    ec.clear();
  }
  if (ec)
    throw DataError(target_.string() + ": cannot put the new files in place (" + ec.message() +
                    ")");
  committed_ = true;
}

}  // namespace pluvo::datagen
