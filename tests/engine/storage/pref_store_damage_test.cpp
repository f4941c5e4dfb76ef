/*
 * Puts broken, locked, misplaced and foreign files where a preference store expects its own, opens
 * them and checks what happens to the file, the data and the log. Damaged files and newer schemas
 * must end up in a stamped copy beside a fresh store, while files that are merely unusable or
 * belong to another program must stay put. Helpers build each file through a store, raw SQL or
 * plain bytes, and the connection is closed before the store under test opens it, except where a
 * lock is wanted. Log counts cover a capture's whole life, so they depend on how many stores were
 * opened before.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "engine/storage/pref_schema.hpp"
#include "engine/storage/pref_store.hpp"
#include "storage_test_support.hpp"

namespace {

namespace fs = std::filesystem;
using engine::PrefStore;
using storage_test::LogCapture;
using storage_test::RawDb;
using storage_test::TempDir;

// Key i holds 100 copies of one letter, so key0 and key26 both hold "a" and key27 holds "b". With
// 200 keys the values alone take 20,000 bytes, well past the size CorruptedPages asks for. The
// store closes on return, which leaves the file free for raw changes.
void writeGoodStore(const fs::path& file, int keys) {
    auto store = PrefStore::open(file);
    for (int i = 0; i < keys; ++i) {
        store->setString("key" + std::to_string(i),
                         std::string(100, static_cast<char>('a' + i % 26)));
    }
}

// A failed ASSERT returns from this helper only, so a caller runs on unless it checks
// HasFatalFailure itself.
void writeRaw(const fs::path& file, const std::string& sql) {
    RawDb raw(file);
    ASSERT_EQ(raw.exec(sql), "");
}

// "prefs.db.damaged-" then a UTC stamp like "20261223T071500Z".
bool isStampedCopyName(const std::string& name) {
    // The prefix has 17 characters and the stamp 16, so only names of 33 characters pass. Checking
    // the length first keeps the indexing in the loop within the name.
    const std::string prefix = "prefs.db.damaged-";
    const std::string stamp = "########T######Z";  // # is a digit
    if (!name.starts_with(prefix) || name.size() != prefix.size() + stamp.size()) {
        return false;
    }
    for (size_t i = 0; i < stamp.size(); ++i) {
        char c = name[prefix.size() + i];
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold. Only the shape is checked: a month of 99 would pass.
        bool ok =
            stamp[i] == '#' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : c == stamp[i];
        if (!ok) {
            return false;
        }
    }
    return true;
}

// The name becomes part of a test name, so it may hold only letters, digits and underscores. make
// receives a path where no file exists yet.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> make;
};

// Each file must be moved aside untouched, and a fresh, working store take its place.
class PrefStoreDamagedFile : public ::testing::TestWithParam<DamageCase> {
protected:
    // dir_ must stay declared before file_, whose initializer uses it.
    TempDir dir_;
    fs::path file_ = dir_ / "prefs.db";
    LogCapture log_;
};

const DamageCase kDamageCases[] = {
    {"Garbage",
     [](const fs::path& f) {
         std::string bytes;
         // The number varies from line to line: i = 1 gives 919 and i = 2 gives 838. Each line has
         // at least 16 bytes, so the file exceeds 4800 bytes and is not refused merely for being
         // short.
         for (int i = 0; i < 300; ++i) {
             bytes += "not a database " + std::to_string(i * 7919 % 1000);
         }
         storage_test::writeBytes(f, bytes);
     }},
    {"ShortGarbage", [](const fs::path& f) { storage_test::writeBytes(f, "gold=5\n"); }},
    {"HeaderThenGarbage",
     [](const fs::path& f) {
         // The length of 16 keeps the closing zero byte, which belongs to SQLite's file signature;
         // built from the literal alone, the string would stop at 15. The file therefore starts
         // like a database and fails only further on.
         storage_test::writeBytes(f,
                                  std::string("SQLite format 3\0", 16) + std::string(4000, '\x5a'));
     }},
    {"CorruptedPages",
     [](const fs::path& f) {
         writeGoodStore(f, 200);
         std::string bytes = storage_test::readBytes(f);
         ASSERT_GT(bytes.size(), 8192u);
         // The first 1024 bytes stay intact, so the file header is still valid and the damage lies
         // behind it. Each changed byte takes the low eight bits of i * 31: offset 1024 gets 0 and
         // offset 1027 gets 93.
         for (size_t i = 1024; i < bytes.size(); i += 3) {
             bytes[i] = static_cast<char>(i * 31);
         }
         storage_test::writeBytes(f, bytes);
     }},
    {"WrongColumns",
     [](const fs::path& f) { writeRaw(f, "CREATE TABLE prefs (a, b); PRAGMA user_version = 1;"); }},
    {"UnversionedWrongColumns",
     [](const fs::path& f) { writeRaw(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, v);"); }},
    {"MissingTable",
     [](const fs::path& f) { writeRaw(f, "CREATE TABLE other (x); PRAGMA user_version = 1;"); }},
    {"NewerSchema",
     [](const fs::path& f) {
         writeGoodStore(f, 3);
         // Tables and rows are good here; only the version, one above the current 1, makes the
         // file unusable to this store.
         writeRaw(f, "PRAGMA user_version = 2;");
     }},
    {"NegativeSchemaVersion",
     [](const fs::path& f) {
         writeGoodStore(f, 3);
         writeRaw(f, "PRAGMA user_version = -1;");
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, PrefStoreDamagedFile, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrefStoreDamagedFile, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(file_);
    // The ASSERTs inside make only leave the lambda or helper they stand in, so a failed setup has
    // to be caught here.
    ASSERT_FALSE(HasFatalFailure());
    // With no WAL beside it the main file is the whole database, so comparing its bytes later
    // proves that nothing was lost.
    ASSERT_FALSE(fs::exists(file_.string() + "-wal"));
    const std::string original = storage_test::readBytes(file_);

    {
        // The scope closes the store before the copies are examined, and makes the later reopening
        // read gold from the file.
        auto store = PrefStore::open(file_);
        EXPECT_TRUE(store->all().empty());
        store->setInt("gold", 12);
        EXPECT_EQ(store->getInt("gold"), 12);
    }

    auto copies = storage_test::damagedCopies(file_);
    ASSERT_EQ(copies.size(), 1u);
    std::string name = copies[0].filename().string();
    EXPECT_TRUE(isStampedCopyName(name)) << name;
    EXPECT_EQ(storage_test::readBytes(copies[0]), original);
    EXPECT_EQ(log_.errors("damaged"), 1);
    EXPECT_EQ(log_.errors(name), 1) << "the message says where the file went";

    // The fresh store must not be taken for damaged in its turn: there is still one copy. The
    // total of one error also shows that the two counts above matched the same message and that
    // reopening logged none.
    auto reopened = PrefStore::open(file_);
    EXPECT_EQ(reopened->getInt("gold"), 12);
    EXPECT_EQ(storage_test::damagedCopies(file_).size(), 1u);
    EXPECT_EQ(log_.errors(), 1);
}

TEST(PrefStoreDamage, NewerSchemaMessageSaysWhy) {
    TempDir dir;
    auto file = dir / "prefs.db";
    writeGoodStore(file, 1);
    writeRaw(file, "PRAGMA user_version = 7;");
    LogCapture log;
    PrefStore::open(file);
    EXPECT_EQ(log.errors("schema version 7 is newer"), 1);
}

TEST(PrefStoreDamage, CompanionFilesMoveWithTheFile) {
    TempDir dir;
    auto file = dir / "prefs.db";
    {
        // A newer build's file whose last changes are still only in its WAL.
        RawDb raw(file);
        ASSERT_EQ(raw.exec("PRAGMA journal_mode = WAL; CREATE TABLE prefs (key TEXT PRIMARY KEY, "
                           "type, value); INSERT INTO prefs VALUES ('gold', 'int', 5); "
                           "PRAGMA user_version = 2;"),
                  "");
        // SQLite normally folds the WAL into the main file and deletes it when the last connection
        // closes. This setting stops that, so the row stays in the WAL alone.
        sqlite3_db_config(raw.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    ASSERT_TRUE(fs::exists(file.string() + "-wal"));

    PrefStore::open(file)->setInt("fresh", 1);

    auto copies = storage_test::damagedCopies(file);
    ASSERT_EQ(copies.size(), 1u);
    // SQLite finds a WAL by the database's name plus "-wal", so it must be renamed to match the
    // copy. Otherwise the query below could not see gold.
    EXPECT_TRUE(fs::exists(copies[0].string() + "-wal"));
    RawDb moved(copies[0]);
    EXPECT_EQ(moved.column("SELECT value FROM prefs WHERE key = 'gold'"),
              std::vector<std::string>{"5"});
    EXPECT_EQ(PrefStore::open(file)->getInt("fresh"), 1);
}

TEST(PrefStoreDamage, RepeatedDamageKeepsEveryCopy) {
    TempDir dir;
    auto file = dir / "prefs.db";
    // The contents differ so that each copy can be told apart. The stamp counts whole seconds and
    // all three rounds can fall within one, so equal stamps must not let a later copy replace an
    // earlier one; a lost copy would leave found smaller than contents.
    const std::set<std::string> contents = {"first garbage", "second garbage", "third garbage"};
    for (const auto& bytes : contents) {
        storage_test::writeBytes(file, bytes);
        PrefStore::open(file);
    }
    std::set<std::string> found;
    for (const auto& copy : storage_test::damagedCopies(file)) {
        found.insert(storage_test::readBytes(copy));
    }
    EXPECT_EQ(found, contents);
}

TEST(PrefStoreDamage, EmptyFileIsANewStoreNotDamage) {
    TempDir dir;
    auto file = dir / "prefs.db";
    // SQLite itself treats a file of zero bytes as an empty database, unlike the few bytes of
    // ShortGarbage.
    storage_test::writeBytes(file, "");
    LogCapture log;
    PrefStore::open(file)->setInt("gold", 3);
    EXPECT_EQ(PrefStore::open(file)->getInt("gold"), 3);
    EXPECT_TRUE(storage_test::damagedCopies(file).empty());
    EXPECT_EQ(log.errors(), 0);
}

TEST(PrefStoreDamage, UnreadableRowsAreSkippedAndTheRestKept) {
    TempDir dir;
    auto file = dir / "prefs.db";
    {
        auto store = PrefStore::open(file);
        store->setInt("gold", 9);
        store->setString("name", "stick");
    }
    // Each row fails in its own way: text under an int type, 10000000000 above the int maximum of
    // 2147483647, a type the store does not have, and 1e300 above the float maximum of about
    // 3.4e38. SQLite accepts them all, so only the store's own loading can reject them.
    writeRaw(file,
             "INSERT INTO prefs VALUES ('text_as_int', 'int', 'abc'), "
             "('too_big', 'int', 10000000000), ('no_type', 'bool', 1), "
             "('huge_float', 'float', 1e300);");
    LogCapture log;
    {
        auto store = PrefStore::open(file);
        EXPECT_EQ(store->getInt("gold"), 9);
        EXPECT_EQ(store->getString("name"), "stick");
        EXPECT_EQ(store->all().size(), 2u);
        EXPECT_EQ(log.count(engine::log::Level::warn, "ignored 4"), 1);
        // Both keys are absent from all(), yet their rows exist in the file. Setting one must
        // replace its row, and deleting the other must reach the file although the store never
        // listed it.
        store->setInt("text_as_int", 1);
        store->deleteKey("too_big");
    }
    EXPECT_EQ(log.errors(), 0);
    EXPECT_TRUE(storage_test::damagedCopies(file).empty());
    EXPECT_EQ(PrefStore::open(file)->getInt("text_as_int"), 1);
    RawDb raw(file);
    // Six rows less too_big leaves five. huge_float and no_type were ignored but not erased.
    EXPECT_EQ(raw.column("SELECT key FROM prefs ORDER BY key"),
              (std::vector<std::string>{"gold", "huge_float", "name", "no_type", "text_as_int"}));
}

// A file the store cannot reach or write right now may be perfectly good: it is left alone and
// the run plays on a private copy of it, so the stored progress is there but nothing is saved.
class PrefStoreUnusableFile : public ::testing::Test {
protected:
    // Expects exactly one "cannot" error since the fixture was built, so call it once a single
    // open has failed and before any other does.
    void expectWorksInMemory(PrefStore& store) {
        store.setInt("run", 1);
        EXPECT_EQ(store.getInt("run"), 1);
        EXPECT_EQ(log_.errors("cannot"), 1);
        EXPECT_EQ(log_.errors("damaged"), 0);
    }

    TempDir dir_;
    LogCapture log_;
};

TEST_F(PrefStoreUnusableFile, LockedGoodFileIsNotMoved) {
    auto file = dir_ / "prefs.db";
    PrefStore::open(file)->setInt("gold", 5);
    {
        RawDb locker(file);
        // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode
        // shuts readers out as well.
        ASSERT_EQ(locker.exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"), "");
        auto store = PrefStore::open(file);
        EXPECT_EQ(store->getInt("gold"), 5) << "the stored progress is played with";
        EXPECT_FALSE(store->cannotSaveReason().empty());
        expectWorksInMemory(*store);
        ASSERT_EQ(locker.exec("COMMIT;"), "");
    }
    EXPECT_TRUE(storage_test::damagedCopies(file).empty());
    auto reopened = PrefStore::open(file);
    EXPECT_EQ(reopened->getInt("gold"), 5);
    // "run" was set while the file was locked, so finding it here would mean that the private copy
    // had been written back.
    EXPECT_FALSE(reopened->hasKey("run"));
}

TEST_F(PrefStoreUnusableFile, DirectoryInPlaceOfTheFileIsLeftAlone) {
    auto file = dir_ / "prefs.db";
    fs::create_directory(file);
    // A file inside makes it visible if the directory were emptied or replaced.
    storage_test::writeBytes(file / "keep", "x");
    auto store = PrefStore::open(file);
    expectWorksInMemory(*store);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(storage_test::readBytes(file / "keep"), "x");
}

TEST_F(PrefStoreUnusableFile, FileInPlaceOfTheFolder) {
    // "data" is a file, so the parent folder of prefs.db cannot be created.
    storage_test::writeBytes(dir_ / "data", "x");
    auto store = PrefStore::open(dir_ / "data" / "prefs.db");
    expectWorksInMemory(*store);
    EXPECT_EQ(storage_test::readBytes(dir_ / "data"), "x");
}

TEST(PrefStoreOpen, RelativeMemoryNameIsAFile) {
    TempDir dir;
    auto previous = fs::current_path();
    // SQLite gives the bare name ":memory:" a special meaning, so the test must pass exactly that
    // and move the working directory instead. That setting belongs to the whole process and is put
    // back below.
    fs::current_path(dir.path());
    PrefStore::open(":memory:")->setInt("gold", 2);
    // A second store reads the value after the first has closed, which a database in memory could
    // not provide.
    EXPECT_EQ(PrefStore::open(":memory:")->getInt("gold"), 2);
    fs::current_path(previous);
    EXPECT_TRUE(fs::exists(dir / ":memory:"));
}

TEST(PrefStoreOpen, InMemoryStoresAreSeparate) {
    auto a = PrefStore::inMemory();
    auto b = PrefStore::inMemory();
    a->setInt("gold", 1);
    EXPECT_FALSE(b->hasKey("gold"));
}

// Another program's SQLite file in the store's place is refused without a byte changed, moved
// or added; the store marks its own files so that it can tell.
TEST_F(PrefStoreUnusableFile, ForeignDatabaseIsLeftExactlyAsItIs) {
    // The first file has neither a prefs table nor a version, unlike MissingTable, which claims
    // version 1 and counts as damage. The second has a prefs table with the right column names, so
    // only its application id gives it away.
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"tables of its own",
         "CREATE TABLE photos (id, path); INSERT INTO photos VALUES (1, 'a');"},
        {"another application id",
         "PRAGMA application_id = 1234; CREATE TABLE prefs (key TEXT PRIMARY KEY, type, value);"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = dir_ / (std::string(c.name) + ".db");
        writeRaw(file, c.sql);
        const std::string before = storage_test::readBytes(file);
        {
            auto store = PrefStore::open(file);
            // Unlike a locked store's progress, nothing from a foreign file is shown; the run
            // starts empty.
            EXPECT_TRUE(store->all().empty());
            EXPECT_NE(store->cannotSaveReason().find("not a ragdrive store"), std::string::npos)
                << store->cannotSaveReason();
            store->setInt("gold", 3);
            EXPECT_EQ(store->getInt("gold"), 3);
        }
        EXPECT_EQ(storage_test::readBytes(file), before);
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
        EXPECT_TRUE(storage_test::damagedCopies(file).empty());
    }
    // The capture spans both rounds of the loop, one error for each file.
    EXPECT_EQ(log_.errors("not a ragdrive store"), 2);
}

TEST_F(PrefStoreUnusableFile, StoresAreMarkedAsOurs) {
    auto file = dir_ / "prefs.db";
    PrefStore::open(file)->setInt("gold", 1);
    RawDb raw(file);
    EXPECT_EQ(raw.column("PRAGMA application_id"),
              std::vector<std::string>{std::to_string(engine::pref_schema::kApplicationId)});
}

}  // namespace
