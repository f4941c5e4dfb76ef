#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/storage/pref_store.hpp"
#include "storage_test_support.hpp"

namespace {

using engine::PrefStore;
using storage_test::RawDb;
using storage_test::TempDir;

std::string keyFor(int32_t i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "k%08d", i);
    return buf;
}

// The child: writes key i and the counter, then reports i, forever, until it is killed.
[[noreturn]] void runWriter(const std::filesystem::path& file, int32_t first, int reportFd) {
    auto store = PrefStore::open(file);
    for (int32_t i = first; i < first + 10'000'000; ++i) {
        store->setInt(keyFor(i), i);
        store->setFloat("counter", static_cast<float>(i));
        if (write(reportFd, &i, sizeof i) != sizeof i) {
            _exit(2);
        }
    }
    _exit(3);
}

// False at the end of the pipe, or when the writer has gone quiet (hung) for too long.
bool readReport(int fd, int32_t& out) {
    auto* bytes = reinterpret_cast<char*>(&out);
    size_t got = 0;
    while (got < sizeof out) {
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, 10'000);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            ADD_FAILURE() << "the writer stopped reporting";
            return false;
        }
        ssize_t n = read(fd, bytes + got, sizeof out - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        got += static_cast<size_t>(n);
    }
    return true;
}

// Kills the writer at a different point each round and continues on the same file, so later
// rounds also recover files left by a killed process.
TEST(PrefStoreCrash, KilledWriterLosesNoReportedWrite) {
    TempDir dir;
    auto file = dir / "prefs.db";
    int32_t next = 0;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            runWriter(file, next, fds[1]);
        }
        close(fds[1]);

        const int32_t wanted = 40 + round * 53;
        int32_t last = next - 1;
        int32_t report = 0;
        for (int32_t n = 0; n < wanted && readReport(fds[0], report); ++n) {
            last = report;
        }
        kill(pid, SIGKILL);
        // Reports already in the pipe were completed writes too.
        while (readReport(fds[0], report)) {
            last = report;
        }
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped on its own, status " << status;
        ASSERT_GE(last, next + wanted - 1);

        {
            auto store = PrefStore::open(file);
            for (int32_t i = 0; i <= last; ++i) {
                ASSERT_EQ(store->getInt(keyFor(i), -1), i) << keyFor(i);
            }
            // The kill may have come between a write and its report, never before the write.
            EXPECT_GE(store->getFloat("counter", -1.0f), static_cast<float>(last));
        }
        RawDb raw(file);
        EXPECT_EQ(raw.column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        EXPECT_TRUE(storage_test::damagedCopies(file).empty());
        next = last + 1;
    }
}

}  // namespace

namespace {

// A purchase: the flag, then the gold, in one transaction. The child dies after `writes` of
// the transaction's writes (0, 1 or 2), before its commit, or (3) after the commit.
[[noreturn]] void runPurchase(const std::filesystem::path& file, int writes) {
    auto store = PrefStore::open(file);
    store->transaction([&] {
        if (writes >= 1) {
            store->setInt("Car_isBuyedmotorbike", 1);
        }
        if (writes >= 2) {
            store->setInt("money", 500);
        }
        if (writes < 3) {
            raise(SIGKILL);
        }
    });
    raise(SIGKILL);
    _exit(3);
}

TEST(PrefStoreCrash, KilledTransactionKeepsAllOrNothing) {
    for (int writes = 0; writes <= 3; ++writes) {
        SCOPED_TRACE("killed after " + std::to_string(writes) + " write(s)");
        TempDir dir;
        auto file = dir / "prefs.db";
        {
            auto store = PrefStore::open(file);
            store->setInt("money", 2000);
        }
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            runPurchase(file, writes);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        auto store = PrefStore::open(file);
        const bool committed = writes == 3;
        EXPECT_EQ(store->getInt("money", -1), committed ? 500 : 2000);
        EXPECT_EQ(store->getInt("Car_isBuyedmotorbike", 0), committed ? 1 : 0);
    }
}

}  // namespace
