#include "web/session/VlqHttpDonneesPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "business/assessment/ServiceVlq_JourFerie.h"
#include "business/assessment/VlqHeures.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqMaitreDeStage.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "business/people/VlqInfoMedicale.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/Traduction.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "web/pages/XmlDonneesProduitTemp.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "webserver/HttpChaine.h"
#include "platform/Collation.h"
#include "platform/ContexteProcessus.h"
#include "platform/Crypto.h"
#include "platform/Texte.h"
#include "web/session/VlqHttpDonneesTraductions.h"

namespace web::session {

using core::Cardinal;
using core::Integer;
using core::String;
using web::pages::TVlqHttpDivers;
using web::protocol::TXmlDonneesProduit;
using E = TypeGenreEspace;

namespace {

// A caption, and where the teacher or the parent space has its own.
struct TypeLibelleOnglet {
  const char16_t* Libelle;
  const char16_t* Professeur = nullptr;
  const char16_t* Parent = nullptr;
};

constexpr std::array<TypeLibelleOnglet, kNombreGenresOnglet> kLibellesOnglets = {{
    {u""},
    {u""},
    {u"Vie de l'établissement"},
    {u"Notes"},
    {u"Bulletins"},
    {u"Vie scolaire"},
    {u"Mes données"},
    {u""},
    {u"Actualités"},
    {u"Agenda"},
    {u"Menus"},  // 10
    {u"Vacances"},
    {u"Relevé de notes"},
    {u"Bulletin de l'élève"},
    {u"Liste des orientations"},
    {u"Voeux et décisions"},
    {u"Emploi du temps", u"Personnel"},
    {u"Cahier de textes", u"Récapitulatif"},
    {u"Remplacements"},
    {u"Absences"},
    {u"Dossier de la vie scolaire"},  // 20
    {u"Compte", nullptr, u"Compte parent"},
    {u"Compte enfant"},
    {u"Saisie"},
    {u""},
    {u"Appréciations professeurs"},
    {u""},
    {u"Appréciations générales"},
    {u"Saisie"},
    {u"Feuille d'appel"},
    {u"Appréciation du relevé"},  // 30
    {u""},
    {u"Options générales"},
    {u"Télécharger le client VELMARE"},
    {u"Fiche brevet", u"Fiche"},
    {u"Gadget Windows"},
    {u"Informations médicales"},
    {u"Liste des professeurs"},
    {u"Graphique"},
    {u"Résultats"},
    {u"Orientations"},  // 40
    {u"Conseil de classe"},
    {u"Fiche de stage"},
    {u"Absences"},
    {u"Suivi pluriannuel"},
    {u"Compétences", u"Validation"},
    {u"Choix de la langue vivante"},
    {u""},
    {u""},
    {u"Informations personnelles"},
    {u"B2i", u"Feuille de position B2i"},  // 50
    {u"Validation du B2i"},
    {u"Stage"},
    {u"Saisie des appréciations"},
    {u"Envoi d'e-mail à l'établissement"},
    {u"Compétences/B2i"},
    {u"Evaluations"},
    {u"Brevet"},
    {u"Equipe pédagogique"},
    {u"Emploi du temps"},
    {u"Mes classes"},  // 60
    {u"Cahier de textes"},
    {u"Visualisation par classe"},
    {u"Fiche scolaire"},
}};

bool EspaceEstPublie(E AGenre) {
  const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
      webserver::IGestionPublicationServeurHttp::IID);
  return gestion && gestion->EspacePublie(AGenre);
}

bool EstMobile(E AGenre) { return AGenre >= E::Mobile_Eleve && AGenre <= E::Mobile_Commun; }

Cardinal NoeudEspace(TBaseXiVlq& ABase, E AGenre) {
  return TVlqHttpDivers::Table(ABase).GetCategorie(0, model::shared::TypeChaineCourte30(u"Espace"),
                                                   static_cast<Cardinal>(AGenre));
}

void EcrireBlocMobile(TBaseXiVlq& ABase, TNoeudXml AReponse, E AGenre) {
  using O = model::shared::TypeGenreOngletInternet;
  const E web = web::protocol::EspaceDeBureau(AGenre);
  auto& table = TVlqHttpDivers::Table(ABase);
  const TNoeudXml mobile = TXmlDonneesProduit::CreerCategorie(AReponse, u"Mobile", -1, -1);
  const auto onglet = [&](O AOnglet) {
    TXmlDonneesProduit::CreerCategorie(mobile, u"Onglet", static_cast<Integer>(AOnglet), -1);
  };
  if (AGenre == E::Mobile_Professeur) {
    onglet(O::Onglet_EmploiDuTemps);
    onglet(O::Onglet_Menus);
  } else {
    if (table.GetOngletPublie(web, O::Onglet_EmploiDuTemps)) onglet(O::Onglet_EmploiDuTemps);
    if (table.GetOngletPublie(web, O::Onglet_CahierDeTexte)) {
      onglet(O::Onglet_CahierDeTextes_Contenu);
      onglet(O::Onglet_CahierDeTextes_TravailAFaire);
    }
    if (table.GetOngletPublie(web, O::Onglet_Releve)) onglet(O::Onglet_Releve);
    if (table.GetOngletPublie(web, O::Onglet_Menus)) onglet(O::Onglet_Menus);
  }
  const Cardinal espace = NoeudEspace(ABase, web);
  if (espace == 0) return;
  TXmlDonneesProduit::CreerString(AReponse, u"Nom", TVlqHttpDivers::GetTraductionPublication(ABase, espace, u"Nom", 0));
  for (const char16_t* c : {u"Couleur_Fond", u"Couleur_Texte", u"Couleur_Intermediaire"})
    TXmlDonneesProduit::CreerColor(AReponse, c, TVlqHttpDivers::GetCouleurPublication(ABase, espace, c, 0));
}

bool AvecEspaceMobile(E AGenre) {
  switch (AGenre) {
    case E::Espace_Professeur: return EspaceEstPublie(E::Mobile_Professeur);
    case E::Espace_Parent: return EspaceEstPublie(E::Mobile_Parent);
    case E::Espace_Eleve: return EspaceEstPublie(E::Mobile_Eleve);
    default: return false;
  }
}

String DeuxChiffres(Cardinal ANombre) {
  String r = String(ANombre < 10 ? u"0" : u"") + platform::U16(std::to_string(ANombre));
  return r;
}

String Nombre(Cardinal ANombre) { return platform::U16(std::to_string(ANombre)); }

void EcrireGeneral(TBaseXiVlq& ABase, TNoeudXml AReponse, E AGenre) {
  const TNoeudXml general = TXmlDonneesProduit::CreerCategorie(AReponse, u"General", -1, -1);
  const auto info = core::GetInformationApplication();
  const core::TypeVersion v = info ? info->GetVersion() : core::TypeVersion();
  if (AGenre == E::Espace_Professeur || AGenre == E::Espace_Etablissement)
    TXmlDonneesProduit::CreerString(general, u"UrlInstallClient",
                                    u"InstVelmareClient" + Nombre(v.NoVersion) + Nombre(v.NoSousVersion) +
                                        DeuxChiffres(v.NoRelease) + DeuxChiffres(v.NoSousRelease) + u".exe");
  if (AGenre == E::Espace_Professeur)
    TXmlDonneesProduit::CreerString(general, u"UrlManuelEnseignant",
                                    TReglageManuelEnseignant::Hote() + u"/telechargement.php?doc=brisquet&version=" +
                                        Nombre(v.NoVersion) + u"." + Nombre(v.NoSousVersion) + u"." +
                                        Nombre(v.NoRelease) + u"." + Nombre(v.NoSousRelease));
  TXmlDonneesProduit::CreerBoolean(general, u"AvecChoixConnexion", AGenre == E::Espace_Professeur);
  auto& base = ABase;
  TXmlDonneesProduit::CreerString(general, u"NomEtablissement", base.RequetesEtablissementBase()->NomPrincipal());
  const auto* annee = base.ParametresAnnee();
  const auto* grille = base.ParametresGrille();
  if (!annee || !grille) return;
  const core::TDateTime lundi = annee->DateDebutPremiereSemaine();
  TXmlDonneesProduit::CreerDateTime(general, u"PremierLundi", lundi, false);
  TXmlDonneesProduit::CreerDateTime(general, u"PremiereDate", annee->PremiereDate(), false);
  TXmlDonneesProduit::CreerDateTime(general, u"DerniereDate", annee->DerniereDate(), false);
  const Cardinal parJour = grille->PlacesParJour();
  const Integer parHeure = grille->DureePlaceEnMinutes() > 0 ? 60 / grille->DureePlaceEnMinutes() : 0;
  TXmlDonneesProduit::CreerCardinal(general, u"PlacesParJour", parJour);
  TXmlDonneesProduit::CreerCardinal(general, u"PlacesParHeure", static_cast<Cardinal>(parHeure));
  TXmlDonneesProduit::CreerCardinal(general, u"PlaceDemiJournee", grille->PlaceDemiJournee());
  TXmlDonneesProduit::CreerBoolean(general, u"AvecHeuresPleinesApresMidi", grille->AvecHeuresPleinesApresMidi());
  // Weekday i (0 Monday) of the grid, read on the dates of week 1.
  const auto ouvert = [&](int i) { return grille->EstOuvertHebdo(grille->DateEnJourHebdo(lundi + i)); };
  std::vector<bool> jours(7);
  for (int i = 0; i < 7; ++i) jours[static_cast<size_t>(i)] = ouvert(i);
  TXmlDonneesProduit::CreerChampsDeBits(general, u"JoursOuvres", jours);
  for (const auto demi : {model::params::TypeDemiJournee::Matin, model::params::TypeDemiJournee::ApresMidi}) {
    std::vector<bool> demis(7);
    for (int i = 0; i < 7; ++i) {
      const Integer zkt = grille->DateEnJourZKT(lundi + i);
      demis[static_cast<size_t>(i)] = ouvert(i) && zkt >= 0 && !grille->EstLibre(demi, static_cast<Cardinal>(zkt));
    }
    TXmlDonneesProduit::CreerChampsDeBits(general, u"DemiJourneesOuvrees", demis);
  }
  std::vector<bool> feries(364);
  for (size_t i = 0; i < feries.size(); ++i)
    feries[i] = business::assessment::EstUnJourFerie(lundi + static_cast<double>(i));
  TXmlDonneesProduit::CreerChampsDeBits(general, u"JoursFeries", feries);
  if (const auto* notation = base.ParametresNotation()) {
    web::pages::TXmlDonneesVelmare::CreerNote(
        general, u"BaremeNotation", static_cast<business::assessment::TypeNote>(notation->BaremeServiceNotation()));
    for (const Cardinal taille : notation->TableauTailleMaxAppreciation())
      TXmlDonneesProduit::CreerCardinal(general, u"TailleMaxAppreciation", taille);
  }
  if (parJour > 0)
    TXmlDonneesProduit::CreerDateTime(
        general, u"PremiereHeure",
        business::assessment::StrHeureEnDate(business::assessment::StrLibelleHeureDebutPlace(0)), true);
  const TNoeudXml heures = TXmlDonneesProduit::CreerCategorie(general, u"ListeHeures", -1, -1);
  for (Cardinal g = 0; g <= parJour; ++g)
    TXmlDonneesProduit::CreerCategorie(heures, u"Heure", static_cast<Integer>(g), -1,
                                       business::assessment::StrLibelleHeureDebutPlace(g), -1,
                                       business::assessment::IndicateurLibelleHeureDePlace(g, false));
}

// The request's student, when his row exists.
const model::assessment::TypeEleve* EleveDeLaRequete(TBaseXiVlq& ABase, TNoeudXml ARequete, Cardinal& ANumero) {
  ANumero = 0;
  web::pages::TXmlDonneesEleve::GetNumeroNoeud(ANumero, ARequete, u"Eleve");
  auto* eleves = ABase.XiEleve();
  return eleves && ANumero != 0 ? eleves->Lire(ANumero) : nullptr;
}

const model::shared::TypeDossierMedical* DossierMedical(TBaseXiVlq& ABase, Cardinal ANumero) {
  auto* dossiers = ABase.XiDossierMedical();
  return dossiers && ANumero != 0 ? dossiers->Lire(ANumero) : nullptr;
}

// One "Allergies" or "Restrictions" block: every item of the kind, active
// when the file lists it.
void EcrireInfosMedicales(TNoeudXml AReponse, core::StringView ABloc, core::StringView AElement,
                          const objectdb::TCardinalDynArray& AInfos, Cardinal ADossier) {
  const TNoeudXml bloc = TXmlDonneesProduit::CreerCategorie(AReponse, ABloc, -1, -1);
  for (const Cardinal info : AInfos) {
    const TNoeudXml noeud = web::pages::TXmlDonneesInfoMedicale::CreerNoeud(bloc, AElement, info);
    TXmlDonneesProduit::CreerBoolean(noeud, u"Actif", business::people::DossierMedicalAInfo(ADossier, info));
  }
}

TCodeurRessourcePourUrl& CodeurRessourcePourUrl() {
  static platform::EtatProcessus<TCodeurRessourcePourUrl> codeur("sessionweb.CodeurRessourcePourUrl");
  return *codeur;
}

}  // namespace

String StrNomMedecin(TBaseXiVlq& ABase, Cardinal ANumeroDossierMedical) {
  const auto* d = DossierMedical(ABase, ANumeroDossierMedical);
  return d ? d->NomMedecin : String();
}

String StrTelephoneMedecin(TBaseXiVlq& ABase, Cardinal ANumeroDossierMedical) {
  const auto* d = DossierMedical(ABase, ANumeroDossierMedical);
  return d ? d->TelephoneMedecin : String();
}

String StrCommentaireDossierMedical(TBaseXiVlq& ABase, Cardinal ANumeroDossierMedical, bool AUneLigne) {
  const auto* d = DossierMedical(ABase, ANumeroDossierMedical);
  if (!d) return {};
  String r = d->CommentaireParent;
  if (!AUneLigne) return r;
  for (size_t p = r.find(u"\r\n"); p != String::npos; p = r.find(u"\r\n", p + 1)) r.replace(p, 2, u" ");
  return r;
}

void TCodeRessourcePourUrl::Installer(TCodeurRessourcePourUrl ACodeur) { CodeurRessourcePourUrl() = std::move(ACodeur); }

String TCodeRessourcePourUrl::Coder(Cardinal AIdentEleve) {
  const auto& codeur = CodeurRessourcePourUrl();
  return codeur ? codeur(AIdentEleve) : String();
}

core::String& TReglageManuelEnseignant::Hote() {
  static platform::EtatProcessus<core::String> hote("sessionweb.HoteManuelEnseignant");
  return *hote;
}

String StrLibelleOnglet(unsigned AGenreOnglet, TypeGenreEspace AGenreEspace) {
  if (AGenreOnglet >= kNombreGenresOnglet) return {};
  const auto& l = kLibellesOnglets[AGenreOnglet];
  if (AGenreEspace == E::Espace_Professeur && l.Professeur) return l.Professeur;
  if (AGenreEspace == E::Espace_Parent && l.Parent) return l.Parent;
  return l.Libelle;
}

String StrLibelleImpressionOnglet(unsigned AGenreOnglet) {
  using O = model::shared::TypeGenreOngletInternet;
  return AGenreOnglet == static_cast<unsigned>(O::Onglet_EmploiDuTemps) ||
                 AGenreOnglet == static_cast<unsigned>(O::Onglet_EmploiDuTempsClasse)
             ? String(u"Emploi du temps")
             : String();
}

void THttpDonneesPage::Espace(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                              TypeGenreEspace& AGenreEspace) {
  auto& base = AContexte.Base;
  Integer genre = -1;
  TXmlDonneesProduit::GetGenre(genre, ARequete, u"Espace");
  AGenreEspace = static_cast<E>(genre);
  if (EstMobile(AGenreEspace)) {
    EcrireBlocMobile(base, AReponse, AGenreEspace);
  } else {
    TXmlDonneesProduit::CreerBoolean(AReponse, u"AvecEspaceMobile", AvecEspaceMobile(AGenreEspace));
    if (const Cardinal espace = NoeudEspace(base, AGenreEspace))
      TVlqHttpDivers::EcrirePublicationXml(base, AReponse, espace, true);
  }
  if (const Cardinal onglets =
          TVlqHttpDivers::Table(base).GetCategorie(0, model::shared::TypeChaineCourte30(u"Onglets"), 0))
    TVlqHttpDivers::EcrirePublicationXml(base, AReponse, onglets, true);
  THttpTraductions::Global(AReponse, ARequete, AGenreEspace);
  EcrireGeneral(base, AReponse, AGenreEspace);
  THttpParametresDePublication::AjouterVersion(AReponse);
}

void THttpDonneesPage::PageTraitementEnCours(TNoeudXml AReponse, TNoeudXml ARequete,
                                             web::protocol::THttpBufferSaisieClientLeger* ABuffer) {
  Cardinal numero = 0;
  TXmlDonneesProduit::GetNumero(numero, ARequete, u"Traitement");
  if (!ABuffer || numero == 0) return;
  Integer position = 0, total = 0;
  bool enCours = false;
  if (ABuffer->UneRequeteSaisiesEstEnAttente(static_cast<Integer>(numero), position, enCours, total))
    TXmlDonneesProduit::CreerCategorie(AReponse, u"Traitement", -1, numero);
}

void THttpDonneesPage::PageCompte(TNoeudXml AReponse, TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case E::Espace_Professeur:
      TXmlDonneesProduit::CreerCategorie(AReponse, u"Compte", 0, -1);
      TXmlDonneesProduit::CreerCategorie(AReponse, u"Compte", 1, -1);
      break;
    case E::Espace_Parent:
    case E::Espace_Eleve:
    case E::Espace_Entreprise:
    case E::Espace_Academie:
    case E::Espace_Etablissement: TXmlDonneesProduit::CreerCategorie(AReponse, u"Compte", 0, -1); break;
    default: break;
  }
}

namespace {

// The stored password of the session's user, by desktop space; an unknown
// student or tutor has the empty one, another space none.
std::optional<core::TypeMotDePasseCrypte> MotDePasseDeLUtilisateur(TBaseXiVlq& b, TypeGenreEspace AGenreEspace,
                                                                   Cardinal ANumero) {
  auto* requetes = b.RequetesAuthentifiant();
  switch (web::protocol::EspaceDeBureau(AGenreEspace)) {
    case E::Espace_Professeur:
      if (requetes) return requetes->GetMotDePasseDeProfesseurNumero(ANumero);
      break;
    case E::Espace_Parent:
      if (requetes) return requetes->GetMotDePasseDeResponsable(ANumero);
      break;
    case E::Espace_Eleve: {
      core::TypeMotDePasseCrypte m;
      if (!business::people::TEleve::GetMotDePasse(ANumero, m)) m = {};
      return m;
    }
    case E::Espace_Entreprise:
      if (b.XiMaitreDeStage() && b.XiMaitreDeStage()->Existe(ANumero))
        return business::people::TGestionMaitreDeStage::GetMotDePasse(ANumero);
      return core::TypeMotDePasseCrypte{};
    case E::Espace_Academie:
      if (requetes) return requetes->GetMotDePasseDInspecteur(ANumero);
      break;
    case E::Espace_Etablissement:
      if (requetes) return requetes->GetMotDePasseDePersonnel(ANumero);
      break;
    default: break;
  }
  return std::nullopt;
}

// Letter case ignored; the time taken does not depend on where the texts
// differ, and both folded copies are wiped.
bool SecretsEgauxSansCasse(const String& AStocke, const String& AEnvoye) {
  std::u16string a = platform::EnMinuscules(AStocke), b = platform::EnMinuscules(AEnvoye);
  const bool r = platform::EgalTempsConstant(
      std::string_view(reinterpret_cast<const char*>(a.data()), a.size() * sizeof(char16_t)),
      std::string_view(reinterpret_cast<const char*>(b.data()), b.size() * sizeof(char16_t)));
  platform::EffacerSecret(a.data(), a.size() * sizeof(char16_t));
  platform::EffacerSecret(b.data(), b.size() * sizeof(char16_t));
  return r;
}

// The request's text checked against the clear stored value: an empty
// "Erreur" when they differ; a request without the text answers nothing.
void Verifier(TNoeudXml AReponse, TNoeudXml ARequete, core::StringView ANom, String AStocke) {
  String envoye;
  // GetString answers true when the text is missing.
  if (!TXmlDonneesProduit::GetString(envoye, ARequete, ANom) && !SecretsEgauxSansCasse(AStocke, envoye))
    TXmlDonneesProduit::CreerCategorie(AReponse, u"Erreur", -1, -1);
  platform::EffacerSecret(envoye.data(), envoye.size() * sizeof(char16_t));
  platform::EffacerSecret(AStocke.data(), AStocke.size() * sizeof(char16_t));
}

}  // namespace

void THttpDonneesPage::VerifierMotDePasse(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  if (AContexte.NumeroUtilisateur == 0) return;
  const auto stocke = MotDePasseDeLUtilisateur(AContexte.Base, AContexte.Espace, AContexte.NumeroUtilisateur);
  if (!stocke) return;
  Verifier(AReponse, ARequete, u"MotDePasse", core::MotDePasseCrypteVersChaine(*stocke));
}

void THttpDonneesPage::VerifierIdentifiant(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  auto* requetes = AContexte.Base.RequetesAuthentifiant();
  if (AContexte.Espace != E::Espace_Professeur || AContexte.NumeroUtilisateur == 0 || !requetes) return;
  Verifier(AReponse, ARequete, u"Identifiant",
           core::LoginCrypteVersChaine(requetes->GetLoginDeProfesseurNumero(AContexte.NumeroUtilisateur)));
}

void THttpDonneesPage::VerifierMotDePasseEleve(TNoeudXml AReponse, TNoeudXml ARequete,
                                               const TContexteAppel& AContexte) {
  const Cardinal AResponsable = AContexte.NumeroUtilisateur;
  // Only a guardian checks a student's password, and only one of the
  // children he sees: no other space may probe a student's account.
  if (web::protocol::EspaceDeBureau(AContexte.Espace) != E::Espace_Parent || AResponsable == 0) return;
  Cardinal eleve = 0;
  web::pages::TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  const auto enfants = business::people::TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(AResponsable);
  if (eleve == 0 || std::find(enfants.begin(), enfants.end(), eleve) == enfants.end()) return;
  core::TypeMotDePasseCrypte m;
  if (!business::people::TEleve::GetMotDePasse(eleve, m)) m = {};
  Verifier(AReponse, ARequete, u"MotDePasse", core::MotDePasseCrypteVersChaine(m));
}

void THttpDonneesPage::PageCompteEleve(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  Cardinal numero = 0;
  const auto* eleve = EleveDeLaRequete(AContexte.Base, ARequete, numero);
  if (!eleve) return;
  TXmlDonneesProduit::CreerString(AReponse, u"Identifiant", core::LoginCrypteVersChaine(eleve->Login));
  if (!eleve->MasquerMDP)
    TXmlDonneesProduit::CreerString(AReponse, u"MotDePasse", core::MotDePasseCrypteVersChaine(eleve->MotDePasse));
}

void THttpDonneesPage::PageCompteGadgets(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  Cardinal numero = 0;
  EleveDeLaRequete(AContexte.Base, ARequete, numero);
  TXmlDonneesProduit::CreerString(AReponse, u"TexteIntroductif", core::Traduire(u"VlqHttpDonnees.TexteIntroductifGagdets"));
  TXmlDonneesProduit::CreerString(AReponse, u"TexteDetail", core::Traduire(u"VlqHttpDonnees.TexteDetailGagdets"));
  const Cardinal ident = AContexte.Espace == E::Espace_Eleve
                             ? web::pages::LiaisonXml(web::pages::TypeLiaisonXml::Eleve).NumeroEnIdent(numero)
                             : 0;
  TXmlDonneesProduit::CreerString(AReponse, u"RessourcePourUrl", TCodeRessourcePourUrl::Coder(ident));
  const TNoeudXml gadget = TXmlDonneesProduit::CreerCategorie(
      AReponse, u"Gadget", 0, -1, u"CahierDeTexte_" + business::people::StrPremierPrenomEleve(numero) + u".gadget");
  TXmlDonneesProduit::CreerString(gadget, u"LibelleLien", core::Traduire(u"VlqHttpDonnees.LibelleLienGagdetCahierDeTexte"));
}

void THttpDonneesPage::PageInfoMedicales(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  auto& base = AContexte.Base;
  Cardinal numero = 0;
  const auto* eleve = EleveDeLaRequete(base, ARequete, numero);
  if (!eleve) return;
  // File 0 or a missing one gives the three empty texts and no active item.
  const Cardinal dossier = DossierMedical(base, eleve->NumeroDossierMedical) ? eleve->NumeroDossierMedical : 0;
  TXmlDonneesProduit::CreerString(AReponse, u"NomMedecin", StrNomMedecin(base, dossier));
  TXmlDonneesProduit::CreerString(AReponse, u"TelephoneMedecin", StrTelephoneMedecin(base, dossier));
  TXmlDonneesProduit::CreerString(AReponse, u"Commentaire", StrCommentaireDossierMedical(base, dossier, false));
  const Cardinal regime = eleve->InfoAnnees[model::assessment::TypeGenreAnnee::IA_Encours].NumeroRegime;
  TXmlDonneesProduit::CreerBoolean(AReponse, u"MangeALaCantine", business::people::RegimeAvecCantine(regime));
  EcrireInfosMedicales(AReponse, u"Allergies", u"Allergie", business::people::InfosMedicalesAllergies(), dossier);
  EcrireInfosMedicales(AReponse, u"Restrictions", u"Restriction", business::people::InfosMedicalesRestrictions(),
                       dossier);
}

// ---- guidance

namespace {

namespace sl = model::schoollife;
using model::assessment::TypeGenreOrientation;
using GO = TypeGenreOrientation;

constexpr char16_t kSeparateur[] = u"\u00B5";

template <class X>
Cardinal IdentDe(X* ATable, Cardinal ANumero) {
  const auto* r = ATable && ANumero ? ATable->Lire(ANumero) : nullptr;
  return r ? r->Ident : 0;
}

// The first languages an establishment offers, joined by " - ".
String LanguesDEtablissement(TBaseXiVlq& b, Cardinal AEtablissement) {
  String r;
  for (const Cardinal l : b.XiRelationEtablissementLV1()->NumerosLV1DEtablissementNumero(AEtablissement)) {
    const auto* langue = b.XiLV1()->Lire(l);
    if (!langue) continue;
    if (!r.empty()) r += u" - ";
    r += String(langue->Libelle);
  }
  return r;
}

// The department code (its display form) and the town of an establishment's address.
void LieuDEtablissement(TBaseXiVlq& b, Cardinal AEtablissement, String& ADepartement, String& AVille) {
  ADepartement.clear();
  AVille.clear();
  const auto* e = b.XiEtablissement()->Lire(AEtablissement);
  if (!e || e->NumeroCoordonnees == 0) return;
  ADepartement = model::shared::CodeDepartementAffiche(
      b.XiDepartement()->StrCodeDepartement(b.XiCoordonnees()->NumeroDepartement(e->NumeroCoordonnees)));
  AVille = b.RequetesVisuCoordonnees()->StrVille(e->NumeroCoordonnees);
}

void EcrireEtablissements(TBaseXiVlq& b, TNoeudXml AListe, const objectdb::TCardinalDynArray& AEtablissements) {
  for (const Cardinal e : AEtablissements) {
    const TNoeudXml n = web::pages::TXmlDonneesEtablissementAccueil::CreerNoeud(AListe, u"Ressource", e);
    String departement, ville;
    LieuDEtablissement(b, e, departement, ville);
    TXmlDonneesProduit::CreerString(n, u"Departement", departement);
    TXmlDonneesProduit::CreerString(n, u"Ville", ville);
    TXmlDonneesProduit::CreerString(n, u"LV1", LanguesDEtablissement(b, e));
  }
}

TNoeudXml ListeRessources(TNoeudXml AReponse, Integer AGenre, const char16_t* ACle) {
  return TXmlDonneesProduit::CreerCategorie(AReponse, u"ListeRessources", AGenre, -1,
                                            ACle ? core::Traduire(ACle) : String());
}

// Ascending, without repeats.
void Ajouter(std::vector<Cardinal>& AEnsemble, const objectdb::TCardinalDynArray& ANumeros) {
  AEnsemble.insert(AEnsemble.end(), ANumeros.begin(), ANumeros.end());
}
void Trier(std::vector<Cardinal>& AEnsemble) {
  std::sort(AEnsemble.begin(), AEnsemble.end());
  AEnsemble.erase(std::unique(AEnsemble.begin(), AEnsemble.end()), AEnsemble.end());
}

// "µ<tag>" then "µ<ident>" for each row, or "µN" when there is none.
template <class X>
void AjouterIdents(String& ATexte, char16_t ABalise, X* ATable, const objectdb::TCardinalDynArray& ANumeros) {
  ATexte += kSeparateur;
  ATexte += ABalise;
  for (const Cardinal n : ANumeros) {
    ATexte += kSeparateur;
    ATexte += Nombre(IdentDe(ATable, n));
  }
}

// The establishments offering an option: those of each of its
// specialty-option pairs, in the order met, once each.
objectdb::TCardinalDynArray EtablissementsDOption(TBaseXiVlq& b, Cardinal AOption) {
  objectdb::TCardinalDynArray r;
  for (const Cardinal paire : b.XiRelationSpecialiteOption()->NumerosArticlesDOptionNumero(AOption))
    for (const Cardinal e : b.XiRelationOptionEtablissement()->NumerosEtablissementsDeRelationSpecialiteOptionNumero(paire))
      if (std::find(r.begin(), r.end(), e) == r.end()) r.push_back(e);
  return r;
}

// A guidance row of kind K is shown in the phase's flags.
bool VoeuAffiche(GO AGenre, bool AvecSaisieT2, bool AvecAvis, bool AvecSaisieT3, bool AvecDecision) {
  switch (AGenre) {
    case GO::CO_DemandeFamilleT2: return AvecSaisieT2 || AvecAvis;
    case GO::CO_DemandeFamilleT3: return AvecSaisieT3 || AvecDecision;
    case GO::CO_AvisConseil: return AvecAvis;
    case GO::CO_DecisionConseil:
    case GO::CO_DecisionDefinitive: return AvecDecision;
    case GO::CO_Aucune:
    case GO::CO_OrientationEffective: break;
  }
  return false;
}

void EcrireVoeu(TBaseXiVlq& b, TNoeudXml AReponse, Cardinal ANumero, const sl::TypeOrientationEleve& AVoeu,
                Cardinal ANiveau) {
  const GO k = AVoeu.GenreOrientation;
  const bool demande = k == GO::CO_DemandeFamilleT2 || k == GO::CO_DemandeFamilleT3;
  const TNoeudXml n = web::pages::TXmlDonneesOrientationEleve::CreerNoeud(
      AReponse, u"OrientationEleve", ANumero, static_cast<Integer>(k), web::protocol::kLibelleCourant, 0);
  if (demande) TXmlDonneesProduit::CreerCardinal(n, u"Ordre", AVoeu.Ordre);
  if (AVoeu.NumeroOrientation)
    web::pages::TXmlDonneesOrientation::CreerNoeud(n, u"Orientation", AVoeu.NumeroOrientation);
  if (AVoeu.NumeroSpecialite) web::pages::TXmlDonneesSpecialite::CreerNoeud(n, u"Specialite", AVoeu.NumeroSpecialite);
  if (AVoeu.NumeroOption) web::pages::TXmlDonneesOption::CreerNoeud(n, u"Option", AVoeu.NumeroOption);
  if ((k == GO::CO_DemandeFamilleT2 && AVoeu.NumeroCommentaireOrientation) || k == GO::CO_DemandeFamilleT3 ||
      k == GO::CO_AvisConseil)
    web::pages::TXmlDonneesCommentaireOrientation::CreerNoeud(n, u"Commentaire", AVoeu.NumeroCommentaireOrientation);
  if (demande) TXmlDonneesProduit::CreerCategorie(n, u"Avis", static_cast<Integer>(AVoeu.AvisConseil), -1);
  if ((k == GO::CO_DecisionConseil && AVoeu.NumeroEtablissement) || k == GO::CO_DecisionDefinitive) {
    web::pages::TXmlDonneesEtablissementAccueil::CreerNoeud(n, u"Etablissement", AVoeu.NumeroEtablissement);
    const auto* e = AVoeu.NumeroEtablissement ? b.XiEtablissement()->Lire(AVoeu.NumeroEtablissement) : nullptr;
    if (e && e->NumeroZone)
      web::pages::TXmlDonneesProduitTemp::CreerZone(n, u"Zone", -1, e->NumeroZone, web::protocol::kLibelleCourant, -1);
  }
  if (k == GO::CO_AvisConseil || k == GO::CO_DecisionConseil || k == GO::CO_DecisionDefinitive) {
    const auto* relations = b.XiRelationOrientationNiveau();
    const Cardinal lien = AVoeu.NumeroOrientation && ANiveau
                              ? b.XiRelationOrientationNiveau()->NumeroArticleDeNiveauEtOrientation(
                                    ANiveau, AVoeu.NumeroOrientation)
                              : 0;
    if (lien)
      web::pages::TXmlDonneesProduitTemp::CreerNature(n, u"Nature", -1, relations->Get(lien).NumeroNature,
                                                      web::protocol::kLibelleCourant, -1);
  }
}

}  // namespace

String StrOptionCourante(const model::shared::TypeOption& AOption) {
  String r = AOption.Option1;
  const String option2 = AOption.Option2;
  if (option2.empty()) return r;
  r += u" - " + option2;
  const String option3 = AOption.Option3;
  if (!option3.empty()) r += u" - " + option3;
  return r;
}

String StrOption(TBaseXiVlq& ABase, Cardinal ANumeroOption) {
  const auto* o = ANumeroOption ? ABase.XiOption()->Lire(ANumeroOption) : nullptr;
  return o ? StrOptionCourante(*o) : String();
}

Cardinal IdentOption(TBaseXiVlq& ABase, Cardinal ANumeroOption) { return IdentDe(ABase.XiOption(), ANumeroOption); }

int PhaseOrientations(const model::assessment::TypeDatesSaisieOrientations& ADates, bool AAnnuelle,
                      core::TDateTime AAujourdhui) {
  const auto jour = [](core::TDateTime ADate) { return std::floor(ADate); };
  const core::TDateTime t = jour(AAujourdhui);
  const core::TDateTime d0 = jour(ADates[1]), d1 = jour(ADates[2]), d2 = jour(ADates[3]), d3 = jour(ADates[4]),
                        d4 = jour(ADates[5]), d5 = jour(ADates[6]);
  if (t < d0) return 0;
  if (t <= d1) return AAnnuelle ? 0 : 1;
  if (t < d4) return AAnnuelle ? 0 : 2;
  if (t < d2) return AAnnuelle ? 0 : 3;
  if (t <= d3) return 4;
  if (t < d5) return 5;
  return 6;  // today >= D5 and, the tries before having failed, after D3
}

void ChoixOrientationsDuNiveau(TBaseXiVlq& ABase, TNoeudXml AReponse, Cardinal ANumeroNiveau) {
  auto& b = ABase;
  auto* orientations = b.XiOrientation();
  auto* specialites = b.XiSpecialite();
  auto* options = b.XiOption();
  auto* etablissements = b.XiEtablissement();
  std::vector<Cardinal> parcours = b.XiRelationOrientationNiveau()->NumerosOrientationsDeNiveauNumero(ANumeroNiveau);
  Trier(parcours);
  std::vector<Cardinal> specialitesVues, optionsVues, etablissementsVus;
  for (const Cardinal o : parcours) {
    const auto* orientation = orientations->Lire(o);
    if (!orientation) continue;
    String s = String(orientation->Libelle) + kSeparateur + Nombre(orientation->Ident);
    const auto specs = specialites->NumerosArticlesDOrientationNumero(o);
    const auto etabs = specs.empty() ? b.XiRelationOrientationEtablissement()->NumerosEtablissementsDOrientationNumero(o)
                                     : objectdb::TCardinalDynArray{};
    if (!specs.empty()) {
      AjouterIdents(s, u'S', specialites, specs);
      Ajouter(specialitesVues, specs);
    } else if (!etabs.empty()) {
      AjouterIdents(s, u'E', etablissements, etabs);
      Ajouter(etablissementsVus, etabs);
    } else {
      AjouterIdents(s, u'N', etablissements, {});
    }
    TXmlDonneesProduit::CreerString(AReponse, u"Orientations", s);
  }
  Trier(specialitesVues);
  for (const Cardinal sp : specialitesVues) {
    const auto* specialite = specialites->Lire(sp);
    String s = String(specialite->Libelle) + kSeparateur + Nombre(specialite->Ident);
    const auto opts = b.XiRelationSpecialiteOption()->NumerosOptionsDeSpecialiteNumero(sp);
    const auto etabs = opts.empty() ? b.XiRelationSpecialiteEtablissement()->NumerosEtablissementsDeSpecialiteNumero(sp)
                                    : objectdb::TCardinalDynArray{};
    if (!opts.empty()) {
      AjouterIdents(s, u'O', options, opts);
      Ajouter(optionsVues, opts);
    } else if (!etabs.empty()) {
      AjouterIdents(s, u'E', etablissements, etabs);
      Ajouter(etablissementsVus, etabs);
    } else {
      AjouterIdents(s, u'N', etablissements, {});
    }
    TXmlDonneesProduit::CreerString(AReponse, u"Specialites", s);
  }
  Trier(optionsVues);
  for (const Cardinal op : optionsVues) {
    const auto* option = options->Lire(op);
    // Here each part is tested on its own: an empty Option2 does not hide Option3.
    String s = option->Option1;
    for (const String partie : {String(option->Option2), String(option->Option3)})
      if (!partie.empty()) s += u" - " + partie;
    s += kSeparateur + Nombre(option->Ident);
    const auto etabs = EtablissementsDOption(b, op);
    if (!etabs.empty()) {
      AjouterIdents(s, u'E', etablissements, etabs);
      Ajouter(etablissementsVus, etabs);
    } else {
      AjouterIdents(s, u'N', etablissements, {});
    }
    TXmlDonneesProduit::CreerString(AReponse, u"Options", s);
  }
  Trier(etablissementsVus);
  for (const Cardinal e : etablissementsVus) {
    const auto* etablissement = etablissements->Lire(e);
    String departement, ville;
    LieuDEtablissement(b, e, departement, ville);
    String s = String(etablissement->Nom) + kSeparateur + Nombre(etablissement->Ident) + kSeparateur + departement +
               kSeparateur + ville;
    const String langues = LanguesDEtablissement(b, e);
    if (!langues.empty()) s += kSeparateur + langues;
    TXmlDonneesProduit::CreerString(AReponse, u"Etablissements", s);
  }
}

void THttpDonneesPage::PageListeOrientations(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  auto& b = AContexte.Base;
  Integer genre = -1;
  TXmlDonneesProduit::GetGenre(genre, ARequete, u"Ressource");
  switch (genre) {
    case 6: {
      Cardinal niveau = 0;
      web::pages::TXmlDonneesNiveau::GetNumeroNoeud(niveau, ARequete, u"Ressource");
      if (niveau == 0 || !b.XiNiveau()->Lire(niveau)) {
        ListeRessources(AReponse, 6, nullptr);
        return;
      }
      const TNoeudXml liste = ListeRessources(AReponse, 7, u"VlqHttpDonneesPageOrientationsOrientations");
      for (const Cardinal o : b.XiRelationOrientationNiveau()->NumerosOrientationsDeNiveauNumero(niveau))
        web::pages::TXmlDonneesOrientation::CreerNoeud(liste, u"Ressource", o);
      return;
    }
    case 7: {
      Cardinal orientation = 0;
      web::pages::TXmlDonneesOrientation::GetNumeroNoeud(orientation, ARequete, u"Ressource");
      if (orientation == 0) return;
      const auto specs = b.XiSpecialite()->NumerosArticlesDOrientationNumero(orientation);
      if (!specs.empty()) {
        const TNoeudXml liste = ListeRessources(AReponse, 8, u"VlqHttpDonneesPageOrientationsSpecialites");
        for (const Cardinal s : specs) web::pages::TXmlDonneesSpecialite::CreerNoeud(liste, u"Ressource", s);
        return;
      }
      EcrireEtablissements(
          b, ListeRessources(AReponse, 10, u"VlqHttpDonneesPageOrientationsEtablissementsOrientations"),
          b.XiRelationOrientationEtablissement()->NumerosEtablissementsDOrientationNumero(orientation));
      return;
    }
    case 8: {
      Cardinal specialite = 0;
      web::pages::TXmlDonneesSpecialite::GetNumeroNoeud(specialite, ARequete, u"Ressource");
      if (specialite == 0) return;
      auto* paires = b.XiRelationSpecialiteOption();
      const auto liens = paires->NumerosArticlesDeSpecialiteNumero(specialite);
      if (!liens.empty()) {
        const TNoeudXml liste = ListeRessources(AReponse, 9, u"VlqHttpDonneesPageOrientationsOptions");
        for (const Cardinal l : liens)
          web::pages::TXmlDonneesRelationSpecialiteOption::CreerNoeud(liste, u"Ressource", l, -1,
                                                                      StrOption(b, paires->Get(l).NumeroOption));
        return;
      }
      EcrireEtablissements(b, ListeRessources(AReponse, 10, u"VlqHttpDonneesPageOrientationsEtablissementsSpecialite"),
                           b.XiRelationSpecialiteEtablissement()->NumerosEtablissementsDeSpecialiteNumero(specialite));
      return;
    }
    case 9: {
      Cardinal paire = 0;
      web::pages::TXmlDonneesRelationSpecialiteOption::GetNumeroNoeud(paire, ARequete, u"Ressource");
      if (paire == 0) return;
      EcrireEtablissements(
          b, ListeRessources(AReponse, 10, u"VlqHttpDonneesPageOrientationsEtablissementsOption"),
          b.XiRelationOptionEtablissement()->NumerosEtablissementsDeRelationSpecialiteOptionNumero(paire));
      return;
    }
    default: return;
  }
}

void THttpDonneesPage::PageOrientations(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  auto& b = AContexte.Base;
  Cardinal eleve = 0;
  if (!EleveDeLaRequete(b, ARequete, eleve)) return;
  const Cardinal numeroClasse = web::pages::ClasseDeLEleveAujourdhui(b, eleve);
  const auto* classe = numeroClasse ? b.XiClasse()->Lire(numeroClasse) : nullptr;
  if (!classe) return;
  const bool annuelle = classe->GenreNotation == model::params::TypeGenreNotation::Annuelle;
  const auto& dates = classe->DatesSaisieOrientations;
  const int phase = PhaseOrientations(dates, annuelle, web::pages::DateDuJour(b, true));
  const bool p0 = classe->PublierSaisieOrientations[1], p1 = classe->PublierSaisieOrientations[2],
             p2 = classe->PublierSaisieOrientations[3];
  const bool avecSaisieT2 = p0 && phase == 1, avecAvis = p1 && phase > 1, avecSaisieT3 = p0 && phase == 4,
             avecDecision = p2 && phase > 4;
  String message;
  if (!p0 && !avecAvis && !avecDecision)
    message = core::Traduire(u"VlqHttpComposeOrientationsSaisiesMessageLigne1") + u"<br>" +
              core::Traduire(u"VlqHttpComposeOrientationsSaisiesMessageLigne2");
  else if (p0 && phase == 0)
    message = core::Traduire(u"VlqHttpComposeOrientationsSaisiesMessageSaisie") + u" " +
              webserver::_THttpChaine::TDateTimeToString(false, annuelle ? dates[3] : dates[1]);
  if (!message.empty()) {
    TXmlDonneesProduit::CreerString(AReponse, u"Message", message);
    return;
  }
  auto* voeux = b.XiOrientationEleve();
  for (const Cardinal v : voeux->NumerosArticlesDEleveNumero(eleve)) {
    const sl::TypeOrientationEleve& voeu = voeux->Get(v);
    if (VoeuAffiche(voeu.GenreOrientation, avecSaisieT2, avecAvis, avecSaisieT3, avecDecision))
      EcrireVoeu(b, AReponse, v, voeu, classe->NumeroNiveau);
  }
  TXmlDonneesProduit::CreerCategorie(AReponse, u"Affichage", phase, -1);
  TXmlDonneesProduit::CreerCategorie(AReponse, u"Notation", static_cast<Integer>(classe->GenreNotation), -1);
  TXmlDonneesProduit::CreerBoolean(AReponse, u"AvecSaisieT2", avecSaisieT2);
  TXmlDonneesProduit::CreerBoolean(AReponse, u"AvecAvis", avecAvis);
  TXmlDonneesProduit::CreerBoolean(AReponse, u"AvecSaisieT3", avecSaisieT3);
  TXmlDonneesProduit::CreerBoolean(AReponse, u"AvecDecision", avecDecision);
  TXmlDonneesProduit::CreerDateTime(AReponse, u"Date1erConseil", dates[5], false);
  TXmlDonneesProduit::CreerDateTime(AReponse, u"Date2ndConseil", dates[6], false);
  TXmlDonneesProduit::CreerDateTime(AReponse, u"DateFin1er", dates[2], false);
  TXmlDonneesProduit::CreerDateTime(AReponse, u"DateFin2nd", dates[4], false);
  web::pages::TXmlDonneesNiveau::CreerNoeud(AReponse, u"Niveau", classe->NumeroNiveau);
  if (phase == 1 || phase == 4) ChoixOrientationsDuNiveau(b, AReponse, classe->NumeroNiveau);
  using O = model::shared::TypeGenreOngletInternet;
  TXmlDonneesProduit::CreerString(
      AReponse, u"LibelleBouton",
      TVlqHttpDivers::GetStringPublication(
          b, TVlqHttpDivers::GetOngletPublication(b, static_cast<Cardinal>(O::Onglet_Saisie_Orientation)),
          u"LibelleBouton", 0));
  const auto* niveau = classe->NumeroNiveau ? b.XiNiveau()->Lire(classe->NumeroNiveau) : nullptr;
  if (niveau && niveau->PublierTexteInformatif)
    TXmlDonneesProduit::CreerString(AReponse, u"TexteInformatif", niveau->TexteInformatif);
}

void InscrireProducteursDonneesPage() {
  using web::pages::InscrireProducteurPage;
  using web::protocol::TypeAppelProducteur;
  InscrireProducteurPage(u"FonctionParametres", [](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
    TypeGenreEspace genre = AAppel.GenreEspace;
    THttpDonneesPage::Espace(AAppel.Reponse, AAppel.Requete, AContexte, genre);
    if (AAppel.Session) AAppel.Session->FixerGenreEspace(genre);
  });
  InscrireProducteurPage(u"TraitementEnCours", [](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
    THttpDonneesPage::PageTraitementEnCours(AAppel.Reponse, AAppel.Requete,
                                            AContexte.Session ? AContexte.Session->Buffer() : nullptr);
  });
  InscrireProducteurPage(u"PageCompte", [](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
    THttpDonneesPage::PageCompte(AAppel.Reponse, AContexte.Espace);
  });
  // The pages that read the base, with the call's context.
  web::pages::InscrirePages({
      {u"PageCompteEleve", &THttpDonneesPage::PageCompteEleve},
      {u"PageCompteGadgets", &THttpDonneesPage::PageCompteGadgets},
      {u"VerifierMotDePasse", &THttpDonneesPage::VerifierMotDePasse},
      {u"VerifierIdentifiant", &THttpDonneesPage::VerifierIdentifiant},
      {u"VerifierMotDePasseEleve", &THttpDonneesPage::VerifierMotDePasseEleve},
      {u"PageInfoMedicales", &THttpDonneesPage::PageInfoMedicales},
      {u"PageListeOrientations", &THttpDonneesPage::PageListeOrientations},
      {u"PageOrientations", &THttpDonneesPage::PageOrientations},
  });
}

}  // namespace web::session
