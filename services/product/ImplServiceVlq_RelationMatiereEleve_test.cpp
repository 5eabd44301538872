// A student's subjects, meta-subjects, teaching-service bonuses and
// grading-period results: the ranked insertion, the low 16 bits of a bonus,
// the comment held to 255 characters and the required mention.
#include "services/product/ImplServiceVlq_RelationMatiereEleve.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "objectdb/ResultatOperationTableau.h"
#include "platform/Texte.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"

namespace services::product::essai::impl_service_vlq_relation_matiere_eleve_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr auto kEncours = static_cast<mc::TypeGenreAnnee>(1);

class TRelationsEleve : public TEssaiEleves {
 protected:
  // The subjects of the student's list for the current year, by rank.
  std::vector<Cardinal> Liste(Cardinal AEleve) {
    auto& t = *C.Base->XiRelationMatiereEleve();
    std::vector<Cardinal> r;
    for (const Cardinal n : t.NumerosArticlesDEleveNumeroEtGenreAnnee(AEleve, as::TypeGenreAnnee::IA_Encours))
      r.push_back(t.Get(n).NumeroMatiere);
    return r;
  }
  void Ajouter(Cardinal AMatiere, Cardinal AEleve, Cardinal AOrdre, bool AModifAffichage = true) {
    Cardinal cree = 0;
    EXPECT_EQ(Matieres->AjouterMatiereALEleve(AMatiere, AEleve, AOrdre, kEncours, AModifAffichage, cree).Get(), nullptr);
  }
};

TEST_F(TRelationsEleve, ASubjectInsertedAtARankPushesTheOthersDown) {
  const Cardinal e = Eleve(u"Liste");
  const Cardinal a = Matiere(u"A"), b = Matiere(u"B"), c = Matiere(u"C"), d = Matiere(u"D");
  Ajouter(a, e, 1, false);
  Ajouter(b, e, 2, false);
  Ajouter(c, e, 3, false);
  EXPECT_THAT(Liste(e), ElementsAre(a, b, c));
  Ajouter(d, e, 2, false);
  EXPECT_THAT(Liste(e), ElementsAre(a, d, b, c));
  // Already in the list: nothing changes.
  Ajouter(b, e, 4);
  EXPECT_THAT(Liste(e), ElementsAre(a, d, b, c));
  // Rank 1 without display change starts the list again.
  Ajouter(c, e, 1, false);
  EXPECT_THAT(Liste(e), ElementsAre(c));
}

TEST_F(TRelationsEleve, AThirteenthSubjectDropsTheTwelfth) {
  const Cardinal e = Eleve(u"Douze");
  std::vector<Cardinal> matieres;
  for (int i = 0; i < 13; ++i) matieres.push_back(Matiere(u"M" + platform::U16(std::to_string(i))));
  for (Cardinal r = 1; r <= 12; ++r) Ajouter(matieres[r - 1], e, r);
  Ajouter(matieres[12], e, 5);
  std::vector<Cardinal> attendu(matieres.begin(), matieres.begin() + 4);
  attendu.push_back(matieres[12]);
  attendu.insert(attendu.end(), matieres.begin() + 4, matieres.begin() + 11);
  EXPECT_THAT(Liste(e), ElementsAreArray(attendu));
  EXPECT_EQ(C.Base->XiRelationMatiereEleve()->NombreArticles(), 12u);
}

TEST_F(TRelationsEleve, BadNumbersFailAtTheirCheck) {
  const Cardinal e = Eleve(u"Refus"), a = Matiere(u"A");
  Cardinal cree = 0;
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(Matieres->AjouterMatiereALEleve(999, e, 1, kEncours, false, cree), u"it raises");
            }),
            "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(Matieres->Creer(kEncours, e, 1, 0, cree), u"it raises"); }),
            "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(Metas->Creer(999, e, a, cree), u"it raises"); }), "no exception");
  EXPECT_TRUE(Liste(e).empty());
}

TEST_F(TRelationsEleve, AMetaSubjectForSeveralStudentsRecordsTheMissingOne) {
  const Cardinal e = Eleve(u"A"), f = Eleve(u"B");
  const Cardinal meta = Ligne(C.Base->XiMetaMatiere(), [](model::shared::TypeMetaMatiere&) {});
  const TRef<core::IResultat> r = Metas->CreerTableauPourTableauEleve({e, 999, f}, meta, 0, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_THAT(t->GetEchecs(), ElementsAre(999u));
  EXPECT_EQ(C.Base->XiRelationMetaMatiereEleve()->NombreArticles(), 2u);
}

TEST_F(TRelationsEleve, ABonusKeepsItsLow16Bits) {
  const Cardinal e = Eleve(u"Bonus");
  C.Base->XiRelationPeriodeNotationService()->SetAutoriserTousReferencementsNuls(true);
  const Cardinal periodeService =
      Ligne(C.Base->XiRelationPeriodeNotationService(), [](as::TypeRelationPeriodeNotationService&) {});
  Cardinal n = 0;
  EXPECT_EQ(Bonus->Creer(e, periodeService, 65537, n).Get(), nullptr);
  EXPECT_EQ(C.Base->XiRelationEleveService()->Get(n).Bonus, 1);
  ASSERT_TRUE(core::essai::SansErreur(Bonus->ModifierBonus(n, 70000)));
  EXPECT_EQ(C.Base->XiRelationEleveService()->Get(n).Bonus, 4464);
  EXPECT_EQ(Bonus->SupprimerTableau({n}, OOT::OOT_AnnulerSiErreur).Get(), nullptr);
  EXPECT_EQ(C.Base->XiRelationEleveService()->NombreArticles(), 0u);
}

TEST_F(TRelationsEleve, AGradingPeriodResultNeedsAMentionAndKeeps255CharactersOfComment) {
  const Cardinal e = Eleve(u"Periode");
  const Cardinal periode = Ligne(C.Base->XiPeriodeNotation(), [](as::TypePeriodeNotation&) {});
  const Cardinal mention = Ligne(C.Base->XiMention(), [](as::TypeMention&) {});
  Cardinal n = 0;
  EXPECT_NE(Message([&] { core::IgnorerResultat(Periodes->Creer(e, periode, 0, n), u"it raises"); }), "no exception");
  EXPECT_EQ(C.Base->XiRelationPeriodeNotationEleve()->NombreArticles(), 0u);
  EXPECT_EQ(Periodes->Creer(e, periode, mention, n).Get(), nullptr);
  const String texte(300, u'x');
  ASSERT_TRUE(core::essai::SansErreur(Periodes->ModifierCommentaire(n, texte)));
  EXPECT_EQ(C.Base->XiRelationPeriodeNotationEleve()->Get(n).Commentaire.TexteSansControle(), texte.substr(0, 255));
  EXPECT_NE(Message([&] { core::IgnorerResultat(Periodes->ModifierMention(n, 0), u"it raises"); }), "no exception");
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_relation_matiere_eleve_test
