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

inline const std::string kTextesPunitions =
    "<chaine cle=\"VlqPunitionExclusionCours\">Exclusion de cours</chaine>\r\n"
    "<chaine cle=\"VlqPunitionExclusion\">Exclusions</chaine>\r\n"
    "<chaine cle=\"VlqPunitionRetenue\">Retenue</chaine>\r\n"
    "<chaine cle=\"VlqPunitionTIG\">TIG</chaine>\r\n"
    "<chaine cle=\"VlqPunitionDevoir\">Devoir</chaine>\r\n"
    "<chaine cle=\"VlqPunitionDevoirs\">Devoirs</chaine>\r\n"
    "<chaine cle=\"VlqPunitionAutre\">Autre</chaine>\r\n"
    "<chaine cle=\"VlqPunitionDivers\">Divers</chaine>\r\n";

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// The three services in one object; the answer applies to every call.
class TServicesPunitionEssai : public core::TObjetInterfacable,
                               public virtual mc::IServicePunition,
                               public virtual mc::IServiceProgrammationPunition,
                               public virtual mc::IServiceCommunication {
 public:
  explicit TServicesPunitionEssai(TBaseXiVlq& ABase) : core::TObjetInterfacable(true), Base(ABase) {}
  TBaseXiVlq& Base;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;

  using R = core::TRef<core::IResultat>;
  using O = objectdb::TypeOptionOperationTableau;
  R Noter(const std::string& AAppel, const std::function<void()>& AChangement = [] {}) {
    Appels.push_back(AAppel);
    return RepondreEtAppliquer(Reponse, AChangement);
  }
  static std::string Texte(const core::TCardinalDynArray& ATableau) {
    std::string r;
    for (const Cardinal n : ATableau) r += (r.empty() ? "" : ",") + std::to_string(n);
    return "[" + r + "]";
  }

  // Punishments.
  R ModifierNature(Cardinal ANumero, Cardinal ANature) override {
    return Noter("ModifierNature " + std::to_string(ANumero) + " " + std::to_string(ANature), [&] {
      auto r = Base.XiPunition()->Get(ANumero);
      r.NumeroNaturePunition = ANature;
      Base.XiPunition()->ModifierArticle(ANumero, r);
    });
  }
  R ModifierDateDemande(Cardinal ANumero, TDateTime ADate) override {
    return Noter("ModifierDateDemande " + std::to_string(ANumero), [&] {
      auto r = Base.XiPunition()->Get(ANumero);
      r.DateDemande = ADate;
      Base.XiPunition()->ModifierArticle(ANumero, r);
    });
  }
  R DepersonnaliserTableau(const core::TCardinalDynArray& ATableau, O AOption) override {
    return Noter("DepersonnaliserTableau " + Texte(ATableau) + (AOption == O::OOT_ContinuerSiErreur ? " continuer" : ""));
  }
  R SupprimerToutes(O AOption) override {
    return Noter(std::string("SupprimerToutes") + (AOption == O::OOT_ContinuerSiErreur ? " continuer" : ""));
  }
  R CreerSurModele(const mc::TypePunition&, bool, Cardinal&) override { return Noter("CreerSurModele"); }
  R Modifier(Cardinal, const mc::TypePunition&) override { return Noter("Modifier"); }
  R ModifierObjetDossier(Cardinal, Cardinal) override { return Noter("ModifierObjetDossier"); }
  R ModifierLettreType(Cardinal, Cardinal) override { return Noter("ModifierLettreType"); }
  R ModifierSMSType(Cardinal, Cardinal) override { return Noter("ModifierSMSType"); }
  R ModifierLettreTypeTableau(const core::TCardinalDynArray&, Cardinal, O) override {
    return Noter("ModifierLettreTypeTableau");
  }
  R ModifierSMSTypeTableau(const core::TCardinalDynArray&, Cardinal, O) override {
    return Noter("ModifierSMSTypeTableau");
  }
  R ModifierPlaceExclusion(Cardinal, Cardinal) override { return Noter("ModifierPlaceExclusion"); }
  R ModifierDuree(Cardinal, Cardinal) override { return Noter("ModifierDuree"); }
  R ModifierPlaceEtDureeExclusion(Cardinal, Cardinal, Cardinal) override { return Noter("ModifierPlaceEtDuree"); }
  R ModifierCommentaireDemande(Cardinal, const String&) override { return Noter("ModifierCommentaireDemande"); }
  R ModifierCirconstance(Cardinal, const String&) override { return Noter("ModifierCirconstance"); }
  R ModifierRetenueMultiple(Cardinal, bool) override { return Noter("ModifierRetenueMultiple"); }
  R ModifierDemandeurs(Cardinal, Cardinal, Cardinal) override { return Noter("ModifierDemandeurs"); }
  R ModifierEtatLettreEnvoyee(Cardinal, bool) override { return Noter("ModifierEtatLettreEnvoyee"); }
  R ModifierEtatLettreEnvoyeeDuTableau(const core::TCardinalDynArray&, bool, O) override {
    return Noter("ModifierEtatLettreEnvoyeeDuTableau");
  }
  R ModifierEtatSMSEnvoye(Cardinal, bool) override { return Noter("ModifierEtatSMSEnvoye"); }
  R ModifierEtatSMSEnvoyeDuTableau(const core::TCardinalDynArray&, bool, O) override {
    return Noter("ModifierEtatSMSEnvoyeDuTableau");
  }

  // Sessions: the creation makes the row.
  R CreerSurModele(const mc::TypeProgrammationPunition& ASeance, Cardinal& ACree) override {
    const auto& s = reinterpret_cast<const sl::TypeProgrammationPunition&>(ASeance);
    return Noter("CreerSeance " + std::to_string(s.NumeroPunition), [&] {
      sl::TypeProgrammationPunition r = s;
      r.Ident = Base.XiProgrammationPunition()->GetIdentValide();
      ACree = Base.XiProgrammationPunition()->CreerArticle(r);
    });
  }
  R Creer(Cardinal, Cardinal&) override { return Noter("Creer"); }
  R ModifierDateExecution(Cardinal, TDateTime) override { return Noter("ModifierDateExecution"); }
  R ModifierPlaceExecution(Cardinal, Cardinal) override { return Noter("ModifierPlaceExecution"); }
  R ModifierDureeExecution(Cardinal, double) override { return Noter("ModifierDureeExecution"); }
  R ModifierLieu(Cardinal, Cardinal) override { return Noter("ModifierLieu"); }
  R ModifierSurveillants(Cardinal, Cardinal, Cardinal) override { return Noter("ModifierSurveillants"); }
  R ModifierSurveillantsTableau(const core::TCardinalDynArray&, Cardinal, Cardinal, O) override {
    return Noter("ModifierSurveillantsTableau");
  }
  R ModifierDateRealisation(Cardinal, TDateTime) override { return Noter("ModifierDateRealisation"); }
  R ModifierEtat(Cardinal, mc::TypeEtatPunition) override { return Noter("ModifierEtat"); }
  R ModifierCommentaire(Cardinal, const String&) override { return Noter("ModifierCommentaire"); }
  R ModifierReportPunition(Cardinal, Cardinal) override { return Noter("ModifierReportPunition"); }

  // Contacts.
  R Creer(const mc::TypeCommunication&, Cardinal&) override { return Noter("CreerCommunication"); }
  R Modifier(Cardinal, const mc::TypeCommunication&) override { return Noter("ModifierCommunication"); }
  R ModifierLettreEnvoyee(Cardinal, Cardinal) override { return Noter("ModifierLettreEnvoyee"); }
  R ModifierPersonnel(Cardinal, Cardinal) override { return Noter("ModifierPersonnel"); }

  // Shared by the three contracts.
  R Supprimer(Cardinal ANumero) override { return Noter("Supprimer " + std::to_string(ANumero)); }
  R SupprimerTableau(const core::TCardinalDynArray& ATableau, O) override {
    return Noter("SupprimerTableau " + Texte(ATableau));
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServicePunition>(this, AIID, AObjet) ||
           Offrir<mc::IServiceProgrammationPunition>(this, AIID, AObjet) ||
           Offrir<mc::IServiceCommunication>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

class TFixturePunitions : public TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Services = core::CreerRef<TServicesPunitionEssai>(*Base);
    Proxies.Ajouter<mc::IServicePunition>(static_cast<mc::IServicePunition*>(Services.Get()));
    Proxies.Ajouter<mc::IServiceProgrammationPunition>(static_cast<mc::IServiceProgrammationPunition*>(Services.Get()));
    Proxies.Ajouter<mc::IServiceCommunication>(static_cast<mc::IServiceCommunication*>(Services.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
    Base->ParametresLibelleHeure()->Initialiser();
    Ppj = Base->ParametresGrille()->PlacesParJour();
    Lundi1 = Base->ParametresAnnee()->DateDebutPremiereSemaine();
    Classe6A = Classe(u"6A");
    Eleve1 = Eleve(u"DURAND", u"Léa");
    Appartenance(Classe6A, Eleve1, kPremiere, kDerniere);
    Exclusion = Nature(u"Exclusion de cours", sl::TypeGenrePunition::GP_ExclusionCours);
    Retenue = Nature(u"Retenue", sl::TypeGenrePunition::GP_Retenues);
    FonctionProfesseur = Ligne(Base->XiFonctionPersonnel(), [](model::shared::TypeFonctionPersonnel& f) {
      f.OrigineCreation = model::shared::TypeOrigineCreationFonctionPersonnel::OCFP_Professeur;
      f.Nom = u"Professeur";
    });
    Prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) {
      p.Nom = u"MARTIN";
      p.Prenom = u"Paul";
    });
    ASSERT_NE(Ppj * Classe6A * Eleve1 * Exclusion * Retenue * FonctionProfesseur * Prof, 0u);
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
  Cardinal Nature(const String& ALibelle, sl::TypeGenrePunition AGenre) {
    return Ligne(Base->XiNaturePunition(), [&](sl::TypeNaturePunition& n) {
      n.Libelle = ALibelle;
      n.GenrePunition = AGenre;
    });
  }
  template <class F>
  Cardinal Punition(Cardinal ANature, F ARemplir) {
    return Ligne(Base->XiPunition(), [&](sl::TypePunition& p) {
      p.NumeroEleve = Eleve1;
      p.NumeroNaturePunition = ANature;
      ARemplir(p);
    });
  }
  Cardinal Punition(Cardinal ANature, TDateTime ADate) {
    return Punition(ANature, [&](sl::TypePunition& p) { p.DateDemande = ADate; });
  }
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
                 Cardinal AProfesseur = 0) {
    core::TypeDomaine semaines;
    for (const core::Integer w : ASemaines) semaines.Inclure(w);
    const Cardinal c = Ligne(Base->XiCours(), [&](model::assessment::TypeCours& x) {
      x.NumeroMatiere = AMatiere;
      x.NumeroClasse = Classe6A;
      x.Place = APlace;
      x.Duree = ADuree;
      x.DomaineCours = semaines;
    });
    if (AProfesseur)
      Ligne(Base->XiRelationCoursRessource(), [&](model::assessment::TypeRelationCoursRessource& r) {
        r.NumeroCours = c;
        r.NumeroProfesseur = AProfesseur;
      });
    return c;
  }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = ALibelle; });
  }
  // The annual place of place APlaceDuJour of the first weekday of week ASemaine.
  Cardinal PlaceAnnuelle(core::Integer ASemaine, Cardinal APlaceDuJour) const {
    return static_cast<Cardinal>(7 * (ASemaine - 1)) * Ppj + APlaceDuJour;
  }

  TModuleLangue Langue{kTextesPunitions + kTextesMedias};
  core::TRef<TServicesPunitionEssai> Services;
  TProxiesEssai Proxies;
  Cardinal Ppj = 0, Classe6A = 0, Eleve1 = 0, Exclusion = 0, Retenue = 0, FonctionProfesseur = 0, Prof = 0;
  TDateTime Lundi1 = 0;
};

}  // namespace business::people::essai
