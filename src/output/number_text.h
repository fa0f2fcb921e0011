// Exact decimal texts of doubles, independent of the process's C locale.
//
// The record writer's fixed and scientific fields need the text printf gives for "%.*f" and
// "%.*e" (the exact binary value rounded to nearest, ties to even), and list-directed output
// needs the shortest text that reads back to the same double. std::to_chars gives all three
// without a locale and several times faster than snprintf; where the C++ library has no
// floating-point std::to_chars (the WebAssembly build's), snprintf is used and the locale's
// decimal point is replaced by '.', which gives the same text.
#pragma once

namespace kavro {

// Room that any text of these functions needs for precisions up to 256 and, for the fixed
// form, magnitudes below 10^256.
inline constexpr int kNumberTextRoom = 768;

// "%.*f" of x with d decimals; returns the length written to buf (size >= kNumberTextRoom).
int Fixed_Text(char* buf, double x, int d);

// "%.*e" of x with d digits after the point ("-1.250e+03").
int Scientific_Text(char* buf, double x, int d);

// Shortest text that reads back to x, fixed or scientific, whichever is shorter ("0.1", "1e+25").
int Shortest_Text(char* buf, double x);

// The same conversions through snprintf, always compiled so that the tests can prove that they
// agree with the std::to_chars forms.
int Fixed_Text_Fallback(char* buf, double x, int d);
int Scientific_Text_Fallback(char* buf, double x, int d);
int Shortest_Text_Fallback(char* buf, double x);

// strtod of a text in the "C" locale's syntax whatever the process's locale; `end` receives the
// number of characters read (0 when none).
double Locale_Free_Strtod(const char* text, int length, int& end);

} // namespace kavro
