#pragma once
// The product database every statement case runs on, and the session it runs in.

namespace statements {

// Rows shared by the cases (SQLite's own dialect, run before the case's own fixture).
extern const char* const kSharedFixture;

}  // namespace statements
