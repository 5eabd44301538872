// The history service: fathers deleted with their children, the setters'
// checks, and the purges of the array deletion.
#include "services/product/ImplServiceVlq_Historique.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/ImplServiceQdr_ClasseHistorique.h"
#include "services/shared/ImplServiceQdr_EleveHistorique.h"

namespace services::product::essai::impl_service_vlq_historique_test {
namespace {

using ::testing::ElementsAre;
using model::queries::essai::Ligne;
namespace as = model::assessment;
namespace mc = model::contracts;
using OOT = objectdb::TypeOptionOperationTableau;
using GC = as::TypeGenreClasseHistorique;
using GE = as::TypeGenreEleveHistorique;
using GP = as::TypeGenreProfesseurHistorique;

template <class E, class C>
E Vers(C AValeur) {
  return static_cast<E>(static_cast<uint8_t>(AValeur));
}

class THistorique : public ::testing::Test {
 protected:
  THistorique() {
    C.Persister(C.Base->XiClasse(), u"Classe");
    C.Persister(C.Base->XiClasseHistorique(), u"ClasseHistorique");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiEleveHistorique(), u"EleveHistorique");
    C.Persister(C.Base->XiProfesseurHistorique(), u"ProfesseurHistorique");
    H = &C.Creer<TServiceHistorique>();
  }
  // The fakes go before the list that holds their proxies: empty it first.
  ~THistorique() override { C.Liste.Vider(); }
  as::TXiHistorique& T() { return *C.Base->XiHistorique(); }
  // A row of a year of its own: no two rows share the ten keys of the
  // table's unique index.
  template <class F>
  Cardinal Rangee(F ARemplir) {
    const Cardinal annee = ++FAnnee;
    return Ligne(&T(), [&](as::TypeHistorique& h) {
      h.Annee = annee;
      ARemplir(h);
    });
  }
  Cardinal FAnnee = 2000;
  as::TypeHistorique Get(Cardinal n) { return T().Get(n); }
  Cardinal Pere() {
    return Rangee([](as::TypeHistorique& h) { h.EstPere = true; });
  }
  Cardinal Fils(Cardinal APere, bool AEstPere = false) {
    const Cardinal ident = Get(APere).Ident;
    return Rangee([&](as::TypeHistorique& h) {
      h.IdentHistoriquePere = ident;
      h.EstPere = AEstPere;
    });
  }
  Cardinal ClassePassee(const String& ANom = u"3A") {
    return Ligne(C.Base->XiClasseHistorique(), [&](model::shared::TypeClasseHistorique& c) { c.Nom = ANom; });
  }
  Cardinal DeLaClasse(Cardinal AClasse) {
    return Rangee([&](as::TypeHistorique& h) {
      h.GenreClasseHistorique = GC::CH_ClasseHistorique;
      h.NumeroClasse = AClasse;
    });
  }
  // The real services of the past-year classes and students, a fake for
  // each other service the purges call.
  void ServicesDesPurges() {
    C.Creer<shared::TServiceClasseHistorique>();
    C.Creer<shared::TServiceEleveHistorique>();
    Faux.Recenser<mc::IServiceProfesseurHistorique>();
    Faux.Recenser<mc::IServiceEleve>();
  }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TServiceHistorique* H = nullptr;
};

TEST_F(THistorique, DeletingAFatherDeletesItsChildrenAndDeletingAChildLeavesTheFather) {
  const Cardinal pere = Pere(), a = Fils(pere), b = Fils(pere), autre = Pere();
  const Cardinal c = Fils(autre);
  EXPECT_EQ(T().NumerosHistoriquesFilsDHistoriqueNumero(pere), (TCardinalDynArray{a, b}));
  EXPECT_FALSE(H->Supprimer(pere));
  for (const Cardinal n : {pere, a, b}) EXPECT_FALSE(T().Existe(n)) << n;
  EXPECT_FALSE(H->Supprimer(c));
  EXPECT_TRUE(T().Existe(autre));
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(THistorique, AChildThatCannotGoKeepsTheFatherAndEveryChild) {
  // A child not marked as a father still has a child of its own: its
  // destruction is refused, and the whole deletion rolls back.
  const Cardinal pere = Pere(), a = Fils(pere), b = Fils(pere);
  const Cardinal petit = Fils(b);
  EXPECT_NE(Message([&] { core::IgnorerResultat(H->Supprimer(pere), u"it raises"); }), "no exception");
  for (const Cardinal n : {pere, a, b, petit}) EXPECT_TRUE(T().Existe(n)) << n;
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(THistorique, DeletionRefusesZeroAndAMissingRow) {
  EXPECT_NE(Message([&] { core::IgnorerResultat(H->Supprimer(0), u"it raises"); }), "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(H->Supprimer(999), u"it raises"); }), "no exception");
}

TEST_F(THistorique, ClassNumbersAreCheckedInTheTableOfTheirKindAndZeroClearsThem) {
  const Cardinal passee = ClassePassee();
  const Cardinal h = Rangee([](as::TypeHistorique&) {});
  EXPECT_FALSE(H->ModifierNumeroClasse(h, Vers<mc::TypeGenreClasseHistorique>(GC::CH_ClasseHistorique), passee));
  EXPECT_EQ(Get(h).NumeroClasse, passee);
  EXPECT_EQ(Get(h).GenreClasseHistorique, GC::CH_ClasseHistorique);
  // The past-year class is no class of the year.
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(
                  H->ModifierNumeroClasse(h, Vers<mc::TypeGenreClasseHistorique>(GC::CH_Classe), passee + 50),
                  u"it raises");
            }),
            "no exception");
  EXPECT_EQ(Get(h).NumeroClasse, passee);
  EXPECT_FALSE(H->ModifierNumeroClasse(h, Vers<mc::TypeGenreClasseHistorique>(GC::CH_ClasseHistorique), 0));
  EXPECT_EQ(Get(h).NumeroClasse, 0u);
  EXPECT_EQ(Get(h).GenreClasseHistorique, GC::CH_ClasseHistorique);
}

TEST_F(THistorique, StudentNumbersAreCheckedInTheTableOfTheirKindAndZeroIsRefused) {
  const Cardinal eleve = Ligne(C.Base->XiEleve(), [](as::TypeEleve& e) { e.Nom = u"MARTIN"; });
  const Cardinal ancien =
      Ligne(C.Base->XiEleveHistorique(), [](model::shared::TypeEleveHistorique& e) { e.Nom = u"DURAND"; });
  const Cardinal h = Rangee([](as::TypeHistorique&) {});
  const auto eh = Vers<mc::TypeGenreEleveHistorique>(GE::EH_EleveHistorique);
  const auto ee = Vers<mc::TypeGenreEleveHistorique>(GE::EH_Eleve);
  EXPECT_FALSE(H->ModifierNumeroEleve(h, ee, eleve));
  EXPECT_EQ(Get(h).NumeroEleve, eleve);
  for (const Cardinal refuse : {Cardinal{0}, ancien + eleve + 10}) {
    EXPECT_NE(Message([&] { core::IgnorerResultat(H->ModifierNumeroEleve(h, eh, refuse), u"it raises"); }),
              "no exception")
        << refuse;
    EXPECT_NE(Message([&] { core::IgnorerResultat(H->ModifierNumeroEleve(h, ee, refuse), u"it raises"); }),
              "no exception")
        << refuse;
  }
  EXPECT_EQ(Get(h).NumeroEleve, eleve);
  EXPECT_EQ(Get(h).GenreEleveHistorique, GE::EH_Eleve);
  EXPECT_FALSE(H->ModifierNumeroEleve(h, eh, ancien));
  EXPECT_EQ(Get(h).NumeroEleve, ancien);
  EXPECT_EQ(Get(h).GenreEleveHistorique, GE::EH_EleveHistorique);
}

TEST_F(THistorique, AveragesKeepTheirLowSixteenBits) {
  const Cardinal h = Rangee([](as::TypeHistorique&) {});
  EXPECT_FALSE(H->ModifierMoyenneEleve(h, 70000));
  EXPECT_FALSE(H->ModifierMoyenneClasse(h, 65535));
  EXPECT_EQ(Get(h).MoyenneEleve, 4464);
  EXPECT_EQ(Get(h).MoyenneClasse, 65535);
}

TEST_F(THistorique, TheFatherIsNamedByTheIdentOfAnExistingRow) {
  const Cardinal pere = Pere();
  const Cardinal h = Rangee([](as::TypeHistorique&) {});
  EXPECT_NE(Message([&] { core::IgnorerResultat(H->ModifierIdentPere(h, 0), u"it raises"); }), "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(H->ModifierIdentPere(h, Get(pere).Ident + 100), u"it raises"); }),
            "no exception");
  EXPECT_EQ(Get(h).IdentHistoriquePere, 0u);
  EXPECT_FALSE(H->ModifierIdentPere(h, Get(pere).Ident));
  EXPECT_EQ(Get(h).IdentHistoriquePere, Get(pere).Ident);
  EXPECT_EQ(T().NumerosHistoriquesFilsDHistoriqueNumero(pere), TCardinalDynArray{h});
}

TEST_F(THistorique, TheArrayDeletionPurgesThePastYearClassItsLastRowsNamedButSupprimerDoesNot) {
  ServicesDesPurges();
  const Cardinal gardee = ClassePassee(u"3A"), purgee = ClassePassee(u"3B");
  const Cardinal g = DeLaClasse(gardee), p1 = DeLaClasse(purgee), p2 = DeLaClasse(purgee);
  EXPECT_FALSE(H->Supprimer(g));
  EXPECT_TRUE(C.Base->XiClasseHistorique()->Existe(gardee));
  const TRef<core::IResultat> r = H->SupprimerTableau({p1, p2}, OOT::OOT_AnnulerSiErreur);
  EXPECT_FALSE(r && r->GetEstUneErreur());
  EXPECT_FALSE(T().Existe(p1));
  EXPECT_FALSE(T().Existe(p2));
  // Every past-year class nothing names goes, the one emptied before too.
  EXPECT_FALSE(C.Base->XiClasseHistorique()->Existe(purgee));
  EXPECT_FALSE(C.Base->XiClasseHistorique()->Existe(gardee));
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(THistorique, APurgeWithNoRowCallsNoService) {
  // No service of the purges is registered: a call would raise.
  const Cardinal h = Rangee([](as::TypeHistorique&) {});
  EXPECT_FALSE(H->SupprimerTableau({h}, OOT::OOT_AnnulerSiErreur));
  EXPECT_FALSE(T().Existe(h));
}

TEST_F(THistorique, AStudentKeptForTheHistoryIsPurgedOnceNoRowNamesHim) {
  ServicesDesPurges();
  const Cardinal garde = Ligne(C.Base->XiEleve(), [](as::TypeEleve& e) {
    e.Nom = u"ANCIEN";
    e.Historique = true;
  });
  const Cardinal courant = Ligne(C.Base->XiEleve(), [](as::TypeEleve& e) { e.Nom = u"COURANT"; });
  const auto ligne = [&](Cardinal e) {
    return Rangee([&](as::TypeHistorique& h) {
      h.GenreEleveHistorique = GE::EH_Eleve;
      h.NumeroEleve = e;
    });
  };
  const Cardinal a = ligne(garde), b = ligne(garde), c = ligne(courant);
  ASSERT_TRUE(core::essai::SansErreur(H->SupprimerTableau({a, c}, OOT::OOT_ContinuerSiErreur)));
  EXPECT_TRUE(Faux.Journal.empty()) << "a row still names him";
  ASSERT_TRUE(core::essai::SansErreur(H->SupprimerTableau({b}, OOT::OOT_ContinuerSiErreur)));
  EXPECT_THAT(Faux.Journal, ElementsAre("Eleve.SupprimerTableau([" + std::to_string(garde) + "],_)"));
}

TEST_F(THistorique, PastYearTeachersAndStudentsNothingNamesArePurgedAndTheResultIsTheDeletions) {
  ServicesDesPurges();
  const Cardinal prof = Ligne(C.Base->XiProfesseurHistorique(), [](model::shared::TypeProfesseurHistorique& p) {
    p.Nom = u"DUPONT";
    p.Prenom = u"Jean";
  });
  const Cardinal nomme = Ligne(C.Base->XiProfesseurHistorique(), [](model::shared::TypeProfesseurHistorique& p) {
    p.Nom = u"DURAND";
    p.Prenom = u"Paul";
  });
  const Cardinal eleve =
      Ligne(C.Base->XiEleveHistorique(), [](model::shared::TypeEleveHistorique& e) { e.Nom = u"PETIT"; });
  Rangee([&](as::TypeHistorique& h) {
    h.GenreProfesseurHistorique = GP::PH_ProfesseurHistorique;
    h.NumeroProfesseur = nomme;
  });
  const TRef<core::IResultat> r = H->SupprimerTableau({999}, OOT::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur()) << "the missing row, not the purges";
  EXPECT_THAT(Faux.Journal, ElementsAre("ProfesseurHistorique.SupprimerTableau([" + std::to_string(prof) + "],_)"));
  EXPECT_FALSE(C.Base->XiEleveHistorique()->Existe(eleve));
}

TEST_F(THistorique, APurgeWhoseServiceIsMissingRaisesAfterTheRowsAreDeleted) {
  const Cardinal h = Rangee([](as::TypeHistorique&) {});
  ClassePassee();
  EXPECT_THAT(Message([&] { core::IgnorerResultat(H->SupprimerTableau({h}, OOT::OOT_AnnulerSiErreur), u"it raises"); }),
              ::testing::HasSubstr("Service non recensé"));
  EXPECT_FALSE(T().Existe(h));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_historique_test
