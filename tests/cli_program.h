// The built kavro program run as a subprocess in a fresh folder, with its own TMPDIR.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "run_folder.h"

namespace kavro::test {

namespace fs = std::filesystem;

struct CliResult {
  int exit_status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

inline fs::path Make_Temp_Dir() {
  std::string pattern = (fs::temp_directory_path() / "kavro-cli-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  EXPECT_NE(mkdtemp(buffer.data()), nullptr);
  return fs::path(buffer.data());
}

inline std::set<std::string> Names_In(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Runs `kavro ARGS` in `cwd` with TMPDIR set to `tmp`; standard error goes to `tmp/../stderr`.
inline CliResult Run_Kavro(const fs::path& cwd, const std::string& args, const fs::path& tmp) {
  const fs::path err = tmp.parent_path() / "stderr.txt";
  const std::string command = "cd '" + cwd.string() + "' && TMPDIR='" + tmp.string() + "' '" +
                              KAVRO_CLI_PATH + "' " + args + " 2>'" + err.string() + "'";
  CliResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char chunk[256];
  while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) result.out += chunk;
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  result.err = Read_File(err);
  return result;
}

// A user's folder `home` and the program's TMPDIR `tmp`, both fresh, removed afterwards.
class ProgramFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root = Make_Temp_Dir();
    home = root / "home";
    tmp = root / "tmp";
    fs::create_directories(home);
    fs::create_directories(tmp);
  }
  void TearDown() override { fs::remove_all(root); }
  CliResult Kavro(const std::string& args) { return Run_Kavro(home, args, tmp); }

  fs::path root;
  fs::path home;
  fs::path tmp;
};

}  // namespace kavro::test
