/*
 * Checks the French wording for uncaught errors by handing each error to both message functions
 * and comparing whole strings, then checks that Qt's file dialog texts are French too.
 */
#include "app/Words.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "kv/Errors.h"
#include "kv/Runtime.h"

namespace {

struct Case {
  const char* label;
  // A type-erased pointer lets one table hold unrelated types, even a plain int, without a throw.
  std::exception_ptr error;
  // The part both messages share, without a full stop, since the loop adds it: "la mémoire est
  // insuffisante" becomes "…insuffisante. Le programme va se terminer."
  std::string description;
};

// Every error that nothing caught is told in French, whatever its type.
TEST(Words, ReportsEveryErrorInFrench) {
  const std::vector<Case> cases = {
      {"nil object", std::make_exception_ptr(kv::NilObjectException()),
       "un objet attendu est absent (NilObjectException)"},
      {"memory", std::make_exception_ptr(std::bad_alloc()), "la mémoire est insuffisante"},
      {"other std::exception, named by its type and not by its English text",
       std::make_exception_ptr(std::out_of_range("vector::_M_range_check")),
       "erreur interne (std::out_of_range)"},
      {"no std::exception", std::make_exception_ptr(42), "erreur inconnue"},
  };
  const kv::ProgramWords words = quorvane::Words();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The space before the colon is a no-break one; an ordinary space would fail the comparison.
    EXPECT_EQ(words.commandFailed(c.error),
              "Une erreur inattendue a interrompu la commande\u00A0: " + c.description +
                  ". Vos données sont toujours dans la fenêtre.");
    EXPECT_EQ(words.unhandled(c.error),
              "Erreur non traitée\u00A0: " + c.description + ". Le programme va se terminer.");
  }
}

TEST(Words, QtsOwnDialogsSpeakFrenchOnceTheProgramHasDescribedItself) {
  quorvane::percent_initialize();
  // Without a matching translation Qt returns the English source text, which fails here.
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8("Voir dans :"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Files of type:"),
            QString::fromUtf8("Fichiers de type :"));
  kv::ReleaseFrameworkGlobals();
}

}  // namespace
