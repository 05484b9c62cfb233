#include <sqlite3.h>

#include <algorithm>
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

// Opening waits longer for another copy's write than a flush in play does: a store found busy at
// start-up is kept in memory for the whole run, while a busy flush keeps its values for the next.
constexpr int kOpenBusyTimeoutMs = 5000;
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
  // Unavailable: the file could not be read or written just now (an I/O error, no permission);
  // it may be sound, so it stays where it is.
  enum class Outcome { Usable, InUse, Unavailable, Damaged };
  sqlite3* db = nullptr;
  std::map<std::string, StoreValue> values;
  std::vector<std::string> notes;  // harmless findings (ignored rows, writes refused)
  Outcome outcome = Outcome::Usable;
};

bool isBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// Only a file that is really not our store is set aside; any other failure leaves it alone.
Opened::Outcome outcomeOf(int code) {
  if (isBusy(code)) return Opened::Outcome::InUse;
  const int primary = code & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return Opened::Outcome::Damaged;
  return Opened::Outcome::Unavailable;
}

// Why a database cannot be used as our store: a message, and the SQLite code it stands for
// (SQLITE_CORRUPT when the file is readable but not our store).
struct Failure {
  std::string why;
  int code;
};

Failure failureHere(sqlite3* db, std::string why) { return {std::move(why), sqlite3_errcode(db)}; }

// The whole schema this game writes, as sqlite_schema lists it (type, name, table, SQL).
using SchemaRows = std::vector<std::vector<std::string>>;
const char* const kCreateTable = "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value)";
const SchemaRows& ourSchema() {
  static const SchemaRows rows = {{"index", "sqlite_autoindex_entries_1", "entries", ""},
                                  {"table", "entries", "entries", kCreateTable}};
  return rows;
}

// Creates the table in an empty database when `mayWrite`; `empty` tells an empty database that
// could not be written. Anything but exactly our schema (a table without its key, a CHECK, a
// trigger, an index or table more) is not our store: its writes could fail for good.
std::optional<Failure> checkSchema(sqlite3* db, bool mayWrite, const std::string& whyNotWritable, bool& empty) {
  SchemaRows rows;
  {
    Statement s(db, "SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_schema ORDER BY type, name");
    int rc;
    while ((rc = s.step()) == SQLITE_ROW) rows.push_back({s.text(0), s.text(1), s.text(2), s.text(3)});
    if (rc != SQLITE_DONE) return failureHere(db, sqlite3_errmsg(db));
  }
  empty = rows.empty();
  if (rows.empty()) {
    if (!mayWrite) return Failure{"could not create the progress table: " + whyNotWritable, SQLITE_READONLY};
    if (!exec(db, kCreateTable)) return failureHere(db, "could not create the progress table: " + std::string(sqlite3_errmsg(db)));
    return std::nullopt;
  }
  if (rows != ourSchema()) {
    const bool hasTable = std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r[0] == "table" && r[1] == "entries"; });
    return Failure{hasTable ? "its progress table is not this game's (other columns, keys, checks, triggers or indexes)"
                            : "it holds other tables but not the progress table",
                   SQLITE_CORRUPT};
  }
  Statement version(db, "PRAGMA user_version");
  if (version.step() != SQLITE_ROW) return failureHere(db, sqlite3_errmsg(db));
  const int64_t v = sqlite3_column_int64(version.get(), 0);
  if (v != kSchemaVersion)
    return Failure{"its schema version is " + std::to_string(v) + ", not " + std::to_string(kSchemaVersion), SQLITE_CORRUPT};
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
// The file itself is never followed if it is a symbolic link.
std::optional<std::string> tryOpen(const std::string& path, Opened& out) {
  out = Opened{};
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
  if (sqlite3_open_v2(path.c_str(), &out.db, flags, nullptr) != SQLITE_OK) {
    std::string why = out.db ? sqlite3_errmsg(out.db) : "out of memory";
    out.outcome = out.db ? outcomeOf(sqlite3_extended_errcode(out.db)) : Opened::Outcome::Unavailable;
    sqlite3_close_v2(out.db);
    out.db = nullptr;
    return why;
  }
  sqlite3_busy_timeout(out.db, kOpenBusyTimeoutMs);
  // The code is taken where the failure happened: a rollback after it would reset it.
  auto fail = [&out](Failure failure, bool inTransaction) -> std::optional<std::string> {
    if (inTransaction) exec(out.db, "ROLLBACK");
    out.outcome = outcomeOf(failure.code);
    sqlite3_close_v2(out.db);
    out.db = nullptr;
    out.values.clear();
    return failure.why;
  };
  auto failHere = [&](bool inTransaction) { return fail(failureHere(out.db, sqlite3_errmsg(out.db)), inTransaction); };
  // Each commit reaches the disk before flush() returns.
  if (!exec(out.db, "PRAGMA journal_mode = DELETE") || !exec(out.db, "PRAGMA synchronous = FULL")) return failHere(false);
  {
    Statement check(out.db, "PRAGMA quick_check(1)");
    int rc = check.step();
    if (rc != SQLITE_ROW) return failHere(false);
    if (check.text(0) != "ok") return fail({"it failed its integrity check: " + check.text(0), SQLITE_CORRUPT}, false);
  }
  // The schema is checked, or made, inside one write transaction: two copies of the game
  // starting at once on an empty folder cannot both find the file empty, and the second waits
  // for the first and then finds its table. Writing the version back proves now, not at the
  // first escape, that progress can be saved here.
  bool writable = exec(out.db, "BEGIN IMMEDIATE");
  std::string whyNotWritable;
  if (!writable) {
    if (isBusy(sqlite3_errcode(out.db))) return failHere(false);
    whyNotWritable = sqlite3_errmsg(out.db);
  }
  bool empty = false;
  if (auto failure = checkSchema(out.db, writable, whyNotWritable, empty)) return fail(*failure, writable);
  if (writable) {
    const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
    if (!exec(out.db, setVersion.c_str()) || !exec(out.db, "COMMIT")) {
      const int code = sqlite3_errcode(out.db);
      whyNotWritable = sqlite3_errmsg(out.db);
      exec(out.db, "ROLLBACK");
      if (isBusy(code)) return fail({whyNotWritable, code}, false);
      writable = false;
    }
  }
  if (auto why = readAll(out.db, out)) return fail(failureHere(out.db, *why), false);
  sqlite3_busy_timeout(out.db, kBusyTimeoutMs);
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
                          "); progress will not be saved: it is kept in memory for this run only";
    report(message);
    return std::make_unique<MemoryStore>(message);
  };

  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return inMemory(ec.message());
  if (!fs::is_directory(folder, ec)) return inMemory("not a folder");
  // The folder may be reached through links; only the store's own file must not be one.
  const fs::path realFolder = fs::canonical(folder, ec);
  if (ec) return inMemory(ec.message());
  const std::string openPath = (realFolder / (name + ".sqlite")).string();

  std::string problems;
  Opened opened;
  const fs::file_status status = fs::symlink_status(path, ec);
  const bool existed = fs::exists(status);
  std::optional<std::string> why;
  if (fs::is_symlink(status)) {
    why = "it is a symbolic link";
  } else {
    why = tryOpen(openPath, opened);
    if (why && !existed && !fs::exists(fs::symlink_status(path, ec))) return inMemory(*why);
    // A sound store that another copy of the game is writing is no damage to set aside, nor is
    // one that could not be read just now.
    if (why && opened.outcome == Opened::Outcome::InUse)
      return inMemory("the file " + path + " is in use by another program: " + *why);
    if (why && opened.outcome == Opened::Outcome::Unavailable)
      return inMemory("the file " + path + " cannot be used now: " + *why);
  }
  if (why) {
    auto aside = moveAside(path);
    if (!aside) return inMemory("the file " + path + " is not usable (" + *why + ") and cannot be moved aside");
    problems = "the progress store " + path + " was not usable (" + *why + "); moved it aside to " + *aside +
               " and started a fresh store";
    report(problems);
    if (auto again = tryOpen(openPath, opened)) return inMemory(*again);
  }
  for (const std::string& note : opened.notes) {
    report("progress store: " + note);
    problems += (problems.empty() ? "" : "\n") + note;
  }
  return std::make_unique<SqliteStore>(opened.db, std::move(opened.values), std::move(problems));
}

}  // namespace device
