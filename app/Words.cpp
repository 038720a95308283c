#include "app/Words.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>

#include "kv/Errors.h"
#include "windows/htmlshow/CardNotFoundPage.h"

namespace quorvane {
namespace {

std::string TypeName(const std::exception& error) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : typeid(error).name();
}

// What went wrong, in the user's words, with the error's own name for a report.
std::string Described(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const kv::NilObjectException&) {
    return "un objet attendu est absent (NilObjectException)";
  } catch (const kv::PropertyListException&) {
    return "des réglages sont illisibles (PropertyListException)";
  } catch (const kv::UnsupportedOperationException&) {
    return "une opération est impossible (UnsupportedOperationException)";
  } catch (const kv::RuntimeException& other) {
    return "erreur du programme (" + other.Name() + ")";
  } catch (const std::bad_alloc&) {
    return "la mémoire est insuffisante";
  } catch (const std::exception& other) {
    // Its type, not its text: what() is the library's English.
    return "erreur interne (" + TypeName(other) + ")";
  } catch (...) {
    return "erreur inconnue";
  }
}

}  // namespace

kv::ProgramWords Words() {
  return {
      .name = "Quorvane",
      .language = "fr",
      .commandFailed =
          [](std::exception_ptr error) {
            return "Une erreur inattendue a interrompu la commande\u00A0: " + Described(error) +
                   ". Vos données sont toujours dans la fenêtre.";
          },
      .unhandled =
          [](std::exception_ptr error) {
            return "Erreur non traitée\u00A0: " + Described(error) + ". Le programme va se terminer.";
          },
      .pageNotFound = &CardNotFoundPage,
  };
}

}  // namespace quorvane
