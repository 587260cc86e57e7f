#include "TempDbFile.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Statement.h"
#include "core/db/Transaction.h"

#include <gtest/gtest.h>

#include <stdexcept>

using db::Database;

namespace {

std::int64_t rows(Database &database)
{
    db::Statement count = database.prepare("SELECT COUNT(*) FROM t");
    count.step();
    return count.columnInt(0);
}

void insert(Database &database, std::int64_t value)
{
    database.prepare("INSERT INTO t VALUES (?)").bind(1, value).step();
}

class TransactionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.emplace(Database::open(m_file.path(), "", Database::Mode::ReadWriteCreate));
        m_db->execute("CREATE TABLE t (x INTEGER UNIQUE)");
        insert(*m_db, 1);
    }
    TempDbFile m_file{"transaction"};
    std::optional<Database> m_db;
};

} // namespace

TEST_F(TransactionTest, ExceptionRollsBackEverything)
{
    EXPECT_THROW(
        {
            db::Transaction transaction(*m_db);
            insert(*m_db, 2);
            insert(*m_db, 3);
            throw std::runtime_error("interrotto");
        },
        std::runtime_error);
    EXPECT_EQ(rows(*m_db), 1);
}

TEST_F(TransactionTest, FailingStatementRollsBackEarlierOnes)
{
    EXPECT_THROW(
        {
            db::Transaction transaction(*m_db);
            insert(*m_db, 2);
            insert(*m_db, 1); // duplicate
            transaction.commit();
        },
        db::DbError);
    EXPECT_EQ(rows(*m_db), 1);
}

TEST_F(TransactionTest, CommitPersistsAcrossReopening)
{
    {
        db::Transaction transaction(*m_db);
        insert(*m_db, 2);
        transaction.commit();
    }
    m_db.reset();
    Database reopened = Database::open(m_file.path(), "", Database::Mode::ReadOnly);
    EXPECT_EQ(rows(reopened), 2);
}

TEST_F(TransactionTest, NextTransactionStartsCleanAfterRollback)
{
    {
        db::Transaction transaction(*m_db);
        insert(*m_db, 2);
    }
    db::Transaction transaction(*m_db);
    insert(*m_db, 2);
    transaction.commit();
    EXPECT_EQ(rows(*m_db), 2);
}
