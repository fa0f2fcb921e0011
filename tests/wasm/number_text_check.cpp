// Prints the fixed, scientific and shortest texts of the values on standard input, one line each
// ("d hexbits": the precision and the bits of the double). Built natively and with em++, the two
// programs must print the same; scripts/check-wasm.sh compares them.
#include <cstdio>
#include <cstring>

#include "output/number_text.h"

int main() {
  char line[128];
  char buf[kavro::kNumberTextRoom];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    int d = 0;
    unsigned long long bits = 0;
    if (std::sscanf(line, "%d %llx", &d, &bits) != 2) continue;
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    int n = kavro::Fixed_Text(buf, x, d);
    std::printf("%.*s|", n, buf);
    n = kavro::Scientific_Text(buf, x, d);
    std::printf("%.*s|", n, buf);
    n = kavro::Shortest_Text(buf, x);
    std::printf("%.*s\n", n, buf);
  }
  return 0;
}
