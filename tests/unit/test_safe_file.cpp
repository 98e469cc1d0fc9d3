// SPDX-License-Identifier: GPL-2.0-or-later
// The safe writer and readers against what may stand at a name: a regular
// file, a symbolic link (to a file outside, or dangling), a hard link, a FIFO
// and a folder; and a fatal signal in the middle of a write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/program_start.h"
#include "platform/safe_file.h"

namespace fs = std::filesystem;
using platform::Existing;

namespace {

class SafeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("velmora-safe-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "dir");
    Put(Outside(), "keep me");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Dir() const { return root_ / "dir"; }
  fs::path Target() const { return Dir() / "x"; }
  fs::path Outside() const { return root_ / "outside"; }
  static void Put(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // What is in the folder, hidden files (a temporary one left) included.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // The things that may stand at the target's name.
  struct Planted {
    const char* what;
    std::function<void(const SafeFile&)> plant;
  };
  std::vector<Planted> Plants() const {
    return {
        {"nothing", [](const SafeFile&) {}},
        {"a regular file", [](const SafeFile& t) { Put(t.Target(), "old"); }},
        {"a link to a file outside",
         [](const SafeFile& t) { fs::create_symlink(t.Outside(), t.Target()); }},
        {"a dangling link",
         [](const SafeFile& t) { fs::create_symlink(t.root_ / "made", t.Target()); }},
        {"a hard link", [](const SafeFile& t) { fs::create_hard_link(t.Outside(), t.Target()); }},
        {"a FIFO", [](const SafeFile& t) { ASSERT_EQ(mkfifo(t.Target().c_str(), 0600), 0); }},
        {"a folder", [](const SafeFile& t) { fs::create_directory(t.Target()); }},
    };
  }
  void Clear() {
    fs::remove_all(Dir());
    fs::create_directories(Dir());
    fs::remove(root_ / "made");
    Put(Outside(), "keep me");
  }

  fs::path root_;
};

TEST_F(SafeFile, WriterReplacesOnlyAPlainFileAndNeverWritesThroughAnything) {
  struct Case {
    const char* planted;
    bool replace_ok, keep_ok;  // written with Existing::Replace / Existing::Keep
    const char* why;           // the reason given when refused by Replace
  };
  const Case cases[] = {
      {"nothing", true, true, ""},
      {"a regular file", true, false, "File exists"},
      {"a link to a file outside", false, false, "symbolic link"},
      {"a dangling link", false, false, "symbolic link"},
      {"a hard link", false, false, "hard link"},
      {"a FIFO", false, false, "not a regular file"},
      {"a folder", false, false, "not a regular file"},
  };
  const mode_t mask = umask(022);
  for (const Existing existing : {Existing::Replace, Existing::Keep}) {
    for (const Case& c : cases) {
      Clear();
      for (const Planted& p : Plants()) {
        if (std::string(p.what) == c.planted) p.plant(*this);
      }
      std::string error;
      const bool ok = platform::WriteFileSafely(Target().string(), "new", error, existing);
      const bool expected = existing == Existing::Replace ? c.replace_ok : c.keep_ok;
      SCOPED_TRACE(std::string(c.planted) + (existing == Existing::Keep ? ", kept" : ""));
      EXPECT_EQ(ok, expected) << error;
      if (ok) {
        EXPECT_EQ(Read(Target()), "new");
        EXPECT_EQ(fs::status(Target()).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::others_read);
      } else if (existing == Existing::Replace) {
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
      }
      EXPECT_EQ(Read(Outside()), "keep me");
      EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "made")));
      EXPECT_EQ(Names(), std::vector<std::string>{"x"}) << "only the name, no temporary file";
    }
  }
  umask(mask);
}

TEST_F(SafeFile, ReadersOpenOnlyRegularFilesAndNeverBlock) {
  for (const Planted& p : Plants()) {
    Clear();
    p.plant(*this);
    SCOPED_TRACE(p.what);
    const std::string planted = p.what;
    const bool regular = planted == "a regular file" || planted == "a hard link";
    std::string text, error;
    EXPECT_EQ(platform::ReadRegularFile(Target().string(), text, error), regular) << error;
    if (regular) {
      EXPECT_EQ(text, planted == "a regular file" ? "old" : "keep me");
    }
    // An append is for a file of one name: never the other name of a hard link.
    EXPECT_EQ(platform::AppendToRegularFile(Target().string(), "+", error),
              planted == "a regular file")
        << error;
    EXPECT_EQ(Read(Outside()), "keep me");
  }
  Clear();
  Put(Target(), std::string(100, 'a'));
  std::string text, error;
  EXPECT_FALSE(platform::ReadRegularFile(Target().string(), text, error, 99));
  EXPECT_TRUE(platform::ReadRegularFile(Target().string(), text, error, 100));
}

TEST_F(SafeFile, ALogOnAFifoWithoutAReaderIsRefusedAtOnce) {
  ASSERT_EQ(mkfifo(Target().c_str(), 0600), 0);
  std::string error;
  EXPECT_EQ(platform::OpenLog(Target().string(), error), nullptr);
  EXPECT_EQ(error, "it is a FIFO with no reader");
  // With a reader there it is a log like any other, written as usual.
  const int reader = open(Target().c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::FILE* log = platform::OpenLog(Target().string(), error);
  ASSERT_NE(log, nullptr) << error;
  EXPECT_EQ(fcntl(fileno(log), F_GETFL) & O_NONBLOCK, 0) << "writes block as usual";
  std::fputs("line\n", log);
  std::fclose(log);
  char got[8] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 5);
  close(reader);
}

// SIGTERM, SIGINT or SIGHUP while a file is being written: the program ends by
// the signal, as before, and its temporary file goes with it.
TEST_F(SafeFile, AFatalSignalDuringAWriteLeavesNoTemporaryFile) {
  for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    Clear();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::StartProgram(platform::Signals::RemoveTemporaries);
      platform::NewFile file;
      std::string error;
      if (!file.Open(Target().string(), Existing::Replace, platform::Sync::No, error) ||
          !file.Write("half", error)) {
        _exit(3);
      }
      const ssize_t told = write(ready[1], "r", 1);
      static_cast<void>(told);
      for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    EXPECT_EQ(Names().size(), 1u) << "the temporary file while it is written";
    kill(child, signal_number);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_TRUE(Names().empty()) << Names().front();
  }
}

}  // namespace
