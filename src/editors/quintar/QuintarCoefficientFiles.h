#pragma once
// The two coefficient tables the lo-fi pedal's editor writes each time it is
// made: "og_hp_coeffs.txt" and "og_lp_coeffs.txt", the high-pass (10 to
// 1000 Hz) and low-pass (500 to 20000 Hz) stages of its 255 logarithmic
// steps at 48000 Hz, Q 1, as five "0x%08X," lines (a1, a2, b0, b1, b2) per
// step, CR LF ended.

#include <filesystem>
#include <string>

namespace orvel::quintar {

inline constexpr const char* kHighPassCoefficientFile = "og_hp_coeffs.txt";
inline constexpr const char* kLowPassCoefficientFile = "og_lp_coeffs.txt";

// The text of one table.
std::string coefficientFileText(bool highPass);
// The program's folder in the user's data folder.
std::filesystem::path coefficientFolder();
// Writes both tables into `folder` (made when missing). Each goes to a new
// temporary file first, renamed over the target, so a link planted at the
// target is replaced, never followed, and a reader never sees half a table.
// False when either could not be written; the caller goes on regardless.
bool writeCoefficientFiles(const std::filesystem::path& folder);

}  // namespace orvel::quintar
