#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "device/KeyValueStore.h"
#include "device/TempFolder.h"

namespace device {
namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

// A second connection to the store's file, as another process would have.
class Peer {
 public:
  explicit Peer(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~Peer() { sqlite3_close(db_); }
  bool exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  int count(const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
    int n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
  }

 private:
  sqlite3* db_ = nullptr;
};

void expectInteger(const KeyValueStore& store, const std::string& key, int64_t v) {
  auto got = store.get(key);
  ASSERT_TRUE(got) << key;
  EXPECT_EQ(got->kind, StoreValue::Kind::Integer) << key;
  EXPECT_EQ(got->integer, v) << key;
}

TEST(MemoryStore, KeepsTypesAndFlushes) {
  auto store = makeMemoryStore();
  EXPECT_FALSE(store->get("selectCnt"));
  store->set("selectCnt", StoreValue::ofInteger(3));
  store->set("ratio", StoreValue::ofReal(0.5));
  store->set("name", StoreValue::ofText("x"));
  expectInteger(*store, "selectCnt", 3);
  EXPECT_EQ(store->get("ratio")->number(), 0.5);
  EXPECT_EQ(store->get("name")->number(), std::nullopt);
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(store->problems(), "");
}

TEST(SqliteStore, ValuesAndTypesSurviveReopen) {
  TempFolder dir;
  {
    auto store = openSqliteStore(dir.path(), "Veskar");
    EXPECT_EQ(store->problems(), "");
    store->set("selectCnt", StoreValue::ofInteger(5));
    store->set("gameScore3", StoreValue::ofInteger(int64_t{1} << 40));
    store->set("ratio", StoreValue::ofReal(2.25));
    store->set("name", StoreValue::ofText("O'Brien; DROP TABLE entries"));
    ASSERT_TRUE(store->flush());
    store->set("selectCnt", StoreValue::ofInteger(6));  // overwrites
    ASSERT_TRUE(store->flush());
    store->set("timeCount1", StoreValue::ofInteger(9));  // staged only: never flushed
    expectInteger(*store, "timeCount1", 9);
  }
  EXPECT_TRUE(fs::exists(dir.file("Veskar.sqlite")));
  auto store = openSqliteStore(dir.path(), "Veskar");
  EXPECT_EQ(store->problems(), "");
  expectInteger(*store, "selectCnt", 6);
  expectInteger(*store, "gameScore3", int64_t{1} << 40);
  ASSERT_TRUE(store->get("ratio"));
  EXPECT_EQ(store->get("ratio")->kind, StoreValue::Kind::Real);
  EXPECT_EQ(store->get("ratio")->real, 2.25);
  ASSERT_TRUE(store->get("name"));
  EXPECT_EQ(store->get("name")->kind, StoreValue::Kind::Text);
  EXPECT_EQ(store->get("name")->text, "O'Brien; DROP TABLE entries");
  EXPECT_FALSE(store->get("timeCount1"));
}

// A failure part-way through a flush leaves the file as it was and keeps every value staged.
TEST(SqliteStore, FlushIsOneTransaction) {
  TempFolder dir;
  auto store = openSqliteStore(dir.path(), "Veskar");
  Peer peer(dir.file("Veskar.sqlite"));
  ASSERT_TRUE(peer.exec("CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'poison' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  store->set("a", StoreValue::ofInteger(1));
  store->set("b", StoreValue::ofInteger(2));
  store->set("poison", StoreValue::ofInteger(3));  // written after a and b (keys in order)
  store->set("z", StoreValue::ofInteger(4));
  EXPECT_FALSE(store->flush());
  EXPECT_NE(store->problems().find("could not save progress"), std::string::npos);
  EXPECT_EQ(peer.count("SELECT count(*) FROM entries"), 0);
  expectInteger(*store, "b", 2);

  ASSERT_TRUE(peer.exec("DROP TRIGGER refuse"));
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(peer.count("SELECT count(*) FROM entries"), 4);
}

TEST(SqliteStore, FlushWhileAnotherWriterHoldsTheLockFailsAndRetries) {
  TempFolder dir;
  auto store = openSqliteStore(dir.path(), "Veskar");
  Peer peer(dir.file("Veskar.sqlite"));
  ASSERT_TRUE(peer.exec("BEGIN EXCLUSIVE"));
  store->set("selectCnt", StoreValue::ofInteger(4));
  EXPECT_FALSE(store->flush());
  ASSERT_TRUE(peer.exec("COMMIT"));
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(peer.count("SELECT value FROM entries WHERE key = 'selectCnt'"), 4);
}

// Another copy of the game writing at the moment this one starts: its store is sound and must
// stay where it is, not be taken for damaged and set aside.
TEST(SqliteStore, AStoreLockedByAnotherProcessAtStartIsLeftInPlace) {
  TempFolder dir;
  {
    auto first = openSqliteStore(dir.path(), "Veskar");
    first->set("selectCnt", StoreValue::ofInteger(5));
    ASSERT_TRUE(first->flush());
  }
  {
    Peer peer(dir.file("Veskar.sqlite"));
    ASSERT_TRUE(peer.exec("BEGIN EXCLUSIVE"));
    auto store = openSqliteStore(dir.path(), "Veskar");
    EXPECT_NE(store->problems().find("in use"), std::string::npos) << store->problems();
    EXPECT_EQ(store->problems().find("moved it aside"), std::string::npos) << store->problems();
    store->set("selectCnt", StoreValue::ofInteger(2));
    ASSERT_TRUE(peer.exec("COMMIT"));
  }
  for (const auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
  auto reopened = openSqliteStore(dir.path(), "Veskar");
  EXPECT_EQ(reopened->problems(), "");
  expectInteger(*reopened, "selectCnt", 5);
}

// Runs `body` in a child process and answers its exit status (-1 when it did not exit).
template <typename Body>
pid_t forkRunning(Body body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  return pid;
}

int exitStatus(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

bool anyFileNamed(const std::string& folder, const std::string& part) {
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(part) != std::string::npos) return true;
  return false;
}

// Two copies of the game started at once on an empty data folder: neither takes the store the
// other is creating for damaged, neither falls back to memory, and both keep what they wrote.
TEST(SqliteStore, TwoCopiesStartingAtOnceOnAnEmptyFolderBothKeepProgress) {
  enum { kSaved = 0, kNotSaved = 3 };
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder dir;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t copies[2];
    for (int k = 0; k < 2; ++k)
      copies[k] = forkRunning([&, k] {
        close(go[1]);
        char c;
        if (read(go[0], &c, 1) < 0) return 1;  // both start when the pipe closes
        auto store = openSqliteStore(dir.path(), "Veskar");
        store->set("copy" + std::to_string(k), StoreValue::ofInteger(k + 1));
        const bool saved = store->flush();
        return static_cast<int>(saved && store->problems().empty() ? kSaved : kNotSaved);
      });
    close(go[0]);
    close(go[1]);
    const int status[2] = {exitStatus(copies[0]), exitStatus(copies[1])};
    EXPECT_FALSE(anyFileNamed(dir.path(), "corrupt"));
    auto reopened = openSqliteStore(dir.path(), "Veskar");
    EXPECT_EQ(reopened->problems(), "");
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(status[k], kSaved) << "copy " << k << " did not save";
      expectInteger(*reopened, "copy" + std::to_string(k), k + 1);
    }
  }
}

// A store whose writes are refused (here no file may grow, which holds even for root) still
// gives its progress but says at once that progress will not be saved, and its flushes fail.
TEST(SqliteStore, AStoreThatRefusesWritesSaysProgressWillNotBeSaved) {
  TempFolder dir;
  {
    auto store = openSqliteStore(dir.path(), "Veskar");
    store->set("selectCnt", StoreValue::ofInteger(5));
    ASSERT_TRUE(store->flush());
  }
  enum { kAsExpected = 0, kNoLimit, kSaysNothing, kLostValue, kFlushSaved };
  const pid_t copy = forkRunning([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) return static_cast<int>(kNoLimit);
    auto store = openSqliteStore(dir.path(), "Veskar");
    if (store->problems().find("progress will not be saved") == std::string::npos) return static_cast<int>(kSaysNothing);
    auto value = store->get("selectCnt");
    if (!value || value->integer != 5) return static_cast<int>(kLostValue);
    store->set("selectCnt", StoreValue::ofInteger(6));
    return static_cast<int>(store->flush() ? kFlushSaved : kAsExpected);
  });
  EXPECT_EQ(exitStatus(copy), kAsExpected);
  auto reopened = openSqliteStore(dir.path(), "Veskar");
  EXPECT_EQ(reopened->problems(), "");
  expectInteger(*reopened, "selectCnt", 5);
}

std::string realDatabaseBytes() {
  TempFolder dir;
  {
    auto store = openSqliteStore(dir.path(), "Veskar");
    for (int i = 0; i < 400; ++i) store->set("key" + std::to_string(i), StoreValue::ofText(std::string(200, 'v')));
    store->flush();
  }
  return readFile(dir.file("Veskar.sqlite"));
}

std::string databaseWith(const std::string& sql) {
  TempFolder dir;
  Peer(dir.file("other.sqlite")).exec(sql);
  return readFile(dir.file("other.sqlite"));
}

TEST(SqliteStore, UnusableFileIsMovedAsideAndAFreshStoreMade) {
  std::mt19937 rng(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(rng());
  const std::string real = realDatabaseBytes();
  ASSERT_GT(real.size(), 40000u);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"random bytes", noise},
      {"a truncated database", real.substr(0, real.size() / 2)},
      {"a cut header", real.substr(0, 60)},
      {"another program's database", databaseWith("CREATE TABLE scores(player TEXT, points INTEGER)")},
      {"a progress table with the wrong columns", databaseWith("CREATE TABLE entries(name TEXT, amount REAL, at TEXT)")},
      {"a progress table with a column more", databaseWith("CREATE TABLE entries(key TEXT PRIMARY KEY, value, extra)")},
      {"a view in place of the progress table", databaseWith("CREATE VIEW entries AS SELECT 'selectCnt' AS key, 3 AS value")},
      // The right columns under another schema: each would refuse every flush for good.
      {"a progress table without its key", databaseWith("CREATE TABLE entries(key, value); PRAGMA user_version = 1")},
      {"a progress table with a check that refuses values",
       databaseWith("CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value CHECK(value < 0)); PRAGMA user_version = 1")},
      {"a trigger that aborts writes",
       databaseWith("CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value); PRAGMA user_version = 1; "
                    "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'refused'); END")},
      {"an index more",
       databaseWith("CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value); PRAGMA user_version = 1; "
                    "CREATE UNIQUE INDEX one_value ON entries(value)")},
      {"a store of a schema version this game does not know",
       databaseWith("CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value); PRAGMA user_version = 2")},
      {"a store without its schema version",
       databaseWith("CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value); INSERT INTO entries VALUES('key1', 1)")},
      {"zeros", std::string(8192, '\0')},
      {"a text file", std::string("selectCnt=12\ngameScore1=5000000\n")},
      {"a header with an impossible page size", [&] { std::string b = real; b[16] = 0; b[17] = 1; return b; }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const std::string path = dir.file("Veskar.sqlite");
    writeFile(path, c.bytes);
    {
      auto store = openSqliteStore(dir.path(), "Veskar");
      EXPECT_NE(store->problems().find("moved it aside to " + path + ".corrupt-"), std::string::npos)
          << store->problems();
      EXPECT_FALSE(store->get("key1"));
      store->set("selectCnt", StoreValue::ofInteger(2));
      EXPECT_TRUE(store->flush());
    }
    // The bad file is kept, byte for byte, beside the fresh store.
    int asides = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().filename().string().rfind("Veskar.sqlite.corrupt-", 0) != 0) continue;
      ++asides;
      EXPECT_EQ(readFile(entry.path().string()), c.bytes);
    }
    EXPECT_EQ(asides, 1);
    auto reopened = openSqliteStore(dir.path(), "Veskar");
    EXPECT_EQ(reopened->problems(), "");
    expectInteger(*reopened, "selectCnt", 2);
  }
}

// Killed at any moment while it writes, the store keeps every flush that returned and opens
// sound: SQLite's journal rolls an unfinished write back.
TEST(SqliteStore, AKillDuringAWriteLosesNoFlushedValue) {
  std::mt19937 rng(11);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder dir;
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = forkRunning([&] {
      close(reports[0]);
      auto store = openSqliteStore(dir.path(), "Veskar");
      for (int32_t n = 1;; ++n) {
        for (int k = 0; k < 20; ++k) store->set("key" + std::to_string(k), StoreValue::ofInteger(n));
        if (!store->flush()) return 1;
        if (write(reports[1], &n, sizeof n) != sizeof n) return 1;
      }
    });
    close(reports[1]);
    int32_t last = 0, n = 0;
    // Let a few flushes land, then kill at a random moment of the following ones.
    while (last < 3 && read(reports[0], &n, sizeof n) == sizeof n) last = n;
    usleep(static_cast<useconds_t>(rng() % 20000));
    kill(writer, SIGKILL);
    while (read(reports[0], &n, sizeof n) == sizeof n) last = n;
    close(reports[0]);
    EXPECT_EQ(exitStatus(writer), -1);  // killed, not ended
    auto store = openSqliteStore(dir.path(), "Veskar");
    EXPECT_EQ(store->problems(), "");
    EXPECT_FALSE(anyFileNamed(dir.path(), "corrupt"));
    auto first = store->get("key0");
    ASSERT_TRUE(first);
    // Every key from one flush: the one last reported, or the one under way when it died.
    EXPECT_TRUE(first->integer == last || first->integer == last + 1) << first->integer << " after " << last;
    for (int k = 1; k < 20; ++k) expectInteger(*store, "key" + std::to_string(k), first->integer);
  }
}

std::string soundStoreBytes(int64_t selectCnt) {
  TempFolder dir;
  {
    auto store = openSqliteStore(dir.path(), "Veskar");
    store->set("selectCnt", StoreValue::ofInteger(selectCnt));
    store->flush();
  }
  return readFile(dir.file("Veskar.sqlite"));
}

// The store's file as a symbolic link: nothing is ever written where it points (outside the data
// folder); the link is set aside as it is and a fresh store made in the folder.
TEST(SqliteStore, AStoreFileThatIsALinkIsNeverFollowed) {
  const std::string sound = soundStoreBytes(7);
  for (const bool dangling : {true, false}) {
    SCOPED_TRACE(dangling ? "a dangling link" : "a link to a sound store");
    TempFolder dir, elsewhere;
    const std::string target = elsewhere.file("target.sqlite");
    if (!dangling) writeFile(target, sound);
    fs::create_symlink(target, dir.file("Veskar.sqlite"));
    {
      auto store = openSqliteStore(dir.path(), "Veskar");
      EXPECT_NE(store->problems().find("symbolic link"), std::string::npos) << store->problems();
      EXPECT_FALSE(store->get("selectCnt"));
      store->set("selectCnt", StoreValue::ofInteger(3));
      EXPECT_TRUE(store->flush());
    }
    EXPECT_EQ(fs::exists(target), !dangling);
    if (!dangling) {
      EXPECT_EQ(readFile(target), sound);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), dangling ? 0 : 1);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.file("Veskar.sqlite"))));
    int links = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string().rfind("Veskar.sqlite.corrupt-", 0) == 0) {
        EXPECT_TRUE(fs::is_symlink(entry.symlink_status()));
        EXPECT_EQ(fs::read_symlink(entry.path()), target);
        ++links;
      }
    EXPECT_EQ(links, 1);
    auto reopened = openSqliteStore(dir.path(), "Veskar");
    EXPECT_EQ(reopened->problems(), "");
    expectInteger(*reopened, "selectCnt", 3);
  }
}

// A sound store that cannot be read just now (here its journal's name is taken by a folder, an
// I/O error for SQLite) is no damage: it stays where it is, the game runs from memory and says
// progress will not be saved, and once the folder is gone the store reads as it was.
TEST(SqliteStore, AnIoErrorLeavesASoundStoreInPlace) {
  TempFolder dir;
  const std::string sound = soundStoreBytes(5);
  writeFile(dir.file("Veskar.sqlite"), sound);
  fs::create_directory(dir.file("Veskar.sqlite-journal"));
  {
    auto store = openSqliteStore(dir.path(), "Veskar");
    EXPECT_NE(store->problems().find("progress will not be saved"), std::string::npos) << store->problems();
    EXPECT_EQ(store->problems().find("moved it aside"), std::string::npos) << store->problems();
    store->set("selectCnt", StoreValue::ofInteger(6));
    EXPECT_FALSE(store->flush());
    expectInteger(*store, "selectCnt", 6);
  }
  EXPECT_FALSE(anyFileNamed(dir.path(), "corrupt"));
  EXPECT_EQ(readFile(dir.file("Veskar.sqlite")), sound);
  fs::remove(dir.file("Veskar.sqlite-journal"));
  auto reopened = openSqliteStore(dir.path(), "Veskar");
  EXPECT_EQ(reopened->problems(), "");
  expectInteger(*reopened, "selectCnt", 5);
}

TEST(SqliteStore, ValueOfAnotherKindIsLeftOutAndNoted) {
  TempFolder dir;
  openSqliteStore(dir.path(), "Veskar");
  Peer(dir.file("Veskar.sqlite"))
      .exec("INSERT INTO entries VALUES('gameScore1', x'00ff'), ('gameScore2', NULL), ('gameScore3', 70)");
  auto store = openSqliteStore(dir.path(), "Veskar");
  EXPECT_FALSE(store->get("gameScore1"));
  EXPECT_FALSE(store->get("gameScore2"));
  expectInteger(*store, "gameScore3", 70);
  EXPECT_NE(store->problems().find("ignored key \"gameScore1\""), std::string::npos);
}

// A folder below a plain file cannot exist, even for root.
TEST(SqliteStore, UnusableFolderGivesAWorkingMemoryStore) {
  TempFolder dir;
  writeFile(dir.file("file.txt"), "not a folder");
  auto store = openSqliteStore(dir.file("file.txt") + "/sub", "Veskar");
  EXPECT_NE(store->problems().find("kept in memory"), std::string::npos) << store->problems();
  store->set("selectCnt", StoreValue::ofInteger(3));
  expectInteger(*store, "selectCnt", 3);
  EXPECT_FALSE(store->flush());  // nothing reached the disk
  expectInteger(*store, "selectCnt", 3);
}

TEST(DataFolder, FollowsXdgDataHomeAndCreatesTheFolder) {
  TempFolder dir;
  struct SavedEnv {
    std::string name, value;
    bool had;
    explicit SavedEnv(const char* n) : name(n), had(std::getenv(n) != nullptr) { if (had) value = std::getenv(n); }
    ~SavedEnv() { if (had) setenv(name.c_str(), value.c_str(), 1); else unsetenv(name.c_str()); }
  } xdg("XDG_DATA_HOME"), home("HOME");
  setenv("XDG_DATA_HOME", (dir.path() + "/data").c_str(), 1);
  EXPECT_EQ(defaultDataFolder(), dir.path() + "/data/roomescape");
  EXPECT_TRUE(fs::is_directory(dir.path() + "/data/roomescape"));
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", (dir.path() + "/home").c_str(), 1);
  EXPECT_EQ(defaultDataFolder(), dir.path() + "/home/.local/share/roomescape");
  EXPECT_TRUE(fs::is_directory(dir.path() + "/home/.local/share/roomescape"));
}

}  // namespace
}  // namespace device
