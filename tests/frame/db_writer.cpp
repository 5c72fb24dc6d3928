// Stands in for another program writing a year database: it fills tblLoad, says "ready", then rewrites every row
// in one write transaction after another (holding each a little while) until its standard input closes. A copy
// of the file is consistent when all rows of tblLoad carry the same n.
#include <sqlite3.h>

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace {
bool exec(sqlite3 *db, const std::string &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "");
    sqlite3_free(error);
    return false;
}

bool inputClosed()
{
    pollfd p{0, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}
} // namespace

int main(int argc, char **argv)
{
    sqlite3 *db = nullptr;
    if (argc != 2 || sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return 2;
    sqlite3_busy_timeout(db, 10000);
    if (!exec(db, "begin; create table tblLoad (n INTEGER, s TEXT);"
                  "with recursive i(k) as (select 1 union all select k + 1 from i where k < 10000) "
                  "insert into tblLoad select 0, hex(randomblob(200)) from i; commit;"))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (int k = 1; !inputClosed(); ++k) {
        if (!exec(db, "begin immediate; update tblLoad set n = " + std::to_string(k) + ", s = hex(randomblob(200));"))
            return 1;
        ::usleep(3000);
        if (!exec(db, "commit;"))
            return 1;
    }
    sqlite3_close(db);
    return 0;
}
