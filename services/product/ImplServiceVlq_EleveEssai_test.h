#pragma once
// A product base with the students' service, the class-membership service
// and the four relation services of a student, the base's own list being
// the test's; fakes of the services the deletion and the creation call
// (each call in the journal), the brevet-information fake writing rows of
// the brevet table's provisional declaration and answering the lookup of a
// student's row, and the school year from 1 September 2025.
#include <gtest/gtest.h>

#include <map>

#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/queries/EssaiVisu_test.h"
#include "objectdb/Xi.h"
#include "platform/ContexteProcessus.h"
#include "services/product/ImplServiceVlq_Eleve.h"
#include "services/product/ImplServiceVlq_RelationClasseEleve.h"
#include "services/product/ImplServiceVlq_RelationEleveService.h"
#include "services/product/ImplServiceVlq_RelationMatiereEleve.h"
#include "services/product/ImplServiceVlq_RelationMetaMatiereEleve.h"
#include "services/product/ImplServiceVlq_RelationPeriodeNotationEleve.h"
#include "services/product/ImplServiceVlq_EleveTables_test.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai {

namespace as = model::assessment;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using OOT = objectdb::TypeOptionOperationTableau;

inline void PersisterTablesEleve(TCoteVlq& C) { PersisterTablesEleve(C.Net, *C.Base); }

// Counts the writes of rows already there.
class TCompteurModifications : public objectdb::THookXi {
 public:
  void ApresModification(Cardinal) override { ++Nombre; }
  int Nombre = 0;
};

class TEssaiEleves : public ::testing::Test {
 protected:
  static constexpr core::TDateTime kRentree = 45901;  // 1 September 2025

  TEssaiEleves() {
    platform::ReinitialiserContexteProcessus();
    PersisterTablesEleve(C);
    C.Base->SetListeProxies(&C.Liste);
    C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(kRentree, kRentree + 364, true);
    S = &C.Creer<TServiceEleve>();
    Classes = &C.Creer<TServiceRelationClasseEleve>();
    Matieres = &C.Creer<TServiceRelationMatiereEleve>();
    Metas = &C.Creer<TServiceRelationMetaMatiereEleve>();
    Bonus = &C.Creer<TServiceRelationEleveService>();
    Periodes = &C.Creer<TServiceRelationPeriodeNotationEleve>();
    Faux.Recenser<mc::IServicePhotos>().Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp == "SupprimerPhoto") PhotosSupprimees.push_back(*static_cast<Cardinal*>(A[1]));
    };
    Faux.Recenser<mc::IServiceLettreEnvoyeeQdr>();
    Faux.Recenser<mc::IServiceSMSEnvoyeQdr>();
    // The brevet rows are made and deleted for real; the lookup reads what the fake made.
    Faux.Recenser<mc::IServiceInfosBrevetEleve>().Reaction = [this](const std::string& AOp, void* const* A) {
      auto& t = *C.Base->XiInfosBrevetEleve();
      if (AOp == "Creer") {
        const Cardinal n = Ligne(&t, [](as::TypeInfosBrevetEleve&) {});
        Brevets[*static_cast<Cardinal*>(A[1])] = n;
        *static_cast<Cardinal*>(A[3]) = n;
      } else if (AOp == "Supprimer") {
        const Cardinal n = *static_cast<Cardinal*>(A[1]);
        t.DetruireCS(n);
        std::erase_if(Brevets, [n](const auto& e) { return e.second == n; });
      }
    };
    CrochetsEleve().InfosBrevetDEleve = [this](model::queries::TBaseXiVlq&, Cardinal AEleve) {
      const auto it = Brevets.find(AEleve);
      return it == Brevets.end() ? Cardinal{0} : it->second;
    };
  }
  ~TEssaiEleves() override {
    CrochetsEleve() = {};
    C.Liste.Vider();
    C.Base->SetListeProxies(nullptr);
    platform::ReinitialiserContexteProcessus();
  }

  as::TXiEleve& T() { return *C.Base->XiEleve(); }
  as::TypeEleve Get(Cardinal n) { return T().Get(n); }
  Cardinal Eleve(const String& ANom, const String& APrenom = u"Jean", core::TDateTime ANaissance = 40000) {
    return Ligne(&T(), [&](as::TypeEleve& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.InfoNaissance.Date = ANaissance;
    });
  }
  Cardinal Classe(const String& ANom) {
    return Ligne(C.Base->XiClasse(), [&](as::TypeClasse& c) { c.Nom = ANom; });
  }
  Cardinal Membre(Cardinal AClasse, Cardinal AEleve, core::TDateTime ADebut, core::TDateTime AFin) {
    return Ligne(C.Base->XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
      r.NumeroClasse = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }
  Cardinal Matiere(const String& ACode) {
    return Ligne(C.Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
    });
  }
  // A mark of the student in an assignment of that date (its teaching
  // service names no teacher: the test needs only the date).
  Cardinal Note(Cardinal AEleve, core::TDateTime ADate) {
    auto* services = C.Base->XiService();
    services->SetAutoriserTousReferencementsNuls(true);
    const Cardinal service = Ligne(services, [](as::TypeService&) {});
    const Cardinal devoir = Ligne(C.Base->XiDevoir(), [&](as::TypeDevoir& d) {
      d.NumeroService = service;
      d.DateDevoir = ADate;
    });
    return Ligne(C.Base->XiNoteDEleve(), [&](as::TypeNoteDEleve& n) {
      n.NumeroEleve = AEleve;
      n.NumeroDevoir = devoir;
    });
  }
  Cardinal Groupe(const String& ANom) {
    return Ligne(C.Base->XiGroupe(), [&](as::TypeGroupe& g) { g.Nom = ANom; });
  }
  Cardinal MembreGroupe(Cardinal AGroupe, Cardinal AEleve, core::TDateTime ADebut, core::TDateTime AFin) {
    return Ligne(C.Base->XiRelationGroupeEleve(), [&](as::TypeRelationGroupeEleve& r) {
      r.NumeroGroupe = AGroupe;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }
  core::TCardinalDynArray MembresDe(Cardinal AEleve) {
    return C.Base->XiRelationClasseEleve()->NumerosArticlesDEleveNumero(AEleve);
  }
  static String Hexa(const String& ALogin) { return core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(ALogin)); }
  static String LoginDe(const as::TypeEleve& AEleve) { return core::LoginCrypteVersChaine(AEleve.Login); }
  static String Vide() { return core::LoginCrypteVersChaine(core::ChaineVersLoginCrypte(u"")); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  std::map<Cardinal, Cardinal> Brevets;  // student -> brevet row
  std::vector<Cardinal> PhotosSupprimees;
  TServiceEleve* S = nullptr;
  TServiceRelationClasseEleve* Classes = nullptr;
  TServiceRelationMatiereEleve* Matieres = nullptr;
  TServiceRelationMetaMatiereEleve* Metas = nullptr;
  TServiceRelationEleveService* Bonus = nullptr;
  TServiceRelationPeriodeNotationEleve* Periodes = nullptr;
};

}  // namespace services::product::essai
