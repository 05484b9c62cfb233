#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <system_error>
#include <vector>

#include "device/KeyValueStore.h"
#include "device/MemoryStore.h"

namespace device {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 1000;

void report(const std::string& message) { std::cerr << "roomescape: " << message << std::endl; }

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return stmt_ ? sqlite3_step(stmt_) : sqlite3_errcode(db_); }
  std::string text(int column) const {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(stmt_, column)) : "";
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &utc);
  return buf;
}

// Renames `path` (and a rollback journal beside it) to a free "<path>.corrupt-<time>" name.
std::optional<std::string> moveAside(const std::string& path) {
  std::string base = path + ".corrupt-" + timestamp();
  std::string aside = base;
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec) return std::nullopt;
  // A journal belongs to its database: keep the pair together so the aside copy stays readable.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
  }
  return aside;
}

class SqliteStore : public KeyValueStore {
 public:
  SqliteStore(sqlite3* db, std::map<std::string, StoreValue> values, std::string problems)
      : db_(db), values_(std::move(values)), problems_(std::move(problems)) {}
  ~SqliteStore() override { sqlite3_close_v2(db_); }

  std::optional<StoreValue> get(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }

  void set(const std::string& key, const StoreValue& value) override {
    values_[key] = value;
    staged_[key] = value;
  }

  bool flush() override {
    if (staged_.empty()) return true;
    if (!writeStaged()) {
      std::string why = sqlite3_errmsg(db_);
      exec(db_, "ROLLBACK");
      note("could not save progress (" + why + "); the values are kept and saved on the next flush");
      return false;
    }
    staged_.clear();
    return true;
  }

  std::string problems() const override { return problems_; }

 private:
  bool writeStaged() {
    if (!exec(db_, "BEGIN IMMEDIATE")) return false;
    Statement upsert(db_,
                     "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!upsert.ok()) return false;
    for (const auto& [key, value] : staged_) {
      sqlite3_stmt* s = upsert.get();
      sqlite3_reset(s);
      sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      switch (value.kind) {
        case StoreValue::Kind::Integer: sqlite3_bind_int64(s, 2, value.integer); break;
        case StoreValue::Kind::Real: sqlite3_bind_double(s, 2, value.real); break;
        case StoreValue::Kind::Text:
          sqlite3_bind_text(s, 2, value.text.data(), static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
          break;
      }
      if (upsert.step() != SQLITE_DONE) return false;
    }
    return exec(db_, "COMMIT");
  }

  void note(const std::string& message) {
    report("progress store: " + message);
    if (!problems_.empty()) problems_ += "\n";
    problems_ += message;
  }

  sqlite3* db_;
  std::map<std::string, StoreValue> values_;  // everything, staged values included
  std::map<std::string, StoreValue> staged_;
  std::string problems_;
};

// The schema version this game writes and reads.
constexpr int kSchemaVersion = 1;

struct Opened {
  enum class Outcome { Usable, InUse, Unwritable, Damaged };
  sqlite3* db = nullptr;
  std::map<std::string, StoreValue> values;
  std::vector<std::string> notes;  // harmless findings (ignored rows, writes refused)
  Outcome outcome = Outcome::Usable;
};

bool isBusy(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

// Why the database cannot be used as our store, or nothing when it can. Creates the table in an
// empty database when `mayWrite`; `empty` tells an empty database that could not be written.
std::optional<std::string> checkSchema(sqlite3* db, bool mayWrite, const std::string& whyNotWritable, bool& empty) {
  std::vector<std::string> tables;
  {
    Statement s(db, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    int rc;
    while ((rc = s.step()) == SQLITE_ROW) tables.push_back(s.text(0));
    if (rc != SQLITE_DONE) return std::string(sqlite3_errmsg(db));
  }
  empty = tables.empty();
  if (tables.empty()) {
    if (!mayWrite) return "could not create the progress table: " + whyNotWritable;
    if (!exec(db, "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value)"))
      return "could not create the progress table: " + std::string(sqlite3_errmsg(db));
    return std::nullopt;
  }
  std::vector<std::string> columns;
  {
    Statement s(db, "SELECT name FROM pragma_table_info('entries') ORDER BY cid");
    while (s.step() == SQLITE_ROW) columns.push_back(s.text(0));
  }
  if (columns.empty()) return std::string("it holds other tables but not the progress table");
  if (columns != std::vector<std::string>{"key", "value"})
    return std::string("its progress table has the wrong columns");
  Statement version(db, "PRAGMA user_version");
  if (version.step() != SQLITE_ROW) return std::string(sqlite3_errmsg(db));
  const int64_t v = sqlite3_column_int64(version.get(), 0);
  if (v != kSchemaVersion)
    return "its schema version is " + std::to_string(v) + ", not " + std::to_string(kSchemaVersion);
  return std::nullopt;
}

// Reads every row; a row whose value is neither a number nor a text is left out (noted).
std::optional<std::string> readAll(sqlite3* db, Opened& out) {
  Statement s(db, "SELECT key, value FROM entries");
  int rc;
  while ((rc = s.step()) == SQLITE_ROW) {
    std::string key = s.text(0);
    switch (sqlite3_column_type(s.get(), 1)) {
      case SQLITE_INTEGER: out.values[key] = StoreValue::ofInteger(sqlite3_column_int64(s.get(), 1)); break;
      case SQLITE_FLOAT: out.values[key] = StoreValue::ofReal(sqlite3_column_double(s.get(), 1)); break;
      case SQLITE_TEXT: out.values[key] = StoreValue::ofText(s.text(1)); break;
      default:
        out.notes.push_back("ignored key \"" + key + "\": its value is neither a number nor a text");
    }
  }
  if (rc != SQLITE_DONE) return std::string(sqlite3_errmsg(db));
  return std::nullopt;
}

// Opens the file as our store, or says why it is not usable (out.db is then closed and null).
std::optional<std::string> tryOpen(const std::string& path, Opened& out) {
  out = Opened{};
  if (sqlite3_open_v2(path.c_str(), &out.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::string why = out.db ? sqlite3_errmsg(out.db) : "out of memory";
    sqlite3_close_v2(out.db);
    out.db = nullptr;
    out.outcome = Opened::Outcome::Damaged;
    return why;
  }
  sqlite3_busy_timeout(out.db, kBusyTimeoutMs);
  // The code is taken where the failure happened: a rollback after it would reset it.
  auto fail = [&out](std::string why, int code, bool inTransaction) -> std::optional<std::string> {
    if (inTransaction) exec(out.db, "ROLLBACK");
    out.outcome = isBusy(code) ? Opened::Outcome::InUse : Opened::Outcome::Damaged;
    sqlite3_close_v2(out.db);
    out.db = nullptr;
    out.values.clear();
    return why;
  };
  auto failHere = [&](std::string why, bool inTransaction) {
    return fail(std::move(why), sqlite3_errcode(out.db), inTransaction);
  };
  // Each commit reaches the disk before flush() returns.
  if (!exec(out.db, "PRAGMA journal_mode = DELETE") || !exec(out.db, "PRAGMA synchronous = FULL"))
    return failHere(sqlite3_errmsg(out.db), false);
  {
    Statement check(out.db, "PRAGMA quick_check(1)");
    int rc = check.step();
    if (rc != SQLITE_ROW) return failHere(sqlite3_errmsg(out.db), false);
    if (check.text(0) != "ok") return fail("it failed its integrity check: " + check.text(0), SQLITE_CORRUPT, false);
  }
  // The schema is checked, or made, inside one write transaction: two copies of the game
  // starting at once on an empty folder cannot both find the file empty, and the second waits
  // for the first and then finds its table. Writing the version back proves now, not at the
  // first escape, that progress can be saved here.
  bool writable = exec(out.db, "BEGIN IMMEDIATE");
  std::string whyNotWritable;
  if (!writable) {
    if (isBusy(sqlite3_errcode(out.db))) return failHere(sqlite3_errmsg(out.db), false);
    whyNotWritable = sqlite3_errmsg(out.db);
  }
  bool empty = false;
  if (auto why = checkSchema(out.db, writable, whyNotWritable, empty)) {
    const int code = sqlite3_errcode(out.db);
    fail(*why, isBusy(code) ? code : SQLITE_CORRUPT, writable);
    if (empty && !writable) out.outcome = Opened::Outcome::Unwritable;  // nothing in it to set aside
    return why;
  }
  if (writable) {
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (!exec(out.db, setVersion.c_str()) || !exec(out.db, "COMMIT")) {
      const int code = sqlite3_errcode(out.db);
      whyNotWritable = sqlite3_errmsg(out.db);
      exec(out.db, "ROLLBACK");
      if (isBusy(code)) return fail(whyNotWritable, code, false);
      writable = false;
    }
  }
  if (auto why = readAll(out.db, out)) return failHere(*why, false);
  if (!writable || sqlite3_db_readonly(out.db, "main") == 1)
    out.notes.push_back("the file refuses writes (" + (whyNotWritable.empty() ? std::string("read-only") : whyNotWritable) +
                        "): progress will not be saved");
  return std::nullopt;
}

}  // namespace

std::unique_ptr<KeyValueStore> openSqliteStore(const std::string& folder, const std::string& name) {
  const std::string path = (fs::path(folder) / (name + ".sqlite")).string();
  auto inMemory = [&](const std::string& why) -> std::unique_ptr<KeyValueStore> {
    std::string message = "cannot keep the progress store in " + folder + " (" + why +
                          "); progress is kept in memory for this run only";
    report(message);
    return std::make_unique<MemoryStore>(message);
  };

  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return inMemory(ec.message());
  if (!fs::is_directory(folder, ec)) return inMemory("not a folder");

  std::string problems;
  Opened opened;
  const bool existed = fs::exists(path, ec);
  if (auto why = tryOpen(path, opened)) {
    if (!existed && !fs::exists(path, ec)) return inMemory(*why);
    // A sound store that another copy of the game is writing is no damage to set aside.
    if (opened.outcome == Opened::Outcome::InUse)
      return inMemory("the file " + path + " is in use by another program: " + *why);
    if (opened.outcome == Opened::Outcome::Unwritable) return inMemory(*why);
    auto aside = moveAside(path);
    if (!aside) return inMemory("the file " + path + " is not usable (" + *why + ") and cannot be moved aside");
    problems = "the progress store " + path + " was not usable (" + *why + "); moved it aside to " + *aside +
               " and started a fresh store";
    report(problems);
    if (auto again = tryOpen(path, opened)) return inMemory(*again);
  }
  for (const std::string& note : opened.notes) {
    report("progress store: " + note);
    problems += (problems.empty() ? "" : "\n") + note;
  }
  return std::make_unique<SqliteStore>(opened.db, std::move(opened.values), std::move(problems));
}

}  // namespace device
