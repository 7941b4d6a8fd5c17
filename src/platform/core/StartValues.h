#pragma once

namespace fuselo {

/// Keeps a record of static fields from leaking out of one run into the next. Declared as the
/// record's last static member, it calls `restore` when the program starts and after every run.
class StartValues {
public:
    explicit StartValues(void (*restore)());

    static void restoreAll();
};

}  // namespace fuselo
