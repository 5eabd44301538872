#include "objectdb/Verificateurs.h"

#include <gtest/gtest.h>

#include "objectdb/BaseReseauEssai_test.h"

namespace objectdb::verificateurs_test {
namespace {

using core::TLibereur;
using essai::TBaseEssai;
using essai::TypeMatiere;

// A subject's coefficient must not be negative; the correction sets it to 0
// (or, when told, corrects nothing that helps).
class TVerifCoefficient : public TVerificationArticle {
 public:
  explicit TVerifCoefficient(bool ACorrige = false, bool AInefficace = false)
      : FCorrige(ACorrige), FInefficace(AInefficace) {}
  TRef<core::IErreur> Tester(TOptionsVerificationArticle&) override {
    ++Tests;
    auto* m = static_cast<const TypeMatiere*>(GetArticle());
    if (m->Coefficient >= 0) return {};
    return GenerationErreurStandard(u"Coefficient négatif", 0);
  }
  TRef<core::IErreur> Corriger(TOptionsVerificationArticle& AOptions) override {
    if (!FCorrige) return TVerificationArticle::Corriger(AOptions);
    TypeMatiere m = *static_cast<const TypeMatiere*>(GetArticle());
    m.Coefficient = FInefficace ? -1 : 0;
    return ModificationArticle(NumeroArticleCourant(), &m);
  }
  bool FCorrige, FInefficace;
  Integer Tests = 0;
};

class TVerifTout : public TVerificationArticle {
 public:
  TRef<core::IErreur> Tester(TOptionsVerificationArticle&) override {
    ++Tests;
    return {};
  }
  Integer Tests = 0;
};

template <class T, class... A>
std::unique_ptr<T, TLibereur> Nouveau(A&&... args) {
  return std::unique_ptr<T, TLibereur>(core::Creer<T>(std::forward<A>(args)...));
}

// One subject per coefficient, "Ma", "Mb"... in order.
void Matieres(TBaseEssai& ABase, std::initializer_list<Integer> ACoefficients) {
  for (Integer c : ACoefficients) {
    TypeMatiere m;
    m.Libelle = u"M" + String(1, char16_t(u'a' + ABase.Matieres->NombreArticles()));
    m.Coefficient = c;
    m.Ident = ABase.Matieres->NombreArticles() + 1;
    ABase.Matieres->CreerArticle(m);
  }
}

class Verificateurs : public ::testing::Test {
 protected:
  Verificateurs() { Matieres(Base, {2, -1, 3, -4}); }
  TRef<core::IErreur> Verifier(TVerificationArticle* AVerif, TypeOptionsVerification AOptions) {
    core::TOptionsVerification options(AOptions);
    return TVerificateurTable::VerifierUnitaire(&Base, Base.Matieres, &options,
                                                std::unique_ptr<TVerificationArticle, TLibereur>(AVerif));
  }
  static TypeOptionsVerification Options(std::initializer_list<TypeOptionVerification> AOptions) {
    return TypeOptionsVerification(AOptions);
  }
  TBaseEssai Base;
};

TEST_F(Verificateurs, WithoutAnEffectiveFixEachFaultyRecordIsCheckedAndReportedOnce) {
  auto e = Verifier(core::Creer<TVerifCoefficient>().release(), Options({TypeOptionVerification::OV_AvecCorrection}));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Coefficient négatif (Table " + Base.Matieres->ClassName() +
                                 u" ArticleNumero 2)\r\nCoefficient négatif (Table " + Base.Matieres->ClassName() +
                                 u" ArticleNumero 4)");
}

TEST_F(Verificateurs, TheFixIsCheckedAgain) {
  auto e = Verifier(core::Creer<TVerifCoefficient>(true).release(), Options({TypeOptionVerification::OV_AvecCorrection}));
  ASSERT_TRUE(e);
  EXPECT_NE(e->GetMessage().find(u"Modification article effectuée"), String::npos);
  for (Cardinal n : Base.Matieres->NumerosArticles()) EXPECT_GE(Base.Matieres->Get(n).Coefficient, 0);
  // Without correction the records are left as they are.
  Base.Matieres->ModifierArticle(2, TypeMatiere{2, u"Mb", -7});
  Verifier(core::Creer<TVerifCoefficient>(true).release(), Options({TypeOptionVerification::OV_AvecTrace}));
  EXPECT_EQ(Base.Matieres->Get(2).Coefficient, -7);
}

TEST_F(Verificateurs, AFixWithoutEffectIsAbandoned) {
  auto e = Verifier(core::Creer<TVerifCoefficient>(true, true).release(), Options({TypeOptionVerification::OV_AvecCorrection}));
  ASSERT_TRUE(e);
  EXPECT_NE(e->GetMessage().find(u"Correction sans effet, abandonnée"), String::npos);
}

TEST_F(Verificateurs, StopOnErrorEndsTheTableAndTheBase) {
  class TVerifBase : public TVerificateurBase {
   public:
    explicit TVerifBase(TBaseEssai* B) : TVerificateurBase(B), FBase(B) {}
    void InitialiserVerificateursTables() override {
      // Stopping at the first error is nobody's default: each level opts in.
      const auto tout = TypeOptionsVerification::Plein();
      auto t = Nouveau<TVerificateurTable>(FBase, FBase->Matieres, false);
      t->SetOptionsVerification(tout);
      auto v = Nouveau<TVerifCoefficient>();
      v->SetOptionsVerification(tout);
      Premier = v.get();
      t->AjouterVerificationArticle(std::move(v));
      AjouterVerificateurTable(std::move(t));
    }
    TBaseEssai* FBase;
    TVerifCoefficient* Premier = nullptr;
  };
  auto base = Nouveau<TVerifBase>(&Base);
  core::TOptionsVerification options(
      Options({TypeOptionVerification::OV_AvecCorrection, TypeOptionVerification::OV_ArretSurErreur}));
  base->SetOptionsVerification(options.FOptionsVerification);
  Base.Matieres->AccederParNumero(3);
  auto e = base->Verifier(&options);
  ASSERT_TRUE(e);
  // Records 1 and 2 only; the failing one ended the run.
  EXPECT_EQ(base->Premier->Tests, 2);
  EXPECT_EQ(base->TablesEnErreur(), std::vector<Integer>{0});
  EXPECT_EQ(e->GetMessage(), u"TVerificateurBase.Verifier : Erreur de vérification");
  // The current records are back, and the base verifier is off until switched on.
  EXPECT_EQ(Base.Matieres->NumArticleCourant, 3u);
  EXPECT_FALSE(base->GetVerificationActive());
  EXPECT_FALSE(base->Verifier(&options));
  // The marks table has no verifier: skipped.
  EXPECT_EQ(base->GetVerificateurTable(Base.Notes), nullptr);
}

TEST_F(Verificateurs, ADeletionStopsTheRecordsOtherChecksButNotTheTable) {
  auto t = Nouveau<TVerificateurTable>(&Base, Base.Matieres, false);
  t->AjouterVerificationArticle(Nouveau<TVerificationArticleCorrectionSuppression>());
  class TSupprimeNegatifs : public TVerificationArticleCorrectionSuppression {
   public:
    TRef<core::IErreur> Tester(TOptionsVerificationArticle&) override {
      auto* m = static_cast<const TypeMatiere*>(GetArticle());
      return m->Coefficient < 0 ? GenerationErreurStandard(u"Négatif", 0) : TRef<core::IErreur>();
    }
  };
  t->EnleverVerificationArticle<TVerificationArticleCorrectionSuppression>();
  EXPECT_EQ(t->NombreVerifications(), 0u);
  t->AjouterVerificationArticle(Nouveau<TSupprimeNegatifs>());
  auto tout = Nouveau<TVerifTout>();
  TVerifTout* apres = tout.get();
  t->AjouterVerificationArticle(std::move(tout));
  core::TOptionsVerification options(Options({TypeOptionVerification::OV_AvecCorrection}));
  auto e = t->Verifier(&options);
  ASSERT_TRUE(e);
  EXPECT_EQ(Base.Matieres->NombreArticles(), 2u);
  // The check after the deletion ran on the two sound records only.
  EXPECT_EQ(apres->Tests, 2);
  EXPECT_NE(e->GetMessage().find(u"Suppression article effectuée"), String::npos);
}

// Checks that read the record only through GetArticle() walk the table
// without its window: the same tests, deletions and text as a positioned
// walk, and the table left on the same last record with its window filled.
TEST_F(Verificateurs, AWalkWithoutTheWindowFindsAndLeavesWhatAPositionedWalkDoes) {
  class TSupprimeNegatifs : public TVerificationArticleCorrectionSuppression {
   public:
    explicit TSupprimeNegatifs(bool AFenetre) : FFenetre(AFenetre) {}
    TRef<core::IErreur> Tester(TOptionsVerificationArticle&) override {
      ++Tests;
      auto* m = static_cast<const TypeMatiere*>(GetArticle());
      return m->Coefficient < 0 ? GenerationErreurStandard(u"Négatif", 0) : TRef<core::IErreur>();
    }
    bool LitLaFenetre() const override { return FFenetre; }
    bool FFenetre;
    Integer Tests = 0;
  };
  struct TFin {
    Integer Tests;
    Cardinal Nombre, Courant;
    String Texte, Fenetre;
  };
  const auto parcours = [](bool AFenetre, Integer ADernierCoefficient) {
    TBaseEssai base;
    Matieres(base, {2, -1, 3, ADernierCoefficient});
    base.Matieres->AccederParNumero(1);
    auto t = Nouveau<TVerificateurTable>(&base, base.Matieres, false);
    auto v = Nouveau<TSupprimeNegatifs>(AFenetre);
    TSupprimeNegatifs* verif = v.get();
    t->AjouterVerificationArticle(std::move(v));
    core::TOptionsVerification options(Options({TypeOptionVerification::OV_AvecCorrection}));
    auto e = t->Verifier(&options);
    const auto* fenetre = static_cast<const TypeMatiere*>(base.Matieres->FPointeurFenetre);
    return TFin{verif->Tests, static_cast<Cardinal>(base.Matieres->NombreArticles()), base.Matieres->NumArticleCourant,
                e ? e->GetMessage() : String(), fenetre ? fenetre->Libelle : String()};
  };
  // The last record sound (the walk ends on it), then wrong (deleted).
  for (Integer dernier : {5, -4}) {
    SCOPED_TRACE(dernier);
    const TFin positionne = parcours(true, dernier);
    const TFin libre = parcours(false, dernier);
    EXPECT_EQ(libre.Tests, 4);
    EXPECT_EQ(libre.Tests, positionne.Tests);
    EXPECT_EQ(libre.Nombre, positionne.Nombre);
    EXPECT_EQ(libre.Texte, positionne.Texte);
    EXPECT_NE(libre.Texte.find(u"Suppression article effectuée"), String::npos);
    EXPECT_EQ(libre.Courant, positionne.Courant);
    EXPECT_EQ(libre.Fenetre, positionne.Fenetre);
  }
  EXPECT_EQ(parcours(false, 5).Courant, 4u);
  EXPECT_EQ(parcours(false, 5).Fenetre, u"Md");
  EXPECT_EQ(parcours(false, -4).Courant, 0u);
}

// Checks that answer from the record handed to them reach what their full
// runs reach: the same problems, corrections and records seen by the next
// check (a record a full run corrected is never handed stale), and an
// ignoring filter still asked of every record; only failing records go
// through Tester.
TEST_F(Verificateurs, ChecksAnsweringFromTheHandedRecordFindAndFixWhatTheirFullRunsDo) {
  class TPositif : public TVerificationArticle {
   public:
    explicit TPositif(bool ADirect) : FDirect(ADirect) {}
    bool TestReussi(const void* AArticle) override {
      return FDirect && static_cast<const TypeMatiere*>(AArticle)->Coefficient >= 0;
    }
    TRef<core::IErreur> Tester(TOptionsVerificationArticle&) override {
      ++Tests;
      auto* m = static_cast<const TypeMatiere*>(GetArticle());
      return m->Coefficient >= 0 ? TRef<core::IErreur>() : GenerationErreurStandard(u"Coefficient négatif", 0);
    }
    TRef<core::IErreur> Corriger(TOptionsVerificationArticle&) override {
      TypeMatiere m = *static_cast<const TypeMatiere*>(GetArticle());
      m.Coefficient = 0;
      return ModificationArticle(NumeroArticleCourant(), &m);
    }
    bool LitLaFenetre() const override { return false; }
    bool FDirect;
    Integer Tests = 0;
  };
  // Notes the coefficient of every record it is asked about.
  class TVu : public TVerificationArticle {
   public:
    TVu(bool ADirect, TRef<IIgnorerVerificationArticle> AIgnorer)
        : TVerificationArticle(std::move(AIgnorer)), FDirect(ADirect) {}
    bool TestReussi(const void* AArticle) override {
      if (!FDirect) return false;
      Vus.push_back(static_cast<const TypeMatiere*>(AArticle)->Coefficient);
      return true;
    }
    TRef<core::IErreur> Tester(TOptionsVerificationArticle&) override {
      Vus.push_back(static_cast<const TypeMatiere*>(GetArticle())->Coefficient);
      return {};
    }
    bool LitLaFenetre() const override { return false; }
    bool FDirect;
    std::vector<Integer> Vus;
  };
  class TCompteIgnorer : public core::TObjetInterfacable, public IIgnorerVerificationArticle {
   public:
    TCompteIgnorer() : core::TObjetInterfacable(true) {}
    bool IgnorerVerification(Cardinal, const void*) override { return ++Appels == 2; }
    Integer Appels = 0;

   protected:
    bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
      return Offrir<IIgnorerVerificationArticle>(this, AIID, AObjet) ||
             core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
    }
  };
  struct TFin {
    String Texte;
    std::vector<Integer> Coefficients, Vus;
    Integer Ignores, Tests;
  };
  const auto parcours = [](bool ADirect, bool AAvecIgnorer) {
    TBaseEssai base;
    Matieres(base, {2, -1, 3, -4});
    auto ignorer = AAvecIgnorer ? core::CreerRef<TCompteIgnorer>() : core::TRef<TCompteIgnorer>();
    auto t = Nouveau<TVerificateurTable>(&base, base.Matieres, false);
    auto p = Nouveau<TPositif>(ADirect);
    auto v = Nouveau<TVu>(ADirect, ignorer ? TRef<IIgnorerVerificationArticle>(ignorer.Get())
                                           : TRef<IIgnorerVerificationArticle>());
    TPositif* positif = p.get();
    TVu* vu = v.get();
    t->AjouterVerificationArticle(std::move(p));
    t->AjouterVerificationArticle(std::move(v));
    core::TOptionsVerification options(Options({TypeOptionVerification::OV_AvecCorrection}));
    auto e = t->Verifier(&options);
    TFin fin{e ? e->GetMessage() : String(), {}, vu->Vus, ignorer ? ignorer->Appels : 0, positif->Tests};
    for (Cardinal n : base.Matieres->NumerosArticles()) fin.Coefficients.push_back(base.Matieres->Lire(n)->Coefficient);
    return fin;
  };
  for (bool ignorer : {false, true}) {
    SCOPED_TRACE(ignorer);
    const TFin complet = parcours(false, ignorer);
    const TFin direct = parcours(true, ignorer);
    EXPECT_EQ(direct.Texte, complet.Texte);
    EXPECT_NE(direct.Texte.find(u"Modification article effectuée"), String::npos);
    EXPECT_EQ(direct.Coefficients, (std::vector<Integer>{2, 0, 3, 0}));
    EXPECT_EQ(direct.Coefficients, complet.Coefficients);
    EXPECT_EQ(direct.Vus, complet.Vus);
    EXPECT_EQ(direct.Ignores, complet.Ignores);
    EXPECT_EQ(direct.Tests, complet.Tests - 2) << "the two sound records answered from the handed record";
  }
  EXPECT_EQ(parcours(true, false).Vus, (std::vector<Integer>{2, 0, 3, 0}));
  EXPECT_EQ(parcours(true, true).Vus, (std::vector<Integer>{2, 3, 0})) << "the second record ignored";
  EXPECT_EQ(parcours(true, true).Ignores, 4);
}

}  // namespace
}  // namespace objectdb::verificateurs_test
