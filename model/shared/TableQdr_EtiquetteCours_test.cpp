#include "model/shared/TableQdr_EtiquetteCours.h"
#include "objectdb/EssaiCreation_test.h"

#include <gtest/gtest.h>

namespace model::shared::table_qdr_etiquette_cours_test {
namespace {

using O = TypeOrigineCreationEtiquetteCours;
using G = TypeGenreRessource;

class EtiquettesCours : public ::testing::Test {
 protected:
  Cardinal Etiquette(const String& raison, O origine = O::OCEC_Utilisateur, const String& code = u"") {
    TypeEtiquetteCours e;
    t.InitialiserArticle(e);
    e.Ident = t.GetIdentValide();
    e.OrigineCreation = origine;
    e.Raison = raison;
    e.Code = code;
    for (G g : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle})
      e.Libelles[g] = raison + u" " + String(1, static_cast<char16_t>(u'1' + static_cast<int>(g)));
    return objectdb::essai::CreeOuRefusee(t, e);
  }
  TXiEtiquetteCours t;
};

TEST_F(EtiquettesCours, ANewLabelIsAUsersAndStaysOutOfTheOriginIndex) {
  TypeEtiquetteCours e;
  e.OrigineCreation = O::OCEC_Pre_Annule;
  t.InitialiserArticle(e);
  EXPECT_EQ(e.OrigineCreation, O::OCEC_Utilisateur);
  EXPECT_EQ(OriginesCreationEtiquettesStd().Nombre(), 16u);
  EXPECT_FALSE(OriginesCreationEtiquettesStd().Contient(O::OCEC_Utilisateur));
  EXPECT_TRUE(OriginesCreationEtiquettesStd().Contient(O::OCEC_Pre_ReservationSalle));

  const Cardinal a = Etiquette(u"Sortie");
  const Cardinal b = Etiquette(u"Voyage");
  ASSERT_NE(a * b, 0u);
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParRaison());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParOrigineCreationSaufUtilisateur());
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur()->Count(), 0u);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCEC_Utilisateur), 0u);
  EXPECT_EQ(Etiquette(u"SORTIE"), 0u) << "reasons are unique, case ignored";
  const Cardinal annule = Etiquette(u"Annulé", O::OCEC_Pre_Annule);
  EXPECT_EQ(Etiquette(u"Annulation", O::OCEC_Pre_Annule), 0u) << "one label per built-in origin";
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCEC_Pre_Annule), annule);
  EXPECT_NE(Etiquette(u"Hors liste", static_cast<O>(17)), 0u);
  EXPECT_EQ(t.NumerosEtiquettesStandards(), TCardinalDynArray{annule});
}

TEST_F(EtiquettesCours, BuiltInLabelsAreModifiableNotDeletableUntilVider) {
  const Cardinal deplace = Etiquette(u"Déplacé", O::OCEC_Pre_Deplace);
  const Cardinal annule = Etiquette(u"Annulé", O::OCEC_Pre_Annule);
  const Cardinal autre = Etiquette(u"Sortie");
  t.Affecter_NumeroStd(deplace);
  t.Affecter_NumeroStd(annule);
  EXPECT_TRUE(t.EstUneEtiquetteStd(deplace));
  EXPECT_FALSE(t.EstUneEtiquetteStd(autre));
  EXPECT_TRUE(t.EstModifiable(deplace));
  EXPECT_FALSE(t.EstSupprimable(deplace));
  EXPECT_TRUE(t.EstSupprimable(autre));
  EXPECT_EQ(t.NumerosEtiquettesStandards(), (TCardinalDynArray{annule, deplace})) << "by ascending origin";

  // The kit's state copy (a rollback's) carries the set.
  t.InitTransaction();
  t.Affecter_NumeroStd(autre);
  EXPECT_TRUE(t.EstUneEtiquetteStd(autre));
  t.Rollback();
  EXPECT_FALSE(t.EstUneEtiquetteStd(autre));
  EXPECT_TRUE(t.EstUneEtiquetteStd(annule));

  t.Vider();
  EXPECT_FALSE(t.EstUneEtiquetteStd(deplace));
  EXPECT_TRUE(t.EstSupprimable(deplace));
}

TEST_F(EtiquettesCours, TextsOfALabelAndOfABuiltInOrigin) {
  const Cardinal e = Etiquette(u"Remplacement", O::OCEC_Pre_Remplacement, u"RMP");
  EXPECT_EQ(t.GetLibelle(e, G::Salle), u"Remplacement 5") << "the fifth text";
  EXPECT_EQ(t.GetLibelle(e, G::Professeur), u"Remplacement 1");
  EXPECT_EQ(t.GetLibelle(e, static_cast<G>(5)), u"");
  EXPECT_EQ(t.GetLibelle(999, G::Salle), u"");
  EXPECT_EQ(t.GetRaison(e), u"Remplacement");
  EXPECT_EQ(t.GetCode(e), u"RMP");
  EXPECT_EQ(t.GetRaison(0), u"");
  EXPECT_EQ(t.GetCode(999), u"");
  EXPECT_EQ(t.GetLibelleStd(O::OCEC_Pre_Remplacement, G::Classe), u"Remplacement 3");
  EXPECT_EQ(t.GetRaisonStd(O::OCEC_Pre_Remplacement), u"Remplacement");
  EXPECT_EQ(t.GetCodeStd(O::OCEC_Pre_Remplacement), u"RMP");

  Etiquette(u"Libre", O::OCEC_Utilisateur, u"LIB");
  EXPECT_EQ(t.GetRaisonStd(O::OCEC_Utilisateur), u"");
  EXPECT_EQ(t.GetLibelleStd(O::OCEC_Utilisateur, G::Salle), u"");
  EXPECT_EQ(t.GetCodeStd(O::OCEC_Utilisateur), u"");

  EXPECT_EQ(t.GetRaisonStd(O::OCEC_Pre_Maintenu), u"") << "built-in label missing";
  EXPECT_EQ(t.GetLibelleStd(O::OCEC_Pre_Maintenu, G::Salle), u"");
  EXPECT_THROW(t.GetCodeStd(O::OCEC_Pre_Maintenu), objectdb::EExceptionArticleInexistant);
}

TEST(EtiquetteCours, EachReasonStatusHasItsBuiltInOrigin) {
  using S = TypeStatutMotif;
  const struct {
    S statut;
    O origine;
  } cas[] = {{S::Administratif, O::OCEC_Pre_AbsProfMotifAdmn}, {S::Personnel, O::OCEC_Pre_AbsProfMotifPerso},
             {S::Accompagnateur, O::OCEC_Pre_AbsProfMotifAcc}, {S::AbsEleve, O::OCEC_Pre_AbsenceClasse},
             {S::SMAucun, O::OCEC_Pre_ATraiter},              {static_cast<S>(9), O::OCEC_Pre_ATraiter}};
  for (const auto& c : cas)
    EXPECT_EQ(TXiEtiquetteCours::OrigineCreationStandardDeStatutMotif(c.statut), c.origine)
        << static_cast<int>(c.statut);
}

TEST_F(EtiquettesCours, ReasonsAreFoundExactlyOrIgnoringCaseAccentsAndBlanks) {
  const Cardinal absence = Etiquette(u"Absence élève");
  EXPECT_EQ(t.TrouverNumeroDeRaison(u"absence eleve", true), absence);
  EXPECT_EQ(t.TrouverNumeroDeRaison(u"  ABSENCE ÉLÈVE ", true), absence) << "surrounding blanks ignored";
  EXPECT_EQ(t.TrouverNumeroDeRaison(u"absence eleve", false), 0u) << "accents count without the flag";
  EXPECT_EQ(t.TrouverNumeroDeRaison(u"ABSENCE ÉLÈVE", false), absence);
  const Cardinal espaces = Etiquette(u"Absence prof  ");
  EXPECT_EQ(t.TrouverNumeroDeRaison(u"absence prof", true), espaces) << "the row's blanks are trimmed";

  // "Ωmega" folds to "?mega", which sorts before every letter: the search
  // stops on the first label and looks no further.
  const Cardinal omega = Etiquette(u"Ωmega");
  EXPECT_EQ(t.TrouverNumeroDeRaison(u"Ωmega", false), omega);
  EXPECT_EQ(t.TrouverNumeroDeRaison(u"Ωmega", true), 0u);
  EXPECT_EQ(t.TrouverNumeroDeRaison(u"Zzz", true), 0u) << "past the last label";
}

}  // namespace
}  // namespace model::shared::table_qdr_etiquette_cours_test
