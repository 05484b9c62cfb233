#pragma once

#include <memory>
#include <string>

#include "stage/Clip.h"
#include "stage/TextField.h"

namespace shell::art {

// Placeholder art of the shell's pages: labelled boxes centred on the object's position.
namespace colour {
constexpr uint32_t kPage = 0x1E2A38;
constexpr uint32_t kPanel = 0xE8E2D0;
constexpr uint32_t kDialog = 0xC9DDF0;
constexpr uint32_t kButton = 0xF2C14E;
constexpr uint32_t kArrow = 0x8BC6EC;
constexpr uint32_t kTileClosed = 0x8A8A8A;
constexpr uint32_t kTileOpen = 0x7BC67B;
constexpr uint32_t kToggleOn = 0x9ED99E;
constexpr uint32_t kToggleOff = 0xD99E9E;
constexpr uint32_t kCover = 0x505050;
constexpr uint32_t kText = 0xFFFFFF;
}  // namespace colour

constexpr double kButtonText = 24;  // stage px: read at a glance on a phone

// A clip whose one frame is a captioned box w x h centred on (x, y).
stage::ClipPtr button(const std::string& name, double x, double y, double w, double h,
                      const std::string& caption, uint32_t fill = colour::kButton);

// A two-frame toggle: frame 1 `first`, frame 2 `second`.
stage::ClipPtr toggle(const std::string& name, double x, double y, double w, double h,
                      const std::string& first, const std::string& second);

// A box with a caption that takes no taps: page backgrounds, headings.
stage::Ptr label(const std::string& name, double x, double y, double w, double h,
                 const std::string& caption, uint32_t fill, double captionSize = 22);

// A centred text field of one line, width w, centred on (x, y).
std::shared_ptr<stage::TextField> text(const std::string& name, double x, double y, double w,
                                       double size, const std::string& value,
                                       uint32_t textColour = colour::kText);

}  // namespace shell::art
