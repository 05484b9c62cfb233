/*
 * Turns package text into a JSON document behind three gates: the size in bytes, a SAX pass by
 * LimitChecker, and the parse that builds the document. Each SAX handler returns true to go on or
 * false to stop the parser, and the first reason kept in error becomes the text of the
 * PackageError. values_ counts over the whole text, while stack_ holds one Frame for each
 * container still open.
 */
#include "engine/package/BoundedJson.h"

#include <cmath>
#include <set>
#include <vector>

namespace engine::package {
namespace {

using json = nlohmann::json;

// A SAX pass that stops at the first limit passed, so a hostile input costs no more than the
// limits allow; the DOM is built only once the whole text has passed.
class LimitChecker : public json::json_sax_t {
 public:
  explicit LimitChecker(const JsonLimits& limits) : limits_(limits) {}

  std::string error;

  bool null() override { return scalar(); }
  bool boolean(bool) override { return scalar(); }
  bool number_integer(number_integer_t v) override { return number(static_cast<double>(v)); }
  bool number_unsigned(number_unsigned_t v) override { return number(static_cast<double>(v)); }
  bool number_float(number_float_t v, const string_t&) override { return number(v); }
  bool string(string_t& s) override { return text(s) && scalar(); }
  bool binary(binary_t&) override { return fail("binary values are not JSON text"); }
  bool start_object(std::size_t) override { return open(true); }
  // The parser reports a key only inside an open object, so stack_ is not empty here. Keys are
  // held to the string length limit but do not count as values.
  bool key(string_t& k) override {
    if (!text(k)) return false;
    auto& frame = stack_.back();
    if (!frame.keys.insert(k).second) return fail("duplicate key \"" + k + "\"");
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(false); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    // Keeps the first reason, so a later report cannot replace it.
    if (error.empty()) {
      error = cleanMessage(ex.what());
    }
    return false;
  }

 private:
  struct Frame {
    bool object = false;
    size_t entries = 0;
    std::set<std::string> keys;
  };

  static std::string cleanMessage(std::string what) {
    // "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ..." ->
    // the part after the exception tag.
    if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
    return what;
  }

  bool fail(const std::string& why) {
    if (error.empty()) error = why;
    return false;
  }
  // Counts a value once for the whole text and once for the container around it. For [1,[2]] the
  // total is 4, the outer array has 2 entries and the inner one 1. Reaching a limit exactly still
  // passes.
  bool count() {
    if (++values_ > limits_.maxValues) return fail("more than " + std::to_string(limits_.maxValues) + " values");
    if (!stack_.empty() && ++stack_.back().entries > limits_.maxContainerSize)
      return fail(std::string("more than ") + std::to_string(limits_.maxContainerSize) +
                  (stack_.back().object ? " keys in one object" : " entries in one array"));
    return true;
  }
  bool scalar() { return count(); }
  bool number(double v) {
    if (!std::isfinite(v) || std::fabs(v) > limits_.maxMagnitude)
      return fail("number out of range (limit " + std::to_string(static_cast<long long>(limits_.maxMagnitude)) + ")");
    return count();
  }
  bool text(const std::string& s) {
    if (s.size() > limits_.maxStringBytes)
      return fail("string longer than " + std::to_string(limits_.maxStringBytes) + " bytes");
    return true;
  }
  bool open(bool object) {
    // Counted before the push, so a container is an entry of its parent and not of itself. With
    // maxDepth 24 the 25th nested container is refused.
    if (!count()) return false;
    if (static_cast<int>(stack_.size()) >= limits_.maxDepth)
      return fail("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
    Frame frame;
    frame.object = object;
    stack_.push_back(std::move(frame));
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  const JsonLimits& limits_;
  size_t values_ = 0;
  std::vector<Frame> stack_;
};

}  // namespace

json parseBounded(const std::string& bytes, const JsonLimits& limits) {
  if (bytes.size() > limits.maxBytes)
    throw PackageError("", "package is " + std::to_string(bytes.size()) + " bytes, more than the limit of " +
                               std::to_string(limits.maxBytes));
  LimitChecker checker(limits);
  bool passed = json::sax_parse(bytes, &checker, json::input_format_t::json, /*strict=*/true);
  if (!passed) {
    std::string why = checker.error.empty() ? "not valid JSON" : checker.error;
    throw PackageError("", "JSON refused: " + why);
  }
  // With exceptions off, a failed parse gives a discarded value, which the next line turns into
  // the same PackageError as other refusals.
  json doc = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) throw PackageError("", "JSON refused: not valid JSON");
  return doc;
}

}  // namespace engine::package
