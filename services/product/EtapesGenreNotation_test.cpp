// A class's change of grading kind through the real class service, with the
// follow-up installed as at start-up: its period links are put right by the
// class business object on the service's base.
#include "services/product/EtapesGenreNotation.h"

#include <gtest/gtest.h>

#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"

namespace services::product::essai::etapes_genre_notation_test {
namespace etapes_genre_notation_test {
namespace {

using GN = model::params::TypeGenreNotation;
using model::params::TypeArrondi;

class GenreNotationDeClasse : public TEssaiClasses {
 protected:
  GenreNotationDeClasse() { InstallerEtapesGenreNotationVlq(); }
};

TEST_F(GenreNotationDeClasse, TurningAClassYearlyGivesItsOtherPeriodsTheStandardReportAndNoRounding) {
  const Cardinal n = Cree(u"2A");
  const Cardinal autre = Ligne(C.Base->XiBulletin(), [](as::TypeBulletin& b) { b.Nom = u"Autre"; });
  auto& liens = *C.Base->XiRelationPeriodeNotationClasse();
  const core::TCardinalDynArray periodes = PeriodesDe(n);
  ASSERT_FALSE(periodes.empty());
  for (Cardinal p : periodes) {
    const Cardinal l = liens.NumeroArticleDeClasseEtPeriodeNotation(n, p);
    as::TypeRelationPeriodeNotationClasse r = liens.Get(l);
    r.NumeroBulletin = autre;
    r.Arrondi = TypeArrondi::PointSuperieur;
    liens.ModifierCS(l, r);
  }
  ASSERT_EQ(S->ModifierGenreNotation(n, static_cast<mc::TypeGenreNotation>(GN::Annuelle)).Get(), nullptr);
  EXPECT_EQ(GetClasse(n).GenreNotation, GN::Annuelle);
  for (Cardinal p : periodes) {
    const as::TypeRelationPeriodeNotationClasse r = liens.Get(liens.NumeroArticleDeClasseEtPeriodeNotation(n, p));
    EXPECT_EQ(r.NumeroBulletin, p <= 5 ? Bulletin : autre) << "period " << p;
    EXPECT_EQ(r.Arrondi, TypeArrondi::PasDArrondi) << "period " << p;
  }
}

}  // namespace
}  // namespace etapes_genre_notation_test
}  // namespace services::product::essai::etapes_genre_notation_test
