// The number texts of the record writer against the C library's printf, which the writer used
// before: the same text for every value, precision and field, the fallbacks (used where the C++
// library has no floating-point std::to_chars) equal to the std::to_chars forms, and no effect
// of the process's locale on what is written or read.
#include "output/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "input/line_reader.h"
#include "output/record_writer.h"

namespace kavro {
namespace {

// Values of every kind a report meets: random magnitudes from 1e-30 to 1e30 with random
// digits, short decimals, exact binary fractions (ties when rounded), integers and powers of ten
// near the rounding boundaries, and random bit patterns.
std::vector<double> Sample_Values(std::size_t count, unsigned seed) {
  std::mt19937_64 gen(seed);
  std::uniform_real_distribution<double> unit(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::uniform_int_distribution<int> small(-6, 9);
  std::vector<double> v = {0.0,
                           -0.0,
                           0.5,
                           1.5,
                           2.5,
                           0.125,
                           0.375,
                           -0.0625,
                           9.5,
                           99.5,
                           999.95,
                           0.05,
                           0.0005,
                           1.0E22,
                           1.0E-5,
                           123456.5,
                           1.0E15,
                           1.0E16,
                           9.9999999999999995E-8,
                           5.0E-324,
                           1.7976931348623157E308};
  while (v.size() < count) {
    const double sign = (gen() & 1) != 0 ? -1.0 : 1.0;
    switch (gen() % 5) {
    case 0:
      v.push_back(sign * unit(gen) * std::pow(10.0, exponent(gen)));
      break;
    case 1: // a few decimals, as input data carry them
      v.push_back(sign * static_cast<double>(gen() % 2000001) / std::pow(10.0, gen() % 7));
      break;
    case 2: // k / 2^n: exact halves, quarters, ... that round as ties
      v.push_back(sign *
                  std::ldexp(static_cast<double>(gen() % 100001), -static_cast<int>(gen() % 12)));
      break;
    case 3: // nines just below a power of ten
      v.push_back(sign * (std::pow(10.0, small(gen)) - std::pow(10.0, small(gen) - 8)));
      break;
    default: { // any finite double
      std::uint64_t bits = gen();
      double x = 0.0;
      std::memcpy(&x, &bits, sizeof x);
      if (std::isfinite(x)) v.push_back(x);
    }
    }
  }
  return v;
}

std::string Printf(const char* format, int d, double x) {
  char buf[kNumberTextRoom];
  const int n = std::snprintf(buf, sizeof buf, format, d, x);
  return std::string(buf, static_cast<std::size_t>(n));
}

std::string Text(int (*convert)(char*, double, int), double x, int d) {
  char buf[kNumberTextRoom];
  const int n = convert(buf, x, d);
  return n < 0 ? std::string("(failed)") : std::string(buf, static_cast<std::size_t>(n));
}

std::string Shortest(int (*convert)(char*, double), double x) {
  char buf[kNumberTextRoom];
  const int n = convert(buf, x);
  return n < 0 ? std::string("(failed)") : std::string(buf, static_cast<std::size_t>(n));
}

TEST(NumberText, FixedAndScientificTextsArePrintfs) {
  const std::vector<double> values = Sample_Values(8000, 1);
  for (int d = 0; d <= 20; ++d) {
    for (double x : values) {
      if (std::fabs(x) < 1.0E30) {
        ASSERT_EQ(Text(Fixed_Text, x, d), Printf("%.*f", d, x)) << "d = " << d << " x = " << x;
        ASSERT_EQ(Text(Fixed_Text_Fallback, x, d), Printf("%.*f", d, x)) << d << " " << x;
      }
      ASSERT_EQ(Text(Scientific_Text, x, d), Printf("%.*e", d, x)) << "d = " << d << " x = " << x;
      ASSERT_EQ(Text(Scientific_Text_Fallback, x, d), Printf("%.*e", d, x)) << d << " " << x;
    }
  }
}

#if defined(__cpp_lib_to_chars)
TEST(NumberText, ShortestFallbackIsToChars) {
  for (double x : Sample_Values(40000, 2)) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    ASSERT_EQ(Shortest(Shortest_Text_Fallback, x), std::string(buf, r.ptr)) << x;
  }
  for (double x : {0.0, -0.0, 0.1, 1.0E25, 123456789012345680000.0, 1.0E-7, 100.0, -2.5e-300}) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x);
    EXPECT_EQ(Shortest(Shortest_Text_Fallback, x), std::string(buf, r.ptr)) << x;
  }
}
#endif

// ---- The record writer's real fields against the printf-based writer it replaced -------------

// The field texts of the earlier writer, kept here as the reference: printf's "%.*f" and "%.*e"
// turned into Fw.d, ESw.d and Ew.d fields.
std::string Reference_Field(char kind, int w, int d, double x) {
  if (!std::isfinite(x)) return "";
  std::string t;
  if (kind == 'F') {
    if (!(std::fabs(x) < std::pow(10.0, w))) return std::string(static_cast<std::size_t>(w), '*');
    t = Printf("%.*f", d, x);
    if (d == 0) t += '.';
    const std::size_t lead = t[0] == '-' ? 1 : 0;
    if (d > 0 && t[lead] == '0' && t[lead + 1] == '.' && t.size() > static_cast<std::size_t>(w))
      t.erase(lead, 1);
  } else {
    const int digits = kind == 'S' ? d : d - 1;
    const std::string sci = Printf("%.*e", digits, x);
    const std::size_t mark = sci.find('e');
    int exponent = std::atoi(sci.c_str() + mark + 1);
    std::string mantissa = sci.substr(0, mark);
    if (kind == 'E') {
      if (x != 0.0) ++exponent;
      std::string m = mantissa[0] == '-' ? "-0." : "0.";
      for (char c : mantissa) {
        if (c != '.' && c != '-') m += c;
      }
      mantissa = m;
    } else if (d == 0) {
      mantissa += '.';
    }
    const int mag = std::abs(exponent);
    if (mag > 999) return std::string(static_cast<std::size_t>(w), '*');
    char e[8];
    std::snprintf(e, sizeof e, mag <= 99 ? "E%c%02d" : "%c%03d", exponent < 0 ? '-' : '+', mag);
    t = mantissa + e;
    if (kind == 'E' && t.size() > static_cast<std::size_t>(w)) t.erase(t[0] == '-' ? 1 : 0, 1);
  }
  if (t.size() > static_cast<std::size_t>(w)) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - t.size(), ' ') + t;
}

TEST(NumberText, RealFieldsAreThoseOfThePrintfWriter) {
  const std::vector<double> values = Sample_Values(1000, 3);
  struct Form {
    char kind; // F, S (ES) or E
    const char* name;
  };
  const Form forms[] = {{'F', "F"}, {'S', "ES"}, {'E', "E"}};
  for (const Form& form : forms) {
    for (int w = 1; w <= 24; ++w) {
      for (int d = form.kind == 'E' ? 1 : 0; d <= std::min(w, 17); ++d) {
        const std::string layout =
            "(" + std::string(form.name) + std::to_string(w) + "." + std::to_string(d) + ")";
        for (double x : values) {
          Channel ch;
          put(ch, layout, x);
          ASSERT_EQ(ch.text, Reference_Field(form.kind, w, d, x) + "\n") << layout << " " << x;
        }
      }
    }
  }
}

// ---- Locale ---------------------------------------------------------------------------------

// Sets a locale with a decimal comma for the test's duration, or says why it cannot.
class DecimalCommaLocale : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        if (Printf("%.*f", 1, 1.5) == "1,5") return;
      }
    }
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/setup.sh makes one)";
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(DecimalCommaLocale, NumbersAreWrittenAndReadWithAPoint) {
  EXPECT_EQ(Text(Fixed_Text, 1.5, 3), "1.500");
  EXPECT_EQ(Text(Fixed_Text_Fallback, 1.5, 3), "1.500");
  EXPECT_EQ(Text(Scientific_Text_Fallback, -1.5, 2), "-1.50e+00");
  EXPECT_EQ(Shortest(Shortest_Text_Fallback, 1.5), "1.5");
  Channel ch;
  put(ch, "(F6.2,ES10.2,E10.3)", 1.5, 1.5, 1.5);
  EXPECT_EQ(ch.text, "  1.50  1.50E+00 0.150E+01\n");
  double value = 0.0;
  EXPECT_TRUE(Parse_Column_Real("  1.5", value));
  EXPECT_EQ(value, 1.5);
  EXPECT_FALSE(Parse_Column_Real("  1,5", value));
  int end = 0;
  EXPECT_EQ(Locale_Free_Strtod("2.25E1x", 7, end), 22.5);
  EXPECT_EQ(end, 6);
}

// The report, plot file and run messages of a whole analysis, kept in memory.
struct RunTexts {
  std::int32_t result = 0;
  std::string report, plot, messages;
};

RunTexts Run_Example(const std::string& name) {
  std::ifstream in(std::string(KAVRO_EXAMPLES_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  const std::string input = text.str();
  DirectRunSetup setup;
  setup.input_text = &input;
  setup.names.line[0] = name;
  setup.report.mode = OutputMode::Memory;
  setup.plot.mode = OutputMode::Memory;
  setup.messages.mode = OutputMode::Memory;
  auto run = std::make_unique<Run>();
  RunTexts t;
  t.result = Run_Engine_Direct(*run, setup);
  t.report = run->rc.report.text;
  t.plot = run->rc.plot.text;
  t.messages = run->rc.messages.text;
  return t;
}

TEST_F(DecimalCommaLocale, AnalysesGiveTheOutputsOfTheCLocale) {
  for (const char* name : {"drilled-shaft-soft-clay.inp", "lrfd-battered-pipe-si.inp"}) {
    const RunTexts comma = Run_Example(name);
    std::setlocale(LC_ALL, "C");
    const RunTexts point = Run_Example(name);
    SetUp();
    EXPECT_EQ(comma.result, point.result) << name;
    EXPECT_GT(point.report.size(), 10000u) << name;
    EXPECT_EQ(comma.report, point.report) << name;
    EXPECT_EQ(comma.plot, point.plot) << name;
    EXPECT_EQ(comma.messages, point.messages) << name;
  }
}

} // namespace
} // namespace kavro
