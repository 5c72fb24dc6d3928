#pragma once

class DbConnection;

// Rolls back unless committed. Begin and commit failures throw DbError.
class Transaction
{
public:
    explicit Transaction(const DbConnection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    const DbConnection &m_connection;
    bool m_open = true;
};
