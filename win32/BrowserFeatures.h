// The WebBrowser control's feature switches that keep a page inside its window, set for this
// process only (nothing goes to the registry): pop-ups blocked, downloads refused, local files
// locked down. Where urlmon lacks them, nothing changes and nothing is reported.
#pragma once

namespace vesmira::win32 {

// Sets them once per process; later calls do nothing.
void restrictBrowserFeatures();

}  // namespace vesmira::win32
