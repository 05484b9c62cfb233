/*
 * Breaks text into lines and picks the size they are drawn at. fill() does the breaking for one
 * given size, and layoutText() calls it again at smaller sizes, first for a word too wide, then
 * for lines too tall, then for a short last line. Each step starts from the size the one before
 * left. Width and height are measured last, from the lines finally kept.
 */
#include "stage/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "stage/FontAdvances.h"

namespace stage {

namespace {

// Decodes one UTF-8 sequence at `at`, moving past it; a malformed byte reads as itself.
char32_t nextCodePoint(std::string_view s, size_t& at) {
  // The bytes C3 A9 show the steps: C3 asks for one more byte and leaves 3, A9 adds its low six
  // bits 0x29, and (3 << 6) | 0x29 is 0xE9.
  const unsigned char lead = static_cast<unsigned char>(s[at++]);
  int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t cp = more == 3 ? lead & 0x07 : more == 2 ? lead & 0x0F : more == 1 ? lead & 0x1F : lead;
  for (; more > 0 && at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80; --more)
    cp = (cp << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
  return cp;
}

std::vector<std::string_view> splitOn(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = s.find(sep, start);
    // An empty string or a trailing separator still yields an empty part, which is how blank
    // paragraphs reach fill().
    parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Lines at `size`; `tooWide` gets the widest word that does not fit, with its width.
std::vector<std::string> fill(std::string_view text, double size, double wrap, std::string& tooWide, double& widest) {
  std::vector<std::string> lines;
  tooWide.clear();
  widest = 0;
  for (std::string_view paragraph : splitOn(text, '\n')) {
    if (wrap <= 0) {
      lines.emplace_back(paragraph);
      continue;
    }
    std::string line;
    for (std::string_view word : splitOn(paragraph, ' ')) {
      if (word.empty()) continue;
      const double w = textWidth(word, size);
      if (w > wrap && w > widest) {
        widest = w;
        tooWide = std::string(word);
      }
      std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
      // A word that meets an empty line goes on it whatever its width; without that check a
      // too-wide first word would push a blank line before itself.
      if (!line.empty() && textWidth(longer, size) > wrap) {
        lines.push_back(std::move(line));
        line = std::string(word);
      } else {
        line = std::move(longer);
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// The length is in bytes, so "10" counts as lonely and "100" does not.
bool lonely(const std::vector<std::string>& lines) { return lines.size() > 1 && lines.back().size() <= 2; }

}  // namespace

double textWidth(std::string_view line, double size) {
  double units = 0;
  for (size_t at = 0; at < line.size();) units += fontAdvance(nextCodePoint(line, at));
  return units * size / kFontUnitsPerEm;
}

double lineHeight(double size) { return size * kFontLineUnits / kFontUnitsPerEm; }

std::string TextLayout::joined() const {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

TextLayout layoutText(std::string_view text, double size, double wrap, double least, double room) {
  TextLayout out;
  out.size = size;
  double widest = 0;
  out.lines = fill(text, size, wrap, out.tooWide, widest);
  // With size 20, wrap 90 and a widest word of 100, floor(20 * 90 / 100) gives 18. A word is only
  // reported when wrap is above 0, so widest is above 0 here too.
  if (!out.tooWide.empty() && size > least) {
    // Widths grow with the size: the size at which the widest word just fits, in whole pixels.
    out.size = std::max(least, std::min(size, std::floor(size * wrap / widest)));
    out.lines = fill(text, out.size, wrap, out.tooWide, widest);
  }
  const auto tall = [&] { return static_cast<double>(out.lines.size()) * lineHeight(out.size); };
  while (room > 0 && tall() > room && out.size - 1 >= least) {
    out.size = std::floor(out.size - 1);
    out.lines = fill(text, out.size, wrap, out.tooWide, widest);
  }
  // A number or a letter left alone on the last line ("symbol" / "2") reads as apart from its word:
  // smaller, if that takes it back.
  const bool oneParagraph = text.find('\n') == std::string::npos;
  // A try that still ends in a lonely line and saves no line is skipped, yet the next smaller size
  // is tried. Its results stay in locals until accepted, so when no size helps, the layout from
  // before the loop stands.
  for (double smaller = out.size - 1; oneParagraph && wrap > 0 && lonely(out.lines) && smaller >= least; --smaller) {
    std::string tooWide;
    std::vector<std::string> lines = fill(text, smaller, wrap, tooWide, widest);
    if (lonely(lines) && lines.size() >= out.lines.size()) continue;
    out.size = smaller;
    out.lines = std::move(lines);
    out.tooWide = std::move(tooWide);
  }
  for (const std::string& line : out.lines) out.width = std::max(out.width, textWidth(line, out.size));
  out.height = tall();
  return out;
}

TextLayout layoutText(const TextAsk& ask) { return layoutText(ask.text, ask.size, ask.wrap, ask.least, ask.room); }

}  // namespace stage
