#include "windows/shared/ResourcePictures.h"

#include <string_view>

#include "kv/Files.h"

namespace quorvane {
namespace {

// The cached picture, or the file read into the cache; a failed read leaves
// the cache nil for the next call to try again.
kv::Ref<kv::Picture> Cached(kv::Ref<kv::Picture>& pic, std::string_view fileName) {
  if (pic) return pic;
  kv::Ref<kv::FolderItem> resources = kv::GetApplicationBundleResources_();
  if (resources.IsNil()) return nullptr;
  pic = resources->Child(fileName)->OpenAsPicture();
  return pic;
}

}  // namespace

kv::Ref<kv::Picture> help() {
  static kv::Ref<kv::Picture> pic;
  return Cached(pic, "help.jpg");
}

kv::Ref<kv::Picture> wmk2() {
  static kv::Ref<kv::Picture> pic;
  return Cached(pic, "wmk2.jpg");
}

kv::Ref<kv::Picture> fond1() {
  static kv::Ref<kv::Picture> pic;
  return Cached(pic, "fond1.jpg");
}

kv::Ref<kv::Picture> zphinv() {
  static kv::Ref<kv::Picture> pic;
  return Cached(pic, "zph-inv.jpg");
}

}  // namespace quorvane
