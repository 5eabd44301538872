// The bodies of the punishment services' double and fixture, compiled once
// per test binary.
#include "business/people/EssaiPunitions_test.h"

namespace business::people::essai {

const std::string kTextesPunitions =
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
TServicesPunitionEssai::TServicesPunitionEssai(TBaseXiVlq& ABase) : core::TObjetInterfacable(true), Base(ABase) {}

TServicesPunitionEssai::R TServicesPunitionEssai::Noter(const std::string& AAppel,
                                                        const std::function<void()>& AChangement) {
  Appels.push_back(AAppel);
  return RepondreEtAppliquer(Reponse, AChangement);
}

std::string TServicesPunitionEssai::Texte(const core::TCardinalDynArray& ATableau) {
  std::string r;
  for (const Cardinal n : ATableau) r += (r.empty() ? "" : ",") + std::to_string(n);
  return "[" + r + "]";
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierNature(Cardinal ANumero, Cardinal ANature) {
  return Noter("ModifierNature " + std::to_string(ANumero) + " " + std::to_string(ANature), [&] {
    auto r = Base.XiPunition()->Get(ANumero);
    r.NumeroNaturePunition = ANature;
    Base.XiPunition()->ModifierArticle(ANumero, r);
  });
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierDateDemande(Cardinal ANumero, TDateTime ADate) {
  return Noter("ModifierDateDemande " + std::to_string(ANumero), [&] {
    auto r = Base.XiPunition()->Get(ANumero);
    r.DateDemande = ADate;
    Base.XiPunition()->ModifierArticle(ANumero, r);
  });
}

TServicesPunitionEssai::R TServicesPunitionEssai::DepersonnaliserTableau(const core::TCardinalDynArray& ATableau,
                                                                         O AOption) {
  return Noter("DepersonnaliserTableau " + Texte(ATableau) + (AOption == O::OOT_ContinuerSiErreur ? " continuer" : ""));
}

TServicesPunitionEssai::R TServicesPunitionEssai::SupprimerToutes(O AOption) {
  return Noter(std::string("SupprimerToutes") + (AOption == O::OOT_ContinuerSiErreur ? " continuer" : ""));
}

TServicesPunitionEssai::R TServicesPunitionEssai::CreerSurModele(const mc::TypePunition&, bool, Cardinal&) {
  return Noter("CreerSurModele");
}

TServicesPunitionEssai::R TServicesPunitionEssai::Modifier(Cardinal, const mc::TypePunition&) {
  return Noter("Modifier");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierObjetDossier(Cardinal, Cardinal) {
  return Noter("ModifierObjetDossier");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierLettreType(Cardinal, Cardinal) {
  return Noter("ModifierLettreType");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierSMSType(Cardinal, Cardinal) {
  return Noter("ModifierSMSType");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierLettreTypeTableau(const core::TCardinalDynArray&, Cardinal,
                                                                            O) {
  return Noter("ModifierLettreTypeTableau");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierSMSTypeTableau(const core::TCardinalDynArray&, Cardinal, O) {
  return Noter("ModifierSMSTypeTableau");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierPlaceExclusion(Cardinal, Cardinal) {
  return Noter("ModifierPlaceExclusion");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierDuree(Cardinal, Cardinal) { return Noter("ModifierDuree"); }

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierPlaceEtDureeExclusion(Cardinal, Cardinal, Cardinal) {
  return Noter("ModifierPlaceEtDuree");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierCommentaireDemande(Cardinal, const String&) {
  return Noter("ModifierCommentaireDemande");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierCirconstance(Cardinal, const String&) {
  return Noter("ModifierCirconstance");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierRetenueMultiple(Cardinal, bool) {
  return Noter("ModifierRetenueMultiple");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierDemandeurs(Cardinal, Cardinal, Cardinal) {
  return Noter("ModifierDemandeurs");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierEtatLettreEnvoyee(Cardinal, bool) {
  return Noter("ModifierEtatLettreEnvoyee");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierEtatLettreEnvoyeeDuTableau(const core::TCardinalDynArray&,
                                                                                     bool, O) {
  return Noter("ModifierEtatLettreEnvoyeeDuTableau");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierEtatSMSEnvoye(Cardinal, bool) {
  return Noter("ModifierEtatSMSEnvoye");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierEtatSMSEnvoyeDuTableau(const core::TCardinalDynArray&, bool,
                                                                                 O) {
  return Noter("ModifierEtatSMSEnvoyeDuTableau");
}

TServicesPunitionEssai::R TServicesPunitionEssai::CreerSurModele(const mc::TypeProgrammationPunition& ASeance,
                                                                 Cardinal& ACree) {
  const auto& s = reinterpret_cast<const sl::TypeProgrammationPunition&>(ASeance);
  return Noter("CreerSeance " + std::to_string(s.NumeroPunition), [&] {
    sl::TypeProgrammationPunition r = s;
    r.Ident = Base.XiProgrammationPunition()->GetIdentValide();
    ACree = Base.XiProgrammationPunition()->CreerArticle(r);
  });
}

TServicesPunitionEssai::R TServicesPunitionEssai::Creer(Cardinal, Cardinal&) { return Noter("Creer"); }

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierDateExecution(Cardinal, TDateTime) {
  return Noter("ModifierDateExecution");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierPlaceExecution(Cardinal, Cardinal) {
  return Noter("ModifierPlaceExecution");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierDureeExecution(Cardinal, double) {
  return Noter("ModifierDureeExecution");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierLieu(Cardinal, Cardinal) { return Noter("ModifierLieu"); }

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierSurveillants(Cardinal, Cardinal, Cardinal) {
  return Noter("ModifierSurveillants");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierSurveillantsTableau(const core::TCardinalDynArray&, Cardinal,
                                                                              Cardinal, O) {
  return Noter("ModifierSurveillantsTableau");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierDateRealisation(Cardinal, TDateTime) {
  return Noter("ModifierDateRealisation");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierEtat(Cardinal, mc::TypeEtatPunition) {
  return Noter("ModifierEtat");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierCommentaire(Cardinal, const String&) {
  return Noter("ModifierCommentaire");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierReportPunition(Cardinal, Cardinal) {
  return Noter("ModifierReportPunition");
}

TServicesPunitionEssai::R TServicesPunitionEssai::Creer(const mc::TypeCommunication&, Cardinal&) {
  return Noter("CreerCommunication");
}

TServicesPunitionEssai::R TServicesPunitionEssai::Modifier(Cardinal, const mc::TypeCommunication&) {
  return Noter("ModifierCommunication");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierLettreEnvoyee(Cardinal, Cardinal) {
  return Noter("ModifierLettreEnvoyee");
}

TServicesPunitionEssai::R TServicesPunitionEssai::ModifierPersonnel(Cardinal, Cardinal) {
  return Noter("ModifierPersonnel");
}

TServicesPunitionEssai::R TServicesPunitionEssai::Supprimer(Cardinal ANumero) {
  return Noter("Supprimer " + std::to_string(ANumero));
}

TServicesPunitionEssai::R TServicesPunitionEssai::SupprimerTableau(const core::TCardinalDynArray& ATableau, O) {
  return Noter("SupprimerTableau " + Texte(ATableau));
}

bool TServicesPunitionEssai::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServicePunition>(this, AIID, AObjet) ||
         Offrir<mc::IServiceProgrammationPunition>(this, AIID, AObjet) ||
         Offrir<mc::IServiceCommunication>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TFixturePunitions::SetUp() {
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

void TFixturePunitions::TearDown() {
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  TFixtureBase::TearDown();
}

Cardinal TFixturePunitions::Nature(const String& ALibelle, sl::TypeGenrePunition AGenre) {
  return Ligne(Base->XiNaturePunition(), [&](sl::TypeNaturePunition& n) {
    n.Libelle = ALibelle;
    n.GenrePunition = AGenre;
  });
}

Cardinal TFixturePunitions::Punition(Cardinal ANature, TDateTime ADate) {
  return Punition(ANature, [&](sl::TypePunition& p) { p.DateDemande = ADate; });
}

Cardinal TFixturePunitions::Cours(Cardinal AMatiere, Cardinal APlace, Cardinal ADuree,
                                  std::initializer_list<core::Integer> ASemaines, Cardinal AProfesseur) {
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

Cardinal TFixturePunitions::Matiere(const String& ALibelle) {
  return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = ALibelle; });
}

Cardinal TFixturePunitions::PlaceAnnuelle(core::Integer ASemaine, Cardinal APlaceDuJour) const {
  return static_cast<Cardinal>(7 * (ASemaine - 1)) * Ppj + APlaceDuJour;
}
#pragma GCC diagnostic pop

}  // namespace business::people::essai
