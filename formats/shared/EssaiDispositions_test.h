#pragma once
// The layout a stored base gives each table by its product and version: the
// current one, or an older one that the table refuses to read, named.
#include <gtest/gtest.h>

#include <span>

#include "formats/shared/EssaiEtablissements_test.h"
#include "platform/Texte.h"

namespace formats::shared::essai {

struct TCasDisposition {
  TypeProduitQuorvel Produit;
  core::TypeVersion Version;
  const char16_t* Nom;
  const char16_t* Ancien;  // nullptr: the current layout
};

// Each case in a stored base of its product and version.
inline void VerifierDispositions(std::span<const TCasDisposition> ACas) {
  for (const TCasDisposition& c : ACas) {
    SCOPED_TRACE(platform::U8(c.Nom));
    TEtablissementsEssai e(c.Produit, c.Version);
    TNetXiQdr* t = e.Table(c.Nom);
    ASSERT_NE(t, nullptr);
    auto* nonLu = dynamic_cast<TNetXiFormatNonLuBase*>(t);
    if (c.Ancien) {
      // Read by the class of its name, or refused naming it.
      EXPECT_EQ(nonLu ? nonLu->Format() : String(t->ClasseType()->Nom), c.Ancien);
    } else {
      EXPECT_EQ(nonLu, nullptr);
    }
  }
}

}  // namespace formats::shared::essai
