#pragma once
// Doubles of the sanction and file services for the discipline tests: each
// notes its calls ("Operation number ...") and carries out on the local
// tables, as the database server would, the changes the business objects
// ask for, when its answer is a success.
#include <string>
#include <vector>

#include "business/people/EssaiBasePeople_test.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"

namespace business::people::essai {

namespace mc = model::contracts;
using business::assessment::essai::TypeReponse;

// Numbers joined by commas, for the call notes.
inline std::string Numeros(const core::TCardinalDynArray& ANumeros) {
  std::string r;
  for (const Cardinal n : ANumeros) r += (r.empty() ? "" : ",") + std::to_string(n);
  return r;
}

// An answer and the calls' notes, shared by the doubles.
class TDoubleService : public core::TObjetInterfacable {
 public:
  TDoubleService() : core::TObjetInterfacable(true) {}
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

 protected:
  core::TRef<core::IResultat> Noter(
      const std::string& AAppel, const std::function<void()>& AChangement = [] {}) {
    Appels.push_back(AAppel);
    return RepondreEtAppliquer(Reponse, AChangement);
  }
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
class TServiceSanctionsEssai : public TDoubleService, public virtual mc::IServiceSanction {
 public:
  explicit TServiceSanctionsEssai(model::schoollife::TXiSanction* ATable) : Table(ATable) {}
  model::schoollife::TXiSanction* Table;

  using R = core::TRef<core::IResultat>;
  using O = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  R ModifierDateDebut(Cardinal ANumero, TDateTime ADate) override {
    return Noter("ModifierDateDebut " + std::to_string(ANumero),
                 [&] { Changer(ANumero, [&](auto& s) { s.DateDebut = ADate; }); });
  }
  R ModifierDateFin(Cardinal ANumero, TDateTime ADate) override {
    return Noter("ModifierDateFin " + std::to_string(ANumero),
                 [&] { Changer(ANumero, [&](auto& s) { s.DateFin = ADate; }); });
  }
  R DepersonnaliserTableau(const TNumeros& ATableau) override {
    return Noter("DepersonnaliserTableau " + Numeros(ATableau));
  }
  R SupprimerToutes(O AOption) override {
    return Noter("SupprimerToutes " + std::to_string(static_cast<int>(AOption)));
  }
  R Creer(const mc::TypeSanction&, Cardinal&) override { return Noter("Creer"); }
  R Modifier(Cardinal ANumero, const mc::TypeSanction&) override { return Noter("Modifier"); }
  R ModifierLettreType(Cardinal, Cardinal) override { return Noter("ModifierLettreType"); }
  R ModifierSMSType(Cardinal, Cardinal) override { return Noter("ModifierSMSType"); }
  R ModifierLettreTypeTableau(const TNumeros&, Cardinal, O) override { return Noter("ModifierLettreTypeTableau"); }
  R ModifierSMSTypeTableau(const TNumeros&, Cardinal, O) override { return Noter("ModifierSMSTypeTableau"); }
  R ModifierObjetDossier(Cardinal, Cardinal) override { return Noter("ModifierObjetDossier"); }
  R ModifierNatureSanction(Cardinal, Cardinal) override { return Noter("ModifierNatureSanction"); }
  R ModifierPersonnel(Cardinal, Cardinal) override { return Noter("ModifierPersonnel"); }
  R ModifierDate(Cardinal, TDateTime) override { return Noter("ModifierDate"); }
  R ModifierCommentaire(Cardinal, const String&) override { return Noter("ModifierCommentaire"); }
  R ModifierEtatLettreEnvoyee(Cardinal, bool) override { return Noter("ModifierEtatLettreEnvoyee"); }
  R ModifierEtatLettreEnvoyeeDuTableau(const TNumeros&, bool, O) override {
    return Noter("ModifierEtatLettreEnvoyeeDuTableau");
  }
  R ModifierEtatSMSEnvoyeDe(Cardinal, bool) override { return Noter("ModifierEtatSMSEnvoyeDe"); }
  R ModifierEtatSMSEnvoyeDuTableau(const TNumeros&, bool, O) override {
    return Noter("ModifierEtatSMSEnvoyeDuTableau");
  }
  R ModifierDuree(Cardinal, double, mc::TypeGenreDureeSanction) override { return Noter("ModifierDuree"); }
  R ModifierGenreDuree(Cardinal, mc::TypeGenreDureeSanction) override { return Noter("ModifierGenreDuree"); }
  R ModifierDemiJourneeDebut(Cardinal, mc::TypeDemiJournee) override { return Noter("ModifierDemiJourneeDebut"); }
  R Supprimer(Cardinal) override { return Noter("Supprimer"); }
  R SupprimerTableau(const TNumeros&, O) override { return Noter("SupprimerTableau"); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceSanction>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  template <class F>
  void Changer(Cardinal ANumero, F AChamp) {
    auto s = Table->Get(ANumero);
    AChamp(s);
    Table->ModifierArticle(ANumero, s);
  }
};

// Deletes a file with its elements; creates a file holding the event.
class TServiceDossiersEssai : public TDoubleService, public virtual mc::IServiceDossier {
 public:
  TServiceDossiersEssai(model::schoollife::TXiDossier* ADossiers, model::schoollife::TXiElementDossier* AElements)
      : Dossiers(ADossiers), Elements(AElements) {}
  model::schoollife::TXiDossier* Dossiers;
  model::schoollife::TXiElementDossier* Elements;
  Cardinal Eleve = 0;  // the student of the files it creates

  using R = core::TRef<core::IResultat>;
  using O = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  R Supprimer(Cardinal ANumero) override {
    return Noter("Supprimer " + std::to_string(ANumero), [&] { Detruire(ANumero); });
  }
  R SupprimerTableau(const TNumeros& ATableau, O AOption) override {
    return Noter("SupprimerTableau " + Numeros(ATableau) + " " + std::to_string(static_cast<int>(AOption)), [&] {
      for (const Cardinal n : ATableau) Detruire(n);
    });
  }
  R CreerPourElementDeGenre(mc::TypeGenreElementDossier AGenre, Cardinal AElement, Cardinal AObjet,
                            Cardinal& ANumeroCree) override {
    return Noter("CreerPourElementDeGenre " + std::to_string(static_cast<int>(AGenre)) + " " +
                     std::to_string(AElement) + " " + std::to_string(AObjet),
                 [&] {
                   ANumeroCree = Ligne(Dossiers, [&](model::schoollife::TypeDossier& d) {
                     d.NumeroEleve = Eleve;
                     d.NumeroObjetDossier = AObjet;
                   });
                   Ligne(Elements, [&](model::schoollife::TypeElementDossier& e) {
                     e.NumeroDossier = ANumeroCree;
                     e.GenreElement = static_cast<model::schoollife::TypeGenreElementDossier>(AGenre);
                     e.NumeroElement = AElement;
                   });
                 });
  }
  R CreerSurModele(const mc::TypeDossier&, Cardinal&) override { return Noter("CreerSurModele"); }
  R Modifier(Cardinal, const mc::TypeDossier&) override { return Noter("Modifier"); }
  R ModifierPublicationWeb(Cardinal, bool, bool) override { return Noter("ModifierPublicationWeb"); }
  R ModifierObjetDeDossier(Cardinal, Cardinal) override { return Noter("ModifierObjetDeDossier"); }
  R ModifierObjetDeTableau(const TNumeros&, Cardinal, O) override { return Noter("ModifierObjetDeTableau"); }
  R ModifierPersonnel(Cardinal, Cardinal) override { return Noter("ModifierPersonnel"); }
  R ModifierLieu(Cardinal, Cardinal) override { return Noter("ModifierLieu"); }
  R ModifierVictime(Cardinal, Cardinal) override { return Noter("ModifierVictime"); }
  R ModifierTemoin(Cardinal, Cardinal) override { return Noter("ModifierTemoin"); }
  R ModifierDeploye(Cardinal, bool) override { return Noter("ModifierDeploye"); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceDossier>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  void Detruire(Cardinal ANumero) {
    for (const Cardinal e : Elements->NumerosArticlesDeDossierNumero(ANumero)) Elements->DetruireArticle(e);
    Dossiers->DetruireArticle(ANumero);
  }
};
#pragma GCC diagnostic pop

// A student with the events a file gathers and the rows they name; the
// file service's double in the current base's proxy list.
class TFixtureDiscipline : public TFixtureBase {
 protected:
  using GE = model::schoollife::TypeGenreElementDossier;
  using C = model::shared::TypeGenreCategorieDossier;

  void SetUp() override {
    TFixtureBase::SetUp();
    ServiceDossiers = core::CreerRef<TServiceDossiersEssai>(Base->XiDossier(), Base->XiElementDossier());
    Proxies.Ajouter<mc::IServiceDossier>(static_cast<mc::IServiceDossier*>(ServiceDossiers.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
    Eleve1 = Eleve(u"DURAND");
    ServiceDossiers->Eleve = Eleve1;
    Motif = Objet(u"Insolence", C::CD_Comportement, true);
    Retenue = Ligne(Base->XiNaturePunition(), [](model::schoollife::TypeNaturePunition& n) {
      n.Libelle = model::shared::TypeChaineCourte50(u"Retenue");
      n.GenrePunition = model::schoollife::TypeGenrePunition::GP_Retenues;
    });
    Blame = Ligne(Base->XiNatureSanction(), [](model::schoollife::TypeNatureSanction& n) {
      n.Libelle = model::shared::TypeChaineCourte50(u"Blâme");
      n.GenreSanction = model::schoollife::TypeGenreSanction::GS_Blame;
    });
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }

  Cardinal Objet(const String& ALibelle, C ACategorie, bool AObligatoire = false) {
    return Ligne(Base->XiObjetDossier(), [&](model::shared::TypeObjetDossier& o) {
      o.Libelle = ALibelle;
      o.GenreCategorieDossier = ACategorie;
      o.DossierObligatoire = AObligatoire;
    });
  }
  template <class F>
  Cardinal Dossier(F ARemplir) {
    return Ligne(Base->XiDossier(), [&](model::schoollife::TypeDossier& d) {
      d.NumeroEleve = Eleve1;
      d.NumeroObjetDossier = Motif;
      d.DateDossier = D(2026, 10, 1) + Base->XiDossier()->NombreArticles();
      ARemplir(d);
    });
  }
  Cardinal Dossier() {
    return Dossier([](model::schoollife::TypeDossier&) {});
  }
  Cardinal Element(Cardinal ADossier, GE AGenre, Cardinal AEvenement) {
    return Ligne(Base->XiElementDossier(), [&](model::schoollife::TypeElementDossier& e) {
      e.NumeroDossier = ADossier;
      e.GenreElement = AGenre;
      e.NumeroElement = AEvenement;
    });
  }
  template <class F>
  Cardinal Punition(F ARemplir) {
    return Ligne(Base->XiPunition(), [&](model::schoollife::TypePunition& p) {
      p.NumeroEleve = Eleve1;
      p.NumeroNaturePunition = Retenue;
      p.DateDemande = D(2026, 10, 5) + 0.01 * Base->XiPunition()->NombreArticles();
      ARemplir(p);
    });
  }
  Cardinal Punition(Cardinal AObjet = 0) {
    return Punition([&](model::schoollife::TypePunition& p) { p.NumeroObjetDossier = AObjet; });
  }
  template <class F>
  Cardinal Sanction(F ARemplir) {
    return Ligne(Base->XiSanction(), [&](model::schoollife::TypeSanction& s) {
      s.NumeroEleve = Eleve1;
      s.NumeroNatureSanction = Blame;
      s.NumeroObjetDossier = Motif;
      s.DateDemande = D(2026, 10, 6) + 0.01 * Base->XiSanction()->NombreArticles();
      ARemplir(s);
    });
  }
  Cardinal Sanction() {
    return Sanction([](model::schoollife::TypeSanction&) {});
  }
  Cardinal Absence(Cardinal APlace) {
    return Ligne(Base->XiAbsenceEleve(), [&](model::schoollife::TypeAbsenceEleve& a) {
      a.NumeroEleve = Eleve1;
      a.PlaceDebut = APlace;
      a.PlaceFin = APlace + 1;
    });
  }
  template <class F>
  Cardinal Communication(F ARemplir) {
    return Ligne(Base->XiCommunication(), [&](model::schoollife::TypeCommunication& c) {
      c.NumeroEleve = Eleve1;
      c.Date = D(2026, 10, 7) + 0.01 * Base->XiCommunication()->NombreArticles();
      ARemplir(c);
    });
  }
  Cardinal Communication() {
    return Communication([](model::schoollife::TypeCommunication&) {});
  }
  Cardinal Personnel(const String& ANom, const String& APrenom) {
    return Ligne(Base->XiPersonnel(), [&](model::shared::TypePersonnel& p) {
      p.Nom = ANom;
      p.Prenom = APrenom;
    });
  }

  core::TRef<TServiceDossiersEssai> ServiceDossiers;
  TProxiesEssai Proxies;
  Cardinal Eleve1 = 0, Motif = 0, Retenue = 0, Blame = 0;
};

}  // namespace business::people::essai
