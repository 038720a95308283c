#include "app/Words.h"

#include <string>

#include "windows/htmlshow/CardNotFoundPage.h"

namespace quorvane {
namespace {

std::string Named(const std::exception& error) { return kv::ErrorName(error) + " (" + error.what() + ")"; }

}  // namespace

kv::ProgramWords Words() {
  return {
      .name = "Quorvane",
      .commandFailed =
          [](const std::exception& error) {
            return "Une erreur inattendue a interrompu la commande : " + Named(error) +
                   ". Vos données sont toujours dans la fenêtre.";
          },
      .unhandled =
          [](const std::exception& error) {
            return "Erreur non traitée : " + Named(error) + ". Le programme va se terminer.";
          },
      .pageNotFound = &CardNotFoundPage,
  };
}

}  // namespace quorvane
