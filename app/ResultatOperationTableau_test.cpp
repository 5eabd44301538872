#include "app/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include "core/FormateurBinaire.h"
#include "platform/GardeSortie.h"

namespace app {
namespace {

using core::Cardinal;
using core::TRef;
using O = TypeOptionOperationTableau;

TRef<core::IResultat> Erreur() { return TRef<core::IResultat>(core::NouvelleErreur(u"refus")); }
TRef<core::IResultat> Annulation() {
  return TRef<core::IResultat>(static_cast<core::IResultat*>(core::CreerRef<core::TErreurAnnulation>(u"annul\u00E9").Get()));
}
TRef<core::IResultat> Succes() { return TRef<core::IResultat>(static_cast<core::IResultat*>(core::CreerRef<core::TResultat>().Get())); }

TEST(ResultatOperationTableau, ElementsAreCountedAndTheOperationGoesOn) {
  auto r = core::CreerRef<TResultatOperationTableau>();
  EXPECT_TRUE(r->TraiterResultat(nullptr, 1, O::OOT_ContinuerSiErreur));
  EXPECT_TRUE(r->TraiterResultat(Succes(), 2, O::OOT_ContinuerSiErreur));
  EXPECT_FALSE(r->EstUneErreur());
  EXPECT_FALSE(r->ResultatFinal(O::OOT_ContinuerSiErreur));  // nothing to report
  EXPECT_TRUE(r->ResultatFinal(O::OOT_ContinuerSiErreurRetourSucces));
  EXPECT_FALSE(r->TraiterResultat(Erreur(), 3, O::OOT_ContinuerSiErreur));
  EXPECT_FALSE(r->TraiterResultat(Annulation(), 4, O::OOT_ContinuerSiErreur));
  // Its own partial result is never added to itself.
  r->TraiterResultat(TRef<core::IResultat>(static_cast<IResultatOperationTableau*>(r.Get())), 5, O::OOT_ContinuerSiErreur);
  EXPECT_EQ(r->GetNombreSucces(), 2);
  EXPECT_EQ(r->GetEchecs(), (std::vector<Cardinal>{3, 4, 5}));
  EXPECT_EQ(r->GetAnnulations(), (std::vector<Cardinal>{4}));
  EXPECT_EQ(r->NombreFils(), 2);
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

// Idents are ten times the numbers.
class TableFactice : public ITableNumerotee {
 public:
  core::String NomDonnees() const override { return u"Eleves"; }
  Cardinal IdentDe(Cardinal n) const override { return n * 10; }
  Cardinal NumeroDe(Cardinal i) const override { return i % 10 == 0 ? i / 10 : 0; }
};

TEST(ResultatOperationTableau, StoredWithIdentsAndReadBackAsNumbers) {
  TableFactice table;
  const platform::GardeSortie retablir([] { InstallerRechercheTableNumerotee(nullptr); });
  InstallerRechercheTableNumerotee([&](core::StringView n) -> ITableNumerotee* { return n == u"Eleves" ? &table : nullptr; });
  auto r = core::CreerRef<TResultatOperationTableau>();
  r->SetTableXi(&table);
  r->TraiterResultat(Succes(), 1, O::OOT_ContinuerSiErreur);
  r->TraiterResultat(Erreur(), 3, O::OOT_ContinuerSiErreur);
  r->TraiterResultat(Annulation(), 4, O::OOT_ContinuerSiErreur);
  core::TBinaryFormatter f;
  f.SerialiserInterface(static_cast<core::IInterface*>(static_cast<IResultatOperationTableau*>(r.Get())),
                        core::TFSComplet::Format());
  f.Stream()->SetPosition(0);
  auto lu = core::Interroger<IResultatOperationTableau>(f.DeserialiserInterface(core::TFSComplet::Format()).Get());
  InstallerRechercheTableNumerotee(nullptr);
  // Without the table the stored idents show through.
  f.Stream()->SetPosition(0);
  auto brut = core::Interroger<IResultatOperationTableau>(f.DeserialiserInterface(core::TFSComplet::Format()).Get());
  ASSERT_TRUE(brut);
  EXPECT_EQ(brut->GetEchecs(), (std::vector<Cardinal>{30, 40}));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetNombreSucces(), 1);
  EXPECT_EQ(lu->GetEchecs(), (std::vector<Cardinal>{3, 4}));
  EXPECT_EQ(lu->GetAnnulations(), (std::vector<Cardinal>{4}));
  EXPECT_EQ(lu->NombreFils(), 2);
  EXPECT_TRUE(lu->GetEstUneErreur());
  EXPECT_EQ(f.Stream()->Restant(), 0);
}

}  // namespace
}  // namespace app
