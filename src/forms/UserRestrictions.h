#pragma once
// The user's insert, update and delete restrictions in the session's current context, as the
// product's database answers them (1 = forbidden; anything else, or null, allows).

namespace quaro::forms {

struct UserRestrictions {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Reads the three restrictions on a private query over "Data_Base", freed also on error.
UserRestrictions readUserRestrictions();

}  // namespace quaro::forms
