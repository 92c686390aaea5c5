// Stand-ins for the desktop's openers (xdg-open and its kin), put first on the program's PATH: each
// leaves a marker with its arguments instead of opening anything, so a test sees whether the
// program asked the desktop to open an address.
#pragma once

#include "tests/linux/support/Processes.h"

#include <string>
#include <vector>

namespace vesmira::linuxtest {

class FakeOpeners {
public:
    FakeOpeners();
    // The PATH that finds the stand-ins first.
    std::string path() const;
    // "xdg-open mailto:..." for each opener started, in no particular order.
    std::vector<std::string> started() const;

private:
    TemporaryDirectory directory_;
};

}  // namespace vesmira::linuxtest
