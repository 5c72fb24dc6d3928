#pragma once

class DbConnection;

// Rolls back unless committed. Begin and commit failures throw DbError.
class Transaction
{
public:
    // Deferred takes its locks with the first statements; Immediate takes the write lock at once, so a database
    // that cannot be written (locked by another process, read-only, damaged) fails before anything is done.
    enum class Start { Deferred, Immediate };

    explicit Transaction(const DbConnection &connection, Start start = Start::Deferred);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    const DbConnection &m_connection;
    bool m_open = true;
};
