/*
 * Gives the card-file tests disks that refuse writes, raw file access and the exact French texts
 * they compare with the dialogs. A test mounts a tmpfs, may fill it or turn it read-only, clicks a
 * command, then checks the messages added since a count it took earlier. Successful mounts are
 * remembered in one list, which the teardown unwinds.
 */
#include "tests/windows/window1/CommandFixture.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QTest>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "kv/testing/Native.h"

namespace quorvane::testing {

namespace fs = std::filesystem;

void CommandFixture::TearDown() {
  // Newest first, so that a mount made inside another goes before the one that holds it.
  // MNT_DETACH takes a mount out of the tree even while a file on it is still open.
  for (auto mount = mounts_.rbegin(); mount != mounts_.rend(); ++mount) umount2(mount->c_str(), MNT_DETACH);
  mounts_.clear();
  MainWindowFixture::TearDown();
}

bool CommandFixture::MountTmpfs(const fs::path& folder, const std::string& options, std::string* reason) {
  fs::create_directories(folder);
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    *reason = std::strerror(errno);
    return false;
  }
  // Recorded only once mounted, so the teardown never unmounts a folder whose mount was refused.
  mounts_.push_back(folder);
  return true;
}

bool CommandFixture::RemountReadOnly(const fs::path& folder, std::string* reason) {
  // A remount changes the flags of the mount already there, so source and type may be null and the
  // list gains no second entry.
  if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    *reason = std::strerror(errno);
    return false;
  }
  return true;
}

Strings CommandFixture::MessagesSince(std::size_t count) const {
  const Strings all = dialogs.Messages();
  // The clamp keeps the range valid: with 3 messages, a count of 1 gives the last two and a count
  // of 5 gives none.
  return Strings(all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
}

void CommandFixture::ClickDifficulty(int index) const {
  QTest::mouseClick(kv::testing::ViewOf(Difficulty(index)), Qt::LeftButton);
}

const char* const kImportWarning =
    "Le module d'importation essaie de récupérer les informations dans une fiche Quorvane déjà sauvée "
    "en HTML. Il ne peut le faire que si la fiche a été créée avec une version de Quorvane 0.97 ou "
    "postérieure. De plus, l'importation des champs n'est pas toujours parfaite et il sera le plus souvent "
    "nécessaire d'éditer le résultat. Ceci n'est pas considéré comme un bug! J'espère toutefois que cette "
    "fonctionalité vous sera utile.";

const char* const kNotACard =
    "Etes -vous certains d'avoir cliqué sur le bon fichier? Quorvane est incapable d'importer des données "
    "de fichiers HTML autre que les fiches créées par ses soins. Tout autre fichier ( HTML ou non ) ne "
    "donnerait qu'un texte sans queue ni tête - ce qui ne donnerait pas un beau poisson, juste des arrêtes!";

std::string NotWholeCardMessage(const fs::path& file) {
  return "Le contenu de la fiche «\u00A0" + file.string() +
         "\u00A0» n'a pas pu être lu\u00A0: les vingt champs n'y ont pas tous été retrouvés. Aucun champ n'a "
         "été "
         "modifié.";
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteBytes(const fs::path& file, const std::string& content) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
  // A failed ASSERT returns from this helper only; a caller that must stop has to check
  // HasFatalFailure itself.
  ASSERT_TRUE(out.good()) << file;
}

std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  // With an error code the iterator starts at its end instead of throwing when the folder cannot
  // be opened.
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing))
    names.insert(entry.path().filename().string());
  return names;
}

void FillUp(const fs::path& folder) {
  const fs::path filler = folder / "remplissage";
  const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  const std::string block(4096, 'r');
  // Whole blocks first, then single bytes into what is left of the last page.
  for (std::size_t size : {block.size(), std::size_t{1}})
    while (write(fd, block.data(), size) > 0) {
    }
  // Still the errno of the last refused write, so this must come before close, which could change
  // it.
  EXPECT_EQ(errno, ENOSPC);
  close(fd);
}

// The reason goes in mid-sentence and the full stop follows here, so pass it without one.
std::string CannotWriteMessage(const fs::path& file, const std::string& reason) {
  return "Impossible d'écrire le fichier «\u00A0" + file.string() + "\u00A0»\u00A0: " + reason +
         ". Aucun fichier n'a été modifié.";
}

std::string CannotReadMessage(const fs::path& file, const std::string& reason) {
  return "Impossible de lire le fichier «\u00A0" + file.string() + "\u00A0»\u00A0: " + reason +
         ". Aucun champ n'a été modifié.";
}

std::string TextTooLongMessage(const fs::path& file, const std::string& label) {
  return CannotReadMessage(file,
                           "le texte du champ «\u00A0" + label +
                               "\u00A0» a plus de 65\u00A0536 caractères, la longueur la plus grande d'un "
                               "champ d'une seule ligne");
}

}  // namespace quorvane::testing
