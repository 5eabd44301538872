#include "objectdb/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include "core/FormateurBinaire.h"
#include "objectdb/BaseReseauEssai_test.h"

namespace objectdb::resultat_operation_tableau_test {
namespace {

using core::Cardinal;
using core::TRef;
using O = TypeOptionOperationTableau;

[[nodiscard]] TRef<core::IResultat> Erreur() { return TRef<core::IResultat>(core::NouvelleErreur(u"refus")); }
[[nodiscard]] TRef<core::IResultat> Annulation() {
  return TRef<core::IResultat>(static_cast<core::IResultat*>(core::CreerRef<core::TErreurAnnulation>(u"annul\u00E9").Get()));
}
[[nodiscard]] TRef<core::IResultat> Succes() { return TRef<core::IResultat>(static_cast<core::IResultat*>(core::CreerRef<core::TResultat>().Get())); }

TEST(ResultatOperationTableau, ElementsAreCountedAndTheOperationGoesOn) {
  auto r = core::CreerRef<TResultatOperationTableau>();
  EXPECT_TRUE(r->TraiterResultat(nullptr, 1, O::OOT_ContinuerSiErreur));
  EXPECT_FALSE(r->ResultatFinal(O::OOT_ContinuerSiErreur));  // nothing to report
  EXPECT_TRUE(r->ResultatFinal(O::OOT_ContinuerSiErreurRetourSucces));
  // A success that says something is reported.
  EXPECT_TRUE(r->TraiterResultat(Succes(), 2, O::OOT_ContinuerSiErreur));
  EXPECT_FALSE(r->EstUneErreur());
  EXPECT_TRUE(r->ResultatFinal(O::OOT_ContinuerSiErreur));
  EXPECT_FALSE(r->TraiterResultat(Erreur(), 3, O::OOT_ContinuerSiErreur));
  EXPECT_FALSE(r->TraiterResultat(Annulation(), 4, O::OOT_ContinuerSiErreur));
  // Its own partial result is never added to itself.
  r->TraiterResultat(TRef<core::IResultat>(static_cast<IResultatOperationTableau*>(r.Get())), 5, O::OOT_ContinuerSiErreur);
  EXPECT_EQ(r->GetNombreSucces(), 2);
  EXPECT_EQ(r->GetEchecs(), (std::vector<Cardinal>{3, 4, 5}));
  EXPECT_EQ(r->GetAnnulations(), (std::vector<Cardinal>{4}));
  EXPECT_EQ(r->NombreFils(), 3);
  EXPECT_TRUE(r->EstUneErreur());
  EXPECT_FALSE(r->EstAnnulation());  // there were successes
  EXPECT_TRUE(r->ResultatFinal(O::OOT_ContinuerSiErreur));
}

TEST(ResultatOperationTableau, CancellationWhenNothingSucceededAndEveryFailureIsCancelled) {
  struct Cas { std::vector<TRef<core::IResultat>> resultats; bool annulation; };
  const Cas cas[] = {
      {{Annulation(), Annulation()}, true},
      {{Annulation(), Erreur()}, false},
      {{Annulation(), Succes()}, false},
      {{}, false},
  };
  for (const auto& c : cas) {
    auto r = core::CreerRef<TResultatOperationTableau>();
    Cardinal n = 1;
    for (const auto& x : c.resultats) r->TraiterResultat(x, n++, O::OOT_ContinuerSiErreur);
    EXPECT_EQ(r->EstAnnulation(), c.annulation) << c.resultats.size();
  }
}

TEST(ResultatOperationTableau, StopOnErrorRaisesThePartialResultAndExceptionsBecomeResults) {
  auto r = core::CreerRef<TResultatOperationTableau>();
  r->TraiterResultat(Succes(), 1, O::OOT_AnnulerSiErreur);
  try {
    r->TraiterResultat(Erreur(), 2, O::OOT_AnnulerSiErreur);
    FAIL() << "no exception";
  } catch (const core::EResultat& e) {
    EXPECT_EQ(const_cast<core::EResultat&>(e).GetResultat().Get(), static_cast<core::IResultat*>(static_cast<IResultatOperationTableau*>(r.Get())));
  }
  auto g = core::CreerRef<TResultatOperationTableau>();
  EXPECT_TRUE(g->TraiterException(std::runtime_error("disque plein"), 7, O::OOT_ContinuerSiErreur));
  EXPECT_TRUE(g->TraiterException(core::EResultat(Annulation()), 8, O::OOT_ContinuerSiErreur));
  ASSERT_EQ(g->NombreFils(), 2);
  EXPECT_EQ(g->Fils()[0]->GetMessage(), u"disque plein");
  EXPECT_TRUE(g->Fils()[1]->GetEstAnnulation());
  EXPECT_EQ(g->GetEchecs(), (std::vector<Cardinal>{7, 8}));
  EXPECT_EQ(g->GetAnnulations(), (std::vector<Cardinal>{8}));
  EXPECT_TRUE(core::Interroger<IGestionResultatOperationTableau>(
      static_cast<core::IInterface*>(static_cast<IResultatOperationTableau*>(g.Get()))));
}

// The subjects' table, persisted as "Matiere", in two bases whose rows have
// the same idents under other numbers.
TEST(ResultatOperationTableau, StoredWithIdentsAndReadBackAsTheReadersNumbers) {
  essai::TBaseEssai ecrivain, lecteur;
  essai::TNetBaseEssai netEcrivain(ecrivain), netLecteur(lecteur);
  ecrivain.Matieres->SetCompteurIdent(20);
  const Cardinal un = ecrivain.CreerMatiere(u"a", 1), trois = ecrivain.CreerMatiere(u"b", 1),
                 quatre = ecrivain.CreerMatiere(u"c", 1);
  lecteur.CreerMatiere(u"autre", 0);
  lecteur.Matieres->SetCompteurIdent(20);
  lecteur.CreerMatiere(u"a", 1);
  const Cardinal troisLu = lecteur.CreerMatiere(u"b", 1), quatreLu = lecteur.CreerMatiere(u"c", 1);
  ASSERT_NE(trois, troisLu);

  auto r = core::CreerRef<TResultatOperationTableau>();
  r->SetTableXi(ecrivain.Matieres);
  r->TraiterResultat(Succes(), un, O::OOT_ContinuerSiErreur);
  r->TraiterResultat(Erreur(), trois, O::OOT_ContinuerSiErreur);
  r->TraiterResultat(Annulation(), quatre, O::OOT_ContinuerSiErreur);
  auto f = netEcrivain.Formateur();
  f->SerialiserInterface(static_cast<core::IInterface*>(static_cast<IResultatOperationTableau*>(r.Get())),
                         core::TFSComplet::Format());
  const auto octets = essai::Octets(*f);
  core::TMemoryStream flux(octets);
  auto g = netLecteur.Formateur(&flux);
  auto lu = core::Interroger<IResultatOperationTableau>(g->DeserialiserInterface(core::TFSComplet::Format()).Get());
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetNombreSucces(), 1);
  EXPECT_EQ(lu->GetEchecs(), (std::vector<Cardinal>{troisLu, quatreLu}));
  EXPECT_EQ(lu->GetAnnulations(), (std::vector<Cardinal>{quatreLu}));
  EXPECT_EQ(lu->NombreFils(), 3);
  EXPECT_TRUE(lu->GetEstUneErreur());
  EXPECT_EQ(flux.Restant(), 0);

  // Without a context the stored idents show through.
  core::TMemoryStream brut(octets);
  core::TBinaryFormatter sansContexte(core::TEncodage::Utf8, true, &brut, false);
  auto l2 = core::Interroger<IResultatOperationTableau>(sansContexte.DeserialiserInterface(core::TFSComplet::Format()).Get());
  ASSERT_TRUE(l2);
  EXPECT_EQ(l2->GetEchecs(), (std::vector<Cardinal>{22, 23}));
}

}  // namespace
}  // namespace objectdb::resultat_operation_tableau_test
