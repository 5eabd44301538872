#pragma once
// The punishment tests' base: a language giving the built-in kinds' texts,
// a class, a student in it, a course-exclusion kind under its translated
// label and a detention kind, a teacher and the teachers' staff function,
// and service doubles of the punishments, their sessions and the contacts
// that note each call ("Operation number") and carry out, on a success,
// what the database server would.
#include <functional>
#include <string>
#include <vector>

#include "business/people/EssaiBasePeople_test.h"
#include "business/people/EssaiLangue_test.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"

namespace business::people::essai {

namespace mc = model::contracts;
namespace sl = model::schoollife;

extern const std::string kTextesPunitions;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// The three services in one object; the answer applies to every call.
class TServicesPunitionEssai : public core::TObjetInterfacable,
                               public virtual mc::IServicePunition,
                               public virtual mc::IServiceProgrammationPunition,
                               public virtual mc::IServiceCommunication {
 public:
  explicit TServicesPunitionEssai(TBaseXiVlq& ABase);
  TBaseXiVlq& Base;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

  using R = core::TRef<core::IResultat>;
  using O = objectdb::TypeOptionOperationTableau;
  [[nodiscard]] R Noter(const std::string& AAppel, const std::function<void()>& AChangement = [] {});
  static std::string Texte(const core::TCardinalDynArray& ATableau);

  // Punishments.
  [[nodiscard]] R ModifierNature(Cardinal ANumero, Cardinal ANature) override;
  [[nodiscard]] R ModifierDateDemande(Cardinal ANumero, TDateTime ADate) override;
  [[nodiscard]] R DepersonnaliserTableau(const core::TCardinalDynArray& ATableau, O AOption) override;
  [[nodiscard]] R SupprimerToutes(O AOption) override;
  [[nodiscard]] R CreerSurModele(const mc::TypePunition&, bool, Cardinal&) override;
  [[nodiscard]] R Modifier(Cardinal, const mc::TypePunition&) override;
  [[nodiscard]] R ModifierObjetDossier(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierLettreType(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierSMSType(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierLettreTypeTableau(const core::TCardinalDynArray&, Cardinal, O) override;
  [[nodiscard]] R ModifierSMSTypeTableau(const core::TCardinalDynArray&, Cardinal, O) override;
  [[nodiscard]] R ModifierPlaceExclusion(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierDuree(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierPlaceEtDureeExclusion(Cardinal, Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierCommentaireDemande(Cardinal, const String&) override;
  [[nodiscard]] R ModifierCirconstance(Cardinal, const String&) override;
  [[nodiscard]] R ModifierRetenueMultiple(Cardinal, bool) override;
  [[nodiscard]] R ModifierDemandeurs(Cardinal, Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierEtatLettreEnvoyee(Cardinal, bool) override;
  [[nodiscard]] R ModifierEtatLettreEnvoyeeDuTableau(const core::TCardinalDynArray&, bool, O) override;
  [[nodiscard]] R ModifierEtatSMSEnvoye(Cardinal, bool) override;
  [[nodiscard]] R ModifierEtatSMSEnvoyeDuTableau(const core::TCardinalDynArray&, bool, O) override;

  // Sessions: the creation makes the row.
  [[nodiscard]] R CreerSurModele(const mc::TypeProgrammationPunition& ASeance, Cardinal& ACree) override;
  [[nodiscard]] R Creer(Cardinal, Cardinal&) override;
  [[nodiscard]] R ModifierDateExecution(Cardinal, TDateTime) override;
  [[nodiscard]] R ModifierPlaceExecution(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierDureeExecution(Cardinal, double) override;
  [[nodiscard]] R ModifierLieu(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierSurveillants(Cardinal, Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierSurveillantsTableau(const core::TCardinalDynArray&, Cardinal, Cardinal, O) override;
  [[nodiscard]] R ModifierDateRealisation(Cardinal, TDateTime) override;
  [[nodiscard]] R ModifierEtat(Cardinal, mc::TypeEtatPunition) override;
  [[nodiscard]] R ModifierCommentaire(Cardinal, const String&) override;
  [[nodiscard]] R ModifierReportPunition(Cardinal, Cardinal) override;

  // Contacts.
  [[nodiscard]] R Creer(const mc::TypeCommunication&, Cardinal&) override;
  [[nodiscard]] R Modifier(Cardinal, const mc::TypeCommunication&) override;
  [[nodiscard]] R ModifierLettreEnvoyee(Cardinal, Cardinal) override;
  [[nodiscard]] R ModifierPersonnel(Cardinal, Cardinal) override;

  // Shared by the three contracts.
  [[nodiscard]] R Supprimer(Cardinal ANumero) override;
  [[nodiscard]] R SupprimerTableau(const core::TCardinalDynArray& ATableau, O) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};
#pragma GCC diagnostic pop

class TFixturePunitions : public TFixtureBase {
 protected:
  void SetUp() override;
  void TearDown() override;
  Cardinal Nature(const String& ALibelle, sl::TypeGenrePunition AGenre);
  template <class F>
  Cardinal Punition(Cardinal ANature, F ARemplir) {
    return Ligne(Base->XiPunition(), [&](sl::TypePunition& p) {
      p.NumeroEleve = Eleve1;
      p.NumeroNaturePunition = ANature;
      ARemplir(p);
    });
  }
  Cardinal Punition(Cardinal ANature, TDateTime ADate);
  template <class F>
  Cardinal Seance(Cardinal APunition, F ARemplir) {
    return Ligne(Base->XiProgrammationPunition(), [&](sl::TypeProgrammationPunition& s) {
      s.NumeroPunition = APunition;
      ARemplir(s);
    });
  }
  // A lesson of the class on the weeks given, from APlace (a place of the
  // week) for ADuree places, with its teacher when given.
  Cardinal Cours(Cardinal AMatiere, Cardinal APlace, Cardinal ADuree, std::initializer_list<core::Integer> ASemaines,
                 Cardinal AProfesseur = 0);
  Cardinal Matiere(const String& ALibelle);
  // The annual place of place APlaceDuJour of the first weekday of week ASemaine.
  Cardinal PlaceAnnuelle(core::Integer ASemaine, Cardinal APlaceDuJour) const;

  TModuleLangue Langue{kTextesPunitions + kTextesMedias};
  core::TRef<TServicesPunitionEssai> Services;
  TProxiesEssai Proxies;
  Cardinal Ppj = 0, Classe6A = 0, Eleve1 = 0, Exclusion = 0, Retenue = 0, FonctionProfesseur = 0, Prof = 0;
  TDateTime Lundi1 = 0;
};

}  // namespace business::people::essai
