#include "app/FileTypes.h"

#include <string_view>

namespace quorvane::FileTypes {
namespace {

struct TypeRow {
  std::string_view name, extensions, macType, macCreator;
};

constexpr TypeRow kTextPlain = {
    "text/plain",
    ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt;.wmk;.sav",
    "TEXT",
    "????",
};
// The creator code is the program's name cut to the code's four characters.
constexpr TypeRow kQuorvane = {"qvType", ".sav", "TEXT", "Quor"};

void Register(kv::Ref<kv::FileType>& global, const TypeRow& row) {
  global = kv::New<kv::FileType>();
  global->Name(row.name);
  global->Extensions(row.extensions);
  global->MacType(row.macType);
  global->MacCreator(row.macCreator);
  // The first conversion to a string registers the type.
  global->Operator_Convert();
}

}  // namespace

void Initialize_() {
  Register(pTextPlain, kTextPlain);
  Register(pQuorvane, kQuorvane);
}

void pTextPlain_Exit() { pTextPlain.Release(); }

void pQuorvane_Exit() { pQuorvane.Release(); }

}  // namespace quorvane::FileTypes
