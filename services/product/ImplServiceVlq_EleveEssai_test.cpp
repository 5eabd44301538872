// The bodies of the students' services fixture, compiled once per test
// binary: its base, services and fakes are built here rather than in every
// test unit.
#include "services/product/ImplServiceVlq_EleveEssai_test.h"

#include <string>

#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"

namespace services::product::essai {

void PersisterTablesEleve(TCoteVlq& C) { PersisterTablesEleve(C.Net, *C.Base); }

TEssaiEleves::TEssaiEleves() {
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
  C.Creer<TServiceInfosBrevetEleve>();
}

Cardinal TEssaiEleves::Brevet(Cardinal AEleve) const {
  return C.Base->XiInfosBrevetEleve()->NumeroArticleDEleveNumero(AEleve);
}

TEssaiEleves::~TEssaiEleves() {
  C.Liste.Vider();
  C.Base->SetListeProxies(nullptr);
  platform::ReinitialiserContexteProcessus();
}

Cardinal TEssaiEleves::Eleve(const String& ANom, const String& APrenom, core::TDateTime ANaissance) {
  return Ligne(&T(), [&](as::TypeEleve& e) {
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.InfoNaissance.Date = ANaissance;
  });
}

Cardinal TEssaiEleves::Classe(const String& ANom) {
  return Ligne(C.Base->XiClasse(), [&](as::TypeClasse& c) { c.Nom = ANom; });
}

Cardinal TEssaiEleves::Membre(Cardinal AClasse, Cardinal AEleve, core::TDateTime ADebut, core::TDateTime AFin) {
  return Ligne(C.Base->XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
    r.NumeroClasse = AClasse;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
  });
}

Cardinal TEssaiEleves::Matiere(const String& ACode) {
  return Ligne(C.Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
    m.Code = ACode;
    m.Libelle = ACode;
  });
}

Cardinal TEssaiEleves::Note(Cardinal AEleve, core::TDateTime ADate) {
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

Cardinal TEssaiEleves::Groupe(const String& ANom) {
  return Ligne(C.Base->XiGroupe(), [&](as::TypeGroupe& g) { g.Nom = ANom; });
}

Cardinal TEssaiEleves::MembreGroupe(Cardinal AGroupe, Cardinal AEleve, core::TDateTime ADebut, core::TDateTime AFin) {
  return Ligne(C.Base->XiRelationGroupeEleve(), [&](as::TypeRelationGroupeEleve& r) {
    r.NumeroGroupe = AGroupe;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
  });
}

core::TCardinalDynArray TEssaiEleves::MembresDe(Cardinal AEleve) {
  return C.Base->XiRelationClasseEleve()->NumerosArticlesDEleveNumero(AEleve);
}

String TEssaiEleves::Hexa(const String& ALogin) {
  return core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(ALogin));
}
String TEssaiEleves::LoginDe(const as::TypeEleve& AEleve) { return core::LoginCrypteVersChaine(AEleve.Login); }
String TEssaiEleves::Vide() { return core::LoginCrypteVersChaine(core::ChaineVersLoginCrypte(u"")); }

}  // namespace services::product::essai
