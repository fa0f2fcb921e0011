// Paths as the program hands them on: absolute and normalised, or as given when that fails.
#pragma once

#include <filesystem>
#include <system_error>

namespace kavro {

inline std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal();
}

}  // namespace kavro
