#include "windows/shared/ResourcePictures.h"

#include <string_view>

#include "kv/Files.h"

namespace quorvane {
namespace {

// Each accessor's cache.
kv::Ref<kv::Picture> helpPic, wmk2Pic, fond1Pic, zphinvPic;

// The cached picture, or the file read into the cache; a failed read leaves
// the cache nil for the next call to try again, and so does a picture whose
// decoding failed when it was first shown.
kv::Ref<kv::Picture> Cached(kv::Ref<kv::Picture>& pic, std::string_view fileName) {
  if (pic && !pic->Broken()) return pic;
  pic.Release();
  kv::Ref<kv::FolderItem> resources = kv::GetApplicationBundleResources_();
  if (resources.IsNil()) return nullptr;
  pic = resources->Child(fileName)->OpenAsPicture();
  return pic;
}

}  // namespace

kv::Ref<kv::Picture> help() { return Cached(helpPic, "help.jpg"); }

kv::Ref<kv::Picture> wmk2() { return Cached(wmk2Pic, "wmk2.jpg"); }

kv::Ref<kv::Picture> fond1() { return Cached(fond1Pic, "fond1.jpg"); }

kv::Ref<kv::Picture> zphinv() { return Cached(zphinvPic, "zph-inv.jpg"); }

void ReleaseResourcePictures() {
  for (kv::Ref<kv::Picture>* pic : {&helpPic, &wmk2Pic, &fond1Pic, &zphinvPic}) pic->Release();
}

}  // namespace quorvane
