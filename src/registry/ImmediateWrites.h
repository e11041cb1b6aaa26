#pragma once
// The dependent lists of the detail window (documents, monitoring requests) write each row the
// moment it is posted or deleted.

namespace db {
class Query;
}

namespace quaro::registry {

// Writes what the list holds in its cache, in a transaction of its own unless the caller's is
// open; a failure undoes the transaction and leaves the cache for the caller.
void writeImmediately(db::Query& lista);

}  // namespace quaro::registry
