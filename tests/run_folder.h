// A private folder in which the engine runs one input data file, as a front end would set it up.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/engine.h"

namespace kavro::test {

namespace fs = std::filesystem;

inline std::string Read_File(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

inline void Write_File(const fs::path& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

// A private folder with NAMES.DAT naming pile.inp, pile.out, pile.plt and pile.msg in it.
struct RunFolder {
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  fs::path dir;
  RunFolder() {
    std::string tmpl = (fs::temp_directory_path() / "kavro-engine-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    Write_File(dir / "NAMES.DAT", (dir / "pile.inp").string() + "\n" +
                                      (dir / "pile.out").string() + "\n" +
                                      (dir / "pile.plt").string() + "\n" +
                                      (dir / "pile.msg").string() + "\nuser\ncompany\n");
  }
  ~RunFolder() { fs::remove_all(dir); }
  std::int32_t Run_Input(const std::string& input) {
    Write_File(dir / "pile.inp", input);
    auto run = std::make_unique<Run>();
    RunSetup setup;
    setup.names_path = (dir / "NAMES.DAT").string();
    setup.report_names_path = (dir / "M_vs_EI_report_names.txt").string();
    setup.now.tm_year = 126;
    setup.now.tm_mon = 2;
    setup.now.tm_mday = 5;
    return Run_Engine(*run, setup);
  }
  std::string Report() const { return Read_File(dir / "pile.out"); }
  std::string Messages() const { return Read_File(dir / "pile.msg"); }
  std::string Plot() const { return Read_File(dir / "pile.plt"); }
};

}  // namespace kavro::test
