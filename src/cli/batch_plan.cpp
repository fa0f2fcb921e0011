// The plan of a batch: inputs from the command line and the list file, output names made unique.
#include "cli/batch_plan.h"

#include <fstream>
#include <set>
#include <system_error>
#include <utility>

#include "cli/absolute_path.h"

namespace kavro {

namespace fs = std::filesystem;

namespace {

// True for a line holding only blanks, tabs and carriage returns, or whose first other character
// is #, so "  # note" is skipped as a comment.
bool Is_Comment_Or_Blank(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

// Only called on lines that Is_Comment_Or_Blank let through, so a non-blank character exists and
// first is never npos; a trailing carriage return from a Windows line end is cut with the blanks.
std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  const std::size_t last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// The first of STEM, STEM-2, STEM-3, ... not yet taken in `taken`.
std::string Unique_Stem(const std::string& stem, const std::set<std::string>& taken) {
  // With pile and pile-2 taken, the loop returns pile-3; it ends because taken is finite.
  if (taken.count(stem) == 0) return stem;
  for (int k = 2;; ++k) {
    std::string candidate = stem + "-" + std::to_string(k);
    if (taken.count(candidate) == 0) return candidate;
  }
}

}  // namespace

bool Gather_Batch_Inputs(const BatchArguments& args, std::vector<std::string>& inputs,
                         std::string& problem) {
  inputs = args.inputs;
  if (!args.list_file.empty()) {
    std::ifstream list(args.list_file);
    if (!list) {
      problem = "cannot read the list file " + args.list_file;
      return false;
    }
    // Relative names are read from the list file's folder, so data/piles.txt naming a.inp gives
    // data/a.inp; a list file named without a folder leaves them relative to the current
    // directory.
    const fs::path base = fs::path(args.list_file).parent_path();
    std::string line;
    while (std::getline(list, line)) {
      if (Is_Comment_Or_Blank(line)) continue;
      const fs::path named(Trimmed(line));
      inputs.push_back(named.is_absolute() || base.empty() ? named.string()
                                                           : (base / named).string());
    }
  }
  if (inputs.empty()) {
    problem = "no input to analyse";
    return false;
  }
  return true;
}

std::vector<BatchItem> Plan_Batch(const std::vector<std::string>& inputs,
                                  const std::string& out_dir, bool json) {
  std::vector<BatchItem> items;
  std::set<std::pair<fs::path, std::string>> taken; // (output folder, stem)
  for (const std::string& input : inputs) {
    BatchItem item;
    item.input_shown = input;
    item.run.input = Absolute(input);
    item.run.json = json;
    std::error_code ec;
    item.missing = !fs::is_regular_file(item.run.input, ec);
    const fs::path folder = out_dir.empty() ? item.run.input.parent_path() : fs::path(out_dir);
    item.run.out_dir = Absolute(folder);
    std::set<std::string> stems;
    // Only stems already taken in this same output folder count, so a.inp in two input folders
    // keeps the stem a in each, unless --out-dir puts both in one folder, where the second becomes
    // a-2. A missing input still takes its stem.
    for (const auto& [dir, stem] : taken) {
      if (dir == item.run.out_dir) stems.insert(stem);
    }
    item.run.stem = Unique_Stem(fs::path(input).stem().string(), stems);
    taken.emplace(item.run.out_dir, item.run.stem);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace kavro
