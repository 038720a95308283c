#pragma once

#include "kv/FileType.h"

// The two file types that the program registers at start-up and releases at quit.
namespace quorvane::FileTypes {

inline kv::Ref<kv::FileType> pTextPlain;  // "text/plain"
inline kv::Ref<kv::FileType> pQuorvane;   // "qvType": the ".sav" parameters files

// Creates, fills and registers both, the plain-text type first.
void Initialize_();
void pTextPlain_Exit();
void pQuorvane_Exit();

}  // namespace quorvane::FileTypes
