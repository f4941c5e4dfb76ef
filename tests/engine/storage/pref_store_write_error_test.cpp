/*
 * Checks what a preference store does while its file cannot be written: new values stay readable
 * from memory, and the file catches up once a later write succeeds. Each test opens a store in a
 * scratch folder, makes file writes fail through a guard object, changes values, and then opens
 * the file again to see what reached the disk. The first store is closed before that second open,
 * so the result comes from the file and not from memory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "engine/storage/pref_store.hpp"
#include "storage_test_support.hpp"

namespace {

using engine::PrefStore;
using storage_test::LogCapture;
using storage_test::TempDir;

// Makes every file write of this process fail, the way a full disk does, until destroyed.
// (Tests run as root, so file permissions cannot simulate this.)
class FailingFileWrites {
public:
    // Order matters: a write past the size limit raises SIGXFSZ, which ends the process by
    // default. With the signal ignored first, such a write returns an error (EFBIG) that the store
    // can handle.
    FailingFileWrites() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = saved_;
        // Lowers the soft limit and keeps the hard one, so that lift() can raise the soft limit
        // again without extra rights.
        tiny.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FailingFileWrites() { lift(); }
    FailingFileWrites(const FailingFileWrites&) = delete;
    FailingFileWrites& operator=(const FailingFileWrites&) = delete;

    // Restores the limit before the handler, so that no write can meet the tiny limit with the old
    // handler in place. active_ turns a second call, such as the destructor's after an explicit
    // lift(), into a no-op.
    void lift() {
        if (active_) {
            setrlimit(RLIMIT_FSIZE, &saved_);
            signal(SIGXFSZ, previousHandler_);
            active_ = false;
        }
    }

private:
    rlimit saved_{};
    sighandler_t previousHandler_ = SIG_DFL;
    bool active_ = true;
};

class PrefStoreWriteErrors : public ::testing::Test {
protected:
    // Declared before file_, whose initializer uses it; members are also destroyed in reverse
    // order, so the folder goes last.
    TempDir dir_;
    std::filesystem::path file_ = dir_ / "prefs.db";
    LogCapture log_;
};

TEST_F(PrefStoreWriteErrors, FailedWritesStayReadableAndAreSavedOnceWritingWorks) {
    {
        auto store = PrefStore::open(file_);
        store->setInt("gold", 10);
        store->setString("old", "remove me");
        store->setFloat("time", 0.0f);
        ASSERT_EQ(log_.errors(), 0);

        FailingFileWrites failing;
        store->setInt("gold", 25);
        store->setString("name", "stick");
        store->deleteKey("old");
        // Together with the three changes above, this makes 33 changes that cannot be saved.
        for (int frame = 1; frame <= 30; ++frame) {
            store->setFloat("time", static_cast<float>(frame));
        }
        EXPECT_EQ(store->getInt("gold"), 25);
        EXPECT_EQ(store->getString("name"), "stick");
        EXPECT_FALSE(store->hasKey("old"));
        EXPECT_EQ(store->getFloat("time"), 30.0f);
        // One line, not one per failed frame.
        EXPECT_EQ(log_.errors("cannot save"), 1);

        failing.lift();
        // A write to one key has to bring gold, name and the deletion of old to the file as well.
        store->setFloat("time", 31.0f);
        EXPECT_EQ(log_.count(engine::log::Level::info, "works again"), 1);
    }
    auto reopened = PrefStore::open(file_);
    EXPECT_EQ(reopened->getInt("gold"), 25);
    EXPECT_EQ(reopened->getString("name"), "stick");
    EXPECT_FALSE(reopened->hasKey("old"));
    EXPECT_EQ(reopened->getFloat("time"), 31.0f);
}

TEST_F(PrefStoreWriteErrors, FailedDeleteAllIsRedoneBeforeLaterWrites) {
    {
        auto store = PrefStore::open(file_);
        store->setInt("a", 1);
        store->setInt("b", 2);

        FailingFileWrites failing;
        store->deleteAll();
        store->setInt("b", 3);
        EXPECT_FALSE(store->hasKey("a"));
        EXPECT_EQ(log_.errors("cannot save"), 1);

        failing.lift();
        store->setInt("c", 4);
    }
    auto reopened = PrefStore::open(file_);
    // Compares the whole content. Without the clearing, a would still be there; with the clearing
    // done after the write of b, b would be missing.
    const std::vector<std::pair<std::string, PrefStore::Value>> expected = {{"b", 3}, {"c", 4}};
    EXPECT_EQ(reopened->all(), expected);
}

// A store that skips a write because memory already holds the same value would leave gold out of
// the file.
TEST_F(PrefStoreWriteErrors, ValueWrittenAgainUnchangedAfterAFailureIsStillSaved) {
    {
        auto store = PrefStore::open(file_);
        {
            FailingFileWrites failing;
            store->setInt("gold", 7);
        }
        store->setInt("gold", 7);  // same value, but the file does not have it yet
    }
    EXPECT_EQ(PrefStore::open(file_)->getInt("gold"), 7);
}

TEST_F(PrefStoreWriteErrors, StoreClosedWhileFailingDoesNotCrashAndKeepsTheFile) {
    {
        auto store = PrefStore::open(file_);
        store->setInt("gold", 1);
        FailingFileWrites failing;
        store->setInt("gold", 2);
        // Closes the store while the limit still holds. Left to the end of the block, the guard,
        // declared later, would be destroyed first and the close would run with writes working.
        store.reset();
    }
    auto reopened = PrefStore::open(file_);
    EXPECT_EQ(reopened->getInt("gold"), 1);
    EXPECT_TRUE(storage_test::damagedCopies(file_).empty());
}

}  // namespace
