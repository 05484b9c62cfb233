#pragma once

#include <SDL.h>

#include <set>
#include <string>

namespace app {

// Screens of one run laid out small on pages, for looking at a whole room at once: each screen
// that differs from all before it gets a cell, in order; a full page is written as
// PREFIX-N.png. Screens must be stage-sized ARGB8888 surfaces.
class ContactSheet {
 public:
  static constexpr int kColumns = 3, kRows = 3, kShrink = 2;

  explicit ContactSheet(std::string prefix) : prefix_(std::move(prefix)) {}
  ~ContactSheet();
  ContactSheet(const ContactSheet&) = delete;
  ContactSheet& operator=(const ContactSheet&) = delete;

  // False with a reason when a page cannot be written.
  bool add(SDL_Surface* screen, std::string& why);
  bool finish(std::string& why);  // writes the page in progress, if any
  int pagesWritten() const { return pages_; }
  int screens() const { return screens_; }

 private:
  bool writePage(std::string& why);

  std::string prefix_;
  SDL_Surface* page_ = nullptr;
  int cell_ = 0;  // next free cell of the page
  int pages_ = 0, screens_ = 0;
  std::set<size_t> seen_;  // hashes of the screens laid out so far
};

}  // namespace app
