/*
 * Checks what a preference store promises its callers: typed values come back exactly, defaults
 * stand in for missing or mistyped keys, and deletes, overwrites and transactions last. The
 * parameterized tests write through one store and pass their checks to onEachView, which runs them
 * on the live store and, for files, again on a reopened one. The remaining tests look at the file
 * itself, often through a raw SQLite connection, to pin down its journal mode, schema version and
 * storage classes.
 */
#include "engine/storage/pref_store.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "storage_test_support.hpp"

namespace {

using engine::PrefStore;
using storage_test::TempDir;
using Value = PrefStore::Value;

enum class Backend { memory, file };

// Every case runs on an in-memory store and on a file store; the file store is also reopened,
// so a value that only lives in the cache shows up as lost.
class PrefStoreValues : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { store_ = make(); }

    // A memory store starts empty on every call, so calling this again to check stored values
    // makes sense for the file backend only.
    std::unique_ptr<PrefStore> make() {
        return GetParam() == Backend::memory ? PrefStore::inMemory() : PrefStore::open(file_);
    }

    // The stores to check: the live one, and for files a fresh one on the same file.
    template <typename Check>
    void onEachView(Check check) {
        {
            SCOPED_TRACE("live store");
            check(*store_);
        }
        if (GetParam() == Backend::file) {
            // The old store must close first; assigning make() directly would open the second
            // while the first still held the file. Afterwards store_ is the reopened store, so a
            // test may go on writing through it, but a pointer taken earlier would dangle.
            store_.reset();
            store_ = make();
            SCOPED_TRACE("reopened store");
            check(*store_);
        }
    }

    TempDir dir_;
    std::filesystem::path file_ = dir_ / "prefs.db";
    // Declared last so that it is destroyed first, closing the file before dir_ goes.
    std::unique_ptr<PrefStore> store_;
};

INSTANTIATE_TEST_SUITE_P(Backends, PrefStoreValues,
                         ::testing::Values(Backend::memory, Backend::file), [](const auto& info) {
                             return info.param == Backend::memory ? "Memory" : "File";
                         });

// Picks the setter by the type the variant holds, so a literal in a case table decides which type
// is stored: 15.0f goes through setFloat, 7 through setInt.
void set(PrefStore& s, const std::string& key, const Value& v) {
    if (auto* i = std::get_if<int>(&v)) {
        s.setInt(key, *i);
    } else if (auto* f = std::get_if<float>(&v)) {
        s.setFloat(key, *f);
    } else {
        s.setString(key, std::get<std::string>(v));
    }
}

void expectValue(const PrefStore& s, const std::string& key, const Value& v) {
    ASSERT_TRUE(s.hasKey(key)) << key;
    if (auto* i = std::get_if<int>(&v)) {
        // Flipping the lowest bit gives a default that always differs from the expected value, 6
        // for 7 or 1 for 0, so a store that falls back to the default cannot pass.
        EXPECT_EQ(s.getInt(key, *i ^ 1), *i) << key;
    } else if (auto* f = std::get_if<float>(&v)) {
        float got = s.getFloat(key, 12345.0f);
        // NaN never equals itself, so it needs its own check, and its exact bits are not compared.
        // Other floats are compared by bits because -0.0f == 0.0f would hide a lost sign.
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(got)) << key;
        } else {
            EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(*f))
                << key << ": " << got << " != " << *f;
        }
    } else {
        EXPECT_EQ(s.getString(key, "default"), std::get<std::string>(v)) << key;
    }
}

TEST_P(PrefStoreValues, TypedValuesRoundTrip) {
    using L = std::numeric_limits<float>;
    // Keys must be unique, since the size of all() is compared with the number of cases. Strings
    // with a zero byte are built with an explicit length, or "a\0b" would shrink to "a". SQLite
    // binds a NaN as NULL, so float.nan survives in a file only if the store allows for that.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"int.zero", 0},
        {"int.negative", -42},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"float.half", 1.5f},
        {"float.whole", 15.0f},
        {"float.negative_zero", -0.0f},
        {"float.tiny", L::denorm_min()},
        {"float.max", L::max()},
        {"float.lowest", L::lowest()},
        {"float.inf", L::infinity()},
        {"float.minus_inf", -L::infinity()},
        {"float.nan", L::quiet_NaN()},
        {"string.empty", std::string()},
        {"string.chinese", std::string("最佳距离")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.sql", std::string("'); DROP TABLE prefs; --")},
        {"string.long", std::string(200000, 'x')},
        {"", std::string("empty key")},
        {"key with 'quotes' and \"more\"", 7},
        {std::string("nul\0key", 7), 8},
    };
    for (const auto& [key, v] : cases) {
        set(*store_, key, v);
    }
    onEachView([&](const PrefStore& s) {
        for (const auto& [key, v] : cases) {
            expectValue(s, key, v);
        }
        EXPECT_EQ(s.all().size(), cases.size());
    });
}

TEST_P(PrefStoreValues, MissingKeysReturnTheDefault) {
    EXPECT_EQ(store_->getInt("missing"), 0);
    EXPECT_EQ(store_->getInt("missing", 7), 7);
    EXPECT_EQ(store_->getFloat("missing"), 0.0f);
    EXPECT_EQ(store_->getFloat("missing", 15.0f), 15.0f);
    EXPECT_EQ(store_->getString("missing"), "");
    EXPECT_EQ(store_->getString("missing", "fallback"), "fallback");
    EXPECT_FALSE(store_->hasKey("missing"));
}

// Nothing is converted, not even where it would be exact: int 3 is not read as 3.0f, nor "12" as
// 12. A mismatch does not hide the key from hasKey.
TEST_P(PrefStoreValues, ReadingAnotherTypeReturnsTheDefault) {
    store_->setInt("i", 3);
    store_->setFloat("f", 2.5f);
    store_->setString("s", "12");
    onEachView([](const PrefStore& s) {
        EXPECT_EQ(s.getFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(s.getString("i", "d"), "d");
        EXPECT_EQ(s.getInt("f", -1), -1);
        EXPECT_EQ(s.getString("f", "d"), "d");
        EXPECT_EQ(s.getInt("s", -1), -1);
        EXPECT_EQ(s.getFloat("s", -1.0f), -1.0f);
        EXPECT_TRUE(s.hasKey("i") && s.hasKey("f") && s.hasKey("s"));
    });
}

TEST_P(PrefStoreValues, WritingAnotherTypeReplacesTheValue) {
    store_->setInt("k", 1);
    store_->setString("k", "now text");
    store_->setFloat("j", 1.0f);
    store_->setInt("j", 2);
    onEachView([](const PrefStore& s) {
        EXPECT_EQ(s.getInt("k", -1), -1);
        EXPECT_EQ(s.getString("k"), "now text");
        EXPECT_EQ(s.getFloat("j", -1.0f), -1.0f);
        EXPECT_EQ(s.getInt("j"), 2);
    });
}

TEST_P(PrefStoreValues, OverwritesKeepTheLastValue) {
    // The last round has i = 100, which leaves time at 50.0f and gold at 100.
    for (int i = 0; i <= 100; ++i) {
        store_->setFloat("time", static_cast<float>(i) * 0.5f);
        store_->setInt("gold", i);
        store_->setInt("gold", i);  // unchanged writes must not lose anything either
    }
    onEachView([](const PrefStore& s) {
        EXPECT_EQ(s.getFloat("time"), 50.0f);
        EXPECT_EQ(s.getInt("gold"), 100);
    });
}

TEST_P(PrefStoreValues, DeleteKeyAndDeleteAll) {
    store_->setInt("a", 1);
    store_->setInt("b", 2);
    store_->setString("c", "3");
    store_->deleteKey("b");
    // Deleting a key that was never set must do nothing and leave the others alone.
    store_->deleteKey("never-set");
    onEachView([](const PrefStore& s) {
        EXPECT_TRUE(s.hasKey("a"));
        EXPECT_FALSE(s.hasKey("b"));
        EXPECT_EQ(s.getInt("b", 9), 9);
        EXPECT_TRUE(s.hasKey("c"));
    });

    // For files, store_ was reopened by the check above, so this clears values loaded from disk,
    // not ones set through this store. The write that follows must outlive the clearing.
    store_->deleteAll();
    store_->setInt("after", 4);
    onEachView([](const PrefStore& s) {
        EXPECT_FALSE(s.hasKey("a"));
        EXPECT_FALSE(s.hasKey("c"));
        EXPECT_EQ(s.getInt("after"), 4);
        EXPECT_EQ(s.all().size(), 1u);
    });
}

TEST_P(PrefStoreValues, DeletedKeyCanBeSetAgain) {
    store_->setInt("k", 1);
    store_->deleteKey("k");
    // A store that skips unchanged writes must forget the old value on delete, or this write would
    // be dropped and the key lost.
    store_->setInt("k", 1);  // same value as before the delete
    onEachView([](const PrefStore& s) { EXPECT_EQ(s.getInt("k", -1), 1); });
}

TEST_P(PrefStoreValues, AllListsEveryKeySortedWithItsTypedValue) {
    store_->setString("b", "two");
    store_->setInt("a", 1);
    store_->setFloat("B", 0.25f);
    store_->setInt("aa", 3);
    onEachView([](const PrefStore& s) {
        // The order is by byte value: "B" (0x42) comes before "a" (0x61), and "a" before the
        // longer "aa". The keys were set in another order, so insertion order would fail.
        const std::vector<std::pair<std::string, Value>> expected = {
            {"B", 0.25f}, {"a", 1}, {"aa", 3}, {"b", std::string("two")}};
        EXPECT_EQ(s.all(), expected);
    });
}

TEST(PrefStoreFile, OpenCreatesParentFolders) {
    TempDir dir;
    auto file = dir / "nested/deeper/prefs.db";
    {
        auto store = PrefStore::open(file);
        store->setInt("gold", 5);
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(PrefStore::open(file)->getInt("gold"), 5);
}

TEST(PrefStoreFile, FileUsesWalAndTheCurrentSchema) {
    TempDir dir;
    auto file = dir / "prefs.db";
    auto store = PrefStore::open(file);
    store->setInt("gold", 5);
    // The store is still open, so this second connection reads the committed row alongside it, as
    // WAL mode allows.
    storage_test::RawDb raw(file);
    EXPECT_EQ(raw.column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(raw.column("PRAGMA user_version"), std::vector<std::string>{"1"});
    EXPECT_EQ(raw.column("SELECT type || ':' || typeof(value) || ':' || value FROM prefs"),
              std::vector<std::string>{"int:integer:5"});
}

TEST(PrefStoreFile, StoresEachTypeInItsOwnStorageClass) {
    TempDir dir;
    auto file = dir / "prefs.db";
    {
        auto store = PrefStore::open(file);
        // All three values are a two in some form. A column with integer or numeric affinity would
        // turn both 2.0 and "2" into integers, so typeof shows whether the column keeps what it is
        // given.
        store->setInt("i", 2);
        store->setFloat("f", 2.0f);
        store->setString("s", "2");
    }
    storage_test::RawDb raw(file);
    EXPECT_EQ(raw.column("SELECT key || ':' || type || ':' || typeof(value) FROM prefs "
                         "ORDER BY key"),
              (std::vector<std::string>{"f:float:real", "i:int:integer", "s:string:text"}));
}

}  // namespace

namespace {

// A transaction's writes read back at once, nest into the outer one, and reach the file
// together.
TEST(PrefStoreTransaction, WritesLandTogetherAndNest) {
    storage_test::TempDir dir;
    auto file = dir / "prefs.db";
    {
        auto store = engine::PrefStore::open(file);
        store->setInt("money", 2000);
        store->transaction([&] {
            store->setInt("Car_isBuyedtank", 1);
            // Reads inside the transaction must already see its own writes, before anything is
            // committed.
            EXPECT_EQ(store->getInt("Car_isBuyedtank"), 1);
            // SQLite refuses a BEGIN inside an open transaction, so the inner call has to join the
            // outer one in some other way.
            store->transaction([&] { store->setInt("money", 500); });
            store->deleteKey("stale");
        });
    }
    // The first store has closed, so these values come from the file and not from its memory.
    auto store = engine::PrefStore::open(file);
    EXPECT_EQ(store->getInt("money"), 500);
    EXPECT_EQ(store->getInt("Car_isBuyedtank"), 1);
}

}  // namespace
