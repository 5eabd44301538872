#pragma once
// The tests' own registry of table comparers over two product bases: the
// shared tables' comparers and the product ones described here.
#include <array>
#include <memory>
#include <utility>

#include "compare/comparers/ComparateursVlq.h"
#include "compare/comparers/RegistreEssai_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/LigneNeuve.h"

namespace compare::essai {

class TComparateursVlqEssai : public TComparateursEssai {
 public:
  TComparateursVlqEssai(TBaseXiVlq& ASrc, TBaseXiVlq& ADest)
      : TComparateursEssai(ASrc, ADest), FSrc(ASrc), FDest(ADest) {}
  void AfterConstruction() override {
    TComparateursEssai::AfterConstruction();
    CreerComparateursVlq(*this, FSrc, FDest, FTables);
  }
  // The product comparer of a table class.
  template <class X>
  TComparateurVlq& Vlq() {
    return dynamic_cast<TComparateurVlq&>(*FTables.at(typeid(X)));
  }

 private:
  TBaseXiVlq& FSrc;
  TBaseXiVlq& FDest;
};

// Rows made in one base; references given as article numbers of that base.
struct TFabrique {
  TBaseXiVlq& B;
  template <class X, class F>
  Cardinal Ligne(F ARemplir) {
    const Cardinal n = objectdb::CreerLigneNeuve(*B.GetTable<X>(), ARemplir);
    EXPECT_NE(n, 0u) << typeid(X).name();
    return n;
  }
  template <class X>
  Cardinal Ident(Cardinal ANumero) {
    return B.GetTable<X>()->NumeroEnIdent(ANumero);
  }
  Cardinal Professeur(const char16_t* ANom, const char16_t* APrenom) {
    return Ligne<model::shared::TXiProfesseur>([&](model::shared::TypeProfesseur& p) {
      p.Nom = ANom;
      p.Prenom = APrenom;
    });
  }
  Cardinal Matiere(const char16_t* ALibelle) {
    return Ligne<model::shared::TXiMatiere>([&](model::shared::TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.Code = ALibelle;
    });
  }
  Cardinal Classe(const char16_t* ANom) {
    return Ligne<model::assessment::TXiClasse>([&](model::assessment::TypeClasse& c) { c.Nom = ANom; });
  }
  Cardinal Groupe(const char16_t* ANom) {
    return Ligne<model::assessment::TXiGroupe>([&](model::assessment::TypeGroupe& g) { g.Nom = ANom; });
  }
  Cardinal Eleve(const char16_t* ANom, const char16_t* APrenom, double ANaissance) {
    return Ligne<model::assessment::TXiEleve>([&](model::assessment::TypeEleve& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.InfoNaissance.Date = ANaissance;
    });
  }
  // A subject's service when AEstService, else a sub-subject's.
  Cardinal Service(Cardinal AProfesseur, Cardinal AMatiere, bool AEstService, Cardinal AClasse, Cardinal AGroupe) {
    return Ligne<model::assessment::TXiService>([&](model::assessment::TypeService& s) {
      s.NumeroProfesseur = AProfesseur;
      s.NumeroMatiere = AMatiere;
      s.SetEstService(AEstService);
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
    });
  }
  Cardinal Devoir(Cardinal AService, double ACreation) {
    return Ligne<model::assessment::TXiDevoir>([&](model::assessment::TypeDevoir& d) {
      d.NumeroService = AService;
      d.DateCreation = ACreation;
    });
  }
};

// Two empty product bases, the destination registered under its rank; the
// destination's first rows are taken by fillers, so that the two bases number
// their rows apart.
class TEssaiBasesVlq : public ::testing::Test {
 protected:
  TEssaiBasesVlq() { model::queries::TContexteBaseCourante::Recenser(*Dest); }
  ~TEssaiBasesVlq() override { model::queries::TContexteBaseCourante::Retirer(*Dest); }

  TComparateurVlq& C(const std::type_info& AClasse) {
    return dynamic_cast<TComparateurVlq&>(*Comparateurs->FTables.at(AClasse));
  }
  TRef<IComparateurTable> I(const std::type_info& AClasse) { return InterfaceComparateur(C(AClasse)); }
  TRef<IErreur> Comparer(const std::type_info& AClasse, Cardinal A1, Cardinal A2) {
    TRef<IErreur> e;
    I(AClasse)->Comparer(A1, A2, e);
    return e;
  }
  String NonTrouve(const std::type_info& AClasse, Cardinal ANumero) {
    TRef<IErreur> e;
    I(AClasse)->CreerErreurArticleNonTrouve(ANumero, e);
    return e ? e->GetMessage() : String(u"<rien>");
  }
  // A level and a meta-subject in each base: source, destination, source, destination.
  std::array<Cardinal, 4> NiveauxEtMetaMatieres() {
    auto niveau = [](TFabrique& F) { return F.Ligne<model::shared::TXiNiveau>([](model::shared::TypeNiveau& n) { n.Libelle = u"6EME"; }); };
    auto meta = [](TFabrique& F) {
      return F.Ligne<model::shared::TXiMetaMatiere>([](model::shared::TypeMetaMatiere& m) { m.Libelle = u"Maths"; });
    };
    return {niveau(S), niveau(D), meta(S), meta(D)};
  }
  // A pair of twin students, the destination's numbered after a filler.
  std::pair<Cardinal, Cardinal> Eleves() {
    D.Eleve(u"Autre", u"Bob", 38000);
    return {S.Eleve(u"Martin", u"Anne", 38100), D.Eleve(u"Martin", u"Anne", 38100)};
  }

  std::unique_ptr<TBaseXiVlq> Src = TBaseXiVlq::Creer(201);
  std::unique_ptr<TBaseXiVlq> Dest = TBaseXiVlq::Creer(202);
  std::unique_ptr<TComparateursVlqEssai> Comparateurs = core::Creer<TComparateursVlqEssai>(*Src, *Dest);
  TFabrique S{*Src};
  TFabrique D{*Dest};
};

}  // namespace compare::essai
