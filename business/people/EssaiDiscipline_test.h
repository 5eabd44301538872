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
std::string Numeros(const core::TCardinalDynArray& ANumeros);

// An answer and the calls' notes, shared by the doubles.
class TDoubleService : public core::TObjetInterfacable {
 public:
  TDoubleService();
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

 protected:
  [[nodiscard]] core::TRef<core::IResultat> Noter(
      const std::string& AAppel, const std::function<void()>& AChangement = [] {});
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
class TServiceSanctionsEssai : public TDoubleService, public virtual mc::IServiceSanction {
 public:
  explicit TServiceSanctionsEssai(model::schoollife::TXiSanction* ATable);
  model::schoollife::TXiSanction* Table;

  using R = core::TRef<core::IResultat>;
  using O = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  [[nodiscard]] R ModifierDateDebut(Cardinal ANumero, TDateTime ADate) override;
  [[nodiscard]] R ModifierDateFin(Cardinal ANumero, TDateTime ADate) override;
  [[nodiscard]] R DepersonnaliserTableau(const TNumeros& ATableau) override;
  [[nodiscard]] R SupprimerToutes(O AOption) override;
  [[nodiscard]] R Creer(const mc::TypeSanction&, Cardinal&) override;
  [[nodiscard]] R Modifier(Cardinal ANumero, const mc::TypeSanction&) override;
  [[nodiscard]] R ModifierLettreType(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierSMSType(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierLettreTypeTableau(const TNumeros&, Cardinal, O) override;
  [[nodiscard]] R ModifierSMSTypeTableau(const TNumeros&, Cardinal, O) override;
  [[nodiscard]] R ModifierObjetDossier(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierNatureSanction(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierPersonnel(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierDate(Cardinal, TDateTime) override;
  [[nodiscard]] R ModifierCommentaire(Cardinal, const String&) override;
  [[nodiscard]] R ModifierEtatLettreEnvoyee(Cardinal, bool) override;
  [[nodiscard]] R ModifierEtatLettreEnvoyeeDuTableau(const TNumeros&, bool, O) override;
  [[nodiscard]] R ModifierEtatSMSEnvoyeDe(Cardinal, bool) override;
  [[nodiscard]] R ModifierEtatSMSEnvoyeDuTableau(const TNumeros&, bool, O) override;
  [[nodiscard]] R ModifierDuree(Cardinal, double, mc::TypeGenreDureeSanction) override;
  [[nodiscard]] R ModifierGenreDuree(Cardinal, mc::TypeGenreDureeSanction) override;
  [[nodiscard]] R ModifierDemiJourneeDebut(Cardinal, mc::TypeDemiJournee) override;
  [[nodiscard]] R Supprimer(Cardinal) override;
  [[nodiscard]] R SupprimerTableau(const TNumeros&, O) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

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
  TServiceDossiersEssai(model::schoollife::TXiDossier* ADossiers, model::schoollife::TXiElementDossier* AElements);
  model::schoollife::TXiDossier* Dossiers;
  model::schoollife::TXiElementDossier* Elements;
  Cardinal Eleve = 0;  // the student of the files it creates

  using R = core::TRef<core::IResultat>;
  using O = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  [[nodiscard]] R Supprimer(Cardinal ANumero) override;
  [[nodiscard]] R SupprimerTableau(const TNumeros& ATableau, O AOption) override;
  [[nodiscard]] R CreerPourElementDeGenre(mc::TypeGenreElementDossier AGenre, Cardinal AElement, Cardinal AObjet,
                                          Cardinal& ANumeroCree) override;
  [[nodiscard]] R CreerSurModele(const mc::TypeDossier&, Cardinal&) override;
  [[nodiscard]] R Modifier(Cardinal, const mc::TypeDossier&) override;
  [[nodiscard]] R ModifierPublicationWeb(Cardinal, bool, bool) override;
  [[nodiscard]] R ModifierObjetDeDossier(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierObjetDeTableau(const TNumeros&, Cardinal, O) override;
  [[nodiscard]] R ModifierPersonnel(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierLieu(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierVictime(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierTemoin(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierDeploye(Cardinal, bool) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  void Detruire(Cardinal ANumero);
};
#pragma GCC diagnostic pop

// A student with the events a file gathers and the rows they name; the
// file service's double in the current base's proxy list.
class TFixtureDiscipline : public TFixtureBase {
 protected:
  using GE = model::schoollife::TypeGenreElementDossier;
  using C = model::shared::TypeGenreCategorieDossier;

  void SetUp() override;
  void TearDown() override;

  Cardinal Objet(const String& ALibelle, C ACategorie, bool AObligatoire = false);
  template <class F>
  Cardinal Dossier(F ARemplir) {
    return Ligne(Base->XiDossier(), [&](model::schoollife::TypeDossier& d) {
      d.NumeroEleve = Eleve1;
      d.NumeroObjetDossier = Motif;
      d.DateDossier = D(2026, 10, 1) + Base->XiDossier()->NombreArticles();
      ARemplir(d);
    });
  }
  Cardinal Dossier();
  Cardinal Element(Cardinal ADossier, GE AGenre, Cardinal AEvenement);
  template <class F>
  Cardinal Punition(F ARemplir) {
    return Ligne(Base->XiPunition(), [&](model::schoollife::TypePunition& p) {
      p.NumeroEleve = Eleve1;
      p.NumeroNaturePunition = Retenue;
      p.DateDemande = D(2026, 10, 5) + 0.01 * Base->XiPunition()->NombreArticles();
      ARemplir(p);
    });
  }
  Cardinal Punition(Cardinal AObjet = 0);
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
  Cardinal Sanction();
  Cardinal Absence(Cardinal APlace);
  template <class F>
  Cardinal Communication(F ARemplir) {
    return Ligne(Base->XiCommunication(), [&](model::schoollife::TypeCommunication& c) {
      c.NumeroEleve = Eleve1;
      c.Date = D(2026, 10, 7) + 0.01 * Base->XiCommunication()->NombreArticles();
      ARemplir(c);
    });
  }
  Cardinal Communication();
  Cardinal Personnel(const String& ANom, const String& APrenom);

  core::TRef<TServiceDossiersEssai> ServiceDossiers;
  TProxiesEssai Proxies;
  Cardinal Eleve1 = 0, Motif = 0, Retenue = 0, Blame = 0;
};

}  // namespace business::people::essai
