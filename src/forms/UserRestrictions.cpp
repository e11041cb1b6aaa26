/*
 * Fetches the three restriction flags in one query and turns each into a bool.
 */
#include "UserRestrictions.h"

#include "db/Query.h"

namespace quaro::forms {

UserRestrictions readUserRestrictions() {
    db::Query q;
    // DUAL yields exactly one row, so the fields are read directly after opening; NVL makes a null
    // flag 0, which allows.
    q.setSql(
        QStringLiteral("SELECT NVL(quaro.pkg_quaro.get_NO_INSERT,0) NO_INSERT, "
                       "NVL(quaro.pkg_quaro.get_NO_UPDATE,0) NO_UPDATE, "
                       "NVL(quaro.pkg_quaro.get_NO_DELETE,0) NO_DELETE from DUAL"));
    q.open();
    UserRestrictions p;
    p.NO_Insert = q.fieldByName(QStringLiteral("NO_INSERT")).asFloat() == 1.0;
    p.NO_Update = q.fieldByName(QStringLiteral("NO_UPDATE")).asFloat() == 1.0;
    p.NO_Delete = q.fieldByName(QStringLiteral("NO_DELETE")).asFloat() == 1.0;
    return p;
}

}  // namespace quaro::forms
