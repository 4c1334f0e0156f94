#pragma once

#include <charconv>

// The decimal texts of a double as std::to_chars writes them, and the double
// of a decimal text as std::from_chars reads it. Where the C++ library has no
// floating-point charconv (emscripten's, for the web edition), they are made
// from the C library's printf and strtod, which are exact in musl and glibc
// and never see a locale in musl.
namespace vendrel::chars {

// to_chars(first, last, value, std::chars_format::fixed, precision).
std::to_chars_result FixedChars(char* first, char* last, double value, int precision);
// to_chars(first, last, value, std::chars_format::fixed): the shortest digits
// that read back as value, without an exponent.
std::to_chars_result ShortestFixedChars(char* first, char* last, double value);
// to_chars(first, last, value): the shorter of the plain and the exponent form.
std::to_chars_result ShortestChars(char* first, char* last, double value);
// from_chars(first, last, value) for a text of digits with an optional point
// and exponent, as the callers have checked it.
std::from_chars_result ParseChars(const char* first, const char* last, double& value);

// The same from the C library on every system, so that tests can hold them
// against the C++ library's.
namespace c_library {
std::to_chars_result FixedChars(char* first, char* last, double value, int precision);
std::to_chars_result ShortestFixedChars(char* first, char* last, double value);
std::to_chars_result ShortestChars(char* first, char* last, double value);
std::from_chars_result ParseChars(const char* first, const char* last, double& value);
} // namespace c_library

} // namespace vendrel::chars
