#pragma once
// std::filesystem::path declared, not defined, for the headers that name it
// only in declarations: <filesystem> adds some 13 000 preprocessed lines to
// every unit that reaches it, and the standard has no forward header for it.
// This is libstdc++'s own; another library would need its counterpart here
// (or <filesystem>).
#include <bits/fs_fwd.h>
