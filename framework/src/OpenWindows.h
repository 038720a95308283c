#pragma once

namespace kv {

// Ends every open window, as when the framework releases its globals.
void CloseAllWindows();

}  // namespace kv
