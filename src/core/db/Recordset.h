#pragma once

#include "core/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core::db {

class Database;

// A table opened for keyed access, as the settings table and the archive
// management use it: choose an index, Seek "=" on it, then Edit / AddNew,
// set fields, Update; or Delete the current row.
class Recordset
{
public:
    // Throws DbError when the table does not exist.
    Recordset(Database &database, std::string table);

    // Makes an index of the table current; names compare without regard to
    // case. The primary key of a table is reachable as "PrimaryKey". Throws
    // DbError when the table has no such index.
    void setIndex(std::string_view indexName);

    // Seek with the comparison "=" on the current index. The key values are
    // compared with the collation of the indexed columns. Returns true and
    // makes the row current when found; noMatch() tells the outcome.
    bool seek(std::string_view comparison, const std::vector<Value> &key);
    bool noMatch() const { return m_noMatch; }

    void addNew();
    void edit(); // on the current row; throws without one
    void setField(std::string_view field, const Value &value);
    Value field(std::string_view field) const; // of the current row or the pending edit
    // Writes the pending AddNew or Edit. After an AddNew the row that was
    // current before it stays current; on failure the edit stays pending.
    void update();
    void cancelUpdate();
    void deleteCurrent(); // afterwards there is no current row

    bool hasCurrent() const { return m_rowid.has_value(); }

private:
    enum class Pending { None, AddNew, Edit };

    int fieldIndex(std::string_view field) const; // throws DbError when unknown
    void loadCurrent();

    Database &m_db;
    std::string m_table;
    std::vector<std::string> m_fields;
    std::vector<std::string> m_indexColumns;
    std::vector<std::string> m_indexCollations; // empty: the column's own
    std::string m_rowidName = "rowid";          // an alias no column shadows
    int m_rowidAliasField = -1;                 // the INTEGER PRIMARY KEY column, if any
    std::optional<std::int64_t> m_rowid;
    std::vector<Value> m_current;
    std::vector<Value> m_buffer;
    std::vector<bool> m_changed;
    Pending m_pending = Pending::None;
    bool m_noMatch = true;
};

} // namespace core::db
