// SPDX-License-Identifier: GPL-2.0-or-later
// The platform's file pieces that every system has its own calls for, checked
// the same way on each (the Windows build runs them under wine): the safe
// writer replaces a file already there and keeps every byte as it is (no CR
// added before LF, no stop at ^Z), or keeps what is there when asked; file
// identity tells two files apart and finds a second name of one; folders are
// made for a UTF-8 name; local time breaks a moment down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/file_identity.h"
#include "platform/safe_file.h"
#include "platform/user_folders.h"

namespace fs = std::filesystem;

namespace {

class PortableFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    for (int attempt = 0; attempt < 100 && root_.empty(); ++attempt) {
      const fs::path dir =
          fs::temp_directory_path() / ("velmora-files-" + std::to_string(random()));
      if (fs::create_directory(dir)) root_ = dir;
    }
    ASSERT_FALSE(root_.empty());
  }
  void TearDown() override { fs::remove_all(root_); }

  // A UTF-8 path in the test's folder, as the program's strings are.
  std::string Path(const std::string& name) const {
    const std::u8string folder = root_.u8string();
    return std::string(folder.begin(), folder.end()) + "/" + name;
  }
  static fs::path Fs(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
  }
  static std::string Bytes(const std::string& utf8) {
    std::ifstream in(Fs(utf8), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root_;
};

TEST_F(PortableFiles, TheWriterReplacesAFileThereAndKeepsEveryByte) {
  const std::string target = Path("data.bin");
  const std::string bytes("line\nwindows\r\nz\x1a after\0end\n", 26);
  std::string error;
  ASSERT_TRUE(platform::WriteFileSafely(target, "old contents, longer than the new", error))
      << error;
  ASSERT_TRUE(platform::WriteFileSafely(target, bytes, error)) << error;
  EXPECT_EQ(Bytes(target), bytes);
  // Kept: the name is taken, the file stays, nothing is left beside it.
  EXPECT_FALSE(platform::WriteFileSafely(target, "other", error, platform::Existing::Keep));
  EXPECT_EQ(Bytes(target), bytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
  std::string read;
  ASSERT_TRUE(platform::ReadRegularFile(target, read, error)) << error;
  EXPECT_EQ(read, bytes);
}

TEST_F(PortableFiles, IdentityTellsFilesApartAndFindsASecondName) {
  const std::string a = Path("a.log"), b = Path("b.log"), link = Path("a-again.log");
  std::string error;
  ASSERT_TRUE(platform::WriteFileSafely(a, "same", error)) << error;
  ASSERT_TRUE(platform::WriteFileSafely(b, "same", error)) << error;
  fs::create_hard_link(Fs(a), Fs(link));
  const auto id_a = platform::IdentityOf(a), id_b = platform::IdentityOf(b);
  const auto id_link = platform::IdentityOf(link);
  ASSERT_TRUE(id_a && id_b && id_link);
  EXPECT_FALSE(id_a->Same(*id_b)) << "two files of the same contents";
  EXPECT_TRUE(id_a->Same(*id_link)) << "a hard link is the same file";
  // Names not yet taken are the same when their canonical paths are.
  const auto new_one = platform::IdentityOf(Path("new.log"));
  const auto new_again = platform::IdentityOf(Path("./new.log"));
  ASSERT_TRUE(new_one && new_again);
  EXPECT_FALSE(new_one->exists);
  EXPECT_TRUE(new_one->Same(*new_again));
  EXPECT_EQ(new_one->Name(), "new.log");
  EXPECT_EQ(new_one->Folder(), platform::CanonicalPath(Path("")).value_or("?"));
  EXPECT_FALSE(platform::IdentityOf(Path("")).has_value()) << "a folder is no file";
}

TEST_F(PortableFiles, FoldersAreMadeForUtf8NamesAndLocalTimeBreaksAMomentDown) {
  const std::string nested = Path("Bilder \xc3\xa4/2027/\xe5\x86\x99\xe7\x9c\x9f");
  EXPECT_TRUE(platform::MakeFolders(nested));
  EXPECT_TRUE(fs::is_directory(Fs(nested)));
  EXPECT_TRUE(platform::MakeFolders(nested)) << "a folder already there";
  std::string error;
  ASSERT_TRUE(platform::WriteFileSafely(nested + "/x.png", "png", error)) << error;
  EXPECT_FALSE(platform::MakeFolders(nested + "/x.png")) << "a file is in the way";
  const std::tm t = platform::LocalTime(1797930900);  // 2026-12-22 09:15 UTC
  EXPECT_EQ(t.tm_year, 126);
  EXPECT_EQ(t.tm_mon, 11);
  EXPECT_TRUE(t.tm_mday == 21 || t.tm_mday == 22 || t.tm_mday == 23) << t.tm_mday;
  EXPECT_EQ(t.tm_min % 15, 0) << "every time zone is whole quarters of an hour off";
}

}  // namespace
